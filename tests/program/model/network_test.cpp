// The program-data model's reaction to the link state: only a running controller's image is
// loaded into the program image, and only when the pendant holds none.
#include <QSignalSpy>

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
    // Read in the background: the call returns before the image is in; the model hears of it.
    QSignalSpy read(model, &ProgramDataModel::varImageRead);
    model->update_network_status(TCPState_Run);
    ASSERT_TRUE(read.wait(20000) || read.count() == 1);
    EXPECT_EQ(read.first().at(0).toInt(), 50001);
    EXPECT_FALSE(program->backgroundReadRunning());
    EXPECT_EQ(program->recordCount(), 30) << "the stand-in's 14 X and 16 Y signals";
    controller.clearRequests();
    model->update_network_status(TCPState_Run);
    EXPECT_TRUE(controller.requests().empty()) << "a loaded image is not read again";
}

}  // namespace
