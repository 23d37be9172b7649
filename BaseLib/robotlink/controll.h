#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// Model and machine parameters of the robot, motion limits, external axes, motors and the
// controller's version (group 1002).
// A getter copies its variable out of the status image; a setter queues one command.
class Controll {
public:
    explicit Controll(Robot* robot);
    virtual ~Controll();

    MURAK_CONTROLL_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
