#pragma once

#include <array>
#include <optional>

#include "sim/calibrationsolver.h"

namespace sim {

// The link lengths of a plain six-axis arm in mm, as the six-axis model's rows name them: d1 the
// shoulder's height over the base, a1 its offset forward, a2 the upper arm, a3 the elbow's offset,
// d4 the forearm, d6 the flange beyond the wrist.
struct ArmLengths {
    double d1 = 0, a1 = 0, a2 = 0, a3 = 0, d4 = 0, d6 = 0;
};

// The arm the stand-in moves when the robot model's rows give no six-axis lengths: the six-axis
// model's defaults.
constexpr ArmLengths kPlainArm{0, 180.937912, 600.390564, 130.3128, 629.142334, 107.5};

// J1 to J6 in degrees. All zero: the upper arm upright, the forearm level and pointing forward
// (+X), the flange facing forward. J2 and J3 positive lean the arm forward and down, J5 positive
// tilts the flange down: (0, -30, 60, 0, 60, 0) holds the flange facing straight down.
using JointAngles = std::array<double, 6>;

// Where the flange stands for the joint angles (RZ, RY, RX in degrees, R = Rz * Ry * Rx, each
// within (-180, 180]).
FlangePose flangePose(const ArmLengths& arm, const JointAngles& joints);

// The joint angles that put the flange on the pose, found from `near` (the arm moves to the
// nearest solution, as a controller's Cartesian motion does); none when the pose is out of reach
// or the search meets a singularity.
std::optional<JointAngles> jointsFor(const ArmLengths& arm, const FlangePose& pose, const JointAngles& near);

}  // namespace sim
