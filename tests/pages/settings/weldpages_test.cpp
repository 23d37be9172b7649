// The arc-welding manual, locking and welder link pages against the stand-in: the hold buttons
// write 1 then 0, the click button writes nothing while the controller shows 1, the power source,
// the read-only connection state, a running program locking every control and releasing a held
// button, and a refused write putting the control back.
#include <QLabel>
#include <QTest>

#include "app/core/globaltimermodel.h"
#include "pages/settings/adjustwidget.h"
#include "pages/settings/heldmanualwidget.h"
#include "pages/settings/lockingwidget.h"
#include "pages/settings/settingmain.h"
#include "pages/settings/weldcommuwidget.h"
#include "params/paramtable.h"
#include "processfixture.h"
#include "shell/interfacefactory.h"
#include "tests/support/taps.h"
#include "widgets/buttons/dynamicbutton.h"
#include "widgets/buttons/dynamicswitch.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/scrollareawidget.h"

namespace {

// Gives the tests a way to open one weld page by its index and to reach a control through the
// parameter key of its grid row. Button presses are checked on both sides: the commands drained
// from the link and the value that sim_ then holds.
class WeldPagesTest : public ProcessPagesTest {
protected:
    template <typename Page>
    Page* showPage(int index) {
        // The cast yields null when the index leads to a page of another class. A function that
        // returns a value cannot use ASSERT, so the failure is only recorded here and callers must
        // check the pointer before they use it.
        auto* page = qobject_cast<Page*>(buildWeldPage(index));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            // At the pendant's page size: a page of its own default size hides rows a finger
            // then cannot reach.
            page->resize(realPageSize());
            page->show();
            QCoreApplication::processEvents();
        }
        return page;
    }
    // Returns null both when the grid has no row with this key and when that row's control is not
    // a DynamicButton, so callers assert on the result.
    static DynamicButton* buttonOf(GridWidget* grid, const char* key) {
        for (DynamicWidget* widget : grid->managedWidgets()) {
            if (widget->robotPara().key == QLatin1String(key)) {
                return dynamic_cast<DynamicButton*>(widget->control());
            }
        }
        return nullptr;
    }
    static DynamicWidget* rowOf(GridWidget* grid, const char* key) {
        for (DynamicWidget* widget : grid->managedWidgets()) {
            if (widget->robotPara().key == QLatin1String(key)) {
                return widget;
            }
        }
        return nullptr;
    }
    // One cycle of the link, then the pages' tick.
    void tick() {
        // The link cycle comes first so that the pages' timer handlers find the controller's new
        // values. In the other order a page would show a change one tick late.
        cycle();
        emit GlobalTimerModel::getInstance()->timer1000_signals();
    }
    // A maximum below what the operator asks for: the parameter model refuses the write.
    static void refuseWritesOf(const char* key) {
        // The loop runs on after a match because several rows can share one key. It edits the
        // shared table in place, so the limit stays in force until the table is rebuilt or the row
        // is changed again.
        for (RobotPara& row : paramTable()) {
            if (row.key == QLatin1String(key)) {
                row.maxValue = QStringLiteral("0");
            }
        }
    }
};

TEST_F(WeldPagesTest, TheMenuSearchesTheTabTitlesOfItsFourPages) {
    // The cache is emptied before the menu is built, so the index checked below does not come from
    // an earlier test, and again at the end so that later tests start without this one's.
    MiddleWidgetBase::clearMenuCache();
    auto* menu =
        qobject_cast<SettingMain*>(InterfaceFactory::getInstance()->createInterface(6, -1, window()));
    ASSERT_NE(menu, nullptr);
    menu->resize(1000, 560);
    menu->show();
    ASSERT_EQ(menu->managedCount(), 4);
    EXPECT_NE(qobject_cast<AdjustWidget*>(menu->managedAt(0)), nullptr);
    EXPECT_NE(qobject_cast<LockingWidget*>(menu->managedAt(1)), nullptr);
    EXPECT_NE(qobject_cast<HeldManualWidget*>(menu->managedAt(2)), nullptr);
    EXPECT_NE(qobject_cast<WeldCommuWidget*>(menu->managedAt(3)), nullptr);
    // A place is the page's position in the menu and then the tab within that page: (0, 1) is the
    // second tab of the AdjustWidget, (1, 0) the first tab of the LockingWidget.
    EXPECT_EQ(menu->searchIndex().value(qobjectTr("SwingAdjust")), SettingMain::TabPlace(0, 1));
    EXPECT_EQ(menu->searchIndex().value(qobjectTr("LockArcWeldProc")), SettingMain::TabPlace(1, 0));
    // The jump takes a translated tab title, and two things must follow from it: the stack shows
    // the page that owns the tab, and that page selects the tab itself.
    menu->InterfaceJump(qobjectTr("ArcInitAdjust"));
    auto* page = qobject_cast<AdjustWidget*>(menu->pageStack()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentTitle(), qobjectTr("ArcInitAdjust"));
    delete menu;
    MiddleWidgetBase::clearMenuCache();
}

TEST_F(WeldPagesTest, HoldButtonsWriteOneWhilePressedAndZeroOnRelease) {
    auto* page = showPage<HeldManualWidget>(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qobjectTr("ManualSetting"));
    EXPECT_TRUE(page->tabArea()->isHidden()) << "one untitled tab";
    QStringList notes;
    for (AnnotationLabel* note : page->findChildren<AnnotationLabel*>()) {
        EXPECT_EQ(note->objectName(), "MyCommonLabelF16");
        notes << note->text();
    }
    EXPECT_EQ(notes.size(), 3);
    EXPECT_TRUE(notes.contains(qobjectTr("Click the protruding button to send out a 15mm welding wire")));
    struct Case {
        GridWidget* grid;
        const char* key;
    };
    // The hold buttons are spread over two grids, so each case carries the grid in which its key
    // is looked up.
    const Case cases[] = {{page->wireGrid(), "goAheadWireFeed"},
                          {page->wireGrid(), "goBackwardWireFeed"},
                          {page->gasGrid(), "protectiveGas"}};
    for (const Case& c : cases) {
        DynamicButton* button = buttonOf(c.grid, c.key);
        ASSERT_NE(button, nullptr) << c.key;
        ASSERT_TRUE(button->isEnabled()) << c.key;
        // Cleared for each button, so the commands of the previous case cannot satisfy the check
        // after this press.
        sim_->clearCommands();
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(drainCommands()[c.key], "1") << c.key;
        EXPECT_EQ(sim_->integer(c.key), 1) << c.key;
        // The press has already been drained, so the 0 found next can only come from the release.
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(drainCommands()[c.key], "0") << c.key;
        EXPECT_EQ(sim_->integer(c.key), 0) << c.key;
    }
}

TEST_F(WeldPagesTest, ExtendWritesOnlyWhileTheControllerShowsZero) {
    auto* page = showPage<HeldManualWidget>(2);
    ASSERT_NE(page, nullptr);
    DynamicButton* extend = buttonOf(page->wireGrid(), "constWireFeed");
    ASSERT_NE(extend, nullptr);
    ASSERT_TRUE(sim_->setNumber("constWireFeed", 1));
    // The value set on the controller reaches the button only through a link cycle and a page
    // tick, so each poll makes one. Clicking before the button shows 1 would test the wrong state.
    ASSERT_TRUE(waitFor([&] {
        tick();
        return extend->getDynamicValue() == "1";
    }));
    sim_->clearCommands();
    click(extend);
    // No command at all is expected, not even a 0: the click does not toggle the value.
    EXPECT_TRUE(drainCommands().empty());

    ASSERT_TRUE(sim_->setNumber("constWireFeed", 0));
    ASSERT_TRUE(waitFor([&] {
        tick();
        return extend->getDynamicValue() == "0";
    }));
    click(extend);
    EXPECT_EQ(drainCommands()["constWireFeed"], "1");
}

TEST_F(WeldPagesTest, TheLinkPageWritesThePowerSourceAndOnlyShowsTheConnection) {
    auto* page = showPage<WeldCommuWidget>(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), QString());
    EXPECT_FALSE(page->tabArea()->isHidden()) << "its single tab is shown";
    EXPECT_EQ(page->tabRow()->managedAt(0)->text(), qobjectTr("Weld") + qobjectTr("Commu"));
    ASSERT_NE(page->grid(), nullptr);
    auto* source = dynamic_cast<DynamicComboBox*>(rowOf(page->grid(), "weldMechMode")->control());
    ASSERT_NE(source, nullptr);
    sim_->clearCommands();
    // The index chosen is the value written: entry 2 goes out as "2". Setting it from code is
    // enough to trigger the write, with no tap needed.
    source->setCurrentIndex(2);
    EXPECT_EQ(source->currentText(), qobjectTr("Magnite"));
    EXPECT_EQ(drainCommands()["weldMechMode"], "2");

    auto* state = dynamic_cast<DynamicSwitch*>(rowOf(page->grid(), "weldConnectStatus")->control());
    ASSERT_NE(state, nullptr);
    // Also after the page was enabled again.
    setProgramRunning(true);
    // The end of a program enables the pages' controls again. The connection row must stay
    // read-only through that step, or the tap below would send a command.
    setProgramRunning(false);
    sim_->clearCommands();
    testsupport::tapDisabled(state->switchButton());
    EXPECT_TRUE(drainCommands().empty());
    // The tap must not flip the display locally either, since the state shown belongs to the
    // controller.
    EXPECT_FALSE(state->getSwitch());
    ASSERT_TRUE(sim_->setNumber("weldConnectStatus", 1));
    ASSERT_TRUE(waitFor([&] {
        tick();
        return state->getSwitch();
    })) << "it follows the controller";
}

TEST_F(WeldPagesTest, ARunningProgramLocksThePagesAndReleasesAHeldButton) {
    auto* manual = showPage<HeldManualWidget>(2);
    auto* locking = showPage<LockingWidget>(1);
    auto* link = showPage<WeldCommuWidget>(3);
    ASSERT_TRUE(manual != nullptr && locking != nullptr && link != nullptr);
    EXPECT_FALSE(locking->tabArea()->isHidden());
    EXPECT_EQ(locking->tabRow()->managedAt(0)->text(), qobjectTr("LockArcWeldProc"));
    DynamicButton* forward = buttonOf(manual->wireGrid(), "goAheadWireFeed");
    ASSERT_NE(forward, nullptr);
    sim_->clearCommands();
    manual->raise();  // the manual page in front, as the operator opens it
    testsupport::finger::press(forward);
    ASSERT_EQ(drainCommands()["goAheadWireFeed"], "1");
    // The finger is still down when the program starts, and the test sends no release. The lock
    // itself has to end the hold and write the 0, otherwise the wire feed would stay on at the
    // controller.
    setProgramRunning(true);
    EXPECT_FALSE(forward->isHeld());
    EXPECT_EQ(drainCommands()["goAheadWireFeed"], "0");
    EXPECT_EQ(sim_->integer("goAheadWireFeed"), 0);
    // The casts give the braced list a single element type, which the range loop needs in order to
    // deduce it.
    for (GridWidget* grid :
         {static_cast<GridWidget*>(manual->wireGrid()), static_cast<GridWidget*>(manual->gasGrid()),
          static_cast<GridWidget*>(locking->grid()), static_cast<GridWidget*>(link->grid())}) {
        for (DynamicWidget* row : grid->managedWidgets()) {
            // findChildren searches the whole subtree of the row, so buttons nested inside a
            // compound control are checked as well.
            for (QPushButton* button : row->findChildren<QPushButton*>()) {
                EXPECT_FALSE(button->isEnabled()) << row->robotPara().key.toStdString();
            }
            for (QComboBox* box : row->findChildren<QComboBox*>()) {
                EXPECT_FALSE(box->isEnabled()) << row->robotPara().key.toStdString();
            }
        }
    }
    setProgramRunning(false);
    EXPECT_TRUE(forward->isEnabled());
    EXPECT_TRUE(rowOf(locking->grid(), "weldStart")->findChild<SwitchButton*>()->isEnabled());

    // Hidden while held, the gas goes off too.
    DynamicButton* gas = buttonOf(manual->gasGrid(), "protectiveGas");
    ASSERT_NE(gas, nullptr);
    QTest::mousePress(gas, Qt::LeftButton);
    ASSERT_EQ(drainCommands()["protectiveGas"], "1");
    // Hiding the page takes the button away before any mouse release arrives, so the 0 has to come
    // from the hide.
    manual->hide();
    EXPECT_EQ(drainCommands()["protectiveGas"], "0");
    EXPECT_EQ(sim_->integer("protectiveGas"), 0);
}

TEST_F(WeldPagesTest, ARefusedWritePutsTheControlBack) {
    auto* locking = showPage<LockingWidget>(1);
    auto* link = showPage<WeldCommuWidget>(3);
    ASSERT_TRUE(locking != nullptr && link != nullptr);
    refuseWritesOf("weldStart");
    refuseWritesOf("weldMechMode");
    auto* start = dynamic_cast<DynamicSwitch*>(rowOf(locking->grid(), "weldStart")->control());
    ASSERT_NE(start, nullptr);
    sim_->clearCommands();
    // The pages share the window's place: the one tapped on is the one in front, as its menu
    // shows one page at a time.
    locking->raise();
    click(start->switchButton());
    // Switching on asks for 1, which is above the maximum of 0 set earlier. The switch must return
    // to off instead of showing a state the controller does not have.
    EXPECT_FALSE(start->getSwitch());
    EXPECT_EQ(start->getDynamicValue(), "0");
    auto* source = dynamic_cast<DynamicComboBox*>(rowOf(link->grid(), "weldMechMode")->control());
    ASSERT_NE(source, nullptr);
    source->setCurrentIndex(2);
    // The refused choice was 2, so the box falls back to entry 0, the value still in force.
    EXPECT_EQ(source->currentIndex(), 0);
    auto* manual = showPage<HeldManualWidget>(2);
    ASSERT_NE(manual, nullptr);
    // The limit has to be in place before the click, because the click asks for 1 at once.
    refuseWritesOf("constWireFeed");
    DynamicButton* extend = buttonOf(manual->wireGrid(), "constWireFeed");
    ASSERT_NE(extend, nullptr);
    click(extend);
    EXPECT_EQ(extend->getDynamicValue(), "0");
    EXPECT_FALSE(extend->isSelected());
    // The commands were last cleared before the first refused control, so this one check covers
    // the switch, the combo box and the button together.
    EXPECT_TRUE(drainCommands().empty());

    // Accepted, the switch writes its state.
    locking->raise();
    // Only the rows of the named keys were limited, so this switch on the same page still has its
    // own maximum and its 1 goes through. The locking page is raised again because the manual page
    // was shown after it.
    click(rowOf(locking->grid(), "weaveStart")->findChild<SwitchButton*>());
    EXPECT_EQ(drainCommands()["weaveStart"], "1");
}

}  // namespace
