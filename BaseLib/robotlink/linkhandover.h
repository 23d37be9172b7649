#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace MurakRobot {

// The requests of transfers that other threads make while the link thread runs the mailbox cycle:
// each request is handed to the link thread, which runs it between its own exchanges and after the
// waiting state commands, so that no transfer holds the controller's connection for more than one
// request. A caller hands over one request, waits for its result, then hands over the next.
class LinkHandOver {
public:
    // One request; runs under the link object's mutex and returns a ResultCode.
    using Request = std::function<int()>;

    // A request the link thread has not taken after this long is given up: the link thread is stuck
    // or gone, and its caller must not wait for ever.
    static constexpr std::uint64_t kGiveUpMs = 10000;

    // Whether a link thread takes requests (its daemon runs). Switched off, every request still
    // waiting is released with 50106.
    void setServing(bool on);
    bool serving() const;

    // Caller's thread. Queues the request and waits until the link thread has run it; result is
    // its result, 50106 when released unrun, giveUpCode when it was never taken. False, nothing
    // run, when no link thread serves: the caller runs the request itself. A single is a
    // transfer of one request (a fresh poll); it goes ahead of the requests of long transfers.
    bool run(bool single, const Request& request, int giveUpCode, int& result);

    // Releases every waiting request, not the one running, with the reason.
    void releaseWaiting(int reason);

    // Link thread.
    bool singleWaiting() const;
    bool bulkWaiting() const;
    // Runs the oldest waiting request of that kind; false when none waits.
    bool serveOne(bool single);

private:
    enum class State { Queued, Running, Done };
    struct Item {
        const Request* request = nullptr;
        bool single = false;
        State state = State::Queued;
        int result = 0;
    };
    bool waitingLocked(bool single) const;

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::deque<Item*> queue_;
    bool serving_ = false;
};

}  // namespace MurakRobot
