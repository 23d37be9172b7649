// The pendant's rules for commands around a link that fails: a command that moves the robot or
// changes its state never acts later than the operator meant it, a jog release is never lost or
// overtaken, the keep-alive keeps its pace under a slow controller, and a command that never
// reached the controller is reported to the code that queued it.

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/axis.h"
#include "robotlink/programmgr.h"
#include "robotlink/value.h"
#include "simlink.h"

using namespace MurakRobot;
using namespace linktest;

namespace {

class StaleCommands : public PendantLiveLink {
protected:
    // The press flags the stand-in took, in order.
    std::vector<std::string> pressFlags() const {
        std::vector<std::string> flags;
        for (const auto& arrival : arrivals(*sim_, "pressFlag")) {
            flags.push_back(arrival.first);
        }
        return flags;
    }
    bool stateCommandArrived(const std::string& name) const { return !arrivals(*sim_, name).empty(); }
};

// While the stand-in stops answering, the link goes down, connects again (the socket opens) and
// times out again. A tap of the servo key in any of those moments is refused or dropped: when
// the fault ends, the controller never sees it.
TEST_F(StaleCommands, StateCommandsGivenIntoADeadLinkNeverRunLater) {
    struct Case {
        const char* name;
        const char* variable;
        std::function<int(Robot&)> command;
    };
    const Case cases[] = {
        {"servo on", "enableType", [](Robot& r) { return r.axis()->setEnableType(1); }},
        {"run mode", "runMode", [](Robot& r) { return r.programMgr()->setRunMode(1); }},
        {"jog press", "pressFlag",
         [](Robot& r) {
             return r.setValues({{"axisNum", Value(std::int32_t{2})}, {"pressFlag", Value(std::int32_t{1})}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim_->clearCommands();
        sim_->setFault(sim::Fault::StopAnswering, true);
        ASSERT_TRUE(waitUntil([&] { return !robot_->cmdMgr()->linkUp(); }));
        // Tapped while the link is down, and again once the socket is open but unanswered.
        EXPECT_EQ(c.command(*robot_), ResultCode::LinkNotConnected);
        ASSERT_TRUE(waitUntil([&] { return link().IsConnected(); }));
        const int tapped = c.command(*robot_);
        EXPECT_TRUE(tapped == ResultCode::LinkNotConnected || tapped == ResultCode::Success) << tapped;
        sim_->setFault(sim::Fault::StopAnswering, false);
        waitRecovered();
        EXPECT_FALSE(stateCommandArrived(c.variable));
    }
}

// A jog that starts before the link fails ends with the stand-in not jogging: the release waits
// out the outage, and a press that had not gone out yet never follows it.
TEST_F(StaleCommands, AJogAcrossADropEndsStopped) {
    struct Case {
        const char* name;
        bool pressArrivesFirst;
    };
    const Case cases[] = {{"press taken, then the link fails", true},
                          {"press still queued when the link fails", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim_->clearCommands();
        if (c.pressArrivesFirst) {
            ASSERT_EQ(jog(3, 1), ResultCode::Success);
            ASSERT_TRUE(
                waitUntil([&] { return sim_->integer("pressFlag") == std::optional<std::int64_t>(1); }));
            sim_->setFault(sim::Fault::StopAnswering, true);
        } else {
            // The mailbox stays busy, so the press waits in the queue when the link fails.
            sim_->setFault(sim::Fault::MailboxNeverFreed, true);
            ASSERT_EQ(jog(1, 1), ResultCode::Success);
            ASSERT_EQ(jog(3, 1), ResultCode::Success);
            ASSERT_TRUE(waitUntil([&] { return sim_->commandWord() == 2; }));
            ASSERT_EQ(jog(3, 1), ResultCode::Success);
            sim_->setFault(sim::Fault::StopAnswering, true);
            sim_->setFault(sim::Fault::MailboxNeverFreed, false);
        }
        ASSERT_TRUE(waitUntil([&] { return !robot_->cmdMgr()->linkUp(); }));
        EXPECT_EQ(jog(3, 0), ResultCode::Success) << "a release is never refused";
        sim_->setFault(sim::Fault::StopAnswering, false);
        waitRecovered();
        ASSERT_TRUE(waitUntil([&] { return robot_->cmdMgr()->queue()->size() == 0; }));
        waitRecovered();
        const std::vector<std::string> flags = pressFlags();
        ASSERT_FALSE(flags.empty());
        EXPECT_EQ(flags.back(), "0");
        EXPECT_EQ(sim_->integer("pressFlag"), std::optional<std::int64_t>(0));
    }
}

// The keep-alive keeps its pace however slow the controller answers: a 300 ms or an 800 ms reply
// delay leaves a slow link that stays connected and reloads the status, not a reconnect loop.
TEST_F(StaleCommands, SlowRepliesKeepTheKeepAliveAndTheLink) {
    const std::chrono::milliseconds delays[] = {300ms, 800ms};
    for (const auto delay : delays) {
        SCOPED_TRACE(std::to_string(delay.count()) + " ms reply delay");
        sim_->setReplyDelay(delay);
        sim_->setFault(sim::Fault::DelayReply, true);
        sim_->clearKeepAliveTimes();
        bool stayedConnected = true;
        const auto watching = [&](const std::function<bool()>& condition) {
            return waitUntil(
                [&] {
                    stayedConnected = stayedConnected && link().IsConnected();
                    return condition();
                },
                60s);
        };
        ASSERT_TRUE(watching([&] { return sim_->keepAliveTimes().size() >= 8; }));
        const float position = 10.0f + static_cast<float>(delay.count()) / 100.0f;
        ASSERT_TRUE(sim_->setNumber("robCurrentPos", position, 0));
        EXPECT_TRUE(watching([&] { return robot_->baseHighInfo()->getRobCurrentPos()[0] == position; }))
            << "the status did not reload";
        const auto times = sim_->keepAliveTimes();
        std::chrono::steady_clock::duration longest{};
        for (std::size_t i = 1; i < times.size(); ++i) {
            longest = std::max(longest, times[i] - times[i - 1]);
        }
        EXPECT_LT(longest, 1s) << "longest keep-alive gap "
                               << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()
                               << " ms";
        EXPECT_TRUE(stayedConnected) << "the link went down under a slow controller";
        sim_->setFault(sim::Fault::DelayReply, false);
        ASSERT_TRUE(waitUntil([&] { return imagesAgree(); }, 60s));
    }
}

// A command that never reached the controller is reported with its variables and the reason.
TEST_F(StaleCommands, ACommandThatWasNotSentIsReported) {
    struct Case {
        const char* name;
        std::function<void(sim::ControllerSim&)> on;
        std::function<void(sim::ControllerSim&)> off;
        int result;
    };
    const Case cases[] = {
        {"the controller refuses the mailbox write",
         [](sim::ControllerSim& s) { s.refuseWrites(128, 0, 1999, 0); },
         [](sim::ControllerSim& s) { s.clearRefusals(); }, ResultCode::LinkWriteFailed},
        {"the mailbox stays busy past the age limit",
         [](sim::ControllerSim& s) { s.setFault(sim::Fault::MailboxNeverFreed, true); },
         [](sim::ControllerSim& s) { s.setFault(sim::Fault::MailboxNeverFreed, false); },
         ResultCode::CmdExpired},
    };
    robot_->cmdMgr()->queue()->setExpiry(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearOutcomes();
        sim_->clearCommands();
        c.on(*sim_);
        if (c.result == ResultCode::CmdExpired) {
            // Something the controller takes and never lets go of, so the next one waits.
            ASSERT_EQ(robot_->programMgr()->setRunSpeed(40), ResultCode::Success);
            ASSERT_TRUE(waitUntil([&] { return sim_->commandWord() == 2; }));
        }
        ASSERT_EQ(robot_->axis()->setToolNum(7), ResultCode::Success);
        if (c.result == ResultCode::CmdExpired) {
            // Past the age limit while the mailbox is still busy.
            std::this_thread::sleep_for(600ms);
            c.off(*sim_);
        }
        ASSERT_TRUE(waitUntil([&] { return !outcomes().empty(); }));
        const CmdMgr::Outcome o = outcomes().front();
        EXPECT_EQ(o.names, "toolNum");
        EXPECT_EQ(o.result, c.result);
        c.off(*sim_);
        waitRecovered();
        EXPECT_FALSE(stateCommandArrived("toolNum"));
    }
}

}  // namespace
