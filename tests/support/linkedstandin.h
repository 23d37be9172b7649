#pragma once

// The pendant's own link (the robot the link holder made) pointed at a quiet stand-in on a free
// port of loopback, as the widget, page, model and app tests stand on it. Qt-free.
#include <memory>

#include <gtest/gtest.h>

#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"
#include "tests/support/standin.h"

namespace testsupport {

// The pendant's link, pointed at the stand-in's port of loopback and not yet connected; null, and
// a failed test, while no robot is made.
inline MurakRobot::IGeneralEthernet* pointPendantLink(const sim::ControllerSim& standIn) {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    MurakRobot::IGeneralEthernet* link = robot != nullptr ? robot->link() : nullptr;
    if (link == nullptr) {
        ADD_FAILURE() << "no robot link";
        return nullptr;
    }
    link->SetNetworkAddress("127.0.0.1");
    link->SetNetworkPort(standIn.port());
    return link;
}

// A quiet stand-in with the pendant's link pointed at it and connected (`link` is that link); null,
// and a failed test, when either does not come up.
inline std::unique_ptr<sim::ControllerSim> startLinkedStandIn(MurakRobot::IGeneralEthernet*& link) {
    std::unique_ptr<sim::ControllerSim> standIn = startStandIn();
    link = standIn != nullptr ? pointPendantLink(*standIn) : nullptr;
    if (link == nullptr) {
        return nullptr;
    }
    if (link->Init() != ResultCode::Success || link->Connect() != ResultCode::Success) {
        ADD_FAILURE() << "the link does not connect";
        return nullptr;
    }
    return standIn;
}

}  // namespace testsupport
