// The program area of the stand-in: seeded raw, read back as written, refusals by register
// range, and its default image laid out as a download writes plain DI and DO variables.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "probe.h"
#include "sim/controllersim.h"
#include "tests/support/standin.h"

namespace sim {
namespace {

// A file of this process alone: the normal and the sanitizer build's tests may run at once.
std::string tempPath(const char* name) {
    return ::testing::TempDir() + name + "-" + std::to_string(::getpid()) + ".bin";
}

using testsupport::quietOptions;

class ProgramAreaTest : public ::testing::Test {
protected:
    ProgramAreaTest() : sim_(quietOptions()) {}
    void SetUp() override {
        std::string error;
        // Port 0 or an early failure would make every probe fail; the message from start() tells
        // why.
        ASSERT_TRUE(sim_.start(&error)) << error;
    }
    ControllerSim sim_;
};

TEST_F(ProgramAreaTest, DefaultImageIsAPlainDownload) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    // A digest nobody has set reads as 32 spaces, not as zeros or an empty string.
    EXPECT_EQ(sim_.variableDigest(), std::string(32, ' '));
    EXPECT_EQ(sim_.codeDigest(), std::string(32, ' '));
    const std::string first = probe.readBytes(136, 22138, 56);
    ASSERT_EQ(first.size(), 56u);
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop.
    EXPECT_EQ(first.substr(0, 3), std::string("Y0\0", 3));
    EXPECT_EQ(first[24], 1) << "attribute 1";
    EXPECT_EQ(first.substr(28, 12), std::string(12, '\0')) << "Dim 0, 0, 0";
    EXPECT_EQ(first.substr(40, 4), std::string(4, '\0')) << "first record: no distance back";
    EXPECT_EQ(static_cast<uint8_t>(first[44]), 80) << "distance to the next DO record";
    EXPECT_EQ(first[54], 0) << "no Dim value of 1 or more";
    // The types without records carry zero entries.
    EXPECT_EQ(probe.readBytes(136, 22000, 12 * 11), std::string(12 * 11, '\0'));
    EXPECT_EQ(sim_.signalNames(SignalKind::X).size(), 14u);
}

TEST_F(ProgramAreaTest, SeededBytesReadBackAsWritten) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    const std::vector<uint8_t> image = {1, 2, 3, 4, 5};
    ASSERT_TRUE(sim_.seedVariableImage(image));
    // The size word at 21998 counts bytes, not registers: five bytes give 5, though they take
    // three registers.
    EXPECT_EQ(probe.u32(136, 21998), 5u);
    EXPECT_EQ(probe.readBytes(136, 22000, 5), std::string("\x01\x02\x03\x04\x05", 5));
    // The second argument replaces the size word alone, so a test can offer a size that does not
    // fit the bytes.
    ASSERT_TRUE(sim_.seedVariableImage(image, 0xFFFFFFFFu));
    EXPECT_EQ(probe.u32(136, 21998), 0xFFFFFFFFu) << "a damaged size word as given";

    ASSERT_TRUE(sim_.seedCodeBlock(4, {'a', 'b'}));
    // Block 4 begins at 100000 + 4 * 20000 = 180000.
    EXPECT_EQ(probe.readBytes(136, 180000, 2), "ab");
    // A block 5 would begin at register 200000, just past 199999, the last register of the area.
    EXPECT_FALSE(sim_.seedCodeBlock(5, {'a'}));
    // A block spans 20000 registers, which is 40000 bytes; this is one byte more.
    EXPECT_FALSE(sim_.seedCodeBlock(0, std::vector<uint8_t>(40001, 0)));
    ASSERT_TRUE(sim_.setProgramDigests(std::string(32, 'v'), std::string(32, 'c')));
    // 32 bytes fill registers 21982 to 21997, right up to the size word at 21998. The code digest
    // likewise ends at 99999, just before block 0.
    EXPECT_EQ(probe.readBytes(136, 21982, 32), std::string(32, 'v'));
    EXPECT_EQ(probe.readBytes(136, 99984, 32), std::string(32, 'c'));
    // 33 bytes would run into the register after the digest, so the call refuses them.
    EXPECT_FALSE(sim_.setProgramDigests(std::string(33, 'v'), ""));

    // The last register of the area holds what a client wrote there.
    ASSERT_TRUE(probe.write(136, 199999, {0xBEEF}));
    EXPECT_EQ(probe.word(136, 199999), 0xBEEF);
}

TEST_F(ProgramAreaTest, RefusalsHitTheirRangeAndCount) {
    Probe probe(sim_.port());
    ASSERT_TRUE(probe.connected());
    // The last argument is how many writes to refuse. The two are used up by the writes at 99999
    // and 119999; the write at 99990 lies outside and takes none.
    sim_.refuseWrites(136, 100000, 119999, 2);
    // The log must start empty, because the entries are checked by index below.
    sim_.clearRequests();
    EXPECT_FALSE(probe.write(136, 99999, {1, 2})) << "touches the range by its last register";
    EXPECT_EQ(probe.error(), MODBUS_ERR_SLAVE_OR_SERVER_FAILURE);
    EXPECT_TRUE(probe.write(136, 99990, {7})) << "outside the range";
    EXPECT_TRUE(probe.read(136, 100000, 1).size() == 1) << "reads are not refused";
    EXPECT_FALSE(probe.write(136, 119999, {3}));
    EXPECT_TRUE(probe.write(136, 100000, {4})) << "two refusals used up";
    EXPECT_EQ(probe.word(136, 100000), 4);
    // Register 99999 still holds two spaces of the default code digest. Had the part outside the
    // range been carried out, it would read 1.
    EXPECT_EQ(probe.word(136, 99999), 0x2020) << "a refused write is not carried out";
    EXPECT_EQ(probe.word(136, 119999), 0);

    const std::vector<ReceivedRequest> log = sim_.requests();
    // In order: refused write, write outside the range, read, refused write, accepted write.
    // Refused requests are logged too.
    ASSERT_GE(log.size(), 5u);
    EXPECT_TRUE(log[0].refused);
    EXPECT_FALSE(log[1].refused);
    EXPECT_TRUE(log[3].refused);
    EXPECT_FALSE(log[4].refused);

    // With a count of 0 the refusal does not run out; it lasts until clearRefusals().
    sim_.refuseReads(136, 21998, 21999, 0);
    for (int i = 0; i < 3; ++i) {
        std::vector<uint16_t> out;
        EXPECT_FALSE(probe.read(136, 21998, 2, out)) << "until cleared, try " << i;
    }
    sim_.clearRefusals();
    std::vector<uint16_t> out;
    EXPECT_TRUE(probe.read(136, 21998, 2, out));
}

TEST(SimOptionsParse, ProgramImage) {
    SimOptions options;
    std::string message;
    const char* withFile[] = {"controller-sim", "--program-image", "image.bin"};
    ASSERT_EQ(SimOptions::parse(3, withFile, options, message), SimOptions::Parse::Run) << message;
    EXPECT_EQ(options.programImage, "image.bin");
    const char* missing[] = {"controller-sim", "--program-image"};
    // An option at the end of the line without its value is an error, not a default.
    EXPECT_EQ(SimOptions::parse(2, missing, options, message), SimOptions::Parse::Error);
    const char* help[] = {"controller-sim", "--help"};
    SimOptions::parse(2, help, options, message);
    // For --help the message carries the help text.
    EXPECT_NE(message.find("--program-image"), std::string::npos);
}

TEST(SimOptionsParse, AnswerDelayAndKeptProgram) {
    struct Case {
        std::vector<const char*> args;
        SimOptions::Parse result;
        // Empty stands for "never", which differs from 0, an answer without delay. In the error
        // rows the value is not compared.
        std::optional<long> delay;
    };
    const Case cases[] = {
        {{"controller-sim"}, SimOptions::Parse::Run, 0},
        {{"controller-sim", "--answer-delay", "300"}, SimOptions::Parse::Run, 300},
        {{"controller-sim", "--answer-delay", "never"}, SimOptions::Parse::Run, std::nullopt},
        {{"controller-sim", "--answer-delay", "-5"}, SimOptions::Parse::Error, 0},
        {{"controller-sim", "--answer-delay", "soon"}, SimOptions::Parse::Error, 0},
        {{"controller-sim", "--answer-delay"}, SimOptions::Parse::Error, 0},
    };
    for (const Case& c : cases) {
        // Fresh options for each case, so that a delay parsed earlier cannot pass for this one's
        // result.
        SimOptions options;
        std::string message;
        EXPECT_EQ(SimOptions::parse(static_cast<int>(c.args.size()), c.args.data(), options, message),
                  c.result)
            << c.args.back();
        if (c.result == SimOptions::Parse::Run) {
            EXPECT_EQ(options.answerDelayMs, c.delay) << c.args.back();
        }
    }
    SimOptions options;
    std::string message;
    const char* keep[] = {"controller-sim", "--keep-program", "area.bin"};
    ASSERT_EQ(SimOptions::parse(3, keep, options, message), SimOptions::Parse::Run) << message;
    EXPECT_EQ(options.keepProgram, "area.bin");
}

// The saved program area comes back whole in another stand-in; a file of another length is
// refused without touching the area.
TEST_F(ProgramAreaTest, SavedProgramAreaLoadsIntoAnotherStandIn) {
    ASSERT_TRUE(sim_.setProgramDigests(std::string(32, 'v'), std::string(32, 'c')));
    ASSERT_TRUE(sim_.seedCodeBlock(4, {'e', 'n', 'd'}));
    // The last register is set as well, so a saved file that stops short would show.
    ASSERT_TRUE(sim_.setRegisters(136, 199999, {0xBEEF}));
    const std::string path = tempPath("program-area-test");
    std::string error;
    ASSERT_TRUE(sim_.saveProgramArea(path, &error)) << error;

    ControllerSim other(quietOptions());
    ASSERT_TRUE(other.loadProgramArea(path, &error)) << error;
    EXPECT_EQ(other.variableDigest(), std::string(32, 'v'));
    EXPECT_EQ(other.codeDigest(), std::string(32, 'c'));
    // The bytes 'e', 'n', 'd' lie low byte first, the odd last one with a zero above it: 0x6E65,
    // 0x0064.
    EXPECT_EQ(other.registers(136, 100000 + 4 * 20000, 2), (std::vector<uint16_t>{0x6E65, 0x0064}));
    EXPECT_EQ(other.registers(136, 199999, 1), std::vector<uint16_t>{0xBEEF});

    {
        // Truncating turns the good file into one of 5 bytes under the same name.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << "short";
    }
    ControllerSim fresh(quietOptions());
    EXPECT_FALSE(fresh.loadProgramArea(path, &error));
    EXPECT_EQ(fresh.codeDigest(), std::string(32, ' '));
    EXPECT_FALSE(fresh.loadProgramArea("/nonexistent/area.bin", &error));
    std::remove(path.c_str());
}

#ifdef CONTROLLER_SIM_EXE
// The program, started with --program-image, serves the file's bytes with their length.
TEST(ControllerSimProgram, ServesTheProgramImageFile) {
    const std::string path = tempPath("program-image-test");
    {
        // The inner scope closes the file, which flushes the bytes before the child opens it.
        std::ofstream file(path, std::ios::binary);
        file << "IMAGE";
    }
    // The child's standard output goes into this pipe, which is how the test learns the port the
    // system chose for port 0.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(CONTROLLER_SIM_EXE, CONTROLLER_SIM_EXE, "--port", "0", "--quiet", "--program-image",
                path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // The program prints the port it listens on once it serves.
    FILE* stream = ::fdopen(out[0], "r");
    unsigned port = 0;
    // Waits for the port. If the child ends without printing one, the pipe reaches its end and
    // started is false, because the parent has closed its own write end.
    const bool started = std::fscanf(stream, "%u", &port) == 1;
    if (started) {
        Probe probe(static_cast<uint16_t>(port));
        EXPECT_TRUE(probe.connected());
        // The five letters of IMAGE.
        EXPECT_EQ(probe.u32(136, 21998), 5u);
        EXPECT_EQ(probe.readBytes(136, 22000, 5), "IMAGE");
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::fclose(stream);
    // Checked after the child is ended and the stream closed, since a failed ASSERT returns at
    // once and would leave both behind.
    ASSERT_TRUE(started);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const pid_t missing = ::fork();
    ASSERT_GE(missing, 0);
    if (missing == 0) {
        ::execl(CONTROLLER_SIM_EXE, CONTROLLER_SIM_EXE, "--port", "0", "--quiet", "--program-image",
                "/nonexistent/image.bin", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::waitpid(missing, &status, 0);
    // No signal is sent here: the program has to end by itself. Status 2 also tells this from 127,
    // which the child returns when exec fails.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "an unreadable file ends the program";
}

// Started with the port it prints and the given extra arguments; 0 when it did not start.
struct SimProcess {
    // The strings behind extra must live until the constructor returns; the child works on its own
    // copy of memory after the fork. It returns once the port is read or the child's output has
    // ended.
    explicit SimProcess(std::vector<const char*> extra) {
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<const char*> args{CONTROLLER_SIM_EXE, "--port", "0", "--quiet"};
            args.insert(args.end(), extra.begin(), extra.end());
            // execv finds the end of the arguments by this null pointer.
            args.push_back(nullptr);
            ::execv(CONTROLLER_SIM_EXE, const_cast<char* const*>(args.data()));
            ::_exit(127);
        }
        ::close(out[1]);
        stream = ::fdopen(out[0], "r");
        unsigned p = 0;
        // port stays 0 when the fork fails or no number arrives, so a test must check it before
        // connecting.
        if (child > 0 && std::fscanf(stream, "%u", &p) == 1) {
            port = static_cast<uint16_t>(p);
        }
    }
    // SIGTERM and the exit status.
    int stop() {
        // -1 is what a caller gets when there is no child to stop.
        int status = -1;
        // Also keeps a failed fork's -1 away from kill, which would signal every process it may
        // reach.
        if (child > 0) {
            ::kill(child, SIGTERM);
            ::waitpid(child, &status, 0);
            // Makes a second call harmless: the destructor calls stop() again after a test has
            // done so, and the old id may by then belong to another process.
            child = 0;
        }
        return status;
    }
    ~SimProcess() {
        stop();
        if (stream != nullptr) {
            std::fclose(stream);
        }
    }
    pid_t child = 0;
    FILE* stream = nullptr;
    uint16_t port = 0;
};

// What was written into the program area survives a restart with --keep-program.
TEST(ControllerSimProgram, KeepsTheProgramAreaAcrossARestart) {
    const std::string path = tempPath("kept-program-test");
    // Drops a leftover of an earlier run; the first start must therefore cope with a file that
    // does not exist.
    std::remove(path.c_str());
    {
        SimProcess first({"--keep-program", path.c_str()});
        ASSERT_NE(first.port, 0);
        Probe probe(first.port);
        ASSERT_TRUE(probe.writeBytes(136, 99984, std::string(32, 'd')));
        ASSERT_TRUE(probe.write(136, 100000, {0x1234}));
        // stop() returns after the process has ended, so the second start cannot overlap the first
        // one's use of the file.
        const int status = first.stop();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    SimProcess second({"--keep-program", path.c_str()});
    ASSERT_NE(second.port, 0);
    Probe probe(second.port);
    // These bytes came from a client over Modbus in the first run, not from a seed, and the new
    // process can know them from the file alone.
    EXPECT_EQ(probe.readBytes(136, 99984, 32), std::string(32, 'd'));
    EXPECT_EQ(probe.word(136, 100000), 0x1234);
    // Ended before the file is removed, so that the program cannot write it again afterwards.
    second.stop();
    std::remove(path.c_str());
}
#endif

}  // namespace
}  // namespace sim
