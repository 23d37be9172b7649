// The jog keys against the stand-in (press and release, the membrane-key interlock, a held key
// hidden, disabled or destroyed) and the jog grid (indices by position, two columns, the model
// switch, enabled only while jogging is allowed).
#include <QGridLayout>
#include <QPointer>
#include <QTest>

#include "app/main/myapplication.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "sim/controllersim.h"
#include "tests/support/statusrows.h"
#include "tests/support/taps.h"
#include "widgets/gridwidget_axis.h"
#include "widgets/moverobotbutton.h"

namespace {

// The robot as the jog needs it: Manual, motor on, no program.
void allowJogging(bool motor = true, int mode = 0, bool running = false) {
    // Each condition is its own status row, so the model passes through mixed states between these
    // calls; only the state after the last one is the one asked for.
    RbParaModel* model = RbParaModel::getInstance();
    model->updateRobotStatus(statusrows::kModeRow, QString::number(mode));
    model->updateRobotStatus(statusrows::kMotorRow, motor ? "1" : "0");
    model->updateRobotStatus(statusrows::kMoveThreadRow, running ? "1" : "0");
}

class JogTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        setLinkState(2);  // the controller powered on
        // The model is a singleton and some tests switch it to four axes, so each test starts
        // again from six, which gives twelve jog buttons.
        RbParaModel::getInstance()->changeRobotType(6, true);
        allowJogging();
        // Zero means that no membrane key is held; any value left over from another test would
        // make the buttons refuse to jog.
        MyApplication::matrixKeyIndex_ = 0;
    }
    void TearDown() override {
        MyApplication::matrixKeyIndex_ = 0;
        allowJogging(false);
        LinkedTest::TearDown();
    }

    // The window is shown before the grid because a child becomes visible only with its parent,
    // and a hidden grid does not follow the model. The window owns the grid, so callers never
    // delete it.
    GridWidget_Axis* shownGrid() {
        window()->show();
        auto* grid = new GridWidget_Axis(qobjectTr("NodeMovement"), window());
        grid->build();
        grid->resize(400, 500);
        grid->show();
        return grid;
    }

    // The single command the stand-in takes next.
    sim::AppliedCommand nextCommand() {
        sim_->clearCommands();
        EXPECT_TRUE(deliver(1));
        EXPECT_EQ(commandsAfterIdleCycles(), 1u);
        // An empty command is returned when none arrived, so that front() is not called on an
        // empty list and the caller's member checks fail instead.
        return sim_->commands().empty() ? sim::AppliedCommand{} : sim_->commands().front();
    }
};

TEST_F(JogTest, PressAndReleaseJogAndStop) {
    GridWidget_Axis* grid = shownGrid();
    MoveRobotButton* button = grid->jogButtons().at(4);
    // Position 4 is the left button of the third row, hence axis 3 in the negative direction.
    ASSERT_EQ(button->getIndex(), -3);
    ASSERT_TRUE(button->isEnabled());
    sim_->clearCommands();
    testsupport::finger::press(button);
    EXPECT_TRUE(MoveRobotButton::isMoving());
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(commandsAfterIdleCycles(), 1u) << "both values in one command";
    const sim::AppliedCommand press = sim_->commands().front();
    ASSERT_NE(commandMember(press, "axisNum"), nullptr);
    EXPECT_EQ(*commandMember(press, "axisNum"), "-3");
    ASSERT_NE(commandMember(press, "pressFlag"), nullptr);
    EXPECT_EQ(*commandMember(press, "pressFlag"), "1");
    // The interlock works both ways: here the held button blocks the key, in the next test the
    // held key blocks the button.
    testApp()->matrixKeyPress(19);
    EXPECT_EQ(MyApplication::matrixKeyIndex_, 0) << "a membrane key is refused while the jog button is held";

    sim_->clearCommands();
    testsupport::finger::lift(button);
    EXPECT_FALSE(MoveRobotButton::isMoving());
    ASSERT_TRUE(deliver(1));
    const sim::AppliedCommand release = sim_->commands().front();
    EXPECT_EQ(commandMember(release, "axisNum"), nullptr) << "the axis is not written again";
    ASSERT_NE(commandMember(release, "pressFlag"), nullptr);
    EXPECT_EQ(*commandMember(release, "pressFlag"), "0");
    EXPECT_EQ(sim_->integer("pressFlag"), 0);
}

TEST_F(JogTest, AHeldMembraneKeyRefusesThePress) {
    window()->show();
    MoveRobotButton button("J2+", window());
    button.setIndex(2);
    // Any held key would do; the index is set directly, without going through matrixKeyPress.
    MyApplication::matrixKeyIndex_ = 10006;
    EXPECT_EQ(button.RobotMove(), 50002);
    EXPECT_FALSE(MoveRobotButton::isMoving());
    EXPECT_EQ(countLines("[MoveRobotButton::RobotMove] MyApplication::matrixKeyIndex_ = 10006"), 1);
    // While the key is held a stop is refused like a press: it is logged and writes nothing.
    button.RobotStop();
    EXPECT_EQ(countLines("[MoveRobotButton::RobotStop] MyApplication::matrixKeyIndex_ = 10006"), 1);
    EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "nothing is written while the key is held";

    // Let go of the key: a release stops, even after the refused press.
    MyApplication::matrixKeyIndex_ = 0;
    button.RobotStop();
    const sim::AppliedCommand stop = nextCommand();
    ASSERT_NE(commandMember(stop, "pressFlag"), nullptr);
    EXPECT_EQ(*commandMember(stop, "pressFlag"), "0");
}

// A controller that reports itself not powered takes no jog: the press is refused and nothing is
// sent; powered again, the same button jogs.
TEST_F(JogTest, APressWhileTheControllerIsNotPoweredIsRefused) {
    window()->show();
    MoveRobotButton button("J2+", window());
    button.setIndex(2);
    button.show();
    // State 1 is a controller that is linked but not powered, state 2 a powered one.
    setLinkState(1);
    EXPECT_EQ(button.RobotMove(), 50002);
    EXPECT_FALSE(MoveRobotButton::isMoving());
    // isMoving is shared by all buttons while isJogging belongs to this one; a refused press must
    // leave both false.
    EXPECT_FALSE(button.isJogging());
    EXPECT_EQ(
        countLines(
            "[MoveRobotButton::RobotMove] the controller is not powered on; the jog of axis 2 is refused"),
        1);
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);

    setLinkState(2);
    testsupport::finger::press(&button);
    EXPECT_TRUE(button.isJogging());
    const sim::AppliedCommand press = nextCommand();
    ASSERT_NE(commandMember(press, "pressFlag"), nullptr);
    EXPECT_EQ(*commandMember(press, "pressFlag"), "1");
    testsupport::finger::lift(&button);
    const sim::AppliedCommand stop = nextCommand();
    ASSERT_NE(commandMember(stop, "pressFlag"), nullptr);
    EXPECT_EQ(*commandMember(stop, "pressFlag"), "0");
}

TEST_F(JogTest, AHeldJogWhoseReleaseIsLostStops) {
    enum class Loss { Hidden, Disabled, DisabledWithKeyHeld, Destroyed };
    for (Loss loss : {Loss::Hidden, Loss::Disabled, Loss::DisabledWithKeyHeld, Loss::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(loss));
        window()->show();
        // The guarded pointer turns null in the Destroyed case, which lets the common code after
        // the switch skip the deleted button.
        QPointer<MoveRobotButton> button = new MoveRobotButton("J1-", window());
        button->setIndex(-1);
        button->show();
        testsupport::finger::press(button);
        ASSERT_TRUE(button->isJogging());
        // Takes the press command out of the way, so that the next command seen can only be the
        // stop.
        const sim::AppliedCommand press = nextCommand();
        ASSERT_NE(commandMember(press, "pressFlag"), nullptr);
        switch (loss) {
            case Loss::Hidden:
                button->hide();
                break;
            case Loss::Disabled:
                button->setDynamicEnabled(false, QString());
                EXPECT_FALSE(button->isEnabled());
                break;
            case Loss::DisabledWithKeyHeld:
                // RobotStop refuses while a key is held, as an earlier test shows, but a jog that
                // loses its release must send its stop even then.
                MyApplication::matrixKeyIndex_ = 1;
                button->setEnabled(false);
                MyApplication::matrixKeyIndex_ = 0;
                break;
            case Loss::Destroyed:
                delete button;
                break;
        }
        EXPECT_FALSE(MoveRobotButton::isMoving());
        const sim::AppliedCommand stop = nextCommand();
        ASSERT_NE(commandMember(stop, "pressFlag"), nullptr);
        EXPECT_EQ(*commandMember(stop, "pressFlag"), "0");
        if (button) {
            EXPECT_FALSE(button->isJogging());
            // Deleting a button that has already stopped must not send a second stop; the count
            // below still includes the one taken by nextCommand and has to stay at 1.
            delete button;
        }
        EXPECT_EQ(commandsAfterIdleCycles(), 1u) << "one stop, not two";
    }
}

TEST_F(JogTest, IndicesByPositionInTwoColumnsAndTheModelSwitch) {
    RbParaModel* model = RbParaModel::getInstance();
    model->changeRobotType(4, true);
    GridWidget_Axis* grid = shownGrid();
    // Position i belongs to axis i / 2 + 1, negative in the left column and positive in the right:
    // position 5 is row 2, column 1, so +3.
    const int expected[] = {-1, 1, -2, 2, -3, 3, -4, 4};
    ASSERT_EQ(grid->jogButtons().size(), 8);
    for (int i = 0; i < 8; ++i) {
        MoveRobotButton* button = grid->jogButtons().at(i);
        EXPECT_EQ(button->getIndex(), expected[i]) << i;
        // Row and column start at -1 because getItemPosition leaves them untouched for an unknown
        // item, and -1 matches no expected cell.
        int row = -1, column = -1, rs = 0, cs = 0;
        grid->gridLayout()->getItemPosition(grid->gridLayout()->indexOf(button), &row, &column, &rs, &cs);
        EXPECT_EQ(row, i / 2) << i;
        EXPECT_EQ(column, i % 2) << i;
    }
    EXPECT_EQ(grid->jogButtons().at(7)->text(), "J4+");

    // The switch reaches a grid that is already shown and has to add four buttons; position 8
    // opens the fifth row with -5 and position 11 closes the sixth with 6.
    model->changeRobotType(6, true);
    ASSERT_EQ(grid->jogButtons().size(), 12);
    EXPECT_EQ(grid->jogButtons().at(8)->getIndex(), -5);
    EXPECT_EQ(grid->jogButtons().at(11)->getIndex(), 6);
    EXPECT_EQ(countLines("[GridWidget::updateCurRobotTypeView] curWidgetNum = 8; changeWidgetNum = 12"), 1);
    EXPECT_EQ(GridWidget_Axis::jogIndex(12), 0) << "no thirteenth button";

    model->changeRobotType(4, true);
    EXPECT_EQ(grid->jogButtons().size(), 8);
}

TEST_F(JogTest, EnabledOnlyWhileJoggingIsAllowedFollowingTheSignals) {
    GridWidget_Axis* grid = shownGrid();
    for (int mode : {0, 1, 2}) {
        for (bool motor : {false, true}) {
            for (bool running : {false, true}) {
                allowJogging(motor, mode, running);
                // Mode 2 is the only one of the three that forbids jogging, so of the twelve
                // combinations just two are allowed: modes 0 and 1 with the motor on and no
                // program running.
                const bool allowed = mode != 2 && motor && !running;
                for (MoveRobotButton* button : grid->jogButtons()) {
                    EXPECT_EQ(button->isEnabled(), allowed)
                        << "mode " << mode << " motor " << motor << " running " << running;
                }
            }
        }
    }
    // Hidden, it stops following; the next show catches up.
    allowJogging();
    grid->hide();
    allowJogging(false);
    // The buttons keep the stale enabled state, which proves that the hidden grid ignored the
    // motor going off.
    EXPECT_TRUE(grid->jogButtons().first()->isEnabled());
    grid->show();
    EXPECT_FALSE(grid->jogButtons().first()->isEnabled());
}

}  // namespace
