#pragma once

#include <gtest/gtest.h>

#include <string>

#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"

// The process-wide robot link connected to a controller-sim of its own for one test; check
// `connected` before use.
struct SimLink {
    SimLink() : controller(quietOptions()) {
        std::string error;
        if (!controller.start(&error)) {
            ADD_FAILURE() << error;
            return;
        }
        link = MurakRobot::RobotLinkHolder::getInstance().getRobot()->link();
        link->SetNetworkAddress("127.0.0.1");
        link->SetNetworkPort(controller.port());
        connected = link->Init() == 50001 && link->Connect() == 50001;
    }
    ~SimLink() {
        if (link != nullptr) {
            link->Release();
        }
        controller.stop();
    }
    static sim::SimOptions quietOptions() {
        sim::SimOptions options;
        options.quiet = true;
        return options;
    }

    sim::ControllerSim controller;
    MurakRobot::IGeneralEthernet* link = nullptr;
    bool connected = false;
};
