// The stand-in over the network, probed with our own Modbus client: areas, mailboxes, image,
// coil, keep-alive, signal tables, several clients at once and the faults.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "probe.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"
#include "sim/controllersim.h"
#include "tests/support/standin.h"

namespace sim {
namespace {

using MurakRobot::Value;
using std::chrono::milliseconds;

// A packet as the link builds it: one group's variables from Values.
std::string linkPacket(int group, const std::vector<std::pair<std::string, Value>>& members) {
    // Goes through the link's own command builder rather than hand-written text, so tests using it
    // also check that the controller understands what the link really sends.
    std::string text;
    const int rc = MurakRobot::CmdMgr::buildCommand(
        text, group, [&](MurakRobot::JsonDocument* doc, MurakRobot::JsonValue* args) {
            for (const auto& [name, value] : members) {
                const int added = MurakRobot::CmdMgr::addValueMember(doc, args, name.c_str(), value);
                // The first value that cannot be added ends the callback with its own code. Later
                // members are not tried, and the check on rc below reports the failure.
                if (added != ResultCode::Success) {
                    return added;
                }
            }
            // A lambda without a stated return type must deduce the same type from both returns,
            // and added is an int, hence the cast.
            return static_cast<int>(ResultCode::Success);
        });
    std::string packet;
    // EXPECT and not ASSERT: a fatal assertion returns void, which does not compile in a function
    // returning a string. A failed build is therefore recorded, and the packet is still returned.
    EXPECT_EQ(rc, ResultCode::Success);
    EXPECT_EQ(MurakRobot::CmdMgr::framePacket(packet, text), ResultCode::Success);
    return packet;
}

using testsupport::quietOptions;

// Gives each test its own controller, since GoogleTest builds a new fixture object per test.
// Faults, logs, recorded commands and image values therefore never carry over between tests.
// Probes are locals of the test bodies, so they are gone before sim_ is destroyed.
class ServerTest : public ::testing::Test {
protected:
    ServerTest() : sim_(quietOptions()) {}
    // A fatal failure here keeps the test body from running. The port must be known after start,
    // because the probes connect to whatever sim_.port() reports.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sim_.start(&error)) << error;
        ASSERT_NE(sim_.port(), 0);
    }

    // Sends a packet and waits, as the link does, until the controller frees the mailbox.
    bool command(Probe& probe, const std::string& packet) {
        if (!probe.sendPacket(packet)) {
            return false;
        }
        // True means that the mailbox is free again, not that the command was accepted: a command
        // sent to the wrong group also ends here with true. False means that the send failed or
        // the wait ran out. The polling goes through the probe, so it adds read requests of its
        // own; tests that count requests must call sendPacket directly.
        return sim_.waitUntil([&] {
            const uint16_t word = probe.word(128, 0);
            return word == 0 || word == 4;
        });
    }

    ControllerSim sim_;
};

// Sends a table of requests over one connection. Because the rows share the probe, the test also
// shows that a refused request leaves the connection usable for the next one.
TEST_F(ServerTest, AreasByTheTopByteOfTheAddress) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    struct Case {
        const char* name;
        int function;  // 3 is the standard holding-register read
        uint8_t area;
        uint32_t address;
        int quantity;
        int error;  // 0: answered
    };
    // The limits follow from the sizes. The image has 3096 bytes, which is 1548 registers, so it
    // runs from 3000 to 3000 + 1548 - 1 = 4547. Register 7005 is readable alone, but two registers
    // from there would need 7006, and the whole request is then refused.
    const Case cases[] = {
        {"status block", 32, 128, 3000, 64, 0},
        {"last register of the image", 32, 128, 4547, 1, 0},
        {"message block", 32, 128, 5000, 63, 0},
        {"last register of the message text", 32, 128, 7005, 1, 0},
        {"past the message text", 32, 128, 7005, 2, MODBUS_ERR_ILLEGAL_DATA_ADDRESS},
        {"keep-alive word", 33, 136, 20997, 1, 0},
        {"signal table headers", 32, 136, 22066, 12, 0},
        {"run-state coil", 30, 13, 0, 1, 0},
        {"coils of area 128", 30, 128, 0, 1, MODBUS_ERR_ILLEGAL_DATA_ADDRESS},
        {"registers of area 13", 32, 13, 0, 1, MODBUS_ERR_ILLEGAL_DATA_ADDRESS},
        {"unmapped area", 32, 7, 0, 1, MODBUS_ERR_ILLEGAL_DATA_ADDRESS},
        {"unmapped area written", 33, 200, 5, 1, MODBUS_ERR_ILLEGAL_DATA_ADDRESS},
        {"unmapped coil area written", 31, 14, 0, 1, MODBUS_ERR_ILLEGAL_DATA_ADDRESS},
        {"standard code without an area", 3, 0, 0, 1, MODBUS_ERR_ILLEGAL_DATA_ADDRESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ones are what the register write rows send; the read rows pass the same vector to
        // receive their answer. The zeros in bits serve the coil rows likewise.
        std::vector<uint16_t> regs(static_cast<size_t>(c.quantity), 1);
        std::vector<uint8_t> bits(static_cast<size_t>(c.quantity), 0);
        bool ok = false;
        // 30 and 31 read and write coils, 32 and 33 read and write registers, all with an area.
        // The default branch sends the standard read, which has no field for one.
        switch (c.function) {
            case 30:
                ok = probe.readBits(c.area, c.address, c.quantity, bits);
                break;
            case 31:
                ok = probe.writeBits(c.area, c.address, bits);
                break;
            case 32:
                ok = probe.read(c.area, c.address, c.quantity, regs);
                break;
            case 33:
                ok = probe.write(c.area, c.address, regs);
                break;
            default:
                ok = probe.standardRead(static_cast<int>(c.address), c.quantity, regs);
        }
        EXPECT_EQ(ok, c.error == 0);
        if (c.error != 0) {
            EXPECT_EQ(probe.error(), c.error);
        }
    }
    EXPECT_EQ(probe.u32(128, 3002), 3096u) << "keyBytesSize";
    // Compares the value a client reads over the network with the controller's own counter, so the
    // register address and the word order are both checked.
    EXPECT_EQ(probe.u32(128, 3000), sim_.statusCounter());
    EXPECT_EQ(probe.u32(128, 3278), sim_.paramCounter());
}

TEST_F(ServerTest, CommandsFromTheLinkBuilderAreAppliedAndTheMailboxFreed) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    // Taken before the first command, so that the growth can be checked without knowing the
    // starting value.
    const uint32_t params = probe.u32(128, 3278);

    // The batch write's form: int32 values for uint16 and int16 variables of group 1001.
    ASSERT_TRUE(
        command(probe, linkPacket(1001, {{"axisNum", Value(int32_t{-3})}, {"jogSpeed", Value(12.5f)}})));
    ASSERT_TRUE(command(probe, linkPacket(1003, {{"startStop", Value(uint16_t{1})},
                                                 {"movePointName", Value::fromString("P7")}})));
    ASSERT_TRUE(
        command(probe, linkPacket(1002, {{"robDHMacPara", Value::fromList({Value(1.5f), Value(2.0f)})}})));
    ASSERT_TRUE(command(probe, linkPacket(1003, {{"robType", Value(uint16_t{1})}})));  // wrong group

    EXPECT_EQ(probe.word(128, 0), 4);
    // A register is unsigned, so -3 is held as 65533; the cast to int16_t brings back the sign.
    EXPECT_EQ(static_cast<int16_t>(probe.word(128, 3288)), -3) << "axisNum";
    // A float fills two registers. The vector returned by read is a temporary, but it lives until
    // the end of the full expression, long enough for its data to be decoded.
    EXPECT_EQ(modbus_get_float_lh(probe.read(128, 3382, 2).data()), 12.5f) << "jogSpeed";
    // The string variable takes 20 bytes. The 2 of the name are followed by 18 zeros, so nothing
    // of a longer earlier name could remain behind it.
    EXPECT_EQ(probe.readBytes(128, 3785, 20), std::string("P7") + std::string(18, '\0'));
    // The second element is read on purpose: element 0 starts at 3416 and a float takes two
    // registers, so element 1 is at 3418.
    EXPECT_EQ(modbus_get_float_lh(probe.read(128, 3418, 2).data()), 2.0f) << "robDHMacPara[1]";
    EXPECT_EQ(probe.word(128, 3385), 6) << "robType kept";
    // Three of the four commands are accepted, hence 3. The comparison is not exact, so a command
    // may raise the counter more than once.
    EXPECT_GE(probe.u32(128, 3278), params + 3) << "at least once per applied command";
    std::vector<uint8_t> coil;
    ASSERT_TRUE(probe.readBits(13, 0, 1, coil));
    EXPECT_EQ(coil[0], 1) << "startStop reflected in the run state";

    // Refused commands are recorded too, with accepted false and the group number they came with,
    // so the list holds four records for three applied commands.
    const auto records = sim_.commands();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].members,
              (std::vector<std::pair<std::string, std::string>>{{"axisNum", "-3"}, {"jogSpeed", "12.5"}}));
    EXPECT_TRUE(records[2].accepted);
    EXPECT_FALSE(records[3].accepted);
    EXPECT_EQ(records[3].cmdId, 1003u);
}

TEST_F(ServerTest, ControllerSideSettersShowInTheImage) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    // The starting point for the exact count below: three setter calls succeed and three fail, and
    // only the successful ones may raise the counter.
    const uint32_t status = probe.u32(128, 3000);
    std::string why;
    ASSERT_TRUE(sim_.setVariable("robErrorCode", "1234", &why)) << why;
    ASSERT_TRUE(sim_.setVariable("robCurrentPos", "[1,2,3.5]", &why)) << why;
    // A refused setter must leave the variable alone: the read below still finds 1234.
    EXPECT_FALSE(sim_.setVariable("robErrorCode", "-1", &why));
    EXPECT_FALSE(sim_.setVariable("nosuch", "1", &why));
    // 70000 does not fit in 16 bits, so it shows that the element is stored over two registers.
    // Index 5 is the last of the six elements, which is why 6 is refused on the next line.
    EXPECT_TRUE(sim_.setNumber("robAxisCode", 70000, 5));
    EXPECT_FALSE(sim_.setNumber("robAxisCode", 1, 6));

    EXPECT_EQ(probe.word(128, 3059), 1234);
    EXPECT_EQ(modbus_get_float_lh(probe.read(128, 3008, 2).data()), 3.5f);
    EXPECT_EQ(probe.u32(128, 3070), 70000u);
    EXPECT_EQ(probe.u32(128, 3000), status + 3);
    EXPECT_EQ(sim_.integer("robErrorCode"), 1234);
    EXPECT_EQ(sim_.number("robCurrentPos", 2), 3.5);
    EXPECT_EQ(sim_.text("movePointName"), std::string());
    EXPECT_FALSE(sim_.number("nosuch").has_value());
    EXPECT_EQ(sim_.image().size(), 3096u);
}

// Coil 0 of area 13 says the controller is powered and runs: set from the start, cleared and set
// again only by the power calls (or a client writing it), never by a program.
TEST_F(ServerTest, RunStateCoilIsThePowerNotAProgram) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    std::vector<uint8_t> coil;
    ASSERT_TRUE(probe.readBits(13, 0, 1, coil));
    EXPECT_EQ(coil[0], 1) << "powered from the start";
    EXPECT_TRUE(sim_.powered());
    // Switched from the controller's side and then read by the client; further down the client
    // writes the coil and the controller's side is asked. Together they show that both work on the
    // same bit.
    sim_.setPowered(false);
    ASSERT_TRUE(probe.readBits(13, 0, 1, coil));
    EXPECT_EQ(coil[0], 0);
    EXPECT_FALSE(sim_.runState()) << "the older name reads the same coil";
    ASSERT_TRUE(probe.writeBits(13, 0, {1}));
    EXPECT_TRUE(sim_.powered());
}

TEST(ControllerSimPower, UnpoweredOptionStartsWithTheCoilClear) {
    SimOptions options;
    options.quiet = true;
    options.unpowered = true;
    ControllerSim sim(options);
    ASSERT_TRUE(sim.start());
    Probe probe(sim.port());
    ASSERT_TRUE(probe.connected());
    std::vector<uint8_t> coil;
    ASSERT_TRUE(probe.readBits(13, 0, 1, coil));
    EXPECT_EQ(coil[0], 0);
    // Power can still be switched on later: the option decides the starting state and nothing
    // more.
    sim.setPowered(true);
    ASSERT_TRUE(probe.readBits(13, 0, 1, coil));
    EXPECT_EQ(coil[0], 1);
}

// Follows one reply through the mailbox at 2000. Posting it sets the word to 2, the length in
// bytes is at 2004 and the text starts at 2006. The client's 4 in the word then acknowledges it,
// which the controller counts.
TEST_F(ServerTest, RepliesAndTheirAcknowledgement) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    sim_.postReply("ok");
    EXPECT_EQ(probe.word(128, 2000), 2);
    EXPECT_EQ(probe.u32(128, 2004), 2u);
    EXPECT_EQ(probe.readBytes(128, 2006, 2), "ok");
    ASSERT_TRUE(probe.write(128, 2000, {4}));
    EXPECT_EQ(sim_.repliesAcknowledged(), 1u);

    // The fault changes the announced length, here 4096 for a text of 3 bytes. A client that
    // trusted it would read far past the mailbox.
    sim_.setFault(Fault::CorruptReplyHeader, true);
    sim_.postReply("bad");
    EXPECT_EQ(probe.u32(128, 2004), 4096u) << "beyond the 1988 bytes of the mailbox";
}

TEST_F(ServerTest, KeepAliveWritesAreTimed) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    // Taken from the simulator's own clock type; time points of another clock could not be
    // compared with the recorded ones.
    const auto before = ControllerSim::Clock::now();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(probe.write(136, 20997, {1}));
    }
    ASSERT_TRUE(probe.write(136, 20996, {0}));  // beside it: not a keep-alive
    // Waits for at least the three real keep-alives. The exact size check below then proves that
    // the write to 20996 was not counted as a fourth.
    ASSERT_TRUE(sim_.waitForKeepAlives(3));
    const auto times = sim_.keepAliveTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times.front(), before);
    EXPECT_LE(times[0], times[1]);
    EXPECT_LE(times[1], times[2]);
    sim_.clearKeepAliveTimes();
    EXPECT_TRUE(sim_.keepAliveTimes().empty());
}

// Finds a signal's value word the way the SDK does, but matching the whole name.
int64_t lookUp(Probe& probe, SignalKind kind, const std::string& name) {
    // Each kind has a header of 6 registers from 22000, so kind 2 would have its header at 22012.
    // It starts with the number of entries, followed by where the first entry lies.
    const uint32_t header = 22000 + 6 * static_cast<uint32_t>(kind);
    const uint32_t count = probe.u32(136, header);
    // The offset is in bytes from register 22000 and a register holds two bytes, hence the
    // division. An offset of 400 would mean register 22200.
    uint32_t r = 22000 + probe.u32(136, header + 2) / 2;
    for (uint32_t i = 0; i < count; ++i) {
        // 56 bytes are 28 registers: the part of the entry in front of its value word, with the
        // name at the start. That is also why a match returns r + 28.
        const std::string entry = probe.readBytes(136, r, 56);
        // Compares one character more than the name, the closing zero that c_str() guarantees.
        // Without it "X1" would also match an entry named "X10".
        if (entry.compare(0, name.size() + 1, name.c_str(), name.size() + 1) == 0) {
            return r + 28;
        }
        // Bytes 44 and 45 hold the entry's size in bytes, low byte first, and halving it gives
        // registers. The casts to uint8_t matter where char is signed: a byte of 0x80 or more
        // would otherwise become negative and spoil the sum.
        r += (static_cast<uint8_t>(entry[44]) | (static_cast<uint8_t>(entry[45]) << 8)) / 2;
    }
    // The result is int64_t so that -1 can stand for "not found" beside the whole range of
    // uint32_t addresses. Callers must check it before casting back.
    return -1;
}

TEST_F(ServerTest, SignalTablesReadAndWrittenByName) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    // The address comes from the table and is then written directly, as a client would do it; the
    // controller is asked by name to show that the right entry was hit.
    const int64_t y3 = lookUp(probe, SignalKind::Y, "Y3");
    ASSERT_GT(y3, 0);
    ASSERT_TRUE(probe.write(136, static_cast<uint32_t>(y3), {1}));
    EXPECT_EQ(sim_.signalValue(SignalKind::Y, "Y3"), 1);
    EXPECT_GT(lookUp(probe, SignalKind::Y, "Y17"), 0) << "outputs are numbered in octal";
    EXPECT_EQ(lookUp(probe, SignalKind::Y, "Y20"), -1);
    // In octal there is no digit 8, so X7 would be followed by X10 and a name X8 cannot occur.
    EXPECT_EQ(lookUp(probe, SignalKind::X, "X8"), -1);

    // The order is deliberate. X10 comes before X1, so a search that compared only the beginning
    // of the name would stop at X10 and read 9 instead of 7.
    ASSERT_TRUE(sim_.setSignalNames(SignalKind::X, {"X10", "X1"}));
    ASSERT_TRUE(sim_.setSignalValue(SignalKind::X, "X1", 7));
    ASSERT_TRUE(sim_.setSignalValue(SignalKind::X, "X10", 9));
    const int64_t x1 = lookUp(probe, SignalKind::X, "X1");
    ASSERT_GT(x1, 0);
    EXPECT_EQ(probe.word(136, static_cast<uint32_t>(x1)), 7);
    // The simulation flag lies 12 registers after the value word. X10 is checked as well, to show
    // that the write stayed within the entry of X1.
    ASSERT_TRUE(probe.write(136, static_cast<uint32_t>(x1) + 12, {1}));
    EXPECT_EQ(sim_.signalSimulation(SignalKind::X, "X1"), 1);
    EXPECT_EQ(sim_.signalSimulation(SignalKind::X, "X10"), 0);
    EXPECT_EQ(sim_.signalNames(SignalKind::X), (std::vector<std::string>{"X10", "X1"}));
    // Setting the names replaces the table instead of adding to it, so X0 no longer exists and its
    // value is an empty optional rather than 0.
    EXPECT_FALSE(sim_.signalValue(SignalKind::X, "X0").has_value());
}

TEST_F(ServerTest, JogMovesWhilePressFlagIsHeld) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    const double start = *sim_.number("robCurrentAngel", 0);
    ASSERT_TRUE(command(probe, linkPacket(1000, {{"enableType", Value(int32_t{1})}})));
    EXPECT_EQ(probe.word(128, 3282), 1) << "enableStatus";
    ASSERT_TRUE(command(probe, linkPacket(1001, {{"coord", Value(int32_t{5})},
                                                 {"axisNum", Value(int32_t{1})},
                                                 {"pressFlag", Value(int32_t{1})}})));
    // The movement takes time, so the angle is polled. No keep-alive is written here, but a jog
    // that ended by itself would still have left the angle above its start.
    EXPECT_TRUE(sim_.waitUntil([&] { return *sim_.number("robCurrentAngel", 0) > start; }));
    ASSERT_TRUE(command(probe, linkPacket(1001, {{"pressFlag", Value(int32_t{0})}})));
    EXPECT_EQ(sim_.integer("robMoving"), 0);
    // Read after the release was processed, so the angle no longer changes and can be compared
    // exactly with the register pair. The image holds a float, hence the narrowing of the double.
    const double stopped = *sim_.number("robCurrentAngel", 0);
    EXPECT_EQ(modbus_get_float_lh(probe.read(128, 3016, 2).data()), static_cast<float>(stopped));
}

// Over the network, with the stand-in's own clock: a jog whose pendant writes no keep-alive stops
// by itself, logged; a move-target record written where rbPointAddr says brings the robot there.
TEST_F(ServerTest, JogStopsWithoutKeepAliveAndAMoveReachesItsPoint) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    ASSERT_TRUE(command(probe, linkPacket(1000, {{"enableType", Value(int32_t{1})}})));
    ASSERT_TRUE(command(probe, linkPacket(1001, {{"coord", Value(int32_t{5})},
                                                 {"axisNum", Value(int32_t{1})},
                                                 {"pressFlag", Value(int32_t{1})}})));
    // Must follow the command closely: without keep-alives the jog lasts about a second, and this
    // check has to fall within that time.
    EXPECT_TRUE(sim_.jogging());
    EXPECT_TRUE(sim_.waitForLogLine("jog stopped: no keep-alive for 1 s"));
    EXPECT_FALSE(sim_.jogging());
    EXPECT_EQ(sim_.integer("robMoving"), 0);
    EXPECT_GT(sim_.jointAngles()[0], 0) << "it moved before it stopped";

    // The address is read from the controller, not fixed in the test, because the record goes
    // wherever this variable points. The write below uses it in area 136.
    const auto address = static_cast<uint32_t>(*sim_.integer("rbPointAddr"));
    EXPECT_EQ(*sim_.integer("rbPointDataType"), 1);
    PointTarget target;
    // The target is set relative to the present pose, 30 further on the first three axes and 5 on
    // the others, so the controller has a real distance to travel on all six.
    const std::array<double, 6> from = sim_.cartesianPose();
    for (std::size_t i = 0; i < 6; ++i) {
        target.axes[i] = static_cast<float>(from[i] + (i < 3 ? 30.0 : 5.0));
    }
    target.moveWay = 2;
    const std::vector<uint8_t> record = target.encode();
    ASSERT_TRUE(probe.writeBytes(136, address, std::string(record.begin(), record.end())));
    // Both conditions are needed. Before the record has been taken up nothing is moving either, so
    // !movingToPoint() alone could end the wait before the move had begun.
    ASSERT_TRUE(sim_.waitUntil([&] { return sim_.pointTarget() && !sim_.movingToPoint(); }));
    EXPECT_EQ(sim_.pointTarget()->encode(), record);
    const std::array<double, 6> at = sim_.cartesianPose();
    for (std::size_t i = 0; i < 6; ++i) {
        // The target was narrowed to float while the pose is held in double, so the two are
        // compared with a tolerance.
        EXPECT_NEAR(at[i], target.axes[i], 1e-3) << i;
    }
    EXPECT_NEAR(sim_.jointAngles()[0], *sim_.number("robCurrentPos", 0), 1e-6)
        << "the joint frame shows angles";
    EXPECT_EQ(*sim_.integer("robCurrentPosType"), 1);
}

// Four clients write and read back, each on an output of its own, while also reading a shared
// register. A mix-up between connections would show as a wrong value.
TEST_F(ServerTest, SeveralClientsAtOnce) {
    constexpr int kClients = 4;
    constexpr int kRounds = 40;
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < kClients; ++i) {
        probes.push_back(std::make_unique<Probe>(sim_.port()));
        ASSERT_TRUE(probes.back()->connected());
    }
    // The kernel completes a connection before the server accepts it, so the count may lag behind
    // connected() and has to be waited for.
    ASSERT_TRUE(sim_.waitUntil([&] { return sim_.clientCount() == kClients; }));

    // The threads only count their failures; the assertion is made in the test's own thread after
    // the joins.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
        // i is captured by value because the loop changes it while the threads run. The probes are
        // captured by reference, which holds because all threads are joined before probes is
        // cleared.
        threads.emplace_back([&, i] {
            Probe& probe = *probes[static_cast<size_t>(i)];
            const std::string name = "Y" + std::to_string(i);
            const int64_t reg = lookUp(probe, SignalKind::Y, name);
            for (int round = 0; round < kRounds && reg > 0; ++round) {
                // The values differ between clients: client 2 writes 2005 in round 5, client 3
                // writes 3005. The largest is 3039, well within 16 bits.
                const auto value = static_cast<uint16_t>(i * 1000 + round);
                if (!probe.write(136, static_cast<uint32_t>(reg), {value}) ||
                    probe.word(136, static_cast<uint32_t>(reg)) != value || probe.u32(128, 3002) != 3096u) {
                    ++failures;
                }
            }
            // A failed lookup skips the loop above altogether, so without this the thread would
            // end as if it had succeeded.
            if (reg < 0) {
                ++failures;
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures.load(), 0);
    for (int i = 0; i < kClients; ++i) {
        // The last round's value must remain: for Y3 that is 3 * 1000 + 39 = 3039.
        EXPECT_EQ(sim_.signalValue(SignalKind::Y, "Y" + std::to_string(i)), i * 1000 + kRounds - 1);
    }
    probes.clear();
    EXPECT_TRUE(sim_.waitUntil([&] { return sim_.clientCount() == 0; }));
}

// One MBAP frame from fd (header, then its length's count), empty when none came within 10 s.
std::vector<uint8_t> readFrame(int fd) {
    // The first 6 bytes hold the transaction id, the protocol id and the length. The unit id is
    // not among them, as the length already counts it.
    std::vector<uint8_t> frame(6);
    size_t want = 6;
    size_t got = 0;
    // One deadline for the whole frame, so a server sending byte by byte cannot stretch the wait
    // beyond 10 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got < want) {
        const auto left =
            std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd pfd{fd, POLLIN, 0};
        // The check on left comes first because poll takes a negative timeout as "wait without
        // end".
        if (left <= 0 || ::poll(&pfd, 1, static_cast<int>(left)) != 1) {
            return {};
        }
        // Never asks for more than the current frame still lacks. Replies to pipelined requests
        // lie one behind another in the socket, and a larger read would swallow the start of the
        // next one.
        const ssize_t n = ::recv(fd, frame.data() + got, want - got, 0);
        if (n <= 0) {
            return {};
        }
        got += static_cast<size_t>(n);
        if (got == 6 && want == 6) {
            // The length is sent high byte first. A reply with a PDU of 6 bytes says 7, the unit
            // id included, so want becomes 13. With a length of 0 want stays 6 and the loop ends
            // with the bare header.
            want = 6 + static_cast<size_t>((frame[4] << 8) | frame[5]);
            frame.resize(want);
        }
    }
    return frame;
}

// Puts the MBAP header before a PDU, used for the requests and for the expected replies alike.
// Only the low length byte is filled in, so the PDU may have at most 254 bytes.
std::vector<uint8_t> mbap(uint16_t tid, std::vector<uint8_t> pdu) {
    // Sized once and filled: GCC 12 misreads a vector's insert after a short initializer list
    // as a write out of bounds.
    std::vector<uint8_t> f(7 + pdu.size());
    f[0] = static_cast<uint8_t>(tid >> 8);
    f[1] = static_cast<uint8_t>(tid & 0xFF);
    // The length counts the unit id in f[6] as well as the PDU. Bytes 2 to 4, the protocol id and
    // the high length byte, keep the zeros of the vector's construction.
    f[5] = static_cast<uint8_t>(pdu.size() + 1);
    f[6] = 255;
    std::copy(pdu.begin(), pdu.end(), f.begin() + 7);
    return f;
}

// Requests a client sends back to back, in one segment, are all answered in order.
TEST_F(ServerTest, PipelinedRequestsAreAllAnswered) {
    // A plain socket, because several requests have to leave in one send, before any reply is
    // read.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(sim_.port());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // After the function code come 4 address bytes, the first of which is the area, and then the
    // quantity. 128, 0, 0x0B, 0xBA is area 128 and register 0x0BBA = 3002. A write adds its byte
    // count and the data.
    const std::vector<uint8_t> requests[] = {
        mbap(0x0034, {32, 128, 0, 0x0B, 0xBA, 0, 2}),           // keyBytesSize at 3002
        mbap(0x0035, {33, 136, 0, 0x52, 0x05, 0, 1, 2, 0, 7}),  // keep-alive word
        mbap(0x0036, {32, 7, 0, 0, 0, 0, 1}),                   // an unmapped area: exception 2
        mbap(0x0037, {32, 128, 0, 0x0B, 0xBA, 0, 1}),
    };
    std::vector<uint8_t> segment;
    for (const auto& r : requests) {
        segment.insert(segment.end(), r.begin(), r.end());
    }
    ASSERT_EQ(::send(fd, segment.data(), segment.size(), MSG_NOSIGNAL), static_cast<ssize_t>(segment.size()));
    // 0x0C18 is 3096. It comes before the two zero bytes, so a 32-bit value is sent with its low
    // word first.
    EXPECT_EQ(readFrame(fd), mbap(0x0034, {32, 4, 0x0C, 0x18, 0, 0}));
    EXPECT_EQ(readFrame(fd), mbap(0x0035, {33, 136, 0, 0x52, 0x05, 0, 1}));
    // An exception reply carries the function code with the top bit set, 32 + 128 = 0xA0, and then
    // the exception code. The reply after it shows that the refusal did not stop the queue.
    EXPECT_EQ(readFrame(fd), mbap(0x0036, {0xA0, 2}));
    EXPECT_EQ(readFrame(fd), mbap(0x0037, {32, 2, 0x0C, 0x18}));
    ::close(fd);
}

TEST_F(ServerTest, RequestsAreRecorded) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    // Starts the list afresh, so that entries 0 and 1 belong to the two calls below.
    sim_.clearRequests();
    probe.word(128, 2000);
    ASSERT_TRUE(probe.write(136, 20997, {1}));
    const auto requests = sim_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].function, 32);
    EXPECT_EQ(requests[0].area, 128);
    EXPECT_EQ(requests[0].address, 2000u);
    EXPECT_EQ(requests[0].quantity, 1);
    EXPECT_EQ(requests[1].function, 33);
    EXPECT_EQ(requests[1].area, 136);
    EXPECT_EQ(requests[1].address, 20997u);
}

// Request faults as a client meets them; each row starts from a fresh connection and ends
// with the fault off and the controller answering again.
TEST_F(ServerTest, RequestFaults) {
    struct Case {
        const char* name;
        Fault fault;
        milliseconds clientTimeout;
        int error;  // errno of the failed read; 0: the read succeeds
    };
    // Lies between the two client timeouts of the table: a client waiting 200 ms gives up first,
    // one waiting 5000 ms still gets its answer.
    sim_.setReplyDelay(milliseconds(1000));
    const Case cases[] = {
        {"drop the connection", Fault::DropConnection, milliseconds(5000), ECONNRESET},
        {"stop answering", Fault::StopAnswering, milliseconds(200), ETIMEDOUT},
        {"reply later than the client waits", Fault::DelayReply, milliseconds(200), ETIMEDOUT},
        {"reply late but in time", Fault::DelayReply, milliseconds(5000), 0},
        {"reply in two parts", Fault::SplitReply, milliseconds(5000), 0},
        {"wrong transaction id", Fault::WrongTransactionId, milliseconds(5000), MODBUS_ERR_INVALID_DATA},
        {"exception reply", Fault::ExceptionReply, milliseconds(5000), MODBUS_ERR_SLAVE_OR_SERVER_FAILURE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection per row is needed because some faults leave the old one closed, or with
        // a late reply still on its way.
        Probe probe(sim_.port(), c.clientTimeout);
        ASSERT_TRUE(probe.connected());
        // Set after connecting, so that the read below is what meets the fault.
        sim_.setFault(c.fault, true);
        std::vector<uint16_t> regs;
        const bool ok = probe.read(128, 3002, 2, regs);
        EXPECT_EQ(ok, c.error == 0);
        if (ok) {
            EXPECT_EQ(regs[0], 3096);
        } else {
            EXPECT_EQ(probe.error(), c.error) << modbus_strerror(probe.error());
        }
        sim_.setFault(c.fault, false);
        Probe after(sim_.port());
        ASSERT_TRUE(after.connected());
        EXPECT_EQ(after.u32(128, 3002), 3096u);
    }
}

TEST_F(ServerTest, ArmedFaultHitsOnlyTheNextRequests) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    sim_.setExceptionCode(MODBUS_EXCEPTION_SLAVE_OR_SERVER_BUSY);
    // Armed for a number of requests instead of being switched on: the write and the first read
    // use up the two, the second read is answered, and the fault then reports itself as off.
    sim_.armFault(Fault::ExceptionReply, 2);
    std::vector<uint16_t> regs;
    EXPECT_FALSE(probe.write(128, 3280, {7}));
    EXPECT_EQ(probe.error(), MODBUS_ERR_SLAVE_OR_SERVER_BUSY);
    EXPECT_FALSE(probe.read(128, 3280, 1, regs));
    EXPECT_TRUE(probe.read(128, 3280, 1, regs));
    EXPECT_EQ(regs[0], 0) << "the refused write was not carried out";
    EXPECT_FALSE(sim_.fault(Fault::ExceptionReply));
}

// Whether a fresh client is served: connected, and its first read answered.
bool served(uint16_t port) {
    // Being connected is not enough, as the kernel may complete the connection before the server
    // turns it away. Only an answered read proves service.
    Probe probe(port, milliseconds(2000));
    std::vector<uint16_t> regs;
    return probe.connected() && probe.read(128, 3002, 2, regs);
}

// The cuts a link must come through: the connection closed at the n-th command packet, ready
// word or request, which is not carried out, and reconnects refused for a while. The client
// sends two commands; the cut hits the second.
TEST_F(ServerTest, CutsAtAChosenMailboxWrite) {
    struct Case {
        const char* name;
        Fault fault;
        unsigned nth;
        uint16_t wordAfter;  // what the cut leaves in the mailbox word
        const char* logged;
    };
    // A command takes two requests, the packet and then the ready word. Cut at the second packet,
    // the word keeps the 4 left by the first command; cut at the ready word, the packet has
    // already left a 1. The fourth request overall is that same second ready word, hence the same
    // 1.
    const Case cases[] = {
        {"at the second command packet", Fault::CutAtPacket, 2, 4,
         "cut at the command packet (fault cut-at-packet)"},
        {"at the second ready word", Fault::CutAtReadyWord, 2, 1,
         "cut at the ready word (fault cut-at-ready-word)"},
        {"at the fourth request of any kind", Fault::DropConnection, 4, 1, "dropped (fault drop-connection)"},
    };
    sim_.setRefuseAfterCut(milliseconds(1000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Commands and log lines must be cleared for each row: the refusal message is the same in
        // all of them, so waiting for it would otherwise succeed on an earlier row's line.
        sim_.clearCommands();
        sim_.clearLogLines();
        // Armed before the probe connects, as the n-th packet, ready word or request is counted
        // from here.
        sim_.armFaultAt(c.fault, c.nth);
        {
            Probe probe(sim_.port());
            ASSERT_TRUE(probe.connected());
            ASSERT_TRUE(probe.sendPacket(linkPacket(1003, {{"runSpeed", Value(uint16_t{31})}})));
            // Asks the simulator directly. Reading the word through the probe, or using command(),
            // would be a request of its own and would move the fourth one of the last row.
            ASSERT_EQ(sim_.commandWord(), 4);
            EXPECT_TRUE(sim_.fault(c.fault)) << "not yet";
            EXPECT_FALSE(probe.sendPacket(linkPacket(1000, {{"enableType", Value(int32_t{1})}})));
        }
        EXPECT_TRUE(sim_.waitForLogLine(c.logged));
        EXPECT_FALSE(sim_.fault(c.fault)) << "it hit once";
        EXPECT_EQ(sim_.commands().size(), 1u);
        EXPECT_EQ(sim_.commandWord(), c.wordAfter);
        EXPECT_EQ(sim_.integer("enableStatus"), 0) << "the cut write is not carried out";
        // Refused for a while after the cut, then served again.
        EXPECT_FALSE(served(sim_.port()));
        EXPECT_TRUE(sim_.waitForLogLine("refused for 1000 ms after a cut"));
        // Every attempt opens a new connection, so this ends once the refusal time is over.
        EXPECT_TRUE(sim_.waitUntil([&] { return served(sim_.port()); }));
        // Two of the rows leave a 1 in the mailbox word. Putting back 4 lets the next row start
        // with a free mailbox.
        ASSERT_TRUE(sim_.setRegisters(128, 0, {4}));
    }
    // Switches off the timed refusal, so that what follows depends on the refuse-connections fault
    // alone.
    sim_.setRefuseAfterCut(milliseconds(0));
    sim_.setFault(Fault::RefuseConnections, true);
    EXPECT_FALSE(served(sim_.port()));
    EXPECT_TRUE(sim_.waitForLogLine("refused (fault refuse-connections)"));
    sim_.setFault(Fault::RefuseConnections, false);
    EXPECT_TRUE(served(sim_.port()));
}

TEST_F(ServerTest, ImageFaultsSeenByAClient) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());

    sim_.setFault(Fault::MailboxNeverFreed, true);
    // sendPacket and not command(), which would wait for a mailbox that stays at 2 as long as the
    // fault is on.
    ASSERT_TRUE(probe.sendPacket(linkPacket(1003, {{"runSpeed", Value(uint16_t{30})}})));
    EXPECT_EQ(probe.word(128, 0), 2);
    EXPECT_TRUE(sim_.commands().empty());
    // The waiting command is not lost: once the fault is off it is carried out, the word becomes 4
    // and runSpeed reads 30.
    sim_.setFault(Fault::MailboxNeverFreed, false);
    EXPECT_EQ(probe.word(128, 0), 4);
    EXPECT_EQ(probe.word(128, 3774), 30);

    sim_.setFault(Fault::FrozenCounters, true);
    // With the counters frozen the new runSpeed still appears in the image, but the parameter
    // counter does not move. A client watching just the counter would miss the change.
    const uint32_t params = probe.u32(128, 3278);
    ASSERT_TRUE(command(probe, linkPacket(1003, {{"runSpeed", Value(uint16_t{31})}})));
    EXPECT_EQ(probe.word(128, 3774), 31);
    EXPECT_EQ(probe.u32(128, 3278), params);
    sim_.setFault(Fault::FrozenCounters, false);

    sim_.setWrongKeyBytesSize(2540);
    sim_.setFault(Fault::WrongKeyBytesSize, true);
    EXPECT_EQ(probe.u32(128, 3002), 2540u);
    sim_.setFault(Fault::WrongKeyBytesSize, false);
    EXPECT_EQ(probe.u32(128, 3002), 3096u);
}

TEST(ControllerSimLife, FreePortsStopAndRestart) {
    ControllerSim first(quietOptions());
    ControllerSim second(quietOptions());
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    EXPECT_NE(first.port(), second.port());

    // Asks for a port that first is already listening on, so start must return false and say why.
    SimOptions taken = quietOptions();
    taken.port = first.port();
    ControllerSim third(taken);
    std::string error;
    EXPECT_FALSE(third.start(&error));
    EXPECT_NE(error.find("cannot listen"), std::string::npos) << error;

    {
        Probe probe(first.port());
        ASSERT_TRUE(probe.connected());
        ASSERT_TRUE(probe.write(136, 20997, {1}));
        first.stop();
        EXPECT_FALSE(first.running());
        std::vector<uint16_t> regs;
        EXPECT_FALSE(probe.read(128, 3000, 1, regs)) << "connections close with the server";
    }
    EXPECT_EQ(first.keepAliveTimes().size(), 1u) << "the state stays readable";
    // Read after stop(): the port number outlives the listening socket, and the restart below has
    // to come back to it.
    const uint16_t port = first.port();
    EXPECT_FALSE(Probe(port, milliseconds(1000)).connected());
    ASSERT_TRUE(first.start());
    EXPECT_EQ(first.port(), port) << "a restarted controller is found where it was";
    EXPECT_TRUE(Probe(port).connected());
}

TEST(SimOptionsParse, CommandLines) {
    struct Case {
        const char* name;
        std::vector<const char*> args;
        SimOptions::Parse result;
        int port;
        const char* bind;
        int robotType;
    };
    // The error rows carry 0 and empty strings as fillers, because the options are compared only
    // when the result is Run.
    const Case cases[] = {
        {"defaults", {}, SimOptions::Parse::Run, 502, "127.0.0.1", 6},
        {"everything",
         {"--port", "1502", "--bind", "0.0.0.0", "--robot-type", "14", "--quiet", "--reply"},
         SimOptions::Parse::Run,
         1502,
         "0.0.0.0",
         14},
        {"free port", {"--port", "0"}, SimOptions::Parse::Run, 0, "127.0.0.1", 6},
        {"unpowered", {"--unpowered"}, SimOptions::Parse::Run, 502, "127.0.0.1", 6},
        {"fault", {"--fault", "stop-answering"}, SimOptions::Parse::Run, 502, "127.0.0.1", 6},
        {"help", {"--help"}, SimOptions::Parse::Help, 502, "127.0.0.1", 6},
        {"port too large", {"--port", "65536"}, SimOptions::Parse::Error, 0, "", 0},
        {"port not a number", {"--port", "50x"}, SimOptions::Parse::Error, 0, "", 0},
        {"port missing", {"--port"}, SimOptions::Parse::Error, 0, "", 0},
        {"bind not IPv4", {"--bind", "localhost"}, SimOptions::Parse::Error, 0, "", 0},
        {"unknown fault", {"--fault", "explode"}, SimOptions::Parse::Error, 0, "", 0},
        {"unknown option", {"--verbose"}, SimOptions::Parse::Error, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> argv = {"controller-sim"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SimOptions options;
        std::string message;
        // argv has no closing null pointer here, so parse has to go by the count it is given.
        ASSERT_EQ(SimOptions::parse(static_cast<int>(argv.size()), argv.data(), options, message), c.result)
            << message;
        if (c.result == SimOptions::Parse::Run) {
            EXPECT_EQ(options.port, c.port);
            EXPECT_EQ(options.bindAddress, c.bind);
            EXPECT_EQ(options.robotType, c.robotType);
            // Tied to the row's name: renaming the "unpowered" row, or adding another that uses
            // the option, means changing this line too.
            EXPECT_EQ(options.unpowered, std::string(c.name) == "unpowered");
        } else {
            // Help and errors both have to leave a text for the user in message.
            EXPECT_FALSE(message.empty());
        }
    }
    SimOptions options;
    std::string help;
    const char* argv[] = {"controller-sim", "--help"};
    SimOptions::parse(2, argv, options, help);
    // Looks for single words rather than the full text, so the help can be reworded as long as the
    // options, defaults and areas are still mentioned.
    for (const char* word :
         {"--port", "--bind", "--robot-type", "--quiet", "--fault", "502", "127.0.0.1", "area 128", "area 13",
          "area 136", "exception 2", "wrong-transaction-id", "--unpowered", "power off"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace sim
