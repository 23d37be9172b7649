// The picture radio button: its pictures, its checked state and its style property.
#include <QVariant>

#include "fixture.h"
#include "widgets/buttons/baseradiobutton.h"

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

}  // namespace
