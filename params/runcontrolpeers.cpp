/*
 * Forwards run-control requests to the ProgramDataModel singleton, which is looked up on each call
 * so that no pointer to it is kept here. The reference arguments go through as they are, so
 * anything the model writes to them reaches the caller directly. The message box and editor
 * requests have no view at this level and get neutral answers instead.
 */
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
    return programModel()->downProject(reasons, showProgress);
}

int RunControlPeers::getRunThreadIndex() {
    return programModel()->getRunThreadIndex();
}

void RunControlPeers::setMotionRow(int& row) {
    programModel()->setMotionRow(row);
}

void RunControlPeers::updateRunPointers(const QVector<int>& rows, bool& publish) {
    programModel()->updateRunPointers(rows, publish);
}

void RunControlPeers::setRunPointerToMain() {
    programModel()->setRunPointerToMain();
}

void RunControlPeers::cancelScheduledStart() {
    programModel()->cancelScheduledStart();
}

int RunControlPeers::dialogCount() {
    return 0;
}

// Neither callback is kept or run: the caller gets Success and a log line, but no answer from an
// operator.
int RunControlPeers::addDialogItem(int type, const QString& title, const QString& text, std::function<void()>,
                                   std::function<void()>, const QString&, const QString&) {
    LOG_WARN("[RunControlPeers::addDialogItem] no message box; type = {}, title = {}, text = {}", type, title,
             text);
    return ResultCode::Success;
}

// The returned function is empty, and calling it would throw std::bad_function_call, so test it
// first.
std::function<void()> RunControlPeers::editorRunPointerUpdate(CodeEditerGroup*) {
    return {};
}
