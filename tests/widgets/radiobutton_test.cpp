// The picture radio button: its pictures, its checked state and its style property.
#include <QApplication>
#include <QImage>
#include <QVariant>

#include "fixture.h"
#include "widgets/buttons/basecheckbox.h"
#include "widgets/buttons/baseradiobutton.h"
#include "widgets/buttons/dynamicradiobutton.h"

namespace {

class BaseRadioButtonTest : public WidgetTest {};

TEST_F(BaseRadioButtonTest, SelectionShowsItsPictureAndProperty) {
    const QString on = ":/image/svg/controlpanel/manual_on.svg";
    const QString off = ":/image/svg/controlpanel/manual_off.svg";
    BaseRadioButton button("DynamicRadio", "Manual", window());
    EXPECT_EQ(button.text(), "Manual");
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(button.property("DynamicRadio"), QVariant(false));
    EXPECT_TRUE(button.shownIcon().isEmpty());

    button.setIcons(on, off);
    EXPECT_EQ(button.shownIcon(), off);
    button.setSelected(true);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(button.shownIcon(), on);
    EXPECT_EQ(button.property("DynamicRadio"), QVariant(true));
    button.setSelected(false);
    EXPECT_EQ(button.shownIcon(), off);
    EXPECT_EQ(button.property("DynamicRadio"), QVariant(false));

    // Without pictures only the state and the property change.
    BaseRadioButton plain("DynamicRadio", "thread", window());
    plain.setSelected(true);
    EXPECT_TRUE(plain.isChecked());
    EXPECT_TRUE(plain.shownIcon().isEmpty());
}

// With the program's style sheet an option that cannot be chosen now (the new thread's run at
// power-on for a motion thread) and a box that cannot be changed (a fixed right) are drawn apart
// from those that can: another picture and a greyed text, not a look of being tappable.
TEST_F(BaseRadioButtonTest, AnOptionOrABoxThatCannotBeChangedLooksDisabled) {
    ASSERT_TRUE(applyProgramStyleSheet());
    const auto shot = [](QWidget* widget, bool enabled) {
        widget->setEnabled(enabled);
        widget->ensurePolished();
        QCoreApplication::processEvents();
        return widget->grab().toImage();
    };
    DynamicRadioButton radio("run", {"power-on run", "manual"}, window());
    radio.resize(400, 60);
    radio.show();
    BaseRadioButton* option = radio.managedAt(0);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->property("DynamicRadio"), QVariant(false)) << "not chosen";
    const QImage choosable = shot(option, true);
    const QImage locked = shot(option, false);
    EXPECT_EQ(choosable.size(), locked.size());
    EXPECT_NE(choosable, locked) << "a disabled option is drawn as an enabled one";
    EXPECT_NE(option->palette().color(QPalette::Disabled, QPalette::WindowText),
              option->palette().color(QPalette::Active, QPalette::WindowText));

    BaseCheckBox right(QString(), window());
    right.resize(40, 40);
    right.setChecked(true);  // the state to draw, set as the page sets it
    right.show();
    EXPECT_EQ(right.objectName(), "BaseCheckBox");
    const QImage tickable = shot(&right, true);
    const QImage fixed = shot(&right, false);
    EXPECT_NE(tickable, fixed) << "a fixed right is drawn as a tickable one";
    qApp->setStyleSheet(QString());
}

}  // namespace
