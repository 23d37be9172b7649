// The program-data value field: the line edit chosen by the member's element type and its
// limits, button mode, the focus guard, the extended-I/O mapping of signal drop-downs and the
// range retargeting.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/main/keyboardmodel.h"
#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/inputs/templatelineedit.h"

namespace {

// The largest finite float with six decimals. The limits are compared as text, so every digit and
// the trailing zeros count.
const QString kFloatMax = "340282346638528859811704183484516925440.000000";

// Builds the data type table before each test, because the fields look up their members by type
// name and index, such as "Points" 6 or "Welddata" 3.
class DimensionLineeditTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        buildDataTypeTable();
    }
};

// The flag picks the end of the range: false gives the low limit, true the high one. Names are
// matched with their case: "int16" gives -32768 to 32767, while "INT16" falls through to the float
// limits, as "string" does. "Int" counts as a 32-bit integer.
TEST_F(DimensionLineeditTest, TypeLimits) {
    struct Case {
        const char* type;
        QString low;
        QString high;
    };
    const Case cases[] = {{"uint16", "0", "65535"},
                          {"int16", "-32768", "32767"},
                          {"uint32", "0", "4294967295"},
                          {"int32", "-2147483648", "2147483647"},
                          {"Int", "-2147483648", "2147483647"},
                          {"bool", "0", "1"},
                          {"float", "-" + kFloatMax, kFloatMax},
                          {"string", "-" + kFloatMax, kFloatMax},
                          {"INT16", "-" + kFloatMax, kFloatMax}};
    for (const Case& c : cases) {
        EXPECT_EQ(DimensionLineedit::typeLimitText(c.type, false), c.low) << c.type;
        EXPECT_EQ(DimensionLineedit::typeLimitText(c.type, true), c.high) << c.type;
    }
}

TEST_F(DimensionLineeditTest, LineEditByMemberType) {
    // An int16 member without limits of its own: the type's limits and "0".
    DimensionLineedit cf1(false, "Points", 6, window());
    // The cast is the check itself: it yields null unless the field was built for exactly this
    // element type. The assertion after it stops the test before a null pointer is used.
    auto* whole = dynamic_cast<TemplateLineEdit<int16_t>*>(cf1.lineEdit());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->minimum(), -32768);
    EXPECT_EQ(whole->maximum(), 32767);
    EXPECT_EQ(whole->value(), 0);
    EXPECT_EQ(cf1.editButton()->objectName(), "VarSubParaButton");
    EXPECT_TRUE(cf1.editButton()->isHidden());
    EXPECT_TRUE(cf1.label()->isHidden());

    // Past the members: the float limits of the type name, a float field.
    const int past = dataTypeFields("Speed").size();
    QStringList ranges;
    // The element type is returned, while the low limit, the high limit and the value "0" are put
    // into the list. The list is used again for "Int" below and still holds three entries, so a
    // call replaces its content rather than adding to it.
    EXPECT_EQ(DimensionLineedit::dataTypeMemberRange("Speed", past, ranges), "float");
    EXPECT_EQ(ranges, (QStringList{"-" + kFloatMax, kFloatMax, "0"}));
    DimensionLineedit beyond(false, "Speed", past, window());
    auto* variant = dynamic_cast<VariantLineEdit*>(beyond.lineEdit());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->decimals(), 2);
    EXPECT_TRUE(variant->numberInput());
    // For an index past the members, type and limits come from different places: the element type
    // is "float" whatever the name, but the limits follow the name. "Int" therefore yields a float
    // field with 32-bit integer limits.
    EXPECT_EQ(DimensionLineedit::dataTypeMemberRange("Int", 5, ranges), "float");
    EXPECT_EQ(ranges, (QStringList{"-2147483648", "2147483647", "0"})) << "an integer name keeps its limits";

    // The weld mode is typed "uint16_t": a float field in number mode with the member's limits.
    DimensionLineedit mode(false, "Welddata", 3, window());
    variant = dynamic_cast<VariantLineEdit*>(mode.lineEdit());
    ASSERT_NE(variant, nullptr);
    EXPECT_TRUE(variant->numberInput());
    EXPECT_EQ(variant->decimals(), 2);
    EXPECT_FLOAT_EQ(variant->minimum().toFloat(), 0.0f);
    EXPECT_FLOAT_EQ(variant->maximum().toFloat(), 4.0f);
}

// A string member uses the same field class as a float member, but with number input off. 40
// characters are accepted. 65 are refused as a whole, not cut to 64, so the 40 letters set before
// are still there.
TEST_F(DimensionLineeditTest, StringMemberBoundsTheTextLength) {
    DimensionLineedit text(false, "String", 0, window());
    auto* variant = dynamic_cast<VariantLineEdit*>(text.lineEdit());
    ASSERT_NE(variant, nullptr);
    EXPECT_FALSE(variant->numberInput());
    text.setText(QString(40, 'a'));
    EXPECT_EQ(text.getText(), QString(40, 'a'));
    text.setText(QString(65, 'b'));
    EXPECT_EQ(text.getText(), QString(40, 'a')) << "longer than 64: the last accepted text comes back";
}

// In button mode the button stands in for the line edit: it shows a shortened text, and a tap on
// it emits a signal instead of opening an edit in place.
TEST_F(DimensionLineeditTest, ButtonModeElidesAndAsksForTheEditor) {
    DimensionLineedit field(true, window());
    window()->show();
    EXPECT_FALSE(field.editButton()->isHidden());
    EXPECT_TRUE(field.lineEdit()->isHidden());
    // Forty wide letters exceed the elide width, so the text has to be cut. The result is measured
    // with the button's own font, since a width in pixels means nothing without the font that
    // draws it.
    const QString value(40, 'W');
    field.setShowValue(value, true);
    const QString shown = field.editButton()->text();
    EXPECT_NE(shown, value);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(field.editButton()->fontMetrics().horizontalAdvance(shown), DimensionLineedit::kElideWidth);

    QSignalSpy clicked(&field, &DimensionLineedit::clickedButton);
    // Disabling editing doesn't block the button. The tap is still announced, and the second
    // signal argument passes on that editing is off. The first argument is the field itself, so
    // one receiver can serve several fields.
    field.setEditEnabled(false);
    testsupport::tap(field.editButton());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<DimensionLineedit*>(), &field);
    EXPECT_FALSE(clicked.at(0).at(1).toBool());

    // In button mode a list value is kept and handed back whole, here with two entries. Once the
    // mode is off the value comes from the single line edit, so the list has one entry.
    const QVariant kept = QStringList{"1", "2"};
    field.setValue(kept);
    EXPECT_EQ(field.getValues(), kept);
    field.setButtonMode(false);
    EXPECT_EQ(field.getValues().toStringList().size(), 1);
}

// The second argument of setShowValue tells a controller value (true) from an initial one (false).
// A controller value is held back only while the field has the focus and isn't empty, so that
// polling can't overwrite what the operator is typing.
TEST_F(DimensionLineeditTest, AControllerValueLeavesAnEditAlone) {
    DimensionLineedit field(false, "Points", 6, window());
    window()->show();
    // A widget gets the keyboard focus only in an active window, and activation may arrive later
    // through the event loop. Both are therefore waited for before the guard is tested.
    QApplication::setActiveWindow(window());
    ASSERT_TRUE(waitFor([&] { return window()->isActiveWindow(); }));
    field.setShowValue("5", true);
    EXPECT_EQ(field.lineEdit()->getDynamicValue(), "5");
    testsupport::tap(field.lineEdit()->lineEdit());
    ASSERT_TRUE(waitFor([&] { return field.lineEdit()->lineEdit()->isFocused(); }));
    field.setShowValue("7", true);
    EXPECT_EQ(field.lineEdit()->getDynamicValue(), "5") << "focused with a value: kept";
    field.setShowValue("7", false);
    EXPECT_EQ(field.lineEdit()->getDynamicValue(), "7") << "an initial value is always shown";
    // The field still has the focus here; emptying it is what lets the next controller value
    // through.
    field.lineEdit()->setDynamicValue(QString());
    field.setShowValue("9", true);
    EXPECT_EQ(field.lineEdit()->getDynamicValue(), "9") << "an empty field takes the value";
    // The keyboard model is shared by the whole process, so its keyboard is put away before the
    // next test.
    KeyboardModel::getInstance()->hideKeyboard();
}

// The field can hold a value that isn't among its choices by adding one marked entry after them.
// getText gives back the plain value, while the drop-down shows the marked text.
TEST_F(DimensionLineeditTest, SignalDropDownsKeepAValueTheChoicesDoNotOffer) {
    const QStringList choices{"<EXP>", "1_Y0", "1_Y1", "1_Y2"};
    DimensionLineedit field(choices, window());
    field.setTypeName("SignalGo");
    struct Case {
        const char* shown;
        bool actual;
        const char* text;  // what the field gives back
        int entries;       // the offered ones and, for a value not offered, one marked entry
    };
    const Case cases[] = {
        {"1_Y2", true, "1_Y2", 4},     // offered
        {"3_Y5", true, "3_Y5", 5},     // a module not reported now: kept, marked
        {"10004", false, "10004", 5},  // a number no point explains: kept as it stands
        {"<EXP>", false, "<EXP>", 4},  // offered again: the mark goes
        {"1_Y1", false, "1_Y1", 4},    // offered
    };
    // All cases run on the same field, so their order matters. "10004" follows "3_Y5" and the
    // count stays 5: the marked entry is replaced, not joined by a second. "<EXP>" then brings the
    // count back to 4.
    for (const Case& c : cases) {
        field.setShowValue(c.shown, c.actual);
        EXPECT_EQ(field.getText(), c.text) << c.shown;
        EXPECT_EQ(field.comboBox()->count(), c.entries) << c.shown;
    }
    field.setComboValue("3_Y5");
    EXPECT_EQ(field.comboBox()->currentText(), DimensionLineedit::notOfferedText("3_Y5"));
    // The drop-down's own value is a position. The four choices take 0 to 3, so the marked entry
    // is at 4.
    EXPECT_EQ(field.comboBox()->getDynamicValue(), "4");

    // The operator's choice stays while the controller's value is read again unchanged.
    field.comboBox()->setCurrentIndex(1);
    field.setShowValue("3_Y5", true);
    EXPECT_EQ(field.getText(), "1_Y0");
    field.updateDynamicValue();
    EXPECT_EQ(field.getText(), "3_Y5") << "a cancel shows the stored value again";

    // Module 3 reported: the stored point is offered, no longer marked.
    field.setChoices(choices + QStringList{"3_Y4", "3_Y5"});
    EXPECT_EQ(field.getText(), "3_Y5");
    EXPECT_EQ(field.comboBox()->currentText(), "3_Y5");
    EXPECT_EQ(field.comboBox()->count(), 6);
    // And gone again: still kept.
    field.setChoices(choices);
    EXPECT_EQ(field.getText(), "3_Y5");
    EXPECT_EQ(field.comboBox()->count(), 5);
    field.setButtonMode(true);
    EXPECT_TRUE(field.editButton()->isHidden()) << "a drop-down field has no button form";
}

TEST_F(DimensionLineeditTest, RangesRetargetOnlyFloatFields) {
    DimensionLineedit variant(false, window());
    auto* field = dynamic_cast<VariantLineEdit*>(variant.lineEdit());
    ASSERT_NE(field, nullptr);
    // The steps build on each other. The uint16 member sets 0 decimals, the "uint16_t" member
    // changes the limits but leaves the decimals at 0, and the last member brings back 2.
    variant.setValueRange("Weavedata", 0);  // uint16, 0 to 5
    EXPECT_EQ(field->decimals(), 0);
    EXPECT_FLOAT_EQ(field->maximum().toFloat(), 5.0f);
    variant.setValueRange("Welddata", 3);  // "uint16_t": decimals kept
    EXPECT_EQ(field->decimals(), 0);
    EXPECT_FLOAT_EQ(field->maximum().toFloat(), 4.0f);
    variant.setValueRange("Welddata", 0);
    EXPECT_EQ(field->decimals(), 2);

    DimensionLineedit whole(false, "Points", 6, window());
    auto* typed = dynamic_cast<TemplateLineEdit<int16_t>*>(whole.lineEdit());
    // The same range lowered the float field's maximum to 5 above, so a maximum of 32767 here
    // shows that the call had no effect on the typed field.
    whole.setValueRange("Weavedata", 0);
    EXPECT_EQ(typed->maximum(), 32767) << "a typed field keeps its limits";

    variant.setLabelText("x");
    // isHidden asks about the label's own state, so the check works although the window isn't
    // shown in this test. An empty text hides the label again.
    EXPECT_FALSE(variant.label()->isHidden());
    variant.setLabelText(QString());
    EXPECT_TRUE(variant.label()->isHidden());
}

}  // namespace
