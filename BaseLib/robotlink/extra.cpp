/*
 * Generates this area's accessors; X adds the class name to each two-argument list entry.
 */
#include "robotlink/extra.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

Extra::Extra(Robot* robot) : robot_(robot) {}

Extra::~Extra() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(Extra, Suffix, name)
MURAK_EXTRA_VARIABLES(X)
#undef X

}  // namespace MurakRobot
