#pragma once

// A robot linked to a controller stand-in on loopback, for the tests that need the network.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/networkwapper.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "robotlink/value.h"
#include "sim/controllersim.h"
#include "tests/support/waituntil.h"

namespace linktest {

using namespace std::chrono_literals;

// Waits until a condition holds, to the tests' one deadline.
using testsupport::waitUntil;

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
        return waitUntil(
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

// The values the stand-in took for the variable, oldest first, each with the time its command
// was taken.
inline std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> arrivals(
    const sim::ControllerSim& controller, const std::string& name) {
    std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> found;
    for (const auto& c : controller.commands()) {
        for (const auto& member : c.members) {
            if (member.first == name) {
                found.emplace_back(member.second, c.at);
            }
        }
    }
    return found;
}

// A linked robot under the pendant's rules with its daemon running: state commands refused while
// the link is down, commands expire after 3 s, and what became of each command is recorded.
class PendantLiveLink : public LiveLink {
protected:
    void SetUp() override {
        LiveLink::SetUp();
        MurakRobot::CmdMgr* mgr = robot_->cmdMgr();
        mgr->setRefuseStateWhileDown(true);
        mgr->queue()->setExpiry(3000);
        mgr->setOutcomeHandler([this](const MurakRobot::CmdMgr::Outcome& o) {
            std::lock_guard<std::mutex> lock(mutex_);
            outcomes_.push_back(o);
        });
        mgr->setTakenHandler([this](std::uint64_t ticket) {
            std::lock_guard<std::mutex> lock(mutex_);
            taken_.push_back(ticket);
        });
        ASSERT_EQ(link().StartDaemon(), ResultCode::Success);
        ASSERT_TRUE(waitUntil([&] { return imagesAgree() && mgr->linkUp(); })) << "no steady start";
    }

    std::vector<MurakRobot::CmdMgr::Outcome> outcomes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return outcomes_;
    }
    void clearOutcomes() {
        std::lock_guard<std::mutex> lock(mutex_);
        outcomes_.clear();
    }
    std::optional<int> outcomeOf(std::uint64_t ticket) {
        for (const MurakRobot::CmdMgr::Outcome& o : outcomes()) {
            if (o.ticket == ticket) {
                return o.result;
            }
        }
        return std::nullopt;
    }
    bool wasTaken(std::uint64_t ticket) {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::find(taken_.begin(), taken_.end(), ticket) != taken_.end();
    }
    // A jog key: the axis and the press flag in one command.
    int jog(int axis, int pressed) {
        return robot_->setValues({{"axisNum", MurakRobot::Value(std::int32_t{axis})},
                                  {"pressFlag", MurakRobot::Value(std::int32_t{pressed})}});
    }
    // Waits until the link answers again and a few cycles have passed since.
    void waitRecovered() {
        ASSERT_TRUE(waitUntil([&] { return robot_->cmdMgr()->linkUp(); }, 30s));
        const std::size_t seen = sim_->keepAliveTimes().size();
        ASSERT_TRUE(waitUntil([&] { return sim_->keepAliveTimes().size() >= seen + 3; }, 30s));
        ASSERT_TRUE(waitUntil([&] { return imagesAgree(); }, 30s));
    }

private:
    std::mutex mutex_;
    std::vector<MurakRobot::CmdMgr::Outcome> outcomes_;
    std::vector<std::uint64_t> taken_;
};

}  // namespace linktest
