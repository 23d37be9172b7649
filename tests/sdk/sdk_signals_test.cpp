// The signal functions and the connection life cycle through the C interface, in-process, against
// the controller stand-in with signal tables laid out by each test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "MurakRobotSDK.h"
#include "sim/controllersim.h"
#include "tests/support/standin.h"

namespace {

using sim::SignalKind;

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SdkSignals : public ::testing::Test {
protected:
    void SetUp() override {
        // The connect log goes into the current folder: keep it out of the build tree.
        folder_ = std::make_unique<testsupport::TestFolder>("sdk-signals");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_->path());

        sim_ = testsupport::startStandIn();
        ASSERT_NE(sim_, nullptr);

        robot_ = CreateRobotSDK();
        ASSERT_NE(robot_, nullptr);
        link_ = GetNetWork(robot_);
        ASSERT_TRUE(SetNetworkAddress(link_, "127.0.0.1"));
        ASSERT_TRUE(SetNetworkPort(link_, sim_->port()));
    }

    void TearDown() override {
        DestroyRobotSDK(robot_);
        sim_.reset();
        std::filesystem::current_path(previous_);
        folder_.reset();
    }

    void connect() { ASSERT_EQ(ConnectToPLC(link_), MURAK_SDK_SUCCESS); }

    std::unique_ptr<testsupport::TestFolder> folder_;
    std::filesystem::path previous_;
    std::unique_ptr<sim::ControllerSim> sim_;
    MurakRobotHandle* robot_ = nullptr;
    MurakLinkHandle* link_ = nullptr;
};

TEST_F(SdkSignals, WholeNameMatchesEvenWhenAPrefixIsListedFirst) {
    ASSERT_TRUE(sim_->setSignalNames(SignalKind::X, {"X10", "X1", "X2"}));
    ASSERT_TRUE(sim_->setSignalValue(SignalKind::X, "X10", 10));
    ASSERT_TRUE(sim_->setSignalValue(SignalKind::X, "X1", 1));
    connect();

    unsigned short value = 0;
    EXPECT_EQ(GetXSignal(robot_, "X1", &value), MURAK_SDK_SUCCESS);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(GetXSignal(robot_, "X10", &value), MURAK_SDK_SUCCESS);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(GetXSignal(robot_, "X", &value), MURAK_SDK_SIGNAL_NOT_FOUND);
    EXPECT_EQ(GetXSignal(robot_, std::string(57, 'X').c_str(), &value), MURAK_SDK_SIGNAL_NOT_FOUND);

    EXPECT_EQ(SetXSignal(robot_, "X1", 7), MURAK_SDK_SUCCESS);
    EXPECT_EQ(sim_->signalValue(SignalKind::X, "X1"), 7);
    EXPECT_EQ(sim_->signalValue(SignalKind::X, "X10"), 10);
}

TEST_F(SdkSignals, EmptyTableAndNameChecks) {
    ASSERT_TRUE(sim_->setSignalNames(SignalKind::Y, {}));
    connect();

    unsigned short value = 5;
    EXPECT_EQ(GetYSignal(robot_, "Y0", &value), MURAK_SDK_SIGNAL_TABLE_EMPTY);
    EXPECT_EQ(SetYSignal(robot_, "Y0", 1), MURAK_SDK_SIGNAL_TABLE_EMPTY);

    struct Case {
        const char* label;
        int (*call)(MurakRobotHandle*, const char*, int);
        const char* name;
    };
    const Case refused[] = {
        {"X setter given a Y name", SetXSignal, "Y1"},    {"X setter given lower case", SetXSignal, "x1"},
        {"X setter given an empty name", SetXSignal, ""}, {"simulation given a Y name", SetXSignalSimu, "Y1"},
        {"Y setter given an X name", SetYSignal, "X1"},   {"Y setter given a null name", SetYSignal, nullptr},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(c.call(robot_, c.name, 1), MURAK_SDK_SIGNAL_NAME_INVALID) << c.label;
        EXPECT_EQ(c.call(nullptr, "X1", 1), MURAK_SDK_FAILED) << c.label;
    }
}

// Arguments the library cannot carry out are refused with 50002 (false for the port) before the
// link is asked, and change nothing: the port set before stays, no signal word is written, no
// output array is walked past the controller's table.
TEST_F(SdkSignals, ArgumentsOutOfTheirRangeAreRefused) {
    const int port = sim_->port();
    struct PortCase {
        int port;
        bool taken;
    };
    const PortCase ports[] = {
        {-1, false}, {0, false},   {65536, false}, {70000, false}, {0x10000 + port, false},
        {1, true},   {65535, true}};
    for (const PortCase& c : ports) {
        EXPECT_EQ(SetNetworkPort(link_, c.port), c.taken) << c.port;
        ASSERT_TRUE(SetNetworkPort(link_, port));
    }
    EXPECT_FALSE(SetNetworkPort(link_, 70000));
    connect();  // the refused port left the stand-in's in place

    ASSERT_TRUE(sim_->setSignalNames(SignalKind::Y, {"Y0", "Y1", "Y2"}));
    ASSERT_TRUE(sim_->setSignalValue(SignalKind::Y, "Y1", 0));
    struct ValueCase {
        int value;
        int result;
    };
    const ValueCase values[] = {{-5, MURAK_SDK_FAILED},    {2, MURAK_SDK_FAILED},  {65537, MURAK_SDK_FAILED},
                                {70000, MURAK_SDK_FAILED}, {1, MURAK_SDK_SUCCESS}, {0, MURAK_SDK_SUCCESS}};
    for (const ValueCase& c : values) {
        ASSERT_TRUE(sim_->setSignalValue(SignalKind::Y, "Y1", 7));
        EXPECT_EQ(SetYSignal(robot_, "Y1", c.value), c.result) << c.value;
        EXPECT_EQ(sim_->signalValue(SignalKind::Y, "Y1"), c.result == MURAK_SDK_SUCCESS ? c.value : 7)
            << c.value;
    }

    const char* names[4] = {"Y0", "Y1", "Y2", "Y0"};
    struct CountCase {
        unsigned int count;
        int result;
    };
    const CountCase counts[] = {
        {3, MURAK_SDK_SUCCESS}, {4, MURAK_SDK_FAILED}, {0xFFFFFFFFu, MURAK_SDK_FAILED}};
    for (const CountCase& c : counts) {
        unsigned short words[4] = {9, 9, 9, 9};
        int codes[4] = {0, 0, 0, 0};
        EXPECT_EQ(GetYMultiSignals(robot_, names, c.count, words, codes), c.result) << c.count;
        if (c.result != MURAK_SDK_SUCCESS) {
            EXPECT_EQ(words[0], 9) << "nothing read";
            EXPECT_EQ(codes[0], 0) << "nothing written";
        } else {
            EXPECT_EQ(codes[2], MURAK_SDK_SUCCESS);
        }
    }
}

TEST_F(SdkSignals, NotConnectedAndReconnect) {
    unsigned short value = 0;
    EXPECT_EQ(GetXSignal(robot_, "X1", &value), MURAK_SDK_NOT_CONNECTED);

    connect();
    // A second connect makes a new context and connects again, with the one daemon task.
    connect();
    EXPECT_EQ(readText("MurakRobotCAPI.txt"), "Init success.\nConnect success.\nStartDaemon success.\n");
    EXPECT_EQ(GetXSignal(robot_, "X1", &value), MURAK_SDK_SUCCESS);

    sim_->clearKeepAliveTimes();
    EXPECT_TRUE(sim_->waitForKeepAlives(3));

    EXPECT_EQ(DisconnectToPLC(link_), MURAK_SDK_SUCCESS);
    EXPECT_EQ(GetXSignal(robot_, "X1", &value), MURAK_SDK_NOT_CONNECTED);
    EXPECT_EQ(DisconnectToPLC(nullptr), MURAK_SDK_FAILED);
}

TEST_F(SdkSignals, OneRobotAtATime) {
    EXPECT_EQ(CreateRobotSDK(), nullptr);
    DestroyRobotSDK(robot_);
    robot_ = CreateRobotSDK();
    EXPECT_NE(robot_, nullptr);
    link_ = GetNetWork(robot_);
}

// An array getter copies its elements from one copy of the image: while the stand-in keeps
// changing all six position values together, a read never shows values of two reloads.
TEST_F(SdkSignals, ArrayGettersNeverMixTwoReloads) {
    // The stand-in starts at a pose whose six values differ; give it one the check can tell apart
    // before the link's first reload, whenever the writer below gets its first turn.
    ASSERT_TRUE(sim_->setVariable("robCurrentPos", "[0,0,0,0,0,0]"));
    connect();
    MurakStatusHandle* status = GetAttrHandle(robot_);
    ASSERT_NE(status, nullptr);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int v = 1; !done; ++v) {
            std::string json = "[";
            for (int i = 0; i < 6; ++i) {
                json += (i ? "," : "") + std::to_string(v);
            }
            sim_->setVariable("robCurrentPos", json + "]");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int reloads = 0;
    int mixed = 0;
    float last = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (reloads < 20 && std::chrono::steady_clock::now() < deadline) {
        float pos[6] = {0};
        ASSERT_EQ(GetCurrentPos(status, 6, pos), MURAK_SDK_SUCCESS);
        for (int i = 1; i < 6; ++i) {
            mixed += pos[i] != pos[0] ? 1 : 0;
        }
        if (pos[0] != last) {
            last = pos[0];
            ++reloads;
        }
    }
    done = true;
    writer.join();
    EXPECT_GE(reloads, 20);
    EXPECT_EQ(mixed, 0);
}

}  // namespace
