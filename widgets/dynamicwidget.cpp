#include "widgets/dynamicwidget.h"

#include <QLabel>

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "robotlink/axis.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/dynamicbase.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/templatelineedit.h"

namespace {
// The motor on/off row of the control panel: written through the link's servo enable.
constexpr qint16 kMotorRowId = 2;

struct MadeControl {
    QWidget* widget = nullptr;
    DynamicBase* base = nullptr;
};

template <typename Control>
MadeControl make(QWidget* parent) {
    auto* control = new Control(parent);
    return {control, control};
}

// The line edit of a row edited as text, by its element type.
MadeControl makeLineEdit(const QString& type, QWidget* parent) {
    if (type == QLatin1String("uint16")) {
        return make<TemplateLineEdit<quint16>>(parent);
    }
    if (type == QLatin1String("int16")) {
        return make<TemplateLineEdit<qint16>>(parent);
    }
    if (type == QLatin1String("uint32")) {
        return make<TemplateLineEdit<quint32>>(parent);
    }
    if (type == QLatin1String("int32")) {
        return make<TemplateLineEdit<qint32>>(parent);
    }
    if (type == QLatin1String("uint64")) {
        return make<TemplateLineEdit<quint64>>(parent);
    }
    if (type == QLatin1String("int64")) {
        return make<TemplateLineEdit<qint64>>(parent);
    }
    if (type == QLatin1String("bool")) {
        return make<TemplateLineEdit<bool>>(parent);
    }
    if (type == QLatin1String("float") || type == QLatin1String("string")) {
        return make<VariantLineEdit>(parent);
    }
    // Every other element type is edited as a name.
    auto* name = new GeneralLineEdit(parent, false);
    return {name, name};
}

bool isTableCode(qint16 code) {
    switch (code) {
        case 0:
        case 10:
        case 11:
        case 1000:
        case 1100:
        case 1102:
        case 2000:
        case 2010:
        case 2100:
        case 2110:
        case 3000:
        case 3010:
        case 3011:
        case 4000:
        case 4010:
        case 5000:
        case 6000:
        case 6001:
        case 6002:
            return true;
        default:
            return false;
    }
}
}  // namespace

DynamicWidget::DynamicWidget(const RobotPara& row, QWidget* parent)
    : QFrame(parent), row_(row), titleLabel_(new QLabel(row.name, this)) {
    createControl();
    result_ = [this](int code) { emit threadSignals(code); };
    connect(this, &DynamicWidget::threadSignals, this, &DynamicWidget::onResult);
}

DynamicWidget::~DynamicWidget() = default;

void DynamicWidget::createControl() {
    while (!isTableCode(row_.widgetType)) {
        LOG_ERROR("[DynamicWidget::DynamicWidget] Dynamic generation of controls faid; widgetType = {}",
                  row_.widgetType);
        const qint16 reduced = static_cast<qint16>(row_.widgetType - row_.widgetType % 1000);
        // Beyond the table's thousands a reduction changes nothing: the row gets no control.
        if (reduced == row_.widgetType) {
            return;
        }
        row_.widgetType = reduced;
    }
    MadeControl made;
    if (row_.widgetType == 0 || row_.widgetType == 10) {
        made = makeLineEdit(row_.type, this);
    }
    // The other widget types get their controls with their own classes; until then no control.
    controlWidget_ = made.widget;
    control_ = made.base;
    if (row_.widgetType == 0 || row_.widgetType == 10) {
        if (!row_.unit.isEmpty()) {
            titleLabel_->setText(row_.name + QStringLiteral("(%1)").arg(row_.unit));
        }
        if (auto* lineEdit = dynamic_cast<DynamicLineEdit*>(control_)) {
            lineEdit->setRange({row_.minValue, row_.maxValue, row_.defaultValue});
        }
    }
    if (control_ != nullptr) {
        control_->setDynamicValue(row_.value);
    }
}

void DynamicWidget::setText(const QString& text) {
    titleLabel_->setText(text);
    LOG_DEBUG("[DynamicWidget::setText] new text = {}", text);
}

void DynamicWidget::valueChange(const QString& text) {
    LOG_DEBUG("[DynamicWidget::valueChange] title = {}; value = {}", row_.name, text);
    lastValue_ = text;
    int code = ResultCode::Failed;
    if (row_.id == kMotorRowId) {
        MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        if (robot != nullptr) {
            code = robot->axis()->setEnableType(text.toInt() != 0 ? 1 : 0);
        }
    } else {
        code = RbParaModel::getInstance()->setOneData(row_.id, lastValue_);
    }
    if (code != ResultCode::Success) {
        restoreValue();
    }
    if (result_) {
        result_(code);
    }
}

void DynamicWidget::onResult(int code) {
    if (code == ResultCode::Success) {
        setDynamicValue(lastValue_, true);
    } else {
        restoreValue();
    }
}

int DynamicWidget::setDynamicValue(const QString& text, bool notify) {
    if (control_ != nullptr) {
        control_->setDynamicValue(text);
    }
    if (row_.value == text) {
        return ResultCode::Success;
    }
    row_.value = text;
    if (notify) {
        emit RbParaModel::getInstance()->changeRealValue(row_);
    }
    return ResultCode::Success;
}

int DynamicWidget::restoreValue() {
    const QString stored = dynamicValue();
    if (stored != lastValue_) {
        lastValue_ = stored;
        setDynamicValue(stored, true);
    }
    return ResultCode::Success;
}

int DynamicWidget::updateDynamicValue() {
    if (control_ != nullptr) {
        control_->updateDynamicValue();
    }
    return ResultCode::Success;
}

int DynamicWidget::commitControl() {
    if (control_ != nullptr) {
        control_->valueChange();
    }
    return ResultCode::Success;
}

QString DynamicWidget::displayValue() const {
    return control_ != nullptr ? control_->getCurrentValue() : QString();
}

QString DynamicWidget::dynamicValue() const {
    return control_ != nullptr ? control_->getDynamicValue() : QString();
}

void DynamicWidget::setDynamicEnabled(bool enabled, const QString& tip) {
    if (control_ != nullptr) {
        control_->setDynamicEnabled(enabled, tip);
    }
}

bool DynamicWidget::setRobotPara(const RobotPara& row) {
    row_ = row;
    if (!row_.unit.isEmpty() && row_.widgetType / 1000 == 0) {
        titleLabel_->setText(row_.name + QStringLiteral("(%1):").arg(row_.unit));
    } else {
        titleLabel_->setText(row_.name + QStringLiteral(":"));
    }
    return true;
}

int DynamicWidget::labelWidth() const {
    return titleLabel_->width();
}

void DynamicWidget::setLabelWidth(int width) {
    titleLabel_->setFixedWidth(width);
}

void DynamicWidget::setDecimals(int count) {
    if (auto* variant = dynamic_cast<VariantLineEdit*>(control_)) {
        variant->setDecimals(count);
    }
}

void DynamicWidget::setResultAction(std::function<void(int)> action) {
    result_ = std::move(action);
}
