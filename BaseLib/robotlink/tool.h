#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// Tool calibration: method, handshake, point count, status and the frames of up to 19 tools
// (group 1004).
// A getter copies its variable out of the status image; a setter queues one command.
class Tool {
public:
    explicit Tool(Robot* robot);
    virtual ~Tool();

    MURAK_TOOL_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
