#include "robotlink/linkhandover.h"

#include <algorithm>
#include <chrono>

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

bool LinkHandOver::run(bool single, const Request& request, int giveUpCode, int& result) {
    Item item;
    item.request = &request;
    item.single = single;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!serving_) {
        return false;
    }
    queue_.push_back(&item);
    lock.unlock();
    // The link thread takes it at its next gap, not after its sleep.
    if (TaskTimer* timer = TaskTimer::getInstance()) {
        timer->nudge();
    }
    lock.lock();
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGiveUpMs);
    if (!done_.wait_until(lock, giveUpAt, [&item] { return item.state != State::Queued; })) {
        queue_.erase(std::remove(queue_.begin(), queue_.end(), &item), queue_.end());
        result = giveUpCode;
        return true;
    }
    // Once taken it runs to its end: the caller's buffers are in use until then.
    done_.wait(lock, [&item] { return item.state == State::Done; });
    result = item.result;
    return true;
}

void LinkHandOver::releaseWaiting(int reason) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Item* item : queue_) {
            item->result = reason;
            item->state = State::Done;
        }
        queue_.clear();
    }
    done_.notify_all();
}

bool LinkHandOver::waitingLocked(bool single) const {
    return std::any_of(queue_.begin(), queue_.end(), [single](const Item* i) { return i->single == single; });
}

bool LinkHandOver::singleWaiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waitingLocked(true);
}

bool LinkHandOver::bulkWaiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waitingLocked(false);
}

bool LinkHandOver::serveOne(bool single) {
    Item* item = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it =
            std::find_if(queue_.begin(), queue_.end(), [single](const Item* i) { return i->single == single; });
        if (it == queue_.end()) {
            return false;
        }
        item = *it;
        queue_.erase(it);
        item->state = State::Running;
    }
    int result = ResultCode::Failed;
    // The request is the caller's code: nothing it throws may leave the link thread.
    try {
        result = (*item->request)();
    } catch (...) {
        result = ResultCode::Failed;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        item->result = result;
        item->state = State::Done;
    }
    done_.notify_all();
    return true;
}

}  // namespace MurakRobot
