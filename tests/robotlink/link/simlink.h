#pragma once

// A robot linked to a controller stand-in on loopback, for the tests that need the network.

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/networkwapper.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "sim/controllersim.h"

namespace linktest {

using namespace std::chrono_literals;

// Polls until the condition holds or the deadline passes; generous for a loaded machine.
inline bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 15s) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

inline std::unique_ptr<sim::ControllerSim> startSim(int port = 0) {
    sim::SimOptions options;
    options.quiet = true;
    options.port = port;
    auto controller = std::make_unique<sim::ControllerSim>(options);
    std::string why;
    if (!controller->start(&why)) {
        ADD_FAILURE() << "controller stand-in did not start: " << why;
        return nullptr;
    }
    return controller;
}

// Points the robot's link at the stand-in and connects it; the daemon is not started.
inline int connectTo(MurakRobot::Robot& robot, std::uint16_t port) {
    MurakRobot::IGeneralEthernet* link = robot.link();
    link->SetNetworkAddress("127.0.0.1");
    link->SetNetworkPort(port);
    int ret = link->Init();
    if (ret == ResultCode::Success) {
        ret = link->Connect();
    }
    return ret;
}

inline std::string imageOf(MurakRobot::Robot& robot) {
    const auto image = robot.baseHighInfo()->statusImage();
    return std::string(reinterpret_cast<const char*>(image.data()), image.size());
}

inline std::string imageOf(const sim::ControllerSim& controller) {
    const auto image = controller.image();
    return std::string(reinterpret_cast<const char*>(image.data()), image.size());
}

// A robot and a stand-in, linked; each test decides whether the daemon runs.
class LiveLink : public ::testing::Test {
protected:
    void SetUp() override {
        sim_ = startSim();
        ASSERT_TRUE(sim_);
        robot_ = MurakRobot::createRobot();
        ASSERT_NE(robot_, nullptr);
        ASSERT_EQ(connectTo(*robot_, sim_->port()), ResultCode::Success);
    }
    void TearDown() override {
        // The daemon goes before the objects it works on.
        MurakRobot::releaseTaskTimer();
        MurakRobot::destroyRobot(robot_);
        if (sim_) {
            sim_->stop();
        }
    }

    MurakRobot::IGeneralEthernet& link() { return *robot_->link(); }
    MurakRobot::NetWorkWapper& wapper() { return static_cast<MurakRobot::NetWorkWapper&>(*robot_->link()); }
    int pump() { return robot_->cmdMgr()->pump(); }
    // Runs cycles by hand until the condition holds.
    bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 15s) {
        return waitFor(
            [&] {
                pump();
                return condition();
            },
            deadline);
    }
    bool imagesAgree() { return imageOf(*robot_) == imageOf(*sim_); }

    std::unique_ptr<sim::ControllerSim> sim_;
    MurakRobot::Robot* robot_ = nullptr;
};

}  // namespace linktest
