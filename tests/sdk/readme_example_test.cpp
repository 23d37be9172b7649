// The SDK example that README.md shows: README carries examples/sdk_example.c verbatim, and the
// example, built as C against the installed header and library, does against the stand-in what
// README says it does.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "sim/controllersim.h"
#include "tests/support/standin.h"

namespace {

std::string readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ExampleRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

// Runs the example in a folder of its own: it writes its connect log into the current folder.
ExampleRun runExample(int port, const std::filesystem::path& folder) {
    ExampleRun run;
    const std::string command =
        "cd '" + folder.string() + "' && '" SDK_EXAMPLE "' 127.0.0.1 " + std::to_string(port) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ReadmeExample : public ::testing::Test {
protected:
    testsupport::TestFolder folder_{"sdk-example"};
};

TEST_F(ReadmeExample, ReadmeShowsTheExampleVerbatim) {
    const std::string example = readAll(EXAMPLE_SOURCE);
    ASSERT_FALSE(example.empty()) << EXAMPLE_SOURCE;
    const std::string readme = readAll(README_FILE);
    EXPECT_NE(readme.find("```c\n" + example + "```\n"), std::string::npos)
        << "README.md's C example differs from " << EXAMPLE_SOURCE << ": copy the file into README.md";
}

TEST_F(ReadmeExample, ReadsThePositionAndWritesTheRegisterAtTheStandIn) {
    const std::unique_ptr<sim::ControllerSim> standIn = testsupport::startStandIn();
    ASSERT_NE(standIn, nullptr);
    sim::ControllerSim& sim = *standIn;
    std::string why;
    ASSERT_TRUE(sim.setVariable("robCurrentPos", "[412.5, -20.3, 533, 179.5, 0.5, -178]", &why)) << why;
    const std::vector<uint16_t> before = sim.registers(136, 21000, 2);
    ASSERT_EQ(before.size(), 2u);

    const ExampleRun run = runExample(sim.port(), folder_.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("position 412.5 -20.3 533.0 179.5 0.5 -178.0\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("write register 21000 of area 136: 50001\n"), std::string::npos) << run.output;

    // The one register landed; the next one is as it was.
    const std::vector<uint16_t> after = sim.registers(136, 21000, 2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], 42);
    EXPECT_EQ(after[1], before[1]);
    int writes = 0;
    for (const sim::ReceivedRequest& request : sim.requests()) {
        if (request.area == 136 && request.address == 21000) {
            ++writes;
            EXPECT_EQ(request.quantity, 1);
            EXPECT_FALSE(request.refused);
        }
    }
    EXPECT_EQ(writes, 1);
}

TEST_F(ReadmeExample, SaysSoWhenNoControllerAnswers) {
    const testsupport::ClosedPort closed;
    const ExampleRun run = runExample(closed.port(), folder_.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("connect failed: 50107\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("position"), std::string::npos) << run.output;
}

}  // namespace
