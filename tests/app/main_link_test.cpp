// The Controller's watch of the controller link against the stand-in: every change of the link
// state is announced and recorded once, the update thread follows it, and the operation log
// drains one text per pass in the order queued.
#include <signal.h>
#include <QSignalSpy>
#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include "app/core/crashreporter.h"
#include "app/main/codedataupdatethread.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/myapplication.h"
#include "main_fixture.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/programmgr.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/tasktimer.h"
#include "shell/mainwindow.h"
#include "sim/controllersim.h"
#include "store/eventlogmodel.h"
#include "tests/support/linkedstandin.h"

namespace {

std::vector<User_sysinfoevent> records() {
    std::vector<User_sysinfoevent> all;
    EventLogModel::getInstance()->getLogModule("entire", all);
    return all;
}

class LinkWatch : public ::testing::Test {
protected:
    void SetUp() override {
        controller = testsupport::startLinkedStandIn(link);
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        link->Release();
        controller->stop();
    }

    std::unique_ptr<sim::ControllerSim> controller;
    MurakRobot::IGeneralEthernet* link = nullptr;
};

TEST_F(LinkWatch, ChangesAreAnnouncedAndRecordedOnce) {
    Controller* c = Controller::getInstance();
    c->update_network();  // settle on the stand-in, powered from its start: the first step is a change
    QSignalSpy changes(c, &Controller::update_network_status);
    QSignalSpy running(c, &Controller::update_network_statusRun);

    // The record each state leaves: level, cause and remedy.
    struct Record {
        int level;
        const char* cause;
        const char* remedy;
    };
    const Record stopped{1, "the controller is not powered on", "Operation The controller is powered on"};
    const Record runs{0, "successfully connect the controller", ""};
    const Record down{2, "disconnected controller", "Checks the connection to the controller."};
    struct Step {
        const char* name;
        std::function<void()> action;
        int state;
        const Record* record;  // null: no change, nothing announced or recorded
    };
    const Step steps[] = {
        {"linked, not powered", [this] { controller->setPowered(false); }, TCPState_Stop, &stopped},
        {"the same state again", [] {}, TCPState_Stop, nullptr},
        {"the controller runs", [this] { controller->setPowered(true); }, TCPState_Run, &runs},
        {"it stops", [this] { controller->setPowered(false); }, TCPState_Stop, &stopped},
        {"it runs again", [this] { controller->setPowered(true); }, TCPState_Run, &runs},
        {"the connection drops", [this] { controller->dropConnections(); }, TCPState_NotConnect, &down},
        {"still down", [] {}, TCPState_NotConnect, nullptr},
    };
    for (const Step& step : steps) {
        const int before = changes.count();
        const std::size_t recordsBefore = records().size();
        step.action();
        c->update_network();
        const bool announced = step.record != nullptr;
        EXPECT_EQ(c->tcpState(), step.state) << step.name;
        EXPECT_EQ(changes.count(), before + (announced ? 1 : 0)) << step.name;
        const std::vector<User_sysinfoevent> after = records();
        ASSERT_EQ(after.size(), recordsBefore + (announced ? 1 : 0)) << step.name;
        if (announced) {
            EXPECT_EQ(changes.last().at(0).value<TCPState>(), step.state) << step.name;
            const User_sysinfoevent& r = after.back();
            EXPECT_EQ(r.process_code, 100002) << step.name;
            EXPECT_EQ(r.event_type, step.record->level) << step.name;
            EXPECT_EQ(r.event_info, "The communication status changes. Procedure") << step.name;
            EXPECT_EQ(r.event_cause, step.record->cause) << step.name;
            EXPECT_EQ(r.event_method, step.record->remedy) << step.name;
        }
        // No main window is registered: the update thread stays paused even while running.
        EXPECT_TRUE(c->updateThread()->isPaused()) << step.name;
    }
    EXPECT_EQ(running.count(), 2);
}

TEST_F(LinkWatch, UpdateThreadRunsWithAWindowAndDrainsTheLogInOrder) {
    Controller* c = Controller::getInstance();
    controller->setPowered(false);
    c->update_network();
    auto* window = new MainWindow(testApp());
    ASSERT_EQ(c->getMainWindow(), window);

    controller->setPowered(true);
    c->update_network();
    ASSERT_EQ(c->tcpState(), TCPState_Run);
    EXPECT_FALSE(c->updateThread()->isPaused());

    const std::size_t before = records().size();
    const QStringList texts{"first", "second", "third"};
    for (const QString& text : texts) {
        c->addOperationLog(text);
    }
    // The queue empties when the last text is taken, a moment before it is written: wait for the records.
    ASSERT_TRUE(waitFor([before] { return records().size() >= before + 3; }, 20000));
    EXPECT_EQ(c->updateThread()->queuedCount(), 0);
    const std::vector<User_sysinfoevent> after = records();
    ASSERT_EQ(after.size(), before + 3);
    for (int i = 0; i < 3; ++i) {
        const User_sysinfoevent& r = after[before + i];
        EXPECT_EQ(r.process_code, 100005);
        // The window exists but is not on screen, so the prefix names no page.
        EXPECT_EQ(QString::fromStdString(r.event_info), QString("OperationButton: 模块: %1 ").arg(texts[i]));
    }

    controller->setPowered(false);
    c->update_network();
    EXPECT_TRUE(c->updateThread()->isPaused());
    c->addOperationLog("waits");
    EXPECT_EQ(c->updateThread()->queuedCount(), 1);
    c->closeMainWindow();
    EXPECT_EQ(c->getMainWindow(), nullptr);
    // Drain the waiting text so that later tests start with an empty queue.
    c->updateThread()->writeOperationLog();
}

TEST_F(LinkWatch, LinkDiagnosticsReachThePendantsLog) {
    GlobalMgr::routeLinkLog();
    LogCapture log;
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    ASSERT_NE(robot, nullptr);
    ASSERT_EQ(link->StartDaemon(), 50001);
    // A run speed is a state command: it is taken once the controller answers.
    ASSERT_TRUE(waitFor([&] { return robot->cmdMgr()->linkUp(); }, 30000));

    // A reply longer than its mailbox is dropped by the mailbox cycle.
    controller->setAutoReply(true);
    controller->setAnnouncedReplyLength(4096);
    controller->setFault(sim::Fault::CorruptReplyHeader, true);
    ASSERT_EQ(robot->programMgr()->setRunSpeed(321), 50001);
    EXPECT_TRUE(waitFor([&] { return log.contains("exceeds the reply mailbox; dropped"); }, 30000))
        << log.text();
    controller->setFault(sim::Fault::CorruptReplyHeader, false);
    controller->setAutoReply(false);

    // A refused keep-alive write.
    controller->setFault(sim::Fault::ExceptionReply, true);
    EXPECT_TRUE(waitFor(
        [&] { return log.contains("[NetWorkWapper::OnKeepAlive] WriteRegister failed. ret:"); }, 30000))
        << log.text();
    controller->setFault(sim::Fault::ExceptionReply, false);
    link->StopDaemon();
}

TEST(LinkThread, GetsTheCrashHandlersSignalStackBeforeItsFirstTask) {
    MurakRobot::TaskTimer::setThreadStartHook(&CrashReporter::prepareThread);
    std::atomic<int> sawStack{-1};
    {
        MurakRobot::TaskTimer timer(5);
        ASSERT_TRUE(timer.addTask([&] {
            stack_t current{};
            sawStack = ::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0 ? 1 : 0;
        }));
        ASSERT_TRUE(timer.setEnabled(true));
        EXPECT_TRUE(waitFor([&] { return sawStack.load() >= 0; }));
    }
    EXPECT_EQ(sawStack.load(), 1);
    MurakRobot::TaskTimer::setThreadStartHook(nullptr);
}

TEST(OperationLogPrefix, NamesTheWindowOnScreen) {
    Controller* c = Controller::getInstance();
    c->closeMainWindow();
    EXPECT_EQ(c->operationLogPrefix(), QString::fromUtf8("模块: "));
    auto* window = new MainWindow(testApp());
    window->show();
    EXPECT_EQ(c->operationLogPrefix(), "Home: ");
    c->closeMainWindow();
    MyApplication::loadMainWidget = false;
}

}  // namespace
