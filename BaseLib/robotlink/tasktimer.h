#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace MurakRobot {

// The link's one background thread: runs its registered task, sleeps its interval, repeats
// while enabled. It starts paused and holds at most one task.
class TaskTimer {
public:
    using Task = std::function<void()>;

    explicit TaskTimer(std::int64_t intervalMs);
    ~TaskTimer();
    TaskTimer(const TaskTimer&) = delete;
    TaskTimer& operator=(const TaskTimer&) = delete;

    // Starts the worker, paused; false when it already runs.
    bool start();
    // Pauses or resumes; false when stopped or already in that state.
    bool setEnabled(bool on);
    // False when a task is already registered or the task is empty.
    bool addTask(Task task);
    bool removeFirstTask();
    // Cuts the current sleep short, so that the next pass starts now (a jog waits for no sleep).
    void nudge();

    bool isRunning() const { return running_; }
    bool isEnabled() const { return enabled_; }
    std::int64_t interval() const { return interval_; }

    // The process-wide timer with a 50 ms interval, made on first use; null when it cannot be.
    static TaskTimer* getInstance();

    // Runs first on every worker thread a timer starts, before any task: the host program
    // equips its threads there (the pendant gives each one its crash handler's signal stack).
    // An empty hook runs nothing.
    static void setThreadStartHook(std::function<void()> hook);

private:
    void run();
    void stop();
    void runTasks();

    std::atomic<bool> running_{false};
    std::atomic<bool> enabled_{false};
    const std::int64_t interval_;
    std::shared_ptr<std::thread> worker_;
    std::condition_variable wake_;
    bool nudged_ = false;  // under stateMutex_
    std::mutex stateMutex_;
    std::mutex taskMutex_;
    std::vector<Task> tasks_;
};

// Stops and destroys the process-wide timer; the next getInstance makes a new one.
void releaseTaskTimer();

}  // namespace MurakRobot
