// The running link against a misbehaving controller. After each fault the link recovers by
// itself once the controller behaves again, every command queued meanwhile arrives exactly
// once and in order, the image agrees with the controller again, and a getter never waits on
// the dead peer.

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/programmgr.h"
#include "simlink.h"
#include "tests/support/linkdoubles.h"

using namespace MurakRobot;
using namespace linktest;

namespace {

class FaultRecovery : public LiveLink {
protected:
    void SetUp() override {
        LiveLink::SetUp();
        robot_->setLogHandler([this](const std::string& line) {
            if (line.find("[NetWorkWapper::OnKeepAlive] WriteRegister failed") == 0) {
                ++keepAliveFailures_;
            }
        });
        ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
        ASSERT_TRUE(waitUntil([&] { return imagesAgree(); })) << "no steady start";
    }

    // Waits for the condition while calling getters as a page would, and remembers the longest
    // a getter took.
    bool waitReading(const std::function<bool()>& condition,
                     std::chrono::milliseconds deadline = testsupport::kDeadline) {
        return waitUntil(
            [&] {
                const auto start = std::chrono::steady_clock::now();
                robot_->baseHighInfo()->getRobCurrentPos();
                robot_->programMgr()->getRunSpeed();
                slowestGetter_ = std::max(slowestGetter_, std::chrono::steady_clock::now() - start);
                return condition();
            },
            deadline);
    }

    // Queues the commands whose arrival the test follows: three run speeds, new ones each time.
    void queueCommands() {
        ++round_;
        for (int i = 1; i <= 3; ++i) {
            ASSERT_EQ(robot_->programMgr()->setRunSpeed(speed(i)), ResultCode::Success);
        }
    }
    std::uint16_t speed(int i) const { return static_cast<std::uint16_t>(100 * round_ + i); }

    std::vector<std::string> arrivedSpeeds() const {
        std::vector<std::string> speeds;
        for (const auto& c : sim_->commands()) {
            for (const auto& member : c.members) {
                if (member.first == "runSpeed") {
                    speeds.push_back(member.second);
                }
            }
        }
        return speeds;
    }

    // Several more cycles pass: long enough for a command sent twice to show up.
    void letCyclesPass() {
        const std::size_t seen = sim_->keepAliveTimes().size();
        EXPECT_TRUE(waitReading([&] { return sim_->keepAliveTimes().size() >= seen + 2; }));
    }

    // Every command arrived once and in order, and the link serves the image again.
    void expectRecovered() {
        const std::vector<std::string> expected{std::to_string(speed(1)), std::to_string(speed(2)),
                                                std::to_string(speed(3))};
        EXPECT_TRUE(waitReading([&] { return arrivedSpeeds().size() >= 3; })) << "commands lost";
        letCyclesPass();
        EXPECT_EQ(arrivedSpeeds(), expected);
        for (const auto& c : sim_->commands()) {
            EXPECT_TRUE(c.accepted) << c.text << ": " << c.reason;
        }
        EXPECT_TRUE(link().IsConnected());
        EXPECT_TRUE(waitReading([&] { return robot_->programMgr()->getRunSpeed() == speed(3); }));
        const float position = 0.5f + static_cast<float>(round_);
        ASSERT_TRUE(sim_->setNumber("robCurrentPos", position, 1));
        EXPECT_TRUE(waitReading([&] { return robot_->baseHighInfo()->getRobCurrentPos()[1] == position; }));
        EXPECT_TRUE(waitReading([&] { return imagesAgree(); }));
        EXPECT_LT(slowestGetter_, std::chrono::milliseconds(500)) << "a getter waited on the link";
    }

    std::atomic<int> keepAliveFailures_{0};
    int round_ = 0;
    std::chrono::steady_clock::duration slowestGetter_{};
};

struct FaultCase {
    const char* name;
    std::function<void(sim::ControllerSim&)> on;
    std::function<void(sim::ControllerSim&)> off;
    // A refusal is an answer: the link stays up through it.
    bool keepsLink = false;
};

const FaultCase kBreakingFaults[] = {
    {"peer drops every connection",
     [](sim::ControllerSim& s) { s.setFault(sim::Fault::DropConnection, true); },
     [](sim::ControllerSim& s) { s.setFault(sim::Fault::DropConnection, false); }},
    {"peer stops answering", [](sim::ControllerSim& s) { s.setFault(sim::Fault::StopAnswering, true); },
     [](sim::ControllerSim& s) { s.setFault(sim::Fault::StopAnswering, false); }},
    {"replies later than the exchange timeout",
     [](sim::ControllerSim& s) {
         s.setReplyDelay(std::chrono::milliseconds(MurakRobot::NetWorkWapper::kResponseTimeoutMs + 500));
         s.setFault(sim::Fault::DelayReply, true);
     },
     [](sim::ControllerSim& s) { s.setFault(sim::Fault::DelayReply, false); }},
    {"replies split past the byte timeout",
     [](sim::ControllerSim& s) {
         s.setSplitPause(std::chrono::milliseconds(700));
         s.setFault(sim::Fault::SplitReply, true);
     },
     [](sim::ControllerSim& s) { s.setFault(sim::Fault::SplitReply, false); }},
    {"wrong transaction id", [](sim::ControllerSim& s) { s.setFault(sim::Fault::WrongTransactionId, true); },
     [](sim::ControllerSim& s) { s.setFault(sim::Fault::WrongTransactionId, false); }},
    {"exception replies", [](sim::ControllerSim& s) { s.setFault(sim::Fault::ExceptionReply, true); },
     [](sim::ControllerSim& s) { s.setFault(sim::Fault::ExceptionReply, false); }, true},
};

// Faults that break every exchange: the link goes down (or, refused, stays up), keeps trying,
// and comes back.
TEST_F(FaultRecovery, LinkComesBackAfterFaultsThatBreakEveryExchange) {
    for (const FaultCase& c : kBreakingFaults) {
        SCOPED_TRACE(c.name);
        sim_->clearCommands();
        const int before = keepAliveFailures_;
        c.on(*sim_);
        if (c.keepsLink) {
            ASSERT_TRUE(waitReading([&] { return keepAliveFailures_ > before; })) << "the fault never hit";
        } else {
            ASSERT_TRUE(waitReading([&] { return !link().IsConnected(); })) << "the fault never hit";
        }
        queueCommands();
        const int failures = keepAliveFailures_;
        ASSERT_TRUE(waitReading([&] { return keepAliveFailures_ >= failures + 2; })) << "the daemon stopped";
        if (c.keepsLink) {
            EXPECT_TRUE(link().IsConnected());
        }
        c.off(*sim_);
        expectRecovered();
    }
}

TEST_F(FaultRecovery, CommandsQueuedWhileThePeerRestartsReachTheNewOne) {
    const std::uint16_t port = sim_->port();
    sim_->stop();
    ASSERT_TRUE(waitReading([&] { return !link().IsConnected(); }));
    queueCommands();
    const int failures = keepAliveFailures_;
    ASSERT_TRUE(waitReading([&] { return keepAliveFailures_ >= failures + 2; }));
    // A fresh controller on the same port: its image and mailboxes start anew.
    sim_ = startSim(port);
    ASSERT_TRUE(sim_);
    expectRecovered();
}

TEST_F(FaultRecovery, ShortSplitsOfEveryReplyCostNothing) {
    sim_->setSplitPause(std::chrono::milliseconds(30));
    sim_->setFault(sim::Fault::SplitReply, true);
    sim_->clearCommands();
    queueCommands();
    expectRecovered();
    sim_->setFault(sim::Fault::SplitReply, false);
}

TEST_F(FaultRecovery, CommandsWaitWhileTheMailboxIsNeverFreed) {
    sim_->setFault(sim::Fault::MailboxNeverFreed, true);
    sim_->clearCommands();
    queueCommands();
    ASSERT_TRUE(waitReading([&] { return sim_->commandWord() == 2; }));
    letCyclesPass();
    EXPECT_TRUE(arrivedSpeeds().empty());
    EXPECT_EQ(robot_->cmdMgr()->queue()->size(), 2u);
    sim_->setFault(sim::Fault::MailboxNeverFreed, false);
    expectRecovered();
}

TEST_F(FaultRecovery, StuckCountersHideChangesUntilTheyMoveAgain) {
    const std::uint16_t before = robot_->programMgr()->getRunSpeed();
    sim_->setFault(sim::Fault::FrozenCounters, true);
    sim_->clearCommands();
    queueCommands();
    ASSERT_TRUE(waitReading([&] { return arrivedSpeeds().size() == 3; }));
    letCyclesPass();
    EXPECT_EQ(robot_->programMgr()->getRunSpeed(), before);
    sim_->setFault(sim::Fault::FrozenCounters, false);
    // The controller's next change of the block moves its counter again.
    ASSERT_TRUE(sim_->setVariable("jogSpeed", "1.5"));
    expectRecovered();
}

// A controller that restarted may count its changes from where the image's counter stands: after a
// reconnect the link reads both blocks whole, so a change behind an unmoved counter shows.
TEST_F(FaultRecovery, AReconnectReadsTheBlocksWholeWhateverTheirCounters) {
    ASSERT_TRUE(waitReading([&] { return link().IsConnected(); }));
    sim_->setFault(sim::Fault::FrozenCounters, true);
    const float position = robot_->baseHighInfo()->getRobCurrentPos()[2] + 12.5f;
    ASSERT_TRUE(sim_->setNumber("robCurrentPos", position, 2));
    letCyclesPass();
    EXPECT_NE(robot_->baseHighInfo()->getRobCurrentPos()[2], position) << "the counter hides the change";
    sim_->setFault(sim::Fault::DropConnection, true);
    ASSERT_TRUE(waitReading([&] { return !link().IsConnected(); }));
    sim_->setFault(sim::Fault::DropConnection, false);
    EXPECT_TRUE(waitReading([&] { return robot_->baseHighInfo()->getRobCurrentPos()[2] == position; }));
    sim_->setFault(sim::Fault::FrozenCounters, false);
}

TEST_F(FaultRecovery, ReplyAnnouncingMoreThanTheMailboxIsAcknowledgedAndDropped) {
    sim_->setAutoReply(true);
    sim_->setAnnouncedReplyLength(4096);
    sim_->setFault(sim::Fault::CorruptReplyHeader, true);
    sim_->clearCommands();
    sim_->clearRequests();
    const std::size_t acknowledged = sim_->repliesAcknowledged();
    queueCommands();
    expectRecovered();
    EXPECT_GE(sim_->repliesAcknowledged(), acknowledged + 3);
    for (const auto& r : sim_->requests()) {
        EXPECT_FALSE(r.area == 128 && r.address >= 2006 && r.address < 3000) << "read into the reply payload";
    }
    sim_->setFault(sim::Fault::CorruptReplyHeader, false);
}

TEST_F(FaultRecovery, RepliesThatFitAreAcknowledgedWithTheirPayloadRead) {
    sim_->setAutoReply(true);
    sim_->clearCommands();
    const std::size_t acknowledged = sim_->repliesAcknowledged();
    queueCommands();
    expectRecovered();
    EXPECT_GE(sim_->repliesAcknowledged(), acknowledged + 3);
}

TEST_F(FaultRecovery, ControllerLayoutSizeShowsAsItIs) {
    sim_->setWrongKeyBytesSize(3000);
    sim_->setFault(sim::Fault::WrongKeyBytesSize, true);
    EXPECT_TRUE(waitReading([&] { return robot_->baseHighInfo()->getKeyBytesSize() == 3000u; }));
    sim_->setFault(sim::Fault::WrongKeyBytesSize, false);
    EXPECT_TRUE(waitReading([&] { return robot_->baseHighInfo()->getKeyBytesSize() == 3096u; }));
}

// Passes every transfer to the robot's own link object, and switches a fault on at the
// controller just before one chosen write to the command mailbox.
class ArmingLink : public testsupport::ForwardingLink {
public:
    ArmingLink(IGeneralEthernet& real, std::function<bool(const std::string&)> chosen,
               std::function<void()> arm, int times = 1)
        : ForwardingLink(real), chosen_(std::move(chosen)), arm_(std::move(arm)), times_(times) {}

    int WriteRegister(std::uint32_t a, const std::string& data, std::uint32_t area) override {
        if (a == 0 && area == 128 && arms_ < times_ && chosen_(data)) {
            ++arms_;
            arm_();
        }
        return real_.WriteRegister(a, data, area);
    }
    bool armed() const { return arms_ >= times_; }
    int arms() const { return arms_; }

private:
    std::function<bool(const std::string&)> chosen_;
    std::function<void()> arm_;
    const int times_;
    std::atomic<int> arms_{0};
};

// A send that breaks off in the middle is finished later, so the command arrives exactly once
// and the mailbox is not left half written.
TEST_F(FaultRecovery, CommandWhoseSendBreaksOffArrivesExactlyOnce) {
    struct Case {
        const char* name;
        sim::Fault fault;
        bool readyWord;  // else the packet itself
    };
    const Case cases[] = {
        {"connection dropped at the packet", sim::Fault::DropConnection, false},
        {"connection dropped at the ready word", sim::Fault::DropConnection, true},
        {"answer to the packet refused", sim::Fault::WrongTransactionId, false},
        {"answer to the ready word refused", sim::Fault::WrongTransactionId, true},
        {"no answer to the ready word", sim::Fault::StopAnswering, true},
        {"refused ready word", sim::Fault::ExceptionReply, true},
    };
    IGeneralEthernet& own = link();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArmingLink proxy(
            own, [&c](const std::string& data) { return c.readyWord ? data.size() == 2 : data.size() > 2; },
            [&] { sim_->armFault(c.fault, 1); });
        sim_->clearCommands();
        // The daemon is held while the link pointer changes under it.
        own.StopDaemon();
        robot_->link() = &proxy;
        own.StartDaemon();
        queueCommands();
        ASSERT_TRUE(waitReading([&] { return proxy.armed(); }));
        expectRecovered();
        own.StopDaemon();
        robot_->link() = &own;
        own.StartDaemon();
    }
}

// A packet the controller refuses at every attempt is dropped after the third, with the link
// kept up (a refusal is an answer, not a broken link), and the commands behind it are applied.
TEST_F(FaultRecovery, APacketRefusedThreeTimesIsDroppedAndTheNextApplied) {
    IGeneralEthernet& own = link();
    ++round_;
    const std::string refused = "\"runSpeed\":" + std::to_string(speed(1)) + "}";
    ArmingLink proxy(
        own, [&](const std::string& data) { return data.find(refused) != std::string::npos; },
        [&] { sim_->armFault(sim::Fault::ExceptionReply, 1); }, 3);
    sim_->clearCommands();
    own.StopDaemon();
    robot_->link() = &proxy;
    own.StartDaemon();
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(robot_->programMgr()->setRunSpeed(speed(i)), ResultCode::Success);
    }
    EXPECT_TRUE(waitReading([&] { return arrivedSpeeds().size() >= 2; })) << "commands lost";
    letCyclesPass();
    EXPECT_EQ(arrivedSpeeds(),
              (std::vector<std::string>{std::to_string(speed(2)), std::to_string(speed(3))}));
    EXPECT_EQ(proxy.arms(), 3);
    EXPECT_TRUE(link().IsConnected());
    own.StopDaemon();
    robot_->link() = &own;
    own.StartDaemon();
}

}  // namespace
