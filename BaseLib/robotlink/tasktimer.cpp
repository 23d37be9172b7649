/*
 * Runs a task again and again on one worker thread, with a single timer shared by the process. The
 * worker starts parked; once enabled it runs a pass, waits for the interval or a nudge, and
 * repeats until stopped. The state mutex covers changes to the flags and the waiting, while the
 * task mutex covers the list and is held for a whole pass. A task must therefore not add or remove
 * tasks itself, nor stop the timer that runs it.
 */
#include "robotlink/tasktimer.h"

#include <chrono>
#include <exception>
#include <string>
#include <system_error>

#include "robotlink/linklog.h"

namespace MurakRobot {

namespace {

// A pause between passes and not a fixed rate: after a pass of 30 ms the next one begins about 80
// ms after the first began.
constexpr std::int64_t kDefaultIntervalMs = 50;

std::mutex& instanceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<TaskTimer>& instance() {
    static std::unique_ptr<TaskTimer> timer;
    return timer;
}

std::mutex& hookMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& threadStartHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

TaskTimer::TaskTimer(std::int64_t intervalMs) : interval_(intervalMs) {
    start();
}

TaskTimer::~TaskTimer() {
    stop();
}

bool TaskTimer::start() {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (running_) {
        return false;
    }
    // Set before the thread exists, so that its first loop test cannot see a stale false.
    running_ = true;
    enabled_ = false;
    try {
        worker_ = std::make_shared<std::thread>(&TaskTimer::run, this);
    } catch (const std::system_error& e) {
        // Taken back so that isRunning tells the truth and getInstance discards this timer.
        running_ = false;
        LinkLog::write(LinkLog::Error,
                       std::string("[TaskTimer::start] cannot start the worker: ") + e.what());
        return false;
    }
    return true;
}

// False means that nothing changed. Disabling does not interrupt a pass under way; the worker
// parks before the next one.
bool TaskTimer::setEnabled(bool on) {
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        if (!running_ || enabled_ == on) {
            return false;
        }
        enabled_ = on;
    }
    wake_.notify_all();
    return true;
}

bool TaskTimer::addTask(Task task) {
    if (!task) {
        return false;
    }
    std::lock_guard<std::mutex> lock(taskMutex_);
    // At most one task is held: a second is refused until the first is removed.
    if (!tasks_.empty()) {
        return false;
    }
    tasks_.push_back(std::move(task));
    return true;
}

// Waits for a pass in progress, so when this returns the removed task is no longer running.
bool TaskTimer::removeFirstTask() {
    std::lock_guard<std::mutex> lock(taskMutex_);
    if (tasks_.empty()) {
        return false;
    }
    tasks_.erase(tasks_.begin());
    return true;
}

void TaskTimer::runTasks() {
    std::lock_guard<std::mutex> lock(taskMutex_);
    for (const Task& task : tasks_) {
        // An exception must not end the link thread, nor the process with it.
        try {
            task();
        } catch (const std::exception& e) {
            LinkLog::write(LinkLog::Error, std::string("[TaskTimer::run] task failed: ") + e.what());
        } catch (...) {
            LinkLog::write(LinkLog::Error, "[TaskTimer::run] task failed with an unknown exception");
        }
    }
}

// A worker reads the hook once, as it starts, so a hook set later affects only workers started
// after that.
void TaskTimer::setThreadStartHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(hookMutex());
    threadStartHook() = std::move(hook);
}

void TaskTimer::run() {
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(hookMutex());
        hook = threadStartHook();
    }
    if (hook) {
        try {
            hook();
        } catch (...) {
            LinkLog::write(LinkLog::Error, "[TaskTimer::run] the thread start hook failed");
        }
    }
    while (running_) {
        {
            std::unique_lock<std::mutex> lock(stateMutex_);
            wake_.wait(lock, [this] { return !running_ || enabled_; });
        }
        // The wait also ends on a stop, which must not lead to one more pass.
        if (!running_) {
            break;
        }
        runTasks();
        if (interval_ > 0) {
            // Sleeps the interval, but a stop or a nudge cuts it short.
            std::unique_lock<std::mutex> lock(stateMutex_);
            // The flag keeps a nudge that arrives during the pass: the condition then holds at
            // once and the next pass follows without a pause. Several nudges before that count as
            // one.
            wake_.wait_for(lock, std::chrono::milliseconds(interval_),
                           [this] { return !running_ || nudged_; });
            nudged_ = false;
        }
    }
}

void TaskTimer::nudge() {
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        nudged_ = true;
    }
    wake_.notify_all();
}

void TaskTimer::stop() {
    bool wasRunning = false;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        wasRunning = running_;
        running_ = false;
        enabled_ = false;
    }
    wake_.notify_all();
    if (wasRunning) {
        // Not under the state mutex: a task holds the task mutex while it nudges, which takes the
        // state mutex, so taking them the other way round here could deadlock with it.
        std::lock_guard<std::mutex> taskLock(taskMutex_);
        tasks_.clear();
    }
    // Joined with no mutex held, since the worker needs both to finish its loop.
    if (worker_ && worker_->joinable()) {
        worker_->join();
    }
    worker_.reset();
}

TaskTimer* TaskTimer::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& timer = instance();
    if (!timer) {
        try {
            timer = std::make_unique<TaskTimer>(kDefaultIntervalMs);
        } catch (const std::exception& e) {
            LinkLog::write(LinkLog::Error, std::string("[TaskTimer::getInstance] ") + e.what());
        }
        // A timer whose thread did not start is dropped, so the caller gets null and the next call
        // tries again.
        if (timer && !timer->isRunning()) {
            timer.reset();
        }
    }
    return timer.get();
}

void releaseTaskTimer() {
    std::unique_ptr<TaskTimer> timer;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        // Leaves the shared pointer null, so a later getInstance builds a new timer. Waiting with
        // this mutex held would deadlock with a pass that calls getInstance.
        timer = std::move(instance());
    }
    // Destroyed outside the lock: stopping waits for the current pass.
    timer.reset();
}

}  // namespace MurakRobot
