#include "pages/operation/eventlogwidget.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "app/main/controller.h"

namespace {
QString rowText(const User_sysinfoevent& record) {
    return QStringLiteral("%1  %2  %3")
        .arg(QString::fromStdString(record.event_time))
        .arg(record.process_code)
        .arg(QString::fromStdString(record.event_info));
}
}  // namespace

EventLogWidget::EventLogWidget(QWidget* parent) : MurakBackLoadWidget(parent), list_(new QListWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    Controller::getInstance()->setEventLogWidget(this);
}

EventLogWidget::~EventLogWidget() {
    if (Controller::getInstance()->getEventLogWidget() == this) {
        Controller::getInstance()->setEventLogWidget(nullptr);
    }
}

int EventLogWidget::loadModule(const std::string& module) {
    std::vector<User_sysinfoevent> records;
    const int ret = emit getLogModule(module, records);
    list_->clear();
    for (const User_sysinfoevent& record : records) {
        list_->addItem(rowText(record));
    }
    return ret;
}

int EventLogWidget::rowCount() const {
    return list_->count();
}

int EventLogWidget::insertLogWidget(User_sysinfoevent pdata) {
    list_->addItem(rowText(pdata));
    return 50001;
}

void EventLogWidget::changeImportLog(QString) {
    loadModule("entire");
}
