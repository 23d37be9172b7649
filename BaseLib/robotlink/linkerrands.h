#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace MurakRobot {

class IGeneralEthernet;

// Work the pendant's screen and keys hand to the link thread, so that the GUI thread never waits
// on an exchange: errands (one-off exchanges such as a key variable's word, run once each, in the
// order posted) and watches (reads of registers outside the status image, run every period).
// The mailbox cycle runs them between its own exchanges, after the waiting state commands, so
// that a jog release never waits behind them for more than the exchange under way.
class LinkErrands {
public:
    // The errand's exchanges on the link thread; returns a ResultCode.
    using Run = std::function<int(IGeneralEthernet& net)>;
    // Told what became of an errand: its own result, 50106 when the link was not up (then it never
    // ran), 60013 when it waited past the age limit. Called on the link thread, or on the poster's
    // thread when the post is refused at once; it must neither block nor call back into the link.
    using Done = std::function<void(int result)>;
    // A watch's reads on the link thread; it keeps what it read where its owner looks.
    using Watch = std::function<void(IGeneralEthernet& net)>;

    // How long an errand may wait before it is dropped unrun (a key write acted on late would act
    // later than the operator meant it).
    static constexpr std::uint64_t kDefaultExpiryMs = 3000;

    // Queues the errand; while the link is not up it is refused at once (done gets 50106). False
    // when refused.
    bool post(Run run, Done done = {});
    std::size_t waiting() const;
    void setExpiry(std::uint64_t ms);
    // Whether errands may be queued: the command manager follows the link.
    void setAccepting(bool on);
    // Every waiting errand is told the reason and dropped unrun.
    std::size_t dropAll(int reason);

    // A watch runs at most once per cycle, once its period has passed since its last run; the id
    // (never 0) removes it again.
    int addWatch(Watch watch, std::uint64_t periodMs);
    void removeWatch(int id);

    // Link thread. Runs the waiting errands in order; before each one `before` runs (the state
    // commands go first) and a result other than 50001 from it stops the run and is returned.
    int runErrands(IGeneralEthernet& net, const std::function<int()>& before);
    // Link thread. Runs the watches that are due, `before` ahead of each as above.
    int runWatches(IGeneralEthernet& net, const std::function<int()>& before);

private:
    struct Errand {
        Run run;
        Done done;
        std::uint64_t postedAt = 0;
    };
    struct WatchEntry {
        int id = 0;
        Watch watch;
        std::uint64_t periodMs = 0;
        std::uint64_t lastRun = 0;
    };
    // The oldest waiting errand, those past the age limit told and dropped on the way.
    bool takeNext(Errand& out);

    mutable std::mutex mutex_;
    std::deque<Errand> errands_;
    std::vector<WatchEntry> watches_;
    std::uint64_t expiryMs_ = kDefaultExpiryMs;
    bool accepting_ = false;
    int nextWatchId_ = 0;
};

}  // namespace MurakRobot
