// A caller can follow its own commands: each one it queued while its collector lived ends either
// taken by the controller's mailbox or reported as not sent, under its ticket, also when the
// cycle never gets as far as the send step. And the pendant's run state is kept by the link, so
// reading it costs no exchange.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/axis.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/networkwapper.h"
#include "robotlink/value.h"
#include "simlink.h"

using namespace MurakRobot;
using namespace linktest;

namespace {

// Milliseconds on the steady clock, so a change of the system time cannot age or rejuvenate a
// queued command.
std::uint64_t steadyMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Records how each ticket ends: the taken handler fills one list, the outcome handler the other,
// both under one mutex. SetUp starts no daemon, so a case that wants one starts it itself.
class FollowedCommands : public LiveLink {
protected:
    void SetUp() override {
        LiveLink::SetUp();
        CmdMgr* mgr = robot_->cmdMgr();
        // The limit is 3000 ms and the cases jump the clock by 4000, so a command queued before
        // the jump is past it at once.
        mgr->queue()->setExpiry(3000);
        // Commands age by this clock, so that a case can pass the age limit without waiting.
        mgr->queue()->setClock([this] { return steadyMs() + aged_.load(); });
        mgr->setOutcomeHandler([this](const CmdMgr::Outcome& o) {
            std::lock_guard<std::mutex> lock(mutex_);
            notSent_.push_back(o);
        });
        mgr->setTakenHandler([this](std::uint64_t ticket) {
            std::lock_guard<std::mutex> lock(mutex_);
            taken_.push_back(ticket);
        });
        ASSERT_TRUE(pumpUntil([&] { return imagesAgree() && mgr->linkUp(); })) << "no steady start";
    }

    // Returns a copy made under the lock, so the caller can loop over it while the handlers keep
    // adding.
    std::vector<std::uint64_t> taken() {
        std::lock_guard<std::mutex> lock(mutex_);
        return taken_;
    }
    std::vector<CmdMgr::Outcome> notSent() {
        std::lock_guard<std::mutex> lock(mutex_);
        return notSent_;
    }
    bool arrived(const std::string& name) const { return !arrivals(*sim_, name).empty(); }

    // Added to the queue's clock on each reading; atomic because the clock callback may run on
    // another thread than the test.
    std::atomic<std::uint64_t> aged_{0};
    std::mutex mutex_;
    std::vector<std::uint64_t> taken_;
    std::vector<CmdMgr::Outcome> notSent_;
};

TEST_F(FollowedCommands, EveryCollectedCommandEndsTakenOrReportedUnderItsTicket) {
    struct Case {
        const char* name;
        std::function<void()> fault;  // after the commands are queued
        int result;                   // 50001: taken
    };
    const auto pastTheAgeLimit = [this] { aged_ = 4000; };
    // Each fault runs after three commands are queued: toolNum and runSpeed with followed tickets,
    // then userNum without. The result is what toolNum, the first ticket, must end with.
    const Case cases[] = {
        {"the controller takes it", [] {}, ResultCode::Success},
        {"the mailbox refuses the packet", [this] { sim_->refuseWrites(128, 0, 1999, 0); },
         ResultCode::LinkWriteFailed},
        {"every request refused, past the age limit",
         [this, pastTheAgeLimit] {
             sim_->setExceptionCode(2);
             sim_->setFault(sim::Fault::ExceptionReply, true);
             pastTheAgeLimit();
         },
         ResultCode::CmdExpired},
        {"the link lost, past the age limit",
         [this, pastTheAgeLimit] {
             link().Release();
             pastTheAgeLimit();
         },
         ResultCode::LinkNotConnected},
        {"thinned by later commands of its group",
         [this] { ASSERT_EQ(robot_->axis()->setUserNum(3), ResultCode::Success); }, ResultCode::CmdReplaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to zero before queueing: with the offset still at 4000 from an earlier case,
        // setting it to 4000 again would age nothing.
        aged_ = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            taken_.clear();
            notSent_.clear();
        }
        sim_->clearCommands();
        std::vector<std::uint64_t> mine;
        {
            CmdMgr::Collector collector;
            ASSERT_EQ(robot_->axis()->setToolNum(5), ResultCode::Success);
            ASSERT_EQ(robot_->setValues({{"runSpeed", Value(std::int32_t{30})}}), ResultCode::Success);
            // Read while the collector still lives; the userNum command queued after its scope
            // must not add a third ticket.
            mine = collector.tickets();
        }
        // Queued outside the collector: followed by nobody.
        ASSERT_EQ(robot_->axis()->setUserNum(2), ResultCode::Success);
        ASSERT_EQ(mine.size(), 2u);
        EXPECT_NE(mine[0], mine[1]);
        c.fault();
        // The caller must hold the mutex, since this reads both lists directly. Calling taken() or
        // notSent() here would lock the same non-recursive mutex twice. A set holds a ticket once,
        // so the counts say only that it ended, not how often.
        const auto ended = [&] {
            std::set<std::uint64_t> seen(taken_.begin(), taken_.end());
            for (const CmdMgr::Outcome& o : notSent_) {
                seen.insert(o.ticket);
            }
            return seen.count(mine[0]) == 1 && seen.count(mine[1]) == 1;
        };
        ASSERT_TRUE(pumpUntil([&] {
            std::lock_guard<std::mutex> lock(mutex_);
            return ended();
        })) << "a followed command neither taken nor reported";
        if (c.result == ResultCode::Success) {
            const std::vector<std::uint64_t> got = taken();
            const std::set<std::uint64_t> seen(got.begin(), got.end());
            EXPECT_EQ(seen.count(mine[0]) + seen.count(mine[1]), 2u);
            EXPECT_TRUE(notSent().empty());
            EXPECT_TRUE(arrived("toolNum"));
        } else {
            // Only the first ticket's result is checked; runSpeed may end either way. As the wait
            // above proved that ticket ended, its absence from the taken list below means it was
            // reported.
            for (const CmdMgr::Outcome& o : notSent()) {
                if (o.ticket == mine[0]) {
                    EXPECT_EQ(o.names, "toolNum");
                    EXPECT_EQ(o.result, c.result);
                }
            }
            for (std::uint64_t t : taken()) {
                EXPECT_NE(t, mine[0]);
            }
        }
        // Undone after every case, whichever fault it used, so that the queue can drain and the
        // next case starts with a working link.
        sim_->setFault(sim::Fault::ExceptionReply, false);
        sim_->clearRefusals();
        if (!link().IsConnected()) {
            ASSERT_EQ(link().Init(), ResultCode::Success);
            ASSERT_EQ(link().Connect(), ResultCode::Success);
        }
        // The arrival check below means something only once the queue is empty: until then a
        // command already reported could still be waiting to go out.
        ASSERT_TRUE(pumpUntil([&] { return robot_->cmdMgr()->queue()->size() == 0 && imagesAgree(); }));
        if (c.result != ResultCode::Success) {
            EXPECT_FALSE(arrived("toolNum")) << "a command reported as not sent went out later";
        }
    }
}

TEST_F(FollowedCommands, TheKeptRunStateFollowsTheControllerWithoutAnExchange) {
    NetWorkWapper& own = wapper();
    struct Step {
        const char* name;
        std::function<void()> action;
        int state;
    };
    // Releasing the link comes last because the two power steps need it to reach the controller.
    // The kept state is 1 without power, 2 with power and 0 without a link.
    const Step steps[] = {
        {"not powered", [this] { sim_->setPowered(false); }, 1},
        {"powered", [this] { sim_->setPowered(true); }, 2},
        {"the link released", [this] { link().Release(); }, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.action();
        // This read refreshes the kept state. Its own requests are cleared next, so any request
        // found after the 50 reads would come from runState().
        EXPECT_EQ(own.readRunState(), s.state);
        sim_->clearRequests();
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(own.runState(), s.state);
        }
        EXPECT_TRUE(sim_->requests().empty()) << "reading the kept state asked the controller";
    }
    // The daemon keeps it up to date by itself.
    ASSERT_EQ(link().Init(), ResultCode::Success);
    ASSERT_EQ(link().Connect(), ResultCode::Success);
    ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
    // From here nothing calls readRunState(), so only the running daemon can move the kept state.
    // Power was left on, which makes 1 a real change.
    sim_->setPowered(false);
    EXPECT_TRUE(waitUntil([&] { return own.runState() == 1; }));
    sim_->setPowered(true);
    EXPECT_TRUE(waitUntil([&] { return own.runState() == 2; }));
    sim_->dropConnections();
    // Dropping the open connections alone could let the daemon reconnect before the 0 is seen; the
    // fault holds the link down until it is cleared.
    sim_->setFault(sim::Fault::DropConnection, true);
    EXPECT_TRUE(waitUntil([&] { return own.runState() == 0; }));
    sim_->setFault(sim::Fault::DropConnection, false);
    // Power stayed on during the outage, so the state returns to 2 without any new action at the
    // controller.
    EXPECT_TRUE(waitUntil([&] { return own.runState() == 2; }));
}

}  // namespace
