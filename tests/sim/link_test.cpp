// The link's own mailbox cycle against the stand-in: the two sides of the protocol agree.
#include <gtest/gtest.h>

#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "sim/controllersim.h"

namespace sim {
namespace {

class LinkCycle : public ::testing::Test {
protected:
    void SetUp() override {
        SimOptions options;
        options.quiet = true;
        sim_ = std::make_unique<ControllerSim>(options);
        ASSERT_TRUE(sim_->start());
        robot_ = MurakRobot::createRobot();
        ASSERT_NE(robot_, nullptr);
        MurakRobot::IGeneralEthernet* link = robot_->link();
        link->SetNetworkAddress("127.0.0.1");
        link->SetNetworkPort(sim_->port());
        ASSERT_EQ(link->Init(), ResultCode::Success);
        ASSERT_EQ(link->Connect(), ResultCode::Success);
    }
    void TearDown() override {
        MurakRobot::releaseTaskTimer();
        MurakRobot::destroyRobot(robot_);
    }

    std::vector<uint8_t> linkImage() const {
        const auto image = robot_->cmdMgr()->statusImage();
        return std::vector<uint8_t>(image.begin(), image.end());
    }

    std::unique_ptr<ControllerSim> sim_;
    MurakRobot::Robot* robot_ = nullptr;
};

TEST_F(LinkCycle, MirrorsTheImageAndDeliversCommands) {
    MurakRobot::CmdMgr* mgr = robot_->cmdMgr();
    ASSERT_EQ(mgr->pump(), ResultCode::Success);
    EXPECT_EQ(linkImage(), sim_->image()) << "both blocks loaded in the first cycle";

    // Empties the log so that it holds the second cycle alone, without the block loads of the
    // first.
    sim_->clearRequests();
    ASSERT_EQ(mgr->pump(), ResultCode::Success);
    const auto idle = sim_->requests();
    ASSERT_EQ(idle.size(), 4u) << "an idle cycle reads two words and two counters";
    // The order counts too: request i must go to entry i.
    const uint32_t expected[] = {2000, 3000, 3278, 0};
    for (size_t i = 0; i < idle.size(); ++i) {
        EXPECT_EQ(idle[i].function, 32);
        EXPECT_EQ(idle[i].area, 128);
        EXPECT_EQ(idle[i].address, expected[i]);
    }

    // Two values become two commands. Each pump sends one, so the list grows to 1 and then 2, in
    // the order given here.
    ASSERT_EQ(robot_->setValues({{"runSpeed", MurakRobot::Value(int32_t{55})},
                                 {"axisNum", MurakRobot::Value(int32_t{-2})}}),
              ResultCode::Success);
    ASSERT_EQ(mgr->pump(), ResultCode::Success);
    ASSERT_EQ(sim_->commands().size(), 1u) << "one command per cycle";
    EXPECT_EQ(sim_->commands()[0].cmdId, 1001u);
    EXPECT_TRUE(sim_->commands()[0].accepted);
    ASSERT_EQ(mgr->pump(), ResultCode::Success);
    ASSERT_EQ(sim_->commands().size(), 2u);
    EXPECT_EQ(sim_->commands()[1].cmdId, 1003u);
    EXPECT_TRUE(sim_->commands()[1].accepted);
    // A third cycle runs before the mirror is compared, after both commands were accepted.
    ASSERT_EQ(mgr->pump(), ResultCode::Success);
    EXPECT_EQ(linkImage(), sim_->image());
    EXPECT_EQ(sim_->integer("runSpeed"), 55);

    // One pump must be enough to pick up the reply and acknowledge it.
    sim_->postReply("done");
    ASSERT_EQ(mgr->pump(), ResultCode::Success);
    EXPECT_EQ(sim_->repliesAcknowledged(), 1u);
}

}  // namespace
}  // namespace sim
