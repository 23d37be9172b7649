// The program-data model's reaction to the link state: only a running controller's image is
// loaded into the program image, and only when the pendant holds none.
#include <gtest/gtest.h>

#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "simlink.h"

namespace {

TEST(ModelLinkState, OnlyRunLoadsTheVariableImage) {
    SimLink sim;
    ASSERT_TRUE(sim.connected);
    sim::ControllerSim& controller = sim.controller;

    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    controller.clearRequests();
    for (TCPState state : {TCPState_NotConnect, TCPState_Stop}) {
        model->update_network_status(state);
        EXPECT_TRUE(controller.requests().empty()) << state;
        EXPECT_EQ(program->recordCount(), 0) << state;
    }
    model->update_network_status(TCPState_Run);
    EXPECT_EQ(program->recordCount(), 30) << "the stand-in's 14 X and 16 Y signals";
    controller.clearRequests();
    model->update_network_status(TCPState_Run);
    EXPECT_TRUE(controller.requests().empty()) << "a loaded image is not read again";
}

}  // namespace
