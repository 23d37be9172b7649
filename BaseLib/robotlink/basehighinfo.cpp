/*
 * Expands one variable list into the getters of BaseHighInfo and copies out the whole status
 * image, which is all zeros without a robot or command manager.
 */
#include "robotlink/basehighinfo.h"

#include "robotlink/areaaccess.h"

namespace MurakRobot {

BaseHighInfo::BaseHighInfo(Robot* robot) : robot_(robot) {}

BaseHighInfo::~BaseHighInfo() = default;

std::array<std::uint8_t, Layout::kImageSize> BaseHighInfo::statusImage() const {
    CmdMgr* mgr = robot_ ? robot_->cmdMgr() : nullptr;
    return mgr ? mgr->statusImage() : std::array<std::uint8_t, Layout::kImageSize>{};
}

#define X(Suffix, name) MURAK_DEFINE_GETTER(BaseHighInfo, Suffix, name)
MURAK_BASEHIGHINFO_VARIABLES(X)
#undef X

}  // namespace MurakRobot
