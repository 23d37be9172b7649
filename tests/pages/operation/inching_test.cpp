// The jog page at the stand-in: one command per press ({axisNum, pressFlag 1}), a stop on every
// way a held key can be lost, the keys locked by the robot's state with the foot line saying why,
// the position faded while the link cannot vouch for it, nothing sent without a link,
// the jog moving what the coordinate system says, and the page chosen by the mechanical unit and
// the coordinate system, also after changes made while hidden.
#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>
#include <QTest>

#include <array>
#include <functional>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "controlfixture.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/inchingwidget.h"
#include "params/rbparamodel.h"
#include "sim/armkinematics.h"
#include "tests/support/statusrows.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/dynamicbuttongroup.h"
#include "widgets/dynamicwidget.h"
#include "widgets/gridwidget_axis.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/moverobotbutton.h"
#include "widgets/reasonline.h"

namespace {

using statusrows::kCoordinateRow;
using statusrows::kMechanicalRow;
using statusrows::kModeRow;
using statusrows::kMotorRow;
using statusrows::kMoveThreadRow;

class InchingTest : public ControlPanelTest {
protected:
    void SetUp() override {
        ControlPanelTest::SetUp();
        panel_ = new ControlPanel(window());
        panel_->resize(1000, 560);
        panel_->show();
        click(panel_->tabRow()->managedAt(ControlPanel::InchingTab));
        inching_ = panel_->inchingPage();
        motorsOn(true);
        setStatus(kCoordinateRow, InchingWidget::kJointCoordinate);
        sim_->setNumber("coord", InchingWidget::kJointCoordinate);
    }
    void motorsOn(bool on) {
        setStatus(kMotorRow, on ? 1 : 0);
        sim_->setNumber("enableStatus", on ? 1 : 0);
    }
    MoveRobotButton* jogKey(int page, int axis) const {
        for (MoveRobotButton* key : inching_->jogGrid(page)->jogButtons()) {
            if (key->getIndex() == axis) {
                return key;
            }
        }
        return nullptr;
    }
    std::vector<std::string> pressFlags() { return memberValues(drainCommands(), "pressFlag"); }

    ControlPanel* panel_ = nullptr;
    InchingWidget* inching_ = nullptr;
};

TEST_F(InchingTest, AHeldKeySendsOneCommandAndItsReleaseStops) {
    MoveRobotButton* key = jogKey(InchingWidget::JointPage, -3);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->isEnabled());
    QTest::mousePress(key, Qt::LeftButton);
    const std::vector<sim::AppliedCommand> press = drainCommands();
    ASSERT_EQ(press.size(), 1u);
    ASSERT_NE(commandMember(press[0], "axisNum"), nullptr);
    EXPECT_EQ(*commandMember(press[0], "axisNum"), "-3");
    EXPECT_EQ(*commandMember(press[0], "pressFlag"), "1");
    sim_->clearCommands();
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_EQ(pressFlags(), std::vector<std::string>{"0"});
}

// A combined jog key of the pendant selects its axis and starts the jog: the controller takes
// both in one command, not an axis write one mailbox exchange before the start.
TEST_F(InchingTest, APendantJogKeySendsTheAxisWithTheStartInOneCommand) {
    struct Case {
        int key;
        const char* axis;
    };
    const Case cases[] = {{10007, "3"}, {20005, "-1"}, {20010, "-6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        sim_->clearCommands();
        testApp()->matrixKeyPress(c.key);
        std::vector<sim::AppliedCommand> carryingAxis;
        for (const sim::AppliedCommand& command : drainCommands()) {
            if (commandMember(command, "axisNum") != nullptr) {
                carryingAxis.push_back(command);
            }
        }
        ASSERT_EQ(carryingAxis.size(), 1u) << "the axis goes once, with the start";
        EXPECT_EQ(*commandMember(carryingAxis[0], "axisNum"), c.axis);
        ASSERT_NE(commandMember(carryingAxis[0], "pressFlag"), nullptr);
        EXPECT_EQ(*commandMember(carryingAxis[0], "pressFlag"), "1");
        EXPECT_TRUE(sim_->jogging());
        sim_->clearCommands();
        testApp()->matrixKeyRelease(c.key);
        EXPECT_EQ(pressFlags(), std::vector<std::string>{"0"});
        EXPECT_FALSE(sim_->jogging());
    }
}

TEST_F(InchingTest, AHeldKeyStopsWhenAProgramStartsThePageHidesOrTheTabChanges) {
    enum class Loss { ProgramStart, PanelHidden, TabSwitch };
    for (Loss loss : {Loss::ProgramStart, Loss::PanelHidden, Loss::TabSwitch}) {
        SCOPED_TRACE(static_cast<int>(loss));
        panel_->show();
        click(panel_->tabRow()->managedAt(ControlPanel::InchingTab));
        setStatus(kMoveThreadRow, 0);
        MoveRobotButton* key = jogKey(InchingWidget::JointPage, 2);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(key->isEnabled());
        QTest::mousePress(key, Qt::LeftButton);
        EXPECT_EQ(pressFlags(), std::vector<std::string>{"1"});
        sim_->clearCommands();
        switch (loss) {
            case Loss::ProgramStart:
                setStatus(kMoveThreadRow, 1);
                EXPECT_FALSE(inching_->isEnabled()) << "the whole page is locked";
                break;
            case Loss::PanelHidden:
                panel_->hide();
                break;
            case Loss::TabSwitch:
                click(panel_->tabRow()->managedAt(ControlPanel::RunTab));
                break;
        }
        EXPECT_EQ(pressFlags(), std::vector<std::string>{"0"});
        EXPECT_FALSE(MoveRobotButton::isMoving());
        sim_->clearCommands();
    }
}

TEST_F(InchingTest, TheKeysAreLockedByTheRobotsState) {
    struct Case {
        const char* what;
        int row;
        int value;
    };
    const Case cases[] = {
        {"motors off", kMotorRow, 0},
        {"Auto", kModeRow, 2},
        {"a program runs", kMoveThreadRow, 1},
    };
    MoveRobotButton* key = jogKey(InchingWidget::JointPage, 1);
    ASSERT_NE(key, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(key->isEnabled());
        setStatus(c.row, c.value);
        EXPECT_FALSE(key->isEnabled() && key->isVisibleTo(panel_) && inching_->isEnabled());
        QTest::mousePress(key, Qt::LeftButton);
        QTest::mouseRelease(key, Qt::LeftButton);
        EXPECT_TRUE(memberValues(drainCommands(), "axisNum").empty());
        setStatus(c.row, c.row == kMotorRow ? 1 : 0);
        sim_->clearCommands();
    }
}

// Whatever locks the jog keys, the page's foot line says why, and a press sends nothing; the
// controller's power counts as the link thread last read it. Unlocked, the line goes.
TEST_F(InchingTest, TheFootLineSaysWhyTheKeysAreLocked) {
    const auto announce = [this](int state) {
        setLinkState(state);
        emit Controller::getInstance()->update_network_status(static_cast<TCPState>(state));
    };
    struct Case {
        const char* what;
        std::function<void()> lock;
        std::function<void()> unlock;
        const char* reason;
    };
    const Case cases[] = {
        {"the controller not powered", [&] { announce(1); }, [&] { announce(2); },
         "Jogging is locked: the controller is not powered on."},
        {"no link", [&] { announce(0); }, [&] { announce(2); },
         "Jogging is locked: not connected to the controller."},
        {"motors off", [] { setStatus(kMotorRow, 0); }, [] { setStatus(kMotorRow, 1); },
         "Jogging is locked: the servo is off."},
        {"Auto", [] { setStatus(kModeRow, 2); }, [] { setStatus(kModeRow, 0); },
         "Jogging is locked: the robot is in automatic mode."},
    };
    MoveRobotButton* key = jogKey(InchingWidget::JointPage, 1);
    ASSERT_NE(key, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(key->isEnabled());
        EXPECT_TRUE(inching_->reasonLine() == nullptr || inching_->reasonLine()->reason().isEmpty());
        c.lock();
        EXPECT_FALSE(key->isEnabled());
        ASSERT_NE(inching_->reasonLine(), nullptr);
        EXPECT_EQ(inching_->reasonLine()->reason(), trIn("InchingWidget", c.reason));
        EXPECT_TRUE(inching_->reasonLine()->isVisibleTo(panel_));
        QTest::mousePress(key, Qt::LeftButton);
        QTest::mouseRelease(key, Qt::LeftButton);
        EXPECT_TRUE(memberValues(drainCommands(), "axisNum").empty());
        c.unlock();
        EXPECT_TRUE(key->isEnabled());
        EXPECT_TRUE(inching_->reasonLine()->reason().isEmpty());
        sim_->clearCommands();
    }
    // A press that reaches the key while the controller is not powered is refused by the key too.
    setLinkState(1);
    EXPECT_EQ(key->RobotMove(), 50002);
    EXPECT_FALSE(key->isJogging());
    EXPECT_TRUE(memberValues(drainCommands(), "axisNum").empty());
    announce(2);
}

// The position beside the jog keys is faded while the link cannot vouch for it.
TEST_F(InchingTest, ThePositionIsFadedWhileTheLinkCannotVouchForIt) {
    GridWidget_H* position = inching_->positionGrid(InchingWidget::JointPage);
    ASSERT_NE(position, nullptr);
    ASSERT_TRUE(position->marksStale());
    const auto tick = [&] {
        cycle();
        position->periodicUpdate();
    };
    ASSERT_TRUE(waitFor([&] {
        tick();
        return !position->showsStale();
    }));
    setLinkState(0);
    tick();
    EXPECT_TRUE(position->showsStale());
    EXPECT_TRUE(position->property("stale").toBool());
    EXPECT_FALSE(inching_->settingsGrid()->marksStale()) << "settings are the operator's, not faded";
    setLinkState(2);
    ASSERT_TRUE(waitFor([&] {
        tick();
        return !position->showsStale();
    }));
    EXPECT_FALSE(position->property("stale").toBool());
}

TEST_F(InchingTest, WithoutALinkNothingIsSentAlsoAfterTheReconnect) {
    MoveRobotButton* key = jogKey(InchingWidget::JointPage, 1);
    ASSERT_NE(key, nullptr);
    setLinkState(0);
    EXPECT_EQ(key->RobotMove(), 50002);
    EXPECT_FALSE(key->isJogging());
    setLinkState(2);
    const std::vector<sim::AppliedCommand> sent = drainCommands();
    EXPECT_TRUE(memberValues(sent, "axisNum").empty());
    for (const std::string& flag : memberValues(sent, "pressFlag")) {
        EXPECT_EQ(flag, "0");
    }
}

TEST_F(InchingTest, TheJogMovesWhatTheCoordinateSystemSays) {
    struct Case {
        int coordinate;
        int page;
        const char* moved;
        const char* kept;
    };
    // robCurrentPos shows what the page shows: the joint angles on the joint page, the pose on the
    // other; robTargetPos holds the pose in every frame. Both forms are one arm: the form the jog
    // does not move follows it.
    const Case cases[] = {
        {5, InchingWidget::JointPage, "robCurrentAngel", "robTargetPos"},
        {1, InchingWidget::PosePage, "robCurrentPos", "robCurrentAngel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coordinate);
        sim_->setNumber("coord", c.coordinate);
        setStatus(kCoordinateRow, c.coordinate);
        ASSERT_EQ(inching_->pageStack()->currentIndex(), c.page);
        MoveRobotButton* key = jogKey(c.page, 1);
        ASSERT_NE(key, nullptr);
        const double moved = sim_->number(c.moved, 0).value_or(0);
        const double kept = sim_->number(c.kept, 0).value_or(0);
        QTest::mousePress(key, Qt::LeftButton);
        drainCommands();
        EXPECT_TRUE(waitFor([&] { return sim_->number(c.moved, 0).value_or(0) > moved; }));
        QTest::mouseRelease(key, Qt::LeftButton);
        drainCommands();
        EXPECT_NE(sim_->number(c.kept, 0).value_or(0), kept) << "the other form follows the arm";
        sim::ArmLengths arm;
        double* lengths[6] = {&arm.d1, &arm.a1, &arm.a2, &arm.a3, &arm.d4, &arm.d6};
        for (int i = 0; i < 6; ++i) {
            *lengths[i] = sim_->number("robMacPara", i).value_or(0);
        }
        const sim::FlangePose held = sim::flangePose(arm, sim_->jointAngles());
        const std::array<double, 6> pose = sim_->cartesianPose();
        EXPECT_NEAR(pose[0], held.x, 1e-3);
        EXPECT_NEAR(pose[1], held.y, 1e-3);
        EXPECT_NEAR(pose[2], held.z, 1e-3);
        EXPECT_TRUE(waitFor([&] { return sim_->number("robCurrentPos", 0) == sim_->number(c.moved, 0); }))
            << "the shown position is the moved one";
        sim_->clearCommands();
    }
}

// Choosing the external axes sends the mechanical unit and nothing else: the coordinate box that
// the page then disables shows the tip "extAxis" without sending the coordinate again, and
// enabled again on the way back it shows the stored coordinate without sending it either.
TEST_F(InchingTest, ChoosingTheUnitSendsOnlyTheUnitAndNotTheCoordinateAgain) {
    DynamicWidget* unitRow = inching_->settingsGrid()->dynamicWidgetById(kMechanicalRow);
    ASSERT_NE(unitRow, nullptr);
    auto* units = qobject_cast<DynamicButtonGroup*>(unitRow->controlWidget());
    ASSERT_NE(units, nullptr);
    DynamicWidget* coordinate = inching_->settingsGrid()->dynamicWidgetById(InchingWidget::kCoordinateRow);
    ASSERT_NE(coordinate, nullptr);
    auto* box = qobject_cast<QComboBox*>(coordinate->controlWidget());
    ASSERT_NE(box, nullptr);
    const QString shownCoordinate = box->currentText();
    struct Case {
        int unit;
        const char* button;
        bool coordinateEnabled;
    };
    const Case cases[] = {{1, "extAxis", false}, {0, "Robot", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        BaseButton* button = units->managedAt(c.unit);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        sim_->clearCommands();
        ASSERT_TRUE(click(button));
        // The controller takes the unit; the status poll reports it back.
        drainCommands();
        setStatus(kMechanicalRow, c.unit);
        const std::vector<sim::AppliedCommand> sent = drainCommands();
        EXPECT_EQ(memberValues(sent, "mechanicalUnit"), std::vector<std::string>{std::to_string(c.unit)});
        EXPECT_TRUE(memberValues(sent, "coord").empty()) << "the coordinate was sent again";
        EXPECT_EQ(sim_->integer("coord").value_or(-1), InchingWidget::kJointCoordinate);
        EXPECT_EQ(box->isEnabled(), c.coordinateEnabled);
        EXPECT_EQ(box->currentText(), c.coordinateEnabled ? shownCoordinate : trIn("QObject", "extAxis"));
    }
}

// The coordinate row's caption reads in its own face at the page's real size in both languages,
// whichever unit is jogged: the locked box that shows "extAxis" asks for the room of that word,
// not of its list, and the caption keeps its place.
TEST_F(InchingTest, TheCoordinateCaptionKeepsItsFaceWhileTheExternalAxesAreJogged) {
    ShippedFont font;
    ASSERT_TRUE(applyProgramStyleSheet());
    const QVariant language = GlobalConfig::getInstance()->getValue({"global", "language"}, 1);
    const QVariant menu = GlobalConfig::getInstance()->getValue({"menu_path"}, QString());
    for (const bool chinese : {false, true}) {
        ASSERT_TRUE(usePendantLanguage(chinese));
        // The rows' names in the language, as a language switch reads them again.
        RbParaModel::getInstance()->changeRobotType(6, true);
        // The page's texts are made with it.
        delete panel_;
        panel_ = new ControlPanel(window());
        panel_->resize(realPageSize());
        panel_->show();
        click(panel_->tabRow()->managedAt(ControlPanel::InchingTab));
        inching_ = panel_->inchingPage();
        ASSERT_TRUE(waitFor([this] {
            return inching_->settingsGrid()->dynamicWidgetById(InchingWidget::kCoordinateRow) != nullptr;
        }));
        for (const int unit : {0, 1, 0}) {
            SCOPED_TRACE(std::string(chinese ? "zh_CN" : "en") + (unit == 1 ? ", extAxis" : ", robot"));
            setStatus(kMechanicalRow, unit);
            for (int i = 0; i < 6; ++i) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                inching_->settingsGrid()->repaint();
            }
            DynamicWidget* row = inching_->settingsGrid()->dynamicWidgetById(InchingWidget::kCoordinateRow);
            ASSERT_NE(row, nullptr);
            auto* caption = qobject_cast<ElidedLabel*>(row->titleLabel());
            ASSERT_NE(caption, nullptr);
            EXPECT_FALSE(caption->isElided()) << caption->text().toStdString();
            EXPECT_DOUBLE_EQ(caption->shownScale(), 1.0)
                << caption->fullText().toStdString() << " is drawn smaller, in " << caption->width() << " px";
            auto* box = qobject_cast<DynamicComboBox*>(row->controlWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isEnabled(), unit == 0);
            // The box still shows its whole text, and lies beside the caption, not over it.
            EXPECT_EQ(box->shownText(), box->currentText());
            EXPECT_GE(box->x(), caption->x() + caption->width());
        }
    }
    usePendantLanguage(false);
    loadChinese(false);
    GlobalConfig::getInstance()->setValue({"global", "language"}, language);
    GlobalConfig::getInstance()->setValue({"menu_path"}, menu);
    RbParaModel::getInstance()->changeRobotType(6, true);
    qApp->setStyleSheet(QString());
}

TEST_F(InchingTest, TheMechanicalUnitAndTheCoordinateChooseThePage) {
    struct Case {
        int unit;
        int coordinate;
        int page;
        bool coordinateEnabled;
    };
    const Case cases[] = {
        {0, 5, InchingWidget::JointPage, true},
        {0, 0, InchingWidget::PosePage, true},
        {0, 1, InchingWidget::PosePage, true},
        {0, 4, InchingWidget::PosePage, true},
        {0, 6, InchingWidget::PosePage, true},
        {1, 5, InchingWidget::ExternalPage, false},
        {1, 0, InchingWidget::ExternalPage, false},
        {0, 5, InchingWidget::JointPage, true},
        // Another unit leaves the coordinate control as it was; a coordinate change then shows the
        // external-axis page.
        {2, 1, InchingWidget::ExternalPage, true},
    };
    DynamicWidget* coordinate = inching_->settingsGrid()->dynamicWidgetById(InchingWidget::kCoordinateRow);
    ASSERT_NE(coordinate, nullptr);
    for (bool hidden : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "unit " << c.unit << " coordinate " << c.coordinate
                                            << (hidden ? " while hidden" : ""));
            if (hidden) {
                panel_->hide();
            }
            setStatus(kMechanicalRow, c.unit);
            setStatus(kCoordinateRow, c.coordinate);
            if (hidden) {
                panel_->show();
            }
            EXPECT_EQ(inching_->pageStack()->currentIndex(), c.page);
            EXPECT_EQ(coordinate->controlWidget()->isEnabled(), c.coordinateEnabled);
            if (!c.coordinateEnabled) {
                auto* box = qobject_cast<QComboBox*>(coordinate->controlWidget());
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->currentText(), trIn("QObject", "extAxis")) << "the tip stands in the box";
            }
        }
        setStatus(kMechanicalRow, 0);
    }
    // The position grids show values but take no edits.
    for (int page = 0; page < 3; ++page) {
        for (DynamicWidget* row : inching_->positionGrid(page)->managedWidgets()) {
            ASSERT_NE(row->controlWidget(), nullptr);
            EXPECT_FALSE(row->controlWidget()->isEnabled()) << page;
        }
    }
}

}  // namespace
