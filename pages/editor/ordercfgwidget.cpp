#include "pages/editor/ordercfgwidget.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "catalog/orders/ordermodel.h"
#include "widgets/inputs/codecombobox.h"

OrderCfgWidget::OrderCfgWidget(QWidget* parent, const bool& addMode)
    : QWidget(parent), addMode_(addMode), contentLayout_(new QVBoxLayout(this)) {
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_->setSpacing(5);
    contentLayout_->addStretch();
}

OrderCfgWidget::~OrderCfgWidget() = default;

OrderType OrderCfgWidget::setOrderName(const QString& name) {
    orderName_ = name;
    orderType_ = OrderModel::orderType(name, false);
    if (orderType_ == 50) {
        dataType_ = QStringLiteral("Int");
    } else if (orderType_ == 62) {
        dataType_ = QCoreApplication::translate("QObject", "String");
    }
    for (CodeComboBox* row : widgets_) {
        row->hide();
    }
    current_ = nullptr;
    return orderType_;
}

bool OrderCfgWidget::addComboBox(const QString& paramName, int index, bool createNew) {
    if (!createNew && index >= 0 && index < managedCount()) {
        CodeComboBox* row = managedAt(index);
        row->setParaName(paramName);
        row->show();
        return false;
    }
    auto* row = new CodeComboBox(QString(), paramName, QStringList(), 0, 0, this);
    connect(row, &CodeComboBox::buttonClick, this, [this, row](int action) {
        current_ = row;
        if (action == 0 || action == 1) {
            emit buttonClickSub(row, action);
        }
    });
    if (index < 0 || index >= managedCount()) {
        contentLayout_->insertWidget(managedCount(), row);
        widgets_.push_back(row);
    } else {
        contentLayout_->insertWidget(index, row);
        widgets_.insert(widgets_.begin() + index, row);
    }
    row->show();
    return true;
}

QString OrderCfgWidget::getOrderText() const {
    QStringList values;
    for (CodeComboBox* row : visibleCombos()) {
        values << row->getCurrentText();
    }
    return values.isEmpty() ? orderName_ + ";" : orderName_ + " " + values.join(", ") + ";";
}

void OrderCfgWidget::clearLoaded() {
    loadedRow_ = -1;
    orderText_.clear();
    orderName_.clear();
}

bool OrderCfgWidget::loadChangeWidget() {
    clearLoaded();
    return false;
}

void OrderCfgWidget::reparseIf(const QString& text) {
    orderText_ = text;
}

void OrderCfgWidget::applyDataType(const QString& type) {
    dataType_ = type;
}

void OrderCfgWidget::refreshCurrentCombo() {}

int OrderCfgWidget::visibleComboCount() const {
    int count = 0;
    for (CodeComboBox* row : widgets_) {
        if (row->isHidden()) {
            break;
        }
        ++count;
    }
    return count;
}

std::vector<CodeComboBox*> OrderCfgWidget::visibleCombos() const {
    return std::vector<CodeComboBox*>(widgets_.begin(), widgets_.begin() + visibleComboCount());
}

QString OrderCfgWidget::currentParaName() const {
    return current_ == nullptr ? QString() : current_->getParaName();
}
