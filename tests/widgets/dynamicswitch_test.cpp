// The parameter switches: values and captions, the caption tap, the labelled form, and the
// factory and motor switches through real rows against the stand-in.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "catalog/iconcatalog.h"
#include "fixture.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "tests/support/taps.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/labels/elidedlabel.h"

namespace {

// Builds the icon tables first, since a switch decides by its name whether it has motor pictures
// and therefore shows a caption button.
class DynamicSwitchTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        buildIconTables();
    }
};

// The control keeps two values. getDynamicValue returns the stored text unchanged, even "abc",
// while getCurrentValue reads the switch and gives "1" or "0".
TEST_F(DynamicSwitchTest, OnlyAnExactOneShowsOn) {
    DynamicSwitch control(window(), "WeldingStart", "off", "on", true);
    EXPECT_TRUE(control.captionButton()->isHidden()) << "no motor pictures for this name";
    struct Case {
        const char* text;
        bool on;
    };
    // The "1" before "2" and again before "abc" turns the switch on, so these two texts must
    // really turn it off and don't just find it off.
    for (const Case& c : {Case{"1", true}, Case{"2", false}, Case{"1", true}, Case{"abc", false},
                          Case{"0", false}, Case{"", false}}) {
        EXPECT_EQ(control.setDynamicValue(c.text), 50001);
        EXPECT_EQ(control.getSwitch(), c.on) << c.text;
        EXPECT_EQ(control.getDynamicValue(), c.text);
        EXPECT_EQ(control.getCurrentValue(), c.on ? "1" : "0") << c.text;
        EXPECT_EQ(control.getShowText(), c.on ? "on" : "off") << c.text;
    }
    control.setSwitch(true);
    EXPECT_EQ(control.getCurrentValue(), "1");
    EXPECT_EQ(control.getDynamicValue(), "") << "setSwitch moves only the switch";
    // Disabling has to reach the inner switch too, which keeps an enabled state of its own.
    control.setDynamicEnabled(false, QString());
    EXPECT_FALSE(control.isEnabled());
    EXPECT_FALSE(control.switchButton()->getEnabled());
}

TEST_F(DynamicSwitchTest, FactoryRowsTakeTheirCaptionsOrThePlainWords) {
    RobotPara row("WeldingStart", 3000, "uint16", "", {"Weld off", "Weld on"}, "");
    row.value = "1";
    DynamicWidgetHBoxLayout named(row, window(), false);
    auto* control = dynamic_cast<DynamicSwitch*>(named.control());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getShowText(), "Weld on");
    EXPECT_TRUE(control->getSwitch());

    // A single empty option means that the row has no captions, and the switch falls back to its
    // plain words for on and off.
    row.options = QStringList{""};
    row.widgetType = 3010;
    DynamicWidgetHBoxLayout plain(row, window(), false);
    control = dynamic_cast<DynamicSwitch*>(plain.control());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getShowText(), "开");
    control->setDynamicValue("0");
    EXPECT_EQ(control->getShowText(), "关");

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_en_tr.qm")));
    // The translator is installed only while the row is built. The switch still says "off" after
    // its removal, so both captions are fetched in the constructor and don't follow a later change
    // of language.
    QCoreApplication::installTranslator(&english);
    DynamicWidgetHBoxLayout translated(row, window(), false);
    control = dynamic_cast<DynamicSwitch*>(translated.control());
    QCoreApplication::removeTranslator(&english);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getShowText(), "on");
    control->setDynamicValue("0");
    EXPECT_EQ(control->getShowText(), "off");
}

// The name "motor" has pictures, so this switch shows a caption button next to the slider. A tap
// on either one flips the switch, hands over one value and updates the caption.
TEST_F(DynamicSwitchTest, TheMotorCaptionActsLikeTheSwitch) {
    window()->show();
    RobotPara row("motor", 3000, "uint16", "", {"Motor off", "Motor on"}, "");
    row.value = "0";
    DynamicWidget_General field(0, row, window(), false);
    field.show();
    auto* control = dynamic_cast<DynamicSwitch*>(field.control());
    ASSERT_NE(control, nullptr);
    ASSERT_FALSE(control->captionButton()->isHidden());
    EXPECT_EQ(control->captionButton()->text(), "Motor off");
    EXPECT_EQ(control->offIcon(), ":/image/svg/controlpanel/motor_off.svg");
    QSignalSpy collected(&field, &DynamicWidget_General::setValue);

    // Starting from "0", the caption tap hands over "1" and the switch tap after it hands over
    // "0". The count rises by one per tap, so neither part reports twice.
    testsupport::tap(control->captionButton());
    ASSERT_EQ(collected.count(), 1);
    EXPECT_EQ(collected.last().at(1).toString(), "1");
    EXPECT_TRUE(control->getSwitch());
    EXPECT_EQ(control->captionButton()->text(), "Motor on");

    testsupport::tap(control->switchButton());
    ASSERT_EQ(collected.count(), 2);
    EXPECT_EQ(collected.last().at(1).toString(), "0");
    EXPECT_FALSE(control->getSwitch());
    EXPECT_EQ(control->getDynamicValue(), "0");
}

TEST_F(DynamicSwitchTest, TheLabelledFormAnnouncesAndCommitsNothing) {
    window()->show();
    // Without the last argument the switch takes its labelled form, in contrast to the true passed
    // in the first test. It emits sigSwitchChanged for its user to act on and leaves its stored
    // value empty.
    DynamicSwitch control(window(), "Simulation", "off", "on");
    control.show();
    ASSERT_NE(control.label(), nullptr);
    // The whole caption, shown or (in a narrow row) as the tool tip of the cut text.
    auto* caption = qobject_cast<ElidedLabel*>(control.label());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->fullText(), "Simulation");
    EXPECT_EQ(control.label()->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QSignalSpy toggled(&control, &DynamicSwitch::sigSwitchChanged);
    testsupport::tap(control.switchButton());
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.first().at(0).toBool());
    EXPECT_TRUE(control.getSwitch());
    EXPECT_EQ(control.getShowText(), "on");
    EXPECT_EQ(control.getDynamicValue(), "") << "the labelled form stores nothing";
}

class BoundSwitchRowTest : public LinkedTest {
protected:
    // The order counts: link first, then language, then the tables. A failed assertion in here
    // also keeps the test body from running.
    void SetUp() override {
        LinkedTest::SetUp();
        // The captions below are the English source texts, whatever language an earlier test left;
        // the rows take their captions through the translation when the table is built.
        ASSERT_TRUE(loadChinese(false));
        buildParamTable(6);
        buildIconTables();
    }
    // Pumps link cycles until the row reads the expected value back from the status image.
    bool readsBack(RobotPara row, const QString& expected) {
        return waitFor([&] {
            robot_->cmdMgr()->pump();
            RbParaModel::getInstance()->getRowData(row, 6);
            return row.value == expected;
        });
    }
};

TEST_F(BoundSwitchRowTest, TheMotorSwitchEnablesTheServo) {
    window()->show();
    RobotPara row = paramRow(2);
    ASSERT_EQ(row.widgetType, 3011);
    row.value = "0";
    DynamicWidgetHBoxLayout widget(row, window(), false);
    widget.show();
    // Type 3011 builds the servo switch. The cast yields null for a plain DynamicSwitch, so it
    // also checks the choice made by the factory.
    auto* control = dynamic_cast<RobotEnableDynamicSwitch*>(widget.control());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->captionButton()->text(), "Motor off");

    testsupport::tap(control->switchButton());
    EXPECT_TRUE(control->getSwitch());
    ASSERT_TRUE(deliver(1));
    // commandMember returns a pointer that is null when the command has no such member, so it is
    // checked before it is read. The command carries "1" as text, while the simulator's state is
    // compared as a number.
    const sim::AppliedCommand command = sim_->commands().front();
    ASSERT_NE(commandMember(command, "enableType"), nullptr);
    EXPECT_EQ(*commandMember(command, "enableType"), "1");
    EXPECT_EQ(sim_->integer("enableStatus"), 1);
    // A command that arrived isn't enough: the value also has to come back through the status
    // image into a freshly read row.
    EXPECT_TRUE(readsBack(widget.robotPara(), "1"));
    EXPECT_EQ(control->captionButton()->text(), "Motor on");
}

// A servo enable the link refuses.
class RefusedEnableSwitch : public RobotEnableDynamicSwitch {
public:
    using RobotEnableDynamicSwitch::RobotEnableDynamicSwitch;
    int refusals = 1;

protected:
    int writeServoEnable(int type) override {
        if (refusals > 0) {
            --refusals;
            return 50106;
        }
        return RobotEnableDynamicSwitch::writeServoEnable(type);
    }
};

TEST_F(BoundSwitchRowTest, ARefusedEnableLeavesTheMotorOff) {
    window()->show();
    RefusedEnableSwitch control(window(), "motor", "Motor off", "Motor on");
    control.show();
    control.setDynamicValue("0");
    // The refused write has to be undone in both places: the slider returns to off and the stored
    // value stays "0". The log line records the value 1 and the code 50106.
    testsupport::tap(control.switchButton());
    EXPECT_FALSE(control.getSwitch());
    EXPECT_EQ(control.getDynamicValue(), "0");
    EXPECT_EQ(countLines("[RobotEnableDynamicSwitch::valueChange] value change to=1 fail, ret=50106"), 1);
    // Idle cycles are run before counting, so that a command sent late would still be noticed.
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);

    // The same control is tapped again, which shows that a refusal doesn't leave it stuck.
    testsupport::tap(control.switchButton());
    EXPECT_TRUE(control.getSwitch());
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(sim_->integer("enableStatus"), 1);
}

TEST_F(BoundSwitchRowTest, AFactorySwitchWritesItsRow) {
    window()->show();
    RobotPara row = paramRow(342);  // welding start
    ASSERT_EQ(row.widgetType, 3000);
    row.value = "0";
    DynamicWidgetHBoxLayout widget(row, window(), false);
    widget.show();
    auto* control = dynamic_cast<DynamicSwitch*>(widget.control());
    ASSERT_NE(control, nullptr);
    // The model is shared, so the spy is attached after the row is built and counts just the
    // changes that follow the tap: exactly one.
    QSignalSpy real(RbParaModel::getInstance(), &RbParaModel::changeRealValue);
    testsupport::tap(control->switchButton());
    ASSERT_TRUE(deliver(1));
    // The command member bears the row's own key, which is therefore read from the row and not
    // spelled out here.
    ASSERT_NE(commandMember(sim_->commands().front(), row.key.toStdString()), nullptr);
    EXPECT_EQ(sim_->integer(row.key.toStdString()), 1);
    EXPECT_TRUE(control->getSwitch());
    EXPECT_EQ(widget.robotPara().value, "1");
    EXPECT_EQ(real.count(), 1);
    EXPECT_EQ(widget.displayValue(), "1");

    widget.setDynamicEnabled(false, QString());
    // Clears the command from the first tap, so that the count of 0 below refers to the tap on the
    // disabled switch alone.
    sim_->clearCommands();
    testsupport::tapDisabled(control->switchButton());
    EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "a disabled switch writes nothing";
}

}  // namespace
