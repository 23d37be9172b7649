// The robot root object: the batch write, the live read, the log hook, the factory functions
// and the pendant's holder with its link state.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/programmgr.h"
#include "robotlink/robotlinkholder.h"
#include "simlink.h"

using namespace MurakRobot;
using namespace linktest;

namespace {

// Pops until the queue is empty, so whatever one case queued cannot show up in the next. The first
// 12 bytes of each packet are cut off and only the text after them is kept; substr throws if a
// packet is shorter than that.
std::vector<std::string> drainTexts(Robot& robot) {
    std::vector<std::string> texts;
    std::string packet;
    while (robot.cmdMgr()->queue()->pop(packet)) {
        texts.push_back(packet.substr(12));
    }
    return texts;
}

// setValues gathers the named values by command group and queues one packet per group. The cases
// share one robot and are judged by both the return code and the exact packets left in its queue,
// so order, grouping and number format all count.
TEST(RobotBatchWrite, OneCommandPerGroupInGroupOrder) {
    Robot* robot = createRobot();
    ASSERT_NE(robot, nullptr);
    struct Case {
        const char* name;
        std::map<std::string, Value> values;
        int result;
        std::vector<std::string> texts;
    };
    // The expected packets follow the group number, not the order in which the values are written
    // here: axisNum and jogSpeed share 1001, which comes before runSpeed's 1003. Names that are
    // unknown or read-only are passed over as long as one writable value remains; with none left
    // the call fails and queues nothing. A failure code does not mean an empty queue, though: in
    // the empty-value case 1001 and 1003 are already queued when weldStart ends the call.
    const Case cases[] = {
        {"two groups",
         {{"runSpeed", Value(std::uint16_t(30))},
          {"jogSpeed", Value(2.5f)},
          {"axisNum", Value(std::int16_t(-2))}},
         ResultCode::Success,
         {"[{\"cmdID\":1001,\"args\":{\"axisNum\":-2,\"jogSpeed\":2.5}}]",
          "[{\"cmdID\":1003,\"args\":{\"runSpeed\":30}}]"}},
        {"read-only only", {{"robCurrentPos", Value(1.0f)}}, ResultCode::Failed, {}},
        {"unknown and read-only skipped",
         {{"nothing", Value(std::uint16_t(1))},
          {"robErrorCode", Value(std::uint16_t(1))},
          {"clearError", Value(std::uint16_t(1))}},
         ResultCode::Success,
         {"[{\"cmdID\":1008,\"args\":{\"clearError\":1}}]"}},
        {"trailing blank is part of the name",
         {{"robSetJump", Value(1.0f)}, {"robSetJump ", Value(0.5f)}},
         ResultCode::Success,
         {"[{\"cmdID\":1002,\"args\":{\"robSetJump \":0.5}}]"}},
        {"empty value stops at its group",
         {{"runSpeed", Value(std::uint16_t(1))}, {"weldStart", Value()}, {"jogSpeed", Value(1.5f)}},
         ResultCode::LinkZeroLengthOrFraming,
         {"[{\"cmdID\":1001,\"args\":{\"jogSpeed\":1.5}}]", "[{\"cmdID\":1003,\"args\":{\"runSpeed\":1}}]"}},
        {"nothing", {}, ResultCode::Failed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(robot->setValues(c.values), c.result);
        EXPECT_EQ(drainTexts(*robot), c.texts);
    }
    releaseTaskTimer();
    destroyRobot(robot);
}

// The timer has to be enabled in each round even though the round before released it, so creating
// a robot after a release must work repeatedly.
TEST(RobotFactory, DestroyOfNullDoesNothingAndRobotsComeAndGo) {
    destroyRobot(nullptr);
    for (int i = 0; i < 3; ++i) {
        Robot* robot = createRobot();
        ASSERT_NE(robot, nullptr);
        EXPECT_NE(robot->cmdMgr(), nullptr);
        EXPECT_NE(robot->link(), nullptr);
        EXPECT_NE(robot->handWheel(), nullptr);
        EXPECT_TRUE(TaskTimer::getInstance()->isEnabled());
        releaseTaskTimer();
        destroyRobot(robot);
    }
}

using RobotLive = LiveLink;

// An index past the end or an unknown name fails and leaves the output as it was. axisSpeed has
// six elements, so index 5 reads 6.25 and index 6 fails. 4102444800 and 4000000000 lie above
// 2147483647 and would come out negative if read as signed 32-bit numbers. movePointName is the
// odd one: it reports success yet leaves the output untouched, so success alone does not prove
// that a value was delivered.
TEST_F(RobotLive, ReadValueReadsOneElementFromTheController) {
    ASSERT_TRUE(sim_->setVariable("axisSpeed", "[12.5,2,3,4,5,6.25]"));
    ASSERT_TRUE(sim_->setVariable("axisNum", "-3"));
    ASSERT_TRUE(sim_->setVariable("setDataTime", "4102444800"));
    ASSERT_TRUE(sim_->setVariable("plusePerCircle", "[1,2,3,4,5,4000000000]"));
    ASSERT_TRUE(sim_->setVariable("movePointName", "\"home\""));
    struct Case {
        const char* name;
        std::uint16_t index;
        int result;
        const char* text;  // the output afterwards; it starts as "unchanged"
    };
    const Case cases[] = {
        {"axisSpeed", 0, ResultCode::Success, "12.500000"},
        {"axisSpeed", 5, ResultCode::Success, "6.250000"},
        {"axisSpeed", 6, ResultCode::Failed, "unchanged"},
        {"axisNum", 0, ResultCode::Success, "-3"},
        {"axisNum", 1, ResultCode::Failed, "unchanged"},
        {"setDataTime", 0, ResultCode::Success, "4102444800"},
        {"plusePerCircle", 5, ResultCode::Success, "4000000000"},
        {"movePointName", 0, ResultCode::Success, "unchanged"},
        {"robSetJump", 0, ResultCode::Failed, "unchanged"},
        {"noSuchVariable", 0, ResultCode::Failed, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "[" + std::to_string(c.index) + "]");
        std::string out = "unchanged";
        EXPECT_EQ(robot_->readValue(c.name, c.index, out), c.result);
        EXPECT_EQ(out, c.text);
    }
    // The live read leaves the image alone.
    EXPECT_EQ(robot_->baseHighInfo()->statusImage()[0], 0);
}

// A closed link and a missing link object give different codes, and neither touches the output.
// The pointer is put back before the test ends, so the fixture finds its link again.
TEST_F(RobotLive, ReadValueReportsTheLinksTrouble) {
    std::string out = "unchanged";
    link().Disconnect();
    EXPECT_EQ(robot_->readValue("axisSpeed", 0, out), ResultCode::LinkNotConnected);
    IGeneralEthernet* own = robot_->link();
    robot_->link() = nullptr;
    EXPECT_EQ(robot_->readValue("axisSpeed", 0, out), ResultCode::CmdNoLinkObject);
    robot_->link() = own;
    EXPECT_EQ(out, "unchanged");
}

// OnKeepAlive looks up the link through the robot, so clearing that pointer changes what it logs
// even when it is called on the object itself. Exactly two lines are expected from three calls:
// the one after the reconnect succeeds and logs nothing.
TEST_F(RobotLive, KeepAliveFailuresGoToTheLogHook) {
    std::vector<std::string> lines;
    robot_->setLogHandler([&lines](const std::string& line) { lines.push_back(line); });
    // Taken before the pointer is cleared, both to call the keep-alive without it and to restore
    // it afterwards.
    NetWorkWapper& own = wapper();
    link().Disconnect();
    own.OnKeepAlive();
    robot_->link() = nullptr;
    own.OnKeepAlive();
    robot_->link() = &own;
    ASSERT_EQ(link().Connect(), ResultCode::Success);
    own.OnKeepAlive();
    EXPECT_EQ(lines, (std::vector<std::string>{"[NetWorkWapper::OnKeepAlive] WriteRegister failed. ret:50106",
                                               "[NetWorkWapper::OnKeepAlive] general_ethernet is empty"}));
}

// Release goes further than Disconnect: a later Connect fails with LinkNoContext instead of
// reopening the link.
TEST_F(RobotLive, FailedConnectIsNotLoggedInThePendant) {
    std::vector<std::string> lines;
    robot_->setLogHandler([&lines](const std::string& line) { lines.push_back(line); });
    link().Release();
    EXPECT_EQ(link().Connect(), ResultCode::LinkNoContext);
    EXPECT_TRUE(lines.empty());
}

// The state is 0 without a usable answer, 1 when connected to an unpowered controller and 2 when
// it is powered. The holder is shared by the whole process, so the first check needs its robot to
// be still unconnected.
TEST(RobotLinkHolder, ReportsTheControllersRunState) {
    auto controller = startSim();
    ASSERT_TRUE(controller);
    RobotLinkHolder& holder = RobotLinkHolder::getInstance();
    EXPECT_EQ(&holder, &RobotLinkHolder::getInstance());
    Robot* robot = holder.getRobot();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(holder.getTcpState(), 0);
    controller->setPowered(false);
    ASSERT_EQ(connectTo(*robot, controller->port()), ResultCode::Success);
    EXPECT_EQ(holder.getTcpState(), 1);
    controller->setPowered(true);
    EXPECT_EQ(holder.getTcpState(), 2);
    // Armed for a single reply: the next query gets the exception and reports 0, and the one after
    // it reports 2 again with no reconnect between them.
    controller->armFault(sim::Fault::ExceptionReply, 1);
    EXPECT_EQ(holder.getTcpState(), 0);
    EXPECT_EQ(holder.getTcpState(), 2);
    robot->link()->Release();
    EXPECT_EQ(holder.getTcpState(), 0);
    controller->stop();
}

}  // namespace
