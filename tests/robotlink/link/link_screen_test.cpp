// What the screen gets from the link without waiting on it, against the controller stand-in:
// values read out of the status image with no exchange and only while the link can vouch for
// them, errands (the keys' writes) run on the link thread in their order and after the operator's
// jog release, refused and dropped with the link, and watches of registers outside the image.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/axis.h"
#include "robotlink/linkerrands.h"
#include "robotlink/value.h"
#include "simlink.h"

using namespace MurakRobot;
using namespace linktest;
using Clock = std::chrono::steady_clock;

namespace {

// A free stretch of the program area in area 136.
constexpr std::uint32_t kScratch = 30000;

std::string word(std::uint16_t value) {
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// What the errands' reports said, in the order they came, with the thread and time of each.
struct Reports {
    struct Report {
        int index;
        int result;
        std::thread::id thread;
        Clock::time_point at;
    };
    std::mutex mutex;
    std::vector<Report> all;
    LinkErrands::Done doneOf(int index) {
        return [this, index](int result) {
            std::lock_guard<std::mutex> lock(mutex);
            all.push_back(Report{index, result, std::this_thread::get_id(), Clock::now()});
        };
    }
    std::vector<Report> taken() {
        std::lock_guard<std::mutex> lock(mutex);
        return all;
    }
    std::size_t count() {
        std::lock_guard<std::mutex> lock(mutex);
        return all.size();
    }
};

LinkErrands::Run writeWord(std::uint32_t reg, std::uint16_t value) {
    return [reg, value](IGeneralEthernet& net) { return net.WriteRegister(reg, word(value), 136); };
}

using ScreenOnLink = PendantLiveLink;
using ImageOnLink = LiveLink;

// Read from the image: the stand-in's value after a cycle, with no request of its own; nothing
// while the link is down or before the first cycle after a reconnect has read the blocks.
TEST_F(ImageOnLink, ValuesComeFromTheImageOnlyWhileTheLinkVouchesForThem) {
    ASSERT_TRUE(sim_->setNumber("jogSpeed", 37.5));
    ASSERT_TRUE(sim_->setNumber("robCurrentPos", 12.25, 2));
    std::string text = "before";
    EXPECT_EQ(robot_->imageValue("jogSpeed", 0, text), ResultCode::LinkNotConnected)
        << "no cycle has read the blocks yet";
    EXPECT_EQ(text, "before");
    ASSERT_TRUE(pumpUntil([&] { return imagesAgree(); }));

    sim_->clearRequests();
    EXPECT_EQ(robot_->imageValue("jogSpeed", 0, text), ResultCode::Success);
    EXPECT_EQ(text, "37.500000");
    EXPECT_EQ(robot_->imageValue("robCurrentPos", 2, text), ResultCode::Success);
    EXPECT_EQ(text, "12.250000");
    std::string bytes;
    EXPECT_EQ(robot_->imageBytes("robCurrentPos", bytes), ResultCode::Success);
    EXPECT_EQ(bytes.size(), 24u);
    EXPECT_TRUE(sim_->requests().empty()) << "an image read asks the controller nothing";
    EXPECT_EQ(robot_->imageValue("robCurrentPos", 6, text), ResultCode::Failed) << "past the array";
    EXPECT_EQ(robot_->imageValue("noSuchVariable", 0, text), ResultCode::Failed);

    // The same element read live agrees.
    std::string live;
    EXPECT_EQ(robot_->readValue("jogSpeed", 0, live), ResultCode::Success);
    EXPECT_EQ(live, "37.500000");

    ASSERT_EQ(link().Disconnect(), ResultCode::Success);
    text = "kept";
    EXPECT_EQ(robot_->imageValue("jogSpeed", 0, text), ResultCode::LinkNotConnected);
    EXPECT_EQ(text, "kept");

    ASSERT_TRUE(sim_->setNumber("jogSpeed", 41));
    ASSERT_EQ(link().Connect(), ResultCode::Success);
    EXPECT_EQ(robot_->imageValue("jogSpeed", 0, text), ResultCode::LinkNotConnected)
        << "the image is not yet the reconnected controller's";
    ASSERT_TRUE(pumpUntil([&] { return imagesAgree(); }));
    EXPECT_EQ(robot_->imageValue("jogSpeed", 0, text), ResultCode::Success);
    EXPECT_EQ(text, "41.000000");
}

// Errands run on the link thread, once each, in the order posted, and report their results.
TEST_F(ScreenOnLink, ErrandsRunOnTheLinkThreadInTheirOrder) {
    Reports reports;
    LinkErrands& errands = robot_->cmdMgr()->errands();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(errands.post(
            writeWord(kScratch + static_cast<std::uint32_t>(i), static_cast<std::uint16_t>(i + 1)),
            reports.doneOf(i)));
    }
    // One that the controller refuses reports the refusal and stops nothing after it.
    sim_->refuseWrites(136, kScratch + 5, kScratch + 5, 1);
    ASSERT_TRUE(errands.post(writeWord(kScratch + 5, 9), reports.doneOf(5)));
    ASSERT_TRUE(errands.post(writeWord(kScratch + 6, 7), reports.doneOf(6)));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 7; }));

    const auto taken = reports.taken();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(taken[static_cast<std::size_t>(i)].index, i) << "out of order";
        EXPECT_NE(taken[static_cast<std::size_t>(i)].thread, std::this_thread::get_id())
            << "not the link thread";
        EXPECT_EQ(taken[static_cast<std::size_t>(i)].result,
                  i == 5 ? int(ResultCode::LinkWriteFailed) : int(ResultCode::Success))
            << i;
    }
    EXPECT_EQ(sim_->registers(136, kScratch, 7), (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 0, 7}));
    EXPECT_EQ(errands.waiting(), 0u);
    EXPECT_TRUE(robot_->cmdMgr()->linkUp()) << "a refusal is no link loss";
}

// Every reply comes 300 ms late and errands of one exchange each wait in a row when the operator
// lets go of a jog: the release goes out before the next errand, so it waits for the exchange
// under way and its own, not for the errands.
TEST_F(ScreenOnLink, AJogReleaseGoesBeforeTheWaitingErrands) {
    ASSERT_EQ(robot_->axis()->setEnableType(1), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return robot_->axis()->getEnableStatus() == 1; }));
    ASSERT_EQ(jog(1, 1), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return sim_->jogging(); }));
    sim_->setReplyDelay(300ms);
    sim_->setFault(sim::Fault::DelayReply, true);
    ASSERT_TRUE(waitUntil([&] { return wapper().slowestExchangeMs() >= 270; }));

    Reports reports;
    constexpr int kErrands = 5;
    for (int i = 0; i < kErrands; ++i) {
        ASSERT_TRUE(robot_->cmdMgr()->errands().post(
            writeWord(kScratch + 10 + static_cast<std::uint32_t>(i), 1), reports.doneOf(i)));
    }
    // The first of them is under way.
    ASSERT_TRUE(waitUntil([&] { return reports.count() >= 1; }));
    sim_->clearCommands();
    const Clock::time_point released = Clock::now();
    ASSERT_EQ(jog(1, 0), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] {
        const auto flags = arrivals(*sim_, "pressFlag");
        return !flags.empty() && flags.back().first == "0";
    }));
    const Clock::time_point applied = arrivals(*sim_, "pressFlag").back().second;
    ASSERT_TRUE(waitUntil([&] { return reports.count() == kErrands; }, 30s));
    const auto taken = reports.taken();
    // The release was applied before the errands after the one under way had ended.
    const auto later =
        std::count_if(taken.begin(), taken.end(), [&](const Reports::Report& r) { return r.at > applied; });
    EXPECT_GE(later, kErrands - 3) << "the release waited behind the errands";
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(applied - released).count(), 1000);
    for (const auto& r : taken) {
        EXPECT_EQ(r.result, ResultCode::Success) << r.index;
    }
    sim_->setFault(sim::Fault::DelayReply, false);
    EXPECT_FALSE(sim_->jogging());
}

// While the link is down an errand is refused at once; those waiting when it is lost are told
// and never run after the reconnect.
TEST_F(ScreenOnLink, ErrandsAreRefusedAndDroppedWithTheLink) {
    sim_->setReplyDelay(800ms);
    sim_->setFault(sim::Fault::DelayReply, true);
    ASSERT_TRUE(waitUntil([&] { return wapper().slowestExchangeMs() >= 700; }));
    Reports reports;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(robot_->cmdMgr()->errands().post(
            writeWord(kScratch + 20 + static_cast<std::uint32_t>(i), 5), reports.doneOf(i)));
    }
    sim_->setRefuseAfterCut(1000ms);
    sim_->dropConnections();
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 4; }));
    ASSERT_TRUE(waitUntil([&] { return !robot_->cmdMgr()->linkUp(); }));
    for (const auto& r : reports.taken()) {
        if (r.result == ResultCode::Success) {
            continue;  // the one that went out before the cut
        }
        EXPECT_TRUE(r.result == ResultCode::LinkNotConnected || r.result == ResultCode::LinkWriteFailed)
            << r.result;
    }
    std::optional<int> refused;
    EXPECT_FALSE(robot_->cmdMgr()->errands().post(writeWord(kScratch + 30, 5), [&](int r) { refused = r; }));
    EXPECT_EQ(refused, std::optional<int>(ResultCode::LinkNotConnected)) << "told at once";

    sim_->setFault(sim::Fault::DelayReply, false);
    waitRecovered();
    const auto written = sim_->registers(136, kScratch + 20, 4);
    const auto ran = std::count_if(reports.all.begin(), reports.all.end(),
                                   [](const Reports::Report& r) { return r.result == ResultCode::Success; });
    EXPECT_EQ(std::count(written.begin(), written.end(), 5), ran)
        << "an errand dropped with the link ran after all";
    EXPECT_EQ(sim_->registers(136, kScratch + 30, 1), std::vector<std::uint16_t>{0});
}

// A watch reads on the link thread once per period while it is registered.
TEST_F(ScreenOnLink, WatchesReadOnTheLinkThreadUntilRemoved) {
    std::atomic<int> seen{-1};
    std::atomic<int> runs{0};
    const int id = robot_->cmdMgr()->errands().addWatch(
        [&](IGeneralEthernet& net) {
            std::string bytes;
            if (net.ReadRegister(kScratch + 40, 2, bytes, 136) == ResultCode::Success) {
                seen = static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8);
            }
            ++runs;
        },
        100);
    ASSERT_TRUE(sim_->setRegisters(136, kScratch + 40, {321}));
    EXPECT_TRUE(waitUntil([&] { return seen == 321; }));
    ASSERT_TRUE(sim_->setRegisters(136, kScratch + 40, {654}));
    EXPECT_TRUE(waitUntil([&] { return seen == 654; }));
    robot_->cmdMgr()->errands().removeWatch(id);
    // A run under way when it was removed may still end; none starts after.
    const auto cycles = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const std::uint64_t ended = robot_->cmdMgr()->cycleEndedAt();
            if (!waitUntil([&] { return robot_->cmdMgr()->cycleEndedAt() != ended; })) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(cycles(2));
    const int after = runs;
    ASSERT_TRUE(cycles(6));
    EXPECT_EQ(runs, after);
}

}  // namespace
