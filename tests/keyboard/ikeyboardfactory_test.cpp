/*
 * Tests the keyboard base without any keys: how it delivers a key to the edited field, where it
 * places itself and how it is dragged. Delivery calls onKeyPressed directly and compares two
 * routes, a line edit that gets plain key events and a plain-text editor that also gets signals,
 * or only signals for the editing keys. Placement uses a bound widget at a fixed screen position,
 * so the expected coordinates can be worked out by hand; its keyboard is never shown, only moved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "fixture.h"
#include "keyboard/ikeyboardfactory.h"

namespace {

using Murak::IKeyboardFactory;

// A bare keyboard base beside a window with a line edit and a plain-text editor.
class Delivery : public kbtest::EditWindow {
protected:
    void SetUp() override {
        EditWindow::SetUp();
        keyboard_.resize(190, 190);
        keyboard_.setBoundWidget(&window_);
    }
    void target(QWidget* widget) { showFor(&keyboard_, widget); }

    // With true as second argument the keyboard is a window of its own; with false it stays an
    // ordinary child of its parent.
    IKeyboardFactory keyboard_{nullptr, true};
};

// Taking no focus is what lets the edited field keep it while keys are pressed. The loop names the
// flag that is missing.
TEST_F(Delivery, ToolWindowThatTakesNoFocus) {
    const Qt::WindowFlags flags = keyboard_.windowFlags();
    for (Qt::WindowType f : {Qt::Tool, Qt::MSWindowsFixedSizeDialogHint, Qt::WindowStaysOnTopHint,
                             Qt::WindowDoesNotAcceptFocus, Qt::CustomizeWindowHint}) {
        EXPECT_TRUE(flags.testFlag(f)) << f;
    }
    EXPECT_EQ(keyboard_.focusPolicy(), Qt::NoFocus);
    IKeyboardFactory child(&window_, false);
    EXPECT_FALSE(child.isWindow());
}

// Follows one line edit through a whole session. The text found when the keyboard is shown is
// saved; Escape puts it back, while Enter keeps what is in the field. Both take the focus away and
// hide the keyboard.
TEST_F(Delivery, LineEditTypingClearEnterAndEscape) {
    edit_->setText("old");
    target(edit_);
    EXPECT_EQ(keyboard_.savedText(), "old");
    kbtest::SignalLog log(&keyboard_);
    kbtest::KeyEventCounter events(edit_);

    // Puts the cursor behind "old" without a selection, so that typing appends instead of
    // replacing.
    edit_->end(false);
    // The character 中 has no key code, so it goes out as -1 and only its text matters.
    for (const auto& key : {std::make_pair(int(Qt::Key_A), "a"), std::make_pair(int(Qt::Key_Minus), "-"),
                            std::make_pair(int(Qt::Key_Period), "."), std::make_pair(-1, "中")}) {
        EXPECT_TRUE(keyboard_.onKeyPressed(key.first, QString::fromUtf8(key.second)));
    }
    EXPECT_EQ(edit_->text(), QString::fromUtf8("olda-.中"));
    keyboard_.onKeyPressed(Qt::Key_Backspace, "");
    EXPECT_EQ(edit_->text(), "olda-.");
    // Four typed characters and one Backspace, each a press with its release.
    EXPECT_EQ(events.presses, 5);
    EXPECT_EQ(events.releases, 5);

    keyboard_.onKeyPressed(Qt::Key_Clear, "");
    EXPECT_EQ(edit_->text(), "");
    EXPECT_EQ(events.presses, 5);  // Clear sets the text, no key events

    keyboard_.onKeyPressed(Qt::Key_Z, "z");
    keyboard_.onKeyPressed(Qt::Key_Escape, "");
    EXPECT_EQ(edit_->text(), "old");
    EXPECT_EQ(keyboard_.savedText(), "");
    EXPECT_FALSE(edit_->hasFocus());
    EXPECT_TRUE(keyboard_.isHidden());
    EXPECT_EQ(keyboard_.targetWidget(), nullptr);

    // Escape dropped the target, so the field has to be set again before Enter can be tried.
    target(edit_);
    keyboard_.onKeyPressed(Qt::Key_Enter, "");
    EXPECT_FALSE(edit_->hasFocus());
    EXPECT_TRUE(keyboard_.isHidden());
    EXPECT_EQ(edit_->text(), "old");
    // A line edit gets plain key events, never the signals.
    EXPECT_TRUE(log.entries.isEmpty()) << log.entries.join(' ').toStdString();
}

// The table shows that "period:1" follows the text, as "." emits it under three different codes,
// while the zero signals follow the code: "minus:0" is left out for the minus code and "period:0"
// for the period code. An unknown code with "." therefore gives "period:1" and then "period:0".
// Clear, Backspace, Enter and Escape send one signal and no key event.
TEST_F(Delivery, PlainTextEditorGetsSignalsInOrder) {
    struct Case {
        const char* name;
        int key;
        const char* value;
        QStringList emitted;
        bool keyEvents;
        bool hides;
    };
    const Case cases[] = {
        {"period with its code", Qt::Key_Period, ".", {"period:1", "minus:0"}, true, false},
        {"period with another code", Qt::Key_unknown, ".", {"period:1", "minus:0", "period:0"}, true, false},
        {"period with the minus code", Qt::Key_Minus, ".", {"period:1", "period:0"}, true, false},
        {"minus", Qt::Key_Minus, "-", {"minus:1", "period:0"}, true, false},
        {"letter", Qt::Key_A, "a", {"minus:0", "period:0"}, true, false},
        {"clear", Qt::Key_Clear, "", {"clear"}, false, false},
        {"backspace", Qt::Key_Backspace, "", {"delete"}, false, false},
        {"enter", Qt::Key_Enter, "", {"apply"}, false, true},
        {"escape", Qt::Key_Escape, "", {"cancel"}, false, true},
    };
    for (const Case& c : cases) {
        // Shown again for each case, because Enter and Escape hide the keyboard.
        target(plain_);
        kbtest::SignalLog log(&keyboard_);
        kbtest::KeyEventCounter events(plain_);
        EXPECT_TRUE(keyboard_.onKeyPressed(c.key, c.value)) << c.name;
        EXPECT_EQ(log.entries, c.emitted) << c.name << ": " << log.entries.join(' ').toStdString();
        EXPECT_EQ(events.presses, c.keyEvents ? 1 : 0) << c.name;
        EXPECT_EQ(events.releases, c.keyEvents ? 1 : 0) << c.name;
        EXPECT_EQ(keyboard_.isHidden(), c.hides) << c.name;
    }
    // The dots typed by the first cases are still there after "clear", so that signal alone does
    // not empty the editor.
    EXPECT_TRUE(plain_->toPlainText().startsWith(".."));
}

// The return value tells two situations apart: true when there is nowhere to type, false when
// there is a target that cannot take the text.
TEST_F(Delivery, WithoutLineEditOrTarget) {
    // Nothing focused and no target: nothing happens, and that is no failure.
    plain_->clearFocus();
    edit_->clearFocus();
    EXPECT_TRUE(keyboard_.onKeyPressed(Qt::Key_A, "a"));
    // A target that takes no text.
    QWidget plainWidget(&window_);
    keyboard_.setTargetWidget(&plainWidget);
    plainWidget.clearFocus();
    EXPECT_FALSE(keyboard_.onKeyPressed(Qt::Key_A, "a"));
    // A null target is ignored.
    keyboard_.setTargetWidget(nullptr);
    EXPECT_EQ(keyboard_.targetWidget(), &plainWidget);
}

// The target is enough to receive a key; it need not have the focus.
TEST_F(Delivery, TargetLineEditWithoutFocusStillTyped) {
    keyboard_.setTargetWidget(edit_);
    edit_->clearFocus();
    EXPECT_TRUE(keyboard_.onKeyPressed(Qt::Key_Minus, "-"));
    EXPECT_EQ(edit_->text(), "-");
}

// Deleting the field must leave neither a dangling target nor a key typed into the other field,
// and the keyboard stays open.
TEST_F(Delivery, TargetDeletedWhileShownLeavesNoTarget) {
    auto* doomed = new QLineEdit(&window_);
    doomed->show();
    target(doomed);
    delete doomed;
    EXPECT_EQ(keyboard_.targetWidget(), nullptr);
    EXPECT_TRUE(keyboard_.onKeyPressed(Qt::Key_A, "a"));
    EXPECT_EQ(edit_->text(), "");
    EXPECT_FALSE(keyboard_.isHidden());
}

// Bound widget 800 x 600 at (100, 50) on the screen, a keyboard of 190 x 190.
class Placement : public ::testing::Test {
protected:
    // The bound widget covers x from 100 to 900 and y from 50 to 650 on the screen; the expected
    // positions below are screen coordinates.
    void SetUp() override {
        bound_.setGeometry(100, 50, 800, 600);
        keyboard_.resize(190, 190);
        keyboard_.setBoundWidget(&bound_);
    }
    QWidget bound_;
    IKeyboardFactory keyboard_{nullptr, true};
};

// Under the target means x = 100 + 20 = 120 and y = 50 + 40 + 30 + 6 = 126. Near the right edge
// the keyboard goes left by the target's width, 660 - 120 = 540, but not where that would take it
// to the bound widget's own edge, 600 - 500 = 100. For the target at 420 the place below would be
// 506 and end at 696, past the bottom at 650, so it goes to 226 and ends at 416, above the
// target's top at 470.
TEST_F(Placement, NearTheTarget) {
    struct Case {
        const char* name;
        QRect target;  // inside the bound widget
        QPoint expected;
    };
    const Case cases[] = {
        {"under it, 6 below", {20, 40, 120, 30}, {120, 126}},
        {"near the right edge: left by the target's width", {560, 40, 120, 30}, {540, 126}},
        {"near the right edge, too close to the left to move", {500, 40, 500, 30}, {600, 126}},
        {"near the bottom: above it", {20, 420, 120, 30}, {120, 226}},
        {"near the bottom but too high up to move", {20, 120, 120, 200}, {120, 376}},
    };
    for (const Case& c : cases) {
        // A child of the bound widget, so the geometry in the table counts from that widget's
        // corner, not the screen's.
        QWidget target(&bound_);
        target.setGeometry(c.target);
        keyboard_.setTargetWidget(&target);
        keyboard_.placeNearTarget();
        EXPECT_EQ(keyboard_.pos(), c.expected) << c.name;
    }
}

// Either one missing is enough to leave the position alone: first there is no target, then a
// target but no bound widget.
TEST_F(Placement, NothingWithoutBoundOrTarget) {
    keyboard_.move(3, 4);
    keyboard_.placeNearTarget();  // no target, nothing focused
    EXPECT_EQ(keyboard_.pos(), QPoint(3, 4));
    QWidget target(&bound_);
    keyboard_.setTargetWidget(&target);
    keyboard_.setBoundWidget(nullptr);
    keyboard_.placeNearTarget();
    EXPECT_EQ(keyboard_.pos(), QPoint(3, 4));
}

// The limits come from the bound widget and the keyboard's size: left 100 + 6 = 106, right 900 -
// 190 = 710, top 50, bottom 650 - 190 - 6 = 454. Without a bound widget the position is taken as
// given.
TEST_F(Placement, MoveWithinClamps) {
    struct Case {
        const char* name;
        QPoint to;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside", {300, 200}, {300, 200}},
        {"far left: 6 inside", {-500, 200}, {106, 200}},
        {"far right: flush", {5000, 200}, {710, 200}},
        {"top: flush", {300, -500}, {300, 50}},
        {"bottom: 6 inside", {300, 5000}, {300, 454}},
    };
    for (const Case& c : cases) {
        keyboard_.moveWithin(c.to);
        EXPECT_EQ(keyboard_.pos(), c.expected) << c.name;
    }
    keyboard_.setBoundWidget(nullptr);
    keyboard_.moveWithin({-500, 5000});
    EXPECT_EQ(keyboard_.pos(), QPoint(-500, 5000));
}

// The keyboard moves by the distance between the pointer and the press point, both in its own
// coordinates. From (300, 200), a press at (10, 10) and a move to (40, 30) add (30, 20).
TEST_F(Placement, DraggedByItsBackground) {
    keyboard_.move(300, 200);
    auto send = [this](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
        // The screen position is worked out from where the keyboard is now, so the same local
        // point means another place after each move.
        QMouseEvent event(type, local, keyboard_.mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(&keyboard_, &event);
    };
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(keyboard_.pressPoint(), QPoint(10, 10));
    send(QEvent::MouseMove, {40, 30}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(keyboard_.pos(), QPoint(330, 220));
    // Going 2010 to the left is stopped at 106, while y still gains 30 - 10 = 20 and reaches 240.
    send(QEvent::MouseMove, {-2000, 30}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(keyboard_.pos(), QPoint(106, 240));
    send(QEvent::MouseButtonRelease, {0, 0}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(keyboard_.pressPoint(), QPoint(0, 0));
    // Without the button held the keyboard stays.
    send(QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(keyboard_.pos(), QPoint(106, 240));
}

}  // namespace
