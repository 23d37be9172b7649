// The tool centre point from flange poses, and the stand-in's tool calibration around it: points
// recorded from the current position, cleared by a new method or posture, the go-to flag, the
// solve into the three errors, the result applied to a tool frame and the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mailbox.h"
#include "sim/calibrationsolver.h"
#include "sim/controllercore.h"

namespace sim {
namespace {

// The pose that holds tool point t on q with the given orientation.
FlangePose poseFor(const FlangePose& orientation, const Vector3& t, const Vector3& q) {
    // The tool point sits at p + R * t, so the flange position that puts it on q is p = q - R * t.
    // With RX 180, t = {0, 0, 100} and q = {500, 0, 300}, R * t is {0, 0, -100} and the flange
    // lands at {500, 0, 400}.
    const auto r = poseRotation(orientation);
    FlangePose pose = orientation;
    pose.x = q[0] - (r[0][0] * t[0] + r[0][1] * t[1] + r[0][2] * t[2]);
    pose.y = q[1] - (r[1][0] * t[0] + r[1][1] * t[1] + r[1][2] * t[2]);
    pose.z = q[2] - (r[2][0] * t[0] + r[2][1] * t[1] + r[2][2] * t[2]);
    return pose;
}

// Each pose holds the same t on the same q, so the set has one exact answer and the solver must
// give back both vectors. An empty orientation list gives an empty pose list, which the refusal
// test uses.
std::vector<FlangePose> posesFor(const std::vector<FlangePose>& orientations, const Vector3& t,
                                 const Vector3& q) {
    std::vector<FlangePose> poses;
    for (const FlangePose& o : orientations) {
        poses.push_back(poseFor(o, t, q));
    }
    return poses;
}

// Only the last three values, rz, ry and rx, matter here: poseFor overwrites x, y and z. The
// orientations turn about more than one axis, as the solver needs. The second one's ry of 35 is
// read back later in the go-to check, so changing it breaks that test too.
const std::vector<FlangePose> kFour = {
    {0, 0, 0, 0, 0, 180}, {0, 0, 0, 0, 35, 180}, {0, 0, 0, 90, 35, 180}, {0, 0, 0, 0, -20, 145}};
const std::vector<FlangePose> kFive = {{0, 0, 0, 10, 0, 180},
                                       {0, 0, 0, 10, 40, 180},
                                       {0, 0, 0, 100, 30, 170},
                                       {0, 0, 0, -60, -30, 150},
                                       {0, 0, 0, 45, 10, -140}};

TEST(ToolCentrePoint, SolvesKnownCasesExactly) {
    struct Case {
        const char* name;
        std::vector<FlangePose> orientations;
        Vector3 t;
        Vector3 q;
    };
    // The straight tool has an offset along one flange axis only. The bent one has three different
    // non-zero offsets, so a swapped axis or a wrong sign in the solver shows up there.
    const Case cases[] = {
        {"straight tool from four poses", kFour, {0, 0, 100}, {500, 0, 300}},
        {"bent tool from five poses", kFive, {12.5, -30, 150.25}, {420, -115, 260}},
    };
    for (const Case& c : cases) {
        const ToolCentreResult result = solveToolCentrePoint(posesFor(c.orientations, c.t, c.q));
        ASSERT_TRUE(result.point.has_value()) << c.name << ": " << result.refusal;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(result.point->tool[i], c.t[i], 1e-6) << c.name << " " << i;
            EXPECT_NEAR(result.point->fixed[i], c.q[i], 1e-6) << c.name << " " << i;
        }
        EXPECT_LT(result.point->maxError, 1e-6) << c.name;
        EXPECT_LE(result.point->minError, result.point->meanError);
    }
}

TEST(ToolCentrePoint, OnePoseOffGivesOrderedErrors) {
    std::vector<FlangePose> poses = posesFor(kFour, {0, 0, 100}, {500, 0, 300});
    // Moving one pose by 0.1 leaves no point that fits all four exactly. The fit spreads the
    // misfit over the poses, so the errors differ from each other and even the largest stays below
    // the 0.1 that was put in.
    poses[2].x += 0.1;
    const ToolCentreResult result = solveToolCentrePoint(poses);
    ASSERT_TRUE(result.point.has_value()) << result.refusal;
    EXPECT_GT(result.point->maxError, result.point->meanError);
    EXPECT_GT(result.point->meanError, 0);
    EXPECT_GE(result.point->meanError, result.point->minError);
    EXPECT_LT(result.point->maxError, 0.1);
}

TEST(ToolCentrePoint, RefusesWhatDoesNotFixThePoint) {
    const Vector3 t{0, 0, 100};
    const Vector3 q{500, 0, 300};
    struct Case {
        const char* name;
        std::vector<FlangePose> orientations;
    };
    // A set fixes the point only if its orientations differ about more than one axis. Turning
    // about base Z alone, R * t has the same Z part in every pose, so a longer tool and a higher
    // fixed point look alike. Turning about flange X alone, the tool's X offset adds the same base
    // vector each time, with the same effect. Equal orientations leave the whole of t open.
    const Case cases[] = {
        {"three poses", {kFour[0], kFour[1], kFour[2]}},
        {"no pose", {}},
        {"all orientations equal", {kFour[1], kFour[1], kFour[1], kFour[1]}},
        {"all about the base Z axis",
         {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 40, 0, 0}, {0, 0, 0, 80, 0, 0}, {0, 0, 0, 140, 0, 0}}},
        {"all about the flange X axis",
         {{0, 0, 0, 30, 20, 0}, {0, 0, 0, 30, 20, 50}, {0, 0, 0, 30, 20, 100}, {0, 0, 0, 30, 20, -60}}},
    };
    for (const Case& c : cases) {
        const ToolCentreResult result = solveToolCentrePoint(posesFor(c.orientations, t, q));
        EXPECT_FALSE(result.point.has_value()) << c.name;
        EXPECT_FALSE(result.refusal.empty()) << c.name;
    }
}

// The stand-in's side, driven by commands as the pendant sends them.
class StandInToolCalibration : public ::testing::Test {
protected:
    // The callback writes to log_ through this, so a test can look for the refusal text that the
    // core reports.
    StandInToolCalibration() : core_(6, faults_, [this](const std::string& line) { log_.push_back(line); }) {}

    void send(const std::string& args) { sendTo(1004, args); }
    // The caller passes the inside of the args object with its quotes. For example,
    // send("\"tcpExit\":1") posts [{"cmdID":1004,"args":{"tcpExit":1}}]. The group picks the
    // calibration: 1004 tool, 1005 external axis, 1006 user frame, 1007 automatic points, and 1008
    // takes the arm's zero request.
    void sendTo(int group, const std::string& args) {
        const std::string text = "[{\"cmdID\":" + std::to_string(group) + ",\"args\":{" + args + "}}]";
        postToMailbox(core_, text);
        // The check keeps back() on the next line from being called on an empty list. A failed
        // ASSERT leaves only this helper: the failure is recorded and the test body goes on.
        ASSERT_TRUE(core_.serveCommandMailbox() || !core_.commands().empty());
        ASSERT_TRUE(core_.commands().back().accepted) << core_.commands().back().reason;
    }
    // Writes the status image directly instead of sending an enable command, so a test can switch
    // the servo between two steps without any other command taking effect.
    void servo(bool on) { core_.image().setInteger(place("enableStatus"), on ? 1 : 0); }
    VariablePlace place(const std::string& name) {
        VariablePlace p;
        EXPECT_TRUE(StatusImage::find(name, p)) << name;
        return p;
    }
    double real(const std::string& name, int index = 0) { return core_.image().real(place(name), index); }
    int64_t integer(const std::string& name) { return core_.image().integer(place(name)); }
    // Keeps the flange facing down (RX 180) for tests where only the position counts, such as the
    // user frame points.
    void moveTo(const Vector3& point) { moveTo(FlangePose{point[0], point[1], point[2], 0, 0, 180}); }
    void moveTo(const FlangePose& pose) {
        // The order in robCurrentPos is x, y, z, rz, ry, rx, so index 4 is ry. The values go
        // straight into the image: no motion is simulated and no servo is needed.
        const double values[6] = {pose.x, pose.y, pose.z, pose.rz, pose.ry, pose.rx};
        for (int i = 0; i < 6; ++i) {
            core_.image().setReal(place("robCurrentPos"), values[i], i);
        }
    }
    // Method, posture, point number and record flag travel in one command. The defaults repeat the
    // same method and posture, so consecutive calls add points. A call with another method or
    // posture clears the earlier points first and then records its own.
    void record(int point, int method = 1, int posture = 0) {
        send("\"caliMethod\":" + std::to_string(method) + ",\"poseCalitrigger\":" + std::to_string(posture) +
             ",\"tcpPointNum\":" + std::to_string(point) + ",\"tcpRePotFlag\":1");
    }

    // Members are built in declaration order. core_ is constructed from faults_ and a callback
    // that appends to log_, so both must stay declared above it. They also outlive it on
    // destruction.
    FaultSwitches faults_;
    std::vector<std::string> log_;
    ControllerCore core_;
};

TEST_F(StandInToolCalibration, RecordsSolvesAppliesAndExits) {
    const std::vector<FlangePose> poses = posesFor(kFour, {0, 0, 100}, {500, 0, 300});
    for (int i = 0; i < 4; ++i) {
        moveTo(poses[static_cast<std::size_t>(i)]);
        record(i + 1);
        // Point n sets bit n - 1 of the status. After points 1 to 3 it reads 0b111 = 7, which is
        // (1 << 3) - 1.
        EXPECT_EQ(integer("tcpPotStatus"), (1 << (i + 1)) - 1);
        EXPECT_EQ(integer("tcpRePotFlag"), 0);
    }
    record(9);
    EXPECT_EQ(integer("tcpPotStatus"), 15) << "point 9 is ignored";

    // Held go-to with the servo on puts the flange on the recorded point.
    servo(true);
    // Point 2 is poses[1], while the flange still stands at poses[3] from the last recording, so
    // the command has to move it. With ry 35 and the 100 long tool, the target x is 500 + 100 *
    // sin 35 = 557.358.
    send("\"tcpGoTarFlag\":1,\"tcpPointNum\":2");
    EXPECT_NEAR(real("robCurrentPos", 4), 35, 1e-4);
    EXPECT_NEAR(real("robCurrentPos", 0), poses[1].x, 1e-3);
    send("\"tcpGoTarFlag\":0");

    send("\"tcpCaliEnable\":1");
    EXPECT_EQ(integer("tcpCaliEnable"), 0);
    // Element 0 of tcpError is the largest of the three errors, so this one bound covers the
    // others as well.
    EXPECT_LT(real("tcpError", 0), 1e-2);
    // A tool takes six elements, x, y, z, rz, ry, rx, and tcpCaliPara1st starts with tool 1. Tool
    // 3 therefore begins at (3 - 1) * 6 = 12.
    send("\"tcpAppToolNum\":3");
    const double expected[6] = {0, 0, 100, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(real("tcpCaliPara1st", 12 + i), expected[i], 1e-3) << i;
    }
    // Tool 17 begins at element 6 of the fourth array, so that array starts with tool 16: five
    // tools to an array. Element 8 is 6 + 2, the tool's z, which must be the 100 just solved.
    send("\"tcpAppToolNum\":17");
    EXPECT_NEAR(real("tcpCaliPara4th", 8), 100, 1e-3);

    // The solved error is nearly 0 already, so a clear value is written first. Otherwise the check
    // after the exit could not tell a reset from an error that was left alone.
    core_.image().setReal(place("tcpError"), 1.5, 0);
    send("\"tcpExit\":1");
    EXPECT_EQ(integer("tcpPotStatus"), 0);
    EXPECT_EQ(integer("tcpExit"), 0);
    EXPECT_EQ(real("tcpError", 0), 0);
    // Nothing calibrated any more: a tool is left as it is.
    send("\"tcpAppToolNum\":5");
    // Element 26 is (5 - 1) * 6 + 2, the z of tool 5. It would read 100 if the result from before
    // the exit were still being applied.
    EXPECT_EQ(real("tcpCaliPara1st", 26), 0);
}

TEST_F(StandInToolCalibration, NewMethodOrPostureClearsThePointsTheSameValueKeepsThem) {
    record(1);
    record(2);
    EXPECT_EQ(integer("tcpPotStatus"), 3);
    send("\"caliMethod\":1");
    EXPECT_EQ(integer("tcpPotStatus"), 3);
    send("\"poseCalitrigger\":2");
    EXPECT_EQ(integer("tcpPotStatus"), 0);
    // Method 1 and posture 2 are already in force here, so this records without clearing. The next
    // call changes only the method, and the status goes from 1 to 2 (bit 1 alone) instead of to 3.
    record(1, 1, 2);
    EXPECT_EQ(integer("tcpPotStatus"), 1);
    record(2, 2, 2);
    EXPECT_EQ(integer("tcpPotStatus"), 2) << "the new method cleared point 1 before point 2 came";
    // Too few points for five-point: refused, and the errors read the refusal.
    send("\"tcpCaliEnable\":1");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(real("tcpError", i), SimRobot::kToolRefused) << i;
    }
    EXPECT_TRUE(std::find_if(log_.begin(), log_.end(), [](const std::string& line) {
                    return line.find("tool calibration refused: point 1 is not recorded") == 0;
                }) != log_.end());
    // Go-to an unrecorded point or with the servo off: the flange stays.
    const double x = real("robCurrentPos", 0);
    send("\"tcpGoTarFlag\":1,\"tcpPointNum\":5");
    EXPECT_EQ(real("robCurrentPos", 0), x);
}

// The user frame of three points: exact within 1e-6 mm and degree, the angles in R = Rz * Ry * Rx.
TEST(UserFrame, SolvesKnownCasesExactly) {
    // The cosine and sine of 30 degrees place point 3 on the turned Y axis: 50 along (0, c30, s30)
    // from {10, 20, 30} is about {10, 63.301, 55}.
    const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
    struct Case {
        const char* name;
        Vector3 p1, p2, p3;
        FlangePose frame;
    };
    // Point 3 only has to lie on the +Y side. In the case off the perpendicular it is (-200, 500,
    // 0) from the origin and X is (0, 1, 0). Taking away the 500 along X leaves (-200, 0, 0), so Y
    // is (-1, 0, 0) and RZ is 90. In the last case RY is 90, where RZ and RX turn about the same
    // line, so the expected answer fixes RX at 0 and puts the whole turn in RZ.
    const Case cases[] = {
        {"base frame", {0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 0, 0, 0, 0}},
        {"turned 90 about Z", {500, 200, 0}, {500, 300, 0}, {400, 200, 0}, {500, 200, 0, 90, 0, 0}},
        {"turned 30 about X",
         {10, 20, 30},
         {110, 20, 30},
         {10, 20 + 50 * c30, 30 + 50 * s30},
         {10, 20, 30, 0, 0, 30}},
        {"third point off the perpendicular",
         {500, 200, 0},
         {500, 300, 0},
         {300, 700, 0},
         {500, 200, 0, 90, 0, 0}},
        {"X straight down: RY 90, RX 0", {0, 0, 0}, {0, 0, -10}, {-10, 0, 0}, {0, 0, 0, 90, 90, 0}},
    };
    for (const Case& c : cases) {
        const UserFrameResult result = solveUserFrame(c.p1, c.p2, c.p3);
        ASSERT_TRUE(result.frame) << c.name << ": " << result.refusal;
        const FlangePose& f = *result.frame;
        const double got[6] = {f.x, f.y, f.z, f.rz, f.ry, f.rx};
        const double want[6] = {c.frame.x, c.frame.y, c.frame.z, c.frame.rz, c.frame.ry, c.frame.rx};
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(got[i], want[i], 1e-6) << c.name << " element " << i;
        }
        // The frame's own rotation carries the X axis onto point 2 and keeps point 3 on +Y.
        const auto r = poseRotation(f);
        for (int i = 0; i < 3; ++i) {
            const double toX = c.p2[i] - c.p1[i];
            const double norm = std::sqrt(std::pow(c.p2[0] - c.p1[0], 2) + std::pow(c.p2[1] - c.p1[1], 2) +
                                          std::pow(c.p2[2] - c.p1[2], 2));
            // Column 0 of the rotation is the frame's X axis in base coordinates. It is compared
            // with the unit vector from point 1 to point 2, for example (0, 100, 0) / 100 = (0, 1,
            // 0) for the frame turned 90 about Z.
            EXPECT_NEAR(r[i][0], toX / norm, 1e-9) << c.name;
        }
    }
}

TEST(UserFrame, RefusesPointsThatFixNoFrame) {
    struct Case {
        const char* name;
        Vector3 p1, p2, p3;
    };
    // Points count as coincident when they are merely very close: the pairs here are 0.005, 0.004
    // and about 0.0014 apart. The collinear cases cover both directions along the line, ahead of
    // point 2 and behind the origin.
    const Case cases[] = {
        {"point 2 on the origin", {1, 2, 3}, {1, 2, 3.005}, {50, 60, 0}},
        {"point 3 on the origin", {1, 2, 3}, {100, 2, 3}, {1.004, 2, 3}},
        {"point 3 on point 2", {0, 0, 0}, {100, 0, 0}, {100.001, 0.001, 0}},
        {"on one line", {0, 0, 0}, {100, 0, 0}, {250, 0, 0}},
        {"behind the origin on the line", {0, 0, 0}, {100, 0, 0}, {-80, 0, 0}},
        {"within 0.1 degree of the line",
         {0, 0, 0},
         {100, 0, 0},
         {200, 200 * std::tan(0.09 * M_PI / 180), 0}},
    };
    for (const Case& c : cases) {
        const UserFrameResult result = solveUserFrame(c.p1, c.p2, c.p3);
        EXPECT_FALSE(result.frame) << c.name;
        EXPECT_FALSE(result.refusal.empty()) << c.name;
    }
    // The counterpart of the last refused case, pinning the angle limit between 0.09 and 0.11
    // degrees. Point 3 is about 0.384 off the line here and 0.314 there, far more than the
    // coincidence distances, so the angle alone decides.
    EXPECT_TRUE(solveUserFrame({0, 0, 0}, {100, 0, 0}, {200, 200 * std::tan(0.11 * M_PI / 180), 0}).frame);
}

TEST_F(StandInToolCalibration, UserFrameIsRecordedSolvedAppliedAndCleared) {
    const Vector3 points[3] = {{500, 200, 0}, {500, 300, 0}, {400, 200, 0}};
    // Records one tool point first, so that the later check can show that user frame recording
    // leaves tcpPotStatus at 1.
    send("\"tcpPointNum\":1,\"tcpRePotFlag\":1");
    for (int i = 0; i < 3; ++i) {
        moveTo(points[i]);
        sendTo(1006, "\"userPointNum\":" + std::to_string(i + 1) + ",\"userRePotFlag\":1");
        EXPECT_EQ(integer("userPotStatus"), (1 << (i + 1)) - 1);
        EXPECT_EQ(integer("userRePotFlag"), 0);
    }
    sendTo(1006, "\"userPointNum\":4,\"userRePotFlag\":1");
    EXPECT_EQ(integer("userPotStatus"), 7) << "point 4 is ignored";
    EXPECT_EQ(integer("tcpPotStatus"), 1) << "the tool's points are its own";
    sendTo(1006, "\"userEnable\":1");
    EXPECT_EQ(integer("userEnable"), 0);
    const double frame[6] = {500, 200, 0, 90, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(real("calcUserCaliPara", i), frame[i], 1e-6) << i;
    }
    sendTo(1006, "\"appUserId\":5");
    sendTo(1006, "\"appUserId\":17");
    for (int i = 0; i < 6; ++i) {
        // User frames are laid out like the tools, six elements each and five to an array: frame 5
        // starts at 4 * 6 = 24 in the first, frame 17 at 6 in the fourth.
        EXPECT_NEAR(real("userCaliPara1st", 24 + i), frame[i], 1e-4) << i;
        EXPECT_NEAR(real("userCaliPara4th", 6 + i), frame[i], 1e-4) << i;
    }
    sendTo(1006, "\"userExit\":1");
    EXPECT_EQ(integer("userPotStatus"), 0);
    EXPECT_EQ(real("calcUserCaliPara", 0), 0);
    sendTo(1006, "\"appUserId\":2");
    EXPECT_EQ(real("userCaliPara1st", 6), 0) << "nothing calibrated any more";

    // Three points on one line are refused: the last result stays.
    for (int i = 0; i < 3; ++i) {
        moveTo(Vector3{100.0 * i, 0, 0});
        sendTo(1006, "\"userPointNum\":" + std::to_string(i + 1) + ",\"userRePotFlag\":1");
    }
    sendTo(1006, "\"userEnable\":1");
    EXPECT_EQ(real("calcUserCaliPara", 0), 0);
}

TEST_F(StandInToolCalibration, ExternalAxisAndAutomaticPointsAndZeroErrors) {
    sendTo(1005, "\"extPointNum\":3,\"postionerMethod\":3,\"extRePotFlag\":1");
    sendTo(1005, "\"extPointNum\":8,\"postionerMethod\":3,\"extRePotFlag\":1");
    // Points 3 and 8 set bits 2 and 7. Both commands name method 3, so the second keeps the first
    // one's point.
    EXPECT_EQ(integer("extPotStatus"), 0b10000100);
    sendTo(1005, "\"postionerMethod\":4");
    EXPECT_EQ(integer("extPotStatus"), 0) << "a new method clears the points";
    core_.image().setReal(place("postionerCaliErr"), 2.5, 1);
    sendTo(1005, "\"postionerEnable\":1");
    EXPECT_EQ(real("postionerCaliErr", 1), 0);
    EXPECT_EQ(integer("postionerEnable"), 0);
    sendTo(1005, "\"extPointNum\":1,\"extRePotFlag\":1");
    sendTo(1005, "\"extExit\":1");
    EXPECT_EQ(integer("extPotStatus"), 0);

    // Point 15 is the last that is recorded. Point 16 leaves no bit behind, so the expected status
    // holds bits 0, 4 and 14 only.
    for (int n : {1, 5, 15, 16}) {
        sendTo(1007, "\"selfPointNum\":" + std::to_string(n) + ",\"selfRePotFlag\":1");
    }
    EXPECT_EQ(integer("selfPotStatus"), (1 << 0) | (1 << 4) | (1 << 14));
    core_.image().setReal(place("selfError"), 3.5, 0);
    core_.image().setReal(place("selfError"), 20, 1);
    sendTo(1007, "\"selfCaliEnable\":1");
    EXPECT_EQ(real("selfError", 0), 0);
    EXPECT_EQ(real("selfError", 1), 20) << "the operator's convergence error stays";
    sendTo(1007, "\"selfExit\":1");
    EXPECT_EQ(integer("selfPotStatus"), 0);
}

// Held with the servo on, the zero requests drive the positioner angles to 0 and the arm to its
// zero posture; the positioner's zero status follows its angles, not the request.
TEST_F(StandInToolCalibration, HeldZeroRequestsDriveToZero) {
    // The zero status is worked out in tick, so one must run before it is read, and again after
    // the angles are written below.
    core_.tick(0.02);
    EXPECT_EQ(integer("postionerZeroStatus"), 1);
    const double start[6] = {40, -25, 300, 10, 0, 0};
    for (int i = 0; i < 6; ++i) {
        core_.image().setReal(place("extAxisFeedbackTheta"), start[i], i);
    }
    core_.tick(0.02);
    EXPECT_EQ(integer("postionerZeroStatus"), 0);
    sendTo(1005, "\"postionerToZero\":1");
    core_.tick(1.0);
    EXPECT_EQ(real("extAxisFeedbackTheta", 0), 40) << "servo off: nothing moves";
    servo(true);
    core_.tick(0.1);
    // The drive covers 18 degrees in 0.1 s, or 180 degrees per second. Axis 0 is then at 22, which
    // is why the zero status still reads 0.
    EXPECT_NEAR(real("extAxisFeedbackTheta", 0), 40 - 18, 1e-4);
    EXPECT_EQ(integer("postionerZeroStatus"), 0);
    for (int i = 0; i < 10; ++i) {
        core_.tick(0.1);
    }
    // The remaining 22 degrees need about 0.12 s of the extra second. The exact comparison with 0
    // shows that an axis stops on zero and does not overshoot, from the negative side as well
    // (-25). Element 2 stays at 300 and the status still turns 1, so it has no part in that
    // status.
    for (int i : {0, 1, 3, 4}) {
        EXPECT_EQ(real("extAxisFeedbackTheta", i), 0) << i;
    }
    EXPECT_EQ(real("extAxisFeedbackTheta", 2), 300) << "the ground rack is no positioner";
    EXPECT_EQ(integer("postionerZeroStatus"), 1);
    sendTo(1005, "\"postionerToZero\":0");

    sendTo(1008, "\"rbgoZeroBtn\":1");
    core_.tick(1.0);
    EXPECT_EQ(real("robCurrentAngel", 1), -30) << "only 2 drives to the zero posture";
    sendTo(1008, "\"rbgoZeroBtn\":2");
    core_.tick(0.1);
    EXPECT_NEAR(real("robCurrentAngel", 1), -48, 1e-4);
    sendTo(1008, "\"rbgoZeroBtn\":0");
    core_.tick(1.0);
    EXPECT_NEAR(real("robCurrentAngel", 1), -48, 1e-4) << "released: it stops";
    sendTo(1008, "\"rbgoZeroBtn\":2");
    // J2 has 42 degrees left from -48 to -90, about 0.23 s at 180 degrees per second. A full
    // second is more than enough, and the exact comparison shows that the joints stop at the
    // posture.
    core_.tick(1.0);
    const double zero[6] = {0, -90, 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(real("robCurrentAngel", i), zero[i]) << i;
    }
}

}  // namespace
}  // namespace sim
