// The pop-up message box, the dialog base and the full-screen veil behind open dialogs.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "app/main/controller.h"
#include "fixture.h"
#include "params/rbparamodel.h"
#include "robotlink/robotlinkholder.h"
#include "shell/loginwidget.h"
#include "tests/support/taps.h"
#include "tests/support/tipbox.h"
#include "widgets/dialogs/basedialog.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace {
using testsupport::pressTipButton;
using testsupport::shownText;
using testsupport::shownTitle;
using testsupport::tipButton;
using testsupport::tips;

// Exercises a message box that stacks its messages, the dialogs that share one veil with it, and
// the robot and link events that clear or close them. The newest message is on screen; a button
// press, a handle, a clear or an event takes messages out and runs the matching action or none.
// Test actions append their names to a list, which shows what ran and in which order. The box and
// the veil outlive a test, so the fixtures reset both, and the veil's open count shows whether
// each opening was given back.
FullscreenDialog* veil() {
    return FullscreenDialog::getInstance();
}

// Leaves the box empty and the veil unused, whatever a test did.
void resetDialogs() {
    // Clearing runs the pending cancels, and those made by record() write to the fixture's list,
    // which still exists in TearDown. Hiding covers a box shown with no message in it. The veil
    // comes last, so that no count is left over.
    tips()->clearDialogItems();
    tips()->hide();
    veil()->release();
}

// Counts how often the veil is shown.
class ShowCounter : public QObject {
public:
    // The filter sits on the watched widget and sees its events before the widget does. Qt drops
    // it when the counter is destroyed.
    explicit ShowCounter(QWidget* watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        // False lets the event go on to the widget, so counting does not change how the veil
        // behaves.
        return false;
    }
};
}  // namespace

class TipWindowTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        resetDialogs();
    }
    void TearDown() override {
        // Done before the base class takes its part down, and while the list the cancels write to
        // is still there.
        resetDialogs();
        WidgetTest::TearDown();
    }

    // Names of the actions that ran, in the order they ran. Tests that go through several cases
    // empty it between them.
    std::vector<std::string> ran_;

    // The name is copied into the action, so the caller's string may go; the fixture itself must
    // outlive the action.
    std::function<void()> record(const std::string& what) {
        return [this, what] { ran_.push_back(what); };
    }
    // The title makes all the other texts: "first" gives the text "first text" and the entries
    // "first cancel" and "first affirm". The cancel action comes before the affirm action, in the
    // same order as the button labels.
    void pushQuestion(const QString& title) {
        const std::string name = title.toStdString();
        tips()->addDialogItem(TipWindow::Question, title, title + " text", record(name + " cancel"),
                              record(name + " affirm"), "cancel", "affirm");
    }
};

TEST_F(TipWindowTest, AnsweringShowsTheMessageBeneathThenHidesTheBox) {
    pushQuestion("first");
    pushQuestion("second");
    EXPECT_EQ(tips()->dialogCount(), 2);
    EXPECT_TRUE(tips()->isVisible());
    EXPECT_EQ(shownTitle(), "second");
    EXPECT_EQ(shownText(), "second text");
    EXPECT_EQ(veil()->openCount(), 1) << "the veil opens once per showing of the box, not per message";

    // The press answers "second" alone, because it is on top; "first" comes back without being
    // pushed again.
    pressTipButton("AffirmButton");
    EXPECT_EQ(ran_, (std::vector<std::string>{"second affirm"}));
    EXPECT_EQ(shownTitle(), "first");
    EXPECT_TRUE(tips()->isVisible());

    // The OFF button is the cancel. With the last message gone the box hides and gives its single
    // veil opening back, so the count goes from 1 to 0.
    pressTipButton("AffirmButtonOFF");
    EXPECT_EQ(ran_, (std::vector<std::string>{"second affirm", "first cancel"}));
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_FALSE(tips()->isVisible());
    EXPECT_TRUE(veil()->isHidden());
    EXPECT_EQ(veil()->openCount(), 0);
}

TEST_F(TipWindowTest, AnActionRunsAfterItsMessageIsGoneAndWhatItPushesGoesOnTop) {
    pushQuestion("beneath");
    QString shownWhenRun;
    // With one action given instead of two, it belongs to the affirm button.
    tips()->addDialogItem(
        TipWindow::Information, "asks", "text",
        [&] {
            shownWhenRun = shownTitle();
            // Pushed from inside the action. If the answered message were taken out only after its
            // action, this notice would be on top by then and would go in its place.
            tips()->addDialogItem(TipWindow::Notice, "pushed", "text", {}, QString(), "affirm");
        },
        "cancel", "affirm");
    pressTipButton("AffirmButton");
    EXPECT_EQ(shownWhenRun, "beneath");
    // Two messages, less the answered one, plus the pushed one.
    EXPECT_EQ(tips()->dialogCount(), 2);
    EXPECT_EQ(shownTitle(), "pushed");
    EXPECT_FALSE(tipButton("AffirmButtonOFF")->isVisible()) << "a notice has no cancel button";
    pressTipButton("AffirmButton");
    EXPECT_EQ(shownTitle(), "beneath");
}

TEST_F(TipWindowTest, ClosingByHandleBeneathTheShownMessageTakesOutOneAndRunsNoAction) {
    // showMessage takes the same arguments as addDialogItem and gives back a handle, by which the
    // message can be closed later without a press.
    const TipHandle oldest =
        tips()->showMessage(TipWindow::Question, "oldest", "oldest text", record("oldest cancel"),
                            record("oldest affirm"), "cancel", "affirm");
    const TipHandle middle =
        tips()->showMessage(TipWindow::Question, "middle", "middle text", record("middle cancel"),
                            record("middle affirm"), "cancel", "affirm");
    pushQuestion("newest");
    int announced = 0;
    // Connected after the three pushes, so their own announcements are not counted.
    QObject::connect(tips(), &TipWindow::tipWidgetChange, window(),
                     [&](const TipDialogItem&) { ++announced; });
    // closeMessage answers 50001 when it took a message out, and 50002 when the handle names none,
    // as for a second close or a default handle.
    EXPECT_EQ(tips()->closeMessage(oldest), 50001);
    EXPECT_EQ(tips()->dialogCount(), 2);
    EXPECT_EQ(announced, 0) << "the message on screen is left as it is";
    EXPECT_EQ(shownTitle(), "newest");

    // Gone, or never a message: nothing more goes.
    EXPECT_EQ(tips()->closeMessage(oldest), 50002);
    EXPECT_EQ(tips()->closeMessage(TipHandle()), 50002);
    EXPECT_EQ(tips()->dialogCount(), 2);
    EXPECT_EQ(announced, 0);

    // Three messages, less the oldest by its handle and the newest by this press, leave only the
    // middle one.
    pressTipButton("AffirmButtonOFF");
    EXPECT_EQ(shownTitle(), "middle") << "the oldest is gone";
    // Closing the last message by its handle also hides the box, and this is the one close that
    // writes the log line counted below.
    EXPECT_EQ(tips()->closeMessage(middle), 50001);
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_FALSE(tips()->isVisible());
    // Only the pressed cancel ran; the two messages closed by handle left no entry.
    EXPECT_EQ(ran_, (std::vector<std::string>{"newest cancel"}));
    EXPECT_EQ(countLines("[TipWindow::closeMessage] vecDialog_ is empty, hide dialog;"), 1);
}

TEST_F(TipWindowTest, APressOnAnEmptyBoxRunsAndRemovesNothing) {
    // Shown directly, without a message, so both buttons can be tapped while there is nothing to
    // answer.
    tips()->show();
    testsupport::tap(tipButton("AffirmButton"));
    testsupport::tap(tipButton("AffirmButtonOFF"));
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_TRUE(ran_.empty());
    // None of these lines may appear: the taps must stop before the removal of a message.
    EXPECT_EQ(countLines("[TipWindow::removeDialogItem] vecDialog_.empty,The popover closes completely;"), 0);
}

// A notice whose work does not end gets its way out once its patience is spent: it says so and
// takes a close button; a notice whose work ends in time, and a question, are left alone.
TEST_F(TipWindowTest, ANoticeStillStandingAfterItsPatienceSaysSoAndCanBeClosed) {
    // Kept to be put back at the end, since the setting stays on the box that the other tests use
    // too.
    const int patience = tips()->noticePatience();
    // In milliseconds. The text and the log line further down call it 1 s, so the seconds shown
    // are not cut down to 0.
    tips()->setNoticePatience(300);
    // Counted past the patience by a timer of its own.
    auto waitPastPatience = [] {
        int ticks = 0;
        QTimer counter;
        QObject::connect(&counter, &QTimer::timeout, [&ticks] { ++ticks; });
        counter.start(100);
        // Six ticks of 100 ms make 600 ms, twice the patience set above. The ticks come only while
        // events are handled, and the notice gets its chance to turn in the same wait.
        EXPECT_TRUE(waitFor([&ticks] { return ticks >= 6; }));
    };

    // Ended in time: nothing more is said.
    const TipHandle quick = tips()->showNotice(TipWindow::Information, "quick", "under way");
    // Closed at once, well within the 300 ms, so the wait below must not bring it back or change
    // what is shown.
    EXPECT_TRUE(quick.close());
    const TipHandle asked =
        tips()->showMessage(TipWindow::Question, "asked", "text", {}, record("affirm"), "cancel", "affirm");
    waitPastPatience();
    EXPECT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), "asked");
    EXPECT_EQ(shownText(), "text") << "a question is never turned";
    EXPECT_TRUE(asked.isOpen());
    pressTipButton("AffirmButton");

    // Hanging, first under a question, then shown.
    const TipHandle hung = tips()->showNotice(TipWindow::Information, "Compile Project", "under way");
    EXPECT_FALSE(tipButton("AffirmButton")->isVisible());
    pushQuestion("over it");
    waitPastPatience();
    EXPECT_EQ(shownTitle(), "over it") << "the operator's question stays on screen";
    EXPECT_TRUE(hung.isOpen());
    pressTipButton("AffirmButton");
    EXPECT_EQ(shownTitle(), "Compile Project");
    // The notice's own text stays as the first line and the added sentence starts on a new one.
    EXPECT_TRUE(shownText().startsWith("under way\n")) << shownText().toStdString();
    // Looked up through the same translation call as a shown text would be, so the check does not
    // depend on the language loaded.
    EXPECT_TRUE(shownText().contains(
        QCoreApplication::translate("QObject",
                                    "Not finished after %1 s. Close this notice to go on; a result that "
                                    "still comes is shown then.")
            .arg(1)))
        << shownText().toStdString();
    // Shown as Information at first, the notice has changed its type. It is the only message left
    // at this point, so the last item is the notice.
    EXPECT_EQ(tips()->pendingItems().back().type, TipWindow::Warning);
    EXPECT_FALSE(tipButton("AffirmButtonOFF")->isVisible());
    ASSERT_TRUE(tipButton("AffirmButton")->isVisible());
    EXPECT_EQ(tipButton("AffirmButton")->text(), QCoreApplication::translate("QObject", "close"));
    EXPECT_EQ(
        countLines("[TipWindow::noticeOverdue] work not ended after 1 s, the notice gets a close button; "
                   "title = Compile Project"),
        1);
    EXPECT_TRUE(veil()->isVisible());
    pressTipButton("AffirmButton");
    EXPECT_FALSE(hung.isOpen());
    EXPECT_FALSE(tips()->isVisible());
    EXPECT_FALSE(veil()->isVisible()) << "the pendant is free again";
    // The work that ends after all closes nothing else.
    pushQuestion("later");
    // The operator has closed the notice already, so its handle reports false and the question
    // pushed since stays.
    EXPECT_FALSE(hung.close());
    EXPECT_EQ(shownTitle(), "later");
    // One entry for the first question and one for the question over the notice; closing the
    // notice itself ran nothing.
    EXPECT_EQ(ran_, (std::vector<std::string>{"affirm", "over it affirm"}));
    tips()->setNoticePatience(patience);
}

// A notice whose work tells how far it has come shows the figure once its patience is spent, and
// follows it while it stands; its handle still closes it when the work ends.
TEST_F(TipWindowTest, AnOverdueNoticeShowsHowFarItsWorkHasCome) {
    const int patience = tips()->noticePatience();
    tips()->setNoticePatience(300);
    // The value -1 means that nothing is known yet, and the notice then shows no figure.
    std::atomic<int> percent{-1};
    const TipHandle notice = tips()->showNotice(TipWindow::Information, "Down Project", "under way");
    // The function is asked again while the notice stands, so changing the variable is enough to
    // change the figure. It reads a local by reference, and the notice is closed before that local
    // goes.
    ASSERT_TRUE(notice.setProgress([&percent] { return percent.load(); }));
    const QString overdue = QCoreApplication::translate("QObject",
                                                        "Not finished after %1 s. Close this notice to go "
                                                        "on; a result that still comes is shown then.")
                                .arg(1);
    EXPECT_TRUE(waitFor([&] { return shownText().contains(overdue); })) << shownText().toStdString();
    EXPECT_FALSE(shownText().contains("Done so far")) << "nothing known, no figure";
    percent = 35;
    // The figure right under the notice's own text.
    EXPECT_TRUE(waitFor([&] { return shownText() == "under way\nDone so far: 35 %\n" + overdue; }))
        << shownText().toStdString();
    percent = 80;
    // The new figure takes the place of the old one; a second line with 80 % below the 35 % would
    // fail the comparison.
    EXPECT_TRUE(waitFor([&] { return shownText() == "under way\nDone so far: 80 %\n" + overdue; }))
        << shownText().toStdString();
    EXPECT_TRUE(notice.close());
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_FALSE(TipHandle().setProgress([] { return 0; })) << "a default handle names no notice";
    tips()->setNoticePatience(patience);
}

TEST_F(TipWindowTest, ClearingRunsEveryCancelOldestFirstAndDropsWhatTheyPush) {
    pushQuestion("a");
    // Both actions are given here, the cancel first and an empty affirm after it.
    tips()->addDialogItem(
        TipWindow::Warning, "b", "text",
        [this] {
            ran_.push_back("b cancel");
            tips()->addDialogItem(TipWindow::Error, "pushed meanwhile", "text", {}, QString(), "affirm");
        },
        {}, "cancel", "affirm");
    // Clearing must pass over a message without a cancel action, which therefore leaves no entry
    // in the list.
    tips()->addDialogItem(TipWindow::Notice, "no cancel action", "text", {}, QString(), "affirm");
    pushQuestion("c");
    tips()->clearDialogItems();
    // The order is that of pushing, although "c" was the one on screen. What "b" pushed while the
    // box was being emptied is gone as well, so the count below is 0.
    EXPECT_EQ(ran_, (std::vector<std::string>{"a cancel", "b cancel", "c cancel"}));
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_FALSE(tips()->isVisible());
    EXPECT_TRUE(veil()->isHidden());
}

// A notice shown for work under way, and whatever the operator is shown meanwhile: the handle
// takes out its own message only, wherever it sits, and leaves the one on screen as it is.
TEST_F(TipWindowTest, AHandleClosesItsOwnMessageOnlyWhereverItSits) {
    struct Case {
        const char* name;
        int above;  // questions pushed after the notice
        int below;  // questions pushed before it
    };
    const Case cases[] = {
        {"alone", 0, 0}, {"under a question", 1, 0}, {"between two", 1, 1}, {"under two", 2, 0}};
    // Each round builds its stack from the bottom up: the questions below, the notice, then the
    // questions above.
    for (const Case& c : cases) {
        resetDialogs();
        // Emptied after the reset and not before it, because the reset runs the cancels of the
        // questions left from the round before.
        ran_.clear();
        for (int i = 0; i < c.below; ++i) {
            pushQuestion(QString("below%1").arg(i));
        }
        const TipHandle notice = tips()->showNotice(TipWindow::Information, "work", "under way");
        EXPECT_FALSE(tipButton("AffirmButton")->isVisible()) << c.name << ": a notice has no buttons";
        for (int i = 0; i < c.above; ++i) {
            pushQuestion(QString("above%1").arg(i));
        }
        // Read before the close, to compare with the title afterwards.
        const QString onScreen = shownTitle();
        int announced = 0;
        const QMetaObject::Connection counting =
            QObject::connect(tips(), &TipWindow::tipWidgetChange, window(),
                             [&announced](const TipDialogItem&) { ++announced; });
        EXPECT_TRUE(notice.isOpen()) << c.name;
        EXPECT_TRUE(notice.close()) << c.name;
        // The counter belongs to this round. Left connected, it would be written to by the pushes
        // of the next round, after it is gone.
        QObject::disconnect(counting);
        EXPECT_FALSE(notice.isOpen()) << c.name;
        EXPECT_FALSE(notice.close()) << c.name << ": closed once";
        EXPECT_EQ(tips()->closeMessage(notice), 50002) << c.name;
        // For "between two" that is 1 + 1 = 2 questions left, for "alone" none.
        EXPECT_EQ(tips()->dialogCount(), c.above + c.below) << c.name;
        EXPECT_TRUE(ran_.empty()) << c.name << ": no action runs";
        if (c.above > 0) {
            EXPECT_EQ(shownTitle(), onScreen) << c.name << ": the operator's message stays";
            EXPECT_EQ(announced, 0) << c.name;
        } else if (c.below > 0) {
            EXPECT_EQ(shownTitle(), "below0") << c.name << ": the one beneath is shown";
        }
        // Box and veil stay only while a question is left: "alone" gives 0 and both are hidden.
        EXPECT_EQ(tips()->isVisible(), c.above + c.below > 0) << c.name;
        EXPECT_EQ(veil()->isVisible(), c.above + c.below > 0) << c.name;
    }
}

// A handle outlives its message: once the message was answered or cleared, closing it touches
// none of the messages shown since, even at the same place.
TEST_F(TipWindowTest, AHandleOfAMessageThatIsGoneClosesNothing) {
    const TipHandle answered = tips()->showMessage(TipWindow::Question, "answered", "text", {},
                                                   record("affirm"), "cancel", "affirm");
    pressTipButton("AffirmButton");
    EXPECT_FALSE(answered.isOpen());
    const TipHandle cleared = tips()->showNotice(TipWindow::Information, "cleared", "text");
    tips()->clearDialogItems();
    EXPECT_FALSE(cleared.isOpen());
    // Pushed into an emptied box, so it takes the place the two earlier messages had.
    pushQuestion("later");
    EXPECT_FALSE(answered.close());
    EXPECT_FALSE(cleared.close());
    EXPECT_FALSE(TipHandle().close()) << "a default handle names nothing";
    EXPECT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), "later");
    // The entry is from the press at the start; clearing the notice and the three failed closes
    // added nothing.
    EXPECT_EQ(ran_, (std::vector<std::string>{"affirm"}));
}

// The box asks and waits for the answer in a loop of its own, modal to nothing: the window
// beside it (the drawn pendant keys) still takes a press meanwhile.
TEST_F(TipWindowTest, AskWaitsForTheAnswerWithoutBlockingOtherWindows) {
    auto* beside = new QPushButton("beside", window());
    window()->show();
    // The presses below go through the native window, which has to be on screen before it can take
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool affirmed;
    };
    // Each case ends the wait in another way. Clearing counts as a cancel, so ask() gives false
    // although no button was pressed.
    const Case cases[] = {
        {"affirm", [] { pressTipButton("AffirmButton"); }, true},
        {"cancel", [] { pressTipButton("AffirmButtonOFF"); }, false},
        {"cleared by a state change", [] { emit RbParaModel::getInstance()->changeRobotMode(RobotModeAuto); },
         false},
    };
    for (const Case& c : cases) {
        QSignalSpy pressed(beside, &QPushButton::pressed);
        // Starts as true, so the test fails if the function below never gets as far as looking.
        bool blocked = true;
        // From inside the wait, once the question is on screen.
        QTimer::singleShot(0, window(), [&] {
            ASSERT_TRUE(waitFor([] { return tips()->isVisible() && shownTitle() == "asked"; }));
            blocked = QApplication::activeModalWidget() != nullptr || tips()->isModal();
            // Through the window system, where a modal box would hold the press back.
            const QPoint at = beside->mapTo(window(), beside->rect().center());
            // The press goes to the window, not to the button, so the button's centre was first
            // turned into window coordinates.
            QTest::mousePress(window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            c.answer();
        });
        // Comes back only after the answer was given from the timer's function, so the locals
        // captured there are still alive when it runs.
        EXPECT_EQ(tips()->ask(TipWindow::Question, "asked", "text", "cancel", "affirm"), c.affirmed)
            << c.name;
        EXPECT_FALSE(blocked) << c.name;
        EXPECT_EQ(pressed.count(), 1) << c.name;
        EXPECT_EQ(tips()->dialogCount(), 0) << c.name;
    }
}

TEST_F(TipWindowTest, TheTypePicksThePictureAndWhereTitleAndTextSit) {
    struct Case {
        int type;
        bool picture;
    };
    // Types 3, 4 and 5 show the picture. The others, 9 included, go without it.
    const Case cases[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, true}, {9, false}};
    auto* grid = tips()->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    // Gives the row and column of a widget in the box's grid; the spans are read too, as the call
    // asks for them, but not used.
    auto at = [grid](QWidget* widget) {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        return std::make_pair(row, column);
    };
    QPushButton* picture = tips()->findChild<QPushButton*>("TransparentNone");
    QLabel* title = tips()->findChild<QLabel*>("MyCommonLabelF18Bold");
    QTextEdit* text = tips()->findChild<QTextEdit*>("MyCommonLabelF16");
    for (const Case& c : cases) {
        // Nothing is closed between the rounds, so the messages pile up and each check sees the
        // newest. Type 1 gets no cancel label and is the one expected without a cancel button.
        tips()->addDialogItem(c.type, "title", "text", {}, c.type == 1 ? QString() : "cancel", "affirm");
        // With a picture, it sits at row 0, column 0, the title at 0, 1 and the text at 1, 1.
        // Without one, title and text move to column 0 and the hidden picture to 0, 1, so no empty
        // column is left in front of them.
        const int column = c.picture ? 1 : 0;
        EXPECT_EQ(picture->isVisible(), c.picture) << c.type;
        EXPECT_EQ(at(picture), std::make_pair(0, c.picture ? 0 : 1)) << c.type;
        EXPECT_EQ(at(title), std::make_pair(0, column)) << c.type;
        EXPECT_EQ(at(text), std::make_pair(1, column)) << c.type;
        EXPECT_EQ(tipButton("AffirmButtonOFF")->isVisible(), c.type != 1) << c.type;
        EXPECT_TRUE(tipButton("AffirmButton")->isVisible()) << c.type;
    }
    // The size holds after messages of every type in the table.
    EXPECT_EQ(tips()->size(), QSize(480, 244));
}

TEST_F(TipWindowTest, TheTopRuleTakesTheColourOfTheType) {
    // Draws the box into an image and takes the pixel in the middle of its third row from the top;
    // at 480 pixels wide that is x = 240, y = 2.
    auto ruleAt = [] {
        const QImage shot = tips()->grab().toImage();
        return QColor(shot.pixel(shot.width() / 2, 2));
    };
    tips()->addDialogItem(TipWindow::Notice, "plain", "text", {}, QString(), "affirm");
    EXPECT_EQ(ruleAt(), QColor(0, 0, 0));
    // The earlier message stays beneath, so the colour must follow the message on screen and not
    // the first one pushed.
    tips()->addDialogItem(TipWindow::Information, "info", "text", {}, QString(), "affirm");
    EXPECT_EQ(ruleAt(), QColor(51, 102, 255));
    tips()->addDialogItem(TipWindow::Error, "error", "text", {}, QString(), "affirm");
    EXPECT_EQ(ruleAt(), QColor(240, 48, 64));
}

TEST_F(TipWindowTest, ARobotStateChangeClearsTheBoxRunningTheCancelsButTheServoKeyLeavesTheQuestions) {
    RbParaModel* model = RbParaModel::getInstance();
    // The last field tells whether the signal is expected to empty the box. Both motor signals
    // must leave it alone.
    const struct {
        const char* name;
        std::function<void()> change;
        bool clears;
    } changes[] = {
        {"mode", [model] { emit model->changeRobotMode(RobotModeAuto); }, true},
        {"motor on", [model] { emit model->changeRobotMotorSate(true); }, false},
        {"motor off", [model] { emit model->changeRobotMotorSate(false); }, false},
        {"move thread", [model] { emit model->changeRobotMoveThread(false); }, true},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // The round before may have cleared its questions by hand at its end, which ran their
        // cancels into this list.
        ran_.clear();
        pushQuestion("older");
        pushQuestion("newer");
        c.change();
        if (c.clears) {
            EXPECT_EQ(ran_, (std::vector<std::string>{"older cancel", "newer cancel"}));
            EXPECT_FALSE(tips()->isVisible());
            EXPECT_EQ(veil()->openCount(), 0);
            // The checks below are for the signals that leave the questions standing.
            continue;
        }
        // Nothing answered for the operator: the newer question is still up, the older beneath it.
        EXPECT_TRUE(ran_.empty());
        EXPECT_TRUE(tips()->isVisible());
        EXPECT_EQ(tips()->dialogCount(), 2);
        EXPECT_EQ(shownTitle(), "newer");
        // Takes the two questions out before the next round pushes its own, or the counts would
        // grow from round to round.
        tips()->clearDialogItems();
    }
}

class TipWindowLinkTest : public LinkedTest {
protected:
    // The box is emptied before the link fixture goes. Unlike the fixture above, nothing is reset
    // before the test.
    void TearDown() override {
        resetDialogs();
        LinkedTest::TearDown();
    }
};

TEST_F(TipWindowLinkTest, ALinkDropClearsTheBoxRunningTheCancels) {
    setLinkState(2);
    Controller* controller = Controller::getInstance();
    // The controller takes over the link state only when this is called, so the state is checked
    // after it.
    controller->update_network();
    ASSERT_EQ(controller->tcpState(), 2);
    std::vector<std::string> ran;
    tips()->addDialogItem(
        TipWindow::Question, "older", "text", [&] { ran.push_back("older"); }, {}, "cancel", "affirm");
    tips()->addDialogItem(
        TipWindow::Question, "newer", "text", [&] { ran.push_back("newer"); }, {}, "cancel", "affirm");
    sim_->stop();
    // The controller has to be asked again on each try, as it notices the stopped simulator only
    // through update_network().
    ASSERT_TRUE(waitFor([&] {
        controller->update_network();
        return controller->tcpState() != 2;
    }));
    // The cancels have run by the time the changed state can be read, with no further wait, and
    // the oldest ran first.
    EXPECT_EQ(ran, (std::vector<std::string>{"older", "newer"}));
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_FALSE(tips()->isVisible());
}

class BaseDialogTest : public TipWindowTest {
protected:
    void TearDown() override {
        // Puts the page away for the next test before the box and the veil are reset.
        Controller::getInstance()->closeLoginWidget();
        TipWindowTest::TearDown();
    }
    // A login page for the veil to cover.
    LoginWidget* registerLoginPage() {
        // The page gets a definite size, which the veil is expected to take over, and is handed to
        // the controller, through which TearDown closes it.
        auto* page = new LoginWidget;
        page->resize(1024, 700);
        Controller::getInstance()->setLoginWidget(page);
        return page;
    }
};

TEST_F(BaseDialogTest, TheVeilShowsOnceForTwoDialogsAndStaysUntilBothAreClosed) {
    LoginWidget* page = registerLoginPage();
    page->show();
    // In place before the first dialog opens, so that no showing of the veil is missed.
    ShowCounter counter(veil());
    // The second argument false makes a dialog that does not close by itself on robot or link
    // events.
    BaseDialog first(nullptr, false);
    BaseDialog second(nullptr, false);
    first.showDialog();
    second.showDialog();
    // The veil is moved onto the login page and covers it from its top left corner.
    EXPECT_EQ(veil()->parentWidget(), page);
    EXPECT_EQ(veil()->size(), page->size());
    EXPECT_EQ(veil()->pos(), QPoint(0, 0));
    EXPECT_EQ(veil()->openCount(), 2);
    // Two openings but one showing: the second dialog only raises the count. Each close lowers it,
    // from 2 to 1 to 0, and the veil hides at 0.
    EXPECT_EQ(counter.shows, 1);
    EXPECT_TRUE(first.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    first.closeDialog();
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(veil()->isVisible());
    second.closeDialog();
    EXPECT_TRUE(veil()->isHidden());
    EXPECT_EQ(veil()->openCount(), 0);
    // A further close of a closed dialog finds the veil hidden and leaves the count alone.
    second.closeDialog();
    EXPECT_EQ(veil()->openCount(), 0);
    // With a page to lie on, the failure to place the veil is never logged.
    EXPECT_EQ(
        countLines("[FullscreenDialog::setFixedSize] Failed to set the transparency control parent object;"),
        0);
}

TEST_F(BaseDialogTest, ClosingTheShownMessageBoxHidesTheVeilOnceOnly) {
    registerLoginPage()->show();
    BaseDialog form(nullptr, false);
    form.showDialog();
    std::vector<std::string> ran;
    const TipHandle one = tips()->showMessage(
        TipWindow::Question, "one", "text", [&] { ran.push_back("one"); }, {}, "cancel", "affirm");
    const TipHandle two = tips()->showMessage(
        TipWindow::Question, "two", "text", [&] { ran.push_back("two"); }, {}, "cancel", "affirm");
    // One opening for the form and one for the box, however many messages the box holds.
    EXPECT_EQ(veil()->openCount(), 2);
    // Closing the box answers all its messages with their cancels, the oldest first, and gives
    // back one opening, so the count goes from 2 to 1.
    tips()->closeDialog();
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(tips()->isVisible());
    EXPECT_TRUE(veil()->isVisible()) << "the form still open keeps its veil";
    EXPECT_EQ(veil()->openCount(), 1);
    // Closing the hidden box, or emptying it again, touches the veil no more.
    tips()->closeDialog();
    tips()->clearDialogItems();
    EXPECT_FALSE(one.close());
    EXPECT_FALSE(two.close());
    EXPECT_EQ(veil()->openCount(), 1);
    form.closeDialog();
    EXPECT_TRUE(veil()->isHidden());
}

TEST_F(BaseDialogTest, WithoutAWindowTheVeilCannotBePlacedButTheDialogShows) {
    BaseDialog dialog(nullptr, false);
    dialog.showDialog();
    // No login page is registered in this test. One showDialog() logs the failure twice, and the
    // dialog comes up all the same.
    EXPECT_EQ(
        countLines("[FullscreenDialog::setFixedSize] Failed to set the transparency control parent object;"),
        2);
    EXPECT_TRUE(dialog.isVisible());
    dialog.closeDialog();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(BaseDialogTest, EscapeAndReturnAreSwallowed) {
    BaseDialog dialog(nullptr, false);
    auto* button = new QPushButton("default", &dialog);
    // In a plain QDialog, Return and Enter would click this default button and Escape would reject
    // the dialog. The two spies would see either.
    button->setDefault(true);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.showDialog();
    // Return is the main key and Enter the one on the number pad; Qt tells them apart, so both are
    // tried.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&dialog, key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    dialog.closeDialog();
}

TEST_F(BaseDialogTest, AutomaticClosingFollowsTheLinkAndTheRobotState) {
    Controller* controller = Controller::getInstance();
    RbParaModel* model = RbParaModel::getInstance();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool closes;
    };
    const Case cases[] = {
        {"link not connected", [controller] { emit controller->update_network_status(TCPState_NotConnect); },
         true},
        {"link stopped", [controller] { emit controller->update_network_status(TCPState_Stop); }, true},
        {"link running", [controller] { emit controller->update_network_status(TCPState_Run); }, false},
        {"manual mode", [model] { emit model->changeRobotMode(RobotModeManual); }, true},
        {"full speed", [model] { emit model->changeRobotMode(RobotModeFullspeed); }, true},
        {"automatic", [model] { emit model->changeRobotMode(RobotModeAuto); }, true},
        {"motor", [model] { emit model->changeRobotMotorSate(false); }, true},
        {"move thread", [model] { emit model->changeRobotMoveThread(true); }, true},
    };
    for (const Case& c : cases) {
        // The second argument decides: true follows the robot and link signals, false ignores
        // them. Both dialogs get the same signal, so one serves as the check on the other.
        BaseDialog watching(nullptr, true);
        BaseDialog deaf(nullptr, false);
        watching.showDialog();
        deaf.showDialog();
        c.change();
        // Of the link states only the running one leaves the dialog open; every robot signal in
        // the table closes it, whatever value it carries.
        EXPECT_EQ(watching.isVisible(), !c.closes) << c.name;
        EXPECT_TRUE(deaf.isVisible()) << c.name;
        // For most cases this dialog is closed already, and closing it again must not lower the
        // veil's count a second time. The check after the loop covers all rounds.
        watching.closeDialog();
        deaf.closeDialog();
    }
    EXPECT_EQ(veil()->openCount(), 0);
}

TEST_F(BaseDialogTest, TheDestructorAnnouncesTheDialog) {
    auto* dialog = new BaseDialog(nullptr, true);
    // Kept as plain addresses, because the signal comes while the dialog is being destroyed and
    // the pointer is only compared, never followed.
    std::vector<const void*> gone;
    QObject::connect(dialog, &BaseDialog::baseDialogDel, window(),
                     [&](BaseDialog* announced) { gone.push_back(announced); });
    delete dialog;
    // Exactly one announcement, carrying the dialog's own address.
    EXPECT_EQ(gone, (std::vector<const void*>{dialog}));
}
