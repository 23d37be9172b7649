/*
 * Solves two calibration tasks by plain 3 x 3 arithmetic: a tool point from several flange poses,
 * and a user frame from three points. For the tool, the poses become rotation matrices, these form
 * a least-squares system, and its eigenvalues both tell whether the point is determined and serve
 * to solve it. For the frame, the points become three perpendicular axes whose angles are then
 * read off. Input that leaves the answer open comes back as a refusal text with an empty result,
 * not as an exception.
 */
#include "sim/calibrationsolver.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

using Matrix3 = std::array<Vector3, 3>;

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kMinPoses = 4;
// Below this share of the largest one, an eigenvalue of the normal matrix counts as zero: the
// orientations then turn about one axis at most and leave the point free along it.
constexpr double kRelativeRank = 1e-9;
// A floor for the largest eigenvalue itself: with equal orientations all three are about zero, and
// their ratio would be mere rounding noise.
constexpr double kAbsoluteRank = 1e-12;

Matrix3 multiply(const Matrix3& a, const Matrix3& b) {
    Matrix3 out{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                out[i][j] += a[i][k] * b[k][j];
            }
        }
    }
    return out;
}

// Not `apply`: with std::array arguments the call would find std::apply as well.
Vector3 times(const Matrix3& m, const Vector3& v) {
    Vector3 out{};
    for (int i = 0; i < 3; ++i) {
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
    return out;
}

// Eigenvalues and eigenvectors (columns of vectors) of a symmetric matrix by Jacobi rotations.
void symmetricEigen(Matrix3 a, Vector3& values, Matrix3& vectors) {
    vectors = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int sweep = 0; sweep < 64; ++sweep) {
        const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
        if (off <= 1e-300) {
            break;
        }
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                if (a[p][q] == 0) {
                    continue;
                }
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                // Takes the smaller of the two possible rotations, at most 45 degrees, which makes
                // the sweeps converge. With both diagonal entries 2 and the off-diagonal one 1,
                // theta is 0, t is 1, and the diagonal becomes 1 and 3.
                const double t =
                    (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1);
                const double s = t * c;
                // Columns first, then rows, so that the matrix stays symmetric. The same rotation
                // is then applied to the collected eigenvectors.
                for (int k = 0; k < 3; ++k) {
                    const double akp = a[k][p];
                    const double akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double apk = a[p][k];
                    const double aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                for (int k = 0; k < 3; ++k) {
                    const double vkp = vectors[k][p];
                    const double vkq = vectors[k][q];
                    vectors[k][p] = c * vkp - s * vkq;
                    vectors[k][q] = s * vkp + c * vkq;
                }
            }
        }
    }
    values = {a[0][0], a[1][1], a[2][2]};
}

}  // namespace

// The order of the product is a contract: flangePose() and solveUserFrame() extract their angles
// for exactly this one, and jointsFor() builds its goal with it. RZ 90 alone turns the X axis onto
// Y.
std::array<Vector3, 3> poseRotation(const FlangePose& pose) {
    const double z = pose.rz * kPi / 180.0;
    const double y = pose.ry * kPi / 180.0;
    const double x = pose.rx * kPi / 180.0;
    const Matrix3 rz{{{std::cos(z), -std::sin(z), 0}, {std::sin(z), std::cos(z), 0}, {0, 0, 1}}};
    const Matrix3 ry{{{std::cos(y), 0, std::sin(y)}, {0, 1, 0}, {-std::sin(y), 0, std::cos(y)}}};
    const Matrix3 rx{{{1, 0, 0}, {0, std::cos(x), -std::sin(x)}, {0, std::sin(x), std::cos(x)}}};
    return multiply(multiply(rz, ry), rx);
}

// Works in two passes, because the second needs the mean rotation and position that the first
// collects. Subtracting the means removes the unknown fixed point and leaves three unknowns, the
// tool point in the flange frame.
ToolCentreResult solveToolCentrePoint(const std::vector<FlangePose>& poses) {
    ToolCentreResult result;
    if (poses.size() < kMinPoses) {
        result.refusal =
            "needs at least " + std::to_string(kMinPoses) + " poses, got " + std::to_string(poses.size());
        return result;
    }
    const double n = static_cast<double>(poses.size());
    std::vector<Matrix3> rotations;
    rotations.reserve(poses.size());
    Matrix3 meanRotation{};
    Vector3 meanPosition{};
    for (const FlangePose& pose : poses) {
        rotations.push_back(poseRotation(pose));
        const Vector3 p{pose.x, pose.y, pose.z};
        for (int i = 0; i < 3; ++i) {
            meanPosition[i] += p[i] / n;
            for (int j = 0; j < 3; ++j) {
                meanRotation[i][j] += rotations.back()[i][j] / n;
            }
        }
    }
    // With q eliminated (q = mean of R_i t + p_i), t solves the normal equations of
    // (R_i - mean R) t = mean p - p_i.
    Matrix3 normal{};
    Vector3 right{};
    for (std::size_t k = 0; k < poses.size(); ++k) {
        Matrix3 d{};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                d[i][j] = rotations[k][i][j] - meanRotation[i][j];
            }
        }
        const Vector3 b{meanPosition[0] - poses[k].x, meanPosition[1] - poses[k].y,
                        meanPosition[2] - poses[k].z};
        // Adds this pose's share of the transposed difference matrix times itself, and times b.
        // The sum is symmetric, as symmetricEigen() requires.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                for (int r = 0; r < 3; ++r) {
                    normal[i][j] += d[r][i] * d[r][j];
                }
            }
            for (int r = 0; r < 3; ++r) {
                right[i] += d[r][i] * b[r];
            }
        }
    }
    Vector3 values{};
    Matrix3 vectors{};
    symmetricEigen(normal, values, vectors);
    const double largest = *std::max_element(values.begin(), values.end());
    const double smallest = *std::min_element(values.begin(), values.end());
    // If all poses turn about Z only, the third column of each difference is zero, one eigenvalue
    // is zero and the tool's Z could be anything. The negated comparison also refuses a largest
    // value that is not a number.
    if (!(largest > kAbsoluteRank) || smallest <= kRelativeRank * largest) {
        result.refusal = largest > kAbsoluteRank ? "the orientations turn about one axis only"
                                                 : "the orientations are all the same";
        return result;
    }
    ToolCentrePoint point;
    // Projects the right side onto each eigenvector and divides by its eigenvalue. The rank test
    // above has made sure that none of these divisors is zero.
    for (int e = 0; e < 3; ++e) {
        double along = 0;
        for (int i = 0; i < 3; ++i) {
            along += vectors[i][e] * right[i];
        }
        along /= values[e];
        for (int i = 0; i < 3; ++i) {
            point.tool[i] += vectors[i][e] * along;
        }
    }
    std::vector<Vector3> tips;
    tips.reserve(poses.size());
    for (std::size_t k = 0; k < poses.size(); ++k) {
        // The tool point in base coordinates as this pose sees it. With exact poses all tips
        // coincide; their mean is the fixed point, and their scatter gives the errors.
        Vector3 tip = times(rotations[k], point.tool);
        tip[0] += poses[k].x;
        tip[1] += poses[k].y;
        tip[2] += poses[k].z;
        tips.push_back(tip);
        for (int i = 0; i < 3; ++i) {
            point.fixed[i] += tip[i] / n;
        }
    }
    // Starts at infinity so that the first distance replaces it; a start at 0 would never be
    // undercut.
    point.minError = HUGE_VAL;
    for (const Vector3& tip : tips) {
        const double distance = std::sqrt((tip[0] - point.fixed[0]) * (tip[0] - point.fixed[0]) +
                                          (tip[1] - point.fixed[1]) * (tip[1] - point.fixed[1]) +
                                          (tip[2] - point.fixed[2]) * (tip[2] - point.fixed[2]));
        point.maxError = std::max(point.maxError, distance);
        point.minError = std::min(point.minError, distance);
        point.meanError += distance / n;
    }
    result.point = point;
    return result;
}

}  // namespace sim

namespace sim {

namespace {
constexpr double kNearPoints = 0.01;     // mm
constexpr double kLineDegrees = 0.1;     // the least angle of the third point off the X axis
constexpr double kGimbalCosine = 1e-12;  // below it RY counts as +-90

Vector3 minus(const Vector3& a, const Vector3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double dot(const Vector3& a, const Vector3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double length(const Vector3& a) {
    return std::sqrt(dot(a, a));
}
Vector3 scaled(const Vector3& a, double k) {
    return {a[0] * k, a[1] * k, a[2] * k};
}
double degrees(double radians) {
    return radians * 180.0 / kPi;
}
}  // namespace

// Point 2 gives only the direction of +X and point 3 only the side of +Y; their distances don't
// enter the frame. Origin (100, 0, 0), X point (100, 50, 0) and plane point (50, 20, 0) give ex
// (0, 1, 0), ey (-1, 0, 0), ez (0, 0, 1), so RZ is 90 and RY and RX are 0.
UserFrameResult solveUserFrame(const Vector3& origin, const Vector3& onX, const Vector3& inPlane) {
    UserFrameResult out;
    const Vector3 toX = minus(onX, origin);
    const Vector3 toPlane = minus(inPlane, origin);
    // Must come before the divisions by these lengths below.
    if (length(toX) < kNearPoints || length(toPlane) < kNearPoints ||
        length(minus(inPlane, onX)) < kNearPoints) {
        out.refusal = "two points are closer than 0.01 mm";
        return out;
    }
    const Vector3 ex = scaled(toX, 1.0 / length(toX));
    // The sine doesn't depend on how far away the point is: at 1000 mm it must lie about 1.75 mm
    // off the X line. A point on the line behind the origin is refused as well.
    const double sine = length(cross(ex, toPlane)) / length(toPlane);
    if (sine < std::sin(kLineDegrees * kPi / 180.0)) {
        out.refusal = "the three points lie on one line";
        return out;
    }
    // Removes the part of the third point's direction that runs along X, so that Y is exactly
    // perpendicular. The angle check above keeps the rest from being zero.
    const Vector3 side = minus(toPlane, scaled(ex, dot(toPlane, ex)));
    const Vector3 ey = scaled(side, 1.0 / length(side));
    const Vector3 ez = cross(ex, ey);
    // Columns ex, ey, ez: r[i][j] is row i, column j.
    const double r00 = ex[0], r10 = ex[1], r20 = ex[2];
    const double r01 = ey[0], r11 = ey[1], r21 = ey[2];
    const double r22 = ez[2];
    FlangePose frame;
    frame.x = origin[0];
    frame.y = origin[1];
    frame.z = origin[2];
    const double planar = std::sqrt(r00 * r00 + r10 * r10);
    frame.ry = degrees(std::atan2(-r20, planar));
    // With +X straight up or down, RZ and RX turn about the same line, so the other branch puts
    // the whole turn into RZ. Straight up gives RY -90.
    if (planar > kGimbalCosine) {
        frame.rz = degrees(std::atan2(r10, r00));
        frame.rx = degrees(std::atan2(r21, r22));
    } else {
        frame.rz = degrees(std::atan2(-r01, r11));
        frame.rx = 0;
    }
    out.frame = frame;
    return out;
}

}  // namespace sim
