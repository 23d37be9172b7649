// The advanced settings page from the settings factory against the stand-in: the switches, the
// robot model with its sketch and confirmed change, the robot and external-axis zero tables with
// their requests, and the rule of the motors and the program over pages and zero buttons.
#include <QCheckBox>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "app/core/globalconfig.h"
#include "pages/settings/advancedsetwidget.h"
#include "pages/settings/advancedtableview.h"
#include "pages/settings/extadvancedtableview.h"
#include "pages/settings/robotmodelbackdroplabel.h"
#include "params/rbparamodel.h"
#include "processfixture.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/murakbackloadwidget.h"

namespace {

// Runs the advanced settings page against a simulated controller and checks both directions:
// values set in sim_ must show in the page's widgets, and presses in the page must arrive in sim_
// as commands. A test sets its controller values first and then calls showPage, which builds the
// page, opens a tab and empties the command log, so that a later membersOf or drainCommands sees
// what the test itself caused. The robot type and the column flag in GlobalConfig outlive a test,
// so they are saved before it and put back after it.
class AdvancedSetTest : public ProcessPagesTest {
protected:
    // The base set-up runs first, so the two values saved here are the ones in force once it has
    // finished, and TearDown returns the configuration to that point.
    void SetUp() override {
        ProcessPagesTest::SetUp();
        GlobalConfig* config = GlobalConfig::getInstance();
        savedType_ = config->getValue({"Robot", "curRobotType"});
        savedExtend_ = config->getValue({"Robot", "scaraExtend"});
    }
    // An affirmed model change alters the configuration file as well as the values in memory, so
    // both values are put back and then written out with saveFile.
    void TearDown() override {
        GlobalConfig* config = GlobalConfig::getInstance();
        config->setValue({"Robot", "curRobotType"}, savedType_);
        config->setValue({"Robot", "scaraExtend"}, savedExtend_);
        config->saveFile();
        ProcessPagesTest::TearDown();
    }

    // The page shown on a tab, with the stand-in's current values in the link's image.
    AdvancedSetWidget* showPage(int tab) {
        // Pumped before the page is built, so that what a test set in sim_ just before is there
        // when the widgets are filled. A function that returns a value cannot use ASSERT, so a
        // wrong or missing page is recorded with EXPECT and handed back as null; that is why the
        // tests begin with ASSERT_NE on the result.
        robot_->cmdMgr()->pump();
        auto* page = qobject_cast<AdvancedSetWidget*>(buildPage(2));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
            showTab(page, tab);
            // Opening a tab may itself lead to commands. Draining lets them arrive and clearing
            // then removes them; in the other order, late ones would be counted as the test's own
            // and spoil the checks that nothing was sent.
            drainCommands();
            sim_->clearCommands();
        }
        return page;
    }
    // A tab is built when it is first shown, so the events run here before the caller looks for
    // widgets in it. A test that needs the widgets of two tabs has to show both beforehand.
    static void showTab(AdvancedSetWidget* page, int tab) {
        page->selectTab(tab);
        QCoreApplication::processEvents();
    }
    // The operator's tick (or untick) of a table's selection box.
    static QCheckBox* selectBox(DataTableView* table, int row) {
        // The box is the cell editor stored for column 0 of the row. The cast gives null where
        // there is no check box, and the callers use the result directly, so the row has to be one
        // the table holds.
        return dynamic_cast<QCheckBox*>(table->cellEditors().value(table->standardModel()->index(row, 0)));
    }
    // The commands that carried the member, as the stand-in took them.
    std::vector<std::string> membersOf(const std::string& name) {
        // Drained first, so that commands still on their way are in the log. Commands without the
        // member are skipped and the rest keep their order, so a result of {"1"} means that
        // exactly one command carried it. The strings are copies and stay valid after the
        // clearCommands that often follows.
        drainCommands();
        std::vector<std::string> values;
        for (const sim::AppliedCommand& command : sim_->commands()) {
            if (const std::string* value = commandMember(command, name)) {
                values.push_back(*value);
            }
        }
        return values;
    }
    static DynamicComboBoxRobotMap* modelCombo(AdvancedSetWidget* page) {
        // The model choice is the first row of the grid on tab 1. Null comes back if the grid, the
        // row or a combo box of this type is absent, so a caller asserts on one pointer instead of
        // three.
        DynamicWidget* row = page->modelGrid() != nullptr ? page->modelGrid()->dynamicWidgetAt(0) : nullptr;
        return row != nullptr ? qobject_cast<DynamicComboBoxRobotMap*>(row->controlWidget()) : nullptr;
    }

    QVariant savedType_;
    QVariant savedExtend_;
};

// The load states are read while tab 0 is still the sole tab shown: page 0 is loaded, page 2 is
// not, yet both tables can already be reached. The three parameter tabs are opened one by one
// afterwards, in the loop.
TEST_F(AdvancedSetTest, SevenTabsBuiltAtTheirFirstShowAndTwoTablesListed) {
    AdvancedSetWidget* page = showPage(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qobjectTr("advanced set"));
    const QStringList titles{qobjectTr("switchSet"),       qobjectTr("configurationPara"),
                             qobjectTr("robot look zero"), qobjectTr("ExtAxis look zero"),
                             qobjectTr("StrangeAvo"),      qobjectTr("OverSpeedPro"),
                             qobjectTr("AddDelPlan")};
    ASSERT_EQ(page->tabCount(), AdvancedSetWidget::kTabCount);
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(page->tabRow()->managedAt(i)->text(), titles[i]);
    }
    EXPECT_TRUE(page->tabPage(0)->isLoaded());
    EXPECT_FALSE(page->tabPage(2)->isLoaded());
    ASSERT_EQ(page->managedCount(), 2) << "both tables exist before their tabs";
    EXPECT_NE(page->robotTable(), nullptr);
    EXPECT_EQ(page->extTable()->rowCount(), ExtAdvancedTableView::kAxisRows);
    // The unit column sets one axis apart: row 2 is in mm, the other four are in degrees. Row 2 is
    // also the one that stays free in the exclusion test below.
    EXPECT_EQ(page->extTable()->columnTexts(2), (QStringList{"°", "°", "mm", "°", "°"}));

    const struct {
        int tab;
        const char* group;
        int scale;
    } groups[] = {
        {4, "PointMotionSingularPara", 5}, {5, "SpaceOverspeedProtecPara", 2}, {6, "AccAndDecPlanPara", 2}};
    for (const auto& group : groups) {
        showTab(page, group.tab);
        // Searched from the current tab and not from the page, because tabs shown earlier keep
        // their grids and a search from the page could find one of those. Comparing the keys with
        // a list of one entry also shows that the grid has no second group.
        auto* grid = page->tabStack()->currentWidget()->findChild<GridWidget_H*>();
        ASSERT_NE(grid, nullptr) << group.group;
        EXPECT_EQ(grid->keys(), QStringList{qobjectTr(group.group)});
        EXPECT_EQ(grid->valueScale().value(), group.scale) << group.group;
        EXPECT_NE(buttonText(page->tabStack()->currentWidget(), "restore default"), nullptr) << group.group;
    }
}

TEST_F(AdvancedSetTest, SwitchesSendOnlyWhatTheyStand) {
    // Set before the page is built, so the switch has to take over the 1, and the change to 0 at
    // the end of the test is a real change.
    ASSERT_TRUE(sim_->setNumber("rbAxisSim", 1));
    AdvancedSetWidget* page = showPage(0);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->axisSimSwitch(), nullptr);
    EXPECT_EQ(page->axisSimSwitch()->dynamicValue(), "1") << "the controller's value";
    // The rows are addressed by their place: 0 and 1 are the virtual switches, 2 is the pointer
    // following, 3 the axis simulation. A row added to the tab would shift these numbers, and the
    // size check then stops the test before a wrong row is used.
    const QList<DynamicWidget_General*> rows = page->tabPage(0)->findChildren<DynamicWidget_General*>();
    ASSERT_EQ(rows.size(), 4);

    rows[0]->valueChange("0");
    rows[1]->valueChange("0");
    EXPECT_TRUE(drainCommands().empty()) << "the virtual switches send nothing";
    EXPECT_TRUE(RbParaModel::getInstance()->virtualState());

    // The row is asked for the opposite of the present setting, so something has to change
    // whichever way it stood. The setting belongs to the shared RbParaModel and is put back right
    // after the check; EXPECT lets the test reach that line even if the check fails.
    const bool follow = RbParaModel::getInstance()->pointerFollow();
    rows[2]->valueChange(follow ? "0" : "1");
    EXPECT_EQ(RbParaModel::getInstance()->pointerFollow(), !follow);
    RbParaModel::getInstance()->setPointerFollow(follow);

    rows[3]->valueChange("0");
    EXPECT_EQ(membersOf("rbAxisSim"), std::vector<std::string>{"0"});
}

TEST_F(AdvancedSetTest, MotorsProgramAndLinkDecidePagesAndZeroButtons) {
    AdvancedSetWidget* page = showPage(2);
    ASSERT_NE(page, nullptr);
    // Tab 3 is opened after tab 2 so that both groups of zero buttons exist before the loop reads
    // them.
    showTab(page, 3);
    // The first three fields are the situation, the last two the result. still is the expected
    // state of what needs the motors off: pages 0 and 1 and the buttons that set or update a zero.
    // move is that of the two back zero buttons, which need the motors on.
    struct Case {
        int link;
        bool motors;
        bool program;
        bool still;
        bool move;
    };
    // With link state 2, motors off gives still, motors on gives move, and motors on with a
    // running program gives neither. With link state 1 both are false whatever the motors do.
    const Case cases[] = {
        {2, false, false, true, false},  {2, true, false, false, true},  {2, true, true, false, false},
        {1, false, false, false, false}, {1, true, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = "link " + std::to_string(c.link) +
                                 (c.motors ? " motors on" : " motors off") + (c.program ? " running" : "");
        setLinkState(c.link);
        setMotors(c.motors);
        setProgramRunning(c.program);
        // Called directly, so that each case is judged on the three states just set without
        // waiting for the page to notice them. The page's own reaction is tested after the loop.
        page->updateEnabled();
        QCoreApplication::processEvents();
        for (int tab : {0, 1}) {
            EXPECT_EQ(page->tabStack()->widget(tab)->isEnabled(), c.still) << what << " page " << tab;
        }
        ButtonGroup_V* robot = page->robotZeroButtons();
        ButtonGroup_V* ext = page->extZeroButtons();
        EXPECT_EQ(robot->managedAt(0)->isEnabled(), c.still) << what;
        EXPECT_EQ(robot->managedAt(1)->isEnabled(), c.still) << what;
        EXPECT_EQ(robot->managedAt(2)->isEnabled(), c.move) << what;
        EXPECT_EQ(ext->managedAt(0)->isEnabled(), c.still) << what;
        EXPECT_EQ(ext->managedAt(1)->isEnabled(), c.move) << what;
    }
    // A motor change while shown reaches the buttons without another call.
    setLinkState(2);
    setProgramRunning(false);
    setMotors(false);
    page->updateEnabled();
    // Just before this call button 0 is enabled and button 2 is not, so both have to turn over. No
    // updateEnabled follows; the wait runs the event loop for up to 20 seconds until the page has
    // reacted by itself.
    setMotors(true);
    QTRY_VERIFY_WITH_TIMEOUT(page->robotZeroButtons()->managedAt(2)->isEnabled(), 20000);
    EXPECT_FALSE(page->robotZeroButtons()->managedAt(0)->isEnabled());
}

TEST_F(AdvancedSetTest, ZeroPulsesShowWithinOneTurnAndAffirmSendsTheFullCount) {
    // The shown pulse is the remainder brought into the range 0 to turn - 1. 262145 is 2 * 131072
    // + 1 and shows 1; -1 shows 131072 - 1 = 131071, where the plain % of C++ would leave -1;
    // whole turns in either direction show 0. A turn of 0 gives 0, since nothing can be divided by
    // it.
    const struct {
        qint64 pulses;
        qint64 turn;
        qint64 shown;
    } cases[] = {{262145, 131072, 1}, {-1, 131072, 131071},
                 {131072, 131072, 0}, {-262144, 131072, 0},
                 {5, 0, 0},           {7, 3, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(AdvancedTableView::pulseWithinTurn(c.pulses, c.turn), c.shown) << c.pulses << " " << c.turn;
    }
    // The second axis gets a turn of 0 with a pulse of 5, so that this edge is also met through
    // the table and not just in the direct calls above.
    ASSERT_TRUE(sim_->setVariable("plusePerCircle", "[131072,0,131072,131072,131072,131072]"));
    ASSERT_TRUE(sim_->setVariable("rbcurrentPluse", "[262145,5,0,0,0,0]"));
    ASSERT_TRUE(sim_->setVariable("rbzeroPluse", "[-1,0,0,0,0,0]"));
    AdvancedSetWidget* page = showPage(2);
    ASSERT_NE(page, nullptr);
    AdvancedTableView* table = page->robotTable();
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->itemText(0, 1), "1");
    EXPECT_EQ(table->itemText(1, 1), "0") << "a turn of 0 shows 0";
    EXPECT_EQ(table->itemText(0, 2), "131071");
    EXPECT_FALSE(table->isItemEnabled(0, 1)) << "the current pulse is read only";

    // Multiturn shows the raw counts, 262145 in place of 1 and -1 in place of 131071. Switching
    // back must give 131071 again, so the display may not alter the count behind it.
    page->displaySwitch()->valueChange("1");
    EXPECT_EQ(table->itemText(0, 1), "262145");
    EXPECT_EQ(table->itemText(0, 2), "-1");
    // The whole name, shown or (in a narrow row) as the tool tip of the cut text.
    auto* name = qobject_cast<ElidedLabel*>(page->displaySwitch()->titleLabel());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->fullText(), qobjectTr("multiturn display") + ":");
    page->displaySwitch()->valueChange("0");
    EXPECT_EQ(table->itemText(0, 2), "131071");

    // Affirm sends the edited angle, never the current pulse, then the flag; the stored counts
    // the operator did not touch stay as the controller holds them (the full count, not the
    // shown one).
    table->standardModel()->setData(table->standardModel()->index(0, 3), "12.5", Qt::EditRole);
    ASSERT_TRUE(click(buttonText(page->tabStack()->widget(2), "affirm change")));
    const std::map<std::string, std::string> members = drainCommands();
    // The page is free to send the stored pulses or to leave them out, but if it sends them, the
    // first must be -1. The shown 131071 would put the zero one whole turn away, as 131071 - (-1)
    // = 131072. The controller's own value is checked next in either case.
    if (members.count("rbzeroPluse") == 1u) {
        EXPECT_EQ(memberElement(members.at("rbzeroPluse"), 0), -1);
    }
    EXPECT_EQ(sim_->number("rbzeroPluse", 0).value_or(0), -1);
    ASSERT_EQ(members.count("rbzeroAngle"), 1u);
    EXPECT_DOUBLE_EQ(memberElement(members.at("rbzeroAngle"), 0), 12.5);
    EXPECT_EQ(members.count("rbcurrentPluse"), 0u);
    EXPECT_EQ(members.count("rbconfirmModify"), 1u);
    // drainCommands returns a map, which has lost the order of sending, so the last place is read
    // from the command log.
    EXPECT_NE(commandMember(sim_->commands().back(), "rbconfirmModify"), nullptr) << "the flag goes last";
}

TEST_F(AdvancedSetTest, TheSelectHeaderTicksAllOrClearsAllInOneWrite) {
    AdvancedSetWidget* page = showPage(2);
    ASSERT_NE(page, nullptr);
    AdvancedTableView* table = page->robotTable();
    // One tick makes the selection mixed before the first header click, which must then tick every
    // row; the second click clears them and the third ticks them again. The write caused by this
    // tap is removed from the log so that it is not counted.
    testsupport::tap(selectBox(table, 2));
    drainCommands();
    sim_->clearCommands();
    for (const char* expected : {"1", "0", "1"}) {
        // The signal is emitted in place of a mouse click on the header; section 0 is the column
        // with the boxes.
        emit table->horizontalHeader()->sectionClicked(0);
        for (int row = 0; row < table->rowCount(); ++row) {
            EXPECT_EQ(selectBox(table, row)->isChecked(), QString(expected) == "1") << expected << " " << row;
        }
        const std::vector<std::string> writes = membersOf("rbselectAxisChx");
        // Several boxes change with one click, yet one command must carry the whole selection. One
        // write per box would take the controller through half-ticked selections.
        ASSERT_EQ(writes.size(), 1u) << expected;
        for (int axis = 0; axis < 6; ++axis) {
            EXPECT_EQ(memberElement(writes[0], axis), std::atof(expected)) << expected << " " << axis;
        }
        sim_->clearCommands();
    }
    emit table->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(drainCommands().empty()) << "other sections do nothing";
}

TEST_F(AdvancedSetTest, ExternalAxisGroupsExcludeEachOtherAndGroundTrackStaysFree) {
    AdvancedSetWidget* page = showPage(3);
    ASSERT_NE(page, nullptr);
    ExtAdvancedTableView* table = page->extTable();
    EXPECT_EQ(buttonText(page->tabStack()->widget(3), "affirm change"), nullptr) << "no panel buttons";
    struct Case {
        int row;  // the box the operator clicks
        std::vector<bool> ticked;
        std::vector<bool> enabled;
    };
    // The cases build on each other, so their order counts. Rows 0 and 1 form one group, rows 3
    // and 4 the other, and a tick in one disables both boxes of the other. Clicking 3 locks 0 and
    // 1, and clicking it again frees them. After 0 and 1 are both ticked, unticking 0 still leaves
    // 3 and 4 locked because 1 is ticked; unticking 1 opens them.
    const Case cases[] = {
        {2, {false, false, true, false, false}, {true, true, true, true, true}},
        {3, {false, false, true, true, false}, {false, false, true, true, true}},
        {3, {false, false, true, false, false}, {true, true, true, true, true}},
        {0, {true, false, true, false, false}, {true, true, true, false, false}},
        {1, {true, true, true, false, false}, {true, true, true, false, false}},
        {0, {false, true, true, false, false}, {true, true, true, false, false}},
        {1, {false, false, true, false, false}, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        testsupport::tap(selectBox(table, c.row));
        for (int row = 0; row < ExtAdvancedTableView::kAxisRows; ++row) {
            EXPECT_EQ(selectBox(table, row)->isChecked(), c.ticked[row])
                << "click " << c.row << " row " << row;
            EXPECT_EQ(selectBox(table, row)->isEnabled(), c.enabled[row])
                << "click " << c.row << " row " << row;
        }
        // A click may send more than one selection, so the last one is compared with the ticks now
        // shown. The check for an empty list has to come before back().
        const std::vector<std::string> writes = membersOf("exselectAxisChx");
        ASSERT_FALSE(writes.empty()) << c.row;
        for (int row = 0; row < ExtAdvancedTableView::kAxisRows; ++row) {
            EXPECT_EQ(memberElement(writes.back(), row), c.ticked[row] ? 1 : 0) << "sent, row " << row;
        }
        sim_->clearCommands();
    }

    // A controller that reports both groups: EJ1/EJ2 keep their ticks and the selection is sent back.
    ASSERT_TRUE(sim_->setVariable("exselectAxisChx", "[1,0,0,1,0]"));
    robot_->cmdMgr()->pump();
    // The reads skipped after the table's own writes come first.
    for (int read = 0; read <= BaseDynamicGroup::kSkipAfterWrite; ++read) {
        table->periodicUpdate();
    }
    EXPECT_TRUE(selectBox(table, 0)->isChecked());
    EXPECT_FALSE(selectBox(table, 3)->isChecked());
    EXPECT_FALSE(selectBox(table, 3)->isEnabled());
    const std::vector<std::string> writes = membersOf("exselectAxisChx");
    // The reported [1,0,0,1,0] breaks the rule of the groups, so the table drops row 3 and sends
    // its own selection once, with element 3 now 0. Controller and table agree again after that.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(memberElement(writes[0], 3), 0);
}

TEST_F(AdvancedSetTest, ZeroRequestsAskFirstAndBackZeroNeedsATick) {
    // The back zero buttons are enabled only with the motors on, and they are the first ones
    // pressed here.
    setMotors(true);
    AdvancedSetWidget* page = showPage(2);
    ASSERT_NE(page, nullptr);
    showTab(page, 3);
    showTab(page, 2);
    ButtonGroup_V* robot = page->robotZeroButtons();
    ButtonGroup_V* ext = page->extZeroButtons();

    // Without a tick: a message with affirm only, and nothing written.
    for (const auto& press :
         {std::make_pair(robot, "Robot back zero"), std::make_pair(ext, "exAxis back zero")}) {
        // Back zero is button 2 of the robot group but button 1 of the external axes, whose group
        // has no button for updating the zero.
        showTab(page, press.first == robot ? 2 : 3);
        ASSERT_TRUE(click(press.first->managedAt(press.first == robot ? 2 : 1)));
        ASSERT_EQ(pendingTips(), 1) << press.second;
        EXPECT_EQ(newestTipTitle(), qobjectTr(press.second));
        EXPECT_EQ(newestTipText(), qobjectTr("No valid axis number selected!"));
        // The failed cancel must leave the message standing, because the next line still has to
        // find it and affirm it.
        EXPECT_FALSE(answerTip(false)) << "no cancel button";
        ASSERT_TRUE(answerTip(true));
    }
    EXPECT_TRUE(drainCommands().empty());

    showTab(page, 2);
    // One tick in each table gets the back zero buttons past the message tested above. The ticks
    // send selections of their own, which are cleared before the requests are counted.
    testsupport::tap(selectBox(page->robotTable(), 0));
    showTab(page, 3);
    testsupport::tap(selectBox(page->extTable(), 2));
    drainCommands();
    sim_->clearCommands();
    struct Case {
        ButtonGroup_V* group;
        int button;
        bool motors;
        const char* title;
        const char* text;
        const char* member;
    };
    const Case cases[] = {
        {robot, 2, true, "Robot back zero", "Do you want to return to zero?", "rbgoZeroBtn"},
        {ext, 1, true, "exAxis back zero", "Do you want to return to zero?", "exgoZeroBtn"},
        {robot, 0, false, "set zero", "Is the tick axis set to zero?", "rbsetZeroBtn"},
        {robot, 1, false, "update zero",
         "Is the zero update operation performed on the selected shaft, and the execution must ensure that "
         "the "
         "selected robot shaft is at the mechanical zero position?",
         "rbupdataZeroBtn"},
        {ext, 0, false, "set zero", "Is the tick axis set to zero?", "exsetZeroBtn"},
    };
    for (const Case& c : cases) {
        setMotors(c.motors);
        showTab(page, c.group == robot ? 2 : 3);
        // The motor change reaches the button through the page's own update, so the test waits
        // until it is enabled; a click on a disabled button would bring up no question.
        QTRY_VERIFY_WITH_TIMEOUT(c.group->managedAt(c.button)->isEnabled(), 20000);
        // Asked on every press, also the same button twice.
        for (bool affirm : {false, true}) {
            ASSERT_TRUE(click(c.group->managedAt(c.button))) << c.member;
            ASSERT_EQ(pendingTips(), 1) << c.member;
            EXPECT_EQ(newestTipTitle(), qobjectTr(c.title));
            EXPECT_EQ(newestTipText(), qobjectTr(c.text));
            ASSERT_TRUE(answerTip(affirm));
        }
        // There were two presses, the first cancelled and the second affirmed. A single "1" in the
        // log shows that the cancelled one wrote nothing.
        EXPECT_EQ(membersOf(c.member), std::vector<std::string>{"1"}) << c.member;
        sim_->clearCommands();
    }
}

TEST_F(AdvancedSetTest, ThePreviewFollowsTheChoiceAndCancelOrShowingAgainDropsIt) {
    ASSERT_TRUE(sim_->setNumber("robType", 6));
    AdvancedSetWidget* page = showPage(1);
    ASSERT_NE(page, nullptr);
    DynamicComboBoxRobotMap* combo = modelCombo(page);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(page->sketch(), nullptr);
    // The choice and the picture belonging to type 6 are kept here, to be compared after the
    // cancel and again after the page is shown anew.
    const int stored = combo->currentIndex();
    const QString storedPicture = page->sketch()->picturePath();
    EXPECT_EQ(storedPicture, RbParaModel::robotTypeToRobotModel(6).picture);

    combo->setCurrentIndex(0);
    EXPECT_EQ(page->sketch()->picturePath(), RbParaModel::robotTypeToRobotModel(1).picture) << "at once";
    // Option 2 stands for type 2 with the column flag, as the cases of the next test show, so its
    // picture is checked by its path and not by its type.
    combo->setCurrentIndex(2);
    EXPECT_EQ(page->sketch()->picturePath(), ":/png/robotModel/ColumnScara2.png");
    ASSERT_TRUE(click(page->affirmChangeButton()));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(newestTipTitle(), qobjectTr("switch robot type"));
    EXPECT_EQ(newestTipText(), qobjectTr("Do you want to change the robot type?"));
    ASSERT_TRUE(answerTip(false));
    EXPECT_EQ(combo->currentIndex(), stored);
    EXPECT_EQ(page->sketch()->picturePath(), storedPicture);

    combo->setCurrentIndex(0);
    page->hide();
    page->show();
    EXPECT_EQ(combo->currentIndex(), stored);
    EXPECT_EQ(page->sketch()->picturePath(), storedPicture);
    // The log was emptied in showPage, so this covers all the steps above: neither a choice, a
    // cancelled question nor showing the page again may send a command.
    EXPECT_TRUE(drainCommands().empty());
}

TEST_F(AdvancedSetTest, AffirmingAModelStoresItAndWritesRobType) {
    struct Case {
        int option;
        int type;
        bool column;
        bool rebuilt;
    };
    // The option is not the type: 5 gives type 6, 0 gives type 1, and 2 gives type 2 with the
    // column flag. The first case affirms the type already in force and so must not ask for a
    // rebuild; the other two must.
    const Case cases[] = {{5, 6, false, false}, {2, 2, true, true}, {0, 1, false, true}};
    for (const Case& c : cases) {
        // Each round starts from type 6 in the model and in the controller. Without this, the
        // second and third rounds would be measured against what the round before had stored.
        RbParaModel::getInstance()->changeRobotType(6, true);
        ASSERT_TRUE(sim_->setNumber("robType", 6));
        AdvancedSetWidget* page = showPage(1);
        ASSERT_NE(page, nullptr);
        DynamicComboBoxRobotMap* combo = modelCombo(page);
        ASSERT_NE(combo, nullptr);
        // Created after changeRobotType and showPage, so that signals from preparing the round are
        // not recorded.
        QSignalSpy changes(RbParaModel::getInstance(), &RbParaModel::changeCurRobotType);
        combo->setCurrentIndex(c.option);
        ASSERT_TRUE(click(page->affirmChangeButton()));
        ASSERT_TRUE(answerTip(true));
        GlobalConfig* config = GlobalConfig::getInstance();
        EXPECT_EQ(config->getValue({"Robot", "curRobotType"}).toInt(), c.type) << c.option;
        EXPECT_EQ(config->getValue({"Robot", "scaraExtend"}).toBool(), c.column) << c.option;
        // Read from the file itself, since the values in memory could be right without having been
        // saved.
        const QJsonObject saved = GlobalConfig::loadJson(config->filePath());
        EXPECT_EQ(saved.value("Robot").toObject().value("curRobotType").toInt(), c.type) << "saved";
        EXPECT_EQ(saved.value("Robot").toObject().value("scaraExtend").toBool(), c.column) << "saved";
        EXPECT_EQ(RbParaModel::getInstance()->robotModel().typeCode, c.type);
        bool rebuilt = false;
        // The signal may come more than once, and one emission with true as its first argument is
        // enough. If none came, rebuilt stays false, which is what the first case expects.
        for (const QList<QVariant>& change : changes) {
            rebuilt = rebuilt || change.value(0).toBool();
        }
        EXPECT_EQ(rebuilt, c.rebuilt) << c.option;
        // The model the controller already holds is not written again; another one is.
        const std::map<std::string, std::string> members = drainCommands();
        if (c.type != 6) {
            ASSERT_EQ(members.count("robType"), 1u) << c.option;
            EXPECT_EQ(memberElement(members.at("robType"), 0), c.type) << c.option;
        }
        // Holds for the first case as well: the controller must end with type 6 whether or not it
        // was sent again.
        EXPECT_EQ(sim_->number("robType").value_or(0), c.type) << c.option;
        // Deleted before the next round, so that the old page does not react to the type being set
        // back at the top of the loop.
        delete page;
    }
}

}  // namespace
