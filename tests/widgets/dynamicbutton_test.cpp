// The parameter-bound buttons, button groups and radio buttons: what each hands its row, the
// looks, and the weld and mechanical-unit rows against the stand-in.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "catalog/iconcatalog.h"
#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/buttons/dynamicbutton.h"
#include "widgets/buttons/dynamicbuttongroup.h"
#include "widgets/buttons/dynamicradiobutton.h"
#include "widgets/dynamicwidgetlayouts.h"

namespace {

// A dialog row collects what its control hands it: the recorder of these tests.
struct CollectingRow {
    // Builds the row and attaches the spy to its setValue signal in the initializer list. The
    // parent owns the row, so the pointer is not deleted here.
    CollectingRow(const RobotPara& row, QWidget* parent)
        : widget(new DynamicWidget_General(0, row, parent, false)),
          handed(widget, &DynamicWidget_General::setValue) {
        // Shown, as its page shows it: a row made after its window stood stays hidden otherwise.
        widget->show();
    }
    // The second signal argument is the value; the texts come back in the order in which they were
    // handed over.
    QStringList texts() const {
        QStringList all;
        for (const QList<QVariant>& call : handed) {
            all << call.at(1).toString();
        }
        return all;
    }
    // Must stay declared before the spy: members are initialized in the order of their
    // declaration, and the spy needs the finished widget.
    DynamicWidget_General* widget;
    QSignalSpy handed;
};

// The options carry the style name, then the picture for off, then the one for on. The starting
// value is set separately in row.value.
RobotPara weldRow(qint16 widgetType, const QString& value) {
    RobotPara row("forward", widgetType, "uint16", "",
                  {"transparency10_off_on", ":/image/svg/weldModule/forward_off.svg",
                   ":/image/svg/weldModule/forward_on.svg"},
                  "");
    row.value = value;
    return row;
}

// Builds the icon tables and shows the window before a row is made, since the buttons take their
// pictures from the tables and the taps need visible widgets.
class DynamicButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        buildIconTables();
        window()->show();
    }
};

// Type 6000 toggles: a stored "1" hands over "0", and anything else, such as "2" or an empty text,
// counts as off and hands over "1". Type 6002 only ever switches on: it hands over "1" unless "1"
// is stored already, and then nothing. It is selected after the tap in either case.
TEST_F(DynamicButtonTest, WhatAClickHandsTheRow) {
    struct Case {
        qint16 widgetType;
        const char* stored;
        QStringList handed;
        bool selectedAfter;
    };
    const Case cases[] = {
        {6000, "1", {"0"}, false}, {6000, "2", {"1"}, true}, {6000, "", {"1"}, true},
        {6002, "1", {}, true},     {6002, "0", {"1"}, true}, {6002, "abc", {"1"}, true},
    };
    for (const Case& c : cases) {
        CollectingRow row(weldRow(c.widgetType, c.stored), window());
        row.widget->show();
        auto* button = dynamic_cast<DynamicButton*>(row.widget->control());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(row.widget->titleLabel()->isHidden()) << "the button shows the name itself";
        EXPECT_EQ(button->text(), "forward");
        EXPECT_EQ(button->styleName(), "transparency10_off_on");
        // Drops whatever was handed over while the row was built, so that the list holds the
        // result of the tap alone.
        row.handed.clear();
        testsupport::tap(button);
        EXPECT_EQ(row.texts(), c.handed) << c.widgetType << " " << c.stored;
        EXPECT_EQ(button->isSelected(), c.selectedAfter) << c.widgetType << " " << c.stored;
    }
    // Without an owner only the look changes.
    DynamicButton alone(weldRow(6002, "0"), nullptr);
    alone.show();
    testsupport::tap(&alone);
    EXPECT_FALSE(alone.isSelected());
    // The value is still empty after the tap: without an owner neither the row's "0" nor a new "1"
    // is stored in the button.
    EXPECT_EQ(alone.getDynamicValue(), "");
}

// A type 6001 button hands over "1" when pressed and "0" when released. Since the "1" keeps
// something running, the "0" has to follow exactly once however the hold ends: by lifting, hiding,
// disabling or deleting.
TEST_F(DynamicButtonTest, AHeldButtonReleasesWhateverEndsTheHold) {
    CollectingRow row(weldRow(6001, "0"), window());
    row.widget->show();
    auto* button = dynamic_cast<DynamicButton*>(row.widget->control());
    ASSERT_NE(button, nullptr);
    testsupport::finger::press(button);
    EXPECT_EQ(row.texts(), QStringList{"1"});
    EXPECT_TRUE(button->isSelected());
    testsupport::finger::lift(button);
    EXPECT_EQ(row.texts(), (QStringList{"1", "0"}));
    EXPECT_FALSE(button->isSelected());

    // Each lambda has a type of its own, so std::function is what lets them share one array.
    const std::function<void()> ends[] = {[&] { row.widget->hide(); }, [&] { button->setEnabled(false); }};
    for (const auto& end : ends) {
        // The first pass leaves the row hidden, so it is shown again before the second. The list
        // is cleared after that and before the press, so it starts with this hold.
        row.widget->show();
        button->setEnabled(true);
        row.handed.clear();
        testsupport::finger::press(button);
        end();
        EXPECT_EQ(row.texts(), (QStringList{"1", "0"}));
        EXPECT_FALSE(button->isHeld());
        // The hold has ended already, so the late lift must not hand over a second "0".
        testsupport::finger::lift(button);
        EXPECT_EQ(row.texts(), (QStringList{"1", "0"})) << "one release only";
    }
    button->setEnabled(true);
    row.handed.clear();
    testsupport::finger::press(button);
    // The button is destroyed while held. It still hands "0" to its row on the way out, and the
    // row then gives null for its control instead of a stale pointer.
    delete button;
    EXPECT_EQ(row.texts(), (QStringList{"1", "0"}));
    EXPECT_EQ(row.widget->control(), nullptr);
}

// The group's value is the position of its current button, counted from 0. In this type a click
// goes to the row at once; the deferred group in the next test waits for a confirm.
TEST_F(DynamicButtonTest, AnImmediateGroupWritesOnEveryClick) {
    RobotPara mechanical("Mechanical", 2000, "uint16", "", {"Robot", "extAxis"}, "SwitchoverButton");
    CollectingRow row(mechanical, window());
    auto* group = dynamic_cast<DynamicButtonGroup*>(row.widget->control());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->managedCount(), 2);
    EXPECT_EQ(group->managedAt(1)->text(), "extAxis");
    EXPECT_TRUE(row.texts().isEmpty()) << "the row's first value only shows";
    DynamicButtonGroup unset("SwitchoverButton", "Mechanical", {"Robot", "extAxis"}, window(), false);
    EXPECT_EQ(unset.getCurrentValue(), "-1") << "no button current yet";

    // The first valid position is shown without being handed to the row, so displaying a stored
    // value doesn't write it back. The next one, "1", is handed over just as a click would be.
    EXPECT_EQ(group->setDynamicValue("0"), 50001);
    EXPECT_TRUE(row.texts().isEmpty());
    EXPECT_TRUE(group->managedAt(0)->isSelected());
    EXPECT_EQ(group->getCurrentValue(), "0") << "the current position, never -1 once shown";
    EXPECT_EQ(group->setDynamicValue("1"), 50001);
    EXPECT_EQ(row.texts(), QStringList{"1"});
    EXPECT_TRUE(group->managedAt(1)->isSelected());
    EXPECT_FALSE(group->managedAt(0)->isSelected());

    row.handed.clear();
    // Tapping the current button again hands over its position again; repeats are not filtered
    // out.
    testsupport::tap(group->managedAt(0));
    testsupport::tap(group->managedAt(0));
    EXPECT_EQ(row.texts(), (QStringList{"0", "0"}));
    EXPECT_EQ(group->getCurrentValue(), "0");

    // With two buttons the valid positions are 0 and 1. "2" is one past the end, and "-1" is the
    // answer of a group with no current button, yet it can't be set. Both return 50002 instead of
    // 50001 and leave selection and value as they were.
    for (const char* invalid : {"2", "-1"}) {
        EXPECT_EQ(group->setDynamicValue(invalid), 50002);
        EXPECT_TRUE(group->managedAt(0)->isSelected());
        EXPECT_EQ(group->getDynamicValue(), "0");
    }
}

// Two states run side by side here: the selected button stands for the stored value, and the
// marked one for a choice not yet confirmed. A tap moves only the mark, and the confirm writes it.
TEST_F(DynamicButtonTest, ADeferredGroupMarksUntilTheConfirm) {
    CollectingRow row(RobotPara("J1", 2010, "uint16", "", {""}, "DynamicButton"), window());
    auto* group = dynamic_cast<DynamicButtonGroup*>(row.widget->control());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->managedCount(), 2) << "one button per direction picture pair";
    BaseButton* positive = group->managedAt(0);
    BaseButton* negative = group->managedAt(1);
    EXPECT_EQ(positive->text(), "");
    group->setDynamicValue("0");

    testsupport::tap(negative);
    // The mark is a dynamic property that bears the group's style name. It holds "temporary" while
    // the choice is pending and false once the mark has moved away.
    EXPECT_EQ(negative->property("DynamicButton").toString(), "temporary");
    EXPECT_TRUE(positive->isSelected());
    // getCurrentValue already gives the marked position 1, although the button at position 0 is
    // still the selected one.
    EXPECT_EQ(group->getCurrentValue(), "1");
    testsupport::tap(positive);
    EXPECT_EQ(negative->property("DynamicButton").toBool(), false);
    EXPECT_EQ(group->getCurrentValue(), "0");
    EXPECT_TRUE(row.texts().isEmpty()) << "clicks write nothing";

    // The confirm compares the marked position with the stored one. Both are 0, so nothing is
    // written. After the next tap they differ, 1 against 0, and commitControl on the row hands
    // over "1".
    group->valueChange();
    EXPECT_TRUE(row.texts().isEmpty()) << "the marked choice is the stored one";
    testsupport::tap(negative);
    row.widget->commitControl();
    EXPECT_EQ(row.texts(), QStringList{"1"});

    // A value from outside becomes current and marked.
    group->setDynamicValue("0");
    // The tap leaves a pending mark on position 1 with 0 stored. The same value then arrives from
    // outside and turns that pending choice into the current one, so the selection moves too.
    testsupport::tap(negative);
    group->setDynamicValue("1");
    EXPECT_TRUE(negative->isSelected());
    EXPECT_FALSE(positive->isSelected());
    EXPECT_EQ(group->getCurrentValue(), "1");

    // This group belongs to no row. Its click marks position 1 as usual, but the confirm has
    // nowhere to write and logs one line instead.
    DynamicButtonGroup loose("DynamicButton", "mode", {"a", "b"}, window(), true);
    loose.buttonclicked(1);
    loose.valueChange();
    EXPECT_EQ(countLines("[DynamicButtonGroup::valueChange] Not controller data, invalid use;"), 1);
}

TEST_F(DynamicButtonTest, RadioButtonsShowTheValueSetBack) {
    // The pictures are found by the row's name, so the name is taken in the language loaded now.
    // The name "choices" further down has none.
    const QString pattern = QCoreApplication::translate("QObject", "pattern");
    CollectingRow row(RobotPara(pattern, 2110, "uint16", "", {"Manual", "Fullspeed", "Auto"}, ""), window());
    auto* radio = dynamic_cast<DynamicRadioButton*>(row.widget->control());
    ASSERT_NE(radio, nullptr);
    ASSERT_EQ(radio->managedCount(), 3);
    EXPECT_EQ(radio->gridLayout()->spacing(), 20);

    // Three buttons make 0 to 2 the valid positions. "3" is refused with 51002 and a log line, a
    // different code from the 50002 of the button groups.
    EXPECT_EQ(radio->setDynamicValue("3"), 51002);
    EXPECT_EQ(countLines("[DynamicRadioButton::setDynamicValue] Data error, or repeated Settings; index = 3"),
              1);
    EXPECT_EQ(radio->setDynamicValue("1"), 50001);
    for (int i = 0; i < 3; ++i) {
        BaseRadioButton* button = radio->managedAt(i);
        EXPECT_EQ(button->isChecked(), i == 1);
        EXPECT_EQ(button->shownIcon(), i == 1 ? button->onIcon() : button->offIcon()) << i;
        EXPECT_FALSE(button->onIcon().isEmpty()) << "the pattern row has pictures";
    }
    // Unlike a button group, the radio buttons accept "-1": the first button is checked, but the
    // value given back remains "-1" and doesn't become "0".
    EXPECT_EQ(radio->setDynamicValue("-1"), 50001);
    EXPECT_TRUE(radio->managedAt(0)->isChecked());
    EXPECT_FALSE(radio->managedAt(1)->isChecked());
    EXPECT_EQ(radio->getDynamicValue(), "-1");

    row.widget->show();
    QSignalSpy clicked(radio, &DynamicRadioButton::clickedIndex);
    row.handed.clear();
    testsupport::tap(radio->managedAt(2));
    EXPECT_EQ(row.texts(), QStringList{"2"});
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).toInt(), 2);

    DynamicRadioButton five("choices", {"a", "b", "c", "d", "e"}, window());
    EXPECT_TRUE(five.managedAt(0)->onIcon().isEmpty()) << "no pictures for this name";
    for (int i = 0; i < 5; ++i) {
        int gridRow = -1;
        int column = -1;
        // Takes both the row span and the column span, since getItemPosition needs somewhere to
        // put them; neither is checked.
        int span = 0;
        five.gridLayout()->getItemPosition(five.gridLayout()->indexOf(five.managedAt(i)), &gridRow, &column,
                                           &span, &span);
        // The grid has four columns, so button 3 ends the first row and button 4 lands in row 1,
        // column 0.
        EXPECT_EQ(gridRow, i / 4);
        EXPECT_EQ(column, i % 4);
    }
    five.show();
    QSignalSpy loose(&five, &DynamicRadioButton::clickedIndex);
    testsupport::tap(five.managedAt(1));
    EXPECT_EQ(loose.count(), 0) << "without an owner nothing is handed";
}

// The weld rows' buttons in the shipped font, in both languages, placed two to a row of the page
// area as the welding pages place them: each shows its picture and its whole text.
TEST_F(DynamicButtonTest, TheWeldButtonsHoldTheirTextsInTheShippedFont) {
    // Style sheet and font come first, because the widths measured below depend on both.
    ASSERT_TRUE(applyProgramStyleSheet());
    ShippedFont font;
    ASSERT_TRUE(font.loaded());
    const std::pair<int, const char*> rows[] = {
        {345, "forward"}, {346, "backward"}, {347, "extend"}, {348, "ProtectiveGas"}};
    for (const bool chinese : {false, true}) {
        // The language is switched before the rows are made, since qobjectTr fetches each name
        // once, while the row is built. The host is new in each pass, so no row from the other
        // language is left in the grid.
        ASSERT_TRUE(loadChinese(chinese));
        QWidget host(window());
        // Two columns share 560 pixels, so a button gets at most 280, less the margins and the
        // spacing.
        host.setFixedWidth(560);
        auto* grid = new QGridLayout(&host);
        int cell = 0;
        for (const auto& [id, name] : rows) {
            RobotPara row = paramRow(id);
            ASSERT_EQ(row.widgetType, id == 347 ? 6002 : 6001) << id;
            row.name = qobjectTr(name);
            // Cells 0 and 2 start with "0", cells 1 and 3 with "1", so the left column shows off
            // looks and the right column on looks.
            row.value = cell % 2 == 0 ? "0" : "1";
            grid->addWidget(new DynamicWidgetHBoxLayout(row, &host, false), cell / 2, cell % 2);
            ++cell;
        }
        host.show();
        // Lets the layout do its work first; before that the widths would not be final.
        QCoreApplication::processEvents();
        for (auto* button : host.findChildren<DynamicButton*>()) {
            const char* language = chinese ? "zh_CN" : "en";
            expectTextFits(button);
            // A width below the size hint would mean that the layout had squeezed the button. The
            // next check adds up text and picture themselves and compares them with the area
            // inside the button's margins.
            EXPECT_GE(button->width(), button->sizeHint().width())
                << language << " \"" << button->text().toStdString() << "\"";
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + button->iconSize().width(),
                      button->contentsRect().width())
                << language << " \"" << button->text().toStdString() << "\"";
        }
    }
    // Language and style sheet apply to the whole application, so they are put back for the tests
    // that follow.
    loadChinese(false);
    qApp->setStyleSheet(QString());
}

class BoundButtonRowTest : public LinkedTest {};

// Follows a hold all the way to the simulated controller, for the three ways it can end here:
// lifting the finger, hiding the window and deleting the row.
TEST_F(BoundButtonRowTest, WireFeedFollowsTheHeldButton) {
    window()->show();
    RobotPara row = paramRow(345);  // wire feed forward
    ASSERT_EQ(row.widgetType, 6001);
    row.value = "0";
    auto* widget = new DynamicWidgetHBoxLayout(row, window(), false);
    widget->show();
    auto* button = dynamic_cast<DynamicButton*>(widget->control());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getDynamicValue(), "0");

    testsupport::finger::press(button);
    // The expected number counts from the last clearCommands: the press is command 1 and the lift
    // command 2. After a clear, a press and its release again make 2.
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(sim_->integer("goAheadWireFeed"), 1);
    testsupport::finger::lift(button);
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(sim_->integer("goAheadWireFeed"), 0);

    // Held, then the page goes away: the feed stops.
    sim_->clearCommands();
    testsupport::finger::press(button);
    // The window is hidden, not the row. Qt passes the hide on to visible children, so the button
    // learns of it and releases.
    window()->hide();
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(sim_->integer("goAheadWireFeed"), 0);

    window()->show();
    sim_->clearCommands();
    testsupport::finger::press(button);
    // The button goes down with its row, so the final 0 has to be sent while both are being
    // destroyed. Otherwise the feed would stay at 1.
    delete widget;
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(sim_->integer("goAheadWireFeed"), 0) << "a row destroyed while held";
}

TEST_F(BoundButtonRowTest, TheMechanicalUnitGroupWritesItsPosition) {
    window()->show();
    RobotPara row = paramRow(13);
    ASSERT_EQ(row.widgetType, 2000);
    row.value = "0";
    DynamicWidgetHBoxLayout widget(row, window(), false);
    widget.show();
    auto* group = dynamic_cast<DynamicButtonGroup*>(widget.control());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(widget.displayValue(), "0") << "a group affirm collects the position, not -1";
    // One tap has to reach three places: the simulated controller, the row's own copy of the
    // value, and the value the row displays.
    testsupport::tap(group->managedAt(1));
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(sim_->integer("mechanicalUnit"), 1);
    EXPECT_EQ(widget.robotPara().value, "1");
    EXPECT_EQ(widget.displayValue(), "1");
}

}  // namespace
