#include "robotlink/linkhandover.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "robotlink/linkclock.h"
#include "robotlink/resultcode.h"
#include "tests/support/waituntil.h"

using namespace MurakRobot;

namespace {

using testsupport::waitUntil;

// The test thread plays the link thread: it serves the requests the callers' threads hand over.
constexpr std::uint64_t kGiveUpMs = 1000;
constexpr int kEnded = 7;  // what the long transfer's last request returns once told to end

// Long transfers go one after the other, so one may wait behind another for longer than the give-up
// bound while the link thread works on: that one must still get its turn, not a failure.
TEST(LinkHandOver, ATransferWaitingBehindALongOneThatGoesOnIsNotGivenUp) {
    LinkHandOver handOver(kGiveUpMs);
    handOver.setServing(true);
    std::atomic<bool> endFirst{false};
    std::atomic<bool> secondSeen{false};
    std::atomic<int> secondServed{0};
    const LinkHandOver::Request first = [&](std::size_t) {
        // While this request runs, a long transfer still waiting can only be the second one.
        if (handOver.longWaiting()) {
            secondSeen = true;
        }
        return endFirst ? kEnded : int(ResultCode::Success);
    };
    const LinkHandOver::Request second = [&](std::size_t) {
        ++secondServed;
        return int(ResultCode::Success);
    };
    int firstResult = 0;
    int secondResult = 0;
    std::atomic<bool> firstDone{false};
    std::atomic<bool> secondDone{false};
    std::thread firstCaller([&] {
        handOver.run(false, std::size_t{1} << 30, first, ResultCode::LinkReadFailed, firstResult);
        firstDone = true;
    });
    EXPECT_TRUE(waitUntil([&] { return handOver.longWaiting(); }));
    std::thread secondCaller([&] {
        handOver.run(false, 1, second, ResultCode::LinkReadFailed, secondResult);
        secondDone = true;
    });
    EXPECT_TRUE(waitUntil([&] {
        handOver.serveOne(false);
        return secondSeen.load();
    }));
    const std::uint64_t until = steadyMs() + kGiveUpMs * 5 / 2;
    waitUntil([&] {
        handOver.serveOne(false);
        return steadyMs() >= until || secondDone;
    });
    EXPECT_FALSE(secondDone) << "given up while the transfer ahead of it went on";

    endFirst = true;
    EXPECT_TRUE(waitUntil([&] {
        handOver.serveOne(false);
        return firstDone.load();
    }));
    EXPECT_TRUE(waitUntil([&] {
        handOver.serveOne(false);
        return secondDone.load();
    }));
    firstCaller.join();
    secondCaller.join();
    EXPECT_EQ(firstResult, kEnded);
    EXPECT_EQ(secondResult, ResultCode::Success);
    EXPECT_EQ(secondServed, 1);
}

}  // namespace
