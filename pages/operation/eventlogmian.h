#pragma once

#include <QWidget>

class EventLogWidget;
class QStackedWidget;

// The main window's event-log page, opened by the left tool bar's log toggle. Page 0 of its
// stack is the list of records, made on the first opening.
class EventLogMian : public QWidget {
    Q_OBJECT
public:
    explicit EventLogMian(QWidget* parent = nullptr);

    // Makes the list page on the first call; false when it is made already.
    bool loadEventLogWidget();
    EventLogWidget* listPage() const { return list_; }
    QStackedWidget* stack() const { return stack_; }

signals:
    // The page asks to be closed.
    void widgetcolse(bool state);

private:
    QStackedWidget* stack_;
    EventLogWidget* list_ = nullptr;
};
