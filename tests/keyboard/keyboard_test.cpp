#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "fixture.h"
#include "keyboard/chinesewidget.h"
#include "keyboard/keyboard.h"
#include "keyboard/keybutton.h"
#include "keyboard/numberkeyboard.h"

namespace {

using kbtest::keyByCode;
using kbtest::keyByText;
using kbtest::tap;
using kbtest::tapLetters;
using Murak::KeyButton;

QStringList candidates(Murak::ChineseWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->item(i)->text();
    }
    return out;
}

// One full keyboard for the whole suite: it loads the shipped word list once.
class FullKeyboard : public kbtest::EditWindow {
protected:
    static void SetUpTestSuite() { keyboard_ = new Murak::Keyboard(nullptr, 600, 200); }
    static void TearDownTestSuite() {
        delete keyboard_;
        keyboard_ = nullptr;
    }

    void TearDown() override {
        keyboard_->hide();
        // Back to lower case, letters, direct input.
        if (keyByText(keyboard_, "?123") != nullptr && keyByCode(keyboard_, Qt::Key_Q) == nullptr) {
            keyboard_->switchSpecialChar();
        }
        if (keyByText(keyboard_, "Q") != nullptr) {
            keyboard_->switchCapsLock();
        }
        if (keyboard_->chineseMode()) {
            keyboard_->switchEnOrCh();
        }
    }

    void edit(QWidget* widget) { showFor(keyboard_, widget); }
    KeyButton* key(const QString& shown) {
        KeyButton* k = keyByText(keyboard_, shown);
        EXPECT_NE(k, nullptr) << shown.toStdString();
        return k;
    }
    KeyButton* functionKey(int code) { return keyByCode(keyboard_, code); }

    static Murak::Keyboard* keyboard_;
};

Murak::Keyboard* FullKeyboard::keyboard_ = nullptr;

TEST_F(FullKeyboard, RowsAsTabled) {
    struct Case {
        const char* lower;
        int code;
        const char* symbol;
        int symbolCode;
        const char* symbolLabel;
    };
    const Case cases[] = {
        {"q", Qt::Key_Q, "1", Qt::Key_1, "1"},          {"p", Qt::Key_P, "0", Qt::Key_0, "0"},
        {"a", Qt::Key_A, ".", Qt::Key_unknown, "."},    {"d", Qt::Key_D, "!", Qt::Key_At, "!"},
        {"f", Qt::Key_F, "*", Qt::Key_NumberSign, "*"}, {"g", Qt::Key_G, "#", Qt::Key_Percent, "#"},
        {"h", Qt::Key_H, "\"", Qt::Key_unknown, "\""},  {"j", Qt::Key_J, "&", Qt::Key_unknown, "&&"},
        {"l", Qt::Key_L, "@", Qt::Key_unknown, "@"},    {"z", Qt::Key_Z, "(", Qt::Key_ParenLeft, "("},
        {"x", Qt::Key_X, ")", Qt::Key_ParenLeft, ")"},  {"c", Qt::Key_C, "-", Qt::Key_Minus, "-"},
        {"n", Qt::Key_N, ";", Qt::Key_Semicolon, ";"},  {"m", Qt::Key_M, "/", Qt::Key_Slash, "/"},
    };
    for (const Case& c : cases) {
        KeyButton* k = key(c.lower);
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(k->modes().size(), 3) << c.lower;
        EXPECT_EQ(k->modes().at(0).key, c.code) << c.lower;
        EXPECT_EQ(k->modes().at(1).key, c.code) << c.lower;
        EXPECT_EQ(k->modes().at(1).text, QString(c.lower).toUpper()) << c.lower;
        EXPECT_EQ(k->modes().at(2).key, c.symbolCode) << c.lower;
        EXPECT_EQ(k->modes().at(2).text, c.symbol) << c.lower;
        EXPECT_EQ(k->modes().at(2).value.toString(), c.symbolLabel) << c.lower;
    }
    EXPECT_EQ(keyboard_->findChildren<KeyButton*>().size(), 10 + 9 + 9 + 4);

    // Candidate row 12, four rows 15; the stretches of rows 3 and 4.
    auto* rows = qobject_cast<QVBoxLayout*>(keyboard_->layout());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->stretch(0), 12);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(rows->stretch(i), 15) << i;
    }
    auto* row3 = qobject_cast<QHBoxLayout*>(rows->itemAt(3)->layout());
    auto* row4 = qobject_cast<QHBoxLayout*>(rows->itemAt(4)->layout());
    ASSERT_TRUE(row3 && row4);
    EXPECT_EQ(row3->stretch(0), 70);
    EXPECT_EQ(row3->stretch(1), 69);
    EXPECT_EQ(row3->stretch(8), 70);
    EXPECT_EQ(row4->stretch(0), 12);
    EXPECT_EQ(row4->stretch(1), 10);
    EXPECT_EQ(row4->stretch(2), 56);
    EXPECT_EQ(row4->stretch(3), 22);
    EXPECT_EQ(row3->spacing(), 0);
    EXPECT_EQ(functionKey(Qt::Key_Space)->current().text, " ");
    EXPECT_EQ(key("En")->modes().at(1).value.toString(), QString::fromUtf8("中"));
}

TEST_F(FullKeyboard, TypesIntoLineEditAcrossCaseAndSymbolPages) {
    edit(edit_);
    kbtest::KeyEventCounter events(edit_);
    tapLetters(keyboard_, "ab");
    tap(functionKey(Qt::Key_CapsLock));
    tapLetters(keyboard_, "C");
    tap(key("?123"));
    // On the symbol page: ")" sends the code of "(" and inserts ")"; CapsLock changes nothing.
    tap(functionKey(Qt::Key_CapsLock));
    tapLetters(keyboard_, ")1");
    tap(key("&&"));
    tap(key("?123"));
    // Back from the symbols in the case the letters had.
    EXPECT_NE(keyByText(keyboard_, "D"), nullptr);
    tapLetters(keyboard_, "D");
    tap(functionKey(Qt::Key_Space));
    tap(functionKey(Qt::Key_Backspace));
    EXPECT_EQ(edit_->text(), "abC)1&D");
    EXPECT_EQ(events.texts.mid(0, 4), QStringList({"a", "b", "", "C"}));
    EXPECT_GE(events.presses, 10);
    EXPECT_EQ(events.presses, events.releases);

    tap(functionKey(Qt::Key_Enter));
    EXPECT_TRUE(keyboard_->isHidden());
    EXPECT_FALSE(edit_->hasFocus());
    EXPECT_EQ(edit_->text(), "abC)1&D");
}

TEST_F(FullKeyboard, EscapeRestoresTheText) {
    edit_->setText("kept");
    edit(edit_);
    tapLetters(keyboard_, "xyz");
    EXPECT_EQ(edit_->text(), "keptxyz");
    keyboard_->onKeyPressed(Qt::Key_Escape, "");
    EXPECT_EQ(edit_->text(), "kept");
    EXPECT_TRUE(keyboard_->isHidden());
}

TEST_F(FullKeyboard, PlainTextEditorSignalsAndPeriod) {
    edit(plain_);
    kbtest::SignalLog log(keyboard_);
    kbtest::KeyEventCounter events(plain_);
    tapLetters(keyboard_, "a");
    tap(functionKey(Qt::Key_Backspace));
    tap(key("?123"));
    tapLetters(keyboard_, ".");
    EXPECT_EQ(log.entries, QStringList({"minus:0", "period:0", "delete", "minus:0", "period:0", "period:1",
                                        "minus:0", "period:0"}));
    // Backspace is a signal only; "?123" (no text) and the letters are key events.
    EXPECT_EQ(events.texts, QStringList({"a", "", "."}));
    EXPECT_EQ(plain_->toPlainText(), "a.");
    log.entries.clear();
    tap(functionKey(Qt::Key_Enter));
    EXPECT_EQ(log.entries, QStringList({"apply"}));
    EXPECT_TRUE(keyboard_->isHidden());
}

TEST_F(FullKeyboard, PinyinTypingChoosingAndBuffer) {
    // The keyboard clear of the edited window and on the screen (800 x 600 offscreen): a touch on
    // the candidate row is delivered to the window found at its screen position.
    window_.setGeometry(0, 0, 800, 300);
    edit(edit_);
    keyboard_->move(0, 360);
    tap(key("En"));
    EXPECT_TRUE(keyboard_->chineseMode());
    EXPECT_NE(keyByText(keyboard_, QString::fromUtf8("中")), nullptr);
    Murak::ChineseWidget* list = keyboard_->candidateList();

    tapLetters(keyboard_, "zhong");
    EXPECT_EQ(keyboard_->pinyinBuffer(), "zhong");
    EXPECT_EQ(edit_->text(), "");
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "zhong");
    EXPECT_LE(list->count(), 31);

    const QString word = list->item(1)->text();
    testsupport::finger::tapAt(list->viewport(), list->visualItemRect(list->item(1)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit_->text() == word; }, 10000)) << edit_->text().toStdString();
    EXPECT_EQ(keyboard_->pinyinBuffer(), "");
    EXPECT_EQ(candidates(list), QStringList({""}));

    // The next letter starts a new pinyin.
    tapLetters(keyboard_, "g");
    EXPECT_EQ(keyboard_->pinyinBuffer(), "g");
    EXPECT_EQ(list->item(0)->text(), "g");
    // A non-empty buffer takes a digit, a blank and nothing for Enter; Backspace shortens it.
    keyboard_->onButtonPressed(Qt::Key_1, "1");
    tap(functionKey(Qt::Key_Space));
    tap(functionKey(Qt::Key_Enter));
    EXPECT_EQ(keyboard_->pinyinBuffer(), "g1 ");
    EXPECT_EQ(candidates(list), QStringList({"g1 "}));
    tap(functionKey(Qt::Key_Backspace));
    tap(functionKey(Qt::Key_Backspace));
    EXPECT_EQ(keyboard_->pinyinBuffer(), "g");
    EXPECT_EQ(edit_->text(), word);
    EXPECT_FALSE(keyboard_->isHidden());

    // Choosing the typed pinyin itself types its letters.
    testsupport::finger::tapAt(list->viewport(), list->visualItemRect(list->item(0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit_->text() == word + "g"; }, 10000))
        << edit_->text().toStdString();

    // With an empty buffer, space and Backspace go straight to the field.
    tap(functionKey(Qt::Key_Space));
    EXPECT_EQ(edit_->text(), word + "g ");
    tap(functionKey(Qt::Key_Backspace));
    EXPECT_EQ(edit_->text(), word + "g");
}

TEST_F(FullKeyboard, PasswordFieldsTakeLatinLettersWhateverTheModeWasLeftIn) {
    struct Case {
        const char* name;
        QLineEdit::EchoMode echo;
        bool marked;  // a custom password field: its letters shown, still a password
    };
    const Case cases[] = {
        {"password echo", QLineEdit::Password, false},
        {"echo while editing", QLineEdit::PasswordEchoOnEdit, false},
        {"marked field shown in clear", QLineEdit::Normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit password(&window_);
        password.setEchoMode(c.echo);
        password.setProperty("passwordField", c.marked);
        password.show();
        edit(edit_);
        if (!keyboard_->chineseMode()) {
            tap(key("En"));
        }
        ASSERT_TRUE(keyboard_->chineseMode()) << "the keyboard was left in pinyin input";

        edit(&password);
        tapLetters(keyboard_, "zhong");
        EXPECT_EQ(password.text(), "zhong");
        EXPECT_EQ(keyboard_->pinyinBuffer(), "");
        EXPECT_EQ(keyboard_->candidateList()->count(), 0) << "no candidate shows the typed letters";
        KeyButton* language = functionKey(Qt::Key_Context1);
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->text(), "En");
        EXPECT_FALSE(language->isEnabled());

        // The next plain field gets the mode the operator had chosen.
        edit(edit_);
        EXPECT_TRUE(keyboard_->chineseMode());
        EXPECT_EQ(language->text(), QString::fromUtf8("\u4E2D"));
        EXPECT_TRUE(language->isEnabled());
        tapLetters(keyboard_, "ni");
        EXPECT_EQ(keyboard_->pinyinBuffer(), "ni");
        keyboard_->clearBufferText();
    }
}

TEST_F(FullKeyboard, SymbolPageEndsPinyinAndHidingKeepsPageAndMode) {
    edit(edit_);
    tap(key("En"));
    tapLetters(keyboard_, "ni");
    EXPECT_GT(keyboard_->candidateList()->count(), 1);
    tap(key("?123"));
    EXPECT_FALSE(keyboard_->chineseMode());
    EXPECT_NE(keyByText(keyboard_, "En"), nullptr);
    EXPECT_NE(keyByText(keyboard_, "1"), nullptr);

    tap(key("En"));
    ASSERT_TRUE(keyboard_->chineseMode());
    keyboard_->hide();
    EXPECT_EQ(keyboard_->pinyinBuffer(), "");
    EXPECT_EQ(keyboard_->candidateList()->count(), 0);
    edit(edit_);
    EXPECT_TRUE(keyboard_->chineseMode());
    EXPECT_NE(keyByText(keyboard_, "1"), nullptr);  // still the symbol page
    // Symbols with an empty buffer go straight to the field, even in pinyin input.
    tapLetters(keyboard_, "1");
    EXPECT_TRUE(edit_->text().endsWith("1"));
}

TEST_F(FullKeyboard, SpecialKeyIconsAndSwitchesConnectedOnce) {
    keyboard_->resize(600, 200);
    edit(edit_);
    for (int code : {int(Qt::Key_Space), int(Qt::Key_Backspace), int(Qt::Key_Enter), int(Qt::Key_CapsLock)}) {
        KeyButton* k = functionKey(code);
        ASSERT_NE(k, nullptr);
        EXPECT_FALSE(k->icon().isNull()) << code;
        EXPECT_EQ(k->iconSize(), QSize(36, 26)) << code;
    }
    // Repeated resizes add no second connection: one CapsLock press toggles once.
    keyboard_->resize(610, 210);
    keyboard_->resize(600, 200);
    keyboard_->setSpecialKeyIcons();
    tap(functionKey(Qt::Key_CapsLock));
    EXPECT_NE(keyByText(keyboard_, "Q"), nullptr);
    tap(key("En"));
    EXPECT_TRUE(keyboard_->chineseMode());
}

TEST_F(FullKeyboard, PlacedWithItsCentreOnTheFieldsLeftEdge) {
    struct Case {
        const char* name;
        QRect field;
        QPoint expected;
    };
    const Case cases[] = {
        {"room everywhere", {400, 100, 200, 30}, {100, 136}},
        {"left edge: 6 inside", {50, 100, 200, 30}, {6, 136}},
        {"right edge: at most 2 beyond", {790, 100, 10, 30}, {202, 136}},
        {"bottom: above the field", {400, 500, 200, 30}, {100, 246}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placedFor(keyboard_, c.field), c.expected) << c.name;
    }
}

// The keypad's "." carries the period's own code, the full keyboard's does not.
// Waits, by a timer of the key's repeat interval, as long as the key takes to start repeating and
// a few repeats more.
void waitRepeats(const KeyButton* held, int repeats) {
    int ticks = 0;
    QTimer counter;
    QObject::connect(&counter, &QTimer::timeout, [&ticks] { ++ticks; });
    counter.start(held->autoRepeatInterval());
    const int wanted = held->autoRepeatDelay() / held->autoRepeatInterval() + repeats;
    QElapsedTimer clock;
    clock.start();
    while (ticks < wanted && clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_GE(ticks, wanted);
}

// A key held down repeats until its release; when its release cannot come back to it (the keyboard
// hides, a pop-up opens and takes the pointer, the release lands on another widget) the press ends
// there: nothing more is typed, not after a while, not when the keyboard comes back.
TEST_F(FullKeyboard, AHeldKeyStopsWhenItsReleaseCannotComeBack) {
    QWidget elsewhere;
    elsewhere.setGeometry(820, 0, 100, 100);
    elsewhere.show();
    // A pop-up of its own per case.
    std::unique_ptr<QWidget> popup;
    struct Case {
        const char* name;
        std::function<void()> interrupt;
        std::function<void()> release;
    };
    const Case cases[] = {
        {"the release lands on another widget", [] {},
         [&] { QTest::mouseRelease(&elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }},
        {"the keyboard hides under the finger", [] { keyboard_->hide(); }, [] {}},
        {"a pop-up opens, the keyboard stays", [&] { popup->show(); },
         [&] { QTest::mouseRelease(popup.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }},
        {"a pop-up opens and takes the release, hiding the keyboard",
         [&] {
             popup->show();
             keyboard_->hide();
         },
         [&] { QTest::mouseRelease(popup.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }},
    };
    // Held without a break the key repeats, and its release stops it: the waits are long enough.
    edit_->clear();
    edit(edit_);
    KeyButton* x = key("x");
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(testsupport::finger::press(x));
    waitRepeats(x, 4);
    testsupport::finger::lift(x);
    const int repeated = edit_->text().size();
    EXPECT_GE(repeated, 3) << edit_->text().toStdString();
    waitRepeats(x, 4);
    EXPECT_EQ(edit_->text().size(), repeated);
    keyboard_->hide();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup = std::make_unique<QWidget>(nullptr, Qt::Popup);
        popup->setGeometry(0, 400, 200, 100);
        edit_->clear();
        // The keys go to the field the keyboard was shown for (the pop-ups before may have taken
        // the window's activation, and with it the focus).
        keyboard_->setTargetWidget(edit_);
        keyboard_->show();
        KeyButton* held = key("x");
        ASSERT_NE(held, nullptr);
        ASSERT_TRUE(testsupport::finger::press(held));
        EXPECT_EQ(edit_->text(), "x");
        c.interrupt();
        c.release();
        waitRepeats(held, 6);
        EXPECT_EQ(edit_->text(), "x") << "typed by itself";
        EXPECT_FALSE(held->isDown());
        popup.reset();
        // The keyboard back for the field: still nothing, and the key types once per tap again.
        keyboard_->setTargetWidget(edit_);
        keyboard_->show();
        waitRepeats(held, 4);
        EXPECT_EQ(edit_->text(), "x");
        tap(held);
        EXPECT_EQ(edit_->text(), "xx");
        keyboard_->hide();
    }
}

TEST(Keyboards, PeriodIntoPlainTextEditor) {
    QWidget window;
    auto* plain = new QPlainTextEdit(&window);
    new QHBoxLayout(&window);
    window.layout()->addWidget(plain);
    Murak::NumberKeyboard keypad(nullptr, 190, 190);
    keypad.buildKeys();
    // Up for the window, as the operator sees it; the window stays the active one.
    keypad.setBoundWidget(&window);
    keypad.show();
    kbtest::activate(&window);
    plain->setFocus();
    kbtest::SignalLog log(&keypad);
    tap(keyByText(&keypad, "."));
    EXPECT_EQ(log.entries, QStringList({"period:1", "minus:0"}));
    EXPECT_EQ(plain->toPlainText(), ".");
}

}  // namespace

namespace {

// Start-up does not pay for the word list: a keyboard reads it when it first opens, once.
TEST(Keyboards, TheWordListIsReadWhenTheKeyboardFirstOpens) {
    Murak::Keyboard keyboard(nullptr, 600, 200);
    Murak::ChineseWidget* list = keyboard.candidateList();
    EXPECT_TRUE(list->dictionary().isEmpty()) << "read at construction";
    keyboard.show();
    EXPECT_FALSE(list->dictionary().isEmpty());
    EXPECT_EQ(list->focusPolicy(), Qt::NoFocus) << "the list settings come with the list";
    const int buckets = list->dictionary().size();
    keyboard.hide();
    keyboard.show();
    EXPECT_EQ(list->dictionary().size(), buckets);
    keyboard.hide();
}

}  // namespace
