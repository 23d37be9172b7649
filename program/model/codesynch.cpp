// The least of the download's state rules the compile relies on: without code images there is
// no digest to compare, so the project never counts as held by the controller, and a changed
// run pointer cannot be sent yet.

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

void ProgramDataModel::updateCodeSynch() {}

bool ProgramDataModel::reCompileTagFalse(const bool& showTip) {
    if (m_runPointer == m_syncedRunPointer) {
        return true;
    }
    LOG_ERROR("[ProgramDataModel::reCompileTagFalse] no compile, writeRunPointer fail. ret  = {}", 50002);
    if (showTip) {
        RobotRaskModel::showTip(4, tr("Sync Program"), tr("Sync run pointer fail."), QString(), tr("affirm"));
    }
    setCodeSynch(false);
    return false;
}

void ProgramDataModel::updateRunThreadModuleInfo() {
    m_runThreadName.clear();
    m_runModuleName.clear();
    m_runModulePath.clear();
}
