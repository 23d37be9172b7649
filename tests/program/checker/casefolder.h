#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/core/globalconfig.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

// A project store over a folder of its own with the motion thread T1 and the thread T2, and a
// program-data model made fresh on it with the module in its code tree: no case sees what
// another declared.
class CaseFolder {
public:
    // `module` is a module file of `thread` in the code tree.
    CaseFolder(const QString& thread, const QString& module) {
        close();
        GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        RobotRaskModel* store = RobotRaskModel::getInstance();
        for (const QString& thread : {QStringLiteral("T1"), QStringLiteral("T2")}) {
            QDir().mkpath(store->getCurProjectPath() + QLatin1Char('/') + thread);
        }
        store->addThreadToJson(store->getCurProjectPath(), {"T1", "1", "0", "0"});
        store->addThreadToJson(store->getCurProjectPath(), {"T2", "0", "0", "0"});
        QFile file(store->getCurProjectPath() + QLatin1Char('/') + thread + QLatin1Char('/') + module);
        file.open(QIODevice::WriteOnly);
        file.close();
        ProgramDataModel* model = ProgramDataModel::getInstance();
        model->buildCodeTree(store->getCurProjectPath());
        model->initVarTypeTable();
        model->initDefaultInitValues();
    }
    ~CaseFolder() {
        close();
        RobotRaskModel::setDefaultProgramFolder(QString());
    }
    bool valid() const { return dir_.isValid(); }

private:
    static void close() {
        if (ProgramDataModel::hasInstance()) {
            delete ProgramDataModel::getInstance();
            ProgramDataModel::resetInstance();
        }
        if (RobotRaskModel::hasInstance()) {
            delete RobotRaskModel::getInstance();
            RobotRaskModel::resetInstance();
        }
        GlobalConfig::destroyInstance();
    }
    QTemporaryDir dir_;
};
