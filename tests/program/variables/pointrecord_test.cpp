// The robot's current position recorded into point variables, against the stand-in.
#include <gtest/gtest.h>

#include "../image/fixture.h"
#include "robotlink/linkclock.h"
#include "robotlink/robotlinkholder.h"
#include "tests/support/qtwait.h"
#include "varfixture.h"

namespace {

class PointRecordTest : public FreshModelFixture {
protected:
    void SetUp() override {
        FreshModelFixture::SetUp();
        ASSERT_TRUE(standIn_.start());
        // The stand-in's arm moves its flange with its joints: the joints are set first, so the
        // pose set after them stays as set.
        const std::pair<const char*, const char*> values[] = {
            {"robCurrentAngel", "[1, 2, 3, 4, 5, 6.789]"},
            {"robCurrentPos", "[12.3456, -0.004, 100, 1.5, 2, 3]"},
            {"robCf1", "-1"},
            {"robCf4", "0"},
            {"robCf6", "1"},
            {"robCurrentPosType", "1"},
            {"robCurrentCoordNum", "2"},
            {"robCurrentWorkNum", "3"},
            {"robCurrentToolNum", "4"},
            {"extAxisFeedbackTheta", "[10, 20, 30.129, 0, -7]"},
        };
        for (const auto& v : values) {
            std::string why;
            ASSERT_TRUE(standIn_->setVariable(v.first, v.second, &why)) << v.first << ": " << why;
        }
        ASSERT_EQ(standIn_.cycle(), 50001);  // the link's cycle reads them into the image
    }
    void TearDown() override {
        standIn_.stop();
        FreshModelFixture::TearDown();
    }

    const QStringList recorded_ = {"12.35", "0", "100", "1.5", "2",  "3",  "-1",    "0", "1",
                                   "1",     "2", "3",   "4",   "10", "20", "30.13", "0", "-7"};
    programtest::LinkedStandIn standIn_;
};

TEST_F(PointRecordTest, TheEighteenFieldsOfThePosition) {
    QStringList texts{"stale"};
    ASSERT_EQ(model_->updatePointPos(texts), 50001);
    EXPECT_EQ(texts, recorded_);
    // The joints the arm took for that pose, set again as the controller reports them.
    ASSERT_TRUE(standIn_->setVariable("robCurrentAngel", "[1, 2, 3, 4, 5, 6.789]"));
    ASSERT_EQ(standIn_.cycle(), 50001);
    ASSERT_EQ(model_->updateJointPos(texts), 50001);
    EXPECT_EQ(texts, QStringList({"1", "2", "3", "4", "5", "6.79"}));
    standIn_->stop();
    EXPECT_NE(standIn_.cycle(), 50001);  // the link's next cycle finds it gone
    EXPECT_EQ(model_->updatePointPos(texts), 52031);
    EXPECT_TRUE(texts.isEmpty());
    texts = QStringList{"stale"};
    EXPECT_EQ(model_->updateJointPos(texts), 52031);
    EXPECT_TRUE(texts.isEmpty());
}

TEST_F(PointRecordTest, RecordingWritesTheNamedElementOnly) {
    const QStringList zeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0",
                               "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    ASSERT_TRUE(
        model_->insertVariable("Points", "P1", 1, {"3", "0", "0"}, elements({zeros, zeros, zeros}), true));
    ASSERT_TRUE(model_->insertVariable("Float", "F1", 1, {"0", "0", "0"}, elements({{"1"}}), true));
    ASSERT_EQ(model_->recordPointPos("P1[2]"), 50001);
    const QVariantList value = model_->getJsonValue({"Points", "P1", "Value"}, 0).toList();
    ASSERT_EQ(value.size(), 3);
    EXPECT_EQ(value[0].toStringList(), zeros);
    EXPECT_EQ(value[1].toStringList(), recorded_);
    EXPECT_EQ(value[2].toStringList(), zeros);

    const QByteArray before = readFile(dataJson());
    EXPECT_EQ(model_->recordPointPos("F1"), 52006);
    EXPECT_EQ(model_->recordPointPos("nobody"), 52006);
    standIn_->stop();
    EXPECT_NE(standIn_.cycle(), 50001);  // the link's next cycle finds it gone
    QStringList texts;
    EXPECT_EQ(model_->updatePointPos(texts), 52031);
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(model_->updateJointPos(texts), 52031);
    EXPECT_EQ(model_->recordPointPos("P1[3]"), 52031);
    EXPECT_EQ(readFile(dataJson()), before) << "nothing stored";
}

TEST_F(PointRecordTest, ANewPointFromTheRobot) {
    QString name;
    ASSERT_EQ(model_->addPointVar(name, true), 50001);
    EXPECT_EQ(model_->getJsonValue({"Points", name, "Value"}, 0).toList().value(0).toStringList(), recorded_);
    standIn_->stop();
    EXPECT_NE(standIn_.cycle(), 50001);  // the link's next cycle finds it gone
    name = "P7";
    EXPECT_EQ(model_->addPointVar(name, true), 52031);
    EXPECT_FALSE(model_->getJsonValue({"Points", "P7"}, 0).isValid());
}

// A position taken for a tap comes from a status read that began after the tap: the image's
// older one, though current, is not taken; without such a read within the stale bound, or with
// the link down, nothing is recorded.
TEST_F(PointRecordTest, AFreshPositionIsOneReadAfterTheTap) {
    MurakRobot::RobotLinkHolder& holder = MurakRobot::RobotLinkHolder::getInstance();
    holder.setScreenBounds(MurakRobot::RobotLinkHolder::kDefaultSlowReplyMs, 200);
    ASSERT_TRUE(
        model_->insertVariable("Points", "P5", 1, {"0", "0", "0"}, QVariantList{QVariant(recorded_)}, true));
    const struct {
        const char* what;
        bool cycles;       // the link reads while the record waits
        bool standInGone;  // the link is down
        int result;
        QString x;  // of P5 afterwards
    } cases[] = {
        {"a read after the tap", true, false, 50001, "250.5"},
        {"no read within the bound", false, false, 52031, "12.35"},
        {"the link down", true, true, 50106, "12.35"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(model_->recordPointPos("P5", recorded_) == 50001);
        ASSERT_TRUE(standIn_->setVariable("robCurrentPos", "[250.5, 1, 2, 0, 0, 0]"));  // not read yet
        if (c.standInGone) {
            standIn_->stop();
            EXPECT_NE(standIn_.cycle(), 50001);
        }
        int result = 0;
        bool done = false;
        model_->recordFreshPointPos("P5", MurakRobot::steadyMs(), [&](int ret) {
            result = ret;
            done = true;
        });
        EXPECT_FALSE(done) << "the GUI thread does not wait";
        ASSERT_TRUE(testsupport::waitFor([&] {
            if (c.cycles && !c.standInGone) {
                standIn_.cycle();
            }
            return done;
        }));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(
            model_->getJsonValue({"Points", "P5", "Value"}, 0).toList().value(0).toStringList().value(0),
            c.x);
    }
    holder.setScreenBounds(0, 0);
}

}  // namespace
