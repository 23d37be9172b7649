#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "params/robotpara.h"

// The texts of one field of a run: one text for every row of the run, one per row, or none (an
// empty text in every row).
using RunTexts = std::initializer_list<const char*>;

// First element index of a run whose key is a scalar (or that has no key).
inline constexpr int kScalar = -1;

// A run of consecutive rows of one group, as the row tables write them down. Group, labels, unit
// and choices are translation source texts of the context "QObject".
struct ParamRun {
    int first;
    int last;
    const char* group;
    RunTexts names;  // one per row
    RunTexts units;
    RunTexts types;
    RunTexts defaults;
    RunTexts mins;
    RunTexts maxes;
    int widgetType;
    const char* key;  // "" when the rows have no controller variable
    int firstIndex;   // element of the first row, or kScalar
    RunTexts options;
};

// The rows of the runs in order, their texts translated with the catalogue loaded now.
std::vector<RobotPara> expandParamRuns(const ParamRun* runs, std::size_t count);

template <std::size_t N>
std::vector<RobotPara> expandParamRuns(const ParamRun (&runs)[N]) {
    return expandParamRuns(runs, N);
}
