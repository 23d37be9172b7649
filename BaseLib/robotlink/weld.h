#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// Arc-welding switches and the state of the link to the welding machine (group 1009).
// A getter copies its variable out of the status image; a setter queues one command.
class Weld {
public:
    explicit Weld(Robot* robot);
    virtual ~Weld();

    MURAK_WELD_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
