#pragma once

#include <cstddef>
#include <vector>

#include "params/paramruns.h"
#include "params/robotpara.h"

// The rows of the runs in order, their texts translated with the catalogue loaded now.
std::vector<RobotPara> expandParamRuns(const ParamRun* runs, std::size_t count);

inline std::vector<RobotPara> expandParamRuns(ParamRuns runs) {
    return expandParamRuns(runs.runs, runs.count);
}
