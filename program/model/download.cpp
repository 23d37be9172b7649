// The download of the open project into the controller's program area and the handshake over
// plcRunStop that keeps the controller off the area while it is written.
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

#include "app/core/globaltimermodel.h"
#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/msgqueue.h"
#include "robotlink/programmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace {

constexpr int kPollPeriodMs = 100;
constexpr int kPauseMs = 20;
// The poll gives up on the answered poll after it counted this many without the answer.
constexpr int kPollTicksMax = 20;

// Whether a write of plcRunStop still waits to leave the pendant: until it is gone the word the
// controller shows is the last handshake's, its answer bit included.
bool handshakeWordWaiting() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    MurakRobot::CmdMgr* mgr = robot != nullptr ? robot->cmdMgr() : nullptr;
    if (mgr == nullptr || !mgr->queue()) {
        return false;
    }
    return mgr->queue()->any(
        [](const MurakRobot::stMsg& msg) { return msg.data.find("\"plcRunStop\"") != std::string::npos; });
}

bool linkConnected() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    MurakRobot::IGeneralEthernet* link = robot != nullptr ? robot->link() : nullptr;
    return link != nullptr && link->IsConnected();
}

// isCompile := 1: the controller takes the program area as a complete program.
int writeIsCompile() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr || robot->programMgr() == nullptr) {
        return ResultCode::Failed;
    }
    return robot->programMgr()->setIsCompile(1);
}

// The failure message, with the reason a step gave when there is one.
void showDownloadFail(const QString& reason) {
    const QString title = ProgramDataModel::tr("Down") + ProgramDataModel::tr("Project");
    QString text = title + ProgramDataModel::tr("Fail");
    if (!reason.isEmpty()) {
        text += QLatin1Char('\n') + reason;
    }
    RobotRaskModel::showTip(5, title, text, QString(), ProgramDataModel::tr("ok"));
}

}  // namespace

std::function<int()> ProgramDataModel::shownProgress() {
    QPointer<ProgramDataModel> model(this);
    auto shown = std::make_shared<int>(-1);
    return [model, shown] {
        const auto progress = model.isNull() ? nullptr : model->transferProgress();
        if (progress != nullptr) {
            *shown = std::max(*shown, progress->percent());
        }
        return *shown;
    };
}

int ProgramDataModel::runOffGui(const std::function<int()>& work) {
    QEventLoop loop;
    std::atomic<bool> finished{false};
    int result = ResultCode::Failed;
    MurakRobot::ProgramLink::TransferProgress* progress = transferProgress_.get();
    std::thread worker([&work, &loop, &finished, &result, progress] {
        {
            MurakRobot::ProgramLink::ProgressScope counted(progress);
            try {
                result = work();
            } catch (const std::exception& e) {
                LOG_ERROR("[ProgramDataModel::runOffGui] the link work failed: {}", e.what());
            }
        }
        finished = true;
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    if (!finished) {
        loop.exec();  // the application's exit ends the wait too; the work still ends first
    }
    worker.join();
    return result;
}

bool ProgramDataModel::beginTransfer(QString& refusal) {
    if (transferring_) {
        refusal = tr("A load or download is under way; try again once it has ended.");
        return false;
    }
    transferring_ = true;
    transferProgress_ = std::make_shared<MurakRobot::ProgramLink::TransferProgress>();
    return true;
}

void ProgramDataModel::endTransfer() {
    transferring_ = false;
    transferProgress_.reset();
}

void ProgramDataModel::expectDownload(int selected) {
    if (transferProgress_ == nullptr) {
        return;
    }
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    std::uint64_t bytes = 0;
    if ((selected >> 1) != 0) {
        // The live I/O records read back first, then the image with its size word and digest.
        for (const QString& type : {QStringLiteral("DI"), QStringLiteral("DO")}) {
            const MurakRobot::VarMap held = program->getVarMap(varTypeEntry(type).code);
            for (const QString& name : typeVarNames_.value(type)) {
                const auto record = held.find(name.toUtf8());
                bytes += MurakRobot::ProgramArea::kRecordHeaderBytes +
                         (record != held.end() ? static_cast<std::uint64_t>(record->second.image.size()) : 0);
            }
        }
        bytes += program->varImageSize() + 4 + MurakRobot::ProgramArea::kDigestBytes;
    }
    if ((selected & 1) != 0) {
        // The blocks, and the code digest read, voided and written.
        bytes += 3 * MurakRobot::ProgramArea::kDigestBytes;
        for (const QByteArray& block : program->buildCodeBlocks()) {
            bytes += static_cast<std::uint64_t>(block.size());
        }
    }
    transferProgress_->expect(bytes);
}

void ProgramDataModel::runOnNextTick(const TipHandle& notice, std::function<int()> task,
                                     std::function<void(int)> failed) {
    GlobalTimerModel* timer = GlobalTimerModel::getInstance();
    // One shot, its own connection only: a second scheduled task keeps its tick and its notice.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(
        timer, &GlobalTimerModel::timer100_signals, this,
        [once, notice, task = std::move(task), failed = std::move(failed)] {
            disconnect(*once);
            const int ret = task();
            // The notice goes when its work is over; what the task asked or showed meanwhile, and
            // whatever else the operator has open, stays.
            notice.close();
            if (ret != ResultCode::Success) {
                failed(ret);
            }
        },
        Qt::QueuedConnection);
}

int ProgramDataModel::downCurProject() {
    return downProject(-1, true);
}

int ProgramDataModel::downProject(const int& bits, const bool& async) {
    if (bits == 0) {
        return ResultCode::Success;
    }
    if (async) {
        const TipHandle notice =
            RobotRaskModel::showNotice(3, tr("Down") + tr("Project"), tr("Project is downing......"));
        notice.setProgress(shownProgress());
        const int scheduled = bits;
        // The download shows its failure itself; nothing more is said here.
        runOnNextTick(
            notice, [this, scheduled] { return downProject(scheduled, false); },
            [this, scheduled](int ret) {
                LOG_ERROR(
                    "[ProgramDataModel::downProject] step down project...; bits = {}; ret = "
                    "{};getProjectSynch = {}",
                    scheduled, ret, m_codeSynch.value());
            });
        return ResultCode::Success;
    }

    QString refusal;
    if (!beginTransfer(refusal)) {
        LOG_ERROR("[ProgramDataModel::downProject] refused, a transfer is under way; bits = {}", bits);
        showDownloadFail(refusal);
        return ResultCode::Failed;
    }
    const TransferEnd ended{this};
    downloadFailReason_.clear();
    int selected = bits;
    // A changed extended-I/O list has already unsynchronised the variables; everything goes.
    if (RbParaModel::getInstance()->updateExtendedIO(1)) {
        selected = -1;
    }
    if (!m_codeSynch.value() && !CompilingCode(true, false)) {
        LOG_ERROR("[ProgramDataModel::downProject] ProChange true, Compilation failed;");
        showDownloadFail(downloadFailReason_);
        return ResultCode::Failed;
    }
    if ((selected & 1) != 0) {
        // A thread that does not fit its block is refused before anything reaches the controller.
        buildCodeImages();
        if (!codeImageFaults_.isEmpty()) {
            downloadFailReason_ = codeImageFaults_.join(QLatin1Char('\n'));
            LOG_ERROR("[ProgramDataModel::downProject] code does not fit the controller: {}",
                      downloadFailReason_);
            setCodeSynch(false);
            showDownloadFail(downloadFailReason_);
            return ResultCode::Failed;
        }
    }
    // Elements that cannot be encoded go as zeros (the image stays aligned), but only once the
    // operator has seen them and agreed.
    if ((selected >> 1) != 0) {
        const QStringList unencodable = unencodableElements(selected >> 1);
        if (!unencodable.isEmpty() && !askUnencodable(unencodable)) {
            LOG_WARN(
                "[ProgramDataModel::downProject] {} elements cannot be encoded; not confirmed, nothing "
                "written",
                unencodable.size());
            downloadFailReason_ = tr("Nothing was written.");
            showDownloadFail(downloadFailReason_);
            return ResultCode::Failed;
        }
    }
    expectDownload(selected);
    LOG_DEBUG("[ProgramDataModel::downProject] start down project...; bits = {}", selected);
    int ret = ResultCode::Success;
    if ((selected & 1) != 0) {
        ret = stopRunningThread([this](int b) { return downCodeAndVarStep(b); }, selected, true);
        LOG_DEBUG("[ProgramDataModel::downProject] code & var; flat = {}", ret);
    } else {
        const int varBits = selected >> 1;
        if (varBits == 0) {
            LOG_WARN("[ProgramDataModel::stopRunningThreadProgramData] bits = {},popErrorTip = {}", varBits,
                     true);
        } else {
            ret = stopRunningThread([this](int b) { return downVarStep(b); }, varBits, true);
        }
        LOG_DEBUG("[ProgramDataModel::downProject] var; flat = {}", ret);
    }
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::downProject] compileCode fail, stop sync code.ret = {}", ret);
        showDownloadFail(downloadFailReason_);
        return ret;
    }
    LOG_DEBUG("[ProgramDataModel::downProject] Sync data and code suc.....");
    emit projectDown(selected);
    updateCodeSynch();
    return ResultCode::Success;
}

bool ProgramDataModel::askUnencodable(const QStringList& elements) {
    // A second download while the operator is still asked (its tick was queued) asks nothing.
    static bool asking = false;
    if (!RobotRaskModel::hasDialogSink() || asking) {
        return false;  // no one could answer, or the first question is still open
    }
    // The list stays readable however many there are.
    constexpr int kShown = 10;
    QStringList shown = elements.mid(0, kShown);
    if (elements.size() > kShown) {
        shown << tr("and %1 more").arg(elements.size() - kShown);
    }
    auto answer = std::make_shared<int>(-1);
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    const auto answered = [answer, waiting](int value) {
        if (*answer < 0) {
            *answer = value;
        }
        if (!waiting.isNull()) {
            waiting->quit();
        }
    };
    RobotRaskModel::showDialog(
        4, tr("Down") + tr("Project"),
        tr("These values cannot be encoded and would reach the controller as 0:\n%1\nDownload anyway?")
            .arg(shown.join(QLatin1Char('\n'))),
        [answered] { answered(0); }, [answered] { answered(1); }, tr("cancel"), tr("affirm"));
    if (*answer < 0) {
        asking = true;
        loop.exec();  // the pendant goes on meanwhile; the application's exit ends the wait too
        asking = false;
    }
    return *answer == 1;
}

bool ProgramDataModel::downCodeAndVarStep(int bits) {
    if (!synchronousProgramData(bits >> 1, false)) {
        return false;
    }
    if (!buildCodeImages()) {
        if (!codeImageFaults_.isEmpty()) {
            // Changed on disk since the download checked it: an empty block is never written.
            downloadFailReason_ = codeImageFaults_.join(QLatin1Char('\n'));
            LOG_ERROR("[ProgramDataModel::downProject] code does not fit the controller: {}",
                      downloadFailReason_);
            return false;
        }
        // Run rows and isCompile would tell the controller a program is complete that is not.
        MurakRobot::Program* program = MurakRobot::Program::getInstance();
        const int written = runOffGui([program] { return program->SyncCodeToPLC(); });
        if (written != ResultCode::Success) {
            LOG_ERROR("[ProgramDataModel::downProject] SyncCodeToPLC fail, ret={}.", written);
            return false;
        }
    }
    setCodeChange(false);
    syncPause();
    if (writeRunPointer() != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::downProject] writeRunPointer fail.");
        return false;
    }
    m_syncedRunPointer = m_runPointer;
    const int ret = writeIsCompile();
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::downProject] Write isCompile=1 fail, ret={}.", ret);
        return false;
    }
    return true;
}

bool ProgramDataModel::downVarStep(int varBits) {
    if (!synchronousProgramData(varBits, true)) {
        return false;
    }
    const int ret = writeIsCompile();
    LOG_DEBUG("[ProgramDataModel::compileCodeSub] write isCompile, ret = {}.", ret);
    return ret == ResultCode::Success;
}

int ProgramDataModel::stopRunningThread(const std::function<bool(int)>& step, const int& bits,
                                        bool popErrorTip) {
    // A second handshake would clear the request bit while the first may still be writing.
    if (handshaking_) {
        LOG_ERROR("[ProgramDataModel::stopRunningThread] a handshake is under way; refused, bits = {}", bits);
        return ResultCode::Failed;
    }
    m_syncTag = false;
    m_syncTimerNum = 0;
    failedPolls_ = 0;
    syncLinkLost_ = false;
    ++pollRound_;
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
            "m_syncTag =  {}; answered polls = {}; link lost = {}",
            m_syncTag, m_syncTimerNum, syncLinkLost_);
        const QString why = syncLinkLost_
                                ? tr("The controller is not connected.")
                                : tr("The controller did not take the download request within %1 tries.")
                                      .arg(m_syncTimerNum + failedPolls_);
        if (downloadFailReason_.isEmpty()) {
            downloadFailReason_ = why;
        }
        if (popErrorTip) {
            RobotRaskModel::showTip(5, tr("Compile Project"),
                                    tr("Sync tag no response.") + QLatin1Char('\n') + why, QString(),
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
    // A controller slower than the tick is asked again only once it answered: the count is of
    // answers, not of time.
    if (pollInFlight_ || handshakeWordWaiting()) {
        return;
    }
    if (pollThread_.joinable()) {
        pollThread_.join();
    }
    pollInFlight_ = true;
    pollThread_ = std::thread([this, round = pollRound_] {
        bool answered = false;
        const int code = RbParaModel::readPLCRunStopFresh(answered);
        // The model joins this thread before it goes, so the answer finds it.
        QMetaObject::invokeMethod(
            this, [this, round, code, answered] { pollAnswered(round, code, answered); },
            Qt::QueuedConnection);
    });
}

void ProgramDataModel::pollAnswered(int round, int code, bool answered) {
    pollInFlight_ = false;
    if (pollThread_.joinable()) {
        pollThread_.join();
    }
    if (round != pollRound_ || !handshaking_ || !m_syncTimer->isActive()) {
        return;  // the wait it belonged to is over
    }
    if (code != ResultCode::Success) {
        if (!linkConnected()) {
            LOG_ERROR("[ProgramDataModel::syncTimerFunc] the link went down while waiting; ret = {}", code);
            syncLinkLost_ = true;
            m_syncTimer->stop();
            m_syncLoop->quit();
            return;
        }
        // A read that failed is no answer: it is not counted as one, the next tick asks again. A
        // controller that keeps refusing the read ends the wait all the same, after as many tries.
        LOG_WARN("[ProgramDataModel::syncTimerFunc] plcRunStop not read, ret = {}; not counted", code);
        if (++failedPolls_ + m_syncTimerNum > kPollTicksMax + 1) {
            m_syncTimer->stop();
            m_syncLoop->quit();
        }
        return;
    }
    if (answered) {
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
    emit handshakePolled(m_syncTimerNum);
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
