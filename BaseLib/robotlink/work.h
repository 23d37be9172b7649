#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// User-frame calibration: up to 17 user frames, the computed frame and the handshake (group 1006).
// A getter copies its variable out of the status image; a setter queues one command.
class Work {
public:
    explicit Work(Robot* robot);
    virtual ~Work();

    MURAK_WORK_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
