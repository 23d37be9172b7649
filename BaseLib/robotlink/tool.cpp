/*
 * Feeds the tool variable list through X to define the accessors the class declares.
 */
#include "robotlink/tool.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

Tool::Tool(Robot* robot) : robot_(robot) {}

Tool::~Tool() = default;

#define X(Suffix, name) MURAK_DEFINE_ACCESSORS(Tool, Suffix, name)
MURAK_TOOL_VARIABLES(X)
#undef X

}  // namespace MurakRobot
