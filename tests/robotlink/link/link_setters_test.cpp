// What every setter queues: one command with the variable's group as cmdID and exactly one
// member named as the variable, the array limits, and the value forms worth a look.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "accessortable.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/tasktimer.h"

using namespace MurakRobot;
using linktest::Accessor;

namespace {

// Gives each test a new robot. The tests never connect a link or pump the command manager, so a
// queued command stays put until takePacket() removes it, and queue sizes can be checked exactly.
class Setters : public ::testing::Test {
protected:
    void SetUp() override {
        robot_ = createRobot();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // robot_ without a null check.
        ASSERT_NE(robot_, nullptr);
    }
    void TearDown() override {
        releaseTaskTimer();
        destroyRobot(robot_);
    }
    std::size_t queued() const { return robot_->cmdMgr()->queue()->size(); }
    // The packet at the head of the queue, taken off it.
    std::string takePacket() {
        std::string packet;
        robot_->cmdMgr()->queue()->pop(packet);
        return packet;
    }
    std::string takeText() {
        const std::string packet = takePacket();
        // The JSON text follows a 12-byte header. The size check keeps substr from throwing
        // std::out_of_range on a shorter packet, which then compares as empty text.
        return packet.size() > 12 ? packet.substr(12) : std::string();
    }
    // json goes in verbatim, so a text value must arrive already quoted and escaped. For example,
    // (1001, "axisNum", "-1") gives [{"cmdID":1001,"args":{"axisNum":-1}}].
    static std::string command(int group, const std::string& name, const std::string& json) {
        return "[{\"cmdID\":" + std::to_string(group) + ",\"args\":{\"" + name + "\":" + json + "}}]";
    }

    Robot* robot_ = nullptr;
};

TEST_F(Setters, EverySetterQueuesOneCommandNamingItsVariableAndGroup) {
    const auto& rows = linktest::settableAccessors();
    // Pins the table's size, since the loop alone would still pass if rows went missing. Adding or
    // removing a settable variable means changing this number.
    ASSERT_EQ(rows.size(), 185u);
    for (const Accessor& a : rows) {
        SCOPED_TRACE(a.cls + "::" + a.name);
        // Text rows get a fixed size of 8, and other rows their own count, so arrays are tested
        // full.
        const int elements = a.text ? 8 : a.count;
        ASSERT_EQ(a.set(*robot_, 1, elements), ResultCode::Success);
        // Holds for every row only because takeText() below empties the queue again before the
        // next setter runs.
        ASSERT_EQ(queued(), 1u);
        EXPECT_EQ(takeText(), command(a.group, a.name, a.json(1, elements)));
    }
}

TEST_F(Setters, ArraySettersTakeAtMostTheVariablesElementCount) {
    int arrays = 0;
    for (const Accessor& a : linktest::settableAccessors()) {
        // Text is left out because its length is not refused: ValueFormsOnTheWire queues a
        // 25-character name whole.
        if (a.count == 0 || a.text) {
            continue;
        }
        ++arrays;
        SCOPED_TRACE(a.cls + "::" + a.name);
        // One element too many must be refused before anything is queued, not cut to fit.
        EXPECT_EQ(a.set(*robot_, 2, a.count + 1), ResultCode::CmdValueTooLong);
        EXPECT_EQ(queued(), 0u);
        // For a count of 6 this sends 6, 5 and 0 elements. An empty array is valid and still
        // queues a command.
        for (int elements : {a.count, a.count - 1, 0}) {
            ASSERT_EQ(a.set(*robot_, 2, elements), ResultCode::Success);
            EXPECT_EQ(takeText(), command(a.group, a.name, a.json(2, elements)));
        }
    }
    EXPECT_EQ(arrays, 75);
}

TEST_F(Setters, ValueFormsOnTheWire) {
    struct Case {
        const char* name;
        std::function<int(Robot&)> set;
        int result;
        std::string text;  // empty: nothing queued
    };
    // The lambda below captures this by reference, so it must outlive the loop that runs the
    // cases.
    const std::string longName(25, 'n');
    // Limits belong to the variable, not the type: six extMaxSpeed values pass while six extSpeed
    // values are refused. Floats are written as doubles, so 0.1f becomes 0.10000000149011612 and a
    // whole 1 becomes 1.0. The blank ending "robSetJump " is part of the key.
    const Case cases[] = {
        {"startStop", [](Robot& r) { return r.programMgr()->setStartStop(1); }, ResultCode::Success,
         "[{\"cmdID\":1003,\"args\":{\"startStop\":1}}]"},
        {"signed axis number", [](Robot& r) { return r.axis()->setAxisNum(-1); }, ResultCode::Success,
         command(1001, "axisNum", "-1")},
        {"largest uint16", [](Robot& r) { return r.axis()->setCoord(65535); }, ResultCode::Success,
         command(1001, "coord", "65535")},
        {"float widened, not rounded", [](Robot& r) { return r.axis()->setJogSpeed(0.1f); }, ResultCode::Success,
         command(1001, "jogSpeed", "0.10000000149011612")},
        {"trailing blank kept", [](Robot& r) { return r.controll()->setRobSetJump(1.5f); }, ResultCode::Success,
         command(1002, "robSetJump ", "1.5")},
        {"clock after 2038", [](Robot& r) { return r.stateMgr()->setSetDataTime(4102444800ull); },
         ResultCode::Success, command(1008, "setDataTime", "4102444800")},
        {"negative zero pulse", [](Robot& r) { return r.stateMgr()->setRbzeroPluse({-5, 7}); }, ResultCode::Success,
         command(1008, "rbzeroPluse", "[-5,7]")},
        {"seven zero pulses", [](Robot& r) { return r.stateMgr()->setRbzeroPluse(std::vector<std::int64_t>(7, 1)); },
         ResultCode::CmdValueTooLong, ""},
        {"text longer than its field", [&](Robot& r) { return r.programMgr()->setMovePointName(longName); },
         ResultCode::Success, command(1003, "movePointName", "\"" + longName + "\"")},
        {"text with quote", [](Robot& r) { return r.programMgr()->setMovePointToolName("t\"1"); },
         ResultCode::Success, command(1003, "movePointToolName", "\"t\\\"1\"")},
        {"four axis steps", [](Robot& r) { return r.axis()->setAxiStep({1, 2, 3, 4}); }, ResultCode::CmdValueTooLong,
         ""},
        {"six positioner speeds", [](Robot& r) { return r.axis()->setExtSpeed(std::vector<float>(6, 1)); },
         ResultCode::CmdValueTooLong, ""},
        {"six external maximum speeds", [](Robot& r) { return r.controll()->setExtMaxSpeed(std::vector<float>(6, 1)); },
         ResultCode::Success, command(1002, "extMaxSpeed", "[1.0,1.0,1.0,1.0,1.0,1.0]")},
        {"three machine types", [](Robot& r) { return r.controll()->setExtMachineType({1, 2, 3}); },
         ResultCode::CmdValueTooLong, ""},
        {"twenty-five tool values", [](Robot& r) { return r.tool()->setTcpCaliPara4th(std::vector<float>(25, 1)); },
         ResultCode::CmdValueTooLong, ""},
        {"six external axes chosen", [](Robot& r) { return r.stateMgr()->setExselectAxisChx(std::vector<std::uint16_t>(6, 1)); },
         ResultCode::CmdValueTooLong, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set(*robot_), c.result);
        // A refused case must leave the queue empty, or its leftover would be counted in the next
        // case.
        EXPECT_EQ(queued(), c.text.empty() ? 0u : 1u);
        if (!c.text.empty()) {
            EXPECT_EQ(takeText(), c.text);
        }
    }
}

TEST_F(Setters, StartStopPacketStartsWithItsHeader) {
    ASSERT_EQ(robot_->programMgr()->setStartStop(1), ResultCode::Success);
    const std::string packet = takePacket();
    ASSERT_EQ(packet.size(), 12u + 39u);
    // The explicit length 12 is needed because the literal contains zero bytes, at which the plain
    // constructor would stop. The last four bytes hold the text length, low byte first: 0x27 is
    // 39.
    EXPECT_EQ(packet.substr(0, 12), std::string("\x01\x00\x00\x00\x00\x00\x00\x00\x27\x00\x00\x00", 12));
}

TEST_F(Setters, TwoCallsQueueTwoCommandsExceptWhereTheQueueFoldsThem) {
    robot_->programMgr()->setRunSpeed(1);
    robot_->programMgr()->setRunSpeed(2);
    EXPECT_EQ(queued(), 2u);
    // Drains both runSpeed commands so that the count below covers enableStatus alone.
    while (queued()) {
        takePacket();
    }
    robot_->axis()->setEnableStatus(1);
    robot_->axis()->setEnableStatus(0);
    EXPECT_EQ(queued(), 1u);
    // The later value survives the fold. The group is 1000 although other axis() setters use 1001,
    // so it follows the variable and not the object.
    EXPECT_EQ(takeText(), command(1000, "enableStatus", "0"));
}

}  // namespace
