#pragma once

// Rows of the tool bar's status group that the bar shows and edits apart from the others.

#include <QtGlobal>

namespace toolrows {

// Run mode: its editor stays shut while a program moves the robot.
constexpr qint16 kRunModeRowId = 4;
constexpr qint16 kMechanicalRowId = 13;

}  // namespace toolrows
