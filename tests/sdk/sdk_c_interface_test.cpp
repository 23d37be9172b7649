// Drives the whole C interface from a plain C program against the controller stand-in and compares
// what the program read and wrote with the stand-in's state.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "sim/controllersim.h"
#include "tests/support/standin.h"

namespace {

// What one run of the client left behind. exitCode stays -1 when the process could not be started
// or did not exit normally, so a check against 0 fails in those cases too.
struct ClientRun {
    int exitCode = -1;
    // A first word that comes twice keeps only the later line, because each line is stored by
    // assignment.
    std::map<std::string, std::string> lines;  // first word -> the rest of the line
};

// Runs the C client in its own folder (it writes its connect log into the current folder).
ClientRun runClient(const std::string& mode, int port, const std::filesystem::path& folder) {
    ClientRun run;
    // SDK_C_CLIENT must be a string literal, since it is joined to its neighbours at compile time.
    // The && keeps the client from starting when the folder cannot be entered; the shell's
    // non-zero exit code then shows it.
    const std::string command =
        "cd '" + folder.string() + "' && '" SDK_C_CLIENT "' " + mode + " " + std::to_string(port);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    // fgets hands over at most 511 characters at a time, so the client's lines have to be shorter
    // than that to arrive as one entry.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        std::string line(buffer.data());
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
        const auto space = line.find(' ');
        // "pos 1 2" is stored as "pos" with "1 2". Without a space, substr(0, npos) takes the
        // whole line as the key and the value is empty.
        run.lines[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Builds the text the client's line must equal character by character: six values narrowed to
// float, printed with %g and parted by single spaces, so 106 gives "106" and 101.5 gives "101.5".
// An element without a value shows as -1.
std::string floatsOf(const sim::ControllerSim& sim, const std::string& name) {
    std::ostringstream out;
    for (int i = 0; i < 6; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<float>(sim.number(name, i).value_or(-1)));
        out << (i ? " " : "") << text;
    }
    return out.str();
}

class SdkCInterface : public ::testing::Test {
protected:
    testsupport::TestFolder folder_{"sdk-c"};
};

TEST_F(SdkCInterface, WholeInterfaceAgainstTheStandIn) {
    const std::unique_ptr<sim::ControllerSim> standIn = testsupport::startStandIn();
    ASSERT_NE(standIn, nullptr);
    sim::ControllerSim& sim = *standIn;
    std::string why;

    // What the controller shows: positions, angles, codes and a few signals.
    const std::map<std::string, std::string> preset = {
        {"robCurrentPos", "[101.5, 102.5, 103.5, -104.5, 105.25, 106]"},
        {"robCurrentAngel", "[11, 12, 13, 14, 15, 16.5]"},
        {"robTargetPos", "[201, 202, 203, 204, 205, 206]"},
        {"robTargetAngel", "[21, 22, 23, 24, 25, 26]"},
        {"robTargetSpeed", "[1, 2, 3, 4, 5, 6]"},
        {"robAxisSpeed", "[0.5, 1.5, 2.5, 3.5, 4.5, 5.5]"},
        {"robAxisCode", "[65537, 2, 3, 4, 5, 70000]"},
        {"robCf1", "-3"},
        {"robCf4", "4"},
        {"robCf6", "-6"},
        {"robCurrentToolNum", "7"},
        {"robCurrentPosType", "2"},
        {"robCurrentCoordNum", "3"},
        {"robCurrentWorkNum", "9"},
        {"robErrorCode", "1234"},
        {"robErrorType", "5"},
        {"robwarnType", "6"},
        {"robMoving", "1"},
    };
    // Two robAxisCode entries do not fit in 16 bits: 65537 must come back as 1 and 70000 as 70000
    // - 65536 = 4464.
    for (const auto& [name, json] : preset) {
        ASSERT_TRUE(sim.setVariable(name, json, &why)) << name << ": " << why;
    }
    ASSERT_TRUE(sim.setSignalValue(sim::SignalKind::X, "X3", 33));
    ASSERT_TRUE(sim.setSignalValue(sim::SignalKind::Y, "Y0", 100));
    ASSERT_TRUE(sim.setSignalValue(sim::SignalKind::Y, "Y1", 101));
    sim.setPowered(false);  // the client's coil write powers it again

    const ClientRun run = runClient("tour", sim.port(), folder_.path());
    EXPECT_EQ(run.exitCode, 0) << "the C client's own checks failed (see its stderr)";
    ASSERT_EQ(run.lines.count("done"), 1u);

    EXPECT_EQ(run.lines.at("pos"), floatsOf(sim, "robCurrentPos"));
    EXPECT_EQ(run.lines.at("angel"), floatsOf(sim, "robCurrentAngel"));
    EXPECT_EQ(run.lines.at("targetpos"), floatsOf(sim, "robTargetPos"));
    EXPECT_EQ(run.lines.at("targetangel"), floatsOf(sim, "robTargetAngel"));
    EXPECT_EQ(run.lines.at("targetspeed"), floatsOf(sim, "robTargetSpeed"));
    EXPECT_EQ(run.lines.at("axisspeed"), floatsOf(sim, "robAxisSpeed"));
    // The low 16 bits of each 32-bit code.
    EXPECT_EQ(run.lines.at("axiscode"), "1 2 3 4 5 4464");
    const std::map<std::string, std::string> scalars = {
        {"cf1", "-3"},   {"cf4", "4"},  {"cf6", "-6"},     {"tool", "7"},      {"postype", "2"},
        {"coord", "3"},  {"work", "9"}, {"error", "1234"}, {"errortype", "5"}, {"warntype", "6"},
        {"moving", "1"}, {"x3", "33"},  {"y0", "100"},     {"y1", "101"},
    };
    for (const auto& [key, expected] : scalars) {
        // The count is asserted first because at() throws on a missing key, which would end the
        // test without naming the key.
        ASSERT_EQ(run.lines.count(key), 1u) << key;
        EXPECT_EQ(run.lines.at(key), expected) << key;
    }

    // What the client wrote reached the controller.
    EXPECT_EQ(sim.signalValue(sim::SignalKind::Y, "Y2"), 1);
    EXPECT_EQ(sim.signalValue(sim::SignalKind::X, "X4"), 5);
    EXPECT_EQ(sim.signalSimulation(sim::SignalKind::X, "X5"), 1);
    EXPECT_EQ(sim.signalSimulation(sim::SignalKind::X, "X6"), 0);
    EXPECT_TRUE(sim.powered());
    const auto words = sim.registers(136, 21000, 2);
    // Stops here when the range could not be read in full, since the next checks index both words.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], 0x1234);
    // Only the low byte is compared; the high byte of this word may hold anything.
    EXPECT_EQ(words[1] & 0xFF, 0x56);
}

TEST_F(SdkCInterface, OfflineErrorPaths) {
    // Lives until the end of the test, so it covers the client's whole run.
    const testsupport::ClosedPort closed;
    const ClientRun run = runClient("offline", closed.port(), folder_.path());
    EXPECT_EQ(run.exitCode, 0) << "the C client's own checks failed (see its stderr)";
}

}  // namespace
