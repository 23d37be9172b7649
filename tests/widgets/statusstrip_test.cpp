// The status strip of the tool bar: its buttons (choices and pictures, the jog-axis rules, the
// speed text), the poll against the stand-in (status block, thread states, a new error code
// opening the alarm entry) and the floating editor a tap opens.
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "catalog/iconcatalog.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "shell/mainwindow.h"
#include "sim/controllersim.h"
#include "tests/support/statusrows.h"
#include "tests/support/taps.h"
#include "widgets/buttons/toolwidgetbutton.h"
#include "widgets/dynamicpopup.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/gridwidget.h"
#include "widgets/gridwidget_tool.h"
#include "widgets/inputs/dynamicsliser.h"
#include "widgets/inputs/mysliser.h"
#include "widgets/tipwindow.h"

namespace {

// Tests the tool bar's status strip at two levels: single ToolWidgetButton objects fed by hand,
// and a whole GridWidget_Tool linked to the simulated controller. RbParaModel is the state they
// share: setStatus writes the mechanical unit and coordinate system there, and buttons take their
// text from it. In the linked tests a number is set in the simulator, cycle() reads it over the
// link, and only then can periodicUpdate() or an editor refresh pick it up. Taps open an editor
// held as the one current DynamicPopup. Since model and popup outlive a test, the fixtures reset
// them.
void setStatus(int mechanical, int coordinate) {
    RbParaModel::getInstance()->updateRobotStatus(statusrows::kMechanicalRow, QString::number(mechanical));
    RbParaModel::getInstance()->updateRobotStatus(statusrows::kCoordinateRow, QString::number(coordinate));
}

// The strip's rows in the tool bar's order.
const std::pair<const char*, const char*> kStripRows[] = {
    {"ControlPanel", "operation"}, {"ControlPanel", "pattern"},    {"ControlPanel", "speed"},
    {"ControlPanel", "motor"},     {"Clicksetting", "Mechanical"}, {"CoordinateAxis", "CoordinateAxis"},
};

// Makes the strip ready for use: build() comes first, then the six rows. Group and name go in
// translated, as the lookup is by the shown texts.
void fillStrip(GridWidget_Tool& strip) {
    strip.build();
    for (const auto& [group, name] : kStripRows) {
        EXPECT_TRUE(strip.addDynamicWidget(qobjectTr(group), qobjectTr(name))) << name;
    }
}

// Searches by parameter row id, not by position, and gives null when the strip has no such button.
// The ids used here are 2 for the motor, 3 for the speed, 4 for the run mode and 17 for the jog
// axis.
ToolWidgetButton* buttonOf(GridWidget_Tool& strip, int rowId) {
    for (ToolWidgetButton* button : strip.statusButtons()) {
        if (button->row().id == rowId) {
            return button;
        }
    }
    return nullptr;
}

class StatusButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The tables have to exist before a button is made, because a button pairs its choices
        // with their pictures.
        buildIconTables();
        // Set anew for each test, since the model is shared and another test here switches the
        // type to 4.
        RbParaModel::getInstance()->changeRobotType(6, true);
    }
    void TearDown() override {
        // Puts the shared model back to the first unit and coordinate system, so the next test
        // does not inherit the last case.
        setStatus(0, 0);
        WidgetTest::TearDown();
    }
};

TEST_F(StatusButtonTest, TheJogAxisShowsByMechanicalUnitAndCoordinateSystem) {
    ToolWidgetButton button(paramRow(17), window());
    EXPECT_EQ(button.objectName(), "ToolWidgetButton");
    EXPECT_EQ(button.items().size(), 23) << "one pair per choice with a picture";
    struct Case {
        int mechanical;
        int coordinate;
        const char* value;
        const char* shown;
    };
    // The sign of the value is ignored and its size picks the axis: -3 is J3 in coordinate system
    // 5 but Z in system 1. Value 0 means no axis, so the name of the coordinate system shows. Unit
    // 1 goes to the external axes, where 0 shows the general name and 2 shows EJ2.
    const Case cases[] = {
        {0, 5, "-3", "J3"},           {0, 1, "-3", "Z"},
        {0, 4, "0", "tool"},          {0, 2, "0", "base coordinates"},
        {1, 0, "0", "external axis"}, {1, 0, "2", "EJ2"},
        {0, 6, "0", "workpiece"},
    };
    for (const Case& c : cases) {
        setStatus(c.mechanical, c.coordinate);
        EXPECT_EQ(button.setDynamicValue(c.value), 50001) << c.value;
        EXPECT_EQ(button.text(), qobjectTr(c.shown)) << c.mechanical << " " << c.coordinate << " " << c.value;
        EXPECT_FALSE(button.icon().isNull());
    }
    EXPECT_EQ(button.coordIndex().value(2), 0) << "an unknown coordinate system is kept as the first";

    setStatus(1, 0);
    button.setDynamicValue("2");
    // For the external axes 6 leads to position 23, as the log line below says. The 23 pairs end
    // at position 22, so the value is refused.
    EXPECT_EQ(button.setDynamicValue("6"), ToolWidgetButton::kOutOfChoices);
    EXPECT_EQ(
        countLines(
            "[ToolWidgetButton::setDynamicValue] setvalue out of maximum,i_value = 23; cmd_str = axisNum"),
        1);
    // A refused value leaves all three as they were: the text, the button's value and the value in
    // its row.
    EXPECT_EQ(button.text(), "EJ2");
    EXPECT_EQ(button.getDynamicValue(), "2");
    EXPECT_EQ(button.row().value, "2");

    // The display follows the unit and the coordinate system without a new value.
    setStatus(0, 1);
    EXPECT_EQ(button.text(), "Y");
    // The stored value is still 2: system 1 reads it as the second axis Y, system 5 as the joint
    // J2.
    RbParaModel::getInstance()->updateRobotStatus(statusrows::kCoordinateRow, "5");
    EXPECT_EQ(button.text(), "J2");
}

TEST_F(StatusButtonTest, ChoicesPicturesTheSpeedTextAndTheRowNames) {
    ToolWidgetButton speed(paramRow(3), window());
    EXPECT_EQ(speed.setDynamicValue("50"), 50001);
    EXPECT_EQ(speed.text(), qobjectTr("speed") + "50%");
    EXPECT_FALSE(speed.icon().isNull()) << "the row's one empty choice gives one pair, so the picture shows";

    ToolWidgetButton operation(paramRow(4), window());
    // Rows 4 and 13 carry another object name than row 17; a style sheet can tell the buttons
    // apart by it.
    EXPECT_EQ(operation.objectName(), "ToolWidgetline");
    EXPECT_EQ(operation.setDynamicValue("1"), 50001);
    EXPECT_EQ(operation.text(), qobjectTr("cycle"));
    EXPECT_EQ(operation.setDynamicValue("3"), ToolWidgetButton::kOutOfChoices);
    EXPECT_EQ(operation.text(), qobjectTr("cycle"));

    ToolWidgetButton mechanical(paramRow(13), window());
    EXPECT_EQ(mechanical.objectName(), "ToolWidgetline");
    ToolWidgetButton pattern(paramRow(1), window());
    EXPECT_EQ(pattern.setDynamicValue("abc"), 50001) << "no number reads as the first choice";
    EXPECT_EQ(pattern.text(), qobjectTr("Manual"));

    // Fewer pictures than choices: only as many pairs as pictures.
    RobotPara shortRow = paramRow(2);
    shortRow.options = QStringList{qobjectTr("Motor off"), qobjectTr("Motor on"), QStringLiteral("third")};
    ToolWidgetButton motor(shortRow, window());
    EXPECT_EQ(motor.items().size(), 2);
    // The row does have a third text, but position 2 has no pair, so the number of pairs is the
    // limit and not the number of choices.
    EXPECT_EQ(motor.setDynamicValue("2"), ToolWidgetButton::kOutOfChoices);
    motor.setDynamicEnabled(false, QString());
    EXPECT_FALSE(motor.isEnabled());
}

// Relative luminance from 0 for black to 1 for white. Each channel is first turned from its stored
// sRGB value into linear light, then weighted; the weights add up to 1, with green counting most.
double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Every picture of the strip reads on the strip's dark blue: the mean colour of its drawn pixels
// has a contrast of at least 3 (the grey "off" pictures of the run mode and the motor have 4).
TEST_F(StatusButtonTest, ThePicturesStandOutFromTheStrip) {
    const double background = luminance(QColor("#16324f"));
    // Ratio of the lighter to the darker luminance, whichever of picture and background that is.
    // It runs from 1 for equal luminance to 1.05 / 0.05 = 21 for white against black.
    auto contrast = [&](const QString& path) {
        const QImage image = QIcon(path).pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
        double sum = 0;
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only pixels more than half opaque count, so the transparent ground and the faint
                // edge pixels do not pull the mean.
                if (pixel.alpha() > 128) {
                    sum += luminance(pixel);
                    ++drawn;
                }
            }
        }
        // A picture that failed to load or is blank has no drawn pixels. It takes the background's
        // luminance, which gives a ratio of 1 and fails the check, and the division by zero is
        // avoided.
        const double l = drawn > 0 ? sum / drawn : background;
        return (std::max(l, background) + 0.05) / (std::min(l, background) + 0.05);
    };
    const QStringList rows = toolBarIconTable().keys();
    // With an empty table the loops would check nothing and the test would still pass.
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows) {
        for (const QString& path : toolBarIconTable().value(row)) {
            EXPECT_GE(contrast(path), 3.0) << path.toStdString();
        }
    }
}

// The strip with a simulated controller behind it. Icon tables and robot type are prepared as for
// the single buttons, but after the link is set up.
class StatusStripTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        buildIconTables();
        RbParaModel::getInstance()->changeRobotType(6, true);
    }
    void TearDown() override {
        // An editor left open would make the first tap of the next test close it instead of
        // opening one.
        closeDynamicPopup();
        RbParaModel* model = RbParaModel::getInstance();
        // The running program, the motor and the error code live in the shared model. Left set, a
        // running program would keep the run mode's editor shut in a later test.
        model->updateRobotStatus(statusrows::kMoveThreadRow, "0");
        model->updateRobotStatus(statusrows::kMotorRow, "0");
        model->updateRobotStatus(statusrows::kErrorCodeRow, "0");
        TipWindow::getInstance()->clearDialogItems();
        LinkedTest::TearDown();
    }
};

TEST_F(StatusStripTest, AddedRowsOnlyAndEightColumns) {
    GridWidget_Tool strip(QString(), window());
    EXPECT_TRUE(strip.rows().isEmpty()) << "the empty group has no rows of its own";
    EXPECT_EQ(strip.updateRate().value(), 2);
    // An empty group, an empty name and an unknown name are each refused. The strip has exactly
    // six rows after filling, so the refused calls left nothing behind.
    EXPECT_FALSE(strip.addDynamicWidget(QString(), qobjectTr("motor")));
    EXPECT_FALSE(strip.addDynamicWidget(qobjectTr("ControlPanel"), QString()));
    EXPECT_FALSE(strip.addDynamicWidget(qobjectTr("ControlPanel"), QStringLiteral("no such row")));
    fillStrip(strip);
    EXPECT_EQ(strip.columns(), 8);
    EXPECT_EQ(strip.layout(), static_cast<QLayout*>(strip.gridLayout()));
    EXPECT_EQ(strip.statusButtons().size(), 6);
    ASSERT_EQ(strip.rows().size(), 6);
    EXPECT_EQ(strip.rows()[5]->id, 17);
    EXPECT_EQ(strip.managedCount(), 0) << "status buttons are no row widgets";
    int row = -1, column = -1, rs = 0, cs = 0;
    // The jog axis is the sixth entry, index 5: with eight columns that is row 5 / 8 = 0 and
    // column 5.
    strip.gridLayout()->getItemPosition(strip.gridLayout()->indexOf(buttonOf(strip, 17)), &row, &column, &rs,
                                        &cs);
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(0, 5)) << "eight to a row";

    // After a model switch the rows are found again, the buttons stay.
    RbParaModel::getInstance()->changeRobotType(4, true);
    EXPECT_TRUE(strip.updateCurRobotTypeView());
    EXPECT_EQ(strip.rows().size(), 6);
    EXPECT_EQ(strip.statusButtons().size(), 6);
}

TEST_F(StatusStripTest, ThePollFillsTheBlockAndANewErrorCodeOpensItsAlarm) {
    // The main window has to exist and be known to the Controller, because the alarm calls counted
    // below are logged by MainWindow::showErrorCode.
    auto* mainWindow = new MainWindow(testApp());
    ASSERT_EQ(Controller::getInstance()->getMainWindow(), mainWindow);
    GridWidget_Tool strip(QString(), window());
    fillStrip(strip);
    RbParaModel* model = RbParaModel::getInstance();
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    // Each bit stands for one thread: 5 is binary 00101, so threads 0 and 2 run and threads 1, 3
    // and 4 do not.
    ASSERT_TRUE(sim_->setNumber("threadRunning", 5));
    QSignalSpy threads(model, &RbParaModel::threadRunStateChanged);
    // Covers the changes that matter: a new code, the same code again, back to none, the earlier
    // code once more, and one code straight after another.
    const int codes[] = {0, 5, 5, 0, 5, 7};
    for (int code : codes) {
        ASSERT_TRUE(sim_->setNumber("robErrorCode", code));
        // The order counts: without this cycle the strip would poll the block from before the new
        // code.
        ASSERT_EQ(cycle(), 50001);  // the link's cycle reads the block
        EXPECT_EQ(strip.periodicUpdate(), 50001);
        EXPECT_EQ(strip.statusValues().at(6), QString::number(code));
        EXPECT_EQ(strip.lastErrorCode(), code);
        EXPECT_EQ(model->robotErrorCode(), code);
    }
    // Six polls open the alarm three times. Code 5 opens it on each step from 0 to 5, the repeated
    // 5 does not, and 7 opens it without a 0 in between.
    EXPECT_EQ(countLines("[MainWindow::showErrorCode] code = 5"), 2);
    EXPECT_EQ(countLines("[MainWindow::showErrorCode] code = 7"), 1);
    EXPECT_TRUE(model->robotMotorState());
    EXPECT_EQ(buttonOf(strip, 2)->text(), qobjectTr("Motor on"));
    EXPECT_EQ(threads.count(), 1) << "the same states later are not announced again";
    const ThreadRunStates expected{{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 0}};
    EXPECT_EQ(model->threadRunStates(), expected);

    // A lost link keeps the block as it was.
    setLinkState(0);
    EXPECT_EQ(strip.periodicUpdate(), 50001);
    EXPECT_TRUE(model->robotMotorState());
    EXPECT_EQ(model->robotErrorCode(), 7);
    Controller::getInstance()->closeMainWindow();
    // Objects given to deleteLater wait for an event loop, so their deletion is carried out here
    // before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This static flag outlives the test and is left set for the tests that follow.
    MyApplication::loadMainWidget = true;
}

TEST_F(StatusStripTest, TapsOpenTheFloatingEditorAndASecondTapClosesIt) {
    window()->show();
    auto* strip = new GridWidget_Tool(QString(), window());
    fillStrip(*strip);
    strip->resize(800, 48);
    strip->show();

    testsupport::tap(buttonOf(*strip, 2));
    auto* motor = dynamic_cast<DynamicWidgetHBoxLayout*>(DynamicPopup::current());
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->robotPara().widgetType, 1000) << "a combo box of the choices, not a switch";
    EXPECT_EQ(motor->robotPara().options, QStringList({qobjectTr("Motor off"), qobjectTr("Motor on")}));
    // The item texts are looked at only when the editor's control is a plain combo box; the row
    // type and its options are checked in either case.
    if (auto* combo = qobject_cast<QComboBox*>(motor->controlWidget())) {
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), qobjectTr("Motor off"));
        EXPECT_EQ(combo->itemText(1), qobjectTr("Motor on"));
    }
    EXPECT_TRUE(motor->isVisible());
    // A QPointer turns null when its object is destroyed, which lets the test see that closing
    // also deletes the editor.
    QPointer<QWidget> opened = motor;

    // This tap goes to the speed, not to the motor again: while an editor is open, a tap on
    // another button closes it and opens nothing.
    testsupport::tap(buttonOf(*strip, 3));
    EXPECT_EQ(DynamicPopup::current(), nullptr) << "a second tap only closes";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull());

    testsupport::tap(buttonOf(*strip, 3));
    auto* speed = dynamic_cast<DynamicWidgetHBoxLayout*>(DynamicPopup::current());
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->robotPara().widgetType, 4000) << "the speed row keeps its slider";
    closeDynamicPopup();

    testsupport::tap(buttonOf(*strip, 17));
    auto* axis = dynamic_cast<GridWidget_H*>(DynamicPopup::current());
    ASSERT_NE(axis, nullptr);
    // The jog axis opens a whole parameter group with three row widgets, where motor and speed
    // open a single row.
    EXPECT_EQ(axis->keys(), QStringList{qobjectTr("CoordinatePara")});
    EXPECT_EQ(axis->managedCount(), 3);
    EXPECT_TRUE(axis->windowFlags() & Qt::SplashScreen);
    // Closed by hand, or the next tap would only close this editor and the run mode check would
    // prove nothing.
    closeDynamicPopup();

    RbParaModel::getInstance()->updateRobotStatus(statusrows::kMoveThreadRow, "1");
    testsupport::tap(buttonOf(*strip, 4));
    EXPECT_EQ(DynamicPopup::current(), nullptr) << "the run mode waits while a program runs";
    RbParaModel::getInstance()->updateRobotStatus(statusrows::kMoveThreadRow, "0");
    // The same button opens its editor once the status is back to 0, so it was the running program
    // that held it shut.
    testsupport::tap(buttonOf(*strip, 4));
    EXPECT_NE(DynamicPopup::current(), nullptr);
}

}  // namespace

namespace {

// One tap on the speed's minus is one command at the controller, through the window as a display
// delivers it; a refresh of the editor before the controller reported the new value does not take
// the field back, so that the next tap steps on from the written value.
TEST_F(StatusStripTest, OneTapOnTheSpeedStepIsOneCommand) {
    window()->show();
    auto* strip = new GridWidget_Tool(QString(), window());
    fillStrip(*strip);
    strip->resize(800, 48);
    strip->show();
    // The speed is set and read over the link before the editor opens, so the refresh below has
    // 100 to show.
    ASSERT_TRUE(sim_->setNumber("runSpeed", 100));
    ASSERT_EQ(cycle(), 50001);
    testsupport::tap(buttonOf(*strip, 3));
    auto* editor = dynamic_cast<DynamicWidgetHBoxLayout*>(DynamicPopup::current());
    ASSERT_NE(editor, nullptr);
    auto* field = dynamic_cast<DynamicSliser*>(editor->controlWidget());
    ASSERT_NE(field, nullptr);
    editor->refreshFromController();
    ASSERT_EQ(field->slider()->value(), 100);
    // The native window handle is null until the window has been created, and tapMinus sends its
    // events to that handle.
    ASSERT_TRUE(waitFor([editor] { return editor->isVisible() && editor->windowHandle() != nullptr; }));
    // Commands are counted from here on, so the totals below come from the taps alone.
    sim_->clearCommands();

    auto tapMinus = [&] {
        // Press and release at the button's place in its window, as the window system hands them.
        QWindow* shown = editor->windowHandle();
        // The editor is a window of its own, so a position within the editor is also the position
        // within its window.
        const QPoint at = field->subButton()->mapTo(editor, field->subButton()->rect().center());
        QTest::mousePress(shown, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(shown, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    };
    // Gathers the speeds from the applied commands in the order they arrived. commandMember gives
    // null for a command without that member, and such commands are passed over.
    auto speeds = [&] {
        std::vector<std::string> out;
        for (const sim::AppliedCommand& c : sim_->commands()) {
            if (const std::string* v = commandMember(c, "runSpeed")) {
                out.push_back(*v);
            }
        }
        return out;
    };

    tapMinus();
    ASSERT_TRUE(deliver(1));
    // Idle cycles run before the count is taken, so a second command sent late for the same tap
    // would show up too.
    EXPECT_EQ(commandsAfterIdleCycles(), 1u) << "one tap, one command";
    EXPECT_EQ(speeds(), std::vector<std::string>({"99"}));

    // A refresh that still reads the older value leaves the written one; the next tap steps on.
    ASSERT_TRUE(sim_->setNumber("runSpeed", 100));
    ASSERT_EQ(cycle(), 50001);
    editor->refreshFromController();
    EXPECT_EQ(field->slider()->value(), 99);
    // Steps from the kept 99 to 98. Had the refresh brought back 100, this tap would have sent 99
    // a second time.
    tapMinus();
    // The count is the total since clearCommands, so the second tap waits for 2.
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(commandsAfterIdleCycles(), 2u);
    EXPECT_EQ(speeds(), std::vector<std::string>({"99", "98"}));

    // Once the controller reports it, or after a few refreshes, the controller's value shows.
    ASSERT_TRUE(sim_->setNumber("runSpeed", 98));
    ASSERT_EQ(cycle(), 50001);
    editor->refreshFromController();
    EXPECT_TRUE(editor->pendingValue().isEmpty());
    // With nothing pending a differing report is taken over at once: 60 replaces 98 on the first
    // refresh.
    ASSERT_TRUE(sim_->setNumber("runSpeed", 60));
    ASSERT_EQ(cycle(), 50001);
    editor->refreshFromController();
    EXPECT_EQ(field->slider()->value(), 60);
    closeDynamicPopup();
}

}  // namespace
