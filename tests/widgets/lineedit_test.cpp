// The line edits of parameter values: number texts, the number check, the byte cut, the typed
// integer fields per element type, the address field, the float and text field, the clear
// button and the keyboard a tap opens.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/main/keyboardmodel.h"
#include "fixture.h"
#include "params/decimaltext.h"
#include "tests/support/taps.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/inputs/number_lineedit.h"
#include "widgets/inputs/templatelineedit.h"

namespace {

// Checks how typed text becomes a parameter value. enter puts a text into the inner line edit and
// emits editingFinished; the edit is cut to its byte limit, then the field tests it and either
// takes it or goes back to the value shown before. A change made this way turns the text red and
// emits changeEditingDynamic, while values set by setDynamicValue are shown without a test and
// without red. Refusals are also checked through the log. The tests of focus, taps and button
// visibility need the window shown first, and those of focus need it active as well.
class LineEditTest : public WidgetTest {
protected:
    // Types the text into the field's inner line edit as a finished edit.
    static void enter(DynamicLineEdit* field, const QString& text) {
        // setText never emits editingFinished by itself, so the end of the edit is signalled by
        // hand.
        field->lineEdit()->setText(text);
        emit field->lineEdit()->editingFinished();
    }
    // Red marks a change made by the user; the style text is compared exactly, so it has to match
    // what the field sets.
    static bool isRed(DynamicLineEdit* field) { return field->lineEdit()->styleSheet() == "color: red"; }
};

TEST(NumberTexts, TruncateAndRound) {
    struct Case {
        const char* text;
        int decimals;
        const char* truncated;
        bool ok;
        const char* rounded;
    };
    const Case cases[] = {
        {"1.2345", 2, "1.23", true, "1.23"}, {"1.2999", 2, "1.3", true, "1.3"},
        {"0.001", 2, "0", true, "0"},        {"2.50", 1, "2.5", true, "2.5"},
        {"abc", 2, "0", false, "0"},         {"0.000", 3, "0", true, "0"},
        {"12", 2, "12", true, "12"},         {"12.7", 0, "12", true, "12"},
        {"3.", 2, "3", true, "3"},           {"0.004", 2, "0", true, "0"},
        {"-1.50", 1, "-1.5", true, "-1.5"},  {"-12.96", 1, "-12.9", true, "-13"},
        {" 7.25 ", 1, "7.2", true, "7.3"},
    };
    for (const Case& c : cases) {
        // Both functions change their argument in place, so each gets its own copy. A text that is
        // no number returns false and still becomes "0".
        QString truncated = c.text;
        EXPECT_EQ(truncateDecimalText(truncated, c.decimals), c.ok) << c.text;
        EXPECT_EQ(truncated, c.truncated) << c.text;
        QString rounded = c.text;
        roundDecimalText(rounded, c.decimals);
        EXPECT_EQ(rounded, c.rounded) << c.text;
    }
}

TEST_F(LineEditTest, NumberCheck) {
    // A lone minus passes although no digit follows it yet.
    for (const char* good : {"12", "-3.5", "0.25", "-"}) {
        EXPECT_TRUE(Number_LineEdit::checkStringIsNumber(good)) << good;
    }
    // The check goes by the form and not by the value: 1e3 and .5 could be converted, but an
    // exponent, a plus sign and a point without digits on both sides are refused.
    for (const char* bad : {"", ".5", "5.", "1.2.3", "+1", "1e3", "-.5", "1/2", "1-2"}) {
        EXPECT_FALSE(Number_LineEdit::checkStringIsNumber(bad)) << bad;
    }
    EXPECT_EQ(countLines("[Number_LineEdit::checkStringIsNumber] Error in parameter type data;data = 1e3"),
              1);
}

// The limit is 63 bytes of UTF-8, not 63 characters, and a character that would cross it is
// dropped whole.
TEST_F(LineEditTest, ByteCutEndsOnAWholeCharacter) {
    // The three samples take three, two and four bytes in UTF-8; the last is also two QChars, so a
    // cut by QChar could split it.
    const QString cjk = QString::fromUtf8("中");
    const QString degree = QString::fromUtf8("°");
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        const char* name;
        QString text;
        QString kept;
    };
    // 21 CJK characters are exactly 63 bytes and stay. With a letter in front they make 64, so the
    // last one goes and 1 + 20 * 3 = 61 bytes remain. 32 two-byte characters shrink from 64 to 62
    // bytes, 16 four-byte ones from 64 to 60.
    const Case cases[] = {
        {"70 ASCII", QString(70, 'a'), QString(63, 'a')},
        {"21 CJK stay whole", cjk.repeated(21), cjk.repeated(21)},
        {"22 CJK keep 21", cjk.repeated(22), cjk.repeated(21)},
        {"a letter and 21 CJK keep 20", "a" + cjk.repeated(21), "a" + cjk.repeated(20)},
        {"32 two-byte keep 31", degree.repeated(32), degree.repeated(31)},
        {"16 four-byte keep 15", face.repeated(16), face.repeated(15)},
        {"short stays", "abc", "abc"},
    };
    MyLineEdit edit(window());
    for (const Case& c : cases) {
        edit.setText(c.text);
        emit edit.editingFinished();
        EXPECT_EQ(edit.text(), c.kept) << c.name;
        // U+FFFD is what decoding puts in place of a broken UTF-8 sequence, so its presence would
        // mean a character was split.
        EXPECT_FALSE(edit.text().contains(QChar(0xFFFD))) << c.name;
    }
    // The log line carries the cut text itself, which is why password entries must stay out of it.
    EXPECT_EQ(countLines("[MyLineEdit::checkEditingFinisheds] byteSize = 70; cn_num = 0; byteArray = " +
                         std::string(63, 'a') + ";maxlenght = 63"),
              1);

    // A hidden entry is cut the same way but never logged.
    edit.setEchoMode(QLineEdit::Password);
    // 6 * 12 = 72 ASCII characters, long enough to be cut, so the branch that logs for ordinary
    // fields is reached.
    const QString secret = QString("s3cret").repeated(12);
    edit.setText(secret);
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), secret.left(63));
    // A password field whose eye shows the text in clear is still a password.
    edit.setEchoMode(QLineEdit::Normal);
    // The echo mode alone no longer tells that this is a password; the property does.
    edit.setProperty("passwordField", true);
    edit.setText(secret);
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), secret.left(63));
    // Searching for the repeated piece also finds a shortened copy of the secret.
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
}

// One typed field per element type: the limits given, the entry, what it shows, accepted or not.
struct TypedCase {
    const char* name;
    // A factory, because each element type is a different class template instance and only the
    // base DynamicLineEdit is common to them.
    std::function<DynamicLineEdit*(QWidget*)> make;
    // The texts are minimum, maximum and default, in this order; an empty one leaves its setting
    // as it is.
    QStringList range;
    QString entry;
    QString shown;
    bool accepted;
};

template <typename T>
std::function<DynamicLineEdit*(QWidget*)> typed() {
    // The parent owns the new field, so the loop that uses it never deletes it.
    return [](QWidget* parent) { return new TemplateLineEdit<T>(parent); };
}

TEST_F(LineEditTest, TypedFieldsTestTheirLimits) {
    // Entries are read as numbers and cut toward zero, so 12.9 gives 12, -0.5 gives 0 and 1e2
    // gives 100. 1e19 is beyond a signed 64-bit integer (about 9.22e18) but fits an unsigned one
    // (about 1.84e19). For bool, any non-zero number such as 5 becomes 1.
    const TypedCase cases[] = {
        {"uint16 70000", typed<quint16>(), {"0", "65535", "5"}, "70000", "5", false},
        {"uint16 -1", typed<quint16>(), {"0", "65535", "5"}, "-1", "5", false},
        {"uint32 -1", typed<quint32>(), {"0", "4294967295", "5"}, "-1", "5", false},
        {"int16 12.9", typed<qint16>(), {"-100", "100", "5"}, "12.9", "12", true},
        {"int16 -0.5", typed<qint16>(), {"-100", "100", "5"}, "-0.5", "0", true},
        {"int16 101", typed<qint16>(), {"-100", "100", "5"}, "101", "5", false},
        {"int16 100", typed<qint16>(), {"-100", "100", "5"}, "100", "100", true},
        {"int16 007", typed<qint16>(), {"-100", "100", "5"}, "007", "7", true},
        {"int16 1e2", typed<qint16>(), {"-100", "100", "5"}, "1e2", "100", true},
        {"int16 empty", typed<qint16>(), {"-100", "100", "5"}, "", "5", false},
        {"int16 abc", typed<qint16>(), {"-100", "100", "5"}, "abc", "5", false},
        {"bool 5", typed<bool>(), {"", "", ""}, "5", "1", true},
        {"bool 0.0", typed<bool>(), {"", "", "1"}, "0.0", "0", true},
        {"int64 9.7", typed<qint64>(), {"", "", ""}, "9.7", "9", true},
        {"int64 -0.5", typed<qint64>(), {"", "", "3"}, "-0.5", "0", true},
        {"int64 1e19", typed<qint64>(), {"", "", ""}, "1e19", "0", false},
        {"int64 empty", typed<qint64>(), {"", "", ""}, "", "0", false},
        {"uint64 -5", typed<quint64>(), {"", "", ""}, "-5", "0", false},
        {"uint64 1e19", typed<quint64>(), {"", "", ""}, "1e19", "10000000000000000000", true},
    };
    for (const TypedCase& c : cases) {
        DynamicLineEdit* field = c.make(window());
        field->setRange(c.range);
        // Shows the default as a model value, so that a refused entry has something to go back to
        // and nothing is red yet.
        field->setDynamicValue(field->lastText());
        const QString before = field->lastText();
        QSignalSpy edited(field, &DynamicLineEdit::changeEditingDynamic);
        enter(field, c.entry);
        EXPECT_EQ(field->getText(), c.shown) << c.name;
        // Only an accepted entry that differs from the value shown before counts as a change; a
        // refused one neither turns red nor emits the signal.
        const bool changed = c.accepted && c.shown != before;
        EXPECT_EQ(isRed(field), changed) << c.name;
        EXPECT_EQ(edited.count(), changed ? 1 : 0) << c.name;
    }
    EXPECT_EQ(countLines("[TemplateLineEdit<T>::editingDynamic] The data modification exceeds the upper "
                         "limit;t_value = 70000; value_max_ = 65535,value_min_ = 0"),
              1);
}

TEST_F(LineEditTest, TypedRangeValueAndClearButton) {
    TemplateLineEdit<qint16> field(window());
    field.setRange({"-10", "10"});
    EXPECT_EQ(field.minimum(), -10);
    EXPECT_EQ(field.maximum(), 10);
    EXPECT_EQ(field.value(), 0) << "two texts leave the value";
    EXPECT_EQ(field.lastText(), "0");
    field.setRange({"", "", "4"});
    EXPECT_EQ(field.minimum(), -10) << "empty texts leave their limits";
    EXPECT_EQ(field.lastText(), "4");
    field.setValue("50");
    // setValue ignores the limits (50 lies outside -10 to 10) and sets the default rather than the
    // shown text, which stays empty.
    EXPECT_EQ(field.value(), 50) << "stored unchecked";
    EXPECT_EQ(field.getText(), "");
    field.setValue("3");
    // Shows something other than the default, so that the clear button has a real change to make,
    // from 8 to 3.
    field.setDynamicValue("8");
    QSignalSpy edited(&field, &DynamicLineEdit::changeEditingDynamic);
    window()->show();  // on screen, as on its page, for the finger
    field.show();
    testsupport::tap(field.clearButton());
    EXPECT_EQ(field.getText(), "3") << "the clear button shows the default";
    EXPECT_TRUE(isRed(&field));
    // Clearing counts as an edit by the user, so the owner hears of it just as of a typed value.
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(LineEditTest, AddressField) {
    struct Case {
        const char* entry;
        bool accepted;
    };
    // Accepted are exactly four parts from 0 to 255; a leading zero as in 020 or a space at either
    // end refuses the whole entry.
    const Case cases[] = {{"10.20.30.40", true}, {"0.0.0.0", true},       {"10.20.30.256", false},
                          {"10.20.30", false},   {"10.020.30.40", false}, {"1.2.3.4.5", false},
                          {" 1.2.3.4", false},   {"1.2.3.4 ", false}};
    for (const Case& c : cases) {
        IPLineEdit field(window());
        field.setDynamicValue("192.168.1.2");
        enter(&field, c.entry);
        EXPECT_EQ(field.getText(), c.accepted ? QString(c.entry) : QString("192.168.1.2")) << c.entry;
    }
    // With no address shown before, a refused entry falls back to the default address.
    IPLineEdit fresh(window());
    enter(&fresh, "bad");
    EXPECT_EQ(fresh.getText(), IPLineEdit::defaultAddress());
    EXPECT_EQ(countLines("[IPLineEdit::editingDynamic] Input is not IPaddr IP = bad"), 1);
}

TEST_F(LineEditTest, VariantNumberMode) {
    struct Case {
        const char* entry;
        const char* shown;
    };
    // The limit is tested before the decimals are cut: 100.001 is refused although two decimals
    // would make it 100. Inside the range the surplus digits go, so 12.3456 becomes 12.34.
    const Case cases[] = {{"100", "100"},       {"100.001", "50"}, {"-0.5", "50"},
                          {"12.3456", "12.34"}, {"", "50"},        {"x", "50"}};
    for (const Case& c : cases) {
        VariantLineEdit field(window());
        field.setRange({"0", "100", "1"});
        field.setDynamicValue("50");
        enter(&field, c.entry);
        EXPECT_EQ(field.getText(), c.shown) << c.entry;
    }
    EXPECT_EQ(countLines(
                  "[VariantLineEdit::editingDynamic] The data modification exceeds the upper limit;t_value = "
                  "100.001; value_max_ = 100,value_min_ = 0"),
              1);

    VariantLineEdit unbounded(window());
    unbounded.setDynamicValue("0");
    enter(&unbounded, "3");
    EXPECT_EQ(unbounded.getText(), "0") << "without a range only zero is accepted";
    // Empty texts remove the limits here, unlike in TemplateLineEdit, where setRange with empty
    // texts keeps the old ones.
    unbounded.setMin("");
    unbounded.setMax("");
    enter(&unbounded, "-1e30");
    EXPECT_NE(unbounded.getText(), "0") << "empty limits open the range";

    VariantLineEdit once(window());
    once.setRange({"0", "10", "2"});
    QSignalSpy edited(&once, &DynamicLineEdit::changeEditingDynamic);
    enter(&once, "4");
    // The second entry equals the value already shown, so it must not be reported again.
    enter(&once, "4");
    EXPECT_EQ(edited.count(), 1) << "the same entry twice is one change";
    window()->show();  // on screen, as on its page, for the finger
    once.show();
    testsupport::tap(once.clearButton());
    EXPECT_EQ(once.getText(), "2");
    // Number mode tests only what the user enters; a model value goes in as it is and also clears
    // the red left by the earlier edits.
    once.setDynamicValue("letters");
    EXPECT_EQ(once.getText(), "letters") << "model values are shown untested";
    EXPECT_FALSE(isRed(&once));
}

TEST_F(LineEditTest, VariantTextMode) {
    struct Case {
        QString entry;
        bool accepted;
    };
    // In text mode the limits count characters: with 1 and 8 the empty text and the nine letters
    // are refused, one and eight letters pass.
    const Case cases[] = {{"", false}, {"abcdefghi", false}, {"abcdefgh", true}, {"a", true}};
    for (const Case& c : cases) {
        VariantLineEdit field(window());
        field.setNumberInput(false);
        field.setRange({"1", "8", "x"});
        field.setDynamicValue("old");
        enter(&field, c.entry);
        EXPECT_EQ(field.getText(), c.accepted ? c.entry : QString("old")) << c.entry.toStdString();
    }
}

TEST_F(LineEditTest, AnEditEndsWithTheKeyboardHiddenThenTheCutThenTheCheck) {
    window()->show();
    VariantLineEdit field(window());
    field.setNumberInput(false);
    field.setRange({"0", "63", ""});
    field.setDynamicValue("old");
    field.show();
    KeyboardModel::getInstance()->showKeyboard(1, field.lineEdit());
    bool hiddenAtCheck = false;
    // The signal comes only after the entry has passed the check, so a keyboard already hidden
    // here was hidden before that.
    QObject::connect(&field, &DynamicLineEdit::changeEditingDynamic,
                     [&] { hiddenAtCheck = KeyboardModel::getInstance()->isKeyboardHidden(); });
    field.lineEdit()->setText(QString(70, 'x'));
    emit field.lineEdit()->editingFinished();
    // Checked before the cut, 70 letters would have been refused.
    EXPECT_EQ(field.getText(), QString(63, 'x'));
    EXPECT_TRUE(hiddenAtCheck);
}

TEST_F(LineEditTest, LeavingALongFieldShowsItsBeginning) {
    window()->show();
    MyLineEdit edit(window());
    // Far too narrow for forty letters, so with the cursor at the end the beginning is scrolled
    // out of view.
    edit.resize(60, 30);
    edit.show();
    edit.setText(QString(40, 'w'));
    edit.setCursorPosition(40);
    // A widget gets the focus only in an active window, and activation arrives through events,
    // hence the waits.
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(waitFor([&] { return window()->isActiveWindow(); }));
    edit.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitFor([&] { return edit.isFocused(); }));
    edit.clearFocus();
    ASSERT_TRUE(waitFor([&] { return !edit.isFocused(); }));
    EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST_F(LineEditTest, ClearButtonShowsWhileTheTextFits) {
    window()->show();
    TemplateLineEdit<int> field(window());
    field.setGeometry(0, 0, 200, 36);
    field.show();
    field.clearButton()->resize(24, 24);
    // One pixel wider than before, because resizing to the same size sends no resize event and the
    // button would not be placed again. It then sits 2 px from the right edge and centred in
    // height, at x 175 and y 6.
    field.resize(201, 36);
    EXPECT_EQ(field.clearButton()->pos(), QPoint(201 - 24 - 2, (36 - 24) / 2));
    field.setText("");
    EXPECT_TRUE(field.clearButton()->isVisible()) << "an enabled empty field shows it";
    field.setText(QString(80, '8'));
    EXPECT_FALSE(field.clearButton()->isVisible()) << "a text too long to fit hides it";
    field.setText("12");
    EXPECT_TRUE(field.clearButton()->isVisible());
    field.setEditEnabled(false);
    EXPECT_FALSE(field.clearButton()->isVisible());
    EXPECT_FALSE(field.isEnabled());
}

TEST_F(LineEditTest, ATapOpensTheKeyboardOfTheFieldAndSelectsAll) {
    window()->show();
    auto* number = new TemplateLineEdit<int>(window());
    number->setGeometry(0, 0, 200, 36);
    number->setDynamicValue("42");
    auto* text = new VariantLineEdit(window());
    text->setNumberInput(false);
    // Beside the number field: under it, the keypad that field opens would cover it.
    text->setGeometry(300, 0, 200, 36);
    text->setDynamicValue("abc");
    number->show();
    text->show();
    KeyboardModel* keyboards = KeyboardModel::getInstance();
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(waitFor([&] { return window()->isActiveWindow(); }));

    // The argument of keyboardShown tells the two keyboards apart: true is the one for numbers,
    // false the one for text.
    testsupport::tap(number->lineEdit());
    ASSERT_TRUE(waitFor([&] { return number->lineEdit()->isFocused(); }));
    EXPECT_TRUE(keyboardShown(true));
    EXPECT_FALSE(keyboardShown(false));
    // Read right after the tap, before the delayed selection has had a chance to run; the wait
    // below then lets it happen.
    EXPECT_TRUE(number->lineEdit()->selectedText().isEmpty()) << "selected only after a moment";
    EXPECT_TRUE(waitFor([&] { return number->lineEdit()->selectedText() == "42"; }));

    // The shown keyboard took the activation; the edited window gets it back.
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(waitFor([&] { return window()->isActiveWindow(); }));
    testsupport::tap(text->lineEdit());
    ASSERT_TRUE(waitFor([&] { return text->lineEdit()->isFocused(); }));
    EXPECT_TRUE(keyboardShown(false));
    EXPECT_TRUE(waitFor([&] { return text->lineEdit()->selectedText() == "abc"; }));

    // The end of an edit hides the keyboard.
    emit text->lineEdit()->editingFinished();
    EXPECT_TRUE(keyboards->isKeyboardHidden());
}

}  // namespace
