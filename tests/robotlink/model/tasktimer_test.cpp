/*
 * Runs TaskTimer on real threads and real time: a worker that repeats a single task while enabled.
 * The tasks count their passes in atomics, which the test thread polls up to a deadline instead of
 * trusting a fixed sleep. Tasks capture the test's locals by reference, so the counters are
 * declared before a local timer and outlive its worker. The last test uses the process-wide
 * instance, which has to be released explicitly.
 */
#include "robotlink/tasktimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "robotlink/linklog.h"
#include "tests/support/waituntil.h"

using namespace MurakRobot;
using namespace std::chrono_literals;

namespace {

using testsupport::kDeadline;
using testsupport::waitUntil;

// Runs f and ends the whole run when f hangs, so that the hang is reported, not waited out.
void expectReturnsInTime(const char* what, std::function<void()> f) {
    // The future of std::async blocks in its destructor until f ends, so merely returning after a
    // timeout would hang as well; hence the hard exit below.
    auto done = std::async(std::launch::async, std::move(f));
    if (done.wait_for(kDeadline) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not return\n", what);
        // _Exit need not flush open streams, so the message is pushed out first.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Rethrows whatever f threw, so that a failure inside it is not lost.
    done.get();
}

}  // namespace

TEST(TaskTimer, StartsPausedAndRunsOnlyWhileEnabled) {
    std::atomic<int> passes{0};
    TaskTimer timer(0);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_FALSE(timer.start());
    ASSERT_TRUE(timer.addTask([&] { ++passes; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(passes.load(), 0);

    EXPECT_TRUE(timer.setEnabled(true));
    // The result tells whether the state changed, not whether the timer is now enabled.
    EXPECT_FALSE(timer.setEnabled(true));
    ASSERT_TRUE(waitUntil([&] { return passes.load() >= 100; }));

    EXPECT_TRUE(timer.setEnabled(false));
    EXPECT_FALSE(timer.setEnabled(false));
    std::this_thread::sleep_for(50ms);
    const int paused = passes.load();
    std::this_thread::sleep_for(50ms);
    // At most the pass under way when the pause came.
    EXPECT_LE(passes.load(), paused + 1);
}

TEST(TaskTimer, HoldsOneTask) {
    std::atomic<int> first{0};
    std::atomic<int> second{0};
    TaskTimer timer(1);
    // A null task is refused and leaves the slot empty, as the failing removal after it shows.
    EXPECT_FALSE(timer.addTask(nullptr));
    EXPECT_FALSE(timer.removeFirstTask());
    ASSERT_TRUE(timer.addTask([&] { ++first; }));
    EXPECT_FALSE(timer.addTask([&] { ++second; }));
    timer.setEnabled(true);
    ASSERT_TRUE(waitUntil([&] { return first.load() >= 3; }));
    EXPECT_EQ(second.load(), 0);

    EXPECT_TRUE(timer.removeFirstTask());
    EXPECT_FALSE(timer.removeFirstTask());
    // Removing the task leaves the timer enabled, so the new one runs without another setEnabled.
    EXPECT_TRUE(timer.addTask([&] { ++second; }));
    ASSERT_TRUE(waitUntil([&] { return second.load() >= 3; }));
}

TEST(TaskTimer, ThrowingTaskIsLoggedAndTheThreadLivesOn) {
    std::mutex logMutex;
    std::vector<std::string> logged;
    LinkLog::setSink([&](int level, const std::string& message) {
        // Messages come from the timer's worker thread, hence the lock around the vector.
        std::lock_guard<std::mutex> lock(logMutex);
        logged.push_back(std::to_string(level) + " " + message);
    });
    std::atomic<int> passes{0};
    {
        // The inner scope destroys the timer, and with it the worker, before the sink is cleared
        // and the vector is read without the lock.
        TaskTimer timer(0);
        timer.addTask([&] {
            // Pass 1 throws a standard exception and pass 2 a plain int, to reach both log
            // messages; passes 3 to 5 prove that the thread survived.
            const int n = ++passes;
            if (n == 1) {
                throw std::runtime_error("boom");
            }
            if (n == 2) {
                throw 7;
            }
        });
        timer.setEnabled(true);
        // Not fatal, so that the sink, which refers to locals of this test, is cleared even when
        // the wait fails.
        EXPECT_TRUE(waitUntil([&] { return passes.load() >= 5; }));
    }
    LinkLog::setSink(nullptr);
    ASSERT_GE(logged.size(), 2u);
    EXPECT_EQ(logged[0], "4 [TaskTimer::run] task failed: boom");
    EXPECT_EQ(logged[1], "4 [TaskTimer::run] task failed with an unknown exception");
}

// Stopping does not wait out the interval: a paused or a sleeping worker ends at once.
TEST(TaskTimer, StopsPromptly) {
    struct Row {
        const char* name;
        bool enable;
    };
    const Row rows[] = {{"paused", false}, {"sleeping a long interval", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::atomic<int> passes{0};
        auto timer = std::make_unique<TaskTimer>(600000);
        timer->addTask([&] { ++passes; });
        if (row.enable) {
            timer->setEnabled(true);
            // The first pass comes without waiting out the interval; the second is not due before
            // the stop, so the count stays at 1.
            ASSERT_TRUE(waitUntil([&] { return passes.load() == 1; }));
        }
        expectReturnsInTime("stopping the timer", [&] { timer.reset(); });
        EXPECT_EQ(passes.load(), row.enable ? 1 : 0);
    }
}

TEST(TaskTimer, StopWaitsForThePassUnderWay) {
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    auto timer = std::make_unique<TaskTimer>(50);
    // Lets the task end on every way out of the test, before the timer is destroyed.
    struct Release {
        // Locals die in reverse order, so this one, declared after the timer, sets the flag first.
        // Without it a failed wait below would leave the timer's destructor waiting for a task
        // that never ends.
        std::atomic<bool>& flag;
        ~Release() { flag = true; }
    } releaseOnExit{release};
    timer->addTask([&] {
        inside = true;
        while (!release) {
            std::this_thread::sleep_for(1ms);
        }
        finished = true;
    });
    timer->setEnabled(true);
    ASSERT_TRUE(waitUntil([&] { return inside.load(); }));
    // Destroying the timer blocks until the task ends, so it happens on another thread while this
    // one stays free to release the task.
    auto stopping = std::async(std::launch::async, [&] { timer.reset(); });
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(finished.load());
    release = true;
    ASSERT_EQ(stopping.wait_for(kDeadline), std::future_status::ready);
    // The task sets this as its last act, so finding it true once the reset has returned shows
    // that the stop waited.
    EXPECT_TRUE(finished.load());
}

TEST(TaskTimer, ProcessWideInstance) {
    TaskTimer* timer = TaskTimer::getInstance();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(TaskTimer::getInstance(), timer);
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_FALSE(timer->isEnabled());
    std::atomic<int> passes{0};
    timer->addTask([&] { ++passes; });
    timer->setEnabled(true);
    ASSERT_TRUE(waitUntil([&] { return passes.load() >= 1; }));

    releaseTaskTimer();
    // The old worker must be gone by now: this count may not move again, and its task refers to a
    // local of this test.
    const int afterRelease = passes.load();
    TaskTimer* fresh = TaskTimer::getInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isRunning());
    EXPECT_FALSE(fresh->isEnabled());
    EXPECT_EQ(fresh->interval(), 50);
    // The slot is free although the old instance held a task, which marks this as a new timer; its
    // address alone would prove nothing, since memory can be reused.
    EXPECT_TRUE(fresh->addTask([] {}));
    EXPECT_EQ(passes.load(), afterRelease);
    releaseTaskTimer();
    // A second release finds no instance and must be harmless.
    releaseTaskTimer();
}
