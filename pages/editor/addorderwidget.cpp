#include "pages/editor/addorderwidget.h"

#include <QShowEvent>
#include <QStackedWidget>

#include "pages/editor/orderediterbuttongroup.h"

AddOrderWidget::AddOrderWidget(QWidget* parent)
    : OrderEditerItem(parent, 2),
      m_listStack(new QStackedWidget(this)),
      m_classStack(new QStackedWidget(this)),
      m_tabRow(new ButtonGroup_H(this)),
      m_classList(new OrderEditerButtonGroup(this)) {
    stackedWidgetOffset_ = 2;
}

AddOrderWidget::~AddOrderWidget() = default;

void AddOrderWidget::buildPanel(const QString& icon, const QString& title) {
    OrderEditerItem::buildPanel(icon, title);
    stackedWidget_->insertWidget(0, m_listStack);
    stackedWidget_->insertWidget(1, m_classStack);
    stackedWidget_->setCurrentIndex(0);
}

void AddOrderWidget::showMainPage() {
    setListBarsVisible(true);
    OrderEditerItem::showMainPage();
}

void AddOrderWidget::itemClicked(const QString& text) {
    Q_UNUSED(text);
}

void AddOrderWidget::goBack() {
    BaseOrderEditerItem::goBack();
}

void AddOrderWidget::reloadOrder() {}

void AddOrderWidget::setMotionThread(bool motion) {
    m_motionThread = motion;
}

void AddOrderWidget::insertOrder(int classIndex, int position) {
    Q_UNUSED(classIndex);
    Q_UNUSED(position);
}

void AddOrderWidget::changeCollectionOrder(int index, int collected) {
    Q_UNUSED(index);
    Q_UNUSED(collected);
}

void AddOrderWidget::refreshCommonList(bool all) {
    Q_UNUSED(all);
}

void AddOrderWidget::findChangeView(const QString& text) {
    Q_UNUSED(text);
}

void AddOrderWidget::showEvent(QShowEvent* event) {
    OrderEditerItem::showEvent(event);
}

void AddOrderWidget::addOrderClass(const QString& title, const QStringList& names) {
    Q_UNUSED(title);
    Q_UNUSED(names);
}

void AddOrderWidget::setListBarsVisible(bool visible) {
    m_tabRow->setVisible(visible);
    if (searchBar_ != nullptr) {
        searchBar_->setVisible(visible);
    }
}
