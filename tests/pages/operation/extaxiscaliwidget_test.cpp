// The external-axis calibration wizard through the calibration menu: the method and the view it
// shapes, the record and move batches, the method written from the system table and read back on
// show, the held positioner-to-zero buttons, the accuracy switch and the result's zero status.
#include <QFile>
#include <QTest>

#include "calibrationfixture.h"
#include "pages/operation/extaxiscalibratederror.h"
#include "pages/operation/extaxiscalibrationinterface.h"
#include "pages/operation/extaxiscaliwidget.h"
#include "pages/operation/toolusertableview.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/labels/annotationlabel.h"

namespace {

// Drives the external-axis calibration wizard against a simulated controller and checks both what
// it shows and what it sends. SetUp opens the wizard through the menu, and the tests then move it
// between steps, type or tap, and read the resulting batches with drainCommands(). That call
// empties the queue, so a test drains before an action to keep earlier writes out of its
// expectation. Traffic also runs the other way: values set in sim_ are pumped to the robot side
// and show up when the wizard or a step is entered again.
class ExtAxisCaliTest : public CalibrationTest {
protected:
    void SetUp() override {
        CalibrationTest::SetUp();
        ASSERT_NE(buildMenu(), nullptr);
        wizard_ = openWizard<ExtAxisCaliWidget>(1);
        ASSERT_NE(wizard_, nullptr);
        ASSERT_TRUE(wizard_->isVisible());
    }

    BaseButton* viewButton(int index) const {
        return wizard_->pointView()->operatingButtons()->managedAt(index);
    }
    // Goes to step 1 first, where the method box lives, and leaves the wizard there, so callers
    // select their next step themselves. The argument is the box index, counted from 0, while the
    // controller's number is one higher: index 2 is sent as "3".
    void chooseMethod(int method) {
        wizard_->selectStepButton(1);
        ASSERT_NE(wizard_->methodBox(), nullptr);
        wizard_->methodBox()->setCurrentIndex(method);
    }
    // Shows the wizard again, so its step page runs its refresh.
    void showAgain() {
        // Index 1 is already current, so setting it alone would change nothing. Going by way of
        // index 0 hides this wizard and makes the second call a real show.
        menu_->caliKindBox()->setCurrentIndex(0);
        menu_->caliKindBox()->setCurrentIndex(1);
        QCoreApplication::processEvents();
    }
    // Gives the position of the first batch that carries the member, or -1 if none does. Comparing
    // two positions tells which write was sent earlier; members of one batch share a position.
    static int indexOfMember(const std::vector<sim::AppliedCommand>& sent, const std::string& name) {
        for (std::size_t i = 0; i < sent.size(); ++i) {
            if (commandMember(sent[i], name) != nullptr) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    ExtAxisCaliWidget* wizard_ = nullptr;
};

TEST_F(ExtAxisCaliTest, MethodShapesThePointView) {
    click(menu_->demarcateButton());
    ASSERT_EQ(wizard_->curStep(), 1);
    ASSERT_EQ(wizard_->stepStack()->count(), 4);
    EXPECT_EQ(wizard_->methodBox()->count(), 5);
    EXPECT_EQ(wizard_->methodBox()->itemText(3), qobjectTr("positioner") + "1+2");
    drainCommands();
    struct Case {
        int method;
        QString name;
        int rows;
        bool positioner;
    };
    // Each row picks another index than the row before it, and the first is not 0, the index the
    // wizard starts on. So each choice is a real change of the box and has a write to check.
    const Case cases[] = {
        {3, qobjectTr("positioner%1").arg("1+2"), 8, true}, {0, qobjectTr("groundRack"), 2, false},
        {2, qobjectTr("positioner%1").arg("3"), 6, true},   {1, qobjectTr("positioner%1").arg("1"), 6, true},
        {4, qobjectTr("positioner%1").arg("3+4"), 8, true},
    };
    for (const Case& c : cases) {
        chooseMethod(c.method);
        // The drain in the check leaves the queue empty for the next case. Index 3 must arrive as
        // "4", index 0 as "1".
        EXPECT_EQ(members(drainCommands())["postionerMethod"], std::to_string(c.method + 1)) << c.method;
        wizard_->selectStepButton(2);
        ExtaxisCalibrationInterface* view = wizard_->pointView();
        EXPECT_EQ(view->methodLabel()->text(), qobjectTr("calibration method:%1").arg(c.name)) << c.method;
        EXPECT_EQ(view->pointTable()->rowCount(), c.rows) << c.method;
        EXPECT_EQ(view->angleGrid()->isVisible(), c.positioner) << c.method;
        EXPECT_EQ(viewButton(BaseCalibrationInterface::TargetButton)->isVisible(), c.positioner) << c.method;
        // One picture per table row: 2 for the ground rack, 6 for a single positioner, 8 for a
        // pair. The size is asserted before the paths are looked up on disk or in the resources.
        ASSERT_EQ(view->pointPictures().size(), c.rows);
        for (const QString& picture : view->pointPictures()) {
            EXPECT_TRUE(QFile::exists(picture)) << picture.toStdString();
        }
    }
    EXPECT_EQ(viewButton(BaseCalibrationInterface::TargetButton)->text(), qobjectTr("extMove"));
}

TEST_F(ExtAxisCaliTest, RecordTellsTheMethodAndExtMoveWritesTheAnglesFirst) {
    click(menu_->demarcateButton());
    chooseMethod(2);
    wizard_->selectStepButton(2);
    // Drops the method write made in step 1, so that the record tap below can be held to exactly
    // one batch.
    drainCommands();
    ExtaxisCalibrationInterface* view = wizard_->pointView();
    // Rows count from 0 and points from 1, so row 2 is recorded as point "3". After recording, the
    // selection moves on by itself to row 3.
    view->pointTable()->selectCell(2, 0);
    click(viewButton(BaseCalibrationInterface::RecordButton));
    const std::vector<sim::AppliedCommand> recorded = drainCommands();
    // Point number, method and record flag have to travel in one batch, so the controller never
    // sees the flag without the point it belongs to.
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].members.size(), 3u);
    EXPECT_EQ(*commandMember(recorded[0], "extPointNum"), "3");
    EXPECT_EQ(*commandMember(recorded[0], "postionerMethod"), "3");
    EXPECT_EQ(*commandMember(recorded[0], "extRePotFlag"), "1");
    EXPECT_EQ(*sim_->number("extPotStatus"), 4);
    EXPECT_EQ(view->pointTable()->currentRow(), 3);

    typeInto(view->angleGrid(), 0, QStringLiteral("30"));
    typeInto(view->angleGrid(), 1, QStringLiteral("45"));
    view->pointTable()->selectCell(1, 0);
    BaseButton* move = viewButton(BaseCalibrationInterface::TargetButton);
    ASSERT_TRUE(move->isEnabled()) << "extMove is offered for every point";
    // Only pressed here and lifted further down, because the move lasts as long as the button is
    // held. Splitting the tap lets the two halves be checked separately.
    testsupport::finger::press(move);
    const std::vector<sim::AppliedCommand> held = drainCommands();
    const int angles = indexOfMember(held, "nextPointAngle");
    const int go = indexOfMember(held, "extGoTarFlag");
    // Has to come before the comparison: with the angles missing, angles would be -1 and any found
    // move would pass as later. Together the two asserts also keep the index casts below from
    // seeing -1.
    ASSERT_GE(angles, 0);
    ASSERT_GT(go, angles) << "the angles come before the move";
    EXPECT_EQ(*commandMember(held[static_cast<std::size_t>(go)], "extGoTarFlag"), "1");
    EXPECT_EQ(*commandMember(held[static_cast<std::size_t>(go)], "extPointNum"), "2");
    EXPECT_NEAR(*sim_->number("nextPointAngle", 0), 30, 1e-4);
    EXPECT_NEAR(*sim_->number("nextPointAngle", 1), 45, 1e-4);
    testsupport::finger::lift(move);
    const std::vector<sim::AppliedCommand> released = drainCommands();
    ASSERT_EQ(released.size(), 1u);
    // The release carries the flag alone, with no point number or angles repeated.
    EXPECT_EQ(released[0].members.size(), 1u);
    EXPECT_EQ(*commandMember(released[0], "extGoTarFlag"), "0");

    // The next tap on another button of its column leaves it its own text.
    click(viewButton(BaseCalibrationInterface::RecordButton));
    drainCommands();
    EXPECT_EQ(move->text(), qobjectTr("extMove"));
}

// The controller's method picks the system row on every show (0 is made 1); the operator's row
// writes the method only when the row really changes.
TEST_F(ExtAxisCaliTest, SystemRowAndTheControllersMethod) {
    // No drain comes before this, so the batch read here is the one sent while SetUp showed the
    // wizard.
    EXPECT_EQ(members(drainCommands())["postionerMethod"], "1") << "a method 0 is made 1";
    EXPECT_EQ(wizard_->paraTable()->currentRow(), 0);
    struct Shown {
        int method;
        int row;
    };
    // Methods 3 and 5 belong to row 1, 2 and 4 to row 0. The order flips the row each time,
    // starting from row 0, so a table that failed to follow the controller would be caught at
    // every step.
    for (const Shown& c : {Shown{3, 1}, Shown{2, 0}, Shown{5, 1}, Shown{4, 0}}) {
        ASSERT_TRUE(sim_->setNumber("postionerMethod", c.method));
        robot_->cmdMgr()->pump();
        showAgain();
        EXPECT_EQ(wizard_->paraTable()->currentRow(), c.row) << c.method;
        // Showing the controller's method must not write it back; otherwise merely opening the
        // page could replace a 4 with the row's own 2.
        EXPECT_TRUE(drainCommands().empty()) << c.method;
    }
    wizard_->paraTable()->selectCell(0, 0);
    EXPECT_TRUE(drainCommands().empty()) << "the row the observer starts with";
    // A real change of row writes that row's first method: row 1 gives "3", and going back to row
    // 0 gives "2", not the 4 that was set before.
    wizard_->paraTable()->selectCell(1, 0);
    EXPECT_EQ(members(drainCommands())["postionerMethod"], "3");
    wizard_->paraTable()->selectCell(0, 0);
    EXPECT_EQ(members(drainCommands())["postionerMethod"], "2");
}

// Every positioner-to-zero button holds 1 while pressed and writes 0 on release; with a program
// running the press writes nothing but the release still writes 0; a hide while held lets go.
TEST_F(ExtAxisCaliTest, PositionerToZeroButtonsAreHeldRequests) {
    click(menu_->demarcateButton());
    chooseMethod(1);
    // Step 3 is entered before the table below is built, since that table reads its button through
    // resultView().
    wizard_->selectStepButton(3);
    ASSERT_NE(wizard_->resultView(), nullptr);
    struct Button {
        int step;
        QPushButton* button;
    };
    const Button buttons[] = {{0, wizard_->paraToZeroButton()},
                              {1, wizard_->methodToZeroButton()},
                              {3, wizard_->resultView()->toZeroButton()}};
    for (const Button& b : buttons) {
        ASSERT_NE(b.button, nullptr) << b.step;
        if (b.step == 0) {
            wizard_->changeCurWidget(0, true);
        } else {
            if (b.step == 3) {
                chooseMethod(1);  // a positioner's result offers the button
                drainCommands();
            }
            wizard_->selectStepButton(b.step);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(wizard_->curStep(), b.step);
        ASSERT_TRUE(b.button->isVisible()) << b.step;
        // Clears whatever the change of step has sent, leaving just the button's own writes to
        // count.
        drainCommands();
        for (bool running : {false, true}) {
            setProgramRunning(running);
            testsupport::finger::press(b.button);
            const std::vector<sim::AppliedCommand> pressed = drainCommands();
            EXPECT_EQ(countMember(pressed, "postionerToZero"), running ? 0 : 1) << b.step << running;
            if (!running) {
                EXPECT_EQ(members(pressed)["postionerToZero"], "1");
            }
            testsupport::finger::lift(b.button);
            EXPECT_EQ(members(drainCommands())["postionerToZero"], "0") << b.step << running;
        }
        setProgramRunning(false);
        testsupport::finger::press(b.button);
        drainCommands();
        // A disabled button will not get its ordinary release, so disabling has to send the 0
        // itself. Without it the request would stay at 1 on the controller.
        b.button->setEnabled(false);
        EXPECT_EQ(members(drainCommands())["postionerToZero"], "0") << "disabled while held, " << b.step;
        b.button->setEnabled(true);
    }
    // Hidden while held: the wizard gives way to another one.
    QTest::mousePress(wizard_->resultView()->toZeroButton(), Qt::LeftButton);
    drainCommands();
    menu_->caliKindBox()->setCurrentIndex(0);
    EXPECT_EQ(members(drainCommands())["postionerToZero"], "0");
}

TEST_F(ExtAxisCaliTest, AccuracySwitchAndTheResultsZeroStatus) {
    drainCommands();
    BaseButton* precision = wizard_->precisionButton();
    ASSERT_NE(precision, nullptr);
    EXPECT_FALSE(precision->isSelected());
    click(precision);
    EXPECT_EQ(members(drainCommands())["checkPrecision"], "1");
    EXPECT_TRUE(precision->isSelected());
    click(precision);
    EXPECT_EQ(members(drainCommands())["checkPrecision"], "0");
    // The last tap wrote 0, so a selected button after the next show can only come from the
    // controller's value.
    ASSERT_TRUE(sim_->setNumber("checkPrecision", 1));
    robot_->cmdMgr()->pump();
    showAgain();
    EXPECT_TRUE(precision->isSelected()) << "read back on show";

    // A positioner away from zero: "use" waits for the zero position and for the step again.
    ASSERT_TRUE(sim_->setNumber("extAxisFeedbackTheta", 25, 3));
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    click(menu_->demarcateButton());
    chooseMethod(4);
    wizard_->selectStepButton(3);
    ExtAxisCalibratedError* result = wizard_->resultView();
    // Waits for both sides: the controller reporting not at zero, and the result page having taken
    // that over. Each round of the wait ticks the simulation on.
    EXPECT_TRUE(waitFor([&] {
        tickAll();
        return *sim_->number("postionerZeroStatus") == 0 && !result->zeroStatus();
    }));
    // Leaves step 3 and enters it again, because the button and the note are brought up to date on
    // entry and not while the page stays open.
    wizard_->selectStepButton(2);
    wizard_->selectStepButton(3);
    EXPECT_FALSE(result->useButton()->isEnabled());
    EXPECT_EQ(result->noteLabel()->text(),
              qobjectTr("Note: Calibrating of positioner can only be applied at zero position."));
    // Stays pressed through the wait, as the axis travels only while the request is held. It is
    // lifted once the page has seen zero and the feedback of 25 has come down to 0.
    testsupport::finger::press(result->toZeroButton());
    drainCommands();
    EXPECT_TRUE(waitFor([&] {
        tickAll();
        return result->zeroStatus();
    }));
    EXPECT_EQ(*sim_->number("extAxisFeedbackTheta", 3), 0);
    testsupport::finger::lift(result->toZeroButton());
    EXPECT_FALSE(result->useButton()->isEnabled()) << "taken over only when the step is entered again";
    wizard_->selectStepButton(2);
    wizard_->selectStepButton(3);
    ASSERT_TRUE(result->useButton()->isEnabled());
    // Empties the queue of the traffic from the run to zero and the step changes, so the next
    // batch is the answer to "use".
    drainCommands();
    click(result->useButton());
    EXPECT_EQ(members(drainCommands())["appExtSysId"], "1");

    // The ground rack has no zero to wait for.
    chooseMethod(0);
    wizard_->selectStepButton(3);
    EXPECT_TRUE(result->useButton()->isEnabled());
    EXPECT_FALSE(result->toZeroButton()->isVisible());
    EXPECT_EQ(result->noteLabel()->text(),
              qobjectTr("Note: There is no error in earth orbit calibration, and it can be applied."));
}

}  // namespace
