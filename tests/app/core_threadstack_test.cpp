// Every kind of thread the program starts gets the crash handler's alternate signal stack: the
// update thread (a ThreadWrapper), the logging library's flush thread and any thread that asks.
#include <signal.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <spdlog/spdlog.h>

#include <gtest/gtest.h>

#include "app/core/crashreporter.h"
#include "app/core/logmanager.h"
#include "app/core/threadwrapper.h"

namespace {

bool hasAltStack() {
    stack_t current{};
    return ::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0;
}

// Runs body on a fresh thread and answers whether that thread had an alternate stack after it.
bool onFreshThread(const std::function<void()>& body) {
    bool had = true;
    std::thread thread([&] {
        body();
        had = hasAltStack();
    });
    thread.join();
    return had;
}

class StackProbe : public ThreadWrapper {
public:
    StackProbe() : ThreadWrapper(nullptr, 1) {}
    ~StackProbe() override { stopLoop(); }
    std::atomic<int> answer{-1};

protected:
    void process() override { answer = hasAltStack() ? 1 : 0; }
};

TEST(CoreThreadStack, EveryThreadOfTheProgramHasOne) {
    EXPECT_FALSE(onFreshThread([] {})) << "threads do not inherit one";
    EXPECT_TRUE(onFreshThread(&CrashReporter::prepareThread));
    EXPECT_TRUE(onFreshThread([] {
        CrashReporter::prepareThread();
        CrashReporter::prepareThread();  // a second call keeps the first stack
    }));

    auto probe = ThreadWrapper::create<StackProbe>();
    probe->resume();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (probe->answer.load() < 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(probe->answer.load(), 1) << "the worker thread";

    // The library's flush thread flushes every registered logger, this one included.
    LogManager::getInstance()->init(3600);
    const std::shared_ptr<spdlog::logger> stackLogger = spdlog::get("thread-stack");
    ASSERT_TRUE(stackLogger);
    EXPECT_TRUE(onFreshThread([&] { stackLogger->flush(); })) << "a thread that flushes the loggers";
}

}  // namespace
