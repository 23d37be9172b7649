#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// External-axis, positioner, gantry and workpiece calibration (group 1005).
// A getter copies its variable out of the status image; a setter queues one command.
class Extra {
public:
    explicit Extra(Robot* robot);
    virtual ~Extra();

    MURAK_EXTRA_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
