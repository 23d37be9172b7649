// The controller's behaviour behind its registers, without the network: the command mailbox
// state machine, applying commands to the image, the reply mailbox, the signal tables and the
// faults that act on the image.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "mailbox.h"
#include "sim/armkinematics.h"
#include "sim/controllercore.h"

namespace sim {
namespace {

// Fixture shared by the tests below. googletest builds a new one for each test, so every test
// starts with a preset image, empty mailboxes, no faults set and its own log. Commands take effect
// inside the call that announces the register write, and time passes only through tick, so a test
// can check results right after each step without waiting.
class CoreTest : public ::testing::Test {
protected:
    // The log callback captures this and appends to log_, so the core must not outlive the fixture
    // or be moved to another one.
    CoreTest() : core_(6, faults_, [this](const std::string& line) { log_.push_back(line); }) {}

    // These are the live registers. Writing to them directly tells the core nothing; a test that
    // plays the client must call registersWritten afterwards.
    RegisterBank& area128() { return *core_.bank(ControllerCore::kCommandArea); }
    RegisterBank& area136() { return *core_.bank(ControllerCore::kSignalArea); }

    // The override replaces only the length given in the mailbox header, so a test can announce 0
    // or 3989 bytes while the text itself stays intact.
    void send(const std::string& text, int64_t lengthOverride = -1) {
        postToMailbox(core_, text, lengthOverride);
    }

    // Puts cmdID before args, the order the mailbox insists on. The args text is inserted as it
    // stands, so callers write the quotes themselves: command(1003, "\"runSpeed\":55") gives
    // [{"cmdID":1003,"args":{"runSpeed":55}}].
    static std::string command(int cmdId, const std::string& args) {
        return "[{\"cmdID\":" + std::to_string(cmdId) + ",\"args\":{" + args + "}}]";
    }

    // Uses EXPECT because ASSERT needs a function returning void. An unknown name therefore marks
    // the test as failed, and the default place is still returned and read by the caller.
    VariablePlace place(const std::string& name) {
        VariablePlace p;
        EXPECT_TRUE(StatusImage::find(name, p)) << name;
        return p;
    }
    // The index counts elements of the variable from 0, not registers, so joint 2 of
    // robCurrentAngel is index 1.
    double real(const std::string& name, int index = 0) { return core_.image().real(place(name), index); }
    int64_t integer(const std::string& name, int index = 0) {
        return core_.image().integer(place(name), index);
    }
    // Tests compare this only with an earlier reading or with zero, so they do not depend on how
    // far one change moves it.
    uint32_t counter(StatusImage::Block block) { return core_.image().counter(block); }
    // The pendant is there: it writes the keep-alive word, then time passes.
    bool aliveFor(double seconds) {
        // The order matters: the keep-alive restarts the count of silence before the time passes,
        // so a tick of up to one second moves in full. Only the notice is given; the word's value
        // is not set. The result is that of tick, true when something changed.
        core_.registersWritten(ControllerCore::kSignalArea, ControllerCore::kKeepAliveRegister, 1);
        return core_.tick(seconds);
    }

    // Tests flip switches here after the core was built and the core sees them. It is declared
    // before core_, so it is built earlier and destroyed later.
    FaultSwitches faults_;
    std::vector<std::string> log_;
    // Must stay the last member: its constructor receives faults_ and a callback that writes to
    // log_, so both have to exist before it and outlive it.
    ControllerCore core_;
};

TEST_F(CoreTest, StartsWithPresetImageAndMovedCounters) {
    EXPECT_EQ(integer("keyBytesSize"), 3096);
    EXPECT_EQ(integer("robType"), 6);
    EXPECT_EQ(integer("robVersionMajor_t"), 1);
    EXPECT_EQ(integer("robBuildData"), 0x20240315);
    // The counters have already moved before any command, so a client that starts from zero sees a
    // change on its first poll.
    EXPECT_NE(counter(StatusImage::Block::Status), 0u);
    EXPECT_NE(counter(StatusImage::Block::Parameters), 0u);
    EXPECT_EQ(core_.commandMailbox().statusWord(), 0);
}

// The mailbox state machine: what is taken, what is refused, and that the word is freed.
TEST_F(CoreTest, MailboxTakesAppliesOrRefusesAndFreesTheWord) {
    // One command and the outcome expected of it. The name only labels failures through
    // SCOPED_TRACE.
    struct Case {
        const char* name;
        std::string text;
        int64_t length;  // -1: the text's own length
        bool accepted;
        // Searched for as a substring. Accepted cases give an empty string, which is found in any
        // text, so the check holds for them trivially.
        const char* reason;  // part of the refusal's reason
    };
    // The order matters. The first two cases set runSpeed to 55 and axisNum to -3, and the refused
    // ones that follow must leave those values alone. The case with two members carries a valid 56
    // ahead of the unknown name, so applying members one by one before checking them all would
    // show up as 56.
    const Case cases[] = {
        {"one member", command(1003, "\"runSpeed\":55"), -1, true, ""},
        {"several members of one group", command(1001, "\"axisNum\":-3,\"jogSpeed\":12.5"), -1, true, ""},
        {"no members", command(1002, ""), -1, true, ""},
        {"unknown variable", command(1003, "\"runSped\":1"), -1, false, "unknown variable"},
        {"wrong group", command(1002, "\"runSpeed\":1"), -1, false, "group 1003"},
        {"read-only status variable", command(0, "\"robMoving\":1"), -1, false, "group 0"},
        {"one bad member refuses all", command(1003, "\"runSpeed\":56,\"nosuch\":1"), -1, false, "nosuch"},
        {"out of range", command(1003, "\"runSpeed\":70000"), -1, false, "out of range"},
        {"negative for unsigned", command(1003, "\"runSpeed\":-1"), -1, false, "out of range"},
        {"real for integer", command(1003, "\"runSpeed\":1.5"), -1, false, "real"},
        {"array for scalar", command(1003, "\"runSpeed\":[1]"), -1, false, "array"},
        {"too many elements", command(1001, "\"axisStopTime\":[1,2,3,4,5,6,7]"), -1, false, "7 elements"},
        {"text too long", command(1003, "\"movePointName\":\"abcdefghijklmnopqrstu\""), -1, false, "longer"},
        {"not JSON", "[{\"cmdID\":1003,", -1, false, "not JSON"},
        {"root not an array", "{\"cmdID\":1003,\"args\":{}}", -1, false, "root"},
        {"two commands in the root", "[{\"cmdID\":1003,\"args\":{}},{\"cmdID\":1003,\"args\":{}}]", -1, false,
         "root"},
        {"members out of order", "[{\"args\":{},\"cmdID\":1003}]", -1, false, "in this order"},
        {"zero length", command(1003, "\"runSpeed\":1"), 0, false, "empty"},
        {"length beyond the mailbox", command(1003, "\"runSpeed\":1"), 3989, false, "beyond the mailbox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the records of earlier cases, so that the size is 1 and front() is the record of
        // this case.
        core_.clearCommands();
        const int64_t runSpeed = integer("runSpeed");
        // Both readings must be taken before the send, as they are the state a refused command has
        // to preserve.
        const uint32_t before = counter(StatusImage::Block::Parameters);
        send(c.text, c.length);
        // The word becomes 4 for refused commands as well; a client waiting for it would otherwise
        // hang after a bad command.
        EXPECT_EQ(core_.commandMailbox().statusWord(), 4);
        ASSERT_EQ(core_.commands().size(), 1u);
        const AppliedCommand& record = core_.commands().front();
        EXPECT_EQ(record.accepted, c.accepted) << record.reason;
        EXPECT_NE(record.reason.find(c.reason), std::string::npos) << record.reason;
        // The counter moves exactly when the command is accepted. That includes the command with
        // no members, which changes no value but still counts.
        EXPECT_EQ(counter(StatusImage::Block::Parameters) != before, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(integer("runSpeed"), runSpeed);
        }
    }
    // The values of the accepted cases have survived all the refusals after them.
    EXPECT_EQ(integer("runSpeed"), 55);
    EXPECT_EQ(integer("axisNum"), -3);
    EXPECT_EQ(real("jogSpeed"), 12.5);
}

TEST_F(CoreTest, MailboxWaitsForTheWordTwo) {
    const std::string text = command(1003, "\"runSpeed\":77");
    // A packet built by hand: 12 bytes of header, then the text. Bytes go into registers low byte
    // first, so packet[0] is the low half of register 0, the state word, and packet[8] that of
    // register 4, the length. The text starts at register 6.
    std::vector<uint8_t> packet(12, 0);
    packet[0] = 1;
    // One byte is enough for the length here because the text is 39 bytes long; a text of 256
    // bytes or more would need the next byte too.
    packet[8] = static_cast<uint8_t>(text.size());
    packet.insert(packet.end(), text.begin(), text.end());
    area128().writeBytes(0, packet.data(), packet.size());
    // The notice covers the whole packet, but with the word at 1 the core must leave the text
    // alone: a client may still be writing it.
    core_.registersWritten(ControllerCore::kCommandArea, 0, 64);
    EXPECT_EQ(core_.commandMailbox().statusWord(), 1);
    EXPECT_TRUE(core_.commands().empty());

    // Only the word changes now. The command is read from the registers filled earlier, so a
    // client may send the text and the word in separate writes.
    area128().setReg(0, 2);
    core_.registersWritten(ControllerCore::kCommandArea, 0, 1);
    EXPECT_EQ(core_.commandMailbox().statusWord(), 4);
    ASSERT_EQ(core_.commands().size(), 1u);
    EXPECT_EQ(core_.commands().front().cmdId, 1003u);
    // A record keeps each member as a name and the text of its value, so the number 77 appears as
    // "77".
    EXPECT_EQ(core_.commands().front().members,
              (std::vector<std::pair<std::string, std::string>>{{"runSpeed", "77"}}));
    EXPECT_EQ(core_.commands().front().text, text);
}

// How each element type lands in the registers of the image.
TEST_F(CoreTest, CommandValuesLandInTheImageByElementType) {
    // A command and the raw registers it must produce, checked without the image's own readers so
    // that word and byte order are tested too.
    struct Case {
        const char* name;
        int cmdId;
        std::string args;
        const char* variable;
        std::vector<uint16_t> registers;  // expected from the variable's first register
        // Counted in elements, not registers: 2 means the four registers after the expected ones
        // are compared with what they held before the command.
        size_t kept = 0;                  // two-register elements after these keep what they held
    };
    // Values of several registers go low word first: 305419896 is 0x12345678 and lands as 0x5678,
    // 0x1234, and 12.5 as a float is 0x41480000, so 0x0000, 0x4148. Negative numbers are two's
    // complement, so -3 in 16 bits is 0xFFFD. Text is packed low byte first: 't' (0x74) and 'o'
    // (0x6F) make 0x6F74. The type comes from the variable and not from the JSON, which is why 1
    // sent to "robSetJump " is stored as the float 1.0.
    const Case cases[] = {
        {"int16", 1001, "\"axisNum\":-3", "axisNum", {0xFFFD}},
        {"uint16 from true", 1003, "\"isCompile\":true", "isCompile", {1}},
        {"uint16 from a whole real", 1003, "\"stopRow\":2.0", "stopRow", {2}},
        {"uint32, low word first", 1004, "\"tcpPotStatus\":305419896", "tcpPotStatus", {0x5678, 0x1234}},
        {"uint64", 1008, "\"setDataTime\":1700000000", "setDataTime", {0xF100, 0x6553, 0, 0}},
        {"int64 array, first element only",
         1008,
         "\"rbzeroPluse\":[-2]",
         "rbzeroPluse",
         {0xFFFE, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0}},
        {"float", 1001, "\"jogSpeed\":12.5", "jogSpeed", {0x0000, 0x4148}},
        {"float array, elements not given kept",
         1001,
         "\"axiStep\":[1,2.5]",
         "axiStep",
         {0x0000, 0x3F80, 0x0000, 0x4020},
         2},
        {"uint16 array", 1010, "\"handWheelSpeedIO\":[7,8,9]", "handWheelSpeedIO", {7, 8, 9}},
        {"text, zero padded",
         1003,
         "\"movePointToolName\":\"tool1\"",
         "movePointToolName",
         {0x6F74, 0x6C6F, 0x0031, 0, 0}},
        {"trailing blank in the name", 1002, "\"robSetJump \":1", "robSetJump ", {0x0000, 0x3F80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t first = StatusImage::registerOf(place(c.variable));
        // The kept elements start right after the expected registers. For axiStep four registers
        // are expected, so registers 4 to 7 of the variable are the ones to hold.
        const auto after = static_cast<uint32_t>(c.registers.size());
        std::vector<uint16_t> held;
        // Read before the send, since afterwards a wrongly cleared element could not be told from
        // one that was zero all along.
        for (uint32_t i = 0; i < 2 * c.kept; ++i) {
            held.push_back(area128().reg(first + after + i));
        }
        send(command(c.cmdId, c.args));
        // Records pile up over the cases here, so back() is the one just sent. The assertion ends
        // the whole test, as the registers of a refused command would prove nothing.
        ASSERT_TRUE(core_.commands().back().accepted) << core_.commands().back().reason;
        for (size_t i = 0; i < c.registers.size(); ++i) {
            EXPECT_EQ(area128().reg(first + static_cast<uint32_t>(i)), c.registers[i]) << "register " << i;
        }
        for (uint32_t i = 0; i < held.size(); ++i) {
            EXPECT_EQ(area128().reg(first + after + i), held[i]) << "kept register " << after + i;
        }
    }
}

// The plausible controller: what follows from the commands a pendant sends.
TEST_F(CoreTest, ServoJogStartStopAndClearError) {
    // Only the place is looked up once; each real() call reads the registers anew. Index 1 is the
    // second joint, the one axisNum 2 moves.
    const VariablePlace angles = place("robCurrentAngel");
    const double start = core_.image().real(angles, 1);

    // The press is refused for motion but stays in the image, which is why switching the servo on
    // below starts the jog without a new press.
    send(command(1001, "\"coord\":5,\"axisNum\":2,\"pressFlag\":1"));
    EXPECT_FALSE(core_.robot().jogging()) << "no jog with the servo off";
    EXPECT_EQ(real("robCurrentAngel", 1), start);

    send(command(1000, "\"enableType\":1"));
    EXPECT_EQ(integer("enableStatus"), 1);
    EXPECT_TRUE(core_.robot().jogging()) << "the held jog starts once the servo is on";
    EXPECT_EQ(integer("robMoving"), 1);

    // Taken once the jog is running, so that the change seen after the tick comes from the motion
    // and not from the servo command.
    const uint32_t status = counter(StatusImage::Block::Status);
    aliveFor(1.0);  // 50 % of 20 degrees per second
    EXPECT_DOUBLE_EQ(real("robCurrentAngel", 1), start + 10);
    EXPECT_DOUBLE_EQ(real("robTargetAngel", 1), start + 10);
    EXPECT_NE(counter(StatusImage::Block::Status), status);

    // The sign of axisNum is the direction and its size the axis, counted from 1. The button is
    // still held, so the jog turns round without a new press: half a second at 10 degrees per
    // second takes start + 10 back to start + 5.
    send(command(1001, "\"axisNum\":-2"));
    aliveFor(0.5);
    EXPECT_DOUBLE_EQ(real("robCurrentAngel", 1), start + 5);

    send(command(1001, "\"coord\":1,\"axisNum\":3"));
    // Must be read after the change of frame, because robCurrentPos showed joint angles until then
    // and index 2 would have been the third joint.
    const double z = real("robCurrentPos", 2);
    aliveFor(1.0);
    EXPECT_DOUBLE_EQ(real("robCurrentPos", 2), z + 10);
    EXPECT_EQ(integer("robCurrentCoordNum"), 1);

    // Mechanical unit 1 moves the external axes, whatever the coordinate system.
    send(command(1001, "\"mechanicalUnit\":1,\"axisNum\":2"));
    const double ext = real("extAxisFeedbackTheta", 1);
    aliveFor(1.0);
    EXPECT_DOUBLE_EQ(real("extAxisFeedbackTheta", 1), ext + 10);
    EXPECT_DOUBLE_EQ(real("robCurrentPos", 2), z + 10);
    // No time passes between this and the release, so the robot's own position stays where it was
    // checked.
    send(command(1001, "\"mechanicalUnit\":0"));

    send(command(1001, "\"pressFlag\":0"));
    EXPECT_FALSE(core_.robot().jogging());
    EXPECT_EQ(integer("robMoving"), 0);
    aliveFor(1.0);
    EXPECT_DOUBLE_EQ(real("robCurrentPos", 2), z + 10);

    ASSERT_TRUE(core_.robot().powered());
    send(command(1003, "\"startStop\":1"));
    EXPECT_EQ(integer("threadRunning"), 1);
    EXPECT_TRUE(core_.robot().powered());
    send(command(1003, "\"startStop\":0"));
    EXPECT_EQ(integer("threadRunning"), 0);
    EXPECT_TRUE(core_.robot().powered()) << "a stopped program leaves the controller powered";

    // The answer is bit 1, added while bit 0 is set: 1 becomes 3. In the next command 6 is binary
    // 110, with bit 0 clear, so bit 1 is taken out and 4 remains.
    send(command(1003, "\"plcRunStop\":1"));
    EXPECT_EQ(integer("plcRunStop"), 3) << "the download's request is answered";
    send(command(1003, "\"plcRunStop\":6"));
    EXPECT_EQ(integer("plcRunStop"), 4) << "the answer goes with the request";

    std::string why;
    rapidjson::Document code;
    code.Parse("1234");
    // Sets the status variable directly, past the mailbox, which refuses commands for such
    // variables.
    ASSERT_TRUE(core_.robot().setVariable("robErrorCode", code, why)) << why;
    EXPECT_EQ(integer("robErrorCode"), 1234);
    // Read after the error was set up, so the change below can only come from clearing it.
    const uint32_t beforeClear = counter(StatusImage::Block::Status);
    send(command(1008, "\"clearError\":1"));
    EXPECT_EQ(integer("robErrorCode"), 0);
    // The request clears itself once served, so a client can raise it again by writing 1.
    EXPECT_EQ(integer("clearError"), 0);
    EXPECT_NE(counter(StatusImage::Block::Status), beforeClear);

    send(command(1008, "\"softStart\":1"));
    EXPECT_EQ(integer("softStart"), 0) << "a restart request is taken and cleared";

    send(command(1000, "\"enableType\":0"));
    EXPECT_EQ(integer("enableStatus"), 0);
}

// The download's answer: after a delay counted by the ticks, or never; the request's
// clearing always takes the answer back, also while one is on its way.
TEST_F(CoreTest, DownloadAnswerWaitsForItsDelayOrNeverComes) {
    // The delay runs on tick time. 0.2 s is short of 0.3 s, and the next 0.15 s brings the sum to
    // 0.35 s, so the answer comes within the second tick: 5 (binary 101) becomes 7 (111).
    core_.robot().setDownloadAnswer(0.3);
    send(command(1003, "\"plcRunStop\":5"));
    EXPECT_EQ(integer("plcRunStop"), 5);
    core_.tick(0.2);
    EXPECT_EQ(integer("plcRunStop"), 5) << "not before the delay";
    EXPECT_TRUE(core_.tick(0.15)) << "the answer counts as a change";
    EXPECT_EQ(integer("plcRunStop"), 7);
    send(command(1003, "\"plcRunStop\":6"));
    EXPECT_EQ(integer("plcRunStop"), 4) << "bit 1 goes with bit 0, bit 2 stays";

    send(command(1003, "\"plcRunStop\":1"));
    core_.tick(0.2);
    // Withdrawn after 0.2 s of the 0.3 s. The next tick takes the sum to 0.4 s, past the delay, so
    // an answer that was not cancelled would appear there.
    send(command(1003, "\"plcRunStop\":0"));
    core_.tick(0.2);
    EXPECT_EQ(integer("plcRunStop"), 0) << "a withdrawn request is not answered";

    // No value means no answer at all, which 100 s of ticks confirm; a delay of 0.0 means the
    // answer comes with the command itself.
    core_.robot().setDownloadAnswer(std::nullopt);
    send(command(1003, "\"plcRunStop\":1"));
    core_.tick(100.0);
    EXPECT_EQ(integer("plcRunStop"), 1);
    core_.robot().setDownloadAnswer(0.0);
    send(command(1003, "\"plcRunStop\":1"));
    EXPECT_EQ(integer("plcRunStop"), 3) << "at once again";
}

TEST_F(CoreTest, ASingleStepMovesThreadZeroOneRowAndStops) {
    EXPECT_EQ(integer("runMode"), 1) << "a fresh controller runs cycles";
    send(command(1003, "\"runMode\":0"));
    // One row for each of five threads. The second has a row of its own, 3, to show that a step
    // touches thread 0 only.
    send(command(1003, "\"prgRow\":[7,3,0,0,0]"));
    for (int step = 1; step <= 2; ++step) {
        // Put back to 0 before each step, so that the 1 checked below is set by this step and not
        // left over from the last one.
        send(command(1003, "\"updateRowFlag\":0"));
        // One step runs to its end within the command: the row goes from 7 to 8, then to 9 on the
        // second pass, and startStop falls back to 0 by itself, ready for the next start.
        send(command(1003, "\"startStop\":1"));
        EXPECT_EQ(integer("prgRow", 0), 7 + step);
        EXPECT_EQ(integer("prgRow", 1), 3) << "other threads keep their rows";
        EXPECT_EQ(integer("updateRowFlag"), 1);
        EXPECT_EQ(integer("startStop"), 0);
        EXPECT_EQ(integer("threadRunning"), 0);
        EXPECT_TRUE(core_.robot().powered());
    }

    send(command(1003, "\"runMode\":2"));
    send(command(1003, "\"startStop\":1"));
    EXPECT_EQ(integer("threadRunning"), 1) << "a cycle run keeps running";
    // Still the 9 left by the second step: starting a cycle run does not move the row.
    EXPECT_EQ(integer("prgRow", 0), 9);
}

TEST_F(CoreTest, JointJogStopsAtTheAngleLimit) {
    send(command(1000, "\"enableType\":1"));
    send(command(1001, "\"coord\":5,\"axisNum\":1,\"pressFlag\":1"));
    // At 10 degrees per second this asks for 200 degrees, well past the limit. It is split into
    // ticks of one second, each with a keep-alive, because a single tick of 20 s would be cut off
    // by the dead man.
    for (int i = 0; i < 20; ++i) {
        aliveFor(1.0);
    }
    // Rules out an unset limit: joint 1 starts at 0, so with a limit of 0 the next check would
    // pass without any motion.
    EXPECT_GT(real("robMaxAngle", 0), 0);
    EXPECT_DOUBLE_EQ(real("robCurrentAngel", 0), real("robMaxAngle", 0));
}

TEST_F(CoreTest, RepliesWaitForTheAcknowledgement) {
    core_.postReply("first");
    core_.postReply("second");
    // What a client sees of a waiting reply: the word 2 at register 2000, the length in bytes at
    // 2004 and the text from 2006.
    auto expectReply = [this](const std::string& payload) {
        EXPECT_EQ(area128().reg(2000), 2);
        EXPECT_EQ(area128().u32(2004), payload.size());
        EXPECT_EQ(area128().readText(2006, payload.size()), payload);
    };
    expectReply("first");
    // A notice that covers the word is not enough. It still holds 2, so the first reply stays and
    // the second keeps waiting in the queue.
    core_.registersWritten(ControllerCore::kCommandArea, 2000, 6);  // not acknowledged yet
    expectReply("first");

    area128().setReg(2000, 4);
    core_.registersWritten(ControllerCore::kCommandArea, 2000, 1);
    expectReply("second");
    EXPECT_EQ(core_.replyMailbox().acknowledged(), 1u);

    // With the queue empty there is nothing to post, so the client's 4 stays in the word while the
    // acknowledgement is still counted.
    area128().setReg(2000, 4);
    core_.registersWritten(ControllerCore::kCommandArea, 2000, 1);
    EXPECT_EQ(area128().reg(2000), 4);
    EXPECT_EQ(core_.replyMailbox().acknowledged(), 2u);

    core_.postReply(std::string(5000, 'x'));
    EXPECT_EQ(area128().u32(2004), 1988u) << "a payload is cut to the mailbox";
    // Frees the mailbox; otherwise the automatic reply below would queue behind the long one.
    area128().setReg(2000, 4);
    core_.registersWritten(ControllerCore::kCommandArea, 2000, 1);

    core_.setAutoReply(true);
    send(command(1003, "\"runSpeed\":1"));
    expectReply("{\"cmdID\":1003,\"result\":50001}");
}

TEST_F(CoreTest, ImageFaults) {
    // While this fault is on, the posted command is not even applied: the word stays 2 and no
    // record is made.
    faults_.set(Fault::MailboxNeverFreed, true);
    send(command(1003, "\"runSpeed\":42"));
    EXPECT_EQ(core_.commandMailbox().statusWord(), 2);
    EXPECT_TRUE(core_.commands().empty());
    faults_.set(Fault::MailboxNeverFreed, false);
    // Flipping the switch alone does not wake the core. This call makes it look at the mailbox
    // again and apply the command that was left there.
    core_.faultChanged(Fault::MailboxNeverFreed);
    EXPECT_EQ(core_.commandMailbox().statusWord(), 4);
    EXPECT_EQ(integer("runSpeed"), 42);

    // No faultChanged is needed here, since the switch is looked at when a command is applied. The
    // value still lands, so a client that reads only on a counter change would miss it.
    faults_.set(Fault::FrozenCounters, true);
    const uint32_t params = counter(StatusImage::Block::Parameters);
    send(command(1003, "\"runSpeed\":43"));
    EXPECT_EQ(integer("runSpeed"), 43);
    EXPECT_EQ(counter(StatusImage::Block::Parameters), params);
    faults_.set(Fault::FrozenCounters, false);

    faults_.set(Fault::WrongKeyBytesSize, true);
    // keepAlives and commands play no part here: the value sits in the image, so it must be
    // rewritten once when the fault comes and once when it goes.
    core_.faultChanged(Fault::WrongKeyBytesSize);
    EXPECT_EQ(integer("keyBytesSize"), 3000);
    faults_.set(Fault::WrongKeyBytesSize, false);
    core_.faultChanged(Fault::WrongKeyBytesSize);
    EXPECT_EQ(integer("keyBytesSize"), 3096);

    faults_.set(Fault::CorruptReplyHeader, true);
    core_.postReply("short");
    // The header claims 4096 bytes for a reply of five, more than the 1988 a reply can hold, so a
    // client has to check the length before reading.
    EXPECT_EQ(area128().u32(2004), 4096u);
}

TEST_F(CoreTest, KeepAliveWritesAreRecorded) {
    // Seven registers from 20990 end at 20996, one short of the keep-alive word at 20997, so
    // nothing is recorded.
    core_.registersWritten(ControllerCore::kSignalArea, 20990, 7);
    EXPECT_TRUE(core_.keepAlives().empty());
    core_.registersWritten(ControllerCore::kSignalArea, 20997, 1);
    // The range only has to contain the word: 20996 and 20997 count as much as a write to 20997
    // alone.
    core_.registersWritten(ControllerCore::kSignalArea, 20996, 2);
    EXPECT_EQ(core_.keepAlives().size(), 2u);
    // Equal times are allowed, as two writes may fall on the same moment.
    EXPECT_LE(core_.keepAlives().front(), core_.keepAlives().back());
}

// Reads a signal table the way a client walks it: header at 22000 + 6 * kind, then records.
struct Walked {
    // The name without its zero padding.
    std::string name;
    // The absolute register of the value, 28 past the start of its record.
    uint32_t valueRegister;
    uint16_t typeCode;
    uint16_t elementSize;
};
// Offsets and sizes in the tables are in bytes and are halved to get registers. A record holds the
// name in 44 bytes, its own size at register 22, the type code at 24, the element size at 25 and
// the value from 28. An output record has 80 bytes, 40 registers: 28 before the value and 12 for
// its 24 bytes.
std::vector<Walked> walk(const RegisterBank& bank, SignalKind kind) {
    const uint32_t header = 22000 + 6 * static_cast<uint32_t>(kind);
    std::vector<Walked> entries;
    uint32_t r = 22000 + bank.u32(header + 2) / 2;
    for (uint32_t i = 0; i < bank.u32(header); ++i) {
        const std::string field = bank.readText(r, 44);
        // Without a zero byte find gives npos, and substr then takes the whole field.
        entries.push_back({field.substr(0, field.find('\0')), r + 28, bank.reg(r + 24), bank.reg(r + 25)});
        // Steps by the size the record states, so the walk works for kinds with different value
        // sizes.
        r += bank.u32(r + 22) / 2;
    }
    return entries;
}

TEST_F(CoreTest, SignalTablesAsAClientWalksThem) {
    const auto x = walk(area136(), SignalKind::X);
    ASSERT_EQ(x.size(), 14u) << "the panel's inputs X0 to X7 and X10 to X15";
    EXPECT_EQ(x[0].name, "X0");
    EXPECT_EQ(x[1].name, "X1");
    EXPECT_EQ(x[2].name, "X10") << "in the pendant's name order";
    EXPECT_EQ(x[0].typeCode, 12);
    EXPECT_EQ(x[0].elementSize, 26);
    const auto y = walk(area136(), SignalKind::Y);
    ASSERT_EQ(y.size(), 16u);
    // The type table takes 276 bytes, 138 registers, so the first record starts at 22138 and its
    // value lies 28 further on.
    EXPECT_EQ(y[0].valueRegister, 22138u + 28) << "DO records come first, right after the type table";
    EXPECT_EQ(y[0].elementSize, 24);
    EXPECT_EQ(y.back().name, "Y7") << "Y10 to Y17 sort before Y2";
    EXPECT_EQ(y[3].valueRegister,
              static_cast<uint32_t>(core_.signals().valueRegister(SignalKind::Y, y[3].name)));
    // The size sits in the two registers just ahead of the tables and covers the type table, 16
    // output records and 14 input records: 276 + 1280 + 1148 = 2704 bytes.
    EXPECT_EQ(area136().u32(21998), 276u + 16 * 80 + 14 * 82) << "image size";

    // A name that is a prefix of one listed before it.
    area136().setReg(y[5].valueRegister, 1);
    // Names keep the order given here and are not sorted, so X10 comes ahead of X1. A lookup that
    // matched only the beginning of a name would return X10's register for X1.
    ASSERT_TRUE(core_.signals().setNames(SignalKind::X, {"X10", "X1", "X2"}));
    const auto relaid = walk(area136(), SignalKind::X);
    ASSERT_EQ(relaid.size(), 3u);
    EXPECT_EQ(relaid[0].name, "X10");
    EXPECT_EQ(relaid[1].name, "X1");
    EXPECT_EQ(core_.signals().valueRegister(SignalKind::X, "X1"), relaid[1].valueRegister);
    EXPECT_EQ(area136().readText(relaid[0].valueRegister - 28, 3), std::string("X10"))
        << "a walk that compares only the first two bytes stops at X10";
    const auto yAfter = walk(area136(), SignalKind::Y);
    EXPECT_EQ(yAfter.size(), 16u) << "the other kind is left alone";
    // The 1 written before the inputs were laid out again is still there, so the outputs keep
    // their values as well as their names.
    EXPECT_EQ(area136().reg(yAfter[5].valueRegister), 1);

    struct Bad {
        const char* name;
        std::vector<std::string> names;
    };
    const Bad bad[] = {
        {"empty name", {"X0", ""}},
        {"name of 20 bytes", {std::string(20, 'X')}},
        {"too many", std::vector<std::string>(901, "X0")},
    };
    // A refused list must change nothing: the three names set above have to stay.
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_FALSE(core_.signals().setNames(SignalKind::X, b.names));
        EXPECT_EQ(walk(area136(), SignalKind::X).size(), 3u);
    }
    // An empty list is valid, unlike an empty name, and leaves a count of 0 in the header of Y at
    // 22066.
    EXPECT_TRUE(core_.signals().setNames(SignalKind::Y, {}));
    EXPECT_EQ(area136().u32(22066), 0u);
    EXPECT_EQ(core_.signals().names(SignalKind::X), (std::vector<std::string>{"X10", "X1", "X2"}));
}

// Looks for the part anywhere in any line so far. The log grows through a test, so clear it first
// when an older line could match.
bool logged(const std::vector<std::string>& log, const std::string& part) {
    for (const std::string& line : log) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// robCurrentPos shows the position in the frame the jog uses: the joint angles in the joint
// frame, the Cartesian pose in the others. The two forms are one arm: a joint jog moves the
// flange's pose by the arm's kinematics, a Cartesian jog moves the joints under the flange.
TEST_F(CoreTest, CurrentPositionFollowsTheJogFrame) {
    const ArmLengths arm = core_.robot().armLengths();
    // Follows the order of robCurrentPos, in which the rotations run rz, ry, rx. Index 5 is
    // therefore rx.
    const auto pose6 = [](const FlangePose& p) {
        return std::array<double, 6>{p.x, p.y, p.z, p.rz, p.ry, p.rx};
    };
    const auto shows = [&](const std::array<double, 6>& expected, const char* what) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(real("robCurrentPos", i), expected[static_cast<std::size_t>(i)], 1e-4)
                << what << " " << i;
        }
    };
    // Reads the angles back from the image, so the kinematics are checked against what a client
    // sees.
    const auto angles = [&] {
        JointAngles out{};
        for (int i = 0; i < 6; ++i) {
            out[static_cast<std::size_t>(i)] = real("robCurrentAngel", i);
        }
        return out;
    };
    // The angles a fresh controller stands at; the pose computed from them must match the image
    // before anything moves.
    const JointAngles start{0, -30, 60, 0, 60, 0};
    shows(pose6(flangePose(arm, start)), "Cartesian at start");
    EXPECT_NEAR(real("robCurrentPos", 5), 180, 1e-4) << "the flange faces down";
    EXPECT_EQ(integer("robCurrentPosType"), 0);

    send(command(1000, "\"enableType\":1"));
    send(command(1001, "\"coord\":5"));
    core_.tick(0.02);
    shows(start, "joint frame");
    EXPECT_EQ(integer("robCurrentPosType"), 1);
    EXPECT_EQ(integer("robCurrentCoordNum"), 5);

    send(command(1001, "\"axisNum\":1,\"pressFlag\":1"));
    aliveFor(1.0);
    send(command(1001, "\"pressFlag\":0"));
    EXPECT_NEAR(real("robCurrentPos", 0), 10, 1e-4) << "J1 moved on the joint jog";
    EXPECT_NEAR(real("robCurrentAngel", 0), 10, 1e-4);
    const FlangePose turned = core_.robot().cartesianPose();
    const FlangePose before = flangePose(arm, start);
    EXPECT_NEAR(turned.rz, 10, 1e-4) << "the flange turned with J1";
    // Turning joint 1 alone swings the flange round the vertical axis: its distance from that axis
    // and its height stay, while rz grows by the same 10 degrees.
    EXPECT_NEAR(std::hypot(turned.x, turned.y), std::hypot(before.x, before.y), 1e-4);
    EXPECT_NEAR(turned.z, before.z, 1e-4);

    send(command(1001, "\"coord\":1"));
    shows(pose6(turned), "back in a Cartesian frame");
    EXPECT_EQ(integer("robCurrentPosType"), 0);
    send(command(1001, "\"axisNum\":1,\"pressFlag\":1"));
    aliveFor(1.0);
    send(command(1001, "\"pressFlag\":0"));
    EXPECT_NEAR(real("robCurrentPos", 0), turned.x + 10, 1e-4) << "X moved on the Cartesian jog";
    EXPECT_NEAR(real("robCurrentPos", 1), turned.y, 1e-4) << "only X";
    EXPECT_NEAR(real("robTargetPos", 0), turned.x + 10, 1e-4);
    EXPECT_GT(std::fabs(real("robCurrentAngel", 1) - start[1]), 0.1) << "the joints moved under the flange";
    // Runs the new joint angles forward through the kinematics. Only if they give the pose shown
    // do the two forms still describe one arm after a Cartesian jog.
    const FlangePose followed = flangePose(arm, angles());
    shows(pose6(followed), "the joints hold the flange where it went");

    const JointAngles now = angles();
    send(command(1001, "\"coord\":5"));
    shows(now, "the joint frame shows the angles that moved");
    EXPECT_NEAR(core_.robot().cartesianPose().x, turned.x + 10, 1e-4);
}

// The controller publishes where the move-target record goes; a record written there is kept
// and the robot moves to it, in the record's frame, and stops there.
TEST_F(CoreTest, MoveToPointReachesTheStoredRecord) {
    EXPECT_EQ(integer("rbPointAddr"), 20000);
    EXPECT_EQ(integer("rbPointDataType"), 1) << "area 136";
    // Bytes first, notice second: the core reads the record when it is told of the write. The 72
    // bytes fill 36 registers.
    const auto write = [&](const PointTarget& target) {
        const std::vector<uint8_t> bytes = target.encode();
        ASSERT_EQ(bytes.size(), 72u);
        area136().writeBytes(20000, bytes.data(), bytes.size());
        core_.registersWritten(ControllerCore::kSignalArea, 20000, 36);
    };
    // 30 mm along X from where the flange stands, the farthest any axis has to go.
    const FlangePose from = core_.robot().cartesianPose();
    PointTarget pose;
    pose.axes = {static_cast<float>(from.x + 30), static_cast<float>(from.y + 20),
                 static_cast<float>(from.z - 20), static_cast<float>(from.rz - 5),
                 static_cast<float>(from.ry + 5), static_cast<float>(from.rx - 10)};
    pose.moveWay = 2;
    pose.tool = 1;
    pose.ext = {1, 2, 3, 4, 5};
    write(pose);
    ASSERT_TRUE(core_.robot().pointTarget());
    EXPECT_EQ(core_.robot().pointTarget()->encode(), pose.encode()) << "the record is kept as written";
    EXPECT_FALSE(core_.robot().movingToPoint()) << "servo off: it stays";
    EXPECT_TRUE(logged(log_, "move to point ignored: servo off"));

    send(command(1000, "\"enableType\":1"));
    // The first write was ignored, so the record is written again now that the servo is on.
    write(pose);
    EXPECT_TRUE(core_.robot().movingToPoint());
    EXPECT_EQ(integer("robMoving"), 1);
    aliveFor(0.1);  // 10 of the 30 mm the farthest axis has to go
    EXPECT_NEAR(real("robCurrentPos", 0), from.x + 10, 1e-3);
    // All axes cover the same share of their way. After a third of the time X has gone 10 of 30 mm
    // and Z 20 / 3, about 6.67 of 20 mm.
    EXPECT_NEAR(real("robCurrentPos", 2), from.z - 20 / 3.0, 1e-3) << "every axis arrives at once";
    // The count bounds the loop, so a move that never arrives fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 10 && core_.robot().movingToPoint(); ++i) {
        aliveFor(0.1);
    }
    EXPECT_FALSE(core_.robot().movingToPoint());
    EXPECT_EQ(integer("robMoving"), 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(real("robCurrentPos", i), pose.axes[static_cast<std::size_t>(i)], 1e-4) << i;
    }
    EXPECT_NEAR(real("extAxisFeedbackTheta", 4), 5, 1e-4);
    EXPECT_TRUE(logged(log_, "at the point target"));

    // A point recorded in the joint frame holds joint angles: the joints go there.
    PointTarget joints;
    joints.axes = {20, -40, 70, 5, 50, 10};
    joints.coord = 5;
    joints.hand = 1;
    joints.moveWay = 1;
    write(joints);
    for (int i = 0; i < 20 && core_.robot().movingToPoint(); ++i) {
        aliveFor(0.1);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(real("robCurrentAngel", i), joints.axes[static_cast<std::size_t>(i)], 1e-4) << i;
    }
    JointAngles reached{};
    for (std::size_t i = 0; i < 6; ++i) {
        reached[i] = joints.axes[i];
    }
    // The record's joint frame does not change the jog frame, so robCurrentPos still shows a pose,
    // which is computed here from the angles reached.
    EXPECT_NEAR(real("robCurrentPos", 0), flangePose(core_.robot().armLengths(), reached).x, 1e-3)
        << "a Cartesian frame shows where the joints put the flange";

    // Servo off on the way: the robot stops where it is.
    PointTarget away = pose;
    away.axes[0] = 600;
    write(away);
    aliveFor(0.05);
    EXPECT_TRUE(core_.robot().movingToPoint());
    send(command(1000, "\"enableType\":0"));
    EXPECT_FALSE(core_.robot().movingToPoint());
    EXPECT_EQ(integer("robMoving"), 0);
    EXPECT_TRUE(logged(log_, "move to point stopped: servo off"));
}

// A joint move (MoveJ) to a pose turns the joints to the angles that hold it, every joint arriving
// at once, and ends with the flange on the record's pose.
TEST_F(CoreTest, AJointMoveToAPoseTurnsTheJoints) {
    send(command(1000, "\"enableType\":1"));
    // Starting from known angles gives a pose that can be reached and the joint values to expect.
    // The solver has to come back to these angles and not to another posture with the same pose.
    const JointAngles there{30, -20, 50, 10, 40, 20};
    const FlangePose pose = flangePose(core_.robot().armLengths(), there);
    PointTarget target;
    target.axes = {static_cast<float>(pose.x),  static_cast<float>(pose.y),  static_cast<float>(pose.z),
                   static_cast<float>(pose.rz), static_cast<float>(pose.ry), static_cast<float>(pose.rx)};
    target.moveWay = 1;
    const std::vector<uint8_t> bytes = target.encode();
    area136().writeBytes(20000, bytes.data(), bytes.size());
    core_.registersWritten(ControllerCore::kSignalArea, 20000, 36);
    ASSERT_TRUE(core_.robot().movingToPoint());
    aliveFor(0.1);  // 10 of the 30 degrees J1 has to turn
    // Joint 1 has the longest way, 30 degrees from 0, and so sets the pace: a third of it is done
    // after 0.1 s.
    EXPECT_NEAR(real("robCurrentAngel", 0), 10, 1e-3);
    for (int i = 0; i < 10 && core_.robot().movingToPoint(); ++i) {
        aliveFor(0.1);
    }
    EXPECT_FALSE(core_.robot().movingToPoint());
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(real("robCurrentAngel", i), there[static_cast<std::size_t>(i)], 1e-2) << i;
        EXPECT_NEAR(real("robCurrentPos", i), target.axes[static_cast<std::size_t>(i)], 1e-4) << i;
    }
}

// A jog, or a move to a point, stops once the keep-alive word has not been written for more than
// a second: it moves for that second, then stops, logged, and only a new press starts it again.
TEST_F(CoreTest, DeadManStopsAMotionWhenTheKeepAliveStops) {
    send(command(1000, "\"enableType\":1"));
    send(command(1001, "\"coord\":5,\"axisNum\":1,\"pressFlag\":1"));
    aliveFor(0.5);
    aliveFor(0.5);  // the last keep-alive, 0.5 s ago
    EXPECT_NEAR(real("robCurrentAngel", 0), 10, 1e-4);
    core_.tick(0.4);
    EXPECT_TRUE(core_.robot().jogging()) << "0.9 s of silence";
    EXPECT_FALSE(logged(log_, "no keep-alive"));
    // Silence stood at 0.9 s, with the joint at 14 degrees. Only 0.1 s of these 5 s still moves,
    // one degree more, which gives 15.
    core_.tick(5.0);  // a late tick moves for what was left of the second only
    EXPECT_FALSE(core_.robot().jogging());
    EXPECT_NEAR(real("robCurrentAngel", 0), 15, 1e-4);
    EXPECT_EQ(integer("robMoving"), 0);
    EXPECT_EQ(integer("pressFlag"), 0);
    EXPECT_TRUE(logged(log_, "jog stopped: no keep-alive for 1 s"));

    aliveFor(1.0);
    EXPECT_FALSE(core_.robot().jogging()) << "a keep-alive alone starts nothing";
    // The stop cleared pressFlag, so a new axis number finds no button held.
    send(command(1001, "\"axisNum\":2"));
    EXPECT_FALSE(core_.robot().jogging()) << "nor another member of the jog's group";
    send(command(1001, "\"axisNum\":1,\"pressFlag\":1"));
    EXPECT_TRUE(core_.robot().jogging()) << "a new press does";
    aliveFor(0.5);
    EXPECT_NEAR(real("robCurrentAngel", 0), 20, 1e-4);

    // The jog's start counts as the pendant being there: a press after a long silence moves.
    send(command(1001, "\"pressFlag\":0"));
    core_.tick(3.0);
    send(command(1001, "\"pressFlag\":1"));
    core_.tick(0.5);
    EXPECT_TRUE(core_.robot().jogging());
    EXPECT_NEAR(real("robCurrentAngel", 0), 25, 1e-4);
    send(command(1001, "\"pressFlag\":0"));

    log_.clear();
    const FlangePose at = core_.robot().cartesianPose();
    PointTarget far;
    far.axes = {static_cast<float>(at.x + 400), static_cast<float>(at.y),  static_cast<float>(at.z),
                static_cast<float>(at.rz),      static_cast<float>(at.ry), static_cast<float>(at.rx)};
    far.moveWay = 2;
    const std::vector<uint8_t> bytes = far.encode();
    area136().writeBytes(20000, bytes.data(), bytes.size());
    core_.registersWritten(ControllerCore::kSignalArea, 20000, 36);
    ASSERT_TRUE(core_.robot().movingToPoint());
    // Starting the move restarts the second, and no keep-alive follows. Without the stop, 3 s
    // would have carried the flange 300 of the 400 mm.
    core_.tick(3.0);
    EXPECT_FALSE(core_.robot().movingToPoint());
    EXPECT_NEAR(core_.robot().cartesianPose().x, at.x + 100, 1e-3)
        << "one second at 100 mm/s, then it stopped";
    EXPECT_TRUE(logged(log_, "move to point stopped: no keep-alive for 1 s"));
}

// A running program stops like a motion once the keep-alive stops, but only after a client had
// written it: one that never does runs its programs unwatched.
TEST_F(CoreTest, DeadManStopsARunningProgramOnceTheKeepAliveWasWritten) {
    send(command(1003, "\"startStop\":1"));
    ASSERT_EQ(integer("threadRunning"), 1);
    core_.tick(5.0);
    EXPECT_EQ(integer("threadRunning"), 1) << "no keep-alive was ever written";
    EXPECT_FALSE(logged(log_, "program stopped"));

    aliveFor(0.5);
    aliveFor(0.5);
    core_.tick(0.4);
    EXPECT_EQ(integer("threadRunning"), 1) << "0.9 s of silence";
    // Brings the silence from 0.9 s to 1.1 s, past the limit of one second.
    core_.tick(0.2);
    EXPECT_EQ(integer("threadRunning"), 0);
    EXPECT_EQ(integer("startStop"), 0);
    EXPECT_TRUE(logged(log_, "program stopped: no keep-alive for 1 s"));

    // A start after a long silence counts as the pendant being there, as a jog's does.
    core_.tick(3.0);
    send(command(1003, "\"startStop\":1"));
    core_.tick(0.5);
    EXPECT_EQ(integer("threadRunning"), 1);
}

// A controller that is not powered runs nothing: a start in either run mode is taken back and
// logged, and power going off stops what runs and drops the servo.
TEST_F(CoreTest, NoProgramRunsWhileNotPowered) {
    send(command(1003, "\"prgRow\":[4,0,0,0,0]"));
    send(command(1000, "\"enableType\":1"));
    core_.robot().setPowered(false);
    struct Case {
        int runMode;
        const char* what;
    };
    // Both modes are tried because they start differently: a cycle would set threadRunning, while
    // a step would move the row from 4 to 5.
    const Case cases[] = {{1, "a cycle"}, {0, "a single step"}};
    for (const Case& c : cases) {
        // Cleared for each case, so the refusal found below belongs to this start.
        log_.clear();
        send(command(1003, "\"runMode\":" + std::to_string(c.runMode)));
        send(command(1003, "\"startStop\":1"));
        EXPECT_EQ(integer("threadRunning"), 0) << c.what;
        EXPECT_EQ(integer("startStop"), 0) << c.what << ": the start is taken back";
        EXPECT_EQ(integer("prgRow", 0), 4) << c.what << ": no row is taken";
        EXPECT_TRUE(logged(log_, "start refused: not powered")) << c.what;
    }

    EXPECT_EQ(integer("enableStatus"), 0) << "the servo went with the power";
    EXPECT_EQ(integer("enableType"), 0);

    core_.robot().setPowered(true);
    EXPECT_EQ(integer("enableStatus"), 0) << "power alone brings no servo back";
    send(command(1000, "\"enableType\":1"));
    ASSERT_EQ(integer("enableStatus"), 1);
    send(command(1003, "\"runMode\":1"));
    send(command(1003, "\"startStop\":1"));
    ASSERT_EQ(integer("threadRunning"), 1) << "powered again, it starts";
    // Program and jog run side by side here, so the one loss of power has to stop both and log
    // each.
    send(command(1001, "\"coord\":5,\"axisNum\":1,\"pressFlag\":1"));
    ASSERT_TRUE(core_.robot().jogging());
    log_.clear();
    core_.robot().setPowered(false);
    EXPECT_EQ(integer("threadRunning"), 0);
    EXPECT_EQ(integer("startStop"), 0);
    EXPECT_FALSE(core_.robot().jogging());
    EXPECT_EQ(integer("robMoving"), 0);
    EXPECT_EQ(integer("enableStatus"), 0);
    EXPECT_TRUE(logged(log_, "program stopped: powered off"));
    EXPECT_TRUE(logged(log_, "motion stopped: powered off"));
    EXPECT_TRUE(logged(log_, "servo off: powered off"));

    // Unpowered, a jog press moves nothing, even with the servo switched on again.
    send(command(1001, "\"coord\":5,\"axisNum\":1,\"pressFlag\":1"));
    EXPECT_FALSE(core_.robot().jogging());
    // The servo is checked before the power: with both off the log names the servo, and only after
    // enableType is set again does it name the power.
    EXPECT_TRUE(logged(log_, "jog ignored: servo off"));
    send(command(1000, "\"enableType\":1"));
    send(command(1001, "\"coord\":5,\"axisNum\":1,\"pressFlag\":1"));
    EXPECT_FALSE(core_.robot().jogging());
    EXPECT_EQ(integer("robMoving"), 0);
    EXPECT_TRUE(logged(log_, "jog ignored: not powered"));
}

}  // namespace
}  // namespace sim
