#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "robotlink/linkerrands.h"
#include "robotlink/linkhandover.h"
#include "robotlink/linklayout.h"
#include "robotlink/msgqueue.h"
#include "robotlink/value.h"

namespace MurakRobot {

class IGeneralEthernet;
class Robot;

using JsonDocument = rapidjson::Document;
using JsonValue = rapidjson::Value;

// The command manager: builds the JSON command texts, frames them as packets, queues them for
// the controller's command mailbox, and owns the status image that the mailbox cycle reloads.
class CmdMgr {
public:
    // Adds the command's arguments to the "args" object; returns 50001 or a failure code.
    using Fill = std::function<int(JsonDocument* doc, JsonValue* args)>;
    using StatusImage = std::array<std::uint8_t, Layout::kImageSize>;

    explicit CmdMgr(Robot* robot);
    CmdMgr(const CmdMgr&) = delete;
    CmdMgr& operator=(const CmdMgr&) = delete;

    // Builds [{"cmdID":cmdId,"args":{...}}] into text; text is untouched on any failure.
    static int buildCommand(std::string& text, int cmdId, const Fill& fill);
    // Puts the 12-byte header in front of text. An empty text, or a packet that would not fit
    // the command mailbox, gives 50104 and leaves packet untouched.
    static int framePacket(std::string& packet, const std::string& text);
    // Queues a framed packet by the posting rules of its group.
    bool post(int id, const std::string& packet);
    // As post, naming the variables for the outcome report and marking a jog press or release,
    // or a program stop (startStop 0). 50001 when queued; 50106 when the command moves the robot
    // or changes its state and the link is not up while that is refused
    // (setRefuseStateWhileDown), nothing queued then.
    int submit(int id, const std::string& packet, const std::string& names, JogEdge edge = JogEdge::None,
               bool stop = false);

    // What became of a queued command that never reached the controller: the group, the
    // variables it wrote and the reason (50106 the link was lost, 60013 it waited past the age
    // limit, or the failure code of its last send).
    struct Outcome {
        int group = 0;
        std::string names;
        int result = 0;
        std::uint64_t ticket = 0;  // the command's ticket (see Collector)
    };
    // Called on the link thread, or on the thread that reports the link lost; it must neither
    // block nor call back into the link.
    using OutcomeHandler = std::function<void(const Outcome&)>;
    void setOutcomeHandler(OutcomeHandler handler);
    // Called on the link thread with the ticket of a command the controller's mailbox took
    // whole; the same rules as for the outcome handler.
    using TakenHandler = std::function<void(std::uint64_t ticket)>;
    void setTakenHandler(TakenHandler handler);

    // Gathers the tickets of the commands that the thread constructing it submits while it lives
    // (the thread's innermost collector gets them), so that a caller can follow its own
    // commands to their outcome or their taking.
    class Collector {
    public:
        Collector();
        ~Collector();
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;
        const std::vector<std::uint64_t>& tickets() const { return tickets_; }

    private:
        friend class CmdMgr;
        Collector* outer_;
        std::vector<std::uint64_t> tickets_;
    };

    // Groups whose commands move the robot or change its state: 1000 servo enable, 1001 jog
    // (mechanical unit, frame, tool, user frame, jog mode, axis, steps, speeds, press flag) and
    // 1003 program run control (start, stop, step, run mode, run speed, run rows, move to a
    // point, the download's handshake).
    static bool isStateGroup(int group);
    // The pendant's rules for such commands: refused while the link is not up, dropped from the
    // queue when it is lost (also the one whose send broke off as it went), sent ahead of the
    // cycle's block reads, and a jog press that waited past the release bound is dropped. Off
    // by default, as the SDK has it.
    void setRefuseStateWhileDown(bool on);
    bool refusesStateWhileDown() const { return refuseStateWhileDown_; }
    // How long a jog release or a program stop may wait before the keep-alive is withheld (so that the
    // controller's own dead-man stops the robot), and a jog press before it is dropped unsent;
    // 0 switches both off. The pendant reads it from its configuration ("tcp"/"releaseBoundMs").
    static constexpr std::uint64_t kDefaultReleaseBoundMs = 300;
    void setReleaseBound(std::uint64_t ms) { releaseBoundMs_ = ms; }
    std::uint64_t releaseBound() const { return releaseBoundMs_; }
    // Whether the keep-alive must not go out now: a jog release or a program stop has waited past
    // the bound, or a release was given up while the status still shows the robot moving. Any
    // thread.
    bool withholdKeepAlive() const;

    // Steady-clock ms (see linkclock.h) of the start of the last status-block counter read
    // that went through, its block reloaded when it had moved; 0 before the first.
    std::uint64_t statusConfirmedAt() const { return statusConfirmedAt_; }
    // The next cycle reads both blocks whole whatever their change counters say: the link has
    // (re)connected, and a controller that restarted may count from where the image's counter stands.
    void reloadBlocksNext() { reloadBlocks_ = kStatusBlockBit | kParamBlockBit; }
    // Steady-clock ms at which the last whole mailbox cycle ended; 0 before the first.
    std::uint64_t cycleEndedAt() const { return cycleEndedAt_; }
    // How many whole mailbox cycles have ended: a page that waits for what the controller did
    // about a command counts cycles, not time, so a slow link is only slow.
    std::uint64_t cyclesEnded() const { return cyclesEnded_; }
    // Whether the link answers: set by the link object after an exchange went through, cleared
    // when it is lost (which drops the waiting state commands while the rule is on).
    void setLinkUp(bool up);
    bool linkUp() const { return linkUp_; }
    // Drops every waiting state command and reports each one as not sent for the reason given.
    std::size_t dropStateCommands(int reason = 50106);

    // Member writers: each adds one member to obj. The name is referenced, not copied, and
    // must outlive the write of the text; so must the text of addStringMember.
    static int addInt16Member(JsonDocument* doc, JsonValue* obj, const char* name, std::int16_t v);
    static int addUInt16Member(JsonDocument* doc, JsonValue* obj, const char* name, std::uint16_t v);
    static int addUInt32Member(JsonDocument* doc, JsonValue* obj, const char* name, std::uint32_t v);
    static int addInt64Member(JsonDocument* doc, JsonValue* obj, const char* name, std::int64_t v);
    static int addUInt64Member(JsonDocument* doc, JsonValue* obj, const char* name, std::uint64_t v);
    static int addFloatMember(JsonDocument* doc, JsonValue* obj, const char* name, float v);
    static int addDoubleMember(JsonDocument* doc, JsonValue* obj, const char* name, double v);
    static int addStringMember(JsonDocument* doc, JsonValue* obj, const char* name, const std::string& text);
    static int addUInt16ArrayMember(JsonDocument* doc, JsonValue* obj, const char* name,
                                    const std::vector<std::uint16_t>& v);
    static int addUInt32ArrayMember(JsonDocument* doc, JsonValue* obj, const char* name,
                                    const std::vector<std::uint32_t>& v);
    static int addFloatArrayMember(JsonDocument* doc, JsonValue* obj, const char* name,
                                   const std::vector<float>& v);
    static int addInt64ArrayMember(JsonDocument* doc, JsonValue* obj, const char* name,
                                   const std::vector<std::int64_t>& v);
    // Writes a Value by its tag; a map's entries become members of obj under their own names.
    static int addValueMember(JsonDocument* doc, JsonValue* obj, const char* name, const Value& value);

    // Builds, frames and queues a command that sets one variable.
    template <typename T>
    int setVariable(const std::string& name, const T& value, int group);

    // The mailbox cycle: one exchange with the controller per call, on the link thread. The
    // link object's keep-alive runs between its steps when due. The order of everything the link
    // thread does is here and in interlude (see docs/robot-link.md).
    int pump();
    int pump(const std::function<void()>& betweenSteps);
    // Under the pendant's rules: sends the waiting state commands the mailbox takes now (a stop,
    // then a jog release first). The cycle runs it between its exchanges, the link object between
    // its own; on the link thread only.
    int sendStateFirst();
    // Between two of the link thread's own exchanges (ownStep: between the cycle's steps, which the
    // SDK has too; else between the requests of a step, under the pendant's rules only), in this
    // order: the daemon's own step (the keep-alive when due), the waiting state commands (after a
    // servo or run command the parameter block), the screen's errands, then other threads'
    // handed-over transfers, short ones first, long ones by their quota, each request after the
    // state commands again. The link object runs it before its own run-state read. Link thread.
    int interlude(bool ownStep = false);
    int readReply();
    int refreshStatusBlock();
    int refreshParamBlock();
    int sendNext();

    // Image access, each under the image mutex.
    void readImage(int offset, int size, void* out) const;
    // As readImage, for bytes the link can vouch for: 50106 while the link is not up, while the
    // block holding them was not read whole since the link (re)connected, or after the controller
    // changed it and its read failed; 50002 for bytes outside the image. The screen reads its values here
    // instead of asking the controller.
    int readCurrentImage(int offset, int size, void* out) const;
    StatusImage statusImage() const;

    // Attempts a packet gets at the command mailbox before it is dropped.
    static constexpr int kSendAttempts = 3;
    void writeImage(int offset, const void* data, int size);

    const std::shared_ptr<MsgQueue>& queue() const { return queue_; }
    // The screen's and the keys' own exchanges, run by the cycle between its own (see LinkErrands);
    // they are taken while the link is up and dropped when it is lost.
    LinkErrands& errands() { return errands_; }
    // The requests of other threads' transfers, which the cycle runs between its own exchanges.
    LinkHandOver& handOver() { return handOver_; }
    // Requests of long transfers run in a gap between two of the link thread's own exchanges: six of
    // every seven exchanges go to long transfers while nothing changes. One only while a block whose
    // counter moved is read. After a servo or run command went out the next gap reads the parameter
    // block first (the screen shows what the operator did before anything else goes on).
    static constexpr int kLongPerGap = 6;
    // While the parameter block is read, the status block's counter is read every this many of its
    // requests, so that a change of the status does not wait behind the whole block.
    static constexpr int kStatusCheckEvery = 4;
    Robot* robot() const { return robot_; }

private:
    static int addValue(JsonDocument* doc, JsonValue* obj, JsonValue& name, const Value& value);
    static bool appendElement(JsonDocument* doc, JsonValue* array, const Value& element);
    static void addEntries(JsonDocument* doc, JsonValue* obj, const Value::Map& map);

    IGeneralEthernet* link() const;
    // A block is read in requests of this size under the pendant's rules (the link object's own).
    static constexpr int kBlockRequestBytes = 128;
    int refreshBlock(int reg, int offset, int size);
    // Reads the command mailbox's word and settles what it says of a send that broke off;
    // mailboxWritable_ tells whether a packet may be written now. A failed read is no failure.
    void checkMailbox(IGeneralEthernet* net);
    // Writes the packet and then the ready word; a send that breaks off is held or dropped.
    int send(IGeneralEthernet* net, stMsg&& msg);
    int serveHandedOver();
    // The waiting state commands, and after a servo or run command the parameter block's counter
    // (the block when it moved) before anything else; link thread.
    int stateFirst();
    // The due watches, each after an interlude; link thread.
    int runWatches();
    int sendOneState(bool& sent, bool haltsOnly);
    static constexpr int kStateSendsAtOnce = 4;
    // Drops the jog presses that waited past the release bound, and reports each one.
    void dropLatePresses();

    // How far this link's last send got before it broke off: the packet (the mailbox word may
    // read 1 from our own write) or the ready word (the packet is whole, the word may read 1).
    enum class BrokenOff { None, Packet, ReadyWord };
    // A send that broke off: the packet waits at the queue's head as the held packet, or is
    // dropped after its last attempt.
    int holdBrokenOff(stMsg&& msg, BrokenOff stage, int ret);
    void report(const stMsg& msg, int result);
    void reportExpired(const std::vector<stMsg>& expired);
    void reportTaken(const stMsg& msg);
    // Drops the commands that waited past the age limit, whatever stops the cycle before the
    // send step, and reports each one.
    void expireWaiting();

    StatusImage image_{};
    std::shared_ptr<MsgQueue> queue_;
    LinkErrands errands_;
    LinkHandOver handOver_;
    Robot* robot_ = nullptr;
    mutable std::mutex imageMutex_;
    // Jog commands are thinned so that a backlog of them cannot build up behind a slow link.
    bool thinJog_ = true;
    // Touched only by the mailbox cycle, on the link thread.
    BrokenOff brokenOff_ = BrokenOff::None;
    // The mailbox word read free (or left at 1 by this link's own broken send) and nothing
    // written since, so the next packet need not ask first.
    bool mailboxWritable_ = false;
    const std::function<void()>* betweenSteps_ = nullptr;
    // A servo or run command went out and the parameter block's counter was not read since.
    bool followUp_ = false;
    // A block whose counter moved is being read.
    bool readingBlock_ = false;
    std::atomic<std::uint64_t> releaseBoundMs_{kDefaultReleaseBoundMs};
    // The queue's clock at the push of a release or stop being sent now (0: none), and whether one
    // was given up unsent.
    std::atomic<std::uint64_t> releaseSending_{0};
    std::atomic<bool> releaseGivenUp_{false};
    std::atomic<std::uint64_t> statusConfirmedAt_{0};
    static constexpr unsigned kStatusBlockBit = 1;
    static constexpr unsigned kParamBlockBit = 2;
    std::atomic<unsigned> reloadBlocks_{0};
    std::atomic<unsigned> loadedBlocks_{0};
    std::atomic<std::uint64_t> cycleEndedAt_{0};
    std::atomic<std::uint64_t> cyclesEnded_{0};
    std::atomic<bool> refuseStateWhileDown_{false};
    std::atomic<bool> linkUp_{false};
    mutable std::mutex outcomeMutex_;
    OutcomeHandler outcomeHandler_;
    TakenHandler takenHandler_;
    std::atomic<std::uint64_t> nextTicket_{0};
};

}  // namespace MurakRobot
