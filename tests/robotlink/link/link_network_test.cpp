// The link object against the controller stand-in: its states, how transfers are cut into
// requests, which failures take the link down, keep-alive and the daemon's one task.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simlink.h"

using namespace MurakRobot;
using namespace linktest;

namespace {

// Writes each request as function:area:address:quantity, in list order with blanks between, so
// comparing one string checks the number of requests, their order and their bounds at once. An
// empty list gives an empty string.
std::string describe(const std::vector<sim::ReceivedRequest>& requests) {
    std::string text;
    for (const auto& r : requests) {
        text += (text.empty() ? "" : " ") + std::to_string(r.function) + ":" + std::to_string(r.area) + ":" +
                std::to_string(r.address) + ":" + std::to_string(r.quantity);
    }
    return text;
}

// Goes through the link's states before any connection exists. Without a context, Connect and
// Disconnect report LinkNoContext, while the four transfers report LinkNotConnected both before
// and after Init.
TEST(LinkObject, TransfersNeedAConnectionAndConnectNeedsAContext) {
    Robot* robot = createRobot();
    ASSERT_NE(robot, nullptr);
    IGeneralEthernet& link = *robot->link();
    std::string bytes;
    std::vector<std::uint8_t> coils;
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(link.NetworkAddress(), Robot::kDefaultAddress);
    EXPECT_EQ(link.NetworkPort(), 502);
    EXPECT_EQ(link.ReadRegister(0, 2, bytes, 128), ResultCode::LinkNotConnected);
    EXPECT_EQ(link.WriteRegister(0, "ab", 128), ResultCode::LinkNotConnected);
    EXPECT_EQ(link.ReadCoil(0, 1, coils, 13), ResultCode::LinkNotConnected);
    EXPECT_EQ(link.WriteCoil(0, {1}, 13), ResultCode::LinkNotConnected);
    EXPECT_EQ(link.Connect(), ResultCode::LinkNoContext);
    EXPECT_EQ(link.Disconnect(), ResultCode::LinkNoContext);
    // Unlike Disconnect just above, Release succeeds even when no context was ever made.
    EXPECT_EQ(link.Release(), ResultCode::Success);
    // A context alone does not connect.
    EXPECT_EQ(link.Init(), ResultCode::Success);
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(link.ReadRegister(0, 2, bytes, 128), ResultCode::LinkNotConnected);
    releaseTaskTimer();
    destroyRobot(robot);
}

using LinkTransfers = LiveLink;

// A transfer of no bytes or coils fails with its own result code before anything is sent. The
// request list is not cleared first, so the last check also relies on nothing else having sent a
// request since the fixture came up.
TEST_F(LinkTransfers, EmptyTransfersAreRefused) {
    std::string bytes;
    std::vector<std::uint8_t> coils;
    EXPECT_EQ(link().ReadRegister(0, 0, bytes, 128), ResultCode::LinkZeroLengthOrFraming);
    EXPECT_EQ(link().WriteRegister(0, "", 128), ResultCode::LinkZeroLengthOrFraming);
    EXPECT_EQ(link().ReadCoil(0, 0, coils, 13), ResultCode::LinkZeroLengthOrFraming);
    EXPECT_EQ(link().WriteCoil(0, {}, 13), ResultCode::LinkZeroLengthOrFraming);
    EXPECT_TRUE(link().IsConnected());
    EXPECT_TRUE(sim_->requests().empty());
}

TEST_F(LinkTransfers, RegisterTransfersAreCutIntoRequestsOfAtMost64Registers) {
    // Values for the byte order check after the loop: a register travels low byte first, so these
    // two read back as 11 22 44 AB.
    ASSERT_TRUE(sim_->setRegisters(128, 1000, {0x2211, 0xAB44}));
    struct Case {
        const char* name;
        std::function<int(IGeneralEthernet&, std::string&)> run;
        const char* requests;
    };
    // A register holds two bytes, so one request carries at most 128 bytes. 200 bytes are 100
    // registers, sent as 64 + 36; 2540 bytes are 1270 registers, sent as 19 requests of 64 and one
    // of 54 at 3278 + 19 * 64 = 4494. An odd last byte gets a request of its own: five bytes are
    // two whole registers, then one more for the fifth byte. An odd write first reads that last
    // register, because only half of it may change.
    const Case cases[] = {
        {"read of five bytes",
         [](IGeneralEthernet& l, std::string& out) { return l.ReadRegister(1000, 5, out, 128); },
         "32:128:1000:2 32:128:1002:1"},
        {"read of 200 bytes",
         [](IGeneralEthernet& l, std::string& out) { return l.ReadRegister(3000, 200, out, 128); },
         "32:128:3000:64 32:128:3064:36"},
        {"read of the parameter block",
         [](IGeneralEthernet& l, std::string& out) { return l.ReadRegister(3278, 2540, out, 128); },
         "32:128:3278:64 32:128:3342:64 32:128:3406:64 32:128:3470:64 32:128:3534:64 32:128:3598:64 "
         "32:128:3662:64 32:128:3726:64 32:128:3790:64 32:128:3854:64 32:128:3918:64 32:128:3982:64 "
         "32:128:4046:64 32:128:4110:64 32:128:4174:64 32:128:4238:64 32:128:4302:64 32:128:4366:64 "
         "32:128:4430:64 32:128:4494:54"},
        {"write of three bytes keeps the high byte of the last register",
         [](IGeneralEthernet& l, std::string&) { return l.WriteRegister(1100, "xyz", 128); },
         "33:128:1100:1 32:128:1101:1 33:128:1101:1"},
        {"write of 130 bytes",
         [](IGeneralEthernet& l, std::string&) { return l.WriteRegister(1200, std::string(130, 'q'), 128); },
         "33:128:1200:64 33:128:1264:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim_->clearRequests();
        std::string out;
        EXPECT_EQ(c.run(link(), out), ResultCode::Success);
        EXPECT_EQ(describe(sim_->requests()), c.requests);
    }
    std::string five;
    ASSERT_EQ(link().ReadRegister(1000, 5, five, 128), ResultCode::Success);
    // The length is given because the expected bytes end in a zero, which a plain literal would
    // lose. The fifth byte is the low half of register 1002, which was not set here.
    EXPECT_EQ(five, std::string("\x11\x22\x44\xAB\x00", 5));
    // The high byte CD must survive a three-byte write: "xy" fills register 1100 as 0x7978, and
    // 'z' replaces only the low half of 1101, giving 0xCD7A.
    ASSERT_TRUE(sim_->setRegisters(128, 1101, {0xCD00}));
    ASSERT_EQ(link().WriteRegister(1100, "xyz", 128), ResultCode::Success);
    EXPECT_EQ(sim_->registers(128, 1100, 2), (std::vector<std::uint16_t>{'x' + 256 * 'y', 0xCD00 + 'z'}));
}

// A transport failure of a register transfer takes the link down; a clean exception reply (the
// controller answered and refused) and any coil failure leave it up.
TEST_F(LinkTransfers, RegisterFailuresTakeTheLinkDownCoilFailuresDoNot) {
    // Each row pairs a fault with one transfer and states both the result code and whether the
    // link still counts as connected right after it. The result code alone does not tell the two
    // outcomes apart: LinkReadFailed appears with the link up and with it down.
    struct Case {
        const char* name;
        sim::Fault fault;
        std::function<int(IGeneralEthernet&)> run;
        int result;
        bool connectedAfter;
    };
    const auto readRegister = [](IGeneralEthernet& l) {
        std::string out;
        return l.ReadRegister(3000, 4, out, 128);
    };
    const auto writeRegister = [](IGeneralEthernet& l) { return l.WriteRegister(1100, "ab", 128); };
    // Three bytes take a write, a read and a write, yet a refusal has to surface as
    // LinkWriteFailed for the call as a whole.
    const auto oddWrite = [](IGeneralEthernet& l) { return l.WriteRegister(1100, "abc", 128); };
    const Case cases[] = {
        {"register read refused", sim::Fault::ExceptionReply, readRegister, ResultCode::LinkReadFailed, true},
        {"register write refused", sim::Fault::ExceptionReply, writeRegister, ResultCode::LinkWriteFailed,
         true},
        {"odd register write refused", sim::Fault::ExceptionReply, oddWrite, ResultCode::LinkWriteFailed,
         true},
        {"register read, connection dropped", sim::Fault::DropConnection, readRegister,
         ResultCode::LinkReadFailed, false},
        {"register write, connection dropped", sim::Fault::DropConnection, writeRegister,
         ResultCode::LinkWriteFailed, false},
        {"register read, foreign answer", sim::Fault::WrongTransactionId, readRegister,
         ResultCode::LinkReadFailed, false},
        {"coil read refused", sim::Fault::ExceptionReply,
         [](IGeneralEthernet& l) {
             std::vector<std::uint8_t> out;
             return l.ReadCoil(0, 1, out, 13);
         },
         ResultCode::LinkReadFailed, true},
        {"coil write refused", sim::Fault::ExceptionReply,
         [](IGeneralEthernet& l) { return l.WriteCoil(1, {1}, 13); }, ResultCode::LinkWriteFailed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row must start on a live link, or the transfer would report LinkNotConnected
        // instead of the result of its fault.
        if (!link().IsConnected()) {
            ASSERT_EQ(link().Connect(), ResultCode::Success);
        }
        // The fault has to be used up by this row's transfer, since the plain read at the end of
        // the row must succeed.
        sim_->armFault(c.fault, 1);
        EXPECT_EQ(c.run(link()), c.result);
        EXPECT_EQ(link().IsConnected(), c.connectedAfter);
        // A dropped link comes back with the next connect; a kept one works on.
        if (!link().IsConnected()) {
            ASSERT_EQ(link().Connect(), ResultCode::Success);
        }
        std::string out;
        EXPECT_EQ(link().ReadRegister(3000, 4, out, 128), ResultCode::Success);
    }
}

// Refused reads of an area the controller does not serve keep the one connection: no reconnect,
// and the other callers' transfers go on.
TEST_F(LinkTransfers, RefusedReadsKeepTheConnection) {
    ASSERT_TRUE(waitUntil([&] { return sim_->clientCount() == 1; }));
    for (int i = 0; i < 20; ++i) {
        std::string out;
        EXPECT_EQ(link().ReadRegister(0, 2, out, 99), ResultCode::LinkReadFailed);
        // Checked after every read, because a drop followed by a reconnect could also end with a
        // client count of one. The pass number shows at which refusal the link was lost.
        ASSERT_TRUE(link().IsConnected()) << i;
    }
    std::string out;
    EXPECT_EQ(link().ReadRegister(3000, 4, out, 128), ResultCode::Success);
    EXPECT_EQ(sim_->clientCount(), 1u);
}

// In memory a coil is one byte, 0 or 1, and the request's quantity counts coils, not bytes. Two
// values written from coil 3 go out as one request, and any nonzero value switches a coil on: the
// 7 turns on coil 4.
TEST_F(LinkTransfers, CoilsReadAndWriteOneBytePerCoil) {
    std::vector<std::uint8_t> coils;  // coil 0: the controller is powered from its start
    ASSERT_EQ(link().ReadCoil(0, 2, coils, 13), ResultCode::Success);
    EXPECT_EQ(coils, (std::vector<std::uint8_t>{1, 0}));
    sim_->clearRequests();
    ASSERT_EQ(link().WriteCoil(3, {0, 7}, 13), ResultCode::Success);
    EXPECT_EQ(describe(sim_->requests()), "31:13:3:2");
    EXPECT_EQ(sim_->coil(13, 4), std::optional<bool>(true));
}

// Connect on a link that is already up replaces the connection instead of adding a second one.
TEST_F(LinkTransfers, ConnectClosesAndOpensAnew) {
    ASSERT_TRUE(waitUntil([&] { return sim_->clientCount() == 1; }));
    EXPECT_EQ(link().Connect(), ResultCode::Success);
    std::string out;
    EXPECT_EQ(link().ReadRegister(3000, 4, out, 128), ResultCode::Success);
    EXPECT_TRUE(waitUntil([&] { return sim_->clientCount() == 1; }));
    EXPECT_EQ(link().Disconnect(), ResultCode::Success);
    EXPECT_FALSE(link().IsConnected());
    EXPECT_EQ(link().ReadRegister(3000, 4, out, 128), ResultCode::LinkNotConnected);
    EXPECT_TRUE(waitUntil([&] { return sim_->clientCount() == 0; }));
}

// The passes are run by hand with no daemon started, so the keep-alives can be counted exactly. A
// keep-alive is a 1 written to register 20997 of area 136.
TEST_F(LinkTransfers, DaemonPassSendsTheKeepAliveWhenDue) {
    sim_->clearKeepAliveTimes();
    const auto start = std::chrono::steady_clock::now();
    wapper().onDaemonTick();
    EXPECT_EQ(sim_->keepAliveTimes().size(), 1u);
    EXPECT_EQ(sim_->registers(136, 20997, 1), std::vector<std::uint16_t>{1});
    wapper().onDaemonTick();
    // On a slow machine 400 ms may have gone by, and then a second keep-alive is rightly due. The
    // clock was started before the first pass, so a shorter reading proves that the second pass
    // came too early to send one.
    if (std::chrono::steady_clock::now() - start < 400ms) {
        EXPECT_EQ(sim_->keepAliveTimes().size(), 1u);
    }
    // After the reset the next pass sends without waiting out the interval. The count is a lower
    // bound because the second pass may already have sent one.
    link().ResetKeepAlive();
    wapper().onDaemonTick();
    EXPECT_GE(sim_->keepAliveTimes().size(), 2u);
}

TEST_F(LinkTransfers, DaemonKeepsTheLinkAliveAtItsPace) {
    ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
    sim_->clearKeepAliveTimes();
    ASSERT_TRUE(sim_->waitForKeepAlives(5));
    const auto times = sim_->keepAliveTimes();
    // If one keep-alive arrives 150 ms late and the next on time, the gap shrinks from 400 to 250
    // ms, which is the least allowed here.
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Due 400 ms after the last one; only the arrival of the earlier one can be late.
        EXPECT_GE(times[i] - times[i - 1], 250ms) << "keep-alive " << i;
    }
}

// The timer is shared by all robots in the process. After three starts, two from one robot and one
// from another, the first removal finds a task and the second finds none, so only one was
// registered.
TEST_F(LinkTransfers, SecondDaemonStartLeavesOneTask) {
    ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
    ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
    Robot* other = createRobot();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->link()->StartDaemon(), ResultCode::Success);
    TaskTimer* timer = TaskTimer::getInstance();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isEnabled());
    EXPECT_TRUE(timer->removeFirstTask());
    EXPECT_FALSE(timer->removeFirstTask());
    destroyRobot(other);
}

TEST_F(LinkTransfers, DroppedLinkIsReconnectedByTheNextDaemonPass) {
    ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return imagesAgree(); }));
    sim_->dropConnections();
    // Both sides are asked, because the link's own flag may stay true until a transfer fails on
    // the cut connection.
    ASSERT_TRUE(waitUntil([&] { return sim_->clientCount() == 1 && link().IsConnected(); }));
    // A fresh value must reach the robot's image, which shows that the cyclic reads resumed and
    // not just the connection. 42.5 is exact as a float, so comparing with == is sound.
    ASSERT_TRUE(sim_->setNumber("robCurrentPos", 42.5, 2));
    EXPECT_TRUE(waitUntil([&] { return robot_->baseHighInfo()->getRobCurrentPos()[2] == 42.5f; }));
}

// Stopping the daemon disables the timer but keeps the connection, so a direct read still works.
// That read must be the only request seen, which also requires that no pass is still running once
// StopDaemon has returned.
TEST_F(LinkTransfers, StoppedDaemonLeavesTheLinkAlone) {
    ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
    ASSERT_TRUE(sim_->waitForKeepAlives(1));
    ASSERT_EQ(link().StopDaemon(), ResultCode::Success);
    EXPECT_FALSE(TaskTimer::getInstance()->isEnabled());
    sim_->clearRequests();
    std::string out;
    EXPECT_EQ(link().ReadRegister(3000, 4, out, 128), ResultCode::Success);
    EXPECT_EQ(sim_->requests().size(), 1u);
}

// The robot ends its daemon before it lets go of the link: a pass in the middle of an exchange
// (the stand-in holds its replies back) is waited for, and later passes of the task left behind
// find the link gone. Run under ThreadSanitizer, this shows no pass touches a freed link.
TEST_F(LinkTransfers, DestroyingTheRobotWithItsDaemonRegisteredIsSafe) {
    ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
    ASSERT_TRUE(sim_->waitForKeepAlives(1));
    // Holding replies back for 100 ms stretches each exchange, so that the destruction below falls
    // inside one.
    sim_->setReplyDelay(100ms);
    sim_->setFault(sim::Fault::DelayReply, true);
    // The list is emptied first, so the request awaited next belongs to a pass whose reply is
    // still being held back.
    sim_->clearRequests();
    ASSERT_TRUE(waitUntil([&] { return !sim_->requests().empty(); })) << "no pass under way";
    // The owner forgot to stop the task thread: the task left behind finds its link gone.
    destroyRobot(robot_);
    sim_->setFault(sim::Fault::DelayReply, false);
    // The fixture's pointer would otherwise still name the destroyed robot.
    robot_ = createRobot();
    // Gives the task left behind time to run further passes after its link is gone.
    std::this_thread::sleep_for(150ms);
    ASSERT_NE(robot_, nullptr);
}

}  // namespace
