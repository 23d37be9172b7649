// The download of the open project into the controller's program area and the handshake over
// plcRunStop that keeps the controller off the area while it is written.
#include <QEventLoop>
#include <QTimer>

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace {

constexpr int kPollPeriodMs = 100;
constexpr int kPauseMs = 20;
// The poll gives up on the tick after it counted this many without the answer.
constexpr int kPollTicksMax = 20;

bool linkConnected() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    MurakRobot::IGeneralEthernet* link = robot != nullptr ? robot->link() : nullptr;
    return link != nullptr && link->IsConnected();
}

}  // namespace

int ProgramDataModel::stopRunningThread(const std::function<bool(int)>& step, const int& bits,
                                        bool popErrorTip) {
    // A second handshake would clear the request bit while the first may still be writing.
    if (handshaking_) {
        LOG_ERROR("[ProgramDataModel::stopRunningThread] a handshake is under way; refused, bits = {}", bits);
        return ResultCode::Failed;
    }
    m_syncTag = false;
    m_syncTimerNum = 0;
    if (!linkConnected()) {
        return ResultCode::Failed;
    }
    RbParaModel* params = RbParaModel::getInstance();
    const int requested = params->writePLCRunStopBit0(true);
    if (requested != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::stopRunningThread] Write SyncTag fail.");
        if (popErrorTip) {
            RobotRaskModel::showTip(5, tr("Compile Project"), tr("Write SyncTag fail."), QString(),
                                    tr("affirm"));
        }
        return requested;
    }
    handshaking_ = true;
    m_syncTimer->start(kPollPeriodMs);
    if (!m_syncLoop->isRunning()) {
        m_syncLoop->exec();
    }
    m_syncTimer->stop();

    bool failed = false;
    if (m_syncTag) {
        failed = !step(bits);
        if (failed) {
            LOG_ERROR("[ProgramDataModel::stopRunningThread] Failure to synchronize data. error = {}",
                      failed);
        }
    } else {
        LOG_ERROR(
            "[ProgramDataModel::stopRunningThread] Sync tag no response; Data synchronization failed; "
            "m_syncTag =  {}",
            m_syncTag);
        if (popErrorTip) {
            RobotRaskModel::showTip(5, tr("Compile Project"), tr("Sync tag no response."), QString(),
                                    tr("affirm"));
        }
        failed = true;
    }
    syncPause();
    const int cleared = params->writePLCRunStopBit0(false);
    handshaking_ = false;
    if (cleared == ResultCode::Success) {
        return failed ? ResultCode::Failed : ResultCode::Success;
    }
    LOG_ERROR(
        "[ProgramDataModel::stopRunningThread] compile has error, writePLCRunStopBit0(false) fail.ret = {}",
        cleared);
    if (popErrorTip) {
        RobotRaskModel::showTip(5, tr("Compile Project"), tr("Sync tag reset fail."), QString(),
                                tr("affirm"));
    }
    return cleared;
}

void ProgramDataModel::syncTimerFunc() {
    if (RbParaModel::getInstance()->readPLCRunStopBit1()) {
        m_syncTag = true;
        LOG_INFO("[ProgramDataModel::syncTimerFunc] readPLCRunStopBit1 true,m_syncTag = {}", m_syncTag);
        m_syncTimer->stop();
        m_syncLoop->quit();
        return;
    }
    if (m_syncTimerNum > kPollTicksMax) {
        LOG_ERROR("[ProgramDataModel::syncTimerFunc] plcRunStop Bit1 != 1, sync project fail.");
        m_syncTimer->stop();
        m_syncLoop->quit();
    }
    ++m_syncTimerNum;
    LOG_DEBUG("[ProgramDataModel::syncTimerFunc] m_syncTag = {};m_syncTimerNum = {}", m_syncTag,
              m_syncTimerNum);
}

void ProgramDataModel::delayTimerFunc() {
    m_syncLoop->quit();
    m_delayTimer->stop();
    LOG_INFO("[ProgramDataModel::delayTimerFunc] m_syncTag = {}", m_syncTag);
}

void ProgramDataModel::syncPause() {
    m_delayTimer->setSingleShot(true);
    m_delayTimer->start(kPauseMs);
    if (!m_syncLoop->isRunning()) {
        m_syncLoop->exec();
    }
}

bool ProgramDataModel::reCompileTagFalse(const bool& showTip) {
    if (m_runPointer == m_syncedRunPointer) {
        return true;
    }
    // The step sends the rows alone; the bits only tell the log what asked for it.
    const int ret = stopRunningThread([this](int) { return writeRunPointer() == ResultCode::Success; },
                                      showTip ? 1 : 0, false);
    if (ret == ResultCode::Success) {
        m_syncedRunPointer = m_runPointer;
        return true;
    }
    LOG_ERROR("[ProgramDataModel::reCompileTagFalse] no compile, writeRunPointer fail. ret  = {}", ret);
    if (showTip) {
        RobotRaskModel::showTip(4, tr("Sync Program"), tr("Sync run pointer fail."), QString(), tr("affirm"));
    }
    setCodeSynch(false);
    return false;
}
