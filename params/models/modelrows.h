#pragma once

#include <vector>

#include "params/robotpara.h"

// The rows of one robot model, ids from 0 in table order, built afresh with the catalogue loaded
// now. The table rebuild appends them after the common rows.
std::vector<RobotPara> paramRowsDelta();                   // type code 1
std::vector<RobotPara> paramRowsScara();                   // 2, SCARA and column SCARA
std::vector<RobotPara> paramRowsPalletizingR4();           // 4
std::vector<RobotPara> paramRowsStamping();                // 5
std::vector<RobotPara> paramRowsSixAxis();                 // 6
std::vector<RobotPara> paramRowsHybridPalletizing();       // 10
std::vector<RobotPara> paramRowsParallelingScara();        // 13
std::vector<RobotPara> paramRowsCollaborativeSixAxis();    // 14
std::vector<RobotPara> paramRowsCollaborativeThreeAxis();  // 15
