#pragma once

#include <QMetaType>
#include <cstdint>
#include <map>

// The latest value of each status row, named after the variable the row reads.
struct RobotStatus {
    bool enableStatus = false;  // row 2: motor on
    bool startStop = false;     // row 5: a program runs
    bool robMoving = false;     // row 7
    int operateMode = 0;        // row 1: 0 Manual, 1 Fullspeed, 2 Auto
    int mechanicalUnit = 0;     // row 13: 0 robot, 1 external axis
    int axisNum = 0;            // row 17
    int robErrorCode = 0;       // row 6
    int runSpeed = 0;           // row 3
    int runMode = 0;            // row 4: 0 single step, 1 cycle, 2 cycle run
    int coord = 0;              // row 8
};

// The robot mode that changeRobotMode carries: the operateMode value.
enum RobotMode : int { RobotModeManual = 0, RobotModeFullspeed = 1, RobotModeAuto = 2 };

// Run state (1 running) by program thread index.
using ThreadRunStates = std::map<std::uint16_t, std::uint16_t>;

Q_DECLARE_METATYPE(RobotStatus)
Q_DECLARE_METATYPE(RobotMode)
Q_DECLARE_METATYPE(ThreadRunStates)
