#pragma once

// The rows of the robot's status block, as RbParaModel::updateRobotStatus takes them.
namespace statusrows {

constexpr int kModeRow = 1;        // 0 Manual, 1 Fullspeed, 2 Auto
constexpr int kMotorRow = 2;       // 1 motors on
constexpr int kMoveThreadRow = 5;  // 1 a program runs
constexpr int kCoordinateRow = 8;
constexpr int kMechanicalRow = 13;  // 0 the robot, 1 an external axis

}  // namespace statusrows
