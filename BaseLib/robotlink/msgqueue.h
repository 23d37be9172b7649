#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>

namespace MurakRobot {

// One queued command: its group code and the whole framed packet.
struct stMsg {
    std::int32_t id = 0;
#if MURAK_ROBOT_SDK
    std::uint64_t timestamp = 0;  // monotonic milliseconds at the push
#endif
    std::string data;
    // Sends of this packet that broke off; the packet of a send that broke off waits at the head
    // as the held packet, under the same rules as every other message.
    int attempts = 0;
    bool held = false;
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
    // As pop, but the whole message (group id, stamp, attempts) is moved out.
    bool take(stMsg& msg);
    // Puts a message whose send broke off back at the head as the held message, with its stamp.
    void hold(stMsg msg);
    // Removes the held message, when it is still queued (a newer one may have replaced it).
    void dropHeld();
    // Whether any message with that id was removed.
    bool removeAll(int id);
    // With c messages of that id and c >= n, removes the oldest c - c % n of them.
    void thinOut(int id, int n);

    // The posting rules' compound steps, each under one hold of the mutex so that concurrent
    // posters cannot interleave between the removal and the insertion.
    bool replaceAtFront(int id, const std::string& data);
    bool thinOutAndPushBack(int id, int n, const std::string& data);

    std::size_t size() const;

#if MURAK_ROBOT_SDK
    using Clock = std::function<std::uint64_t()>;  // monotonic milliseconds
    void setExpiry(std::uint64_t ms);
    // Replaces the steady clock, for tests that age messages without waiting.
    void setClock(Clock clock);
#endif

private:
    using Visitor = std::function<void(const stMsg&)>;
    // Runs under the caller's hold of the mutex.
    void forEach(const Visitor& visitor) const;

    static stMsg makeMsg(int id, const std::string& data);
    void stampLocked(stMsg& msg) const;
    bool removeAllLocked(int id);
    void thinOutLocked(int id, int n);

    mutable std::mutex mutex_;
    std::list<stMsg> messages_;
#if MURAK_ROBOT_SDK
    std::uint64_t expiry_ = 1000;
    Clock clock_;
#endif
};

}  // namespace MurakRobot
