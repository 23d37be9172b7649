#pragma once

// The rows of the robot's status block, as RbParaModel::updateRobotStatus takes them.
namespace statusrows {

constexpr int kModeRow = 1;   // 0 Manual, 1 Fullspeed, 2 Auto
constexpr int kMotorRow = 2;  // 1 motors on
constexpr int kRunSpeedRow = 3;
constexpr int kRunModeRow = 4;
constexpr int kMoveThreadRow = 5;  // 1 a program runs
constexpr int kErrorCodeRow = 6;
constexpr int kMovingRow = 7;  // 1 the robot moves
constexpr int kCoordinateRow = 8;
constexpr int kToolRow = 11;
constexpr int kMechanicalRow = 13;  // 0 the robot, 1 an external axis

}  // namespace statusrows
