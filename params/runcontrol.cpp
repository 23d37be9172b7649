// Program run control of RbParaModel: start and stop, the download handshake word, the run
// pointers and the threads' run states.
#include "app/core/log.h"
#include "params/linkrobot.h"
#include "params/rbparamodel.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linkbytes.h"
#include "robotlink/linklayout.h"
#include "robotlink/programmgr.h"
#include "robotlink/registermap.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace {

constexpr int kThreadCount = 5;  // the prgRow entries and threadRunning bits
// These are masks, not bit numbers: 1, 2 and 4 select bits 0, 1 and 2 of plcRunStop.
constexpr unsigned kPlcRequestBit = 1;
constexpr unsigned kPlcAnswerBit = 2;
constexpr unsigned kPlcPointersBit = 4;

using paramlink::robot;

// A read leaves the value empty for getOneValue to fill; a write passes the text to send.
NamedValue uint16Request(const char* name, const QString& value = QString()) {
    return NamedValue(QString::fromLatin1(name), QStringLiteral("uint16"), value);
}

}  // namespace

// Creates the default peers on first use, also after setRunControlPeers was given null. A
// reference from here dies when the peers are replaced, so the dialog callbacks call this again
// instead of capturing one.
RunControlPeers& RbParaModel::runPeers() {
    if (!runPeers_) {
        runPeers_ = std::make_unique<RunControlPeers>();
    }
    return *runPeers_;
}

void RbParaModel::setRunControlPeers(std::unique_ptr<RunControlPeers> peers) {
    runPeers_ = std::move(peers);
}

int RbParaModel::programRunControl(int operation, CodeEditerGroup* editor) {
    switch (operation) {
        case 0:
            return startStop(QStringLiteral("1"));
        case 1:
            return runPointerToMain(editor);
        case 2:
            return startStop(QStringLiteral("0"));
        default:
            return ResultCode::Failed;
    }
}

// Only a stop writes the startStop variable here; a start goes through compileCode. Text that is
// no number counts as a stop.
int RbParaModel::startStop(QString value) {
    int result = ResultCode::Success;
    bool isNumber = false;
    if (value.toInt(&isNumber, 10) == 1 && isNumber) {
        RunControlPeers& peers = runPeers();
        const int synced = peers.varIsSynced();
        // Collects what is out of sync: 1 for the code, 2 when bit 0 of varIsSynced is clear, 4
        // when its bit 1 is clear. With the code in sync and varIsSynced giving 1, reasons is 4.
        int reasons = 0;
        if (!peers.codeSynch()) {
            reasons |= 1;
        }
        if ((synced & 1) == 0) {
            reasons |= 2;
        }
        if ((synced & 2) == 0) {
            reasons |= 4;
        }
        if (reasons != 0) {
            LOG_DEBUG("[RbParaModel::startStop] compile down Code, bits={}.", reasons);
            // A question already on screen keeps a second from being stacked on it. The result
            // stays Success either way, so Success does not prove that the program started.
            if (peers.dialogCount() == 0) {
                peers.addDialogItem(
                    4, tr("start") + tr("Run"),
                    tr("Code not synchronized, unable to run program; Do you want to download the project?"),
                    {},
                    [this, reasons] {
                        bool showProgress = true;
                        runPeers().downProject(reasons, showProgress);
                    },
                    tr("cancel"), tr("affirm"));
            }
        } else {
            int flags = 7;
            const bool compiled = peers.compileCode(flags);
            LOG_DEBUG("[RbParaModel::startStop] compile Code, ret={}.", compiled);
            result = compiled ? ResultCode::Success : ResultCode::Failed;
        }
    } else {
        // The scheduled start is cancelled before the stop is queued, so that it cannot follow the
        // stop.
        runPeers().cancelScheduledStart();
        result = setOneValue(uint16Request("startStop", QStringLiteral("0")));
    }
    LOG_DEBUG("[RbParaModel::startStop] value = {}", value);
    return result;
}

int RbParaModel::runPointerToMain(CodeEditerGroup* editor) {
    RunControlPeers& peers = runPeers();
    if (peers.dialogCount() != 0) {
        return ResultCode::Failed;
    }
    // Taken now: the editor may be gone by the time the operator answers.
    std::function<void()> follow = editor != nullptr ? peers.editorRunPointerUpdate(editor) : nullptr;
    peers.addDialogItem(
        4, tr("reset procedure"),
        tr("Are you sure to run the run pointer from the run thread into the Main routine?"), {},
        [this, follow] {
            // The pointer moves first, so the editor's update finds it already in the main
            // routine.
            runPeers().setRunPointerToMain();
            if (follow) {
                follow();
            }
        },
        tr("cancel"), tr("affirm"));
    return ResultCode::Success;
}

// False also stands for a failed read; a caller that must tell the two apart needs
// readPLCRunStopFresh. plcRunStopBase replaces only the pendant's bits, so bit 1 is the one just
// read.
bool RbParaModel::readPLCRunStopBit1() {
    NamedValue word = uint16Request("plcRunStop");
    if (getOneValue(word) != ResultCode::Success) {
        return false;
    }
    return (plcRunStopBase(word.value.toUInt(nullptr, 10)) & kPlcAnswerBit) != 0;
}

int RbParaModel::readPLCRunStopFresh(bool& answered) {
    // Cleared first, so that each early return leaves it false.
    answered = false;
    MurakRobot::Robot* r = robot();
    MurakRobot::IGeneralEthernet* link = r != nullptr ? r->link() : nullptr;
    if (link == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    bool array = false;
    MurakRobot::ValueType type{};
    int offset = 0;
    int size = 0;
    if (!MurakRobot::registerInfo("plcRunStop", array, type, offset, size)) {
        return ResultCode::Failed;
    }
    std::string word;
    const int ret =
        link->ReadRegister(static_cast<std::uint32_t>(MurakRobot::Layout::registerOfOffset(offset)), 2, word,
                           MurakRobot::Layout::kArea);
    if (ret != ResultCode::Success) {
        return ret;
    }
    // The word takes two bytes; a shorter reply counts as a failed read instead of being decoded.
    if (word.size() < 2) {
        return ResultCode::Failed;
    }
    // Bit 1 is the controller's alone: what the pendant last wrote does not bear on it.
    answered = (MurakRobot::linkbytes::u16At(word.data()) & kPlcAnswerBit) != 0;
    return ResultCode::Success;
}

unsigned RbParaModel::plcRunStopBase(unsigned read) {
    // A write waits in the command queue before the controller shows it, so until a read shows
    // the pendant's bits as last written, a change builds on that word rather than on the read.
    constexpr unsigned kPendantBits = kPlcRequestBit | kPlcPointersBit;
    read &= 0xFFFFU;
    // -1 means that no written word is waiting to be shown.
    if (plcRunStopWritten_ < 0) {
        return read;
    }
    const unsigned written = static_cast<unsigned>(plcRunStopWritten_);
    // Once the read shows both pendant bits as written, the memory is dropped and later reads
    // count as they are, even if the controller then changes those bits.
    if ((read & kPendantBits) == (written & kPendantBits)) {
        plcRunStopWritten_ = -1;
        return read;
    }
    // The pendant's bits come from the written word, the rest from the read: with 5 written and 2
    // read, the result is (2 without bits 0 and 2) | 5 = 7.
    return (read & ~kPendantBits) | (written & kPendantBits);
}

// Changes one bit by reading the word, altering it and writing it whole. Setting bit 0 and then
// bit 2 while the image still shows 0 writes 1, then 5; without plcRunStopBase the second write
// would be 4 and drop the request bit.
int RbParaModel::writePLCRunStopBit(unsigned bit, bool on) {
    NamedValue word = uint16Request("plcRunStop");
    const int code = getOneValue(word);
    if (code != ResultCode::Success) {
        return code;
    }
    unsigned value = plcRunStopBase(word.value.toUInt(nullptr, 10));
    value = on ? (value | bit) : (value & ~bit);
    const int written = setOneValue(uint16Request("plcRunStop", QString::number(value)));
    // Only a write that was accepted is remembered; otherwise later changes would build on bits
    // that were not sent.
    if (written == ResultCode::Success) {
        plcRunStopWritten_ = static_cast<int>(value);
    }
    return written;
}

int RbParaModel::writePLCRunStopBit0(const bool& tag) {
    LOG_DEBUG("[RbParaModel::writePLCRunStopBit0] tag = {}", tag);
    return writePLCRunStopBit(kPlcRequestBit, tag);
}

int RbParaModel::writePLCRunStopBit2(const bool& tag) {
    return writePLCRunStopBit(kPlcPointersBit, tag);
}

int RbParaModel::writeRunRowNum(const bool& on) {
    return setOneValue(uint16Request("runRowNum", on ? QStringLiteral("1") : QStringLiteral("0")));
}

int RbParaModel::writeRunPointer(const QMap<int, int>& rows) {
    const int t = runPeers().getRunThreadIndex();
    // Only the five prgRow entries exist; a run thread elsewhere counts as none.
    if (t < 0 || t >= kThreadCount || !rows.contains(t)) {
        return ResultCode::Success;
    }
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    // Starts from the rows as read, so threads the map does not name keep theirs: 3,4,5,0,0 with 0
    // to 12 and 2 to 7 becomes 12,4,7,0,0.
    std::vector<std::uint16_t> prgRow = r->programMgr()->getPrgRow();
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
        if (it.key() >= 0 && it.key() < kThreadCount && it.key() < static_cast<int>(prgRow.size())) {
            prgRow[static_cast<std::size_t>(it.key())] = static_cast<std::uint16_t>(it.value());
        }
    }
    // Stored here as well, so a later poll that reads this same row back does not take it for a
    // move.
    readRunPointer_.set(rows.value(t));
    return r->programMgr()->setPrgRow(prgRow);
}

QVector<int> RbParaModel::readProgramPointers() {
    QVector<int> rows;
    MurakRobot::Robot* r = robot();
    if (r == nullptr) {
        return rows;
    }
    for (const std::uint16_t row : r->programMgr()->getPrgRow()) {
        rows.append(row);
    }
    return rows;
}

// Without a robot the result is 0, which the caller cannot tell from a row that reads 0.
quint16 RbParaModel::readSportRow() {
    MurakRobot::Robot* r = robot();
    return r != nullptr ? r->programMgr()->getSportRow() : 0;
}

quint16 RbParaModel::readOpenAskQuestion() {
    NamedValue question = uint16Request("openAskQuestion");
    if (getOneValue(question) != ResultCode::Success) {
        return 0;
    }
    return static_cast<quint16>(question.value.toUInt(nullptr, 10));
}

int RbParaModel::readThreadRunning(ThreadRunStates& states) {
    states.clear();
    NamedValue running = uint16Request("threadRunning");
    const int code = getOneValue(running);
    if (code != ResultCode::Success) {
        return code;
    }
    const unsigned bits = running.value.toUInt(nullptr, 10);
    // Success yields an entry for each of the five threads, stopped ones included: bits 5 gives 1
    // for threads 0 and 2 and 0 for 1, 3 and 4.
    for (std::uint16_t thread = 0; thread < kThreadCount; ++thread) {
        states[thread] = static_cast<std::uint16_t>((bits >> thread) & 1U);
    }
    return ResultCode::Success;
}

void RbParaModel::updateThreadRunState() {
    ThreadRunStates fresh;
    if (readThreadRunning(fresh) != ResultCode::Success) {
        // Cleared without a signal. The next good read has five entries and so differs from the
        // empty map, which announces the states again even if they are what they were before the
        // failure.
        threadRunStates_.clear();
        return;
    }
    if (fresh != threadRunStates_) {
        threadRunStates_ = fresh;
        emit threadRunStateChanged(threadRunStates_);
    }
}

void RbParaModel::updateRunPointer() {
    if (status_.startStop) {
        // The tag stays up for as long as the program runs. The first idle pass that gets to the
        // end lowers it; a pass that returns early, say because the code is out of sync, leaves it
        // raised.
        programStepRunTag_.set(true);
        return;
    }
    RunControlPeers& peers = runPeers();
    if (!peers.codeSynch()) {
        return;
    }
    const int t = peers.getRunThreadIndex();
    if (t < 0 || t >= kThreadCount) {
        return;
    }
    const QVector<int> rows = readProgramPointers();
    MurakRobot::Robot* r = robot();
    // The list is empty without a robot, so this check also guards the index below.
    if (t >= rows.size() || r == nullptr) {
        return;
    }
    bool changed = readRunPointer_.set(rows[t]);
    // A raised update flag counts as a move even when the row number is the same.
    if (!changed) {
        changed = r->programMgr()->getUpdateRowFlag() != 0;
    }
    if (changed) {
        programStepRunTag_.set(true);
        // Reset once handled, or the next poll would count the same update again.
        r->programMgr()->setUpdateRowFlag(0);
    }
    // An idle move raises and lowers the tag within one pass, which gives stepRunTagChanged its
    // falling edge.
    if (programStepRunTag_.value()) {
        programStepRunTag_.set(false);
    }
}

void RbParaModel::stepRunTagChanged() {
    // The rising edge is ignored; rows are handed over only when the tag drops.
    if (programStepRunTag_.value()) {
        return;
    }
    RunControlPeers& peers = runPeers();
    bool publish = true;
    peers.updateRunPointers(readProgramPointers(), publish);
    int motionRow = readSportRow();
    peers.setMotionRow(motionRow);
    // Emitted last, so receivers find the program rows and the motion row already handed to the
    // peers.
    emit updatedRunPointerWhenStepRun();
}
