#include "robotlink/basehighinfo.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

BaseHighInfo::BaseHighInfo(Robot* robot) : robot_(robot) {}

BaseHighInfo::~BaseHighInfo() = default;

std::vector<std::uint8_t> BaseHighInfo::statusImage() const {
    CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr;
    return mgr ? mgr->statusImage() : std::vector<std::uint8_t>();
}

#define X(Suffix, name) MURAK_DEFINE_GETTER(BaseHighInfo, Suffix, name)
MURAK_BASEHIGHINFO_VARIABLES(X)
#undef X

}  // namespace MurakRobot
