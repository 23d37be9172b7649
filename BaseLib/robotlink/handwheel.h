#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// Hand-wheel inputs, enable, filter and steps (group 1010).
// A getter copies its variable out of the status image; a setter queues one command.
class HandWheel {
public:
    explicit HandWheel(Robot* robot);
    virtual ~HandWheel();

    MURAK_HANDWHEEL_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
