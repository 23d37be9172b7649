#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "store/user_sysinfoevent.h"
#include "widgets/murakbackloadwidget.h"

class ButtonGroup;
class ButtonGroup_H;
class DynamicComboBox;
class LogScrollAreaWidget;
class ProgressBar;
class QStackedWidget;
class QVBoxLayout;

// How the event-log page asks for a file to import and a folder to export into. A member left
// empty opens the standard dialog.
struct EventLogChooser {
    std::function<QString(QWidget* parent, const QString& caption)> openFile;
    std::function<QString(const QString& caption)> chooseFolder;
};

// The event-log list page: the records of one module, newest first, with the tools to import,
// export, delete and acknowledge. The event log reaches it through the Controller's wiring and
// sends each new record of the shown module while the page is shown.
class EventLogWidget : public MurakBackLoadWidget {
    Q_OBJECT
public:
    static constexpr int kFirstRows = 16;
    static constexpr int kMoreRows = 4;
    static constexpr int kMaxRows = 3000;
    // The column of a row that holds the record's time, its key.
    static constexpr int kTimeColumn = 3;
    enum Tool { ImportTool = 0, ExportTool, DeleteTool, AcknowledgeTool };

    explicit EventLogWidget(QStackedWidget* parent = nullptr);
    ~EventLogWidget() override;

    // The data rows the list holds, shown or not.
    int logCount() const;
    int rowCount() const { return logCount(); }
    // Loads a module's records; the same module again only with force. 0 for an empty name.
    int updateModule(const QString& module, bool force);
    void toolGroupClick(int index);

    // Replaces the chooser of every page; an empty member brings its dialog back.
    static void setChooser(EventLogChooser chooser);

    LogScrollAreaWidget* list() const { return list_; }
    ButtonGroup* rowButtons() const { return rowButtons_; }
    ButtonGroup_H* toolRow() const { return tools_; }
    DynamicComboBox* moduleBox() const { return moduleBox_; }
    QString currentModule() const { return module_; }
    const std::vector<User_sysinfoevent>& records() const { return records_; }
    int exportResult() const { return exportResult_; }
    // True while an import runs off the GUI thread; the busy indicator shows and the tools rest.
    bool importBusy() const { return importBusy_; }
    ProgressBar* busyIndicator() const { return busy_; }
    int importResult() const { return importResult_; }

signals:
    void clicked(int index, User_sysinfoevent* pdata);
    void changeModule(QString module);
    int getLogModule(std::string module, std::vector<User_sysinfoevent>& pdata);
    int getLogItem(QString timeString, User_sysinfoevent& pdata);
    int deleteEventLog(std::string module);
    int deleteAllEventLog();

public slots:
    int insertLogWidget(User_sysinfoevent pdata);
    void changeImportLog(QString logName);
    void detailedLogPageDisplayed(int index);
    void sequential(bool flag);
    int updateModule(const QString& module);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void importLog();
    void importFinished(int result, const QString& why, int cutRecords = 0);
    void exportLog();
    void deleteLog();
    void acknowledgeError();
    static QStringList rowOf(const User_sysinfoevent& record);

    QStackedWidget* stack_;
    QVBoxLayout* layout_;
    LogScrollAreaWidget* list_;
    ButtonGroup* rowButtons_;
    ButtonGroup_H* tools_;
    DynamicComboBox* moduleBox_ = nullptr;
    QString module_;
    std::vector<User_sysinfoevent> records_;
    std::int32_t exportResult_ = 0;
    std::int32_t importResult_ = 0;
    std::string exportWhy_;
    ProgressBar* busy_ = nullptr;
    bool importBusy_ = false;
    User_sysinfoevent opened_;
};
