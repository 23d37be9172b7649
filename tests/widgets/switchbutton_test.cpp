// The animated toggle: its geometry, what a tap asks for in each mode, and how the owner's
// answers move the knob and the state.
#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/buttons/switchbutton.h"

namespace {

// Puts a SwitchButton in a shown window, taps it and compares its signals, its state and the place
// of its knob. makeSwitch shortens the slide to 20 and waits until the window is exposed, and
// knobAt polls, because the knob arrives some time after the call that sends it. In normal mode a
// tap emits sigSwitchChanged with the state asked for, and getSwitch changes when the owner
// answers with setSwitch. In wait mode the tap moves the knob itself and the answer comes through
// setSwitchForWaitModel.
class SwitchButtonTest : public WidgetTest {
protected:
    // A shown switch, so that it has had its first resize.
    SwitchButton* makeSwitch() {
        auto* button = new SwitchButton(window());
        button->setAnimationPeriod(20);
        window()->show();
        button->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
        return button;
    }
    static bool knobAt(const SwitchButton* button, const QPointF& point) {
        return waitFor([&] { return button->knobRect().topLeft() == point; });
    }
};

TEST_F(SwitchButtonTest, GeometryFollowsTheSize) {
    struct Case {
        const char* name;
        int width, height;
        int radius;
        double knob;
        QPointF off, on;
    };
    // The expected numbers agree with a radius of half the height, a knob of 0.8 of it, a margin
    // of a tenth with its fraction dropped and an on position at width - height + margin: for 60 x
    // 28 that is 14, 22.4, 2 and 34. In the square the two positions fall together.
    const Case cases[] = {
        {"fixed 60 x 28", 60, 28, 14, 22.4, {2, 2}, {34, 2}},
        {"square 40 x 40", 40, 40, 20, 32.0, {4, 4}, {4, 4}},
    };
    window()->show();
    for (const Case& c : cases) {
        SwitchButton button(window());
        EXPECT_EQ(button.objectName(), "DynamicSwitchButton") << c.name;
        // Until the first show the knob has no rectangle and the radius is a fixed 4: Qt holds the
        // resize event of a hidden widget back until it is shown.
        EXPECT_EQ(button.radius(), 4) << c.name;
        EXPECT_TRUE(button.knobRect().isNull()) << c.name;
        button.setFixedSize(c.width, c.height);
        button.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(button.size(), QSize(c.width, c.height)) << c.name;
        EXPECT_EQ(button.radius(), c.radius) << c.name;
        EXPECT_DOUBLE_EQ(button.knobRect().width(), c.knob) << c.name;
        EXPECT_EQ(button.offPosition(), c.off) << c.name;
        EXPECT_EQ(button.onPosition(), c.on) << c.name;
        EXPECT_EQ(button.knobRect().topLeft(), c.off) << c.name;
    }
}

TEST_F(SwitchButtonTest, ATapAsksAndNeverSwitches) {
    struct Case {
        const char* name;
        bool precision;
        bool enabled;
        QPoint at;
        int requests;
        int clicks;
    };
    // In a switch 28 high the knob at rest spans x 2 to 24.4, so x 12 hits it and x 50 hits the
    // track. With precision on, a tap beside the knob is still a click but asks for nothing.
    const Case cases[] = {
        {"normal, on the track", false, true, {50, 14}, 1, 1},
        {"precision, on the knob", true, true, {12, 14}, 1, 1},
        {"precision, off the knob", true, true, {50, 14}, 0, 1},
        {"disabled", false, false, {12, 14}, 0, 0},
    };
    for (const Case& c : cases) {
        SwitchButton* button = makeSwitch();
        button->setPrecisionClick(c.precision);
        button->setEnabled(c.enabled);
        EXPECT_EQ(button->getEnabled(), c.enabled) << c.name;
        QSignalSpy requests(button, &SwitchButton::sigSwitchChanged);
        QSignalSpy clicks(button, &QPushButton::clicked);
        if (c.enabled) {
            testsupport::tapAt(button, c.at);
        } else {
            testsupport::tapDisabled(button);
        }
        EXPECT_EQ(requests.count(), c.requests) << c.name;
        if (c.requests > 0) {
            EXPECT_TRUE(requests.first().at(0).toBool()) << c.name;
        }
        EXPECT_EQ(clicks.count(), c.clicks) << c.name;
        EXPECT_FALSE(button->getSwitch()) << c.name;
        delete button;
    }
}

TEST_F(SwitchButtonTest, SetSwitchSlidesTheKnobAndATapAsksTheOpposite) {
    SwitchButton* button = makeSwitch();
    button->setSwitch(true);
    EXPECT_TRUE(button->getSwitch());
    EXPECT_TRUE(knobAt(button, button->onPosition()));
    QSignalSpy requests(button, &SwitchButton::sigSwitchChanged);
    testsupport::tap(button);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(requests.first().at(0).toBool());
    button->setSwitch(false);
    EXPECT_TRUE(knobAt(button, button->offPosition()));
}

TEST_F(SwitchButtonTest, WaitModeMovesTheKnobAtOnceAndWaitsForTheAnswer) {
    SwitchButton* button = makeSwitch();
    button->setWaitModel(true);
    // In wait mode setSwitch leaves the state alone, so the switch is still off when the tap
    // comes.
    button->setSwitch(true);
    EXPECT_FALSE(button->getSwitch());

    QSignalSpy requests(button, &SwitchButton::sigSwitchChanged);
    QSignalSpy clicks(button, &QPushButton::clicked);
    testsupport::tap(button);
    EXPECT_TRUE(knobAt(button, button->onPosition()));
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(button->getSwitch());

    // Refused: the knob comes back.
    button->setSwitchForWaitModel(false);
    EXPECT_TRUE(knobAt(button, button->offPosition()));
    EXPECT_FALSE(button->getSwitch());

    // Accepted: the state follows, the knob stays where the tap sent it.
    testsupport::tap(button);
    EXPECT_TRUE(knobAt(button, button->onPosition()));
    button->setSwitchForWaitModel(true);
    EXPECT_TRUE(button->getSwitch());
    // The track reaches its on colour some time after the answer, so the colour is polled; the
    // knob is already there and is read once.
    EXPECT_TRUE(waitFor([&] { return button->backColor() == QColor(0, 140, 214); }));
    EXPECT_EQ(button->knobRect().topLeft(), button->onPosition());

    // Outside wait mode the answer slot does nothing.
    button->setWaitModel(false);
    button->setSwitchForWaitModel(false);
    EXPECT_TRUE(button->getSwitch());
}

TEST_F(SwitchButtonTest, DisabledSwitchIsDrawnUnderADarkVeil) {
    SwitchButton* button = makeSwitch();
    const QColor bright = button->grab().toImage().pixelColor(50, 14);
    button->setEnabled(false);
    // The pixel lies on the track, right of the resting knob. Grey 170 has lightness 170, so the
    // veiled pixel must come out below 102.
    const QColor veiled = button->grab().toImage().pixelColor(50, 14);
    EXPECT_EQ(bright, QColor(170, 170, 170));
    EXPECT_LT(veiled.lightness(), bright.lightness() * 0.6);
}

}  // namespace
