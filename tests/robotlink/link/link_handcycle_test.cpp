// The pendant's mailbox cycle against an in-memory link: a state command waits for no block read,
// a jog release goes ahead of everything, a jog press never goes out late or after its release,
// and a release that cannot get out holds the keep-alive back.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fakelink.h"
#include "robotlink/axis.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/controll.h"
#include "robotlink/programmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "robotlink/value.h"

using namespace MurakRobot;
using linktest::FakeLink;

namespace {

using linktest::describeCalls;

class HandCycle : public linktest::FakeLinkedTest {
protected:
    void SetUp() override {
        FakeLinkedTest::SetUp();
        CmdMgr* mgr = robot_->cmdMgr();
        mgr->setRefuseStateWhileDown(true);
        mgr->setLinkUp(true);
        mgr->queue()->setExpiry(3000);
        mgr->queue()->setClock([this] { return now_.load(); });
        mgr->setOutcomeHandler([this](const CmdMgr::Outcome& o) {
            std::lock_guard<std::mutex> lock(mutex_);
            outcomes_.push_back(o);
        });
    }
    int pump() { return robot_->cmdMgr()->pump(); }
    int jog(int axis, int pressed) {
        return robot_->setValues(
            {{"axisNum", Value(std::int32_t{axis})}, {"pressFlag", Value(std::int32_t{pressed})}});
    }
    // The bytes a jog packet is written as: an odd packet goes out with one zero byte after it.
    std::size_t packetBytes(int axis, int pressed) {
        const std::size_t bytes =
            12 + std::string("[{\"cmdID\":1001,\"args\":{\"axisNum\":" + std::to_string(axis) +
                             ",\"pressFlag\":" + std::to_string(pressed) + "}}]")
                     .size();
        return bytes + bytes % 2;
    }
    // The command text in the mailbox when its word reads 2, as the controller would take it.
    std::string takeMailbox() {
        if (fake_.word(0) != 2) {
            return "";
        }
        std::uint32_t length = 0;
        const std::string header = fake_.bytes(0, 12);
        std::memcpy(&length, header.data() + 8, 4);
        fake_.setWord(0, 4);
        return fake_.bytes(0, 12 + length).substr(12);
    }
    std::vector<CmdMgr::Outcome> outcomes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return outcomes_;
    }

    std::atomic<std::uint64_t> now_{1000};
    std::mutex mutex_;
    std::vector<CmdMgr::Outcome> outcomes_;
};

// Whatever exchange the link is in when the operator lets go, the release is the next thing
// written, and the block read goes on after it: its latency is one exchange, whatever the block.
TEST_F(HandCycle, AReleaseGoesOutAtTheNextExchangeOfTheCycle) {
    struct Case {
        const char* name;
        FakeLink::Call during;  // the exchange under way when the release is given
        const char* next;       // what the cycle reads after the release went out
    };
    const Case cases[] = {
        {"reply word", {'R', 2000, 2}, "R2000:12"},
        {"reply header", {'R', 2000, 12}, "R2006:6"},
        {"status counter", {'R', 3000, 4}, "R3000:128"},
        {"first request of the status block", {'R', 3000, 128}, "R3064:128"},
        {"a request in the middle of the parameter block", {'R', 3278 + 5 * 64, 128}, "R3662:128"},
        {"last request of the parameter block", {'R', 3278 + 19 * 64, 108}, "R0:2"},
    };
    std::uint32_t counter = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both blocks moved: each is read request by request.
        fake_.setU32(3000, ++counter);
        fake_.setU32(3278, counter);
        // The last cycle's mailbox read found it free.
        fake_.setWord(0, 4);
        ASSERT_EQ(jog(1, 1), ResultCode::Success);
        pump();
        ASSERT_NE(takeMailbox().find("\"pressFlag\":1"), std::string::npos);
        pump();
        fake_.setU32(3000, ++counter);
        fake_.setU32(3278, counter);
        // A reply of six bytes waits.
        fake_.setWord(2000, 2);
        fake_.setU32(2004, 6);
        bool given = false;
        fake_.setReadHook([&](const FakeLink::Call& call, std::vector<std::uint8_t>&) {
            if (!given && call.op == c.during.op && call.address == c.during.address &&
                call.bytes == c.during.bytes) {
                given = true;
                jog(1, 0);
            }
        });
        fake_.takeCalls();
        EXPECT_EQ(pump(), ResultCode::Success);
        fake_.setReadHook(nullptr);
        ASSERT_TRUE(given);
        const std::string calls = describeCalls(fake_.takeCalls());
        const std::string during = std::string(1, c.during.op) + std::to_string(c.during.address) + ":" +
                                   std::to_string(c.during.bytes);
        // Written at once (the mailbox is known free), then asked whether the controller took it.
        const std::string expected =
            during + " W0:" + std::to_string(packetBytes(1, 0)) + " W0:2 R0:2 " + c.next;
        EXPECT_NE(calls.find(expected), std::string::npos) << calls;
        EXPECT_NE(takeMailbox().find("\"pressFlag\":0"), std::string::npos);
    }
}

// A release goes ahead of a parameter write queued before it; another state command keeps its
// place behind one. The fake controller takes whatever the mailbox holds when its word reads 2.
TEST_F(HandCycle, AReleaseOvertakesAParameterWriteAndOtherStateCommandsDoNot) {
    fake_.setWord(0, 4);
    ASSERT_EQ(robot_->controll()->setRobCPUnifTimePct(40), ResultCode::Success);
    ASSERT_EQ(robot_->programMgr()->setRunMode(0), ResultCode::Success);
    ASSERT_EQ(jog(2, 0), ResultCode::Success);
    std::vector<std::string> taken;
    for (int i = 0; i < 8; ++i) {
        pump();
        const std::string text = takeMailbox();
        if (!text.empty()) {
            taken.push_back(text);
        }
    }
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_NE(taken[0].find("\"pressFlag\":0"), std::string::npos) << taken[0];
    EXPECT_NE(taken[1].find("robCPUnifTimePct"), std::string::npos) << taken[1];
    EXPECT_NE(taken[2].find("runMode"), std::string::npos) << taken[2];
}

// While the controller takes each command at once, a few state commands go in one gap between
// the block's requests and the rest wait for the next; a release goes at once all the same.
TEST_F(HandCycle, AfterAFewStateCommandsInARowOnlyAReleaseStillGoesFirst) {
    fake_.setWord(0, 4);
    for (std::uint16_t speed = 1; speed <= 5; ++speed) {
        ASSERT_EQ(robot_->programMgr()->setRunSpeed(speed), ResultCode::Success);
    }
    // The controller takes each command as its ready word arrives; the release comes with the
    // fourth.
    std::vector<std::string> order;
    int readyWords = 0;
    fake_.setHook([&](const FakeLink::Call& call) {
        if (call.op == 'W' && call.address == 0 && call.bytes == 2 && ++readyWords == 4) {
            jog(1, 0);
        }
        return static_cast<int>(ResultCode::Success);
    });
    fake_.setReadHook([&](const FakeLink::Call& call, std::vector<std::uint8_t>& memory) {
        if (call.address == 0 && call.bytes == 2 && memory[0] == 2) {
            std::uint32_t length = 0;
            std::memcpy(&length, memory.data() + 8, 4);
            order.emplace_back(reinterpret_cast<const char*>(memory.data()) + 12, length);
            memory[0] = 4;
        }
        if (call.address == 2000 && call.bytes == 2) {
            order.emplace_back("reply word");
        }
    });
    pump();
    fake_.setHook(nullptr);
    fake_.setReadHook(nullptr);
    ASSERT_EQ(order.size(), 7u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(order[i].find("\"runSpeed\":" + std::to_string(i + 1)), std::string::npos) << order[i];
    }
    EXPECT_NE(order[4].find("\"pressFlag\":0"), std::string::npos) << order[4];
    EXPECT_EQ(order[5], "reply word") << "the cycle goes on before the fifth";
    EXPECT_NE(order[6].find("\"runSpeed\":5"), std::string::npos) << order[6];
}

// A press whose release comes while its packet is being written is never made ready: the release
// is written over it, and the press is reported replaced.
TEST_F(HandCycle, APressOvertakenByItsReleaseIsNeverMadeReady) {
    fake_.setWord(0, 4);
    ASSERT_EQ(jog(3, 1), ResultCode::Success);
    bool given = false;
    fake_.setHook([&](const FakeLink::Call& call) {
        if (!given && call.op == 'W' && call.address == 0 && call.bytes == packetBytes(3, 1)) {
            given = true;
            jog(3, 0);
        }
        return static_cast<int>(ResultCode::Success);
    });
    fake_.takeCalls();
    pump();
    fake_.setHook(nullptr);
    ASSERT_TRUE(given);
    const std::string calls = describeCalls(fake_.takeCalls());
    const std::string press = "W0:" + std::to_string(packetBytes(3, 1));
    const std::string release = "W0:" + std::to_string(packetBytes(3, 0));
    EXPECT_NE(calls.find(press + " " + release + " W0:2"), std::string::npos) << calls;
    EXPECT_NE(takeMailbox().find("\"pressFlag\":0"), std::string::npos);
    const std::vector<CmdMgr::Outcome> o = outcomes();
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].names, "axisNum, pressFlag");
    EXPECT_EQ(o[0].result, ResultCode::CmdReplaced);
}

// A press that waited past the release bound is dropped and reported, never written; a release
// that waits past it holds the keep-alive back until it is out.
TEST_F(HandCycle, LatePressIsDroppedAndALateReleaseHoldsTheKeepAliveBack) {
    CmdMgr* mgr = robot_->cmdMgr();
    const std::uint64_t bound = mgr->releaseBound();
    ASSERT_EQ(bound, CmdMgr::kDefaultReleaseBoundMs);
    fake_.setWord(0, 2);  // the controller has not taken the last command yet
    ASSERT_EQ(jog(4, 1), ResultCode::Success);
    now_ += bound;
    pump();
    EXPECT_TRUE(outcomes().empty()) << "at the bound it still waits";
    EXPECT_EQ(mgr->queue()->size(), 1u);
    now_ += 1;
    fake_.setWord(0, 4);
    fake_.takeCalls();
    pump();
    EXPECT_EQ(describeCalls(fake_.takeCalls()).find("W0:"), std::string::npos) << "nothing written";
    ASSERT_EQ(outcomes().size(), 1u);
    EXPECT_EQ(outcomes()[0].result, ResultCode::CmdExpired);
    EXPECT_EQ(mgr->queue()->size(), 0u);

    // A parameter write the controller has not taken yet keeps the mailbox busy.
    ASSERT_EQ(robot_->controll()->setRobCPUnifTimePct(41), ResultCode::Success);
    pump();
    ASSERT_EQ(fake_.word(0), 2);
    ASSERT_EQ(jog(4, 0), ResultCode::Success);
    EXPECT_FALSE(mgr->withholdKeepAlive());
    now_ += bound;
    EXPECT_FALSE(mgr->withholdKeepAlive());
    now_ += 1;
    EXPECT_TRUE(mgr->withholdKeepAlive());
    pump();
    EXPECT_TRUE(mgr->withholdKeepAlive()) << "still waiting for the mailbox";
    ASSERT_NE(takeMailbox().find("robCPUnifTimePct"), std::string::npos);
    pump();
    EXPECT_NE(takeMailbox().find("\"pressFlag\":0"), std::string::npos);
    EXPECT_FALSE(mgr->withholdKeepAlive()) << "the release is out";
    EXPECT_EQ(outcomes().size(), 1u) << "a release is never dropped";
}

// A release that the controller refuses at every attempt is given up; the keep-alive stays held
// back while the status shows the robot moving, and flows again once it shows it stopped.
TEST_F(HandCycle, AReleaseGivenUpHoldsTheKeepAliveBackWhileTheRobotMoves) {
    CmdMgr* mgr = robot_->cmdMgr();
    const int moving = 3000 + 148 / 2;  // robMoving
    fake_.setWord(moving, 1);
    fake_.setU32(3000, 9);
    fake_.setWord(0, 4);
    pump();
    ASSERT_EQ(robot_->cmdMgr()->statusImage()[148], 1) << "the status shows the robot moving";
    ASSERT_EQ(jog(5, 0), ResultCode::Success);
    fake_.setHook([](const FakeLink::Call& call) {
        return call.op == 'W' && call.address == 0 && call.bytes > 2
                   ? static_cast<int>(ResultCode::LinkWriteFailed)
                   : static_cast<int>(ResultCode::Success);
    });
    for (int i = 0; i < CmdMgr::kSendAttempts; ++i) {
        pump();
        fake_.setWord(0, 4);
    }
    fake_.setHook(nullptr);
    EXPECT_EQ(mgr->queue()->size(), 0u);
    ASSERT_EQ(outcomes().size(), 1u);
    EXPECT_EQ(outcomes()[0].result, ResultCode::LinkWriteFailed);
    EXPECT_TRUE(mgr->withholdKeepAlive());
    fake_.setWord(moving, 0);
    fake_.setU32(3000, 10);
    pump();
    EXPECT_FALSE(mgr->withholdKeepAlive());
}

}  // namespace
