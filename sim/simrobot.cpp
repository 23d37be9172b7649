/*
 * Plays the robot behind the controller's variables: it stores commands, carries out what they ask
 * for and moves the arm as time passes. preset fills the image first; then apply checks and stores
 * a command, reactTo acts on the stored values, and tick advances jogs, point moves, zero moves
 * and the delayed download answer. Joint angles and flange pose are kept in step by storing both
 * on each arm motion. Since robCurrentPos shows either angles or the pose, the pose is read
 * through cartesian and written through storePose. Changes to the image move the counter of their
 * block, by which a client notices them.
 */
#include "sim/simrobot.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "sim/rowstarts.h"

namespace sim {

namespace {
// One row of start values: the first count elements of the variable all get the same value.
struct Preset {
    const char* name;
    double value;
    int count;  // elements set to the value
};

// A plausible six-axis arm: version 1.2.3 built 2024-03-15, joint limits, motion limits.
// runMode 1 (cycle): a start runs until stopped; 0 (single step) takes one row per start.
// clang-format off
const Preset kPresets[] = {
    {"robVersionMajor_t", 1, 1},   {"robVersionSub_t", 2, 1}, {"robVersionBug_t", 3, 1},
    {"robVersionTmp_t", 0, 1},     {"robMaxAngle", 170, 6},   {"robMinAngle", -170, 6},
    {"axisMaxSpeed", 180, 6},      {"axisMaxAcc", 720, 6},    {"coordMaxSpeed", 1000, 4},
    {"jogSpeed", 50, 1},           {"axisSpeed", 50, 6},      {"coordSpeed", 50, 4},
    {"plusePerCircle", 131072, 6}, {"robRedRation", 100, 6},  {"runSpeed", 100, 1},
    {"runMode", 1, 1},
};
// clang-format on
constexpr uint32_t kBuildDate = 0x20240315;
// The flange faces straight down in front of the arm.
constexpr JointAngles kStartAngles = {0, -30, 60, 0, 60, 0};
// For this type alone the arm lengths are read from robMacPara; armLengths gives every other type
// kPlainArm.
constexpr uint16_t kSixAxisType = 6;
}  // namespace

// Only takes its parts over; the variables get their start values in preset.
SimRobot::SimRobot(StatusImage& image, RegisterBank& coils, const FaultSwitches& faults, Log log)
    : image_(image), coils_(coils), faults_(faults), log_(std::move(log)) {}

// The result of find is not looked at, so the name has to be one StatusImage knows. Names that
// come from outside are looked up with find directly, as in apply and setVariable.
VariablePlace SimRobot::place(const char* name) const {
    VariablePlace p;
    StatusImage::find(name, p);
    return p;
}

void SimRobot::setInteger(const char* name, int64_t value, int index) {
    const VariablePlace p = place(name);
    // Writing an equal value changes nothing and leaves the counter alone, so callers may set a
    // variable on every tick without making clients reload.
    if (image_.integer(p, index) != value) {
        image_.setInteger(p, value, index);
        changed(StatusImage::blockOf(p));
    }
}

void SimRobot::changed(StatusImage::Block block) {
    // While setAsController runs, changes are only noted per block, so that several of them end in
    // one counter step.
    if (deferring_) {
        deferred_[block == StatusImage::Block::Status ? 0 : 1] = true;
        return;
    }
    // With this fault on the values still change, but the counters that announce them stand still.
    if (!faults_.on(Fault::FrozenCounters)) {
        image_.moveCounter(block);
    }
}

// Writes most values directly into the image, without a counter step for each; the two changed
// calls at the end announce them together. applyRowStarts has to come after the table, as its
// values are to replace those of kPresets where both set a variable.
void SimRobot::preset(uint16_t robotType) {
    setKeyBytesSize(StatusImage::kImageBytes);
    image_.setInteger(place("robType"), robotType);
    image_.setInteger(place("robBuildData"), kBuildDate);
    for (const Preset& p : kPresets) {
        const VariablePlace where = place(p.name);
        for (int i = 0; i < p.count; ++i) {
            image_.setReal(where, p.value, i);
        }
    }
    // What the pendant's parameter rows show starts at their defaults, within their limits.
    applyRowStarts(image_, robotType);
    image_.setInteger(place("rbPointAddr"), kPointRegister);
    image_.setInteger(place("rbPointDataType"), kPointArea == MurakRobot::ProgramArea::kArea ? 1 : 0);
    armFollowed_ = armLengths();
    // The start pose is computed from the start angles and the lengths, so the first move does not
    // begin with a jump. armFollowed_ remembers the lengths used, for the comparison in
    // followLengths.
    const FlangePose start = flangePose(armFollowed_, kStartAngles);
    const double pose[6] = {start.x, start.y, start.z, start.rz, start.ry, start.rx};
    for (int i = 0; i < 6; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        image_.setReal(place("robCurrentAngel"), kStartAngles[k], i);
        image_.setReal(place("robTargetAngel"), kStartAngles[k], i);
        image_.setReal(place("robCurrentPos"), pose[i], i);
        image_.setReal(place("robTargetPos"), pose[i], i);
    }
    updatePositionerZeroStatus();
    coils_.setBit(0, true);  // a controller that answers is powered and runs
    // Both counters start away from the zero of a fresh link image, so the first reload
    // brings the preset values over.
    changed(StatusImage::Block::Status);
    changed(StatusImage::Block::Parameters);
}

// Switching to the present state does nothing. Powering on only sets the coil: program, motion and
// servo stay off until they are asked for again.
void SimRobot::setPowered(bool on) {
    if (on == powered()) {
        return;
    }
    coils_.setBit(0, on);
    log_(on ? "powered on" : "powered off");
    if (on) {
        return;
    }
    // Without power nothing runs on: the program and any motion stop.
    if (integer("threadRunning") != 0 || integer("startStop") != 0) {
        setInteger("startStop", 0);
        setInteger("threadRunning", 0);
        log_("program stopped: powered off");
    }
    if (jogging_ || movingToPoint_) {
        jogging_ = false;
        movingToPoint_ = false;
        // Clearing the press as well keeps a jog from starting again by itself when power and
        // servo return.
        setInteger("pressFlag", 0);
        setMoving();
        log_("motion stopped: powered off");
    }
    // The drives lose their power too: the servo is off, and comes on only when asked again.
    if (integer("enableStatus") != 0 || integer("enableType") != 0) {
        // The requested state is cleared with the actual one, so the two agree while the power is
        // off.
        setInteger("enableType", 0);
        setInteger("enableStatus", 0);
        log_("servo off: powered off");
    }
}

void SimRobot::setKeyBytesSize(uint32_t size) {
    const VariablePlace p = place("keyBytesSize");
    if (image_.unsignedInteger(p) != size) {
        image_.setInteger(p, size);
        changed(StatusImage::Block::Status);
    }
}

// Stores a command completely or not at all: each member is looked up, checked and encoded first,
// and only when all have passed is the first one stored. A refusal puts the reason for the first
// bad member into record. The effects of the new values are left to reactTo.
bool SimRobot::apply(const CommandText& command, AppliedCommand& record) {
    record.cmdId = command.cmdId();
    record.members.clear();
    // The members are noted before any check, so that a refused command can be shown in full too.
    for (rapidjson::SizeType i = 0; i < command.memberCount(); ++i) {
        record.members.emplace_back(command.memberName(i), CommandText::compact(command.memberValue(i)));
    }

    struct Change {
        VariablePlace place;
        std::vector<uint8_t> bytes;
    };
    std::vector<Change> changes;
    for (rapidjson::SizeType i = 0; i < command.memberCount(); ++i) {
        const std::string name = command.memberName(i);
        Change change;
        std::string why;
        if (!StatusImage::find(name, change.place)) {
            record.reason = "unknown variable \"" + name + "\"";
            return false;
        }
        // A variable can be written only by the command with the number of its group; those in
        // group 0 belong to no command and are refused here.
        if (change.place.group == 0 || static_cast<uint32_t>(change.place.group) != command.cmdId()) {
            record.reason = "\"" + name + "\" belongs to group " + std::to_string(change.place.group) +
                            ", not " + std::to_string(command.cmdId());
            return false;
        }
        if (!image_.encode(change.place, command.memberValue(i), change.bytes, why)) {
            record.reason = "\"" + name + "\": " + why;
            return false;
        }
        changes.push_back(std::move(change));
    }
    // Members are applied in order, so a name given twice keeps its last value.
    for (const Change& change : changes) {
        image_.store(change.place, change.bytes);
    }
    record.accepted = true;
    // One step for the whole command, also when the values stored equal the old ones.
    changed(StatusImage::Block::Parameters);
    return true;
}

void SimRobot::reactTo(const CommandText& command) {
    // A new method or posture clears the points before a point recorded in the same command.
    const auto settles = [](const std::string& name) {
        return name == "caliMethod" || name == "poseCalitrigger" || name == "postionerMethod";
    };
    // With tcpRePotFlag 1 and caliMethod 2 in one command, taking them in the written order would
    // record the point and then clear it; this pass clears first, and the next one records.
    for (rapidjson::SizeType i = 0; i < command.memberCount(); ++i) {
        if (settles(command.memberName(i))) {
            react(command.memberName(i));
        }
    }
    for (rapidjson::SizeType i = 0; i < command.memberCount(); ++i) {
        if (!settles(command.memberName(i))) {
            react(command.memberName(i));
        }
    }
}

// Sets a variable the way the controller itself would: there is no group check, and react is not
// called, so writing startStop or pressFlag here starts nothing. Only values that depend on the
// variable follow, through setAsController.
bool SimRobot::setVariable(const std::string& name, const rapidjson::Value& value, std::string& why) {
    VariablePlace p;
    if (!StatusImage::find(name, p)) {
        why = "unknown variable \"" + name + "\"";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!image_.encode(p, value, bytes, why)) {
        return false;
    }
    image_.store(p, bytes);
    changed(StatusImage::blockOf(p));
    setAsController(name);
    return true;
}

void SimRobot::setAsController(const std::string& name) {
    // What follows from the variable moves the counters with it: its own block's counter moved
    // already, under the same lock, so only another block's moves once more.
    deferring_ = true;
    // Start with both blocks unmarked, or a change noted in an earlier call would move a counter
    // again.
    deferred_ = {false, false};
    followController(name);
    deferring_ = false;
    const StatusImage::Block own = StatusImage::blockOf(place(name.c_str()));
    // If robCurrentAngel is set and the pose follows in the same block, its counter has moved
    // already in setVariable and is not moved twice.
    if (deferred_[0] && own != StatusImage::Block::Status) {
        changed(StatusImage::Block::Status);
    }
    if (deferred_[1] && own != StatusImage::Block::Parameters) {
        changed(StatusImage::Block::Parameters);
    }
}

// Keeps angles, pose and arm lengths consistent after a value set as the controller.
void SimRobot::followController(const std::string& name) {
    if (name == "coord" || name == "robCurrentAngel") {
        showFrame();  // what robCurrentPos shows follows at once
    }
    if (name == "robCurrentAngel") {
        followJoints();
    } else if (name == "robMacPara" || name == "robType") {
        followLengths();
    } else if (name == "robCurrentPos" && !jointShown_) {
        // A pose set as the controller stays as set; the joints follow where the arm reaches it,
        // searched from where they stand and from two postures that face the flange down or forward.
        const FlangePose pose = currentPose();
        // If no joints within the limits reach the pose, the angles stay and only the pose
        // changes; armHoldsPose later recognises this state.
        if (const std::optional<JointAngles> reached = reach(pose)) {
            storeJoints(*reached);
        }
        storePose(pose);
    }
}

// Carries out what a stored variable asks for. The calibrations are asked first and end the
// handling when the name is theirs. Names found nowhere here have no effect beyond their stored
// value.
void SimRobot::react(const std::string& name) {
    if (reactToolCalibration(name) || reactFrameCalibrations(name)) {
        return;
    }
    if (name == "robMacPara") {
        followLengths();
    } else if (name == "enableType") {
        const bool on = integer("enableType") != 0;
        setInteger("enableStatus", on ? 1 : 0);
        log_(on ? "servo on" : "servo off");
        // The move is dropped, not paused: switching the servo on again does not resume it, a new
        // target record has to be written.
        if (!on && movingToPoint_) {
            movingToPoint_ = false;
            setMoving();
            log_("move to point stopped: servo off");
        }
        // One call covers both directions: it stops a running jog when the servo goes off and
        // starts one when the servo comes on with pressFlag still held.
        updateJog();
        followToolTarget();
        goToPointOf("userGoTarFlag", "userPointNum", userPoints_, "user");
        goToPointOf("extGoTarFlag", "extPointNum", extPoints_, "external-axis");
    } else if (name == "pressFlag" || name == "axisNum" || name == "coord") {
        if (name == "coord") {
            setInteger("robCurrentCoordNum", integer("coord"));
            showFrame();
        }
        updateJog();
    } else if (name == "toolNum") {
        setInteger("robCurrentToolNum", integer("toolNum"));
    } else if (name == "userNum") {
        setInteger("robCurrentWorkNum", integer("userNum"));
    } else if (name == "startStop") {
        // Only the value 1 means run; every other value stops the program.
        const bool run = integer("startStop") == 1;
        // A controller that is not powered runs nothing: the start is taken back.
        if (run && !powered()) {
            setInteger("startStop", 0);
            log_("start refused: not powered");
            return;
        }
        // Checked after the power, so that without power a single step does not move the row on
        // either.
        if (run && integer("runMode") == 0) {
            singleStep();
            return;
        }
        if (run != (integer("threadRunning") != 0)) {
            log_(run ? "program started" : "program stopped");
        }
        setInteger("threadRunning", run ? 1 : 0);
    } else if (name == "plcRunStop") {
        answerDownload();
    } else if (name == "softStart") {
        if (integer("softStart") != 0) {
            // Clearing the variable uses up the request, and the test for 0 above keeps a written
            // 0 from being logged as one.
            setInteger("softStart", 0);
            log_("controller restart requested");
        }
    } else if (name == "clearError") {
        if (integer("clearError") != 0) {
            setInteger("robErrorCode", 0);
            setInteger("robErrorType", 0);
            setInteger("robwarnType", 0);
            setInteger("clearError", 0);
            log_("errors cleared");
        }
    }
}

void SimRobot::setReal(const char* name, double value, int index) {
    const VariablePlace p = place(name);
    if (image_.real(p, index) != value) {
        image_.setReal(p, value, index);
        changed(StatusImage::blockOf(p));
    }
}

// The Cartesian pose in every case, also while robCurrentPos shows joint angles.
FlangePose SimRobot::currentPose() const {
    return {cartesian(0), cartesian(1), cartesian(2), cartesian(3), cartesian(4), cartesian(5)};
}

// Switches robCurrentPos between joint angles and pose when coord changes. While angles are shown,
// jointShown_ is true and cartesianKept_ holds the pose, so nothing is lost by showing the angles.
void SimRobot::showFrame() {
    const bool joint = integer("coord") == kJointCoordinate;
    if (joint == jointShown_) {
        // Angles set from outside the jog show at once too.
        for (int i = 0; joint && i < 6; ++i) {
            setReal("robCurrentPos", image_.real(place("robCurrentAngel"), i), i);
        }
        return;
    }
    const VariablePlace shown = place("robCurrentPos");
    const VariablePlace angles = place("robCurrentAngel");
    for (int i = 0; i < 6; ++i) {
        if (joint) {
            // The pose must be saved before the next statement overwrites this element with the
            // angle.
            cartesianKept_[static_cast<std::size_t>(i)] = image_.real(shown, i);
        }
        image_.setReal(shown, joint ? image_.real(angles, i) : cartesianKept_[static_cast<std::size_t>(i)],
                       i);
    }
    jointShown_ = joint;
    image_.setInteger(place("robCurrentPosType"), joint ? 1 : 0);
    // The elements were written directly, so one counter step announces the six values and the
    // type together.
    changed(StatusImage::Block::Status);
}

double SimRobot::cartesian(int index) const {
    return jointShown_ ? cartesianKept_[static_cast<std::size_t>(index)]
                       : image_.real(place("robCurrentPos"), index);
}

ArmLengths SimRobot::armLengths() const {
    if (integer("robType") != kSixAxisType) {
        return kPlainArm;
    }
    const VariablePlace rows = place("robMacPara");
    return {image_.real(rows, 0), image_.real(rows, 1), image_.real(rows, 2),
            image_.real(rows, 3), image_.real(rows, 4), image_.real(rows, 5)};
}

JointAngles SimRobot::joints() const {
    const VariablePlace angles = place("robCurrentAngel");
    JointAngles out{};
    for (int i = 0; i < 6; ++i) {
        out[static_cast<std::size_t>(i)] = image_.real(angles, i);
    }
    return out;
}

// While angles are shown, the pose goes to cartesianKept_ and robCurrentPos is left alone;
// robTargetPos gets the pose either way. The joints are not touched, so the caller has to have
// stored matching ones if the two are to agree.
void SimRobot::storePose(const FlangePose& pose) {
    const double values[6] = {pose.x, pose.y, pose.z, pose.rz, pose.ry, pose.rx};
    for (int i = 0; i < 6; ++i) {
        if (jointShown_) {
            cartesianKept_[static_cast<std::size_t>(i)] = values[i];
        } else {
            setReal("robCurrentPos", values[i], i);
        }
        setReal("robTargetPos", values[i], i);
    }
}

// The counterpart of storePose: it changes the angles and, while they are shown, robCurrentPos,
// but not the pose. Callers go on with storePose or followJoints.
void SimRobot::storeJoints(const JointAngles& angles) {
    for (int i = 0; i < 6; ++i) {
        const double value = angles[static_cast<std::size_t>(i)];
        setReal("robCurrentAngel", value, i);
        setReal("robTargetAngel", value, i);
        if (jointShown_) {
            setReal("robCurrentPos", value, i);
        }
    }
}

bool SimRobot::withinLimits(const JointAngles& angles) const {
    for (int i = 0; i < 6; ++i) {
        const double high = image_.real(place("robMaxAngle"), i);
        const double low = image_.real(place("robMinAngle"), i);
        const double value = angles[static_cast<std::size_t>(i)];
        // A pair with high not above low counts as no limit. The small margin accepts solved
        // angles that miss a limit by rounding alone, such as 170.0000000001 for a limit of 170.
        if (high > low && (value > high + 1e-9 || value < low - 1e-9)) {
            return false;
        }
    }
    return true;
}

// Puts the flange at a pose and lets the joints follow, searching from the present angles so that
// the solution stays close to them. False means that the pose is out of reach and nothing was
// changed.
bool SimRobot::moveFlangeTo(const FlangePose& pose) {
    const std::optional<JointAngles> reached = jointsFor(armLengths(), pose, joints());
    if (reached && withinLimits(*reached)) {
        storeJoints(*reached);
        storePose(pose);
        return true;
    }
    // A pose set as the controller that the arm cannot hold moves on its own, as it was set,
    // until the joints can follow it again.
    if (!armHoldsPose()) {
        storePose(pose);
        return true;
    }
    return false;
}

// Tells whether the present angles really give the present pose, within 0.001 in position and
// 0.000001 in each element of the rotation.
bool SimRobot::armHoldsPose() const {
    const FlangePose held = flangePose(armLengths(), joints());
    const FlangePose now = currentPose();
    if (std::fabs(held.x - now.x) > 1e-3 || std::fabs(held.y - now.y) > 1e-3 ||
        std::fabs(held.z - now.z) > 1e-3) {
        return false;
    }
    // The attitudes are compared as matrices because different angles can describe the same one:
    // 180 and -180 degrees would look far apart as numbers.
    const auto a = poseRotation(held);
    const auto b = poseRotation(now);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (std::fabs(a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] -
                          b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) > 1e-6) {
                return false;
            }
        }
    }
    return true;
}

// Changes one joint and recomputes the pose from all six. It checks no limits; the jog clamps the
// value before the call.
void SimRobot::setJoint(int index, double value) {
    JointAngles angles = joints();
    angles[static_cast<std::size_t>(index)] = value;
    storeJoints(angles);
    followJoints();
}

std::optional<JointAngles> SimRobot::reach(const FlangePose& pose) const {
    // The search depends on where it starts, so a pose missed from the present angles gets two
    // more tries. The present ones come first to keep the arm near its posture, and a solution
    // outside the limits counts as a miss.
    for (const JointAngles& from : {joints(), kStartAngles, JointAngles{0, 0, 0, 0, 0, 0}}) {
        const std::optional<JointAngles> reached = jointsFor(armLengths(), pose, from);
        if (reached && withinLimits(*reached)) {
            return reached;
        }
    }
    return std::nullopt;
}

void SimRobot::followJoints() {
    // Remembering the lengths used here is what lets followLengths tell new ones from a rewrite.
    armFollowed_ = armLengths();
    storePose(flangePose(armFollowed_, joints()));
}

void SimRobot::followLengths() {
    // Only new lengths move the flange: a rewrite of the same ones leaves a pose set as the
    // controller where it is.
    const ArmLengths now = armLengths();
    // A reference to the member that followJoints overwrites, so the comparison has to be finished
    // before that call.
    const ArmLengths& was = armFollowed_;
    if (now.d1 != was.d1 || now.a1 != was.a1 || now.a2 != was.a2 || now.a3 != was.a3 || now.d4 != was.d4 ||
        now.d6 != was.d6) {
        followJoints();
    }
}

// Takes the pose as it was recorded and does not compute it from the angles, so a point recorded
// with a pose the arm did not hold comes back unchanged.
void SimRobot::standAt(const TaughtPoint& point) {
    storeJoints(point.joints);
    storePose(point.pose);
}

// Handles the tool calibration in the way reactFrameCalibrations handles the others: true means
// that the name was dealt with, also when its value asked for nothing.
bool SimRobot::reactToolCalibration(const std::string& name) {
    if (name == "caliMethod" || name == "poseCalitrigger") {
        // Bound by reference, so the same lines compare and update whichever of the two values the
        // name selects.
        int64_t& held = name == "caliMethod" ? toolMethod_ : toolPosture_;
        const int64_t now = integer(name.c_str());
        if (now != held) {
            held = now;
            clearToolPoints("new " + name + " " + std::to_string(now));
        }
    } else if (name == "tcpRePotFlag") {
        if (integer("tcpRePotFlag") == 0) {
            return true;
        }
        const int64_t number = integer("tcpPointNum");
        if (number >= 1 && number <= kToolPoints) {
            toolPoints_[static_cast<std::size_t>(number - 1)] = here();
            // Bit number - 1 marks the point: point 7 sets bit 6, which adds 64.
            setInteger("tcpPotStatus", integer("tcpPotStatus") | (int64_t{1} << (number - 1)));
            log_("tool point " + std::to_string(number) + " recorded");
        } else {
            log_("tool point " + std::to_string(number) + " ignored: points are 1 to 7");
        }
        setInteger("tcpRePotFlag", 0);
    } else if (name == "tcpGoTarFlag" || name == "tcpPointNum") {
        followToolTarget();
    } else if (name == "tcpCaliEnable") {
        if (integer("tcpCaliEnable") != 0) {
            solveTool();
            setInteger("tcpCaliEnable", 0);
        }
    } else if (name == "tcpAppToolNum") {
        applyTool();
    } else if (name == "tcpExit") {
        if (integer("tcpExit") != 0) {
            clearToolPoints("calibration left");
            // Without the result a later tcpAppToolNum changes nothing; tools that already took a
            // calibrated point keep it.
            toolResult_.reset();
            for (int i = 0; i < 3; ++i) {
                setReal("tcpError", 0, i);
            }
            setInteger("tcpExit", 0);
        }
    } else {
        return false;
    }
    return true;
}

void SimRobot::clearToolPoints(const std::string& why) {
    toolPoints_ = {};
    setInteger("tcpPotStatus", 0);
    log_("tool points cleared: " + why);
}

// Needs the flag and the servo, and is called for a new flag, a new point number and a servo
// change, so the order in which a client sets them does not matter.
void SimRobot::followToolTarget() {
    if (integer("tcpGoTarFlag") == 0 || integer("enableStatus") == 0) {
        return;
    }
    const int64_t number = integer("tcpPointNum");
    if (number < 1 || number > kToolPoints || !toolPoints_[static_cast<std::size_t>(number - 1)]) {
        log_("go to tool point " + std::to_string(number) + " ignored: not recorded");
        return;
    }
    standAt(*toolPoints_[static_cast<std::size_t>(number - 1)]);
    log_("at tool point " + std::to_string(number));
}

void SimRobot::solveTool() {
    const int64_t method = integer("caliMethod");
    // Method 1 takes points 1 to 4 and method 2 points 1 to 5. Points recorded beyond those are
    // ignored.
    const int needed = method == 1 ? 4 : method == 2 ? 5 : 0;
    if (needed == 0) {
        refuseTool("method " + std::to_string(method) + " is neither 1 nor 2");
        return;
    }
    std::vector<FlangePose> poses;
    for (int i = 0; i < needed; ++i) {
        if (!toolPoints_[static_cast<std::size_t>(i)]) {
            refuseTool("point " + std::to_string(i + 1) + " is not recorded");
            return;
        }
        poses.push_back(toolPoints_[static_cast<std::size_t>(i)]->pose);
    }
    const ToolCentreResult result = solveToolCentrePoint(poses);
    if (!result.point) {
        refuseTool(result.refusal);
        return;
    }
    toolResult_ = result.point;
    // The order in tcpError is largest, smallest, mean.
    setReal("tcpError", result.point->maxError, 0);
    setReal("tcpError", result.point->minError, 1);
    setReal("tcpError", result.point->meanError, 2);
    log_("tool calibrated: " + std::to_string(result.point->tool[0]) + ", " +
         std::to_string(result.point->tool[1]) + ", " + std::to_string(result.point->tool[2]));
}

// Each way solveTool can fail ends here, so a failed calibration leaves neither a result nor old
// error values behind.
void SimRobot::refuseTool(const std::string& why) {
    // Nothing of an earlier result is left to apply: what the errors say is what "use" takes.
    toolResult_.reset();
    for (int i = 0; i < 3; ++i) {
        setReal("tcpError", kToolRefused, i);
    }
    log_("tool calibration refused: " + why + "; tcpError reads -1, -1, -1");
}

void SimRobot::applyTool() {
    const int64_t number = integer("tcpAppToolNum");
    if (number < 1 || number > kToolFrames) {
        log_("tool " + std::to_string(number) + " ignored: tools are 1 to 19");
        return;
    }
    if (!toolResult_) {
        log_("tool " + std::to_string(number) + " left as it is: nothing calibrated");
        return;
    }
    static const char* const kArrays[4] = {"tcpCaliPara1st", "tcpCaliPara2nd", "tcpCaliPara3rd",
                                           "tcpCaliPara4th"};
    // Tool 12 has index 11: 11 / 5 selects tcpCaliPara3rd, and 11 % 5 * 6 makes its first element
    // 6.
    const int index = static_cast<int>(number - 1);
    const char* array = kArrays[index / 5];
    const int first = (index % 5) * 6;
    // Only the point: no attitude is computed.
    const double values[6] = {toolResult_->tool[0], toolResult_->tool[1], toolResult_->tool[2], 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        setReal(array, values[i], first + i);
    }
    log_("tool " + std::to_string(number) + " takes the calibrated point");
}

// Ends with startStop at 0 again, so threadRunning never stays set in this mode and each further
// start takes one more row.
void SimRobot::singleStep() {
    // Thread 0 takes one row and stops again; the raised flag asks the pendant to follow.
    const int64_t row = integer("prgRow", 0) + 1;
    setInteger("prgRow", row, 0);
    setInteger("updateRowFlag", 1);
    setInteger("startStop", 0);
    setInteger("threadRunning", 0);
    log_("single step to row " + std::to_string(row));
}

void SimRobot::updateJog() {
    // The sign of axisNum is only the direction: -3 jogs axis 3 backwards. 0 and sizes above 6
    // select no axis and count as no jog.
    const int64_t axis = std::llabs(integer("axisNum"));
    const bool wanted = integer("pressFlag") != 0 && axis >= 1 && axis <= 6;
    const bool servo = integer("enableStatus") != 0;
    // Nothing moves on a controller that is not powered, whatever the servo word says.
    const bool moving = wanted && servo && powered();
    if (wanted && !servo) {
        log_("jog ignored: servo off");
    } else if (wanted && !powered()) {
        log_("jog ignored: not powered");
    }
    // Only a change starts or stops the jog; writing pressFlag 1 again during a jog neither logs a
    // start nor resets the silence time.
    if (moving != jogging_) {
        jogging_ = moving;
        if (moving) {
            // A new jog gets the full dead-man's time, however long the pendant was silent before.
            silence_ = 0;
            outOfReachLogged_ = false;
        }
        setMoving();
        log_(moving ? "jog axis " + std::to_string(integer("axisNum")) + " started"
                    : std::string("jog stopped"));
    }
}

void SimRobot::setDownloadAnswer(std::optional<double> delaySeconds) {
    answerDelay_ = delaySeconds;
    // A negative value means that no answer is pending. A new setting drops one on its way; the
    // client has to write plcRunStop again to get an answer under the new delay.
    answerLeft_ = -1;
    log_(!delaySeconds ? std::string("download requests are never answered")
                       : "download requests are answered after " +
                             std::to_string(static_cast<long>(*delaySeconds * 1000)) + " ms");
}

void SimRobot::answerDownload() {
    // Download handshake: bit 0 asks for the program area, bit 1 answers that it is free.
    const int64_t word = integer("plcRunStop");
    if ((word & 1) == 0) {
        answerLeft_ = -1;
        // Once the client drops its request the answer is withdrawn too: a word of 2 becomes 0,
        // and other bits are kept.
        if (word & 2) {
            setInteger("plcRunStop", word & ~int64_t{2});
            log_("program area taken back");
        }
        return;
    }
    if ((word & 2) != 0 || !answerDelay_ || answerLeft_ >= 0) {
        return;  // answered already, never answered, or the answer is on its way
    }
    // With no delay the answer is given here at once, and 1 becomes 3; otherwise
    // tickDownloadAnswer counts down and gives it.
    if (*answerDelay_ > 0) {
        answerLeft_ = *answerDelay_;
        return;
    }
    setInteger("plcRunStop", word | 2);
    log_("program area handed over for a download");
}

// Counts a pending answer down and returns true only on the tick that gives it.
bool SimRobot::tickDownloadAnswer(double seconds) {
    if (answerLeft_ < 0) {
        return false;
    }
    answerLeft_ -= seconds;
    if (answerLeft_ > 0) {
        return false;
    }
    answerLeft_ = -1;
    const int64_t word = integer("plcRunStop");
    // The word is read again because it can have changed during the wait, for example through
    // setVariable, which does not pass through answerDownload.
    if ((word & 1) == 0 || (word & 2) != 0) {
        return false;
    }
    setInteger("plcRunStop", word | 2);
    log_("program area handed over for a download");
    return true;
}

// Advances everything that takes time and returns whether something changed or is still moving.
// With no time passed it only brings the shown frame and the zero status up to date and reports.
bool SimRobot::tick(double seconds) {
    showFrame();
    // The single | is needed: with || a tick that gives the download answer would skip the move to
    // zero.
    const bool answered = (seconds > 0 && tickDownloadAnswer(seconds)) | tickToZero(seconds);
    if (seconds <= 0) {
        return jogging_ || movingToPoint_ || answered;
    }
    // A motion runs only as long as the pendant is there: past the dead-man's time nothing moves.
    const double live = std::fmax(0.0, std::fmin(seconds, kDeadManSeconds - silence_));
    silence_ += seconds;
    bool moved = false;
    if (jogging_ && live > 0) {
        moved = tickJog(live);
    }
    if (movingToPoint_ && live > 0) {
        // The call stands first so that it runs even when moved is already true.
        moved = tickPointMove(live) || moved;
    }
    if ((jogging_ || movingToPoint_) && silence_ > kDeadManSeconds) {
        stopForSilence();
        moved = true;
    }
    return moved || answered || jogging_ || movingToPoint_;
}

// Has to follow each change of jogging_ or movingToPoint_, as robMoving is derived from the two
// and nothing else updates it.
void SimRobot::setMoving() {
    setInteger("robMoving", jogging_ || movingToPoint_ ? 1 : 0);
}

// Ends both kinds of motion for good: writing the keep-alive word again does not bring them back.
void SimRobot::stopForSilence() {
    const std::string why = ": no keep-alive for " + std::to_string(static_cast<int>(kDeadManSeconds)) + " s";
    if (jogging_) {
        jogging_ = false;
        // A new press starts the next jog; nothing else written later restarts this one.
        setInteger("pressFlag", 0);
        log_("jog stopped" + why);
    }
    if (movingToPoint_) {
        movingToPoint_ = false;
        log_("move to point stopped" + why);
    }
    setMoving();
}

// Keeps a target record and starts the move if the robot is ready. A record that cannot be decoded
// is ignored and leaves an earlier target and a running move as they are.
void SimRobot::takePointTarget(const std::vector<uint8_t>& record) {
    PointTarget target;
    if (!target.decode(record)) {
        return;
    }
    pointTarget_ = target;
    const bool joint = target.coord == kJointCoordinate;
    // A joint move to a pose goes to the joints that hold it; a linear one moves the flange on
    // the straight line.
    pointJoints_.reset();
    // If reach finds no joints, pointJoints_ stays empty and tickPointMove moves the pose
    // directly, as for a linear move.
    if (!joint && target.moveWay != kMoveLinear && target.moveWay != kJumpLinear) {
        const auto& a = target.axes;
        pointJoints_ = reach({a[0], a[1], a[2], a[3], a[4], a[5]});
    }
    std::string axes;
    for (float axis : target.axes) {
        axes += (axes.empty() ? "" : ", ") + std::to_string(axis);
    }
    log_(std::string("point target stored: ") + (joint ? "joints " : "pose ") + axes + ", way " +
         std::to_string(target.moveWay));
    if (integer("enableStatus") == 0 || !powered()) {
        // The new target has already replaced the old one, so a move still under way must end here
        // too. Switching the servo on later does not start the stored target.
        movingToPoint_ = false;
        setMoving();
        log_(powered() ? "move to point ignored: servo off" : "move to point ignored: not powered");
        return;
    }
    movingToPoint_ = true;
    silence_ = 0;
    setMoving();
    log_("move to point started");
}

// Moves one tick towards the stored target, either in joint angles or in pose values. It may be
// called only while movingToPoint_ is set, as the target is then known to exist.
bool SimRobot::tickPointMove(double seconds) {
    const PointTarget& target = *pointTarget_;
    const bool joint = target.coord == kJointCoordinate;
    const bool byJoints = joint || pointJoints_.has_value();
    const VariablePlace angles = place("robCurrentAngel");
    const VariablePlace external = place("extAxisFeedbackTheta");
    // Elements 0 to 5 are the arm, 6 to 10 the five external axes of the record; sharing one array
    // makes all of them arrive together.
    double now[11];
    double goal[11];
    for (int i = 0; i < 6; ++i) {
        now[i] = byJoints ? image_.real(angles, i) : cartesian(i);
        goal[i] = pointJoints_ ? (*pointJoints_)[static_cast<std::size_t>(i)]
                               : target.axes[static_cast<std::size_t>(i)];
        // Only joint targets are clamped, since the record may name any angle; joints found by
        // reach are within the limits already.
        if (joint) {
            const double high = image_.real(place("robMaxAngle"), i);
            const double low = image_.real(place("robMinAngle"), i);
            if (high > low) {
                goal[i] = std::fmin(high, std::fmax(low, goal[i]));
            }
        }
    }
    for (int i = 0; i < 5; ++i) {
        now[6 + i] = image_.real(external, i);
        goal[6 + i] = target.ext[static_cast<std::size_t>(i)];
    }
    // Every axis arrives at once: the one with the farthest to go moves at the full speed.
    double farthest = 0;
    for (int i = 0; i < 11; ++i) {
        farthest = std::fmax(farthest, std::fabs(goal[i] - now[i]));
    }
    double percent = image_.real(place("runSpeed"));
    // Written as a negated range so that a value that is not a number also falls back to 100.
    if (!(percent > 0 && percent <= 100)) {
        percent = 100;
    }
    const double step = kMoveUnitsPerSecond * percent / 100.0 * seconds;
    // With 50 to go and a step of 10 the share is 0.2, so an axis with 20 to go moves 4 and all
    // arrive after the same number of ticks. When nothing is left to go the share is 1, which also
    // avoids dividing by zero.
    const double share = farthest <= step ? 1.0 : step / farthest;
    for (int i = 0; i < 11; ++i) {
        const double next = share >= 1.0 ? goal[i] : now[i] + (goal[i] - now[i]) * share;
        if (next == now[i]) {
            continue;
        }
        if (i >= 6) {
            setReal("extAxisFeedbackTheta", next, i - 6);
        } else if (byJoints) {
            setJoint(i, next);
        }
    }
    // The joints reproduce the pose only within the accuracy of the solution, so at the end the
    // exact values of the record replace it.
    if (pointJoints_ && share >= 1.0) {
        const auto& a = target.axes;
        storePose({a[0], a[1], a[2], a[3], a[4], a[5]});  // the pose as the record gives it
    }
    if (!byJoints) {
        FlangePose next;
        // Pointers in the order of robCurrentPos, with rz before ry and rx, so that index i means
        // the same value in now, goal and next.
        double* values[6] = {&next.x, &next.y, &next.z, &next.rz, &next.ry, &next.rx};
        for (int i = 0; i < 6; ++i) {
            *values[i] = share >= 1.0 ? goal[i] : now[i] + (goal[i] - now[i]) * share;
        }
        // The six values are moved in one call because the arm can only be solved for a whole
        // pose.
        if (!moveFlangeTo(next)) {
            movingToPoint_ = false;
            setMoving();
            log_("move to point stopped: the arm does not reach the pose");
            return true;
        }
    }
    if (share >= 1.0) {
        movingToPoint_ = false;
        setMoving();
        log_("at the point target");
    }
    return true;
}

bool SimRobot::tickJog(double seconds) {
    const int64_t axisNum = integer("axisNum");
    // updateJog starts a jog only for sizes 1 to 6, which gives index 0 to 5: axisNum -3 becomes
    // index 2 with direction -1.
    const int index = static_cast<int>(std::llabs(axisNum)) - 1;
    const double direction = axisNum < 0 ? -1.0 : 1.0;
    double percent = image_.real(place("jogSpeed"));
    // A speed that is 0, negative, above 100 or not a number is replaced by 50 percent, so the jog
    // still moves.
    if (!(percent > 0 && percent <= 100)) {
        percent = 50;
    }
    const double step = direction * kJogUnitsPerSecond * percent / 100.0 * seconds;

    // Mechanical unit 1 jogs the external axes; otherwise coordinate 5 jogs the joints and every
    // other coordinate system the position.
    if (integer("mechanicalUnit") == 1) {
        const VariablePlace external = place("extAxisFeedbackTheta");
        if (index < external.size / 4) {  // six floats
            image_.setReal(external, image_.real(external, index) + step, index);
            changed(StatusImage::Block::Status);
        }
        return true;
    }
    const bool joint = integer("coord") == kJointCoordinate;
    if (!joint) {
        FlangePose next = currentPose();
        double* values[6] = {&next.x, &next.y, &next.z, &next.rz, &next.ry, &next.rx};
        *values[index] += step;
        // Out of reach the jog is held and not ended: the arm stays where it is and each tick
        // tries again. The flag limits the log to one line per jog.
        if (!moveFlangeTo(next) && !outOfReachLogged_) {
            outOfReachLogged_ = true;
            log_("jog held: the arm does not reach further");
        }
        return true;
    }
    double value = image_.real(place("robCurrentAngel"), index) + step;
    const double high = image_.real(place("robMaxAngle"), index);
    const double low = image_.real(place("robMinAngle"), index);
    if (high > low) {
        // At a limit the joint stops while the jog stays on, so jogging the other way needs no
        // repair first.
        value = std::fmin(high, std::fmax(low, value));
    }
    // Goes through setJoint so that the pose follows the angle, also while robCurrentPos shows
    // angles.
    setJoint(index, value);
    return true;
}

}  // namespace sim
