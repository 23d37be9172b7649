// The main window against a slow controller, its link thread running as in the program: a start
// that waits for the controller's answers shows the link connecting, never down; the servo key
// and the status strip say a servo command on its way until the controller shows it or refuses
// it; a servo change at the controller reaches the strip.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <atomic>
#include <chrono>
#include <cstdio>

#include "app/main/controller.h"
#include "catalog/iconcatalog.h"
#include "params/linkoutcomes.h"
#include "params/rbparamodel.h"
#include "params/servointent.h"
#include "program/image/program.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "shell/mainwindow.h"
#include "shell/simulationwidget.h"
#include "shell/toolsbar.h"
#include "tests/support/taps.h"
#include "widgets/buttons/toolwidgetbutton.h"
#include "widgets/gridwidget_tool.h"
#include "widgets/iconwidget.h"
#include "widgets/tipwindow.h"
#include "windowfixture.h"

namespace {

using namespace std::chrono_literals;

// Deadlines that only catch "never": a start at 800 ms replies takes a few link cycles of about
// 5 s each.
constexpr int kSlowStartDeadlineMs = 120000;
constexpr int kServoDeadlineMs = 60000;

class SlowLinkTest : public ShownWindowTest {
protected:
    void SetUp() override {
        // A six-axis robot: the status strip has its rows, the motor among them, with their words.
        buildIconTables();
        RbParaModel::getInstance()->changeRobotType(6, true);
        ShownWindowTest::SetUp();
        LinkOutcomes::getInstance()->install();
        TipWindow::getInstance()->clearDialogItems();
    }
    void TearDown() override {
        // A servo command still on its way is settled by its outcome while the link thread runs;
        // then the thread stops: the fixture's own cycles run on this thread.
        waitFor([] { return ServoIntent::getInstance()->pending() == ServoIntent::kNone; }, 10000);
        link_->StopDaemon();
        MurakRobot::Program::getInstance()->joinBackgroundRead();
        sim_->setFault(sim::Fault::DelayReply, false);
        sim_->setFault(sim::Fault::ExceptionReply, false);
        sim_->setReplyDelay(0ms);
        // The next test finds the motors shown off, as the fixture's stand-in starts.
        RbParaModel::getInstance()->updateRobotStatus(2, QStringLiteral("0"));
        if (!link_->IsConnected()) {
            link_->Init();
            link_->Connect();
        }
        ShownWindowTest::TearDown();
    }

    // Replies this late from now on.
    void slowReplies(std::chrono::milliseconds delay) {
        sim_->setReplyDelay(delay);
        sim_->setFault(sim::Fault::DelayReply, true);
    }
    // The link thread runs, as it does once the program connected.
    void runLinkThread() { ASSERT_EQ(link_->StartDaemon(), ResultCode::Success); }

    // The texts the operator reads about the link: the banner (when shown) and the run state.
    QString linkWords() const {
        QStringList words;
        if (window_->banner()->isVisible()) {
            words << window_->banner()->text();
        }
        words << window_->rightToolsBar()->runStateLabel()->text();
        return words.join(QStringLiteral(" | "));
    }
    ToolWidgetButton* motorButton() const {
        for (ToolWidgetButton* button : window_->rightToolsBar()->statusGrid()->statusButtons()) {
            if (button->isServoRow()) {
                return button;
            }
        }
        return nullptr;
    }
    QPushButton* servoKey() const { return window_->simulation()->button(SimulationWidget::kServoKey); }
    // The link up, the controller running, the servo off, and the strip showing it.
    void settleServoOff() {
        sim_->setPowered(true);
        ASSERT_TRUE(sim_->setNumber("enableStatus", 0));
        ASSERT_TRUE(sim_->setNumber("enableType", 0));
        ASSERT_NE(motorButton(), nullptr) << [this] {
            std::string keys;
            for (ToolWidgetButton* button : window_->rightToolsBar()->statusGrid()->statusButtons()) {
                keys += button->row().key.toStdString() + " ";
            }
            return keys;
        }();
        ASSERT_TRUE(waitFor(
            [this] {
                return Controller::getInstance()->tcpState() == TCPState_Run &&
                       motorButton()->text() == ServoIntent::stateText(false) &&
                       !RbParaModel::getInstance()->robotMotorState();
            },
            kServoDeadlineMs))
            << motorButton()->text().toStdString();
    }
    static QString shownTip() {
        auto* text = TipWindow::getInstance()->findChild<QTextEdit*>();
        return text != nullptr ? text->toPlainText() : QString();
    }
};

TEST_F(SlowLinkTest, AStartAgainstSlowRepliesShowsTheLinkConnectingNeverDown) {
    // Down as before the program's start, then the start's own steps: connect, the link thread,
    // the variable image read in the background.
    link_->Release();
    Controller::getInstance()->watchNetwork();
    ASSERT_EQ(Controller::getInstance()->tcpState(), TCPState_NotConnect);
    sim_->setPowered(true);
    slowReplies(800ms);
    ASSERT_EQ(link_->Init(), ResultCode::Success);
    ASSERT_EQ(link_->Connect(), ResultCode::Success);
    runLinkThread();
    std::atomic<bool> read{false};
    ASSERT_TRUE(MurakRobot::Program::getInstance()->loadFromPLCInBackground([&read](int) { read = true; }));
    // The screen's first look after the start's connect, as the main window takes it when built.
    Controller::getInstance()->watchNetwork();

    const QString down = QCoreApplication::translate("QObject", "disconnected controller");
    QStringList seen;
    bool shownDown = false;
    // Every turn of the event loop, as the screen would show it, until the start has its data.
    ASSERT_TRUE(waitFor(
        [&] {
            const QString words = linkWords();
            if (seen.isEmpty() || seen.last() != words) {
                seen << words;
            }
            shownDown = shownDown || words.contains(down) || Controller::getInstance()->tcpState() == 0;
            return read && Controller::getInstance()->tcpState() == TCPState_Run;
        },
        kSlowStartDeadlineMs))
        << seen.join(QStringLiteral(" / ")).toStdString();
    EXPECT_FALSE(shownDown) << seen.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(seen.join(QStringLiteral(" "))
                    .contains(QCoreApplication::translate("QObject", "Connecting to the controller...")))
        << seen.join(QStringLiteral(" / ")).toStdString();
    EXPECT_FALSE(window_->banner()->isVisible());
}

TEST_F(SlowLinkTest, TheServoKeySaysItsCommandUntilTheControllerShowsIt) {
    slowReplies(300ms);
    runLinkThread();
    settleServoOff();

    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(testsupport::tap(servoKey()));
    // At once, before any answer: the key and the strip say what was asked.
    EXPECT_EQ(ServoIntent::getInstance()->pending(), 1);
    EXPECT_EQ(motorButton()->text(), ServoIntent::pendingText(true));
    // (That it fits the strip in the pendant's font is the screen test's.)
    EXPECT_EQ(servoKey()->text(), ServoIntent::keyText(true));
    ASSERT_TRUE(
        waitFor([this] { return motorButton()->text() == ServoIntent::stateText(true); }, kServoDeadlineMs))
        << motorButton()->text().toStdString();
    std::printf("[SlowLinkTest] servo on confirmed on the strip %lld ms after the tap at 300 ms replies\n",
                static_cast<long long>(since.elapsed()));
    EXPECT_EQ(ServoIntent::getInstance()->pending(), ServoIntent::kNone);
    EXPECT_EQ(sim_->number("enableStatus").value_or(-1), 1);
    EXPECT_TRUE(servoKey()->text().isEmpty());
    EXPECT_EQ(TipWindow::getInstance()->dialogCount(), 0);

    // Off, and a second tap while "Motor off…" shows: the key acts on what is shown, so the
    // operator's new word is on, and on is where the controller ends.
    ASSERT_TRUE(testsupport::tap(servoKey()));
    EXPECT_EQ(motorButton()->text(), ServoIntent::pendingText(false));
    ASSERT_TRUE(testsupport::tap(servoKey()));
    EXPECT_EQ(ServoIntent::getInstance()->pending(), 1);
    EXPECT_EQ(motorButton()->text(), ServoIntent::pendingText(true));
    ASSERT_TRUE(waitFor(
        [this] {
            return ServoIntent::getInstance()->pending() == ServoIntent::kNone &&
                   motorButton()->text() == ServoIntent::stateText(true);
        },
        kServoDeadlineMs))
        << motorButton()->text().toStdString();
    EXPECT_EQ(sim_->number("enableStatus").value_or(-1), 1);
}

TEST_F(SlowLinkTest, ARefusedServoCommandShowsTheRefusalAndTheControllersState) {
    slowReplies(300ms);
    runLinkThread();
    settleServoOff();

    // The controller refuses every request: the command is tried and given up.
    sim_->setFault(sim::Fault::ExceptionReply, true);
    ASSERT_TRUE(testsupport::tap(servoKey()));
    EXPECT_EQ(motorButton()->text(), ServoIntent::pendingText(true));
    ASSERT_TRUE(waitFor([] { return TipWindow::getInstance()->dialogCount() > 0; }, kServoDeadlineMs));
    const QString refused = shownTip();
    EXPECT_TRUE(refused.startsWith(
        LinkOutcomes::notWrittenText(QCoreApplication::translate("ServoIntent", "Servo on"), 0)
            .section(':', 0, 0)))
        << refused.toStdString();
    EXPECT_EQ(ServoIntent::getInstance()->pending(), ServoIntent::kNone);
    EXPECT_EQ(motorButton()->text(), ServoIntent::stateText(false));
    EXPECT_TRUE(servoKey()->text().isEmpty());
    sim_->setFault(sim::Fault::ExceptionReply, false);
    TipWindow::getInstance()->clearDialogItems();

    // The link down: refused at once, with the reason.
    link_->StopDaemon();
    link_->Release();
    ASSERT_TRUE(waitFor([] { return Controller::getInstance()->tcpState() == TCPState_NotConnect; }));
    ASSERT_TRUE(testsupport::tap(servoKey()));
    ASSERT_TRUE(waitFor([] { return TipWindow::getInstance()->dialogCount() > 0; }));
    EXPECT_EQ(shownTip(), LinkOutcomes::notWrittenText(QCoreApplication::translate("ServoIntent", "Servo on"),
                                                       ResultCode::LinkNotConnected));
    EXPECT_EQ(ServoIntent::getInstance()->pending(), ServoIntent::kNone);
    EXPECT_EQ(motorButton()->text(), ServoIntent::stateText(false));
}

TEST_F(SlowLinkTest, AServoChangeAtTheControllerReachesTheStrip) {
    slowReplies(300ms);
    runLinkThread();
    settleServoOff();
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    ASSERT_TRUE(
        waitFor([this] { return motorButton()->text() == ServoIntent::stateText(true); }, kServoDeadlineMs))
        << motorButton()->text().toStdString();
    std::printf(
        "[SlowLinkTest] a servo change at the controller shown on the strip after %lld ms at 300 ms "
        "replies\n",
        static_cast<long long>(since.elapsed()));
}

}  // namespace
