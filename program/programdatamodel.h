#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "app/core/singleton.h"
#include "app/main/tcpstate.h"
#include "program/customizekeyrecord.h"
#include "program/modulerowrange.h"
#include "program/project/codetype.h"
#include "program/project/projectcode.h"

class ProjectWatcher;

// The program-data model: the open project's variables and I/O values and their exchange with
// the controller's program area.
class ProgramDataModel : public QObject, public Singleton<ProgramDataModel> {
    Q_OBJECT
public:
    ProgramDataModel();
    ~ProgramDataModel() override;

    // Start-up: connects the project watcher and opens the current project.
    void init();
    QString projectPath() const { return projectPath_; }

    bool setIOValue(const QString& name, bool value);
    QStringList getVarNames(const QString& typeName, int flags = 0);
    QString getVarValueText(const QString& name);
    bool getBoolValue(const QString& name);
    void updateAutoSyncVar();
    CustomizeKeyRecord getCustomizeKeys(int n);
    QStringList getVarTypeList();

    // The code tree of the open project.
    ProjectCode* getProjectCode() { return &m_projectInfo; }

    // Tree updates after the project store changed folders or files; each announces the change
    // with changeComponent only when the tree took it.
    void addThread(const QString& threadName);
    void addModule(const QString& threadName, const QString& moduleName);
    void delModule(const QString& threadName, const QString& moduleName);
    void delThread(const QString& threadName);
    void renameThread(const QString& oldName, const QString& newName);
    void renameModule(const QString& threadName, const QString& oldName, const QString& newName);
    void renameProject(const QString& newName);
    // Emits both forms of changeComponent.
    void announceComponent(CodeType codeType, CodeOperation operation, const QString& operationName,
                           const QString& changeName);

    // Row ranges of the modules inside each controller thread's code text.
    void addModuleRowRange(const int& threadIndex, const QString& threadName, const QString& moduleName,
                           const int& firstRow, const int& lastRow);
    QMap<int, QVector<ModuleRowRange>> moduleRowRanges() const { return m_moduleRowRanges; }

    // Run pointer of a thread: [module name, row].
    void setRunPointer(const QString& threadName, const QString& moduleName, const int& row);
    bool getThreadRunPointer(const QString& threadName, QString& moduleName, int& row) const;

    // A letter or "_" followed by letters, digits and "_", at most 19 ASCII characters.
    static bool isIdentifier(const QString& text);
    static bool extractIdentifier(const QString& text, QString& identifier);

    // Natural order: digits by value, letters without regard to case, punctuation kept; an I/O
    // list that starts with X0 or Y0 keeps the extended names (with "_") behind the others.
    static void sortNameList(QStringList& names, bool ascending);
    static void sortRowsByColumn(QList<QStringList>& rows, int column, bool ascending);

    // The variable types an assignment target may have.
    QStringList expressionTypes() const { return expressionTypes_; }

    // Rows of the lines beginning with `orderName` inside the routine (Func to Endfunc) that holds
    // `row` of `codeText`.
    QVector<int> findFuncOrder(int row, const QString& orderName, const QString& codeText);

    // Records one use of the variable in `text` (an array index dropped) by a module of a thread.
    void addVarUse(const QString& text, const QString& moduleName, const QString& threadName);
    // Every recorded use by variable name: {name, thread, module} in the order recorded.
    QMap<QString, QVector<QStringList>> varUses() const { return varUses_; }

signals:
    void updateProjectFile();
    void usedVarTypeChanged(QStringList usedList);
    void changeComponent(CodeType codeType, CodeOperation operation, QString operationName,
                         QString changeName);
    void changeComponent(CodeType codeType, CodeOperation operation, QString operationName);

public slots:
    void update_network_status(TCPState new_status);
    void setWatcherPath(QString projectPath);
    void setWatcherSwitch(bool tag);
    void deleteWatcherAllPath();

private:
    ProjectWatcher* watcher_;
    QString projectPath_;
    QMap<int, QVector<ModuleRowRange>> m_moduleRowRanges;
    QMap<QString, QStringList> m_runPointer;
    ProjectCode m_projectInfo;
    QStringList expressionTypes_{"Bool",  "Int",  "Float",    "Points",    "Arch",  "Seamdata",
                                 "Speed", "Zone", "Welddata", "Weavedata", "String"};
    QMap<QString, QVector<QStringList>> varUses_;
};
