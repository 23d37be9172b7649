#pragma once

// The robot of the pendant's one controller link, for the model's sources.

#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace paramlink {

inline MurakRobot::Robot* robot() {
    return MurakRobot::RobotLinkHolder::getInstance().getRobot();
}

}  // namespace paramlink
