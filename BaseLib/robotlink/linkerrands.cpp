/*
 * Passes work from other threads to the link thread through a queue of errands and a list of
 * watches, both guarded by one mutex. The mutex is held only while entries are moved, copied or
 * looked up; errands, watches, done callbacks and the before hook run with it released, so they
 * may post or remove entries without a deadlock. Errands are queued only after setAccepting(true),
 * then wait until runErrands or dropAll takes them out.
 */
#include "robotlink/linkerrands.h"

#include <algorithm>
#include <string>
#include <utility>

#include "robotlink/linkclock.h"
#include "robotlink/linklog.h"
#include "robotlink/resultcode.h"
#include "robotlink/tasktimer.h"

namespace MurakRobot {

bool LinkErrands::post(Run run, Done done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (accepting_) {
            errands_.push_back(Errand{std::move(run), std::move(done), steadyMs()});
            // A moved-from std::function has an unspecified value, so it is emptied here; the test
            // below then reads a run that is still set as an errand that was not queued.
            run = nullptr;
        }
    }
    if (run) {
        // Queued now it would act whenever the link came back.
        if (done) {
            done(ResultCode::LinkNotConnected);
        }
        return false;
    }
    // It goes with the next gap between exchanges, not after the thread's sleep.
    if (TaskTimer* timer = TaskTimer::getInstance()) {
        timer->nudge();
    }
    return true;
}

std::size_t LinkErrands::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return errands_.size();
}

void LinkErrands::setExpiry(std::uint64_t ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    expiryMs_ = ms;
}

void LinkErrands::setAccepting(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    accepting_ = on;
}

std::size_t LinkErrands::dropAll(int reason) {
    std::deque<Errand> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap lets the callbacks run without the mutex. An errand posted while they run lands
        // in the emptied queue and is not part of this drop.
        dropped.swap(errands_);
    }
    for (Errand& errand : dropped) {
        if (errand.done) {
            errand.done(reason);
        }
    }
    if (!dropped.empty()) {
        LinkLog::write(LinkLog::Warn, "[LinkErrands::dropAll] " + std::to_string(dropped.size()) +
                                          " errands dropped unrun: result " + std::to_string(reason));
    }
    return dropped.size();
}

int LinkErrands::addWatch(Watch watch, std::uint64_t periodMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted up before use, so the first id is 1 and a removed watch's id is not handed out
    // again.
    const int id = ++nextWatchId_;
    watches_.push_back(WatchEntry{id, std::move(watch), periodMs, 0});
    return id;
}

void LinkErrands::removeWatch(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    watches_.erase(
        std::remove_if(watches_.begin(), watches_.end(), [id](const WatchEntry& w) { return w.id == id; }),
        watches_.end());
}

bool LinkErrands::takeNext(Errand& out) {
    std::vector<Errand> expired;
    bool taken = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::uint64_t now = steadyMs();
        // Stamps are taken under the mutex, so they never fall along the queue and the scan can
        // stop at the first errand young enough. With a limit of 3000, one posted at 10000 still
        // runs at 13000 and expires at 13001. A limit of 0 turns expiry off.
        while (!errands_.empty()) {
            Errand& head = errands_.front();
            if (expiryMs_ != 0 && now > head.postedAt + expiryMs_) {
                expired.push_back(std::move(head));
                errands_.pop_front();
                continue;
            }
            out = std::move(head);
            errands_.pop_front();
            taken = true;
            break;
        }
    }
    for (Errand& old : expired) {
        LinkLog::write(LinkLog::Warn, "[LinkErrands::runErrands] errand waited past the age limit; not run");
        if (old.done) {
            old.done(ResultCode::CmdExpired);
        }
    }
    return taken;
}

int LinkErrands::runErrands(IGeneralEthernet& net, const std::function<int()>& before) {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (errands_.empty()) {
                return ResultCode::Success;
            }
        }
        // Called while the errand is still queued: if it fails, the errand keeps its place for the
        // next call.
        if (before) {
            const int ret = before();
            if (ret != ResultCode::Success) {
                return ret;
            }
        }
        Errand errand;
        // The queue may have emptied while before ran, through dropAll or because the last errands
        // passed the age limit.
        if (!takeNext(errand)) {
            return ResultCode::Success;
        }
        int result = ResultCode::Failed;
        // An errand is the poster's code: nothing it throws may leave the link thread.
        try {
            result = errand.run ? errand.run(net) : int(ResultCode::Success);
        } catch (...) {
            result = ResultCode::Failed;
        }
        // A failed errand is reported here alone; the loop goes on with the next one.
        if (errand.done) {
            errand.done(result);
        }
    }
}

int LinkErrands::runWatches(IGeneralEthernet& net, const std::function<int()>& before) {
    // Copies, because watches_ may grow or shrink while the mutex is released between two watches.
    std::vector<std::pair<int, Watch>> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::uint64_t now = steadyMs();
        for (WatchEntry& w : watches_) {
            // A lastRun of 0 marks a watch that has not run yet and is due at once. With a period
            // of 500 and a last run at 2000, it is due again from 2500, counted from this pass and
            // not from the end of its reads.
            if (w.lastRun == 0 || now >= w.lastRun + w.periodMs) {
                w.lastRun = now;
                due.emplace_back(w.id, w.watch);
            }
        }
    }
    for (auto& [id, watch] : due) {
        {
            // Removed meanwhile: its owner no longer looks.
            std::lock_guard<std::mutex> lock(mutex_);
            if (std::none_of(watches_.begin(), watches_.end(),
                             [id = id](const WatchEntry& w) { return w.id == id; })) {
                continue;
            }
        }
        if (before) {
            const int ret = before();
            if (ret != ResultCode::Success) {
                return ret;
            }
        }
        try {
            watch(net);
        } catch (...) {
            LinkLog::write(LinkLog::Error, "[LinkErrands::runWatches] a watch threw; the link goes on");
        }
    }
    return ResultCode::Success;
}

}  // namespace MurakRobot
