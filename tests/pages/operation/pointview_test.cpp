// The tool point view on its own against the stand-in: point count and pictures by method and
// posture, the status marks and the buttons they unlock, the record, go-to and calibrate writes.
#include <QLabel>
#include <QTest>

#include "app/core/globaltimermodel.h"
#include "calibrationfixture.h"
#include "pages/operation/toolcalibrationinterface.h"
#include "pages/operation/workscalibrationinterface.h"
#include "tests/support/taps.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/elidedlabel.h"

namespace {

// Tests the tool point view without its wizard, plus the smaller workpiece view. The method and
// posture set how many points there are; the status from the controller then marks the rows, and
// with the motor state decides which buttons work. Status travels from the simulator through a
// link cycle to the view's 100 ms tick, so reportStatus keeps that order. Button clicks are judged
// by the commands drained afterwards, and draining also clears the way for the next check.
class PointViewTest : public CalibrationTest {
protected:
    void SetUp() override {
        CalibrationTest::SetUp();
        view_ = new ToolCalibrationInterface(window());
        view_->resize(900, 500);
        view_->show();
        drainCommands();
    }

    // The stand-in reports the status; the link's cycle reads it and the view takes it on its
    // next tick.
    void reportStatus(std::uint32_t status) {
        ASSERT_TRUE(sim_->setNumber("tcpPotStatus", status));
        ASSERT_EQ(cycle(), 50001);
        emit GlobalTimerModel::getInstance()->timer100_signals();
    }
    BaseButton* button(int index) const { return view_->operatingButtons()->managedAt(index); }
    // Column 1 holds the recorded mark; column 0 holds the point's name.
    QString status(int row) const { return view_->pointTable()->itemText(row, 1); }

    ToolCalibrationInterface* view_ = nullptr;
};

TEST_F(PointViewTest, MethodAndPostureGiveTheCountAndPictures) {
    EXPECT_EQ(view_->pointTable()->rowCount(), 0) << "no points before the method is known";
    struct Case {
        int method;
        int posture;
        int count;
        QList<int> pictures;
    };
    // The base is four points. Method 1 adds picture 4; posture 1 adds picture 6, posture 2 adds
    // 7, posture 3 adds 7 and 8. So method 1 with posture 3 gives 4 + 1 + 2 = 7. The last case
    // repeats the first to check that the table shrinks from 7 to 4, and leaves the state the
    // checks below start from.
    const Case cases[] = {
        {0, 0, 4, {1, 2, 3, 5}},       {0, 1, 5, {1, 2, 3, 5, 6}},       {0, 2, 5, {1, 2, 3, 5, 7}},
        {0, 3, 6, {1, 2, 3, 5, 7, 8}}, {1, 0, 5, {1, 2, 3, 4, 5}},       {1, 1, 6, {1, 2, 3, 4, 5, 6}},
        {1, 2, 6, {1, 2, 3, 4, 5, 7}}, {1, 3, 7, {1, 2, 3, 4, 5, 7, 8}}, {0, 0, 4, {1, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        view_->updatePointPictures(c.method, c.posture);
        ASSERT_EQ(view_->pointTable()->rowCount(), c.count) << c.method << c.posture;
        EXPECT_EQ(view_->paintNumber(), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(view_->pointPictures().at(i),
                      QStringLiteral(":/png/demarcate/tool/toolpoint%1.png").arg(c.pictures[i]))
                << c.method << c.posture << " " << i;
            EXPECT_EQ(view_->pointTable()->itemText(i, 0), qobjectTr("point pos%1").arg(i + 1));
        }
        // A new point set must start again at its first row.
        EXPECT_EQ(view_->pointTable()->currentRow(), 0);
    }
    // Invalid pairs change nothing.
    for (const auto& pair : {std::make_pair(2, 0), std::make_pair(-1, 1), std::make_pair(0, 4)}) {
        view_->updatePointPictures(pair.first, pair.second);
        // Methods run from 0 to 1 and postures from 0 to 3. Each pair breaks one bound, so the
        // four points of the last case must remain.
        EXPECT_EQ(view_->paintNumber(), 4);
        EXPECT_EQ(view_->caliMethod(), 0);
        EXPECT_EQ(view_->posture(), 0);
    }
    // The same pair again keeps the rows and says so.
    view_->updatePointPictures(0, 0);
    // The message holds both counts, so only a call that asks for 4 while 4 is set matches. The
    // cases above reached 4 from 0 and from 7, which leaves this last call as the single match.
    EXPECT_EQ(countLines("[ToolCalibrationInterface::setpaintNumber] PaintNumber Out of range newnumber = "
                         "4;paintNumber_ = 4;"),
              1);
    // The checks above compare paths only; loading the highest-numbered picture shows that it is
    // really in the resources.
    QImage image(QStringLiteral(":/png/demarcate/tool/toolpoint8.png"));
    EXPECT_FALSE(image.isNull());
}

TEST_F(PointViewTest, StatusMarksRowsAndUnlocksAccomplishOnlyWithMotorsOn) {
    // Before the count is known, no status lets "accomplish" on.
    setMotors(true);
    // All seven point bits are set and the motors are on, so the unknown count is the only thing
    // holding the button back.
    reportStatus(0x7f);
    EXPECT_FALSE(button(BaseCalibrationInterface::AccomplishButton)->isEnabled());
    reportStatus(0);
    view_->updatePointPictures(0, 0);
    struct Case {
        std::uint32_t status;
        bool motors;
        QList<bool> recorded;
        bool accomplish;
    };
    // Bit i of the status belongs to row i: 5 is binary 101 and marks rows 0 and 2. Accomplish
    // needs all four bits and the motors, so 7 fails for the missing fourth point and 15 fails
    // with the motors off.
    const Case cases[] = {
        {7, true, {true, true, true, false}, false},  {15, false, {true, true, true, true}, false},
        {15, true, {true, true, true, true}, true},   {5, true, {true, false, true, false}, false},
        {1023, true, {true, true, true, true}, true},  // beyond the seven points: all points
    };
    for (const Case& c : cases) {
        setMotors(c.motors);
        reportStatus(c.status);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(status(i), c.recorded[i] ? qobjectTr("recorded") : QString()) << c.status << " " << i;
        }
        EXPECT_EQ(button(BaseCalibrationInterface::AccomplishButton)->isEnabled(), c.accomplish) << c.status;
    }
    // The last status, 1023, has ten bits set; the view keeps the seven that can stand for points,
    // which is 127.
    EXPECT_EQ(view_->pointStatus(), 127);
}

TEST_F(PointViewTest, RecordMovesOnAndARepeatedClickRecordsTheNextPoint) {
    view_->updatePointPictures(1, 0);
    // Starting in the middle leaves two rows to move on to, so both clicks can advance the
    // selection.
    view_->pointTable()->selectCell(2, 0);
    click(button(BaseCalibrationInterface::RecordButton));
    EXPECT_EQ(view_->pointTable()->currentRow(), 3);
    // Row 3 is the fourth point in the title.
    EXPECT_EQ(view_->pointTitle()->text(), qobjectTr("Calibrate the %1 point:").arg(4));
    click(button(BaseCalibrationInterface::RecordButton));
    EXPECT_EQ(view_->pointTable()->currentRow(), 4);
    const std::vector<sim::AppliedCommand> sent = drainCommands();
    ASSERT_EQ(sent.size(), 2u);
    // The point number and method are sent counting from 1, so row 2 becomes 3 and method 1
    // becomes 2, while posture 0 is sent unchanged.
    const std::pair<const char*, const char*> first[] = {
        {"tcpPointNum", "3"}, {"caliMethod", "2"}, {"poseCalitrigger", "0"}, {"tcpRePotFlag", "1"}};
    for (const auto& member : first) {
        ASSERT_NE(commandMember(sent[0], member.first), nullptr) << member.first;
        EXPECT_EQ(*commandMember(sent[0], member.first), member.second) << member.first;
    }
    // No row was selected between the clicks; the 4 comes from the selection the first record
    // moved.
    EXPECT_EQ(*commandMember(sent[1], "tcpPointNum"), "4");
    EXPECT_EQ(sent[0].members.size(), 4u);
}

TEST_F(PointViewTest, PressTargetOnlyOnRecordedRowsAndAHideWhileHeldReleases) {
    view_->updatePointPictures(0, 0);
    // Only bit 1 is set, so row 1 is recorded and row 0 is not.
    reportStatus(0b0010);
    BaseButton* target = button(BaseCalibrationInterface::TargetButton);
    view_->pointTable()->selectCell(0, 0);
    EXPECT_FALSE(target->isEnabled());
    view_->pointTable()->selectCell(1, 0);
    ASSERT_TRUE(target->isEnabled());
    // Press and lift are separate steps because the go-to flag must be 1 for as long as the button
    // is held and 0 afterwards.
    testsupport::finger::press(target);
    std::vector<sim::AppliedCommand> sent = drainCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*commandMember(sent[0], "tcpGoTarFlag"), "1");
    EXPECT_EQ(*commandMember(sent[0], "tcpPointNum"), "2");
    testsupport::finger::lift(target);
    sent = drainCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*commandMember(sent[0], "tcpGoTarFlag"), "0");

    testsupport::finger::press(target);
    ASSERT_TRUE(view_->targetHeld());
    // No lift will reach a hidden button, so the view must end the hold itself; otherwise the
    // go-to flag would stay at 1.
    view_->hide();
    EXPECT_FALSE(view_->targetHeld());
    sent = drainCommands();
    // The first command is the press and the second the release, which carries the flag alone,
    // without a point number.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*commandMember(sent[1], "tcpGoTarFlag"), "0");
    EXPECT_EQ(sent[1].members.size(), 1u);

    view_->show();
    testsupport::finger::press(target);
    // Disabling while held must release in the same way as hiding.
    view_->setEnabled(false);
    sent = drainCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*commandMember(sent[1], "tcpGoTarFlag"), "0");
}

TEST_F(PointViewTest, AccomplishWritesTheCalibrateFlagAndExitOnlyAsks) {
    view_->updatePointPictures(0, 0);
    int accomplished = 0;
    // Starts at a value other than 0, so the 0 expected after the exit click can only come from
    // the signal.
    int steps = -1;
    QObject::connect(view_, &BaseCalibrationInterface::baseCalibrationAccomplish, view_,
                     [&](bool on) { accomplished += on ? 1 : 0; });
    QObject::connect(view_, &BaseCalibrationInterface::setBaseCurIndexWidbet, view_,
                     [&](int step) { steps = step; });
    setMotors(true);
    // Four recorded points and running motors are both needed, or the button would be disabled and
    // the click would do nothing.
    reportStatus(15);
    click(button(BaseCalibrationInterface::AccomplishButton));
    EXPECT_EQ(accomplished, 1);
    const std::vector<sim::AppliedCommand> sent = drainCommands();
    EXPECT_EQ(members(sent)["tcpCaliEnable"], "1");
    click(button(BaseCalibrationInterface::ExitButton));
    EXPECT_EQ(steps, 0);
    // Exit only signals a return to step 0; this view sends no command of its own for it.
    EXPECT_TRUE(drainCommands().empty());
}

TEST_F(PointViewTest, WorkpieceViewHasThreePoints) {
    WorksCalibrationInterface works(window());
    // Unlike the tool view, the rows are there from construction, with no method or posture to set
    // first.
    EXPECT_EQ(works.pointTable()->rowCount(), 3);
    EXPECT_EQ(works.paintNumber(), 3);
    EXPECT_EQ(works.numberBox()->count(), 17);
    works.show();
    works.pointTable()->selectCell(1, 0);
    click(works.operatingButtons()->managedAt(BaseCalibrationInterface::RecordButton));
    const std::map<std::string, std::string> sent = members(drainCommands());
    // Row 1 is sent as point 2. A missing member makes at() throw, which also fails the test.
    EXPECT_EQ(sent.at("userPointNum"), "2");
    EXPECT_EQ(sent.at("userRePotFlag"), "1");
}

}  // namespace
