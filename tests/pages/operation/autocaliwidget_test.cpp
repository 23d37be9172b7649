// The automatic calibration wizard through the calibration menu: the refusal of an arm or tool
// that cannot be calibrated, the lock while body parameters are edited, the body parameter write,
// the fifteen points in three groups, the status clamp and the result buttons by servo and posture.
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "app/core/globaltimermodel.h"
#include "calibrationfixture.h"
#include "pages/operation/autocalibrationinterface.h"
#include "pages/operation/autocaliwidget.h"
#include "params/rbparamodel.h"
#include "tests/support/taps.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/tipwindow.h"

namespace {

// Leads the calibration wizard through its three steps against a simulated controller. Tests set
// controller values with sim_->setNumber, let the program take them in by a pump or a tick, act on
// the wizard, and read what it wrote with drainCommands. Draining before an action matters, since
// leftovers would be counted with its own commands. The fixture starts from a six-element frame
// for tool 3 that is not all zeros, so the wizard opens unlocked at step 0. Refusals are seen as
// new lines with the text below.
const char* const kRefusedSwitch =
    "[AutoCaliWidget::changeCurWidget]Parameter modification cannot switch the interface;";

class AutoCaliTest : public CalibrationTest {
protected:
    void SetUp() override {
        CalibrationTest::SetUp();
        // The tool has to be usable before the wizard opens, or it would start out locked.
        useTool(3, {0, 0, 120, 0, 0, 0});
        ASSERT_NE(buildMenu(), nullptr);
        wizard_ = openWizard<AutoCaliWidget>(3);
        ASSERT_NE(wizard_, nullptr);
        ASSERT_TRUE(wizard_->isVisible());
        // Throws away whatever opening the menu and the wizard wrote, so each test begins with no
        // commands waiting.
        drainCommands();
    }

    // The controller's current tool and the values of its frame (tool 3: elements 12 to 17).
    void useTool(int number, const std::vector<double>& values) {
        ASSERT_TRUE(sim_->setNumber("toolNum", number));
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The offset is fixed at tool 3, (3 - 1) * 6 = 12, whatever number is passed. Callers
            // that choose tool 0 therefore hand over an empty list and leave the frame alone.
            ASSERT_TRUE(sim_->setNumber("tcpCaliPara1st", values[i], 12 + static_cast<int>(i)));
        }
        robot_->cmdMgr()->pump();
    }
    // True only when both ways forward are disabled, the button of step 1 and the next button. If
    // just one of them is disabled, this returns false.
    bool locked() const {
        return !wizard_->stepButtons()->managedAt(1)->isEnabled() && !wizard_->nextStepButton()->isEnabled();
    }
    BaseButton* resultButton(int index) const { return wizard_->resultButtons()->managedAt(index); }
    BaseButton* viewButton(int index) const {
        return wizard_->pointView()->operatingButtons()->managedAt(index);
    }

    AutoCaliWidget* wizard_ = nullptr;
};

TEST_F(AutoCaliTest, OnlyASixAxisArmWithACalibratedToolIsOffered) {
    struct Case {
        const char* name;
        int robotType;
        int tool;
        std::vector<double> values;
        bool valid;
    };
    // Each refused row has one reason of its own: the first has a good tool but four axes, the
    // second has no tool, the third has a frame of zeros. The last shows that a single non-zero
    // element is enough.
    const Case cases[] = {
        {"four axes", 4, 3, {0, 0, 120, 0, 0, 0}, false},
        {"tool 0", 6, 0, {}, false},
        {"tool of zeros", 6, 3, {0, 0, 0, 0, 0, 0}, false},
        {"one non-zero row", 6, 3, {0, 0, 0, 0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        RbParaModel::getInstance()->changeRobotType(c.robotType, true);
        useTool(c.tool, c.values);
        // The -1 names no tool. With the same argument the verdict changes from row to row, so it
        // follows the tool and arm set just before, which is why those two calls come first.
        wizard_->toolNumberChanged(-1);
        EXPECT_EQ(wizard_->checkValidToolNumber(-1), c.valid) << c.name;
        EXPECT_EQ(wizard_->paraStack()->currentIndex(), c.valid ? 0 : 1) << c.name;
        EXPECT_EQ(locked(), !c.valid) << c.name;
        // Lines from earlier rows remain, so only the increase is compared.
        const int before = countLines(kRefusedSwitch);
        wizard_->selectStepButton(1);
        EXPECT_EQ(wizard_->curStep(), c.valid ? 1 : 0) << c.name;
        EXPECT_EQ(countLines(kRefusedSwitch), before + (c.valid ? 0 : 1)) << c.name;
        EXPECT_TRUE(wizard_->bottomBar()->isVisible()) << c.name;
        // An accepted row has moved on to step 1; this puts the wizard back to step 0.
        wizard_->changeCurWidget(0, true);
    }
    // The arm type lives in a shared model and is set back to six axes, so the notice looked at
    // next is due to the zero frame alone.
    RbParaModel::getInstance()->changeRobotType(6, true);
    useTool(3, {0, 0, 0, 0, 0, 0});
    wizard_->toolNumberChanged(-1);
    const QList<QLabel*> labels = wizard_->paraStack()->widget(1)->findChildren<QLabel*>("MyCommonLabelF18");
    ASSERT_EQ(labels.size(), 1);
    EXPECT_TRUE(labels[0]->text().startsWith(
        qobjectTr("AutoCalibration requires a valid tool number to be calibrated!")));

    // A tool that turns invalid beyond step 0 brings the wizard back with its exit written.
    useTool(3, {0, 0, 50, 0, 0, 0});
    wizard_->toolNumberChanged(-1);
    wizard_->selectStepButton(1);
    ASSERT_EQ(wizard_->curStep(), 1);
    drainCommands();
    useTool(0, {});
    // Goes through the model's signal instead of calling toolNumberChanged, so the wizard's
    // connection to it is tested as well.
    emit RbParaModel::getInstance()->changeToolNumer(0);
    EXPECT_EQ(wizard_->curStep(), 0);
    EXPECT_EQ(members(drainCommands())["selfExit"], "1");
}

TEST_F(AutoCaliTest, AStoppedControllerGetsTheExitOnceNotOnEveryTick) {
    // The second round shows that a running controller arms the exit again: once for each stop,
    // not once for the wizard's lifetime.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        changeLink(2);
        drainCommands();
        changeLink(1);
        // Five ticks here and one more after the next link change still add up to a single
        // selfExit.
        for (int tick = 0; tick < 5; ++tick) {
            emit GlobalTimerModel::getInstance()->timer1000_signals();
        }
        changeLink(0);  // still not running: no second write
        emit GlobalTimerModel::getInstance()->timer1000_signals();
        changeLink(2);  // the write waited for the link; it arrives now
        EXPECT_EQ(countMember(drainCommands(), "selfExit"), 1);
        emit GlobalTimerModel::getInstance()->timer1000_signals();
        EXPECT_EQ(countMember(drainCommands(), "selfExit"), 0) << "running: nothing";
    }
}

TEST_F(AutoCaliTest, TheResultButtonsAreTheirOwnColumn) {
    ButtonGroup_V* buttons = wizard_->resultButtons();
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->managedCount(), 3);
    // The enumerators serve as positions in the group, so their order and the order of the buttons
    // have to change together.
    EXPECT_EQ(buttons->managedAt(AutoCaliWidget::UseButton)->text(), qobjectTr("use"));
    EXPECT_EQ(buttons->managedAt(AutoCaliWidget::CalculateButton)->text(), qobjectTr("calculate"));
    EXPECT_EQ(buttons->managedAt(AutoCaliWidget::ToZeroButton)->text(), qobjectTr("toZero"));
}

TEST_F(AutoCaliTest, EditedBodyParametersLockUntilWrittenOrCancelled) {
    ASSERT_FALSE(locked());
    // Typing is enough to lock the steps; nothing has been written at this point.
    typeInto(wizard_->ratioGrid(), 0, QStringLiteral("120"));
    EXPECT_TRUE(wizard_->openModify());
    EXPECT_TRUE(locked());
    const int before = countLines(kRefusedSwitch);
    wizard_->selectStepButton(1);
    EXPECT_EQ(wizard_->curStep(), 0);
    EXPECT_EQ(countLines(kRefusedSwitch), before + 1);
    click(wizard_->cancelButton());
    EXPECT_FALSE(wizard_->openModify());
    EXPECT_FALSE(locked());
    // Cancelling gives the steps free without sending anything to the controller.
    EXPECT_TRUE(drainCommands().empty());

    typeInto(wizard_->connectRodGrid(), 1, QStringLiteral("150"));
    typeInto(wizard_->ratioGrid(), 5, QStringLiteral("81"));
    ASSERT_TRUE(locked());
    ASSERT_TRUE(wizard_->writeButton()->isEnabled()) << "servo off";
    click(wizard_->writeButton());
    const std::vector<sim::AppliedCommand> sent = drainCommands();
    const std::map<std::string, std::string> written = members(sent);
    ASSERT_EQ(written.count("robMacPara"), 1u);
    ASSERT_EQ(written.count("robRedRation"), 1u);
    // Commas separate the values, so 8 of them mean nine values and the 5 below mean six. Each
    // array goes out whole although one element of it was edited.
    EXPECT_EQ(std::count(written.at("robMacPara").begin(), written.at("robMacPara").end(), ','), 8);
    EXPECT_EQ(std::count(written.at("robRedRation").begin(), written.at("robRedRation").end(), ','), 5);
    EXPECT_EQ(written.at("selfPreTreatment"), "1");
    // The indexes are those of the edited rows, row 1 of the rod grid and row 5 of the ratio grid,
    // which shows that the values land in their own places.
    EXPECT_NEAR(*sim_->number("robMacPara", 1), 150, 1e-4);
    EXPECT_NEAR(*sim_->number("robRedRation", 5), 81, 1e-4);
    EXPECT_FALSE(locked());
    EXPECT_EQ(pendingTips(), 1);
    TipWindow* tip = TipWindow::getInstance();
    bool cancelShown = false;
    // Only visible buttons count, since the shared tip window may hold a cancel button that is
    // hidden for this message.
    for (QPushButton* button : tip->findChildren<QPushButton*>()) {
        cancelShown = cancelShown || (button->isVisible() && button->text() == qobjectTr("cancel"));
    }
    EXPECT_FALSE(cancelShown) << "one button only";
    ASSERT_TRUE(answerTip(true));
    setMotors(true);
    // The write button follows the servo on a tick, not at the moment the motors switch.
    tickAll();
    EXPECT_FALSE(wizard_->writeButton()->isEnabled()) << "servo on";
}

// Point 5g + r + 1 for row r of group g; the group's last point moves on to the next group.
TEST_F(AutoCaliTest, RecordsFifteenPointsInThreeGroups) {
    wizard_->selectStepButton(1);
    ASSERT_EQ(wizard_->curStep(), 1);
    AutoCalibrationInterface* view = wizard_->pointView();
    EXPECT_FALSE(viewButton(BaseCalibrationInterface::TargetButton)->isVisible());
    // Group 2, row 4 gives 5 * 2 + 4 + 1 = 15; groups and rows count from 0, points from 1.
    EXPECT_EQ(view->groupTable(2)->itemText(4, 0), qobjectTr("point pos%1").arg(15));
    struct Case {
        int group;
        int row;
        int point;
        int groupAfter;
        int rowAfter;
    };
    // Row 4 ends a group: point 5 moves on to group 1, row 0, whereas point 8 only goes one row
    // down. Point 15 has no group after it, so the group stays at 2 and the 5, which is no row of
    // the table, turns the row check off.
    const Case cases[] = {{0, 0, 1, 0, 1}, {0, 4, 5, 1, 0}, {1, 2, 8, 1, 3}, {2, 4, 15, 2, 5}};
    for (const Case& c : cases) {
        testsupport::tap(view->groupButtons()->managedAt(c.group));
        ASSERT_EQ(view->currentGroup(), c.group);
        view->groupTable(c.group)->selectCell(c.row, 0);
        click(viewButton(BaseCalibrationInterface::RecordButton));
        const std::vector<sim::AppliedCommand> sent = drainCommands();
        // One record click sends one command, and that command carries both the point number and
        // the flag.
        ASSERT_EQ(sent.size(), 1u) << c.point;
        EXPECT_EQ(*commandMember(sent[0], "selfPointNum"), std::to_string(c.point));
        EXPECT_EQ(*commandMember(sent[0], "selfRePotFlag"), "1");
        EXPECT_EQ(view->currentGroup(), c.groupAfter) << c.point;
        if (c.rowAfter < 5) {
            EXPECT_EQ(view->groupTable(c.groupAfter)->currentRow(), c.rowAfter) << c.point;
        }
    }
    tickAll();
    // Row 0 of group 1 is point 5 * 1 + 0 + 1 = 6, which was skipped above; rows 2 and 4 in the
    // next checks are points 8 and 15.
    EXPECT_EQ(view->groupTable(1)->itemText(0, 1), QString()) << "point 6 not recorded";
    EXPECT_EQ(view->groupTable(1)->itemText(2, 1), qobjectTr("recorded"));
    EXPECT_EQ(view->groupTable(2)->itemText(4, 1), qobjectTr("recorded"));

    // No row chosen: no point.
    testsupport::tap(view->groupButtons()->managedAt(0));
    view->groupTable(0)->clearSelection();
    // Clearing the selection does not reset the current index of a Qt view, so it has to be made
    // invalid separately before currentRow() gives -1.
    view->groupTable(0)->setCurrentIndex(QModelIndex());
    ASSERT_EQ(view->groupTable(0)->currentRow(), -1);
    click(viewButton(BaseCalibrationInterface::RecordButton));
    EXPECT_TRUE(drainCommands().empty());
}

TEST_F(AutoCaliTest, AllFifteenPointsAndTheServoEnableAccomplish) {
    wizard_->selectStepButton(1);
    AutoCalibrationInterface* view = wizard_->pointView();
    struct Case {
        double status;
        bool servo;
        bool enabled;
        int shown;
    };
    // Fifteen set bits are 2^15 - 1 = 32767, one for each point. With 16383 one bit is missing and
    // the button stays off even with the servo on; 65535 has a sixteenth bit and is cut down to
    // 32767, still complete.
    const Case cases[] = {{32767, true, true, 32767},
                          {32767, false, false, 32767},
                          {16383, true, false, 16383},
                          {65535, true, true, 32767}};
    for (const Case& c : cases) {
        ASSERT_TRUE(sim_->setNumber("selfPotStatus", c.status));
        setMotors(c.servo);
        tickAll();
        EXPECT_EQ(viewButton(BaseCalibrationInterface::AccomplishButton)->isEnabled(), c.enabled) << c.status;
        EXPECT_EQ(view->pointStatus(), c.shown) << c.status;
    }
    // Relies on the last row above, which leaves the servo on and the status complete.
    click(viewButton(BaseCalibrationInterface::AccomplishButton));
    EXPECT_EQ(members(drainCommands())["selfCaliEnable"], "1");
    EXPECT_EQ(wizard_->curStep(), 2);
}

// "use" wants the servo off, "calculate" the servo on at the zero posture, which holding "toZero"
// reaches at the stand-in; the convergence error is checked before it is written.
TEST_F(AutoCaliTest, ResultButtonsByServoAndPosture) {
    wizard_->selectStepButton(2);
    ASSERT_EQ(wizard_->curStep(), 2);
    struct Case {
        bool servo;
        bool atZero;
        bool use;
        bool calculate;
    };
    // The order matters. The arm leaves its starting posture in the third row, with the servo on,
    // and is still at zero in the fourth, where the servo is off and no further move is needed.
    const Case cases[] = {{false, false, true, false},
                          {true, false, false, false},
                          {true, true, false, true},
                          {false, true, true, false}};
    for (const Case& c : cases) {
        setMotors(c.servo);
        ASSERT_TRUE(sim_->setNumber("enableStatus", c.servo ? 1 : 0));
        if (c.atZero && !AutoCaliWidget::isAtZeroPosture()) {
            ASSERT_TRUE(c.servo) << "the arm moves with the servo on only";
            // The button works by holding: the press writes 2 and the lift writes 0. The arm
            // travels in between, so the finger stays down until the posture is reached.
            testsupport::finger::press(resultButton(AutoCaliWidget::ToZeroButton));
            EXPECT_EQ(members(drainCommands())["rbgoZeroBtn"], "2");
            EXPECT_TRUE(waitFor([&] {
                // Each poll ticks first, as the posture is judged from values that have to be
                // brought up to date.
                tickAll();
                return AutoCaliWidget::isAtZeroPosture();
            }));
            testsupport::finger::lift(resultButton(AutoCaliWidget::ToZeroButton));
            EXPECT_EQ(members(drainCommands())["rbgoZeroBtn"], "0");
        }
        tickAll();
        EXPECT_EQ(resultButton(AutoCaliWidget::UseButton)->isEnabled(), c.use) << c.servo << c.atZero;
        EXPECT_EQ(resultButton(AutoCaliWidget::CalculateButton)->isEnabled(), c.calculate)
            << c.servo << c.atZero;
    }
    // The fourth row left the servo off, the state in which this button is enabled.
    click(resultButton(AutoCaliWidget::UseButton));
    EXPECT_EQ(members(drainCommands())["seltApp"], "1");

    // The arm still stands at zero, so switching the servo on is all that "calculate" lacks.
    setMotors(true);
    tickAll();
    ASSERT_TRUE(resultButton(AutoCaliWidget::CalculateButton)->isEnabled());
    DynamicWidget* converError = wizard_->errorGrid()->dynamicWidgetAt(1);
    const QString old = converError->displayValue();
    typeInto(wizard_->errorGrid(), 1, QStringLiteral("150"));
    EXPECT_EQ(converError->displayValue(), old) << "out of 0 to 100: the old text stays";
    click(resultButton(AutoCaliWidget::CalculateButton));
    std::vector<sim::AppliedCommand> sent = drainCommands();
    EXPECT_EQ(members(sent)["selfCaliEnable"], "1");
    // The refused 150 never became the field's value, so calculating goes ahead with the old one
    // and the controller's number equals it.
    EXPECT_EQ(*sim_->number("selfError", 1), old.toDouble()) << "150 never reaches the controller";
    EXPECT_EQ(converError->displayValue(), old);
    typeInto(wizard_->errorGrid(), 1, QStringLiteral("20"));
    click(resultButton(AutoCaliWidget::CalculateButton));
    sent = drainCommands();
    // A value within 0 to 100 is written, and just once for the click.
    EXPECT_EQ(countMember(sent, "selfError"), 1);
    EXPECT_NEAR(*sim_->number("selfError", 1), 20, 1e-4);

    // A hold that ends by the page hiding writes its 0.
    testsupport::finger::press(resultButton(AutoCaliWidget::ToZeroButton));
    drainCommands();
    // Choosing another kind of calibration hides the wizard while the finger is still down, with
    // no lift to end the move. The 0 must be written all the same, or the held command would stay
    // in force.
    menu_->caliKindBox()->setCurrentIndex(0);
    EXPECT_EQ(members(drainCommands())["rbgoZeroBtn"], "0");
}

}  // namespace
