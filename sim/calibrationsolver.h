#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// One flange pose as the controller reports it: X, Y, Z in mm and the angles RZ, RY, RX in
// degrees, the orientation being R = Rz(rz) * Ry(ry) * Rx(rx).
struct FlangePose {
    double x = 0, y = 0, z = 0;
    double rz = 0, ry = 0, rx = 0;
};

using Vector3 = std::array<double, 3>;

// The tool centre point found from poses that hold the tool tip on one fixed point.
struct ToolCentrePoint {
    Vector3 tool{};   // the tool point in the flange frame, mm
    Vector3 fixed{};  // the fixed point in the base frame, mm
    // Distance of each pose's tool point (R * tool + p) from the fixed point: max, min, mean.
    double maxError = 0, minError = 0, meanError = 0;
};

struct ToolCentreResult {
    std::optional<ToolCentrePoint> point;
    std::string refusal;  // why no point, when none
};

// The least-squares solution of R_i * t + p_i = q over the poses. Refused for fewer than four
// poses and for orientations that leave the point open (all equal, or all turned about one axis).
ToolCentreResult solveToolCentrePoint(const std::vector<FlangePose>& poses);

// A user frame taught by three points: the origin at point 1, +X towards point 2, the XY plane
// through point 3 on the +Y side, Z = X x Y. Out as a pose (X, Y, Z in mm, RZ, RY, RX in degrees,
// R = Rz * Ry * Rx, RY within +-90, RX 0 at RY +-90).
struct UserFrameResult {
    std::optional<FlangePose> frame;
    std::string refusal;  // why no frame, when none
};

// Refused for two points closer than 0.01 mm, and for a third point seen from the origin within
// 0.1 degree of the X axis (the three points on one line).
UserFrameResult solveUserFrame(const Vector3& origin, const Vector3& onX, const Vector3& inPlane);

// The rotation of a pose, row by row.
std::array<Vector3, 3> poseRotation(const FlangePose& pose);

}  // namespace sim
