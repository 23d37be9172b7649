/*
 * Shows a number keypad for a line edit or a plain text editor, taps its keys and checks the
 * edited text, the emitted signals and the keypad's own state. Keys are found by label or key
 * code, which works only after they have been built, either by buildKeys() or by the first show.
 * The two editors are treated differently: the line edit is changed directly, while the plain text
 * editor receives typed characters and leaves deleting and clearing to signals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "fixture.h"
#include "keyboard/keybutton.h"
#include "keyboard/numberkeyboard.h"

namespace {

using kbtest::keyByCode;
using kbtest::keyByText;
using kbtest::tap;
using Murak::KeyButton;

class Keypad : public kbtest::EditWindow {
protected:
    void edit(QWidget* widget) { showFor(&keypad_, widget); }

    // Has no parent and asks for 190 x 190, the size the tests expect both before and after the
    // keys are made.
    Murak::NumberKeyboard keypad_{nullptr, 190, 190};
};

TEST_F(Keypad, FourColumnsWithStylesAndStretches) {
    // Builds the keys without showing the keypad. The result is true only for the call that makes
    // them.
    ASSERT_TRUE(keypad_.buildKeys());
    EXPECT_EQ(keypad_.size(), QSize(190, 190));
    auto* row = qobject_cast<QHBoxLayout*>(keypad_.layout());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count(), 4);
    EXPECT_EQ(row->contentsMargins(), QMargins(5, 5, 5, 5));
    EXPECT_EQ(row->spacing(), 0);
    struct Key {
        int code;
        const char* label;
        int style;
        int stretch;
    };
    // Each inner list is one column from top to bottom, so 1, 4, 7 and the period come first. In
    // the last column the stretches 1, 1 and 2 give Enter twice the share of the spare height.
    const QList<QList<Key>> columns = {
        {{Qt::Key_1, "1", 0, 0}, {Qt::Key_4, "4", 0, 0}, {Qt::Key_7, "7", 0, 0}, {Qt::Key_Period, ".", 0, 0}},
        {{Qt::Key_2, "2", 0, 0}, {Qt::Key_5, "5", 0, 0}, {Qt::Key_8, "8", 0, 0}, {Qt::Key_0, "0", 0, 0}},
        {{Qt::Key_3, "3", 0, 0},
         {Qt::Key_6, "6", 0, 0},
         {Qt::Key_9, "9", 0, 0},
         {Qt::Key_Minus, "+/-", 0, 0}},
        {{Qt::Key_Backspace, "", 1, 1}, {Qt::Key_Clear, "", 1, 1}, {Qt::Key_Enter, "", 1, 2}},
    };
    for (int c = 0; c < columns.size(); ++c) {
        auto* column = qobject_cast<QVBoxLayout*>(row->itemAt(c)->layout());
        ASSERT_NE(column, nullptr);
        ASSERT_EQ(column->count(), columns[c].size()) << c;
        EXPECT_EQ(row->stretch(c), 0);
        for (int k = 0; k < columns[c].size(); ++k) {
            const Key& expected = columns[c][k];
            auto* key = qobject_cast<KeyButton*>(column->itemAt(k)->widget());
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->current().key, expected.code) << c << "/" << k;
            EXPECT_EQ(key->text(), expected.label) << c << "/" << k;
            EXPECT_EQ(key->styleSheet(), KeyButton::styleSheets().at(expected.style)) << c << "/" << k;
            EXPECT_EQ(column->stretch(k), expected.stretch) << c << "/" << k;
            // The style also tells which keys carry an icon: those of style 1 have one and no
            // label, those of style 0 only a label.
            EXPECT_EQ(key->icon().isNull(), expected.style == 0) << c << "/" << k;
            EXPECT_EQ(key->autoRepeat(), expected.code != Qt::Key_Enter) << c << "/" << k;
        }
    }
}

// Start-up makes the keypad, not its keys: they come with its first show, all of them shown, the
// size kept.
TEST_F(Keypad, TheKeysAreMadeOnTheFirstShow) {
    EXPECT_FALSE(keypad_.keysBuilt());
    EXPECT_EQ(keypad_.layout(), nullptr);
    EXPECT_TRUE(keypad_.findChildren<KeyButton*>().isEmpty());
    edit(edit_);
    EXPECT_TRUE(keypad_.keysBuilt());
    // The search goes through all descendants, so the count does not depend on nesting: three
    // columns of four keys and one of three make 15.
    const QList<KeyButton*> keys = keypad_.findChildren<KeyButton*>();
    EXPECT_EQ(keys.size(), 15);
    for (KeyButton* key : keys) {
        EXPECT_TRUE(key->isVisible()) << key->current().key;
        EXPECT_FALSE(key->geometry().isEmpty()) << key->current().key;
    }
    EXPECT_EQ(keypad_.size(), QSize(190, 190));
    keypad_.hide();
    EXPECT_FALSE(keypad_.buildKeys()) << "made once";
    EXPECT_EQ(keypad_.findChildren<KeyButton*>().size(), 15);
}

TEST_F(Keypad, SignToggleOnTheFocusedLineEdit) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Leading minus signs are all removed, so "--5" becomes "5". Without one, a single minus goes
    // in front and inner ones stay, so "1-2" becomes "-1-2".
    const Case cases[] = {{"", "-"}, {"12", "-12"}, {"-12", "12"}, {"--5", "5"}, {"1-2", "-1-2"}};
    edit(edit_);
    kbtest::SignalLog log(&keypad_);
    for (const Case& c : cases) {
        edit_->setText(c.before);
        tap(keyByText(&keypad_, "+/-"));
        EXPECT_EQ(edit_->text(), c.after) << c.before;
    }
    // For a line edit the toggle changes the text itself and emits none of the logged signals.
    EXPECT_TRUE(log.entries.isEmpty());
}

TEST_F(Keypad, LineEditKeys) {
    edit_->setText("9");
    edit(edit_);
    // Puts the cursor behind the 9 with nothing selected, so the taps append and give "91.0"
    // instead of replacing the text.
    edit_->end(false);
    for (const char* label : {"1", ".", "0"}) {
        tap(keyByText(&keypad_, label));
    }
    EXPECT_EQ(edit_->text(), "91.0");
    tap(keyByCode(&keypad_, Qt::Key_Backspace));
    EXPECT_EQ(edit_->text(), "91.");
    tap(keyByCode(&keypad_, Qt::Key_Clear));
    EXPECT_EQ(edit_->text(), "");
    // Enter acts on release only.
    ASSERT_TRUE(testsupport::finger::press(keyByCode(&keypad_, Qt::Key_Enter)));
    EXPECT_FALSE(keypad_.isHidden());
    testsupport::finger::lift(keyByCode(&keypad_, Qt::Key_Enter));
    EXPECT_TRUE(keypad_.isHidden());
    // Releasing Enter also takes the focus from the edit, besides hiding the keypad.
    EXPECT_FALSE(edit_->hasFocus());

    // A target line edit that lost the focus gets the minus typed instead of toggled.
    keypad_.setTargetWidget(edit_);
    keypad_.show();
    edit_->setText("7");
    edit_->clearFocus();
    tap(keyByText(&keypad_, "+/-"));
    // setText leaves the cursor at the end, so the typed minus lands behind the 7.
    EXPECT_EQ(edit_->text(), "7-");
}

TEST_F(Keypad, PlainTextEditorGetsMinusAndSignals) {
    edit(plain_);
    kbtest::SignalLog log(&keypad_);
    kbtest::KeyEventCounter events(plain_);
    tap(keyByText(&keypad_, "+/-"));
    tap(keyByText(&keypad_, "3"));
    tap(keyByCode(&keypad_, Qt::Key_Backspace));
    tap(keyByCode(&keypad_, Qt::Key_Clear));
    // Backspace and Clear leave the text at "-3": for this editor they are only reported as
    // signals.
    EXPECT_EQ(plain_->toPlainText(), "-3");
    EXPECT_EQ(events.texts, QStringList({"-", "3"}));
    // Each typed character reports both states. The minus gives minus:1 and period:0, the 3 gives
    // minus:0 and period:0, then the two editing keys add one entry each.
    EXPECT_EQ(log.entries, QStringList({"minus:1", "period:0", "minus:0", "period:0", "delete", "clear"}));
    tap(keyByCode(&keypad_, Qt::Key_Enter));
    EXPECT_EQ(log.entries.last(), "apply");
    EXPECT_TRUE(keypad_.isHidden());
}

TEST_F(Keypad, PlacedUnderTheFieldOrAbove) {
    struct Case {
        const char* name;
        QRect field;
        QPoint expected;
    };
    // Under the field, the top is 100 + 30 plus a gap of 6, so 136. In the second case a keypad
    // 190 high placed at 256 ends at 446, above the field's top at 500. The left edge follows the
    // field in both.
    const Case cases[] = {
        {"under the field", {100, 100, 150, 30}, {100, 136}},
        {"at the bottom: above it", {100, 500, 150, 30}, {100, 256}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placedFor(&keypad_, c.field), c.expected) << c.name;
    }
}

}  // namespace
