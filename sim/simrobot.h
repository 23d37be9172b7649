#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/appliedcommand.h"
#include "sim/armkinematics.h"
#include "sim/calibrationsolver.h"
#include "sim/commandtext.h"
#include "sim/faultswitches.h"
#include "sim/pointtarget.h"
#include "sim/registerbank.h"
#include "sim/statusimage.h"

namespace sim {

// The controller's own behaviour behind the registers: it applies commands to the image and
// reacts the way a small controller would, so a pendant has something to show. Servo enable
// is mirrored in enableStatus; a jog moves the current joint angles (coordinate 5, joint) or
// positions (any other coordinate system), or the external axes' angles (mechanical unit 1),
// while pressFlag is held and the servo is on. The arm is a plain six-axis one (armkinematics.h):
// the flange's pose follows the joint angles, and a Cartesian motion moves the joints under it; a softStart
// request is logged and cleared; startStop drives threadRunning (with runMode 0, single step, a start moves
// thread 0's prgRow on by one, raises updateRowFlag and stops again); clearError clears the error and warning
// codes; bit 0 of plcRunStop (a download's request) is answered in bit 1. The run-state coil
// (coil 0 of area 13) says the controller is powered and runs: it is set from the start and
// follows no program, only setPowered(). Power going off stops a program and any motion and
// drops the servo; while not powered a start is refused and nothing moves.
// Every change moves the change counter of the block it touched (unless the counters are
// frozen by a fault).
class SimRobot {
public:
    using Log = std::function<void(const std::string&)>;

    SimRobot(StatusImage& image, RegisterBank& coils, const FaultSwitches& faults, Log log);

    static constexpr uint16_t kDefaultRobotType = 6;    // six-axis arm
    static constexpr double kJogUnitsPerSecond = 20.0;  // at 100 % jog speed
    static constexpr int64_t kJointCoordinate = 5;      // the coord value of joint jogging

    // The values a freshly started controller shows: image size, robot type, version, limits.
    void preset(uint16_t robotType);

    // Checks every member first (known variable, of the command's group, value fits) and
    // applies all of them or none. The record tells what came and why it was refused.
    bool apply(const CommandText& command, AppliedCommand& record);
    // What the controller does about an applied command (servo, jog, run state, errors).
    void reactTo(const CommandText& command);

    // Sets a variable as the controller; the counter of its block moves.
    bool setVariable(const std::string& name, const rapidjson::Value& value, std::string& why);
    // What follows from a variable set as the controller: robCurrentPos shows the frame of coord.
    void setAsController(const std::string& name);
    void setKeyBytesSize(uint32_t size);

    // Advances a held jog and a move to a point by the time passed; true while something moves.
    // Both stop (logged) once the keep-alive word has not been written for more than
    // kDeadManSeconds, counted from the later of its last write and the motion's start; nothing
    // moves past that time. The pendant writes the same word every time: a write counts.
    bool tick(double seconds);
    bool jogging() const { return jogging_; }

    static constexpr double kDeadManSeconds = 1.0;
    // The pendant wrote the keep-alive word.
    void keepAlive() { silence_ = 0; }

    // Move to a point: the controller publishes where the 72-byte target record goes
    // (rbPointAddr, in area 136 as rbPointDataType 1 says); a record written there is stored and
    // the robot moves to it with the servo on, at kMoveUnitsPerSecond at 100 % runSpeed.
    static constexpr uint8_t kPointArea = MurakRobot::ProgramArea::kArea;
    static constexpr uint32_t kPointRegister = 20000;
    static constexpr uint32_t kPointRecordBytes = 72;
    static constexpr double kMoveUnitsPerSecond = 100.0;
    void takePointTarget(const std::vector<uint8_t>& record);
    const std::optional<PointTarget>& pointTarget() const { return pointTarget_; }
    bool movingToPoint() const { return movingToPoint_; }
    // The record's moveWay of the linear moves; every other way moves the joints.
    static constexpr int16_t kMoveLinear = 2;
    static constexpr int16_t kJumpLinear = 4;
    // The flange's Cartesian pose, whichever frame robCurrentPos shows.
    FlangePose cartesianPose() const { return currentPose(); }
    // The link lengths the arm moves by: the six-axis model's rows (robMacPara 0 to 5, d1, a1,
    // a2, a3, d4, d6) for robType 6, kPlainArm for every other model.
    ArmLengths armLengths() const;

    // What tcpError reads after a refused tool calibration, in all three elements: no distance is
    // negative, so a pendant tells a refusal from a result.
    static constexpr double kToolRefused = -1.0;

    // Coil 0 of area 13: 1 while the controller is powered and runs.
    bool powered() const { return coils_.bit(0); }
    void setPowered(bool on);

    void changed(StatusImage::Block block);

    // How the download's request (bit 0 of plcRunStop) is answered in bit 1: after the delay
    // in seconds (0 at once), or never (nullopt). Clearing bit 0 always clears bit 1.
    void setDownloadAnswer(std::optional<double> delaySeconds);

private:
    void answerDownload();
    // Counts a waiting answer down; true when the answer was given.
    bool tickDownloadAnswer(double seconds);

    VariablePlace place(const char* name) const;
    void followController(const std::string& name);
    bool deferring_ = false;
    std::array<bool, 2> deferred_{};  // status, parameters
    int64_t integer(const char* name, int index = 0) const { return image_.integer(place(name), index); }
    void setInteger(const char* name, int64_t value, int index = 0);
    void react(const std::string& name);
    void updateJog();
    void singleStep();
    bool tickJog(double seconds);
    bool tickPointMove(double seconds);
    void stopForSilence();
    void setMoving();

    // robCurrentPos shows the position in the frame the jog uses: the joint angles in the joint
    // frame (coord 5, robCurrentPosType 1), the flange's Cartesian pose in every other frame
    // (robCurrentPosType 0). The Cartesian pose is kept while the joint angles are shown.
    void showFrame();
    double cartesian(int index) const;
    JointAngles joints() const;
    // The flange's pose as given, without moving the joints; robTargetPos follows.
    void storePose(const FlangePose& pose);
    // The joint angles as given, without moving the pose; robTargetAngel follows.
    void storeJoints(const JointAngles& joints);
    // A Cartesian motion: the joints that put the flange on the pose, within their limits, and
    // the pose itself; false, moving nothing, when the arm cannot reach it.
    bool moveFlangeTo(const FlangePose& pose);
    // Whether the joint angles put the flange where the pose says.
    bool armHoldsPose() const;
    // A joint motion: the angle, and the pose follows.
    void setJoint(int index, double value);
    void followJoints();
    void followLengths();
    // The joints that hold the pose within their limits, searched from where they stand and
    // from two postures that face the flange down or forward; none when the arm cannot reach it.
    std::optional<JointAngles> reach(const FlangePose& pose) const;
    std::optional<JointAngles> pointJoints_;  // where a joint move to a pose goes
    ArmLengths armFollowed_;                  // the lengths the pose was last found with
    bool withinLimits(const JointAngles& joints) const;
    bool outOfReachLogged_ = false;  // once per jog
    bool jointShown_ = false;
    std::array<double, 6> cartesianKept_{};

    // The tool calibration's reaction to one of its variables; false for any other name.
    bool reactToolCalibration(const std::string& name);
    void clearToolPoints(const std::string& why);
    void refuseTool(const std::string& why);
    void followToolTarget();
    void solveTool();
    void applyTool();
    FlangePose currentPose() const;
    void setReal(const char* name, double value, int index = 0);

    // The workpiece, external-axis and automatic calibrations' reactions to their variables; false
    // for any other name. They record points as the tool calibration does; the user frame is solved
    // from its three points, the other two calibrate nothing and report zero errors.
    bool reactFrameCalibrations(const std::string& name);
    // A recorded point: where the flange stood and the joint angles that held it there.
    struct TaughtPoint {
        FlangePose pose;
        JointAngles joints{};
    };
    using TaughtPoints = std::vector<std::optional<TaughtPoint>>;
    TaughtPoint here() const { return {currentPose(), joints()}; }
    void standAt(const TaughtPoint& point);
    bool recordPointOf(const char* flag, const char* number, const char* status, int count,
                       TaughtPoints& points, const std::string& what);
    void goToPointOf(const char* flag, const char* number, const TaughtPoints& points,
                     const std::string& what);
    void clearPointsOf(const char* status, TaughtPoints& points, const std::string& why);
    void solveUser();
    void applyUser();
    // Held requests that drive to a zero: the positioner to its zero angles, the arm to its zero
    // posture. True while something moved.
    bool tickToZero(double seconds);
    void updatePositionerZeroStatus();

    StatusImage& image_;
    RegisterBank& coils_;
    const FaultSwitches& faults_;
    Log log_;
    bool jogging_ = false;
    double silence_ = 0;  // seconds since the keep-alive was written or a motion started
    std::optional<PointTarget> pointTarget_;
    bool movingToPoint_ = false;
    std::optional<double> answerDelay_{0.0};
    double answerLeft_ = -1;  // seconds until a waiting answer; negative while none waits

    static constexpr int kToolPoints = 7;
    static constexpr int kToolFrames = 19;
    std::array<std::optional<TaughtPoint>, kToolPoints> toolPoints_;
    std::optional<ToolCentrePoint> toolResult_;
    int64_t toolMethod_ = 0;  // the method and posture the recorded points belong to
    int64_t toolPosture_ = 0;

    static constexpr int kUserPoints = 3;
    static constexpr int kUserFrames = 17;
    static constexpr int kExtPoints = 8;
    static constexpr int kSelfPoints = 15;
    TaughtPoints userPoints_ = TaughtPoints(kUserPoints);
    std::optional<FlangePose> userResult_;
    TaughtPoints extPoints_ = TaughtPoints(kExtPoints);
    int64_t extMethod_ = 0;  // the method the recorded external-axis points belong to
    TaughtPoints selfPoints_ = TaughtPoints(kSelfPoints);
};

}  // namespace sim
