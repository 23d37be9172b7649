/*
 * Feeds the work variable list through X to define the accessors the class declares.
 */
#include "robotlink/work.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

Work::Work(Robot* robot) : robot_(robot) {}

Work::~Work() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(Work, Suffix, name)
MURAK_WORK_VARIABLES(X)
#undef X

}  // namespace MurakRobot
