#pragma once

#include <vector>

#include "params/robotpara.h"

// The rows of the current robot model: the common rows, then the model's. Built, read and written
// on the GUI thread only. References into it stay valid until the next rebuild.
using ParamTable = std::vector<RobotPara>;

ParamTable& paramTable();

// Rebuilds the table for a robot type code; an unknown code leaves the common rows only and
// returns false.
bool buildParamTable(qint16 robotTypeCode);
