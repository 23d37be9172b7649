// The jumping slider and its value label, and the held-down look of connectPressSelect.
#include <QLabel>
#include <QTest>

#include <QMouseEvent>
#include <QSignalSpy>

#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/connectpressselect.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/inputs/dynamicsliser.h"
#include "widgets/inputs/mysliser.h"

namespace {

// Checks the slider from the bare MySliser up to the field that users operate. MySliser alone is
// tested for its range, its label position and the jump to a press. DynamicSliser is reached as
// the control of a parameter row of type 4000, where a button tap or a slider release travels on
// as the row's setValue signal. The last test puts a linked controller behind such a row and
// follows a tap to the stored value and back to the display.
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

    // With the formula below, 50 gives 200 * 49 / 100 + 2 = 100 and 100 gives 198 + 2 = 200. Value
    // 0 gives -2 + 2 = 0, so the label still starts inside the slider.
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

// In a row that gives it only its own height the value label still shows whole.
TEST_F(SliserTest, TheValueLabelShowsWholeInsideTheSlider) {
    window()->show();
    RobotPara speed("speed", 4000, "uint16", "", {""}, "");
    speed.value = "40";
    DynamicWidget_General row(0, speed, window(), false);
    row.show();
    auto* field = dynamic_cast<DynamicSliser*>(row.control());
    ASSERT_NE(field, nullptr);
    QCoreApplication::processEvents();
    QLabel* label = field->slider()->displayLabel();
    EXPECT_TRUE(field->slider()->rect().contains(label->geometry()))
        << label->geometry().y() << "+" << label->height() << " in " << field->slider()->height();
}

TEST_F(SliserTest, APressJumpsToThePressedPosition) {
    window()->show();
    MySliser slider(window());
    slider.setFixedWidth(200);
    slider.show();
    QCoreApplication::processEvents();
    // On a width of 200 the value is x * 100 / 200, rounded to the nearest: 51 gives 25.5 and
    // becomes 26, 199 gives 99.5 and becomes 100. The last pixel therefore reaches the maximum.
    for (const auto& c : {std::pair<int, int>{100, 50}, {0, 0}, {199, 100}, {51, 26}}) {
        testsupport::finger::pressAt(&slider, QPoint(c.first, slider.height() / 2));
        EXPECT_EQ(slider.value(), c.second) << c.first;
        EXPECT_EQ(slider.displayLabel()->text(), QString::number(c.second)) << c.first;
        // The finger is lifted before the next case, so that each case begins with a fresh press
        // and not inside a held one.
        testsupport::finger::liftAt(&slider, QPoint(c.first, slider.height() / 2));
    }
}

TEST_F(SliserTest, PressSelectShowsTheSelectedLookWhileHeld) {
    auto* button = new BaseButton("SliserButton", ":/image/svg/controlpanel/sliser_add_008cd6.svg",
                                  ":/image/svg/controlpanel/sliser_add_047cbc.svg", "", window());
    connectPressSelect(window(), button);
    window()->show();  // on screen, for the finger
    button->show();
    testsupport::finger::press(button);
    EXPECT_TRUE(button->isSelected());
    // The property that follows the selection carries the name given as the button's first
    // argument.
    EXPECT_EQ(button->property("SliserButton"), QVariant(true));
    testsupport::finger::lift(button);
    EXPECT_FALSE(button->isSelected());
}

TEST_F(SliserTest, TheSpeedFieldShowsTheValueAndLimitsItsButtons) {
    window()->show();
    RobotPara speed("speed", 4000, "uint16", "", {""}, "");
    DynamicWidget_General row(0, speed, window(), false);
    row.show();
    auto* field = dynamic_cast<DynamicSliser*>(row.control());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->addButton()->autoRepeatDelay(), 1000);
    EXPECT_EQ(field->addButton()->autoRepeatInterval(), 500);
    EXPECT_TRUE(field->subButton()->autoRepeat());
    struct Case {
        const char* text;
        int slider;
        const char* label;
        bool add;
        bool sub;
    };
    // Plus is off from 100 upwards and minus is off from 1 downwards. "150" shows that the parts
    // differ: the slider stops at its maximum of 100 while the label and the current value keep
    // 150. "ab" is no number, so slider and label show 0, yet the current value is still handed
    // back as "ab".
    const Case cases[] = {{"50", 50, "50%", true, true}, {"100", 100, "100%", false, true},
                          {"1", 1, "1%", true, false},   {"2", 2, "2%", true, true},
                          {"ab", 0, "0%", true, false},  {"150", 100, "150%", false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(field->setDynamicValue(c.text), 50001);
        EXPECT_EQ(field->slider()->value(), c.slider) << c.text;
        EXPECT_EQ(field->valueLabel()->text(), c.label);
        EXPECT_EQ(field->addButton()->isEnabled(), c.add) << c.text;
        EXPECT_EQ(field->subButton()->isEnabled(), c.sub) << c.text;
        EXPECT_EQ(field->getCurrentValue(), c.text);
    }

    field->setDynamicValue("50");
    // The spy starts after 50 was set, so it counts only what the taps hand on. The value is the
    // signal's second argument.
    QSignalSpy handed(&row, &DynamicWidget_General::setValue);
    testsupport::tap(field->addButton());
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.last().at(1).toString(), "51");
    // The dialog row shows what it collected; the field steps from there.
    testsupport::tap(field->subButton());
    EXPECT_EQ(handed.last().at(1).toString(), "50");

    // Dragged to the left end and let go: the field commits 1, never 0.
    handed.clear();
    MySliser* slider = field->slider();
    // The field stands at 50 after the two taps, so the middle of the slider is where its handle
    // is.
    const QPoint handle(slider->width() / 2, slider->height() / 2);
    testsupport::finger::pressAt(slider, handle);
    EXPECT_EQ(handed.count(), 0) << "a press commits nothing";
    // A move with the left button held, 50 pixels beyond the left edge; the slider stops at its
    // minimum of 0.
    QMouseEvent drag(QEvent::MouseMove, QPointF(-50, handle.y()), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &drag);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(handed.count(), 0) << "dragging commits nothing";
    testsupport::finger::liftAt(slider, QPoint(0, handle.y()));
    ASSERT_EQ(handed.count(), 1) << "a release commits";
    EXPECT_EQ(handed.last().at(1).toString(), "1") << "never 0";
    // The slider itself is moved from 0 to 1 as well, so the display agrees with the value handed
    // on.
    EXPECT_EQ(field->slider()->value(), 1);
}

class BoundSliserRowTest : public LinkedTest {};

TEST_F(BoundSliserRowTest, PlusWritesTheNextStep) {
    window()->show();
    RobotPara row = paramRow(3);  // program speed
    // The cast to DynamicSliser below depends on this row type.
    ASSERT_EQ(row.widgetType, 4000);
    row.value = "50";
    DynamicWidgetHBoxLayout widget(row, window(), false);
    widget.show();
    auto* field = dynamic_cast<DynamicSliser*>(widget.control());
    ASSERT_NE(field, nullptr);
    testsupport::tap(field->addButton());
    // The tap only starts the command; the stored number can be read once the command has been
    // delivered.
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(sim_->integer(row.key.toStdString()), 51);
    EXPECT_EQ(field->slider()->value(), 51);
    EXPECT_EQ(field->valueLabel()->text(), "51%");
}

}  // namespace
