#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "app/core/singleton.h"
#include "app/main/tcpstate.h"
#include "program/customizekeyrecord.h"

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

public slots:
    void update_network_status(TCPState new_status);
    void setWatcherPath(QString projectPath);
    void setWatcherSwitch(bool tag);
    void deleteWatcherAllPath();

private:
    ProjectWatcher* watcher_;
    QString projectPath_;
    QStringList expressionTypes_{"Bool",  "Int",  "Float",    "Points",    "Arch",  "Seamdata",
                                 "Speed", "Zone", "Welddata", "Weavedata", "String"};
    QMap<QString, QVector<QStringList>> varUses_;
};
