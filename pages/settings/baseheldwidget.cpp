/*
 * Ties whether a page can be edited to the robot's move thread: the flag is read on demand, and
 * its change signal is connected only while the page is shown.
 */
#include "pages/settings/baseheldwidget.h"

#include "params/rbparamodel.h"

BaseHeldWidget::BaseHeldWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                               QWidget* parent)
    : BaseSetWidget(firstID, secondID, title, parent) {}

bool BaseHeldWidget::isOperable() {
    return BaseSecond::isOperable() && !RbParaModel::getInstance()->robotMoveThread();
}

void BaseHeldWidget::showEvent(QShowEvent* event) {
    BaseSecond::showEvent(event);
    // A repeated show event must not connect twice, or updateEnabled would run twice.
    if (!runConnection_) {
        runConnection_ = connect(RbParaModel::getInstance(), &RbParaModel::changeRobotMoveThread, this,
                                 &BaseHeldWidget::updateEnabled);
    }
}

void BaseHeldWidget::hideEvent(QHideEvent* event) {
    disconnect(runConnection_);
    runConnection_ = QMetaObject::Connection();
    BaseSecond::hideEvent(event);
}
