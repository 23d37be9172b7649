// The robot's current position recorded into point variables, against the stand-in.
#include <gtest/gtest.h>

#include "../image/fixture.h"
#include "varfixture.h"

namespace {

class PointRecordTest : public FreshModelFixture {
protected:
    void SetUp() override {
        FreshModelFixture::SetUp();
        controller_ = programtest::startLinkedStandIn(link_);
        ASSERT_NE(controller_, nullptr);
        const std::pair<const char*, const char*> values[] = {
            {"robCurrentPos", "[12.3456, -0.004, 100, 1.5, 2, 3]"},
            {"robCf1", "-1"},
            {"robCf4", "0"},
            {"robCf6", "1"},
            {"robCurrentPosType", "1"},
            {"robCurrentCoordNum", "2"},
            {"robCurrentWorkNum", "3"},
            {"robCurrentToolNum", "4"},
            {"extAxisFeedbackTheta", "[10, 20, 30.129, 0, -7]"},
            {"robCurrentAngel", "[1, 2, 3, 4, 5, 6.789]"},
        };
        for (const auto& v : values) {
            std::string why;
            ASSERT_TRUE(controller_->setVariable(v.first, v.second, &why)) << v.first << ": " << why;
        }
    }
    void TearDown() override {
        if (link_ != nullptr) {
            link_->Release();
        }
        if (controller_ != nullptr) {
            controller_->stop();
        }
        FreshModelFixture::TearDown();
    }

    const QStringList recorded_ = {"12.35", "0", "100", "1.5", "2", "3",     "-1", "0", "1",
                                   "1",     "2", "3",   "4",   "10", "20", "30.13", "0", "-7"};
    std::unique_ptr<sim::ControllerSim> controller_;
    MurakRobot::IGeneralEthernet* link_ = nullptr;
};

TEST_F(PointRecordTest, TheEighteenFieldsOfThePosition) {
    QStringList texts{"stale"};
    ASSERT_EQ(model_->updatePointPos(texts), 50001);
    EXPECT_EQ(texts, recorded_);
    ASSERT_EQ(model_->updateJointPos(texts), 50001);
    EXPECT_EQ(texts, QStringList({"1", "2", "3", "4", "5", "6.79"}));
    controller_->stop();
    EXPECT_EQ(model_->updatePointPos(texts), 52031);
    EXPECT_TRUE(texts.isEmpty());
    texts = QStringList{"stale"};
    EXPECT_EQ(model_->updateJointPos(texts), 52031);
    EXPECT_TRUE(texts.isEmpty());
}

}  // namespace
