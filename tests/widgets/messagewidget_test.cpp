// The message and question panel against the stand-in's message block: bubbles, questions and
// their answers, malformed questions, unknown threads, markup in controller texts, the bubble
// limit, the hide switch and the wrap length.
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "fixture.h"
#include "params/rbparamodel.h"
#include "program/image/program.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/buttons/funcbutton.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/messagewidget.h"

namespace {

using namespace std::string_literals;

// Runs a real MessageWidget against a simulated controller. post() puts a message block on the
// controller, waits until the link shows it and lets the panel read it once. The tests then look
// at the bubbles, the answer buttons and whether the block is still waiting, which tells if the
// panel acknowledged it. Tests of the list alone skip the controller and call addMessage or
// ShowHideItem directly. The Program singleton outlives a test and supplies the thread names, so
// it is cleared before and after each one.
class MessageWidgetTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        MurakRobot::Program::getInstance()->clearCode();
        // Gives thread 1 the name T1, which the bubbles show as their sender. A thread without
        // such an entry gets no bubble, as thread 3 shows in
        // UnknownThreadsAndOtherKindsAreLeftWaiting.
        ASSERT_EQ(MurakRobot::Program::getInstance()->setCodeEntry("T1", 1, 1, 10, 1, {}, "x\n"), 50001);
        panel_ = new MessageWidget(window());
        window()->resize(1000, 700);
        window()->show();
        // The first show builds the panel's contents, so the tests of this fixture start with a
        // built panel. The unbuilt state needs a panel of its own, as in the last test.
        panel_->show();
    }
    void TearDown() override {
        MurakRobot::Program::getInstance()->clearCode();
        LinkedTest::TearDown();
    }

    // Posts the message and lets the panel read it once, as the link's read shows it; the link's
    // next cycle carries an acknowledgement.
    void post(uint16_t thread, uint16_t kind, const std::string& text) {
        // A failed assertion here leaves only this helper: the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(sim_->postMessage(thread, kind, text));
        // Without this wait the panel could read what the link held before, and the checks would
        // be about the wrong block.
        ASSERT_TRUE(linkShowsMessage(text));
        read(*panel_);
    }
    // Runs link cycles for at least the given time. The clock is looked at before each pass, so
    // the last one may overrun; with the pause of 5 ms, 250 ms gives at most about 50 cycles.
    void cycleFor(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            cycle();
            QThread::msleep(5);
        }
    }
    // Takes the panel as an argument because the last test reads with panels of its own. The
    // acknowledgement leaves with the cycle after the read, so messageWaiting() says something
    // about the read only once this has returned.
    void read(MessageWidget& panel) {
        panel.readMessage();
        cycle();
    }
    // The bubble is the widget set on the list row, not the row's item. A row whose widget is no
    // ChatMessage gives null.
    ChatMessage* bubble(int row) const {
        return qobject_cast<ChatMessage*>(panel_->list()->itemWidget(panel_->list()->item(row)));
    }
    // Asks for each button's own hidden flag and not for isVisible(), which would also be false
    // whenever the panel or the window is hidden.
    std::vector<int> shownAnswers() const {
        std::vector<int> shown;
        for (int i = 0; i < MessageWidget::kAnswerButtons; ++i) {
            if (!panel_->answerButton(i)->isHidden()) {
                shown.push_back(i);
            }
        }
        return shown;
    }

    MessageWidget* panel_ = nullptr;
};

TEST_F(MessageWidgetTest, MessageBecomesOneAcknowledgedBubble) {
    post(1, 1, "Hello");
    ASSERT_EQ(panel_->list()->count(), 1);
    ChatMessage* shown = bubble(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sender(), "T1");
    // The underscore is put before the controller's text on its way from the block. addMessage
    // adds none, which is why the tests that call it pass the underscore themselves.
    EXPECT_EQ(shown->text(), "_Hello");
    const QString rich = shown->label()->text();
    EXPECT_TRUE(rich.startsWith("<SPAN STYLE='COLOR:#4169E1;'>T1</span>")) << rich.toStdString();
    EXPECT_TRUE(rich.endsWith("<span style='color:black;'>_Hello</span>")) << rich.toStdString();
    EXPECT_FALSE(sim_->messageWaiting()) << "acknowledged";
    EXPECT_EQ(panel_->managedCount(), 1);
    cycleFor(250);  // the link reads the block again meanwhile
    panel_->readMessage();
    EXPECT_EQ(panel_->list()->count(), 1) << "an acknowledged block is not read again";
}

TEST_F(MessageWidgetTest, QuestionOffersItsAnswersAndSendsTheChosenNumber) {
    // The s suffix keeps the NULs inside the text; a plain literal would end at the first one and
    // post only the question. The block holds the question and then the answers, each part closed
    // by a NUL.
    post(1, 2, "Go on?\0Yes\0No\0"s);
    ASSERT_EQ(panel_->list()->count(), 1);
    EXPECT_EQ(bubble(0)->text(), "_Go on?");
    EXPECT_EQ(shownAnswers(), (std::vector<int>{0, 1}));
    EXPECT_EQ(panel_->answerButton(0)->labelText(), "Yes");
    EXPECT_EQ(panel_->answerButton(1)->labelText(), "No");
    EXPECT_TRUE(panel_->answerButton(1)->text().isEmpty()) << "the text lives in the label";

    // Drops the commands sent so far, so that the number checked below can come only from the
    // tapped answer.
    sim_->clearCommands();
    testsupport::tap(panel_->answerButton(1));
    ASSERT_EQ(panel_->list()->count(), 2);
    // The answer is added as a bubble of its own that joins question and label; the question's
    // bubble stays in row 0.
    EXPECT_EQ(bubble(1)->text(), "_Go on?->No");
    EXPECT_TRUE(shownAnswers().empty());
    ASSERT_TRUE(deliver(1));
    // Answers are numbered from 1 for the controller: the button at index 1 sends 2.
    EXPECT_EQ(sim_->integer("buttonIndex"), 2);
}

// The question makes one bubble and an accepted answer would add a second, so a count that stays
// at 1 proves that the click was ignored. Hiding the panel also gives up the open question: its
// answer is gone when the panel shows again.
TEST_F(MessageWidgetTest, AnswersAreTakenOnlyWhileThePanelIsShown) {
    post(1, 2, "Go on?\0Yes\0"s);
    panel_->hide();
    panel_->answerButton(0)->click();  // the program's press: no finger reaches a hidden panel
    EXPECT_EQ(panel_->list()->count(), 1) << "no answer while hidden";
    panel_->show();
    EXPECT_TRUE(shownAnswers().empty()) << "showing while no question is open hides the answers";
}

TEST_F(MessageWidgetTest, QuestionsThatAreNotWellFormed) {
    struct Case {
        std::string text;
        bool shown;
        std::size_t answers;
    };
    // The text is split at the NULs and the piece after the last one is dropped. What remains must
    // be a question that is not empty and at most five answers. "Go on?\0Yes" keeps only its
    // question and is shown without answers; a to e make six parts and pass, and f makes the
    // seventh and is refused. A text without a NUL is refused as well.
    const Case cases[] = {
        {"Go on?\0Yes"s, true, 0},  // the text after the last NUL is dropped
        {"Q\0a\0b\0c\0d\0e\0"s, true, 5}, {"Q\0a\0b\0c\0d\0e\0f\0"s, false, 0},  // seven parts
        {"\0Yes\0"s, false, 0},           {"Go on?"s, false, 0},
    };
    for (const Case& c : cases) {
        // Bubbles and answers of the case before would otherwise count in this one, since the
        // panel is the same for the whole table.
        panel_->DeleteAllMsg();
        panel_->hideAllButtons();
        // The log may already hold such lines, so the test compares with the count from before the
        // post and not with a fixed number.
        const int before = countLines("[MessageWidget::DealAskMsg] Msg = " + c.text);
        post(1, 2, c.text);
        QCoreApplication::processEvents();
        EXPECT_EQ(panel_->managedCount(), c.shown ? 1 : 0) << c.text;
        EXPECT_EQ(shownAnswers().size(), c.answers) << c.text;
        EXPECT_EQ(sim_->messageWaiting(), !c.shown) << "a malformed question stays unacknowledged";
        if (!c.shown) {
            EXPECT_EQ(countLines("[MessageWidget::DealAskMsg] Msg = " + c.text), before + 1) << c.text;
            // It is read again on every tick, but logged once.
            panel_->readMessage();
            panel_->readMessage();
            EXPECT_EQ(countLines("[MessageWidget::DealAskMsg] Msg = " + c.text), before + 1) << c.text;
        }
    }
}

// Thread 3 has no code entry, and kind 0 is neither a message (1) nor a question (2). Both blocks
// stay unacknowledged and make no bubble. The second post succeeds although the first block is
// still waiting.
TEST_F(MessageWidgetTest, UnknownThreadsAndOtherKindsAreLeftWaiting) {
    post(3, 1, "from nowhere");
    EXPECT_EQ(panel_->list()->count(), 0);
    EXPECT_TRUE(sim_->messageWaiting());
    post(1, 0, "alarm detail");
    EXPECT_EQ(panel_->list()->count(), 0);
    EXPECT_TRUE(sim_->messageWaiting());
}

TEST_F(MessageWidgetTest, ControllerTextsCannotBringMarkup) {
    // The entry is replaced so that the thread's name carries markup too: sender and text both end
    // up in the same rich text label, and each must be escaped.
    MurakRobot::Program::getInstance()->clearCode();
    ASSERT_EQ(MurakRobot::Program::getInstance()->setCodeEntry("<img src=x>", 1, 1, 10, 1, {}, "x\n"), 50001);
    post(1, 1, "<b>bold</b><img src=\":/image/svg/array.svg\">");
    ASSERT_EQ(panel_->list()->count(), 1);
    QLabel* label = bubble(0)->label();
    // The label's source legitimately holds the panel's own span tags, so the test looks for the
    // foreign tags only, and then for their escaped forms.
    EXPECT_FALSE(label->text().contains("<img")) << label->text().toStdString();
    EXPECT_FALSE(label->text().contains("<b>"));
    EXPECT_TRUE(label->text().contains("&lt;img src=x&gt;"));
    EXPECT_TRUE(label->text().contains("_&lt;b&gt;bold&lt;/b&gt;"));
}

// Fifty bubbles go in, _m1 to _m50. The fiftieth pushes out _m1, so row 0 holds _m2 and the
// newest, in row 48, is the current one. The panel's own count must shrink together with the list.
TEST_F(MessageWidgetTest, TheListKeepsFortyNineBubbles) {
    for (int i = 1; i <= 50; ++i) {
        panel_->addMessage("T1", QString("_m%1").arg(i), 1);
    }
    EXPECT_EQ(panel_->list()->count(), 49);
    EXPECT_EQ(panel_->managedCount(), 49);
    EXPECT_EQ(bubble(0)->text(), "_m2");
    EXPECT_EQ(panel_->list()->currentRow(), 48);
    panel_->addMessage("T1", QString(), 1);
    EXPECT_EQ(panel_->list()->count(), 49) << "an empty text adds nothing";
}

TEST_F(MessageWidgetTest, HideSwitchAndClearButton) {
    panel_->addMessage("T1", "_before", 1);
    auto* control = dynamic_cast<DynamicSwitch*>(panel_->hideSwitch()->control());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(panel_->hideSwitch()->size(), QSize(200, 36));
    // Calls the slot with the value for the switched-on state instead of tapping. Hiding removes
    // no row: with "0" the old bubble and the one added meanwhile both come back.
    panel_->ShowHideItem(0, "1");
    EXPECT_TRUE(panel_->rowsHidden());
    EXPECT_TRUE(panel_->list()->item(0)->isHidden());
    panel_->addMessage("T1", "_while hidden", 1);
    EXPECT_TRUE(panel_->list()->item(1)->isHidden()) << "new bubbles come hidden";
    panel_->ShowHideItem(0, "0");
    EXPECT_FALSE(panel_->list()->item(0)->isHidden());
    EXPECT_FALSE(panel_->list()->item(1)->isHidden());

    BaseButton* clear = panel_->toolGroup()->managedAt(0);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->styleName(), "LoseButton");
    testsupport::tap(clear);
    EXPECT_EQ(panel_->list()->count(), 0);
    EXPECT_EQ(panel_->managedCount(), 0);
    panel_->addMessage("T1", "_again", 1);
    testsupport::tap(clear);
    EXPECT_EQ(panel_->list()->count(), 0) << "a second click clears again";
}

// The limit lies between 45 and 46 characters: the shorter text stays on one line. setMessage
// returns the size for the list row, 10 pixels higher than the label asks for. Both bubbles live
// on the stack and leave their parent window when the test ends.
TEST_F(MessageWidgetTest, LongTextsWrap) {
    ChatMessage shortOne(window(), 0);
    shortOne.setMessage("T", QString(45, 'a'));
    EXPECT_FALSE(shortOne.label()->wordWrap());
    ChatMessage longOne(window(), 7);
    const QSize size = longOne.setMessage("T", QString(46, 'a'));
    EXPECT_TRUE(longOne.label()->wordWrap());
    EXPECT_EQ(size.height(), longOne.label()->sizeHint().height() + 10);
    EXPECT_TRUE(longOne.label()->text().startsWith("<SPAN STYLE='COLOR:#63B8FF;'>"))
        << "thread 7 takes colour 2";
}

TEST_F(MessageWidgetTest, TitleCloseAsksToClose) {
    // A panel that is already built answers false and is not built a second time.
    EXPECT_FALSE(panel_->initWidget()) << "the first show built it";
    // The overload has to be named because the signal's name alone does not pick one.
    QSignalSpy closed(panel_, QOverload<bool>::of(&MessageWidget::messWidgetclose));
    auto* bar = panel_->findChild<QWidget*>("CloseLabel");
    ASSERT_NE(bar, nullptr);
    auto* button = bar->findChild<QAbstractButton*>();
    ASSERT_NE(button, nullptr);
    testsupport::tap(button);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_FALSE(closed.at(0).at(0).toBool());
}

// A panel is built on its first show or when code reaches its contents; what the controller sent
// before is acknowledged at once and shown with the contents, at most kMaxBubbles of it, the hide
// switch's state and an open question's answers kept.
TEST_F(MessageWidgetTest, WhatArrivesBeforeTheBuildIsKeptForIt) {
    for (const bool byShow : {true, false}) {
        SCOPED_TRACE(byShow ? "built by the show" : "built by an accessor");
        // Until list() or answerButton() is called this panel must be looked at through isBuilt()
        // and findChildren() only, since those accessors build the contents themselves.
        MessageWidget early(window());
        early.hide();
        EXPECT_FALSE(early.isBuilt());
        EXPECT_TRUE(early.findChildren<QWidget*>().isEmpty()) << "nothing made at construction";
        ASSERT_TRUE(sim_->postMessage(1, 1, "Hello"));
        ASSERT_TRUE(linkShowsMessage("Hello"));
        read(early);
        EXPECT_FALSE(sim_->messageWaiting()) << "acknowledged before the build";
        // Together with Hello before and the question after, this makes two entries more than the
        // limit. Hello and _m1 are dropped, so _m2 is the first bubble and the question the last.
        for (int i = 1; i <= MessageWidget::kMaxBubbles; ++i) {
            early.addMessage("T1", QString("_m%1").arg(i), 1);
        }
        early.ShowHideItem(0, "1");
        ASSERT_TRUE(sim_->postMessage(1, 2, "Go on?\0Yes\0No\0"s));
        ASSERT_TRUE(linkShowsMessage("Go on?\0Yes\0No\0"s));
        read(early);
        EXPECT_FALSE(early.isBuilt());
        if (byShow) {
            early.show();
            EXPECT_TRUE(early.isBuilt());
            EXPECT_TRUE(early.list()->isVisible());
        }
        // In the pass without a show this call is what builds the contents.
        QListWidget* list = early.list();
        ASSERT_EQ(list->count(), MessageWidget::kMaxBubbles);
        EXPECT_EQ(early.managedCount(), MessageWidget::kMaxBubbles);
        auto text = [list](int row) {
            return qobject_cast<ChatMessage*>(list->itemWidget(list->item(row)))->text();
        };
        EXPECT_EQ(text(0), "_m2") << "the oldest beyond the limit dropped";
        EXPECT_EQ(text(MessageWidget::kMaxBubbles - 1), "_Go on?");
        EXPECT_TRUE(list->item(0)->isHidden()) << "the hide switch's state applies";
        EXPECT_EQ(list->currentRow(), MessageWidget::kMaxBubbles - 1);
        if (!byShow) {
            EXPECT_FALSE(early.answerButton(0)->isHidden());
            EXPECT_FALSE(early.answerButton(1)->isHidden());
            EXPECT_TRUE(early.answerButton(2)->isHidden());
            EXPECT_EQ(early.answerButton(1)->labelText(), "No");
        }
    }
}

}  // namespace
