#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace sim {

// Misbehaviours of the controller that tests switch on and off while it runs.
enum class Fault : int {
    DropConnection,      // a request closes its connection instead of being answered
    StopAnswering,       // requests are read and never answered; the connection stays open
    DelayReply,          // each reply waits the reply delay before it is sent
    SplitReply,          // each reply is sent in two parts with a pause between them
    WrongTransactionId,  // replies carry the request's transaction identifier plus one
    ExceptionReply,      // requests are refused with the exception code and not carried out
    MailboxNeverFreed,   // commands stay in the command mailbox, whose word stays 2
    FrozenCounters,      // the image changes but the block change counters do not move
    CorruptReplyHeader,  // replies announce a payload longer than the reply mailbox holds
    WrongKeyBytesSize,   // keyBytesSize reads other than the image size
    CutAtPacket,         // a command packet written to the mailbox closes its connection instead
    CutAtReadyWord,      // the mailbox's ready word (2) written closes its connection instead
    RefuseConnections,   // a new connection is closed as soon as it is accepted
};

constexpr int kFaultCount = static_cast<int>(Fault::RefuseConnections) + 1;

const char* faultName(Fault fault);  // "drop-connection", "stop-answering", ...
bool faultFromName(const std::string& name, Fault& fault);
// Faults that act on single requests and can therefore be armed for a number of them.
bool isRequestFault(Fault fault);

// The switches with the parameters of the faults. Safe to use from any thread.
class FaultSwitches {
public:
    FaultSwitches();

    void set(Fault fault, bool on) {
        skip(fault) = 0;
        state(fault) = on ? kOn : 0;
    }
    // A request fault armed for n requests switches itself off after hitting them; any
    // other fault is simply switched on.
    void arm(Fault fault, unsigned requests);
    // A request fault armed at the n-th request it could hit from now (n from 1): the requests
    // before it pass, that one is hit, and the fault is off again.
    void armAt(Fault fault, unsigned nth);
    bool on(Fault fault) const { return state(fault).load() != 0; }
    // Whether the fault hits the request at hand; uses up one armed request (or one of the
    // requests an armAt lets pass).
    bool take(Fault fault);

    // Connections are refused for this long after a fault cut one (drop-connection,
    // cut-at-packet, cut-at-ready-word): a controller that restarts, or a link behind a
    // proxy that goes away for a while. 0 (the default) refuses nothing.
    std::chrono::milliseconds refuseAfterCut() const {
        return std::chrono::milliseconds(refuseAfterCutMs_.load());
    }
    void setRefuseAfterCut(std::chrono::milliseconds time) { refuseAfterCutMs_ = time.count(); }
    // A fault has just cut a connection.
    void noteCut();
    // Whether a connection accepted now is refused: refuse-connections is on, or a cut was
    // less than refuseAfterCut ago.
    bool refusingConnections() const;

    std::chrono::milliseconds replyDelay() const { return std::chrono::milliseconds(replyDelayMs_.load()); }
    void setReplyDelay(std::chrono::milliseconds delay) { replyDelayMs_ = delay.count(); }
    std::chrono::milliseconds splitPause() const { return std::chrono::milliseconds(splitPauseMs_.load()); }
    void setSplitPause(std::chrono::milliseconds pause) { splitPauseMs_ = pause.count(); }
    uint8_t exceptionCode() const { return exceptionCode_.load(); }
    void setExceptionCode(uint8_t code) { exceptionCode_ = code; }
    uint32_t announcedReplyLength() const { return announcedReplyLength_.load(); }
    void setAnnouncedReplyLength(uint32_t length) { announcedReplyLength_ = length; }
    uint32_t wrongKeyBytesSize() const { return wrongKeyBytesSize_.load(); }
    void setWrongKeyBytesSize(uint32_t size) { wrongKeyBytesSize_ = size; }

private:
    static constexpr int kOn = -1;  // on until switched off; a positive count is armed
    std::atomic<int>& state(Fault fault) { return states_[static_cast<size_t>(fault)]; }
    const std::atomic<int>& state(Fault fault) const { return states_[static_cast<size_t>(fault)]; }

    std::atomic<int>& skip(Fault fault) { return skips_[static_cast<size_t>(fault)]; }

    std::array<std::atomic<int>, kFaultCount> states_;
    std::array<std::atomic<int>, kFaultCount> skips_;  // requests an armAt lets pass first
    std::atomic<int64_t> refuseAfterCutMs_{0};
    std::atomic<int64_t> refuseUntilMs_{0};  // steady-clock ms
    std::atomic<int64_t> replyDelayMs_{300};
    std::atomic<int64_t> splitPauseMs_{30};
    std::atomic<uint8_t> exceptionCode_{4};
    std::atomic<uint32_t> announcedReplyLength_{4096};
    std::atomic<uint32_t> wrongKeyBytesSize_{3000};
};

}  // namespace sim
