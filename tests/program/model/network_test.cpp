// The program-data model's reaction to the link state: only a running controller's image is
// loaded into the program image, and only when the pendant holds none.
#include <gtest/gtest.h>

#include <memory>

#include "program/image/program.h"
#include "program/model/programdatamodel.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"

namespace {

TEST(ModelLinkState, OnlyRunLoadsTheVariableImage) {
    sim::SimOptions options;
    options.quiet = true;
    sim::ControllerSim controller(options);
    std::string error;
    ASSERT_TRUE(controller.start(&error)) << error;
    MurakRobot::IGeneralEthernet* link = MurakRobot::RobotLinkHolder::getInstance().getRobot()->link();
    link->SetNetworkAddress("127.0.0.1");
    link->SetNetworkPort(controller.port());
    ASSERT_EQ(link->Init(), 50001);
    ASSERT_EQ(link->Connect(), 50001);

    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    controller.clearRequests();
    for (TCPState state : {TCPState_NotConnect, TCPState_Stop}) {
        model->update_network_status(state);
        EXPECT_TRUE(controller.requests().empty()) << state;
        EXPECT_EQ(program->recordCount(), 0) << state;
    }
    model->update_network_status(TCPState_Run);
    EXPECT_EQ(program->recordCount(), 32) << "the stand-in's X and Y signals";
    controller.clearRequests();
    model->update_network_status(TCPState_Run);
    EXPECT_TRUE(controller.requests().empty()) << "a loaded image is not read again";
    link->Release();
    controller.stop();
}

}  // namespace
