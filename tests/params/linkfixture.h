#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"
#include "tests/support/linkedstandin.h"

// The pendant's robot link connected to controller-sim on a free port. No link thread runs:
// pump() makes one mailbox cycle, so a test decides when commands reach the stand-in.
class LinkedModel : public ::testing::Test {
protected:
    void SetUp() override {
        sim_ = testsupport::startLinkedStandIn(link_);
        ASSERT_NE(sim_, nullptr);
        robot_ = MurakRobot::RobotLinkHolder::getInstance().getRobot();
        ASSERT_EQ(pump(), 50001);
        sim_->clearCommands();
    }
    void TearDown() override {
        link_->Release();
        sim_->stop();
    }

    int pump() { return robot_->cmdMgr()->pump(); }

    // Pumps until the stand-in has taken `count` commands since the last clear, or gives up.
    bool deliver(std::size_t count) {
        for (int i = 0; i < 20 && sim_->commands().size() < count; ++i) {
            if (pump() != 50001) {
                return false;
            }
        }
        return sim_->commands().size() >= count;
    }

    // A few cycles after which nothing may have arrived.
    std::size_t commandsAfterIdleCycles() {
        for (int i = 0; i < 3; ++i) {
            pump();
        }
        return sim_->commands().size();
    }

    std::unique_ptr<sim::ControllerSim> sim_;
    MurakRobot::Robot* robot_ = nullptr;
    MurakRobot::IGeneralEthernet* link_ = nullptr;
};
