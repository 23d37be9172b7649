// The stand-in's control lines: switching faults and their parameters while it runs, in-process
// and through the program's standard input.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "probe.h"
#include "sim/controllersim.h"
#include "sim/controllines.h"

namespace sim {
namespace {

using std::chrono::milliseconds;

TEST(ControlLines, SwitchFaultsAndTheirParameters) {
    SimOptions options;
    options.quiet = true;
    ControllerSim controller(options);
    ControlLines control(controller);
    struct Case {
        const char* line;
        const char* answer;  // the start of the answer
    };
    // The lines run in order against one controller, so each answer to "faults" depends on the
    // lines above it. A refused line must change nothing: after the bad delay-reply lines, the
    // list still shows only the faults that were switched on. Insert new cases with that state in
    // mind.
    const Case cases[] = {
        {"fault delay-reply on", "ok"},
        {"faults", "delay-reply"},
        {"fault delay-reply off", "ok"},
        {"faults", "none"},
        {"  fault   exception-reply   2 ", "ok"},
        {"faults", "exception-reply"},
        {"fault frozen-counters 2", "error: frozen-counters is switched on or off only"},
        {"fault frozen-counters on", "ok"},
        {"fault explode on", "error: unknown fault \"explode\""},
        {"fault delay-reply", "error: fault takes"},
        {"fault delay-reply -1", "error: fault takes on, off or a count"},
        {"fault delay-reply 0", "error: fault takes on, off or a count"},
        {"fault cut-at-ready-word at 2", "ok"},
        {"faults", "exception-reply frozen-counters cut-at-ready-word"},
        {"fault cut-at-ready-word off", "ok"},
        {"fault frozen-counters at 2", "error: frozen-counters is switched on or off only"},
        {"fault drop-connection at 0", "error: fault at takes a request number from 1"},
        {"fault drop-connection at soon", "error: fault at takes a request number from 1"},
        {"fault lightning at 2", "error: unknown fault \"lightning\""},
        {"refuse-after-cut 1000", "ok"},
        {"refuse-after-cut -5", "error: unknown control line"},
        {"reply-delay 800", "ok"},
        {"reply-delay many", "error: unknown control line"},
        {"exception-code 12", "error: unknown control line"},
        {"exception-code 6", "ok"},
        {"split-pause 5", "ok"},
        {"reply-length 5000", "ok"},
        {"key-bytes-size 2540", "ok"},
        {"jump", "error: unknown control line \"jump\""},
        {"power", "on"},
        {"power off", "ok"},
        {"power", "off"},
        {"power sideways", "error: power takes on or off"},
        {"power on now", "error: power takes on or off"},
        {"", ""},
        {"help", "control lines:"},
    };
    for (const Case& c : cases) {
        const std::string answer = control.apply(c.line);
        // rfind with position 0 can match only at the very start, so the table gives just the
        // beginning of long answers such as the help text.
        EXPECT_EQ(answer.rfind(c.answer, 0), 0u) << c.line << " -> " << answer;
    }
    // The state left by the table: no request has used up the exception-reply count of 2,
    // delay-reply was switched off and its later lines were refused, and "power on now" did not
    // undo "power off".
    EXPECT_TRUE(controller.fault(Fault::ExceptionReply));
    EXPECT_TRUE(controller.fault(Fault::FrozenCounters));
    EXPECT_FALSE(controller.fault(Fault::DelayReply));
    EXPECT_FALSE(controller.powered());
    EXPECT_EQ(control.apply("power on"), "ok");
    EXPECT_TRUE(controller.powered());
    EXPECT_NE(ControlLines::help().find("wrong-transaction-id"), std::string::npos);
}

// controller-sim --control --port 0 run as a program: its port on the first line of its output,
// then one answer per control line; a fault switched on its input hits the next request.
class SimProgram {
public:
    // extra is the last argument before the terminating null. When it is null itself, it ends the
    // argument list early and the program starts without it.
    explicit SimProgram(const char* extra = nullptr) {
        int in[2];
        int out[2];
        // If a pipe can't be made, pid_ stays -1 and both streams stay null. line() then returns
        // "", which the tests read as port 0 and fail on.
        if (::pipe(in) != 0 || ::pipe(out) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::close(in[1]);
            ::close(out[0]);
            ::execl(CONTROLLER_SIM_EXE, CONTROLLER_SIM_EXE, "--control", "--port", "0", "--quiet", extra,
                    nullptr);
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        // The parent keeps only the write end of the program's input and the read end of its
        // output. With its own copy of out[1] closed, reading meets end of file once the program
        // exits, for instance with 127 when it can't be started, instead of blocking forever.
        input_ = ::fdopen(in[1], "w");
        output_ = ::fdopen(out[0], "r");
    }
    ~SimProgram() {
        if (input_ != nullptr) {
            std::fclose(input_);
        }
        // The check matters: kill with -1 would signal every process this user may signal. Waiting
        // after the signal reaps the child, and its output is closed only after it has ended.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ != nullptr) {
            std::fclose(output_);
        }
    }
    // One line of its output (blocking: the program answers every line it reads).
    std::string line() {
        // fgets takes at most 255 characters, so a longer line would come back in pieces over
        // several calls and put later answers out of step.
        char buffer[256];
        if (output_ == nullptr || std::fgets(buffer, sizeof buffer, output_) == nullptr) {
            return "";
        }
        std::string text(buffer);
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return text;
    }
    std::string send(const std::string& text) {
        std::fputs((text + "\n").c_str(), input_);
        // A stream on a pipe is buffered in full. Without the flush the program would not see the
        // line yet, and line() would wait for an answer that never comes.
        std::fflush(input_);
        return line();
    }

private:
    pid_t pid_ = -1;
    FILE* input_ = nullptr;
    FILE* output_ = nullptr;
};

TEST(ControlLines, ProgramSwitchesFaultsFromItsInput) {
    SimProgram program;
    // The port line must be read before any send. Otherwise the first answer read would be the
    // port, and each later one would be a step behind.
    const int port = std::atoi(program.line().c_str());
    ASSERT_GT(port, 0);
    Probe probe(static_cast<uint16_t>(port));
    ASSERT_TRUE(probe.connected());
    // A plain read before the fault gives the reference: the same read must fail while the fault
    // is on and return the same value once it is off.
    EXPECT_EQ(probe.u32(128, 3002), 3096u);

    EXPECT_EQ(program.send("exception-code 6"), "ok");
    EXPECT_EQ(program.send("fault exception-reply on"), "ok");
    std::vector<uint16_t> regs;
    EXPECT_FALSE(probe.read(128, 3002, 2, regs));
    // The code set by "exception-code 6" comes back over Modbus, where 6 means that the server is
    // busy.
    EXPECT_EQ(probe.error(), MODBUS_ERR_SLAVE_OR_SERVER_BUSY);
    EXPECT_EQ(program.send("faults"), "exception-reply");
    EXPECT_EQ(program.send("fault exception-reply off"), "ok");
    EXPECT_EQ(probe.u32(128, 3002), 3096u);
    EXPECT_EQ(program.send("fault nonsense on"), "error: unknown fault \"nonsense\"");
}

// --unpowered starts with the coil clear; the control lines power the controller on and off.
TEST(ControlLines, ProgramPowersOnAndOffFromItsInput) {
    SimProgram program("--unpowered");
    const int port = std::atoi(program.line().c_str());
    ASSERT_GT(port, 0);
    Probe probe(static_cast<uint16_t>(port));
    ASSERT_TRUE(probe.connected());
    const auto coil = [&] {
        std::vector<uint8_t> bits;
        // A failed read gives -1, so a lost connection can't pass for a coil that reads 0.
        return probe.readBits(13, 0, 1, bits) ? int{bits[0]} : -1;
    };
    EXPECT_EQ(coil(), 0);
    EXPECT_EQ(program.send("power"), "off");
    EXPECT_EQ(program.send("power on"), "ok");
    EXPECT_EQ(coil(), 1);
    EXPECT_EQ(program.send("power off"), "ok");
    EXPECT_EQ(coil(), 0);
}

}  // namespace
}  // namespace sim
