#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QTimer>
#include <atomic>

#include "program/model/programdatamodel.h"

// Reaches the tables of a program-data model that only the model's own operations fill, so a
// test can lay out the variables or the state it needs.
class ProgramDataModelProbe {
public:
    static QMap<QString, VarInfo>& varInfos(ProgramDataModel& model) { return model.varInfos_; }
    static QMap<QString, QSet<QString>>& typeVarNames(ProgramDataModel& model) { return model.typeVarNames_; }
    static QSet<QString>& globalNames(ProgramDataModel& model) { return model.globalNames_; }
    static std::atomic<bool>& isCompiling(ProgramDataModel& model) { return model.m_isCompiling; }
    // Data.json (0) or IOData.json (1) as the model holds it.
    static RobotParaBaseJson& varFile(ProgramDataModel& model, int file) { return *model.varFile(file); }
    // The download handshake: the answer poll, its tick count and the answer flag.
    static QTimer* syncTimer(ProgramDataModel& model) { return model.m_syncTimer; }
    static int syncTimerNum(ProgramDataModel& model) { return model.m_syncTimerNum; }
    static bool syncTag(ProgramDataModel& model) { return model.m_syncTag; }
};
