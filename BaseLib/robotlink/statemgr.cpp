/*
 * Generates StateMgr's accessors from its variable list and keeps the robot pointer without owning
 * it.
 */
#include "robotlink/statemgr.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

StateMgr::StateMgr(Robot* robot) : robot_(robot) {}

StateMgr::~StateMgr() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(StateMgr, Suffix, name)
MURAK_STATEMGR_VARIABLES(X)
#undef X

}  // namespace MurakRobot
