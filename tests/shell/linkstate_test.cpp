// The main window while the link fails: the state strip greys what it cannot know and shows the
// program's run state, and a command that did not reach the controller is shown to the operator
// with what was not written and why.
#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "params/linkoutcomes.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/value.h"
#include "shell/mainwindow.h"
#include "shell/toolsbar.h"
#include "tests/support/statusrows.h"
#include "widgets/gridwidget_tool.h"
#include "widgets/tipwindow.h"
#include "windowfixture.h"

namespace {

class LinkStateTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        LinkOutcomes::getInstance()->install();
        TipWindow::getInstance()->clearDialogItems();
    }
    void TearDown() override {
        sim_->clearRefusals();
        TipWindow::getInstance()->clearDialogItems();
        ShownWindowTest::TearDown();
    }
    // The link state as the Controller's watch announces it.
    void announce(int state) {
        setLinkState(state);
        emit Controller::getInstance()->update_network_status(static_cast<TCPState>(state));
    }
    static QString shownText() {
        auto* text = TipWindow::getInstance()->findChild<QTextEdit*>();
        return text != nullptr ? text->toPlainText() : QString();
    }
};

TEST_F(LinkStateTest, TheStateStripGreysWhatItCannotKnowAndShowsTheRunState) {
    struct Case {
        const char* name;
        int link;
        int running;
        int runMode;
        const char* text;
    };
    const Case cases[] = {
        {"link down, last seen running", 0, 1, 1, "Unknown"},
        {"running a cycle", 2, 1, 1, "Running"},
        {"stepping", 2, 1, 0, "Stepping"},
        {"stopped", 1, 0, 1, "Stopped"},
        {"link down again", 0, 0, 1, "Unknown"},
    };
    RightToolsBar* strip = window_->rightToolsBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RbParaModel::getInstance()->updateRobotStatus(statusrows::kRunModeRow, QString::number(c.runMode));
        RbParaModel::getInstance()->updateRobotStatus(statusrows::kMoveThreadRow, QString::number(c.running));
        announce(c.link);
        EXPECT_EQ(strip->statusGrid()->isEnabled(), c.link != 0);
        EXPECT_EQ(strip->runStateLabel()->isEnabled(), c.link != 0);
        EXPECT_EQ(strip->runStateLabel()->text(), QCoreApplication::translate("RightToolsBar", c.text));
    }
    announce(2);
}

// A controller that answers later than the slow bound is said to be slow under the run state;
// while its status values are older than the stale bound the run state and the status buttons are
// faded. Once it answers in time again both go, the fading after its hold. No exchange of the
// GUI thread's tells it: the bar reads the link's own record.
TEST_F(LinkStateTest, ASlowControllerIsSaidAndWhatItCannotVouchForIsFaded) {
    MurakRobot::RobotLinkHolder& holder = MurakRobot::RobotLinkHolder::getInstance();
    holder.setScreenBounds(300, 500);
    announce(2);
    RightToolsBar* strip = window_->rightToolsBar();
    const auto healthNow = [&] {
        cycle();
        strip->updateLinkHealth();
    };
    ASSERT_TRUE(waitFor([&] {
        healthNow();
        return !strip->linkSlow() && !strip->valuesStale();
    }));
    const QString state = strip->runStateLabel()->text();
    EXPECT_FALSE(strip->runStateLabel()->property("stale").toBool());

    sim_->setReplyDelay(std::chrono::milliseconds(400));
    sim_->setFault(sim::Fault::DelayReply, true);
    healthNow();  // one cycle of several exchanges, each answered 400 ms late
    sim_->clearRequests();
    strip->updateLinkHealth();
    EXPECT_TRUE(sim_->requests().empty()) << "the bar asks the controller nothing";
    EXPECT_TRUE(strip->linkSlow());
    EXPECT_TRUE(strip->valuesStale());
    EXPECT_EQ(strip->runStateLabel()->text(), state + "\n" + RightToolsBar::slowText());
    EXPECT_TRUE(strip->runStateLabel()->property("stale").toBool());
    EXPECT_NE(strip->runStateLabel()->graphicsEffect(), nullptr);
    strip->statusGrid()->periodicUpdate();
    EXPECT_TRUE(strip->statusGrid()->showsStale());
    EXPECT_TRUE(strip->statusGrid()->property("stale").toBool());

    sim_->setFault(sim::Fault::DelayReply, false);
    ASSERT_TRUE(waitFor([&] {
        healthNow();
        return !strip->linkSlow();
    }));
    EXPECT_EQ(strip->runStateLabel()->text(), state);
    ASSERT_TRUE(waitFor([&] {
        healthNow();
        return !strip->valuesStale();
    }));
    EXPECT_FALSE(strip->runStateLabel()->property("stale").toBool());
    EXPECT_EQ(strip->runStateLabel()->graphicsEffect(), nullptr);
    strip->statusGrid()->periodicUpdate();
    EXPECT_FALSE(strip->statusGrid()->showsStale());
    holder.setScreenBounds(0, 0);
}

TEST_F(LinkStateTest, ACommandThatDidNotReachTheControllerIsShown) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> act;
        QString names;
        int result;
        // What the message names, when not the command's variables: the servo key says which.
        QString what;
    };
    const Case cases[] = {
        {"servo key while the link is down",
         [this] {
             // The motors shown off: the key asks for on.
             RbParaModel::getInstance()->updateRobotStatus(statusrows::kMotorRow, QStringLiteral("0"));
             announce(0);
         },
         [] {
             testApp()->matrixKeyPress(19);
             testApp()->matrixKeyRelease(19);
         },
         "enableType", ResultCode::LinkNotConnected, QCoreApplication::translate("ServoIntent", "Servo on")},
        {"parameter write the controller refuses",
         [this] {
             announce(2);
             sim_->refuseWrites(128, 0, 1999, 0);
         },
         [this] {
             ASSERT_EQ(robot_->setValues({{"orientMaxSpeed", MurakRobot::Value(12.5f)}}),
                       ResultCode::Success);
             for (int i = 0; i < 2 * MurakRobot::CmdMgr::kSendAttempts; ++i) {
                 robot_->cmdMgr()->pump();
             }
         },
         "orientMaxSpeed", ResultCode::LinkWriteFailed, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TipWindow::getInstance()->clearDialogItems();
        c.setUp();
        c.act();
        ASSERT_TRUE(waitFor([] { return TipWindow::getInstance()->dialogCount() > 0; }));
        EXPECT_EQ(shownText(), c.what.isEmpty() ? LinkOutcomes::notSentText(c.names, c.result)
                                                : LinkOutcomes::notWrittenText(c.what, c.result));
        EXPECT_TRUE(sim_->commands().empty());
        sim_->clearRefusals();
    }
    announce(2);
}

}  // namespace
