// The operator's hand on the robot through the pendant's link, against the controller stand-in:
// a state command whose send broke off at a link loss is never written after the reconnect, a jog
// on a slow controller stops when the operator lets go, a release that cannot get out lets the
// controller's own dead-man stop the robot, and the link says how it fares.

#include <algorithm>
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
#include "robotlink/controll.h"
#include "robotlink/programmgr.h"
#include "robotlink/value.h"
#include "simlink.h"

using namespace MurakRobot;
using namespace linktest;
using Clock = std::chrono::steady_clock;

namespace {

long long msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

class HandOnLink : public PendantLiveLink {
protected:
    // Runs the command and returns its ticket.
    std::uint64_t ticketOf(const std::function<int()>& command) {
        CmdMgr::Collector collector;
        EXPECT_EQ(command(), ResultCode::Success);
        EXPECT_EQ(collector.tickets().size(), 1u);
        return collector.tickets().empty() ? 0 : collector.tickets().back();
    }
    void servoOn() {
        ASSERT_EQ(robot_->axis()->setEnableType(1), ResultCode::Success);
        ASSERT_TRUE(waitUntil([&] { return robot_->axis()->getEnableStatus() == 1; }));
    }
};

// The connection is cut at the command's packet or at its ready word, and reconnects are refused
// for a second. A state command is reported not sent and never reaches the controller after the
// reconnect; a parameter write arrives exactly once.
TEST_F(HandOnLink, ASendBrokenOffAtALinkLossIsNeverWrittenAfterTheReconnect) {
    struct Cut {
        const char* name;
        sim::Fault fault;
        const char* logged;
    };
    const Cut cuts[] = {{"packet write", sim::Fault::CutAtPacket, "cut at the command packet"},
                        {"ready word", sim::Fault::CutAtReadyWord, "cut at the ready word"}};
    struct Command {
        const char* name;
        const char* variable;
        bool state;
        std::function<int(Robot&, int round)> give;
        std::function<std::string(int round)> value;  // what the stand-in holds if it was written
    };
    const Command commands[] = {
        {"servo on", "enableType", true, [](Robot& r, int) { return r.axis()->setEnableType(1); },
         [](int) { return "1"; }},
        {"run mode", "runMode", true, [](Robot& r, int) { return r.programMgr()->setRunMode(0); },
         [](int) { return "0"; }},
        {"jog press", "pressFlag", true,
         [](Robot& r, int) {
             return r.setValues({{"axisNum", Value(std::int32_t{2})}, {"pressFlag", Value(std::int32_t{1})}});
         },
         [](int) { return "1"; }},
        {"parameter", "robCPUnifTimePct", false,
         [](Robot& r, int round) {
             return r.controll()->setRobCPUnifTimePct(static_cast<std::uint16_t>(60 + round));
         },
         [](int round) { return std::to_string(60 + round); }},
    };
    sim_->setRefuseAfterCut(1000ms);
    int round = 0;
    for (const Cut& cut : cuts) {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(command.name) + ", cut at the " + cut.name);
            ++round;
            const std::optional<std::int64_t> before = sim_->integer(command.variable);
            sim_->clearCommands();
            sim_->clearLogLines();
            sim_->armFaultAt(cut.fault, 1);
            const std::uint64_t ticket = ticketOf([&] { return command.give(*robot_, round); });
            ASSERT_TRUE(sim_->waitForLogLine(cut.logged)) << "the cut never hit";
            if (command.state) {
                // Reported while the link is still refused, like a command still queued.
                ASSERT_TRUE(waitUntil([&] { return outcomeOf(ticket).has_value(); }));
                EXPECT_EQ(outcomeOf(ticket), std::optional<int>(ResultCode::LinkNotConnected));
            }
            waitRecovered();
            const auto written = arrivals(*sim_, command.variable);
            if (command.state) {
                EXPECT_TRUE(written.empty()) << "written after the reconnect";
                EXPECT_EQ(sim_->integer(command.variable), before);
                EXPECT_FALSE(wasTaken(ticket));
            } else {
                ASSERT_EQ(written.size(), 1u) << "a parameter write arrives exactly once";
                EXPECT_EQ(written[0].first, command.value(round));
                EXPECT_EQ(std::to_string(*sim_->integer(command.variable)), command.value(round));
                EXPECT_TRUE(waitUntil([&] { return wasTaken(ticket); }));
                EXPECT_FALSE(outcomeOf(ticket).has_value());
            }
            for (const auto& c : sim_->commands()) {
                EXPECT_TRUE(c.accepted) << c.text << ": " << c.reason;
            }
        }
    }
    EXPECT_FALSE(sim_->jogging());
}

// Every reply comes 300 ms or 800 ms late and the operator holds a jog key for 2 s. When the key
// is let go the release reaches the controller within the exchange under way and one more, and
// the robot stands within 1.5 s (by the release, or by the controller's dead-man once the
// keep-alive is held back). A press goes out only while it is younger than the bound.
TEST_F(HandOnLink, AJogOnASlowControllerStopsWhenLetGo) {
    struct Case {
        std::chrono::milliseconds delay;
        std::chrono::milliseconds releaseWithin;
    };
    // The press left within the bound, so its packet, its ready word and the look at whether the
    // controller took it are over, or the look is the exchange under way, when the key is let go
    // 2 s later: the release finds the mailbox known free. It waits for the exchange under way,
    // then its packet write is answered before its ready word goes: two replies, 600 ms or 1.6 s
    // at most. 200 ms more is what a busy machine adds to two loopback exchanges and the thread
    // wake-ups between them (measured: 1.28 s at 800 ms on an idle one).
    const Case cases[] = {{300ms, 800ms}, {800ms, 1800ms}};
    const auto bound = std::chrono::milliseconds(robot_->cmdMgr()->releaseBound());
    servoOn();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delay.count()) + " ms replies");
        sim_->setReplyDelay(c.delay);
        sim_->setFault(sim::Fault::DelayReply, true);
        ASSERT_TRUE(waitUntil([&] { return wapper().slowestExchangeMs() >= c.delay.count() * 9 / 10; }));
        sim_->clearCommands();
        sim_->clearRequests();

        const Clock::time_point pressed = Clock::now();
        const std::uint64_t press = ticketOf([&] { return jog(1, 1); });
        // The operator holds the key.
        std::this_thread::sleep_until(pressed + 2s);
        const Clock::time_point released = Clock::now();
        ASSERT_EQ(jog(1, 0), ResultCode::Success);

        // Watched together: when the robot stands, and when the release arrives.
        std::optional<Clock::time_point> stood;
        ASSERT_TRUE(waitUntil(
            [&] {
                if (!stood && sim_->integer("robMoving") == std::optional<std::int64_t>(0)) {
                    stood = Clock::now();
                }
                const auto flags = arrivals(*sim_, "pressFlag");
                return stood && !flags.empty() && flags.back().first == "0";
            },
            20s))
            << "the release never arrived";
        const auto flags = arrivals(*sim_, "pressFlag");
        EXPECT_LE(msBetween(released, flags.back().second), c.releaseWithin.count()) << "release late";
        EXPECT_LE(msBetween(released, *stood), 1500) << "the robot stood too late";
        EXPECT_FALSE(sim_->jogging());

        const bool pressApplied =
            std::any_of(flags.begin(), flags.end(), [](const auto& f) { return f.first == "1"; });
        if (pressApplied) {
            // Its packet went out while it was younger than the bound.
            std::optional<Clock::time_point> packet;
            for (const auto& r : sim_->requests()) {
                if (!packet && r.area == 128 && r.address == 0 && r.quantity > 1 && r.function == 33) {
                    packet = r.at;
                }
            }
            ASSERT_TRUE(packet.has_value());
            EXPECT_LE(msBetween(pressed, *packet), (bound + 200ms).count()) << "a late press went out";
        } else {
            ASSERT_TRUE(waitUntil([&] { return outcomeOf(press).has_value(); }));
            EXPECT_TRUE(outcomeOf(press) == std::optional<int>(ResultCode::CmdExpired) ||
                        outcomeOf(press) == std::optional<int>(ResultCode::CmdReplaced))
                << *outcomeOf(press);
        }
        sim_->setFault(sim::Fault::DelayReply, false);
        waitRecovered();
    }
}

// The controller keeps the mailbox busy while the robot jogs, so the release cannot get out: the
// link holds the keep-alive back and the stand-in's dead-man stops the robot, saying so. The
// release follows once the mailbox is free, and the keep-alive flows again; the link stays up.
TEST_F(HandOnLink, AReleaseThatCannotGetOutLetsTheDeadManStopTheRobot) {
    servoOn();
    ASSERT_EQ(jog(2, 1), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return sim_->jogging(); }));
    sim_->setFault(sim::Fault::MailboxNeverFreed, true);
    ASSERT_EQ(robot_->programMgr()->setRunSpeed(55), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return sim_->commandWord() == 2; }));
    sim_->clearLogLines();
    const Clock::time_point released = Clock::now();
    ASSERT_EQ(jog(2, 0), ResultCode::Success);

    ASSERT_TRUE(sim_->waitForLogLine("jog stopped: no keep-alive for 1 s", 5000ms));
    const Clock::time_point stood = Clock::now();
    EXPECT_EQ(sim_->integer("robMoving"), std::optional<std::int64_t>(0));
    EXPECT_LE(msBetween(released, stood), 1500);
    const auto times = sim_->keepAliveTimes();
    ASSERT_FALSE(times.empty());
    EXPECT_LE(msBetween(released, times.back()),
              static_cast<long long>(robot_->cmdMgr()->releaseBound()) + 150)
        << "a keep-alive went out while the release waited";
    EXPECT_TRUE(robot_->cmdMgr()->linkUp());

    sim_->clearKeepAliveTimes();
    sim_->setFault(sim::Fault::MailboxNeverFreed, false);
    ASSERT_TRUE(waitUntil([&] {
        const auto flags = arrivals(*sim_, "pressFlag");
        return !flags.empty() && flags.back().first == "0";
    }));
    EXPECT_TRUE(sim_->waitForKeepAlives(2));
    EXPECT_EQ(sim_->integer("pressFlag"), std::optional<std::int64_t>(0));
}

// What a screen reads to say "slow" or to grey out values: up and current on a healthy link,
// slow under late replies, stale once the controller stops answering, and well again after.
TEST_F(HandOnLink, HealthSaysWhetherTheLinkIsUpSlowOrStale) {
    const auto health = [&] { return wapper().health(); };
    EXPECT_TRUE(waitUntil([&] {
        const LinkHealth h = health();
        return h.connected && h.answering && h.statusAgeMs < 1000 && h.cycleAgeMs < 1000 &&
               !h.slowerThan(300) && !h.staleAfter(1000);
    }));
    sim_->setReplyDelay(800ms);
    sim_->setFault(sim::Fault::DelayReply, true);
    EXPECT_TRUE(waitUntil([&] { return health().slowerThan(300); }));
    EXPECT_TRUE(health().connected) << "slow is not down";
    sim_->setFault(sim::Fault::DelayReply, false);
    sim_->setFault(sim::Fault::StopAnswering, true);
    EXPECT_TRUE(waitUntil([&] { return health().staleAfter(1000); }));
    sim_->setFault(sim::Fault::StopAnswering, false);
    EXPECT_TRUE(waitUntil(
        [&] {
            const LinkHealth h = health();
            return h.connected && h.answering && !h.slowerThan(300) && !h.staleAfter(1000);
        },
        30s));
}

}  // namespace
