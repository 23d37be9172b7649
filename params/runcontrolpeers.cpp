#include "params/runcontrolpeers.h"

#include "app/core/log.h"
#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"

namespace {
ProgramDataModel* programModel() {
    return ProgramDataModel::getInstance();
}
}  // namespace

bool RunControlPeers::codeSynch() {
    return programModel()->getProjectSynch();
}

int RunControlPeers::varIsSynced() {
    return programModel()->getVarIsSynced();
}

bool RunControlPeers::compileCode(int& flags) {
    return programModel()->compileCode(flags);
}

int RunControlPeers::downProject(int reasons, bool& showProgress) {
    // Until the program model downloads, the project stays where it is.
    LOG_WARN("[RunControlPeers::downProject] no download; reasons = {}, progress = {}", reasons,
             showProgress);
    return ResultCode::Failed;
}

int RunControlPeers::getRunThreadIndex() {
    // Until the program model's run thread lands there is none.
    return -1;
}

void RunControlPeers::setMotionRow(int& row) {
    // Until the program model's run thread lands the motion row is not kept.
    Q_UNUSED(row);
}

void RunControlPeers::updateRunPointers(const QVector<int>& rows, bool& publish) {
    // Until the program model's run thread lands there is no map to rebuild.
    Q_UNUSED(rows);
    Q_UNUSED(publish);
}

void RunControlPeers::setRunPointerToMain() {
    // Until the program model's run thread lands there is no main routine to point at.
}

int RunControlPeers::dialogCount() {
    return 0;
}

int RunControlPeers::addDialogItem(int type, const QString& title, const QString& text, std::function<void()>,
                                   std::function<void()>, const QString&, const QString&) {
    LOG_WARN("[RunControlPeers::addDialogItem] no message box; type = {}, title = {}, text = {}", type, title,
             text);
    return ResultCode::Success;
}

std::function<void()> RunControlPeers::editorRunPointerUpdate(CodeEditerGroup*) {
    return {};
}
