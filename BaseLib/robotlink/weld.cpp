/*
 * Feeds the weld variable list through X to define the accessors the class declares.
 */
#include "robotlink/weld.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

Weld::Weld(Robot* robot) : robot_(robot) {}

Weld::~Weld() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(Weld, Suffix, name)
MURAK_WELD_VARIABLES(X)
#undef X

}  // namespace MurakRobot
