/*
 * Generates the accessor definitions from the same variable list that declares them, keeping both
 * matched.
 */
#include "robotlink/controll.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

Controll::Controll(Robot* robot) : robot_(robot) {}

Controll::~Controll() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(Controll, Suffix, name)
MURAK_CONTROLL_VARIABLES(X)
#undef X

}  // namespace MurakRobot
