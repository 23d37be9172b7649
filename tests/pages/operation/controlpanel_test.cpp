// The control panel at the stand-in: the operation buttons (repeat clicks, locked while a program
// runs, followed only while shown), the controller restart (never with the motors on, only
// "affirm" writes), the controller's version read again on every show and the user line
// following logins also while hidden.
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "app/main/controller.h"
#include "controlfixture.h"
#include "pages/operation/controlpanel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "store/loginmodel.h"
#include "tests/support/statusrows.h"
#include "widgets/buttongroup.h"
#include "widgets/dynamicwidget.h"
#include "widgets/labels/versionlabel.h"
#include "widgets/tipwindow.h"

namespace {

using statusrows::kMoveThreadRow;

// Adds the panel itself to the fixture. Panels are children of the test's window, so the tests do
// not delete them.
class ControlPanelPageTest : public ControlPanelTest {
protected:
    ControlPanel* makePanel() {
        auto* panel = new ControlPanel(window());
        panel->resize(1000, 560);
        panel->show();
        return panel;
    }
    // The button is a position in the operation row: 0 is start, 1 reset and 2 stop.
    static bool enabled(ControlPanel* panel, int button) {
        return panel->operationButtons()->managedAt(button)->isEnabled();
    }
    static QString panelTr(const char* source) { return trIn("ControlPanel", source); }
};

TEST_F(ControlPanelPageTest, TheTabsInOrderAndRunFirst) {
    // pendingTab is static and could still hold another test's choice, so it is set before the
    // panel is built and shown.
    ControlPanel::pendingTab = 0;
    ControlPanel* panel = makePanel();
    const char* tabs[] = {"Run", "Inching", "CustomKey", "info", "Logout/Res"};
    ASSERT_EQ(panel->tabRow()->managedCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(panel->tabRow()->managedAt(i)->text(), panelTr(tabs[i])) << i;
        EXPECT_EQ(panel->pageStack()->widget(i)->objectName(), "SecondWidgetMain") << i;
    }
    EXPECT_EQ(panel->pageStack()->currentIndex(), 0);
    EXPECT_EQ(ControlPanel::pendingTab, -1) << "the pending tab is taken once";
    ASSERT_NE(panel->runModeControl(), nullptr);
    // A page that is null is refused, and the five tabs stay as they are.
    EXPECT_FALSE(panel->addPage("Panel", "none", nullptr));

    // Later shows keep the operator's choice.
    click(panel->tabRow()->managedAt(3));
    panel->hide();
    panel->show();
    EXPECT_EQ(panel->pageStack()->currentIndex(), 3);
}

// Two quick taps must not be merged into one: each adds its own startStop of 0 and its own log
// line.
TEST_F(ControlPanelPageTest, StopTwiceSendsTwoStops) {
    ControlPanel* panel = makePanel();
    BaseButton* stop = panel->operationButtons()->managedAt(2);
    EXPECT_EQ(stop->text(), panelTr("stop"));
    click(stop);
    click(stop);
    EXPECT_EQ(memberValues(drainCommands(), "startStop"), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(countLines("[ControlPanel::operationClick] index = 2"), 2);
}

TEST_F(ControlPanelPageTest, AnOperationAnswersWhatTheModelAnswered) {
    ControlPanel* panel = makePanel();
    struct Case {
        const char* what;
        int index;
        bool tipPending;
        int result;
    };
    // A stop that is taken and a reset that opens its question both answer 50001. The same reset
    // with a message already waiting answers 50002, as does an index without a button.
    const Case cases[] = {
        {"stop, taken", 2, false, 50001},
        {"reset asks", 1, false, 50001},
        {"reset while a message waits", 1, true, 50002},
        {"no such operation", 7, false, 50002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case leaves its own question open. Without this clear, a later case would
        // start with a message waiting whatever its tipPending says.
        TipWindow::getInstance()->clearDialogItems();
        if (c.tipPending) {
            TipWindow::getInstance()->addDialogItem(TipWindow::Information, "t", "waiting", {}, QString(),
                                                    "ok");
        }
        EXPECT_EQ(panel->operationClick(c.index), c.result);
    }
    TipWindow::getInstance()->clearDialogItems();
}

// Follows one status row through the panel: 1 locks start, reset and the run mode, 0 frees them
// again, and stop stays usable throughout because it is what ends a running program.
TEST_F(ControlPanelPageTest, ARunningProgramLocksStartResetAndRunModeWhileShown) {
    ControlPanel* panel = makePanel();
    QWidget* runMode = panel->runModeControl()->controlWidget();
    ASSERT_NE(runMode, nullptr);
    setStatus(kMoveThreadRow, 1);
    EXPECT_FALSE(enabled(panel, 0));
    EXPECT_FALSE(enabled(panel, 1));
    EXPECT_TRUE(enabled(panel, 2)) << "stop stays";
    EXPECT_FALSE(runMode->isEnabled());
    setStatus(kMoveThreadRow, 0);
    EXPECT_TRUE(enabled(panel, 0));
    EXPECT_TRUE(enabled(panel, 1));
    EXPECT_TRUE(runMode->isEnabled());

    // Hidden, the panel follows nothing; the next show catches up.
    panel->hide();
    // The program starts while the panel is hidden, so start still reads as enabled; the lock
    // appears only when show reads the row again.
    setStatus(kMoveThreadRow, 1);
    EXPECT_TRUE(enabled(panel, 0));
    panel->show();
    EXPECT_FALSE(enabled(panel, 0));
    EXPECT_FALSE(enabled(panel, 1));
    EXPECT_FALSE(runMode->isEnabled());
}

TEST_F(ControlPanelPageTest, RestartNeverWithTheMotorsOnAndOnlyAffirmWrites) {
    struct Case {
        const char* what;
        int motors;
        bool boxShown;
        bool affirm;
        std::vector<std::string> writes;
    };
    // With the motors on, the tap opens no box and writes nothing. With them off, the box opens,
    // and only affirm yields a single softStart of 1; cancel yields an empty list.
    const Case cases[] = {
        {"motors on", 1, false, false, {}},
        {"motors off, cancel", 0, true, false, {}},
        {"motors off, affirm", 0, true, true, {"1"}},
    };
    ControlPanel* panel = makePanel();
    click(panel->tabRow()->managedAt(ControlPanel::LogoutTab));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim_->setNumber("enableStatus", c.motors);
        ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
        sim_->clearCommands();
        click(panel->restartButton());
        ASSERT_EQ(pendingTips(), c.boxShown ? 1 : 0);
        if (c.boxShown) {
            ASSERT_TRUE(answerTip(c.affirm));
        }
        EXPECT_EQ(memberValues(drainCommands(), "softStart"), c.writes);
        // No message may stay behind, since the next case counts from zero.
        EXPECT_EQ(pendingTips(), 0);
    }
    EXPECT_EQ(sim_->integer("softStart"), 0) << "the stand-in took the request and cleared it";
}

TEST_F(ControlPanelPageTest, TheControllerVersionIsReadOnEveryShow) {
    ControlPanel* panel = makePanel();
    auto* firmware = panel->findChild<VersionLabel*>("controllerFirmware");
    auto* date = panel->findChild<VersionLabel*>("controllerDate");
    ASSERT_NE(firmware, nullptr);
    ASSERT_NE(date, nullptr);
    for (int major : {7, 8}) {
        // Hiding first makes the later show a real change from hidden to shown; calling show on a
        // visible widget would do nothing.
        panel->hide();
        sim_->setNumber("robVersionMajor_t", major);
        // The date is packed with one decimal digit per hexadecimal digit: 0x20260314 reads as
        // 2026, 03, 14 and is shown as 2026/03/14. Both numbers change between the passes, so a
        // value kept from the first show would fail the second.
        sim_->setNumber("robBuildData", major == 7 ? 0x20260314 : 0x20261231);
        ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
        panel->show();
        click(panel->tabRow()->managedAt(ControlPanel::InfoTab));
        EXPECT_TRUE(firmware->valueText().startsWith(QStringLiteral("KCU-V%1.").arg(major)))
            << firmware->valueText().toStdString();
        EXPECT_EQ(date->valueText(), major == 7 ? "2026/03/14" : "2026/12/31");
    }
}

// The panel is built at its first show: what changed before it, while nothing of it followed the
// models, shows at once.
TEST_F(ControlPanelPageTest, BuiltAtItsFirstShowItShowsWhatChangedBefore) {
    // makePanel is not used here because it shows the panel at once, and this test needs the time
    // between construction and first show.
    auto* panel = new ControlPanel(window());
    panel->resize(1000, 560);
    setStatus(kMoveThreadRow, 1);
    emit Controller::getInstance()->loginModel()->setCurUserName(QStringLiteral("engineer"));
    // Creating and resizing the panel builds nothing yet, so the status and the login above
    // reached no control; show has to fetch both.
    EXPECT_FALSE(panel->isBuilt());
    panel->show();
    ASSERT_TRUE(panel->isBuilt());
    EXPECT_FALSE(enabled(panel, 0));
    EXPECT_FALSE(enabled(panel, 1));
    EXPECT_FALSE(panel->runModeControl()->controlWidget()->isEnabled());
    EXPECT_EQ(panel->userLabel()->text(), panelTr("CurUser-%1").arg(trIn("QObject", "engineer")));
    EXPECT_EQ(panel->pageStack()->currentIndex(), ControlPanel::RunTab);
    // The row must also be followed after the late build, not just read once.
    setStatus(kMoveThreadRow, 0);
    EXPECT_TRUE(enabled(panel, 0));
}

// The user line differs from the operation buttons, which stop following while hidden. Two logins
// are sent without a show in between, and the second must replace the first.
TEST_F(ControlPanelPageTest, TheUserLineFollowsLoginsAlsoWhileHidden) {
    ControlPanel* panel = makePanel();
    panel->hide();
    LoginModel* login = Controller::getInstance()->loginModel();
    emit login->setCurUserName(QStringLiteral("engineer"));
    EXPECT_EQ(panel->userLabel()->text(), panelTr("CurUser-%1").arg(trIn("QObject", "engineer")));
    emit login->setCurUserName(QStringLiteral("operator"));
    EXPECT_EQ(panel->userLabel()->text(), panelTr("CurUser-%1").arg(trIn("QObject", "operator")));
}

}  // namespace
