// The least of the run-pointer hand-over the compile relies on: a changed run pointer cannot be
// sent yet.

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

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
