#pragma once

#include <QString>
#include <string>
#include <vector>

#include "store/user_sysinfoevent.h"
#include "widgets/murakbackloadwidget.h"

class QListWidget;

// The event-log list page. The event log sends each new record here while the page is shown.
class EventLogWidget : public MurakBackLoadWidget {
    Q_OBJECT
public:
    explicit EventLogWidget(QWidget* parent = nullptr);
    ~EventLogWidget() override;

    // Asks the event log for the records of a module ("entire", "error", "operation").
    int loadModule(const std::string& module);
    int rowCount() const;

signals:
    int getLogItem(QString timeString, User_sysinfoevent& pdata);
    int getLogModule(std::string module, std::vector<User_sysinfoevent>& pdata);
    int deleteEventLog(std::string module);
    int deleteAllEventLog();

public slots:
    int insertLogWidget(User_sysinfoevent pdata);
    void changeImportLog(QString logName);

private:
    QListWidget* list_;
};
