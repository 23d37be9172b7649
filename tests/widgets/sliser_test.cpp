// The jumping slider and its value label, and the held-down look of connectPressSelect.
#include <QLabel>
#include <QTest>

#include "fixture.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/connectpressselect.h"
#include "widgets/inputs/mysliser.h"

namespace {

class SliserTest : public WidgetTest {};

TEST_F(SliserTest, SetUpAndTheLabelRidesAlong) {
    window()->show();
    MySliser slider(window());
    slider.setFixedWidth(230);
    slider.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(slider.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 100);
    EXPECT_EQ(slider.pageStep(), 0);
    EXPECT_EQ(slider.displayLabel()->objectName(), "displayLabel");
    EXPECT_EQ(slider.displayLabel()->size(), QSize(30, 30));

    struct Case {
        int value;
        int x;
    };
    // x = (230 - 30) * (v - 1) / 100 + 2, cut toward zero.
    for (const Case& c : {Case{1, 2}, Case{50, 100}, Case{100, 200}, Case{0, 0}}) {
        slider.setValue(c.value);
        slider.updateDisplayLabel();
        EXPECT_EQ(slider.displayLabel()->text(), QString::number(c.value)) << c.value;
        EXPECT_EQ(slider.displayLabel()->x(), c.x) << c.value;
    }
}

TEST_F(SliserTest, APressJumpsToThePressedPosition) {
    window()->show();
    MySliser slider(window());
    slider.setFixedWidth(200);
    slider.show();
    QCoreApplication::processEvents();
    for (const auto& c : {std::pair<int, int>{100, 50}, {0, 0}, {199, 100}, {51, 26}}) {
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(c.first, slider.height() / 2));
        EXPECT_EQ(slider.value(), c.second) << c.first;
        EXPECT_EQ(slider.displayLabel()->text(), QString::number(c.second)) << c.first;
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(c.first, slider.height() / 2));
    }
}

TEST_F(SliserTest, PressSelectShowsTheSelectedLookWhileHeld) {
    auto* button = new BaseButton("SliserButton", ":/image/svg/controlpanel/sliser_add_008cd6.svg",
                                  ":/image/svg/controlpanel/sliser_add_047cbc.svg", "", window());
    connectPressSelect(window(), button);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(button->property("SliserButton"), QVariant(true));
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(button->isSelected());
}

}  // namespace
