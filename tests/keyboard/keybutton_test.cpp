/*
 * Builds single on-screen keys from short mode lists and checks how a key completes those modes,
 * which label, icon and style it shows, and when it sends its pressed signal. Simulated finger
 * taps go to a key whose parent has been shown, while mode switches are called directly and read
 * back through text() and current(). The signals are caught by a QSignalSpy or by a small receiver
 * object, whose Q_OBJECT macro is why the moc output is included at the end.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "keyboard/keybutton.h"
#include "tests/support/fingertaps.h"

namespace {

using Murak::KeyButton;
using Murak::KeyMode;
using testsupport::finger::lift;
using testsupport::finger::press;
using testsupport::finger::tap;

// A valid variant that holds a null string, unlike QVariant(), which holds nothing. A key replaces
// both with the mode's text, and the cases below try each of them.
const QVariant kNull = QVariant(QString());

// Passes 0 as the kind, so the button has to work it out. Tests that need a fixed kind construct
// KeyMode themselves.
KeyMode mode(int key, const QString& text, const QVariant& value = kNull, quint8 style = 0) {
    return KeyMode(key, text, 0, value, 0, style);
}

// A letter key as the full keyboard defines it: lower, upper and a symbol.
QList<KeyMode> letterKey() {
    // Completed by the button, these become kinds 1, 2 and 3 in that order. The switching and
    // advancing tests rely on both the kinds and the order.
    return {mode(Qt::Key_Q, "q"), mode(Qt::Key_Q, "Q"), mode(Qt::Key_1, "1")};
}

TEST(KeyButton, CompletesKindsAndValues) {
    struct Case {
        const char* name;
        KeyMode in;
        int kind;
        QVariant value;
    };
    // A single lower-case letter gives kind 1, a single upper-case letter kind 2, and the other
    // texts here kind 3. A null value takes the text, but an empty, non-null string must stay
    // empty, so CapsLock keeps "" as its label.
    const Case cases[] = {
        {"lower letter", mode(Qt::Key_A, "a"), 1, QString("a")},
        {"upper letter", mode(Qt::Key_A, "A"), 2, QString("A")},
        {"two letters are no letter", mode(Qt::Key_A, "ab"), 3, QString("ab")},
        {"digit", mode(Qt::Key_1, "1"), 3, QString("1")},
        {"null variant", KeyMode(Qt::Key_1, "1", 0, QVariant(), 0, 0), 3, QString("1")},
        {"empty value kept", mode(Qt::Key_CapsLock, "", QString("")), 3, QString("")},
        {"given kind kept", KeyMode(Qt::Key_A, "a", 0, kNull, 3, 0), 3, QString("a")},
        {"ampersand label", mode(Qt::Key_unknown, "&", QString("&&")), 3, QString("&&")},
    };
    // Declared before the keys because locals are destroyed in reverse order: each key leaves its
    // parent before the parent deletes its remaining children.
    QWidget parent;
    for (const Case& c : cases) {
        KeyButton key({c.in}, &parent);
        ASSERT_EQ(key.modes().size(), 1) << c.name;
        EXPECT_EQ(key.modes().first().kind, c.kind) << c.name;
        EXPECT_EQ(key.modes().first().value, c.value) << c.name;
        EXPECT_EQ(key.text(), c.value.toString()) << c.name;
        EXPECT_EQ(key.current().kind, c.kind) << c.name;
        // With one mode there is nothing else to go back to, so previous() must give the same key
        // code.
        EXPECT_EQ(key.previous().key, c.in.key) << c.name;
    }
}

TEST(KeyButton, AmpersandShowsOnceAndSendsItself) {
    QWidget parent;
    KeyButton key({mode(Qt::Key_unknown, "&", QString("&&"))}, &parent);
    parent.show();
    QSignalSpy pressed(&key, SIGNAL(pressed(int, QString)));
    tap(&key);
    ASSERT_EQ(pressed.count(), 1);
    // The signal carries the mode's text "&", not the value "&&" that serves as the label.
    EXPECT_EQ(pressed.at(0).at(1).toString(), "&");
    // "&&" is how a button label shows one ampersand.
    EXPECT_EQ(key.text(), "&&");
}

TEST(KeyButton, StyleSheetByIndex) {
    QWidget parent;
    // Indexes 0 and 1 each select a sheet, while 2 and 7 must leave the key with an empty one.
    for (quint8 index : {0, 1, 2, 7}) {
        KeyButton key({mode(Qt::Key_1, "1", kNull, index)}, &parent);
        const QString expected = index < 2 ? KeyButton::styleSheets().at(index) : QString();
        // The cast prints the index as a number, since a quint8 would be streamed as a character.
        EXPECT_EQ(key.styleSheet(), expected) << int(index);
    }
    EXPECT_TRUE(KeyButton::styleSheets().at(0).contains("background: #cccccc"));
    EXPECT_TRUE(KeyButton::styleSheets().at(1).contains("background: #808080"));
}

TEST(KeyButton, EnterActsOnReleaseOnceOtherKeysOnPressAndRepeat) {
    QWidget parent;
    KeyButton enter({mode(Qt::Key_Enter, "")}, &parent);
    KeyButton digit({mode(Qt::Key_1, "1")}, &parent);
    parent.show();
    EXPECT_FALSE(enter.autoRepeat());
    EXPECT_TRUE(digit.autoRepeat());
    // Without a focus policy, a press on the key does not take the focus from the widget being
    // edited.
    EXPECT_EQ(enter.focusPolicy(), Qt::NoFocus);

    QSignalSpy enterSpy(&enter, SIGNAL(pressed(int, QString)));
    ASSERT_TRUE(press(&enter));
    // Pressing alone sends nothing for Enter; the single signal comes with the lift.
    EXPECT_EQ(enterSpy.count(), 0);
    lift(&enter);
    ASSERT_EQ(enterSpy.count(), 1);
    EXPECT_EQ(enterSpy.at(0).at(0).toInt(), int(Qt::Key_Enter));

    // As a window system delivers a finger: through the key's window, which hands it on.
    QWindow* window = parent.windowHandle();
    // A widget has a window handle only once its native window exists, which the earlier show()
    // ensures.
    ASSERT_NE(window, nullptr);
    // Events sent to a QWindow use window coordinates, so the key's centre is mapped to the parent
    // first.
    const QPoint onEnter = enter.mapTo(&parent, enter.rect().center());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onEnter);
    EXPECT_EQ(enterSpy.count(), 1);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onEnter);
    ASSERT_EQ(enterSpy.count(), 2) << "the release through the window acts too";

    QSignalSpy digitSpy(&digit, SIGNAL(pressed(int, QString)));
    ASSERT_TRUE(press(&digit));
    // The digit has already signalled although the finger is still down, the opposite of Enter.
    ASSERT_EQ(digitSpy.count(), 1);
    EXPECT_EQ(digitSpy.at(0).at(0).toInt(), int(Qt::Key_1));
    EXPECT_EQ(digitSpy.at(0).at(1).toString(), "1");
    // Held down, the key repeats.
    EXPECT_TRUE(QTest::qWaitFor([&] { return digitSpy.count() >= 3; }, 10000));
    lift(&digit);
}

TEST(KeyButton, CaseAndSymbolSwitches) {
    QWidget parent;
    KeyButton letter(letterKey(), &parent);
    KeyButton digitOnly({mode(Qt::Key_5, "5")}, &parent);

    letter.switchCase();
    EXPECT_EQ(letter.text(), "Q");
    letter.switchSymbols();
    EXPECT_EQ(letter.text(), "1");
    // On the symbol page the case switch does nothing.
    letter.switchCase();
    EXPECT_EQ(letter.text(), "1");
    // Leaving the symbol page returns to the case the key had.
    letter.switchSymbols();
    EXPECT_EQ(letter.text(), "Q");
    letter.switchCase();
    EXPECT_EQ(letter.text(), "q");

    // A key whose only mode is a symbol never changes.
    digitOnly.switchCase();
    // Called twice so that both entering and leaving a symbol page are tried on a key that has no
    // other mode.
    digitOnly.switchSymbols();
    digitOnly.switchSymbols();
    EXPECT_EQ(digitOnly.text(), "5");
    EXPECT_EQ(digitOnly.current().key, int(Qt::Key_5));
}

TEST(KeyButton, FindNextAndAdvance) {
    QWidget parent;
    KeyButton letter(letterKey(), &parent);
    EXPECT_EQ(letter.findMode(2).text, "Q");
    EXPECT_EQ(letter.findMode(3).text, "1");
    EXPECT_EQ(letter.findMode(9).text, "q");  // none of that kind: the first mode
    // Only looks ahead. The label is still "q" afterwards, so the two advances below go q, Q, 1.
    EXPECT_EQ(letter.nextMode().text, "Q");
    letter.advanceMode();
    letter.advanceMode();
    EXPECT_EQ(letter.text(), "1");
    letter.advanceMode();  // wraps to the first mode
    EXPECT_EQ(letter.text(), "q");

    // Both modes have the same key code and the same empty text, so advancing has to go by
    // position in the list.
    KeyButton twoLabels({mode(Qt::Key_Context1, "", QString("En")), mode(Qt::Key_Context1, "", QString("X"))},
                        &parent);
    twoLabels.advanceMode();
    EXPECT_EQ(twoLabels.text(), "X");
    twoLabels.advanceMode();
    EXPECT_EQ(twoLabels.text(), "En");
}

TEST(KeyButton, ShowValueTakesTextsAndIcons) {
    QWidget parent;
    KeyButton key({mode(Qt::Key_1, "1")}, &parent);
    key.resize(50, 40);
    key.showValue(QVariant::fromValue(QIcon(":/Image/clear.svg")));
    EXPECT_FALSE(key.icon().isNull());
    // The icon size is 1.2 times the key: 50 x 40 gives 60 x 48.
    EXPECT_EQ(key.iconSize(), QSize(60, 48));
    key.showValue(QString("x"));
    EXPECT_EQ(key.text(), "x");
    // A QVariant holding 42 could be converted to the string "42", so showValue must go by the
    // type held, not by whether it converts.
    key.showValue(QVariant(42));  // neither text nor icon: nothing changes
    EXPECT_EQ(key.text(), "x");
}

class Receiver : public QObject {
    Q_OBJECT
public:
    QList<QPair<int, QString>> got;
public slots:
    // Qt's signature normalisation drops the const references, so this slot matches a signal with
    // (int, QString).
    void onButtonPressed(const int& code, const QString& text) { got.append({code, text}); }
};

TEST(KeyButton, ConnectPressedBySlotSignature) {
    QWidget parent;
    Receiver receiver;
    KeyButton key({mode(Qt::Key_W, "w")}, &parent);
    parent.show();
    // The leading "1" is the mark that the SLOT() macro puts before a signature; a string-based
    // connect needs it to recognise a slot.
    key.connectPressed(&receiver, "1onButtonPressed(const int&, const QString&)");
    tap(&key);
    ASSERT_EQ(receiver.got.size(), 1);
    EXPECT_EQ(receiver.got.first().first, int(Qt::Key_W));
    EXPECT_EQ(receiver.got.first().second, "w");
}

}  // namespace

#include "keybutton_test.moc"
