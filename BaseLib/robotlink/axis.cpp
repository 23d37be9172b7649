/*
 * Expands the axis variable list once, giving Axis the accessors for each entry.
 */
#include "robotlink/axis.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

Axis::Axis(Robot* robot) : robot_(robot) {}

Axis::~Axis() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(Axis, Suffix, name)
MURAK_AXIS_VARIABLES(X)
#undef X

}  // namespace MurakRobot
