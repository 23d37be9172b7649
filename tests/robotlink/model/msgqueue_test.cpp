/*
 * Checks the order, thinning and expiry of waiting messages, first on a bare MsgQueue and then
 * through CmdMgr::post, which picks a rule by command id. The ordering tests put in a sequence and
 * compare what drain pops, head first. The expiry tests exist only when MURAK_ROBOT_SDK is set;
 * they replace the queue's clock with a local variable, so time moves only when the test changes
 * it.
 */
#include "robotlink/msgqueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "robotlink/cmdmgr.h"

using namespace MurakRobot;

namespace {

// Reading empties the queue, so a test that wants the size before must ask for it first.
std::vector<std::string> drain(MsgQueue& queue) {
    std::vector<std::string> out;
    std::string data;
    while (queue.pop(data)) {
        out.push_back(data);
    }
    return out;
}

}  // namespace

TEST(MsgQueue, PopOnEmptyLeavesOutput) {
    MsgQueue queue;
    std::string data = "kept";
    EXPECT_FALSE(queue.pop(data));
    EXPECT_EQ(data, "kept");
}

TEST(MsgQueue, PushBackAndFront) {
    MsgQueue queue;
    EXPECT_TRUE(queue.pushBack(1, "b"));
    EXPECT_TRUE(queue.pushBack(1, "c"));
    EXPECT_TRUE(queue.pushFront(2, "a"));
    EXPECT_EQ(queue.size(), 3u);
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(queue.size(), 0u);
}

TEST(MsgQueue, RemoveAll) {
    MsgQueue queue;
    queue.pushBack(7, "a");
    queue.pushBack(8, "b");
    queue.pushBack(7, "c");
    EXPECT_TRUE(queue.removeAll(7));
    // Nothing with id 7 is left, so the result tells whether anything was removed.
    EXPECT_FALSE(queue.removeAll(7));
    EXPECT_EQ(drain(queue), (std::vector<std::string>{"b"}));
}

TEST(MsgQueue, ThinOut) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, std::string>> pushes;
        int n;
        std::vector<std::string> left;
    };
    // With n = 3 and five messages of id 7 waiting, the oldest three go and d and e stay. With n =
    // 2 and two waiting, both go. Below n nothing is removed, and other ids keep their places.
    const Row rows[] = {
        {"five of seven, keep the newest two",
         {{7, "a"}, {1, "x"}, {7, "b"}, {7, "c"}, {1, "y"}, {7, "d"}, {7, "e"}},
         3,
         {"x", "y", "d", "e"}},
        {"fewer than n", {{7, "a"}, {7, "b"}}, 3, {"a", "b"}},
        {"exactly n", {{7, "a"}, {1, "x"}, {7, "b"}}, 2, {"x"}},
        {"other ids untouched", {{1, "x"}, {2, "y"}}, 1, {"x", "y"}},
        {"n of zero does nothing", {{7, "a"}}, 0, {"a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MsgQueue queue;
        for (const auto& p : row.pushes) {
            queue.pushBack(p.first, p.second);
        }
        queue.thinOut(7, row.n);
        EXPECT_EQ(drain(queue), row.left);
    }
}

// The posting rules: what a sequence of posts leaves queued, head first.
TEST(CmdMgrPost, QueueOrder) {
    struct Row {
        const char* name;
        std::vector<std::pair<int, std::string>> posts;
        std::vector<std::string> order;
    };
    // Id 1000 removes a waiting 1000 and goes to the head. Id 1001 first drops the waiting jogs if
    // there are two, then appends, so j1, j2, j3 leaves only j3. The other ids used here append.
    const Row rows[] = {
        {"enable goes first", {{1002, "a"}, {1000, "e"}, {1003, "b"}}, {"e", "a", "b"}},
        {"second enable replaces the first", {{1000, "e1"}, {1003, "a"}, {1000, "e2"}}, {"e2", "a"}},
        {"one jog waiting keeps it", {{1001, "j1"}, {1001, "j2"}}, {"j1", "j2"}},
        {"two jogs waiting are dropped", {{1001, "j1"}, {1001, "j2"}, {1001, "j3"}}, {"j3"}},
        {"thinning leaves other groups",
         {{1001, "j1"}, {1003, "a"}, {1001, "j2"}, {1001, "j3"}},
         {"a", "j3"}},
        {"other groups append", {{1003, "a"}, {1009, "b"}, {1002, "c"}, {1003, "d"}}, {"a", "b", "c", "d"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CmdMgr mgr(nullptr);
        for (const auto& p : row.posts) {
            EXPECT_TRUE(mgr.post(p.first, p.second));
        }
        EXPECT_EQ(drain(*mgr.queue()), row.order);
    }
}

TEST(CmdMgrPost, JogCountsCycleOneTwoOne) {
    CmdMgr mgr(nullptr);
    // The third post finds two jogs waiting, drops both and adds itself, so the count falls back
    // to 1 and never reaches 3.
    const std::size_t expected[] = {1, 2, 1, 2, 1};
    for (std::size_t count : expected) {
        mgr.post(1001, "jog");
        EXPECT_EQ(mgr.queue()->size(), count);
    }
}

#if MURAK_ROBOT_SDK
TEST(MsgQueueSdk, StaleHeadsAreDiscarded) {
    std::uint64_t now = 5000;
    MsgQueue queue;
    queue.setExpiry(1000);
    // The clock reads now by reference, so each change to it below is what the queue takes for
    // passing time.
    queue.setClock([&now] { return now; });
    queue.pushBack(1, "old");
    now += 500;
    queue.pushBack(1, "middle");
    now += 500;
    queue.pushBack(1, "fresh");
    now += 501;  // old is 1501 ms, middle 1001 ms, fresh 501 ms

    std::string data;
    // A single pop throws away both stale heads and returns the first message still within 1000
    // ms.
    ASSERT_TRUE(queue.pop(data));
    EXPECT_EQ(data, "fresh");
    EXPECT_EQ(queue.size(), 0u);
}

TEST(MsgQueueSdk, AgeOfExactlyTheExpiryIsKept) {
    std::uint64_t now = 0;
    MsgQueue queue;
    queue.setExpiry(1000);
    queue.setClock([&now] { return now; });
    queue.pushBack(1, "a");
    now = 1000;
    std::string data;
    // The age equals the expiry and the message still counts; 1001 ms, as in the test above, is
    // too old.
    ASSERT_TRUE(queue.pop(data));
    EXPECT_EQ(data, "a");
}

TEST(MsgQueueSdk, AllStaleGivesFalse) {
    std::uint64_t now = 0;
    MsgQueue queue;
    queue.setClock([&now] { return now; });
    queue.pushBack(1, "a");
    queue.pushFront(1, "b");
    // No expiry was set here, so the queue's own default has to be below 2000 ms. Messages pushed
    // to the front age as well.
    now = 2000;
    std::string data = "kept";
    EXPECT_FALSE(queue.pop(data));
    EXPECT_EQ(data, "kept");
    EXPECT_EQ(queue.size(), 0u);
}

TEST(MsgQueueSdk, CommandManagerSetsOneSecond) {
    CmdMgr mgr(nullptr);
    std::uint64_t now = 100;
    // Set before the first post, so that both messages are stamped by this clock.
    mgr.queue()->setClock([&now] { return now; });
    mgr.post(1003, "a");
    now += 1001;
    mgr.post(1003, "b");
    std::string data;
    // The test sets no expiry, yet "a" is stale at 1001 ms, while "b" has an age of 0.
    ASSERT_TRUE(mgr.queue()->pop(data));
    EXPECT_EQ(data, "b");
}
#endif
