#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/statusimage.h"

namespace sim {

// Where a freshly started controller holds one element that the pendant's parameter rows show:
// the rows' default (the last row's that has one), else their minimum, and within the limits of
// every row that shows the element. Read from the one parameter table (params/paramruns.h).
struct RowStart {
    std::string key;
    int index = 0;
    std::optional<double> value;  // the start value; none: the rows give no default and no minimum
    std::optional<double> low;    // the tightest limits of all rows of the element
    std::optional<double> high;
};

// The elements that the common rows and the model rows of the robot type show and give a default
// or limits, in the order the rows first name them. The robot's own type (robType) and variables
// outside the register map or of text type are left out.
std::vector<RowStart> rowStarts(uint16_t robotType);

// Puts every element of rowStarts(robotType) at its start value, or, without one, where the image
// holds it now brought within its limits. Returns the number of elements set.
int applyRowStarts(StatusImage& image, uint16_t robotType);

}  // namespace sim
