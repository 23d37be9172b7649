// The workpiece calibration wizard through the calibration menu: the user-frame choice kept equal
// on every page once a calibration started, a whole calibration of a known frame at the stand-in
// and the frame applied to a user frame.
#include <QTest>
#include <cmath>

#include "calibrationfixture.h"
#include "pages/operation/partcaliwidget.h"
#include "pages/operation/toolusertableview.h"
#include "pages/operation/workscalibrationinterface.h"
#include "widgets/buttongroup.h"
#include "widgets/datatableview.h"
#include "widgets/inputs/dynamiccombobox.h"

namespace {

// Runs the workpiece calibration wizard from the calibration menu and checks both its pages and
// the commands that reach the simulated controller. Each test begins with the wizard open and
// earlier commands drained, so later counts cover only its own actions. One test follows the frame
// choice through the parameter table, the box and the point view; the other records three points,
// solves, applies and leaves. Results come back over the link, so they are awaited with repeated
// ticks.
class PartCaliTest : public CalibrationTest {
protected:
    void SetUp() override {
        CalibrationTest::SetUp();
        ASSERT_NE(buildMenu(), nullptr);
        wizard_ = openWizard<PartCaliWidget>(2);
        ASSERT_NE(wizard_, nullptr);
        ASSERT_TRUE(wizard_->isVisible());
        drainCommands();
    }

    BaseButton* viewButton(int index) const {
        return wizard_->pointView()->operatingButtons()->managedAt(index);
    }
    // The numbers of a table row, read as they are shown.
    static std::vector<double> rowNumbers(BaseTableView* table, int row) {
        std::vector<double> out;
        for (int column = 0; column < 6; ++column) {
            out.push_back(table->itemText(row, column).toDouble());
        }
        return out;
    }
    // Every wanted number must be present and within 0.001: 499.9995 passes for 500, 499.99 does
    // not. Extra numbers in got are ignored.
    static bool near(const std::vector<double>& got, const std::vector<double>& want) {
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (i >= got.size() || std::abs(got[i] - want[i]) > 1e-3) {
                return false;
            }
        }
        return true;
    }

    PartCaliWidget* wizard_ = nullptr;
};

TEST_F(PartCaliTest, FrameChoiceFollowsTheTableOnlyAfterTheFirstStart) {
    EXPECT_EQ(wizard_->paraTable()->model()->rowCount(), 17);
    EXPECT_EQ(wizard_->exitRegister(), QStringLiteral("userExit"));
    EXPECT_EQ(wizard_->worksBox(), nullptr) << "nothing to move before the first start";
    wizard_->paraTable()->selectCell(3, 0);
    // Only the first step exists so far, which is why worksBox() is still null; the start builds
    // the rest.
    EXPECT_EQ(wizard_->stepStack()->count(), 1);

    // The start takes the selected row.
    click(menu_->demarcateButton());
    ASSERT_EQ(wizard_->curStep(), 1);
    ASSERT_NE(wizard_->worksBox(), nullptr);
    // Row 3 was chosen before this box existed, so the start has to carry the choice over.
    EXPECT_EQ(wizard_->worksBox()->currentIndex(), 3);
    EXPECT_EQ(wizard_->pointView()->numberBox()->currentIndex(), 3);
    EXPECT_EQ(wizard_->pointView()->pointTable()->rowCount(), 3);

    int announced = 0;
    QObject::connect(wizard_, &PartCaliWidget::changeCurWorksNumber, wizard_, [&](int) { ++announced; });
    wizard_->paraTable()->selectCell(4, 0);
    // A table selection may announce itself more than once; only the box change below is held to
    // exactly one.
    EXPECT_GE(announced, 1);
    // Rows count from 0 and names from 1, so row 4 reads as user 5.
    EXPECT_EQ(wizard_->worksBox()->currentText(), qobjectTr("user%1").arg(5));
    EXPECT_EQ(wizard_->pointView()->numberBox()->currentIndex(), 4);
    announced = 0;
    wizard_->worksBox()->setCurrentIndex(1);
    EXPECT_EQ(announced, 1) << "the others follow silently";
    EXPECT_EQ(wizard_->paraTable()->currentRow(), 1);
    EXPECT_EQ(wizard_->pointView()->numberBox()->currentIndex(), 1);
    wizard_->pointView()->numberBox()->setCurrentIndex(6);
    EXPECT_EQ(wizard_->paraTable()->currentRow(), 6);
    EXPECT_EQ(wizard_->worksBox()->currentIndex(), 6);
    wizard_->setCurWorksNumber(-1);
    // -1 names no frame, so the earlier choice of row 6 stays.
    EXPECT_EQ(wizard_->paraTable()->currentRow(), 6);
    EXPECT_TRUE(drainCommands().empty()) << "the choice reaches the controller only through use";
}

// Three points of the frame (500, 200, 0, 90, 0, 0) recorded at the stand-in, its solve shown on
// the result step and applied to user frame 5; teaching again writes nothing; leaving clears.
TEST_F(PartCaliTest, AWholeCalibrationOfAKnownFrame) {
    click(menu_->demarcateButton());
    WorksCalibrationInterface* view = wizard_->pointView();
    // The first point is the origin. The second lies 100 along base Y from it, which turns the
    // frame's X axis by 90 degrees about Z; the third, 100 along negative base X, fits its Y axis.
    const double points[3][3] = {{500, 200, 0}, {500, 300, 0}, {400, 200, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(sim_->setNumber("robCurrentPos", points[row][i], i));
        }
        // The test never selects a row itself: each record must move the selection on to the next
        // point.
        ASSERT_EQ(view->pointTable()->currentRow(), row);
        click(viewButton(BaseCalibrationInterface::RecordButton));
        const std::vector<sim::AppliedCommand> sent = drainCommands();
        ASSERT_EQ(sent.size(), 1u) << row;
        EXPECT_EQ(sent[0].members.size(), 2u);
        EXPECT_EQ(*commandMember(sent[0], "userPointNum"), std::to_string(row + 1));
        EXPECT_EQ(*commandMember(sent[0], "userRePotFlag"), "1");
        // One bit per recorded point: the status goes 1, 3, 7.
        EXPECT_EQ(*sim_->number("userPotStatus"), (1 << (row + 1)) - 1);
    }
    tickAll();
    EXPECT_FALSE(viewButton(BaseCalibrationInterface::AccomplishButton)->isEnabled()) << "motors off";
    setMotors(true);
    tickAll();
    // All three points were recorded before, so the motors are the only thing that changed.
    ASSERT_TRUE(viewButton(BaseCalibrationInterface::AccomplishButton)->isEnabled());
    click(viewButton(BaseCalibrationInterface::AccomplishButton));
    EXPECT_EQ(wizard_->curStep(), 2);
    EXPECT_EQ(members(drainCommands())["userEnable"], "1");

    const std::vector<double> frame = {500, 200, 0, 90, 0, 0};
    EXPECT_TRUE(waitFor([&] {
        tickAll();
        return near(rowNumbers(wizard_->resultTable(), 0), frame);
    })) << wizard_->resultTable()->itemText(0, 3).toStdString();

    click(wizard_->againTeachButton());
    EXPECT_EQ(wizard_->curStep(), 1);
    EXPECT_TRUE(drainCommands().empty());
    // Teaching again went back to the point step; the frame can be applied only from the result
    // step, so the test returns there.
    wizard_->selectStepButton(2);

    wizard_->paraTable()->selectCell(4, 0);
    EXPECT_EQ(wizard_->worksBox()->currentText(), qobjectTr("user%1").arg(5));
    click(wizard_->useButton());
    const std::vector<sim::AppliedCommand> used = drainCommands();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].members.size(), 1u);
    // The controller counts user frames from 1, so row 4 is sent as 5, in a command with no other
    // member.
    EXPECT_EQ(*commandMember(used[0], "appUserId"), "5");

    click(wizard_->nextStepButton());
    // Leaving asks first; the exit command is expected only after the question is answered with
    // yes.
    ASSERT_TRUE(answerTip(true));
    EXPECT_EQ(members(drainCommands())["userExit"], "1");
    EXPECT_EQ(*sim_->number("userPotStatus"), 0);
    ASSERT_EQ(wizard_->curStep(), 0);
    // The applied frame has to travel back over the link before row 4 of the parameter table shows
    // it.
    EXPECT_TRUE(waitFor([&] {
        tickAll();
        return near(rowNumbers(wizard_->paraTable(), 4), frame);
    })) << wizard_->paraTable()->itemText(4, 3).toStdString();
}

}  // namespace
