#pragma once

#include <vector>

#include "params/robotpara.h"

// The 488 rows every robot model shares, ids 0 to 487, built afresh with the catalogue loaded now.
std::vector<RobotPara> commonParamRows();
