#pragma once

#include <array>
#include <cstdint>

#include "robotlink/areavariables.h"
#include "robotlink/linklayout.h"

namespace MurakRobot {

class Robot;

// Read-only values of the status block: positions, angles, codes, speeds, torques and loads of the
// running robot.
// A getter copies its variable out of the status image; nothing here is written.
class BaseHighInfo {
public:
    explicit BaseHighInfo(Robot* robot);
    virtual ~BaseHighInfo();

    // A copy of the whole status image, taken in one piece.
    virtual std::array<std::uint8_t, Layout::kImageSize> statusImage() const;
    MURAK_BASEHIGHINFO_VARIABLES(MURAK_DECLARE_GETTER)

private:
    Robot* robot_;
};

}  // namespace MurakRobot
