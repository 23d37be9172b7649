#pragma once

#include "robotlink/areavariables.h"

namespace MurakRobot {

class Robot;

// Program execution: start and stop, modes, speed, rows, the point to move to, the download
// handshake and the operator question (group 1003).
// A getter copies its variable out of the status image; a setter queues one command.
class ProgramMgr {
public:
    explicit ProgramMgr(Robot* robot);
    virtual ~ProgramMgr();

    MURAK_PROGRAMMGR_VARIABLES(MURAK_DECLARE_ACCESSORS)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
