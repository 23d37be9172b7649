#pragma once

#include <QStackedWidget>

#include "store/user_sysinfoevent.h"

class DetailLogItem;
class EventLogWidget;

// The event-log stack the main window opens from its left tool bar: page 0 the list, made on the
// first opening; page 1 the detail of a record, made when the first record is opened.
class EventLogMian : public QStackedWidget {
    Q_OBJECT
public:
    explicit EventLogMian(QWidget* parent = nullptr);

    // Makes the list page on the first call; false when it is made already.
    bool loadEventLogWidget();
    void showDetail(int index, User_sysinfoevent* record);

    EventLogWidget* listPage() const { return list_; }
    DetailLogItem* detailPage() const { return detail_; }

signals:
    // The page asks to be closed.
    void widgetcolse(bool state);

private:
    EventLogWidget* list_ = nullptr;
    DetailLogItem* detail_ = nullptr;
    bool loaded_ = false;
};
