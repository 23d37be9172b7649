#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// Manual motion: servo enable, the choice of axes, frames and jog mode, and the jog steps, speeds,
// accelerations and stop times (groups 1000 and 1001).
// A getter copies its variable out of the status image; a setter queues one command.
class Axis {
public:
    explicit Axis(Robot* robot);
    virtual ~Axis();

    MURAK_AXIS_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
