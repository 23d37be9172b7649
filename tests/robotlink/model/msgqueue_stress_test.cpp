#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "robotlink/cmdmgr.h"

using namespace MurakRobot;

// Several posters and one taker at once: every message arrives once, each poster's in order.
TEST(MsgQueueStress, NothingLostOrDuplicated) {
    constexpr int kPosters = 4;
    constexpr int kPerPoster = 5000;
    CmdMgr mgr(nullptr);
#if MURAK_ROBOT_SDK
    // Expiry would drop messages that wait long on a loaded machine; it is tested on its own.
    mgr.queue()->setExpiry(std::numeric_limits<std::uint64_t>::max());
#endif

    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&mgr, p] {
            for (int i = 0; i < kPerPoster; ++i) {
                mgr.post(1002 + p, std::to_string(p) + ":" + std::to_string(i));
            }
        });
    }

    std::vector<int> next(kPosters, 0);
    int received = 0;
    int outOfOrder = 0;
    int malformed = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    std::string data;
    while (received < kPosters * kPerPoster && std::chrono::steady_clock::now() < deadline) {
        if (!mgr.queue()->pop(data)) {
            std::this_thread::yield();
            continue;
        }
        // No ASSERT here: returning early would leave the posters unjoined.
        const auto colon = data.find(':');
        const int p = colon == std::string::npos ? -1 : std::stoi(data.substr(0, colon));
        if (p < 0 || p >= kPosters) {
            ++malformed;
            continue;
        }
        const int i = std::stoi(data.substr(colon + 1));
        if (i != next[p]) {
            ++outOfOrder;
        }
        next[p] = i + 1;
        ++received;
    }
    for (auto& t : posters) {
        t.join();
    }
    EXPECT_EQ(received, kPosters * kPerPoster);
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(malformed, 0);
    EXPECT_FALSE(mgr.queue()->pop(data));
}

// Concurrent enable and jog posts keep the rules' bounds: one enable and at most two jogs wait.
TEST(MsgQueueStress, ReplaceAndThinHoldUnderContention) {
    constexpr int kRounds = 3000;
    CmdMgr mgr(nullptr);
#if MURAK_ROBOT_SDK
    mgr.queue()->setExpiry(std::numeric_limits<std::uint64_t>::max());
#endif
    std::vector<std::thread> posters;
    for (int p = 0; p < 4; ++p) {
        posters.emplace_back([&mgr, p] {
            for (int i = 0; i < kRounds; ++i) {
                mgr.post(p % 2 == 0 ? 1000 : 1001, p % 2 == 0 ? "enable" : "jog");
            }
        });
    }
    for (auto& t : posters) {
        t.join();
    }
    std::vector<std::string> left;
    std::string data;
    while (mgr.queue()->pop(data)) {
        left.push_back(data);
    }
    // One enable at the head, then one or two jogs.
    ASSERT_GE(left.size(), 2u);
    ASSERT_LE(left.size(), 3u);
    EXPECT_EQ(left[0], "enable");
    for (std::size_t i = 1; i < left.size(); ++i) {
        EXPECT_EQ(left[i], "jog");
    }
}
