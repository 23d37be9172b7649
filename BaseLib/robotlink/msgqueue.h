#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace MurakRobot {

// What a jog command does to the press flag: a release must never be overtaken by a press
// posted before it, nor be thinned away.
enum class JogEdge : std::uint8_t { None, Press, Release };

// One queued command: its group code and the whole framed packet.
struct stMsg {
    std::int32_t id = 0;
    std::uint64_t timestamp = 0;  // monotonic milliseconds at the push
    std::string data;
    // Sends of this packet that broke off; the packet of a send that broke off waits at the head
    // as the held packet, under the same rules as every other message.
    int attempts = 0;
    bool held = false;
    // The variables the command writes, joined by ", ", for the caller's outcome report.
    std::string names;
    JogEdge edge = JogEdge::None;
    // A program stop (startStop 0): like a release it only stops, so it goes first.
    bool stop = false;
    // Names the command in what the link reports of it (0: no report asked for by name).
    std::uint64_t ticket = 0;
};

// The commands waiting for the controller's command mailbox. Posted from any thread, taken on
// the link thread; every operation holds the one mutex for its whole run.
class MsgQueue {
public:
    MsgQueue();

    bool pushBack(int id, const std::string& data);
    bool pushFront(int id, const std::string& data);
    // Moves the head's data out; false (output untouched) when nothing is left. In the SDK
    // build heads older than the expiry are discarded on the way.
    bool pop(std::string& data);
    // As pop, but the whole message (group id, stamp, attempts) is moved out. Messages that
    // expired on the way are moved into expired when it is given.
    bool take(stMsg& msg, std::vector<stMsg>* expired = nullptr);
    // Puts a message whose send broke off back at the head as the held message, with its stamp.
    void hold(stMsg msg);
    // Removes the held message, when it is still queued (a newer one may have replaced it), and
    // returns what it removed.
    std::vector<stMsg> dropHeld();
    // Removes the messages older than the expiry (the same ones take would discard on its way),
    // oldest first.
    std::vector<stMsg> takeExpired();
    // Whether any message with that id was removed.
    bool removeAll(int id);
    // With c messages of that id and c >= n, removes the oldest c - c % n of them.
    void thinOut(int id, int n);

    // The posting rules' compound steps, each under one hold of the mutex so that concurrent
    // posters cannot interleave between the removal and the insertion.
    bool replaceAtFront(int id, const std::string& data);
    bool thinOutAndPushBack(int id, int n, const std::string& data);
    // The messages these remove to make room go into removed when it is given.
    bool replaceAtFront(stMsg msg, std::vector<stMsg>* removed = nullptr);
    // A release first removes the presses of its group that still wait; thinning never removes
    // a release.
    bool thinOutAndPushBack(stMsg msg, int n, std::vector<stMsg>* removed = nullptr);
    bool pushBack(stMsg msg);

    using Pick = std::function<bool(const stMsg&)>;
    // Removes and returns every message the predicate picks, oldest first.
    std::vector<stMsg> removeWhere(const Pick& pick);
    // As removeWhere, of the picked messages that were pushed more than ms ago.
    std::vector<stMsg> removeOlderThan(std::uint64_t ms, const Pick& pick);
    // As take, but the first message the predicate picks (only the head, when headOnly).
    bool takeFirst(const Pick& pick, bool headOnly, stMsg& msg, std::vector<stMsg>* expired = nullptr);
    // Whether a picked message waits.
    bool any(const Pick& pick) const;
    // Milliseconds since the oldest picked message was pushed; nullopt when none waits.
    std::optional<std::uint64_t> oldestAge(const Pick& pick) const;
    // The queue's clock: what the stamps of its messages are read against.
    std::uint64_t now() const;

    std::size_t size() const;

    using Clock = std::function<std::uint64_t()>;  // monotonic milliseconds
    // The age past which a message is discarded instead of sent; 0 keeps messages however old
    // (the pendant's queue until its owner sets the configured limit).
    void setExpiry(std::uint64_t ms);
    std::uint64_t expiry() const;
    // Whether a waiting jog release outlives the age limit (the pendant's rule: a late stop is
    // harmless, a lost one leaves the robot jogging).
    void setKeepReleases(bool on);
    // Replaces the steady clock, for tests that age messages without waiting.
    void setClock(Clock clock);

private:
    using Visitor = std::function<void(const stMsg&)>;
    // Runs under the caller's hold of the mutex.
    void forEach(const Visitor& visitor) const;

    static stMsg makeMsg(int id, const std::string& data);
    void stampLocked(stMsg& msg) const;
    bool removeAllLocked(int id, std::vector<stMsg>* removed = nullptr);
    std::vector<stMsg> expireLocked();
    void thinOutLocked(int id, int n, std::vector<stMsg>* removed = nullptr);

    mutable std::mutex mutex_;
    std::list<stMsg> messages_;
#if MURAK_ROBOT_SDK
    std::uint64_t expiry_ = 1000;
#else
    std::uint64_t expiry_ = 0;
#endif
    Clock clock_;
    bool keepReleases_ = false;
};

}  // namespace MurakRobot
