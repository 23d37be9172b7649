#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// Self calibration (group 1007) and the controller-wide settings and commands: clear error, clock,
// zero points, singularity, motion planning, speed adjustment (group 1008).
// A getter copies its variable out of the status image; a setter queues one command.
class StateMgr {
public:
    explicit StateMgr(Robot* robot);
    virtual ~StateMgr();

    MURAK_STATEMGR_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
