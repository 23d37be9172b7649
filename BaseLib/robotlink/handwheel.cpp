/*
 * Generates the hand-wheel accessors from their list; the defaulted destructor leaves the Robot
 * behind robot_ undeleted.
 */
#include "robotlink/handwheel.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

HandWheel::HandWheel(Robot* robot) : robot_(robot) {}

HandWheel::~HandWheel() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(HandWheel, Suffix, name)
MURAK_HANDWHEEL_VARIABLES(X)
#undef X

}  // namespace MurakRobot
