// The main window while the link fails: the state strip greys what it cannot know and shows the
// program's run state, and a command that did not reach the controller is shown to the operator
// with what was not written and why.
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
#include "robotlink/value.h"
#include "shell/mainwindow.h"
#include "shell/toolsbar.h"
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
        RbParaModel::getInstance()->updateRobotStatus(4, QString::number(c.runMode));
        RbParaModel::getInstance()->updateRobotStatus(5, QString::number(c.running));
        announce(c.link);
        EXPECT_EQ(strip->statusGrid()->isEnabled(), c.link != 0);
        EXPECT_EQ(strip->runStateLabel()->isEnabled(), c.link != 0);
        EXPECT_EQ(strip->runStateLabel()->text(), QCoreApplication::translate("RightToolsBar", c.text));
    }
    announce(2);
}

TEST_F(LinkStateTest, ACommandThatDidNotReachTheControllerIsShown) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> act;
        QString names;
        int result;
    };
    const Case cases[] = {
        {"servo key while the link is down", [this] { announce(0); },
         [] {
             testApp()->matrixKeyPress(19);
             testApp()->matrixKeyRelease(19);
         },
         "enableType", ResultCode::LinkNotConnected},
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
         "orientMaxSpeed", ResultCode::LinkWriteFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TipWindow::getInstance()->clearDialogItems();
        c.setUp();
        c.act();
        ASSERT_TRUE(waitFor([] { return TipWindow::getInstance()->dialogCount() > 0; }));
        EXPECT_EQ(shownText(), LinkOutcomes::notSentText(c.names, c.result));
        EXPECT_TRUE(sim_->commands().empty());
        sim_->clearRefusals();
    }
    announce(2);
}

}  // namespace
