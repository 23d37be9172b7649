// The stand-in's arm: joint angles to the flange's pose and back, and a tool calibrated by joint
// jogs alone, as an operator teaches one on an arm.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mailbox.h"
#include "sim/armkinematics.h"
#include "sim/controllercore.h"

namespace sim {
namespace {

// Known poses of the six-axis model's arm (its default link lengths).
TEST(ArmKinematics, JointAnglesGiveTheFlangesPose) {
    struct Case {
        const char* name;
        JointAngles joints;
        FlangePose pose;
    };
    const Case cases[] = {
        {"start: facing down in front", {0, -30, 60, 0, 60, 0}, {490.7523, 0, 210.7365, 0, 0, 180}},
        {"J1 90 turns X into Y", {90, -30, 60, 0, 60, 0}, {0, 490.7523, 210.7365, 90, 0, 180}},
        {"J5 back by 30 tilts the flange", {0, -30, 60, 0, 30, 0}, {544.5023, 0, 225.1388, 0, -30, 180}},
        {"J6 turns about the flange only", {0, -30, 60, 0, 60, 45}, {490.7523, 0, 210.7365, -45, 0, 180}},
        {"J4 turns the wrist",
         {0, -30, 60, 90, 60, 0},
         {537.3011, 93.0977, 291.3615, -33.6901, 25.6589, -106.1021}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlangePose p = flangePose(kPlainArm, c.joints);
        EXPECT_NEAR(p.x, c.pose.x, 1e-3);
        EXPECT_NEAR(p.y, c.pose.y, 1e-3);
        EXPECT_NEAR(p.z, c.pose.z, 1e-3);
        EXPECT_NEAR(p.rz, c.pose.rz, 1e-3);
        EXPECT_NEAR(p.ry, c.pose.ry, 1e-3);
        EXPECT_NEAR(p.rx, c.pose.rx, 1e-3);
        // And back: the angles that hold the pose, found from nearby.
        JointAngles near = c.joints;
        for (double& angle : near) {
            angle += 3;
        }
        const std::optional<JointAngles> back = jointsFor(kPlainArm, p, near);
        ASSERT_TRUE(back.has_value());
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_NEAR((*back)[i], c.joints[i], 1e-6) << i;
        }
    }
    EXPECT_FALSE(jointsFor(kPlainArm, {3000, 0, 0, 0, 0, 180}, {0, -30, 60, 0, 60, 0}).has_value())
        << "beyond the arm's reach";
}

// The stand-in as the pendant drives it: joint jogs between the points of a tool calibration.
class StandInArm : public ::testing::Test {
protected:
    StandInArm() : core_(6, faults_, [this](const std::string& line) { log_.push_back(line); }) {}

    void send(int group, const std::string& args) {
        const std::string text = "[{\"cmdID\":" + std::to_string(group) + ",\"args\":{" + args + "}}]";
        postToMailbox(core_, text);
        ASSERT_TRUE(core_.commands().back().accepted) << core_.commands().back().reason;
    }
    // Holds the joint jog key of the axis (negative: the minus key) for the time.
    void jogJoint(int axis, double seconds) {
        send(1001, "\"coord\":5,\"axisNum\":" + std::to_string(axis) + ",\"pressFlag\":1");
        core_.registersWritten(ControllerCore::kSignalArea, ControllerCore::kKeepAliveRegister, 1);
        core_.tick(seconds);
        send(1001, "\"pressFlag\":0");
    }
    void record(int point) {
        send(1004, "\"caliMethod\":1,\"poseCalitrigger\":0,\"tcpPointNum\":" + std::to_string(point) +
                       ",\"tcpRePotFlag\":1");
    }
    double error(int i) {
        VariablePlace p;
        EXPECT_TRUE(StatusImage::find("tcpError", p));
        return core_.image().real(p, i);
    }
    bool logged(const std::string& start) const {
        for (const std::string& line : log_) {
            if (line.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    FaultSwitches faults_;
    std::vector<std::string> log_;
    ControllerCore core_;
};

TEST_F(StandInArm, AToolCalibratedByJointJogsIsComputed) {
    send(1000, "\"enableType\":1");
    std::vector<FlangePose> poses;
    // Between the points the wrist turns and the arm leans: four orientations.
    const int jogs[4][2] = {{0, 0}, {5, 1}, {4, 1}, {-6, 1}};
    for (int point = 1; point <= 4; ++point) {
        const int axis = jogs[point - 1][0];
        if (axis != 0) {
            jogJoint(axis, jogs[point - 1][1]);
        }
        poses.push_back(core_.robot().cartesianPose());
        record(point);
    }
    EXPECT_NE(poses[0].ry, poses[1].ry) << "the J5 jog tilted the flange";
    send(1004, "\"tcpCaliEnable\":1");
    const ToolCentreResult expected = solveToolCentrePoint(poses);
    ASSERT_TRUE(expected.point.has_value()) << expected.refusal;
    EXPECT_NEAR(error(0), expected.point->maxError, 1e-4);
    EXPECT_NEAR(error(1), expected.point->minError, 1e-4);
    EXPECT_NEAR(error(2), expected.point->meanError, 1e-4);
    EXPECT_TRUE(logged("tool calibrated: "));
}

TEST_F(StandInArm, TheSamePoseFourTimesIsRefusedAndSaysSo) {
    for (int point = 1; point <= 4; ++point) {
        record(point);
    }
    send(1004, "\"tcpCaliEnable\":1");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(error(i), SimRobot::kToolRefused) << i;
    }
    EXPECT_TRUE(
        logged("tool calibration refused: the orientations are all the same; tcpError reads -1, -1, -1"));
    send(1004, "\"tcpAppToolNum\":2");
    EXPECT_TRUE(logged("tool 2 left as it is: nothing calibrated"));
}

}  // namespace
}  // namespace sim
