/*
 * Computes where a six-axis arm's flange stands for given joint angles, and searches for the joint
 * angles that reach a given pose. Both directions rest on chain(), which multiplies the six link
 * transforms from base to flange. The search compares that result with the goal, measures how each
 * joint changes the difference, and takes limited steps until the rest is negligible. Joint and
 * pose angles are degrees at the interface, while steps and differences are in radians. No state
 * is kept between calls.
 */
#include "sim/armkinematics.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

using Matrix3 = std::array<Vector3, 3>;

constexpr double kHalfTurn = 3.14159265358979323846;
constexpr double kRadians = kHalfTurn / 180.0;
// One radian of orientation weighs as much as this many mm of position in the search.
constexpr double kMmPerRadian = 500.0;
constexpr int kIterations = 200;
constexpr double kPositionDone = 1e-7;      // mm
constexpr double kOrientationDone = 1e-10;  // rad
// The most that a joint may turn in one iteration, 10 degrees.
constexpr double kStepLimit = 10.0 * kRadians;
constexpr double kDamping = 1e-4;

// One link of the standard Denavit-Hartenberg form: rotation about z by the joint angle plus
// offset, shift d along z, shift a along x, twist alpha about x.
struct Link {
    double alpha;   // degrees
    double offset;  // degrees
};
// J2's offset makes 0 the upright upper arm.
constexpr Link kLinks[6] = {{-90, 0}, {0, -90}, {-90, 0}, {90, 0}, {-90, 0}, {0, 0}};

struct Frame {
    Matrix3 r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vector3 p{};
};

// Each link's shift is turned by the frame reached so far before it is added, so the links must be
// applied in order. With kPlainArm and all joints at zero, x is a1 + d4 + d6 = 917.580246, y is 0
// and z is d1 + a2 + a3 = 730.703364.
Frame chain(const ArmLengths& arm, const JointAngles& joints) {
    const double a[6] = {arm.a1, arm.a2, arm.a3, 0, 0, 0};
    const double d[6] = {arm.d1, 0, 0, arm.d4, 0, arm.d6};
    Frame f;
    for (int i = 0; i < 6; ++i) {
        const double th = (joints[static_cast<std::size_t>(i)] + kLinks[i].offset) * kRadians;
        const double al = kLinks[i].alpha * kRadians;
        const double ct = std::cos(th), st = std::sin(th), ca = std::cos(al), sa = std::sin(al);
        const Matrix3 link{{{ct, -st * ca, st * sa}, {st, ct * ca, -ct * sa}, {0, sa, ca}}};
        const Vector3 shift{a[i] * ct, a[i] * st, d[i]};
        Frame next;
        for (int r = 0; r < 3; ++r) {
            next.p[r] = f.p[r];
            for (int c = 0; c < 3; ++c) {
                next.r[r][c] = f.r[r][0] * link[0][c] + f.r[r][1] * link[1][c] + f.r[r][2] * link[2][c];
                next.p[r] += f.r[r][c] * shift[c];
            }
        }
        f = next;
    }
    return f;
}

// An angle in degrees within (-180, 180]; what rounds to -180 reads 180.
double wrapped(double degrees) {
    double out = std::remainder(degrees, 360.0);
    if (out <= -180.0 + 1e-9) {
        out += 360.0;
    }
    return out;
}

// The rotation vector (axis times angle) of r.
Vector3 rotationVector(const Matrix3& r) {
    const double cosine = std::clamp((r[0][0] + r[1][1] + r[2][2] - 1) / 2, -1.0, 1.0);
    const double angle = std::acos(cosine);
    const Vector3 skew{r[2][1] - r[1][2], r[0][2] - r[2][0], r[1][0] - r[0][1]};
    // Here angle / sin(angle) is practically 1, and using the limit avoids 0 / 0 for equal
    // orientations.
    if (angle < 1e-6) {
        return {skew[0] / 2, skew[1] / 2, skew[2] / 2};
    }
    if (kHalfTurn - angle > 1e-6) {
        const double k = angle / (2 * std::sin(angle));
        return {skew[0] * k, skew[1] * k, skew[2] * k};
    }
    // Half a turn: the axis from the diagonal, its signs from the largest component's row.
    int big = 0;
    for (int i = 1; i < 3; ++i) {
        if (r[i][i] > r[big][big]) {
            big = i;
        }
    }
    Vector3 axis{};
    axis[big] = std::sqrt(std::max(0.0, (r[big][big] + 1) / 2));
    for (int i = 0; i < 3; ++i) {
        if (i != big) {
            axis[i] = (r[big][i] + r[i][big]) / (4 * axis[big]);
        }
    }
    return {axis[0] * angle, axis[1] * angle, axis[2] * angle};
}

// What is left to go from the frame to the goal: position in mm, orientation weighted.
std::array<double, 6> remaining(const Frame& at, const Vector3& goalP, const Matrix3& goalR) {
    Matrix3 turn{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                turn[i][j] += goalR[i][k] * at.r[j][k];
            }
        }
    }
    const Vector3 w = rotationVector(turn);
    return {goalP[0] - at.p[0],  goalP[1] - at.p[1],  goalP[2] - at.p[2],
            w[0] * kMmPerRadian, w[1] * kMmPerRadian, w[2] * kMmPerRadian};
}

// Solves the 6 x 6 system in place by elimination with pivoting; false when it is singular.
bool solve(std::array<std::array<double, 6>, 6>& m, std::array<double, 6>& v) {
    for (int c = 0; c < 6; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 6; ++r) {
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) {
                pivot = r;
            }
        }
        if (std::fabs(m[pivot][c]) < 1e-300) {
            return false;
        }
        std::swap(m[c], m[pivot]);
        std::swap(v[c], v[pivot]);
        for (int r = c + 1; r < 6; ++r) {
            const double k = m[r][c] / m[c][c];
            for (int j = c; j < 6; ++j) {
                m[r][j] -= k * m[c][j];
            }
            v[r] -= k * v[c];
        }
    }
    // Back substitution runs from the last unknown upwards, because each row needs the unknowns to
    // its right already solved.
    for (int c = 5; c >= 0; --c) {
        for (int j = c + 1; j < 6; ++j) {
            v[c] -= m[c][j] * v[j];
        }
        v[c] /= m[c][c];
    }
    return true;
}

}  // namespace

FlangePose flangePose(const ArmLengths& arm, const JointAngles& joints) {
    const Frame f = chain(arm, joints);
    const Matrix3& r = f.r;
    FlangePose pose;
    pose.x = f.p[0];
    pose.y = f.p[1];
    pose.z = f.p[2];
    const double planar = std::sqrt(r[0][0] * r[0][0] + r[1][0] * r[1][0]);
    pose.ry = std::atan2(-r[2][0], planar) / kRadians;
    // At RY +-90 the RZ and RX axes coincide and only their combination is defined, so RX is set
    // to 0 and RZ takes the whole turn. All joints at zero lead here: the pose reads RZ 180, RY
    // -90, RX 0.
    if (planar > 1e-12) {
        pose.rz = std::atan2(r[1][0], r[0][0]) / kRadians;
        pose.rx = std::atan2(r[2][1], r[2][2]) / kRadians;
    } else {
        pose.rz = std::atan2(-r[0][1], r[1][1]) / kRadians;
        pose.rx = 0;
    }
    pose.rz = wrapped(pose.rz);
    pose.ry = wrapped(pose.ry);
    pose.rx = wrapped(pose.rx);
    return pose;
}

// A damped least-squares search that starts at `near`, so the start decides which of several arm
// postures is found. Joint limits are not checked, and the returned angles are not wrapped.
std::optional<JointAngles> jointsFor(const ArmLengths& arm, const FlangePose& pose, const JointAngles& near) {
    const Vector3 goalP{pose.x, pose.y, pose.z};
    const Matrix3 goalR = poseRotation(pose);
    JointAngles q = near;
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        const Frame at = chain(arm, q);
        std::array<double, 6> e = remaining(at, goalP, goalR);
        double position = 0, orientation = 0;
        for (int i = 0; i < 3; ++i) {
            position += e[i] * e[i];
            orientation += e[3 + i] * e[3 + i];
        }
        // The orientation part carries the mm weight, which is divided out before it is compared
        // with a limit in radians.
        if (std::sqrt(position) < kPositionDone && std::sqrt(orientation) / kMmPerRadian < kOrientationDone) {
            return q;
        }
        // The Jacobian by differences, column j the motion for joint j in radians.
        std::array<std::array<double, 6>, 6> jac{};
        const double h = 1e-7;
        for (std::size_t j = 0; j < 6; ++j) {
            JointAngles moved = q;
            moved[j] += h / kRadians;
            const std::array<double, 6> left = remaining(chain(arm, moved), goalP, goalR);
            for (int i = 0; i < 6; ++i) {
                // The difference is old minus new, since what is left shrinks as the flange moves
                // towards the goal. The column is therefore the flange's own motion per radian.
                jac[static_cast<std::size_t>(i)][j] =
                    (e[static_cast<std::size_t>(i)] - left[static_cast<std::size_t>(i)]) / h;
            }
        }
        std::array<std::array<double, 6>, 6> normal{};
        std::array<double, 6> right{};
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                for (int k = 0; k < 6; ++k) {
                    normal[i][j] += jac[k][i] * jac[k][j];
                }
            }
            // Damping keeps the matrix solvable where two joints act alike and bounds the step
            // there, at the cost of slightly shorter steps elsewhere.
            normal[i][i] += kDamping;
            for (int k = 0; k < 6; ++k) {
                right[i] += jac[k][i] * e[k];
            }
        }
        if (!solve(normal, right)) {
            return std::nullopt;
        }
        double largest = 0;
        for (double step : right) {
            largest = std::max(largest, std::fabs(step));
        }
        // All joints shrink by one factor, which keeps the step's direction: a largest step of 20
        // degrees halves all six.
        const double scale = largest > kStepLimit ? kStepLimit / largest : 1.0;
        for (std::size_t j = 0; j < 6; ++j) {
            q[j] += right[j] * scale / kRadians;
        }
    }
    // The iterations ran out without meeting both limits, as happens for a pose out of reach.
    return std::nullopt;
}

}  // namespace sim
