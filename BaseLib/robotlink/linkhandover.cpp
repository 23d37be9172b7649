#include "robotlink/linkhandover.h"

#include <algorithm>
#include <chrono>

#include "robotlink/linkclock.h"
#include "robotlink/resultcode.h"
#include "robotlink/tasktimer.h"

namespace MurakRobot {

void LinkHandOver::setServing(bool on) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        serving_ = on;
    }
    if (!on) {
        releaseWaiting(ResultCode::LinkNotConnected);
    }
}

bool LinkHandOver::serving() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return serving_;
}

bool LinkHandOver::run(bool isShort, std::size_t count, const Request& request, int giveUpCode, int& result) {
    Transfer transfer;
    transfer.request = &request;
    transfer.count = count;
    transfer.isShort = isShort;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!serving_) {
        return false;
    }
    if (count == 0) {
        result = ResultCode::Success;
        return true;
    }
    transfer.queuedAt = steadyMs();
    queue_.push_back(&transfer);
    lock.unlock();
    // The link thread takes it at its next gap, not after its sleep.
    if (TaskTimer* timer = TaskTimer::getInstance()) {
        timer->nudge();
    }
    lock.lock();
    while (!transfer.done) {
        done_.wait_for(lock, std::chrono::milliseconds(giveUpMs_), [&transfer] { return transfer.done; });
        if (!transfer.done && !transfer.running &&
            steadyMs() >= std::max(transfer.queuedAt, servedAt_) + giveUpMs_) {
            queue_.erase(std::remove(queue_.begin(), queue_.end(), &transfer), queue_.end());
            result = giveUpCode;
            return true;
        }
    }
    result = transfer.result;
    return true;
}

void LinkHandOver::finishLocked(Transfer* transfer, int result) {
    transfer->result = result;
    transfer->done = true;
    queue_.erase(std::remove(queue_.begin(), queue_.end(), transfer), queue_.end());
}

void LinkHandOver::releaseWaiting(int reason) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::deque<Transfer*> waiting = queue_;
        for (Transfer* transfer : waiting) {
            if (transfer->running) {
                // Its request is the caller's code running on the link thread: it ends after it.
                transfer->released = reason;
            } else {
                finishLocked(transfer, reason);
            }
        }
    }
    done_.notify_all();
}

bool LinkHandOver::waitingLocked(bool isShort) const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [isShort](const Transfer* t) { return t->isShort == isShort && !t->running; });
}

bool LinkHandOver::shortWaiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waitingLocked(true);
}

bool LinkHandOver::longWaiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waitingLocked(false);
}

bool LinkHandOver::serveOne(bool isShort) {
    Transfer* transfer = nullptr;
    std::size_t i = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = std::find_if(queue_.begin(), queue_.end(), [isShort](const Transfer* t) {
            return t->isShort == isShort && !t->running;
        });
        if (it == queue_.end()) {
            return false;
        }
        transfer = *it;
        transfer->running = true;
        i = transfer->next;
    }
    int result = ResultCode::Failed;
    // The request is the caller's code: nothing it throws may leave the link thread.
    try {
        result = (*transfer->request)(i);
    } catch (...) {
        result = ResultCode::Failed;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        transfer->running = false;
        servedAt_ = steadyMs();
        ++transfer->next;
        if (result != ResultCode::Success || transfer->next == transfer->count) {
            finishLocked(transfer, result);
        } else if (transfer->released != 0) {
            finishLocked(transfer, transfer->released);
        }
        // Otherwise it keeps its place: long transfers go one after the other, as whole as they were
        // when each held the link alone, and only the cycle's exchanges and short ones come between.
    }
    done_.notify_all();
    return true;
}

}  // namespace MurakRobot
