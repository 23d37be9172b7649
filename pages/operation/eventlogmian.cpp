#include "pages/operation/eventlogmian.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "pages/operation/eventlogwidget.h"

EventLogMian::EventLogMian(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);
}

bool EventLogMian::loadEventLogWidget() {
    if (list_ != nullptr) {
        return false;
    }
    list_ = new EventLogWidget(stack_);
    stack_->insertWidget(0, list_);
    stack_->setCurrentIndex(0);
    list_->loadModule("entire");
    return true;
}
