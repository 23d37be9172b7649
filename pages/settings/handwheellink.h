#pragma once

#include "robotlink/handwheel.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace handwheellink {

// The link's hand-wheel part; null while no robot is linked.
inline MurakRobot::HandWheel* handWheel() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->handWheel() : nullptr;
}

}  // namespace handwheellink
