// The alarm page: a compile message, an alarm entry and the confirm button.
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "shell/errorcodewidget.h"
#include "shell/mainwindow.h"
#include "tests/support/taps.h"

namespace {

// Builds a real main window for each test, puts a compile message or an alarm entry on its alarm
// page, and reads back the labels and which of the two views is up. Confirm is then tapped, and
// the commands that reach the simulated controller tell the two cases apart: none after a compile
// message, a clearError after an alarm.
class AlarmPageTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        mainWindow_ = new MainWindow(testApp());
        // TearDown closes the window through the controller, so the one registered there must be
        // this one.
        ASSERT_EQ(Controller::getInstance()->getMainWindow(), mainWindow_);
    }
    void TearDown() override {
        Controller::getInstance()->closeMainWindow();
        // Deferred deletes wait for an event loop that does not run here; flushing them destroys
        // anything queued by the close before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A static flag outlives the test, so it is set to true again for the next one.
        MyApplication::loadMainWidget = true;
        LinkedTest::TearDown();
    }
    ErrorCodeWidget* page() const { return mainWindow_->errorCodePage(); }

    MainWindow* mainWindow_ = nullptr;
};

TEST_F(AlarmPageTest, ACompileMessageIsShownReadOnlyAndConfirmWritesNothing) {
    mainWindow_->show();
    const QString text = QStringLiteral("project-thread-module\nline number:3; location:1; bad order\n");
    mainWindow_->showCompileError(text);
    ASSERT_TRUE(page()->isVisible());
    EXPECT_TRUE(page()->compileShown());
    EXPECT_FALSE(page()->detailShown());
    EXPECT_EQ(page()->labelText(ErrorCodeWidget::Title), qobjectTr("program compilation"));
    EXPECT_EQ(page()->labelText(ErrorCodeWidget::CompileMessage), text);

    testsupport::tap(page()->confirmButton());
    EXPECT_FALSE(page()->isVisible()) << "confirm goes back to the page shown before";
    EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "a compile message clears no controller error";
}

TEST_F(AlarmPageTest, AnAlarmEntryFillsTheDetailsAndConfirmClearsTheControllerError) {
    mainWindow_->show();
    // Puts the compile view up first, so the checks below prove that an alarm entry replaces it.
    mainWindow_->showCompileError(QStringLiteral("first"));
    mainWindow_->showErrorInfo(AlarmText{1234, "message", "the cause", "the remedy"});
    EXPECT_TRUE(page()->detailShown());
    EXPECT_FALSE(page()->compileShown());
    EXPECT_EQ(page()->labelText(ErrorCodeWidget::Title), "message");
    EXPECT_EQ(page()->labelText(ErrorCodeWidget::Code), "1234");
    EXPECT_EQ(page()->labelText(ErrorCodeWidget::Cause), "the cause");
    EXPECT_EQ(page()->labelText(ErrorCodeWidget::Solution), "the remedy");
    // The time shown varies from run to run, so only its format is checked.
    EXPECT_TRUE(
        QDateTime::fromString(page()->labelText(ErrorCodeWidget::Time), "yyyy-MM-dd hh:mm:ss").isValid());

    testsupport::tap(page()->confirmButton());
    // Stops the test if delivery fails, before at(0) reads the first command.
    ASSERT_TRUE(deliver(1));
    // The commands are kept: the member found points into them.
    const std::vector<sim::AppliedCommand> commands = sim_->commands();
    const std::string* value = commandMember(commands.at(0), "clearError");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, "1");
}

TEST_F(AlarmPageTest, AnUnknownCodeShowsTheUnknownMessage) {
    // An unknown code still returns true; 987654 gets the fallback title and an empty cause.
    EXPECT_TRUE(page()->updateErrorCodeWidget(987654));
    EXPECT_EQ(page()->labelText(ErrorCodeWidget::Title), qobjectTr("Unknown message."));
    EXPECT_EQ(page()->labelText(ErrorCodeWidget::Cause), QString());
}

}  // namespace
