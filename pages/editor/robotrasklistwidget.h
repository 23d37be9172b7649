#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>

#include "widgets/basesecond.h"

class BaseButton;
class ButtonGroup;
class ButtonGroup_H;
class CreateDialogs;
class FindLineEdit;
class ProJectsComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QHBoxLayout;
class RobotRaskListTableView;
class TaskModuleScrollAreaWidget;

// The project manager of the code menu: the threads of the current project (page 0) and the
// modules of one thread (page 1), their actions, and the project operations (save as, import,
// export, load, download and the project table). Every file operation is the project store's,
// reached through the signals the Controller connects; the page keeps only the rows it shows.
// It registers with the Controller when made; its lists and controls are built on the first show,
// or at once when one of them is asked for, and then read the project as it stands.
class RobotRaskListWidget : public BaseSecond {
    Q_OBJECT
public:
    // The folder picker of import and export: the chosen folder, empty when cancelled.
    using FolderChooser = std::function<QString()>;

    RobotRaskListWidget(int firstID, int secondID, QWidget* parent = nullptr);
    ~RobotRaskListWidget() override;

    // The picker in use from now on; an empty one brings back the folder dialog.
    static void setFolderChooser(FolderChooser chooser);
    static QString chooseFolder();
    // Copies the current project into a chosen folder. Always 0: the store asks before it
    // overwrites, and a failed copy is reported to the operator here.
    static int exportFunc();
    // What the last exportFunc came to (0 when no folder was chosen or the overwrite was
    // declined) and the folder it chose.
    static int lastExportResult();
    static QString lastExportFolder();
    // Copies a chosen project folder into the store and makes it current; true when it did.
    static bool importFunc();
    // A row of the project table: change time, name, size ("%1.%2Kb").
    static QStringList getProjectInfo(const QString& name);

    void initLayout() override;

    // Loads the thread list (empty name) or the module list of a thread; the names listed.
    QStringList updateWidget(const QString& threadName);
    // Reloads the list the back button names: the module list of the thread last opened, or the
    // thread list.
    void refreshList();
    void reloadProject();
    void resetProjectComboBox();
    void openProjectManage();
    void updateEnableState();
    void setProgramRunning(bool running);
    void setRobotMode(int mode);
    void operationClicked(int index);

    // The Save Project As dialog's confirm handler.
    void saveCopy(CreateDialogs* dialog);
    void compileTaskSub(BaseButton* button);
    void compileModuleSub(const QString& oldName, BaseButton* button);

    // Dialogs (no parent): they delete themselves when closed.
    CreateDialogs* createThreadDialog(const QString& title, const QString& name, const QString& type,
                                      const QString& runTime);
    CreateDialogs* createModuleDialog(const QString& title, const QString& name);
    CreateDialogs* createProjectDialog(const QString& title, const QString& name);

    // The controls, built first when they are not yet.
    QStackedWidget* stackedWidget();
    TaskModuleScrollAreaWidget* taskListWidget();
    TaskModuleScrollAreaWidget* moduleListWidget();
    ButtonGroup_H* operationGroup();
    ProJectsComboBox* projectComboBox();
    QPushButton* backButton();
    QLabel* titleLabel();
    QLabel* countLabel();
    BaseButton* newButton();
    FindLineEdit* findLineEdit();
    QString curProjectName() const { return curProjectName_; }
    QString curThreadName() const { return curThreadName_; }
    QString curModuleName() const { return curModuleName_; }
    bool programRunning() const { return programRunning_; }
    int robotMode() const { return robotMode_; }

signals:
    int createProject(QString pro_name);
    int createThread(QString dir_path, QStringList task, bool autoAddMainModule = true);
    int createModule(QString dir_path, QString threadName, QString module_name, QString code = QString(),
                     bool checkMain = true);
    QStringList getPathNumber(QString path);
    int getThreadsInfo(QVector<QStringList>& info);
    QStringList getFileNumber(QString path);
    int changePath(QString dir_path, QStringList task, bool changeName);
    int changeFile(QString file_path, QString threadName, QString new_name);
    int delModuleFile(QString file_path, QString threadName, QString moduleName, bool delMainFunc);
    int delPathThread(QString path, QString threadName);
    bool is_MianModule(QString file_path);
    void updatenumber(int number);

protected slots:
    void addButtonItem();
    void addButtonItemTask();
    void addButtonItemModule();
    void addButtonItemModuleSub();
    bool find_Map(std::map<int, QString> map_list, QString& text);
    void compileTask(BaseButton* button);
    void delThread(BaseButton* button, int index_value);
    void delThreadSub(BaseButton* button, int index_value);
    void compileModule(BaseButton* button);
    void delModule(BaseButton* button, int index_value);
    void delModuleSub(BaseButton* button, int index_value);
    void threadEnable(BaseButton* button);
    void openTask(int index);
    void backTask();
    void sortClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void initWidget();
    void initOperationGroup();
    QWidget* createHeadWidget();
    void initConnect();
    ButtonGroup_H* createProjectOperationGroup(QWidget* parent);
    RobotRaskListTableView* createProjectTableView();
    void moduleClicked(int index);
    void threadAction(int index_value, int index_num);
    void moduleAction(int index_value, int index_num);
    bool threadIsRunning(const QString& threadName) const;
    QString projectFolder() const;
    QString threadFolder() const;
    // The module list is shown.
    bool modulesShown() const;

    QVBoxLayout* mainLayout_ = nullptr;
    QHBoxLayout* innerLayout_ = nullptr;
    QStackedWidget* stackedWidget_ = nullptr;
    TaskModuleScrollAreaWidget* taskListWidget_ = nullptr;
    TaskModuleScrollAreaWidget* moduleListWidget_ = nullptr;
    ButtonGroup* buttonGroup_task_ = nullptr;
    ButtonGroup* buttonGroup_module_ = nullptr;
    ButtonGroup_H* operationGroup_ = nullptr;
    BaseButton* newButton_ = nullptr;
    ProJectsComboBox* projectComboBox_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    FindLineEdit* findLineEdit_ = nullptr;
    std::map<int, QString> threadTypeTexts_;
    std::map<int, QString> threadRunTimeTexts_;
    QString curProjectName_;
    QString curThreadName_;
    QString curModuleName_;
    bool programRunning_ = false;
    int robotMode_ = 0;
    QMetaObject::Connection runningConnection_;
    QMetaObject::Connection modeConnection_;
};
