/*
 * Defines ProgramMgr's accessors by expanding the same variable list that declares them in the
 * class.
 */
#include "robotlink/programmgr.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

ProgramMgr::ProgramMgr(Robot* robot) : robot_(robot) {}

ProgramMgr::~ProgramMgr() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(ProgramMgr, Suffix, name)
MURAK_PROGRAMMGR_VARIABLES(X)
#undef X

}  // namespace MurakRobot
