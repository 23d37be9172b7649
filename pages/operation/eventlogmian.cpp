/*
 * Switches between the list of events and the detail of one, making each page when it is first
 * needed. loadEventLogWidget must run before showDetail, which connects the detail page to the
 * list.
 */
#include "pages/operation/eventlogmian.h"

#include "pages/operation/detaillogitem.h"
#include "pages/operation/eventlogwidget.h"

EventLogMian::EventLogMian(QWidget* parent) : QStackedWidget(parent) {}

bool EventLogMian::loadEventLogWidget() {
    if (loaded_) {
        return false;
    }
    loaded_ = true;
    if (list_ == nullptr) {
        list_ = new EventLogWidget(this);
        insertWidget(0, list_);
        connect(list_, &EventLogWidget::clicked, this, &EventLogMian::showDetail);
    }
    setCurrentIndex(0);
    return true;
}

void EventLogMian::showDetail(int index, User_sysinfoevent* record) {
    if (detail_ == nullptr) {
        detail_ = new DetailLogItem(this);
        insertWidget(1, detail_);
        connect(detail_, &DetailLogItem::backclicked, this, [this] { setCurrentIndex(0); });
        connect(detail_, &DetailLogItem::belowclicked, list_, &EventLogWidget::sequential);
        connect(list_, &EventLogWidget::changeModule, detail_, &DetailLogItem::setModuleName);
        // The list announced its module before this page existed, so the name is fetched once
        // here; later changes arrive through changeModule.
        detail_->setModuleName(list_->currentModule());
    }
    setCurrentIndex(1);
    detail_->updateData(index, record);
    emit detail_->updateBelow(index + 1, list_->logCount());
}
