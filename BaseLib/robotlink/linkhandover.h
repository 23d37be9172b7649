#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace MurakRobot {

// The transfers that other threads make while the link thread runs the mailbox cycle: a transfer
// is handed to the link thread, which runs its requests one at a time between its own exchanges,
// each after the waiting state commands, so that no transfer holds the controller's connection for
// more than one request. The caller waits until its transfer is over.
class LinkHandOver {
public:
    // Request i of a transfer; runs under the link object's mutex and returns a ResultCode.
    using Request = std::function<int(std::size_t i)>;

    // A waiting transfer is given up once the link thread has served no request of any transfer
    // for this long, nor since it was handed over: the link thread is stuck or gone, and its caller
    // must not wait for ever. A transfer waiting behind a long one that goes on is not given up.
    static constexpr std::uint64_t kGiveUpMs = 10000;

    explicit LinkHandOver(std::uint64_t giveUpMs = kGiveUpMs) : giveUpMs_(giveUpMs) {}

    // Whether a link thread takes transfers (its daemon runs). Switched off, every transfer still
    // waiting ends with 50106 after the request under way.
    void setServing(bool on);
    bool serving() const;

    // Caller's thread. Hands over requests 0 to count - 1 and waits until the link thread has run
    // them all, or one failed; result is 50001 or the failed request's result, 50106 when the
    // transfer was released, giveUpCode when it was given up. False, nothing run, when no link
    // thread serves: the caller runs the requests itself. A short transfer (at most one request's
    // bytes or coils, a fresh poll) goes ahead of the long ones.
    bool run(bool isShort, std::size_t count, const Request& request, int giveUpCode, int& result);

    // Ends every waiting transfer with the reason, after the request under way.
    void releaseWaiting(int reason);

    // Link thread.
    bool shortWaiting() const;
    bool longWaiting() const;
    // Runs the next request of the oldest waiting transfer of that kind, which keeps its place until
    // it is over; false when none waits.
    bool serveOne(bool isShort);

private:
    struct Transfer {
        const Request* request = nullptr;
        std::size_t count = 0;
        std::size_t next = 0;
        bool isShort = false;
        bool running = false;  // its request is under way on the link thread
        bool done = false;
        int result = 0;
        int released = 0;  // the reason it was released while its request ran
        std::uint64_t queuedAt = 0;
    };
    bool waitingLocked(bool isShort) const;
    void finishLocked(Transfer* transfer, int result);

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::deque<Transfer*> queue_;
    bool serving_ = false;
    const std::uint64_t giveUpMs_;
    // When the link thread last finished a request, of whichever transfer.
    std::uint64_t servedAt_ = 0;
};

}  // namespace MurakRobot
