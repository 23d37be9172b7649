// The stand-in's workpiece, external-axis and automatic calibrations, and the held moves to a zero.
#include <cmath>

#include "sim/simrobot.h"

namespace sim {

namespace {
// The speed holds for every zeroing angle on its own, so angles arrive at different times: with
// ticks of 0.1 s each takes steps of 18 degrees, and 30 degrees need two ticks while 90 need five.
constexpr double kZeroDegreesPerSecond = 180.0;
// Both the move in tickToZero and the check in updatePositionerZeroStatus go through this list, so
// an element left out here is neither moved nor waited for.
constexpr int kPositionerAngles[4] = {0, 1, 3, 4};  // element 2 is the ground rack, in mm
constexpr double kZeroPosture[6] = {0, -90, 0, 0, 0, 0};
// Each array holds five frames of six values, so applyUser finds a frame by dividing its
// zero-based index by 5.
const char* const kUserArrays[4] = {"userCaliPara1st", "userCaliPara2nd", "userCaliPara3rd",
                                    "userCaliPara4th"};

// One step of a value towards its goal; the goal is taken exactly once within reach.
double towards(double value, double goal, double step) {
    // Taking the goal itself, not a sum of steps, lets tickToZero compare with != and come to
    // rest. With a step of 18, a value of 30 goes to 12 and then to exactly 0, without swinging
    // past it.
    if (std::fabs(goal - value) <= step) {
        return goal;
    }
    return value + (goal > value ? step : -step);
}
}  // namespace

// Handles a written variable if it belongs to one of these calibrations. True tells react to look
// no further, even when the value written was 0 and nothing happened; false leaves the name to
// react. The variables must already hold the new values, as they are read back from the image.
bool SimRobot::reactFrameCalibrations(const std::string& name) {
    if (name == "userRePotFlag") {
        recordPointOf("userRePotFlag", "userPointNum", "userPotStatus", kUserPoints, userPoints_, "user");
    } else if (name == "userGoTarFlag" || name == "userPointNum") {
        // The flag is left set, so while it is held, writing another point number goes straight to
        // that point.
        goToPointOf("userGoTarFlag", "userPointNum", userPoints_, "user");
    } else if (name == "userEnable") {
        if (integer("userEnable") != 0) {
            solveUser();
            setInteger("userEnable", 0);
        }
    } else if (name == "appUserId") {
        applyUser();
    } else if (name == "userExit") {
        if (integer("userExit") != 0) {
            clearPointsOf("userPotStatus", userPoints_, "user calibration left");
            // The result goes together with the points, so a later appUserId finds nothing to
            // apply. Frames already applied stay in their arrays.
            userResult_.reset();
            for (int i = 0; i < 6; ++i) {
                setReal("calcUserCaliPara", 0, i);
            }
            setInteger("userExit", 0);
        }
    } else if (name == "postionerMethod") {
        const int64_t now = integer("postionerMethod");
        // Only a different method drops the recorded points; writing the same number again keeps
        // them.
        if (now != extMethod_) {
            extMethod_ = now;
            clearPointsOf("extPotStatus", extPoints_, "new postionerMethod " + std::to_string(now));
        }
    } else if (name == "extRePotFlag") {
        recordPointOf("extRePotFlag", "extPointNum", "extPotStatus", kExtPoints, extPoints_, "external-axis");
    } else if (name == "extGoTarFlag" || name == "extPointNum") {
        goToPointOf("extGoTarFlag", "extPointNum", extPoints_, "external-axis");
    } else if (name == "postionerEnable") {
        if (integer("postionerEnable") != 0) {
            for (int i = 0; i < 3; ++i) {
                setReal("postionerCaliErr", 0, i);
            }
            setInteger("postionerEnable", 0);
            log_("external axis calibrated: no errors (nothing is computed here)");
        }
    } else if (name == "appExtSysId") {
        if (integer("appExtSysId") != 0) {
            setInteger("appExtSysId", 0);
            log_("external-axis result applied");
        }
    } else if (name == "extExit") {
        if (integer("extExit") != 0) {
            clearPointsOf("extPotStatus", extPoints_, "external-axis calibration left");
            setInteger("extExit", 0);
        }
    } else if (name == "postionerToZero") {
        // Only logged here: tickToZero reads the variable on each tick and moves for as long as it
        // is not 0.
        log_(integer("postionerToZero") != 0 ? "positioner to zero held" : "positioner to zero released");
    } else if (name == "selfRePotFlag") {
        recordPointOf("selfRePotFlag", "selfPointNum", "selfPotStatus", kSelfPoints, selfPoints_,
                      "automatic");
    } else if (name == "selfCaliEnable") {
        if (integer("selfCaliEnable") != 0) {
            // The fixed error only: the convergence error is the operator's.
            setReal("selfError", 0, 0);
            setInteger("selfCaliEnable", 0);
            log_("automatic calibration: no error (nothing is computed here)");
        }
    } else if (name == "selfPreTreatment" || name == "seltApp") {
        if (integer(name.c_str()) != 0) {
            setInteger(name.c_str(), 0);
            log_(name == "seltApp" ? "automatic result applied" : "body parameters taken");
        }
    } else if (name == "selfExit") {
        if (integer("selfExit") != 0) {
            clearPointsOf("selfPotStatus", selfPoints_, "automatic calibration left");
            setInteger("selfExit", 0);
        }
    } else if (name == "rbgoZeroBtn") {
        // Also only logged; tickToZero moves the joints while the value is 2.
        log_("rbgoZeroBtn " + std::to_string(integer("rbgoZeroBtn")));
    } else {
        return false;
    }
    return true;
}

// Records where the arm stands as the point the number variable selects, and returns whether it
// did. The flag is cleared for a refused number as well, so each request is used up once.
bool SimRobot::recordPointOf(const char* flag, const char* number, const char* status, int count,
                             TaughtPoints& points, const std::string& what) {
    if (integer(flag) == 0) {
        return false;
    }
    const int64_t n = integer(number);
    const bool taken = n >= 1 && n <= count;
    if (taken) {
        points[static_cast<std::size_t>(n - 1)] = here();
        // Bit n - 1 stands for point n: with points 1 and 2 recorded the status is 3, and point 3
        // adds 4 to make 7. Recording a point again replaces it and leaves its bit set.
        setInteger(status, integer(status) | (int64_t{1} << (n - 1)));
        log_(what + " point " + std::to_string(n) + " recorded");
    } else {
        log_(what + " point " + std::to_string(n) + " ignored: points are 1 to " + std::to_string(count));
    }
    setInteger(flag, 0);
    return taken;
}

// Without the flag or the servo this returns without a log line, since it is also called when
// nothing was asked. react calls it again on enableType, so a flag held while the servo was off
// takes effect once it comes on.
void SimRobot::goToPointOf(const char* flag, const char* number, const TaughtPoints& points,
                           const std::string& what) {
    if (integer(flag) == 0 || integer("enableStatus") == 0) {
        return;
    }
    const int64_t n = integer(number);
    // The range is tested first because the index n - 1 is only valid for 1 to points.size().
    if (n < 1 || n > static_cast<int64_t>(points.size()) || !points[static_cast<std::size_t>(n - 1)]) {
        log_("go to " + what + " point " + std::to_string(n) + " ignored: not recorded");
        return;
    }
    // The arm is put there at once, with no motion spread over ticks.
    standAt(*points[static_cast<std::size_t>(n - 1)]);
    log_("at " + what + " point " + std::to_string(n));
}

void SimRobot::clearPointsOf(const char* status, TaughtPoints& points, const std::string& why) {
    for (auto& point : points) {
        point.reset();
    }
    // The status bits have to go with the points, otherwise a client would see points as recorded
    // that goToPointOf refuses.
    setInteger(status, 0);
    log_("points cleared: " + why);
}

// Needs all kUserPoints points and uses only their positions; the attitude of the flange at each
// point plays no part. The first missing point ends the attempt and is named in the log.
void SimRobot::solveUser() {
    Vector3 p[kUserPoints];
    for (int i = 0; i < kUserPoints; ++i) {
        const auto& point = userPoints_[static_cast<std::size_t>(i)];
        if (!point) {
            log_("user calibration refused: point " + std::to_string(i + 1) + " is not recorded");
            return;
        }
        p[i] = {point->pose.x, point->pose.y, point->pose.z};
    }
    const UserFrameResult result = solveUserFrame(p[0], p[1], p[2]);
    if (!result.frame) {
        log_("user calibration refused: " + result.refusal);
        return;
    }
    userResult_ = result.frame;
    const FlangePose& f = *result.frame;
    // Angles are stored as rz, ry, rx, the same order as in robCurrentPos, and applyUser has to
    // write them the same way.
    const double values[6] = {f.x, f.y, f.z, f.rz, f.ry, f.rx};
    for (int i = 0; i < 6; ++i) {
        setReal("calcUserCaliPara", values[i], i);
    }
    log_("user frame calibrated");
}

void SimRobot::applyUser() {
    const int64_t number = integer("appUserId");
    if (number < 1 || number > kUserFrames) {
        log_("user frame " + std::to_string(number) + " ignored: frames are 1 to 17");
        return;
    }
    if (!userResult_) {
        log_("user frame " + std::to_string(number) + " left as it is: nothing calibrated");
        return;
    }
    // Frame 8 has index 7: 7 / 5 selects userCaliPara2nd, and 7 % 5 * 6 = 12 makes its values
    // elements 12 to 17.
    const int index = static_cast<int>(number - 1);
    const FlangePose& f = *userResult_;
    const double values[6] = {f.x, f.y, f.z, f.rz, f.ry, f.rx};
    for (int i = 0; i < 6; ++i) {
        setReal(kUserArrays[index / 5], values[i], (index % 5) * 6 + i);
    }
    log_("user frame " + std::to_string(number) + " takes the calibrated frame");
}

// Moves whatever is held towards zero by one tick and returns whether anything changed. Both moves
// need the servo on and a positive time, but the zero status is brought up to date in every case.
bool SimRobot::tickToZero(double seconds) {
    bool moved = false;
    const bool servo = integer("enableStatus") != 0;
    const double step = kZeroDegreesPerSecond * (seconds > 0 ? seconds : 0);
    if (servo && step > 0 && integer("postionerToZero") != 0) {
        const VariablePlace external = place("extAxisFeedbackTheta");
        for (int index : kPositionerAngles) {
            const double now = image_.real(external, index);
            if (now != 0) {
                // Written to the image directly, so that the status counter moves once for all
                // angles and not once for each.
                image_.setReal(external, towards(now, 0, step), index);
                moved = true;
            }
        }
        if (moved) {
            changed(StatusImage::Block::Status);
        }
    }
    if (servo && step > 0 && integer("rbgoZeroBtn") == 2) {
        const VariablePlace current = place("robCurrentAngel");
        for (int i = 0; i < 6; ++i) {
            const double now = image_.real(current, i);
            if (now != kZeroPosture[i]) {
                // setJoint also recomputes the flange pose, so robCurrentPos keeps matching the
                // joints during the move.
                setJoint(i, towards(now, kZeroPosture[i], step));
                moved = true;
            }
        }
    }
    const int64_t before = integer("postionerZeroStatus");
    // Checked on each tick because a jog or a point move can also take the external axes to or
    // away from zero.
    updatePositionerZeroStatus();
    return moved || before != integer("postionerZeroStatus");
}

void SimRobot::updatePositionerZeroStatus() {
    const VariablePlace external = place("extAxisFeedbackTheta");
    bool zero = true;
    for (int index : kPositionerAngles) {
        // The comparison is exact, which works because towards ends on the goal itself.
        zero = zero && image_.real(external, index) == 0;
    }
    setInteger("postionerZeroStatus", zero ? 1 : 0);
}

}  // namespace sim
