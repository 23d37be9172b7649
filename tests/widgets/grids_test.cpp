// Parameter views: the group base (keys, rate table, skipping after a write), the grids (fill,
// title, affirm against the stand-in, refused write, cancel on a link return, the robot-model
// change) and the bound and free check box.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <QStringList>

#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "sim/controllersim.h"
#include "tests/support/taps.h"
#include "widgets/basedynamicgroup.h"
#include "widgets/buttons/basecheckbox.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/labels/elidedlabel.h"
#include "widgets/tipwindow.h"

namespace {

// Null means either that the position holds no widget or that its control is not a line edit.
// Tests that use the result unchecked rely on a group made of line edits.
DynamicLineEdit* fieldOf(GridWidget& grid, int position) {
    DynamicWidget* widget = grid.dynamicWidgetAt(position);
    return widget != nullptr ? dynamic_cast<DynamicLineEdit*>(widget->control()) : nullptr;
}

// An entry by the operator: the text and the end of the edit.
void typeInto(DynamicLineEdit* field, const QString& text) {
    // QLineEdit::setText() does not emit editingFinished, which Qt sends on Return or on loss of
    // focus. Without the explicit emit the text would change but the entry would not count as
    // ended.
    field->lineEdit()->setText(text);
    emit field->lineEdit()->editingFinished();
}

// The shared tick stays quiet: the tests emit its signals themselves.
class QuietTickTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        MyApplication::loadMainWidget = false;
        // Loading the six-axis table anew gives each test the same rows, whatever type or values
        // the test before it left behind.
        RbParaModel::getInstance()->changeRobotType(6, true);
    }
    void TearDown() override {
        // The flag is static and would stay false for the tests that run after this fixture.
        MyApplication::loadMainWidget = true;
        LinkedTest::TearDown();
    }
    // One cycle of the link (its thread makes several between two ticks), then the 1000 ms tick.
    void tick1000() {
        // The cycle comes first so that the image already holds the simulator's values when the
        // tick makes the grids read it. In the other order a grid would show the values of the
        // cycle before.
        cycle();
        emit GlobalTimerModel::getInstance()->timer1000_signals();
    }
};

// A view with no widgets: what the group base does by itself.
class CountingGroup : public BaseDynamicGroup {
public:
    explicit CountingGroup(const QStringList& keys) : BaseDynamicGroup(keys, 3) {}
    bool isModified() override { return false; }
    bool cancel() override { return true; }
    int refresh() override {
        // The counter tells a test whether periodicUpdate() got as far as refresh() or stopped
        // earlier with kNotReady.
        ++refreshes;
        return 50001;
    }
    // Raises the flag of the base directly, so the state after a model change can be tested while
    // the model itself stays as it is.
    void markTypeChanged() { typeChanged_ = true; }
    int refreshes = 0;
};

class GroupBaseTest : public WidgetTest {};

TEST_F(GroupBaseTest, RateCodesChooseTheTick) {
    struct Case {
        int code;
        BaseDynamicGroup::TickSignal signal;
    };
    // Codes 0 to 4 have a tick of their own. The last two cases, 7 and -1, lie outside that range
    // on either side and fall back to the 1000 ms tick.
    const Case cases[] = {
        {0, &GlobalTimerModel::timer100_signals},  {1, &GlobalTimerModel::timer200_signals},
        {2, &GlobalTimerModel::timer500_signals},  {3, &GlobalTimerModel::timer1000_signals},
        {4, &GlobalTimerModel::timer2000_signals}, {7, &GlobalTimerModel::timer1000_signals},
        {-1, &GlobalTimerModel::timer1000_signals}};
    for (const Case& c : cases) {
        EXPECT_TRUE(BaseDynamicGroup::tickSignal(c.code) == c.signal) << c.code;
    }
}

TEST_F(GroupBaseTest, EmptyKeysAreDroppedAndTheReloadUsesTheRest) {
    RbParaModel::getInstance()->changeRobotType(6, true);
    // The second key is empty on purpose: it must cost one logged error while the first key still
    // yields its four rows.
    CountingGroup group({qobjectTr("ControlPanel"), QString()});
    EXPECT_EQ(group.keys(), QStringList{qobjectTr("ControlPanel")});
    ASSERT_EQ(group.rows().size(), 4);
    EXPECT_EQ(group.rows().first()->id, 1);
    EXPECT_EQ(countLines("[RBParaModel::getDataSub] data from view error, errcode is: 50700;type = "), 1);

    // With the flag up, periodicUpdate() has to refuse until updateCurRobotTypeView() has fetched
    // the rows again. The error count staying at 1 through that reload shows that the empty key
    // was not stored.
    group.markTypeChanged();
    EXPECT_EQ(group.periodicUpdate(), BaseDynamicGroup::kNotReady) << "rows of the old model are not read";
    EXPECT_TRUE(group.updateCurRobotTypeView());
    EXPECT_EQ(group.rows().size(), 4);
    EXPECT_EQ(countLines("[RBParaModel::getDataSub] data from view error, errcode is: 50700;type = "), 1)
        << "the reload asks only for the stored keys";

    // A group without keys is legal: it logs the fact, holds no rows, and its periodicUpdate()
    // returns before refresh(), so the counter stays at 0.
    CountingGroup none({});
    EXPECT_TRUE(none.rows().isEmpty());
    EXPECT_EQ(countLines("[BaseDynamicGroup::setkayNames] kayNames.isEmpty();"), 1);
    EXPECT_EQ(none.periodicUpdate(), BaseDynamicGroup::kNotReady);
    EXPECT_EQ(none.refreshes, 0);
}

class GridTest : public QuietTickTest {};

TEST_F(GridTest, AffirmWritesTheGroupOnceAndSkipsTwoReads) {
    window()->show();
    auto* grid = new GridWidget_H(qobjectTr("DHCompenPara"), window());
    grid->build();
    grid->resize(600, 500);
    grid->show();
    ASSERT_EQ(grid->managedCount(), 11);
    DynamicLineEdit* first = fieldOf(*grid, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getText(), "0") << "read once when shown";

    typeInto(first, "12.5");
    EXPECT_TRUE(grid->isModified());
    // The spy starts after the typing and so records the affirm alone. The signal's argument names
    // the action: 1 for affirm here, 0 for a cancel and 2 for restored defaults in the tests
    // below.
    QSignalSpy updates(grid, &GridWidget::changeValueUpdate);
    sim_->clearCommands();
    EXPECT_TRUE(grid->valueDynamicChange());
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(commandsAfterIdleCycles(), 1u) << "one command for the whole group";
    const sim::AppliedCommand command = sim_->commands().front();
    EXPECT_TRUE(command.accepted) << command.reason;
    ASSERT_NE(commandMember(command, "robDHMacPara"), nullptr);
    // The six characters "[12.5," are the start of an array: the edited element travels inside the
    // whole variable, not as a single number.
    EXPECT_EQ(commandMember(command, "robDHMacPara")->substr(0, 6), "[12.5,");
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toInt(), 1);
    EXPECT_EQ(grid->dynamicWidgetAt(0)->dynamicValue(), "12.5");
    EXPECT_FALSE(grid->isModified());

    // The simulator gets a value other than the one written, so a read that came too early would
    // show 3.25 in place of 12.5. The first two ticks use up the skips and the third one reads.
    ASSERT_TRUE(sim_->setNumber("robDHMacPara", 3.25, 0));
    tick1000();
    tick1000();
    EXPECT_EQ(first->getText(), "12.5") << "the two ticks after a write read nothing";
    tick1000();
    EXPECT_EQ(first->getText(), "3.25");

    // No skips are left, so one tick is enough here. With three decimals 1.23456 is rounded to
    // 1.235, not cut to 1.234.
    ASSERT_TRUE(sim_->setNumber("robDHMacPara", 1.23456, 0));
    grid->valueScale().set(3);
    tick1000();
    EXPECT_EQ(first->getText(), "1.235") << "floats are read to valueScale_ decimals";
}

TEST_F(GridTest, ARefusedWriteRevertsEveryRow) {
    // Two rows of a variable the controller does not know: the link refuses their write.
    for (qint16 id : {30001, 30002}) {
        // The rows are added before the grid is constructed, because the grid collects the rows of
        // its group from the table and refers to them by pointer.
        RobotPara row(QStringLiteral("noSuchVariable"), QStringLiteral("float"), QStringLiteral("0"), false,
                      0);
        row.id = id;
        row.group = QStringLiteral("RefusedRows");
        row.name = QStringLiteral("Row%1").arg(id);
        // This type gives the row a line edit, which fieldOf() needs further down.
        row.widgetType = 10;
        paramTable().push_back(row);
    }
    window()->show();
    auto* grid = new GridWidget_H(QStringLiteral("RefusedRows"), window());
    grid->build();
    grid->show();
    ASSERT_EQ(grid->managedCount(), 2);
    typeInto(fieldOf(*grid, 0), "7");
    typeInto(fieldOf(*grid, 1), "8");
    QSignalSpy updates(grid, &GridWidget::changeValueUpdate);
    sim_->clearCommands();
    // The return value says that the affirm was carried out, not that the controller took it. The
    // failure shows in the fields going back to 0, in the logged error and in the missing command.
    EXPECT_TRUE(grid->valueDynamicChange()) << "the affirm ran, though the write failed";
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toInt(), 1);
    EXPECT_EQ(fieldOf(*grid, 0)->getText(), "0");
    EXPECT_EQ(fieldOf(*grid, 1)->getText(), "0");
    EXPECT_FALSE(grid->isModified());
    // The test compares the start of the line, since the return code follows it. Two edited rows
    // give one error because the group goes out in a single write. The spelling in the text has to
    // match the log.
    int errors = 0;
    for (const std::string& line : logLines()) {
        errors += line.rfind("[GridWidget::valueDynamicChange] RbModel()->setData faid; ret = ", 0) == 0;
    }
    EXPECT_EQ(errors, 1);

    // A hidden grid does nothing.
    grid->hide();
    EXPECT_FALSE(grid->valueDynamicChange());
    EXPECT_FALSE(grid->cancel());
    EXPECT_FALSE(grid->setDynamicDefaultValue());
    EXPECT_EQ(updates.count(), 1);
    // The grid refers to the two added rows, so it is deleted before the table is loaded again to
    // get rid of them.
    delete grid;
    RbParaModel::getInstance()->changeRobotType(6, true);
}

// The jog speeds J1 to J6 (limits 0.01 to 5000) with the controller's unset zeros around the
// operator's edit: the edit goes out and the zeros stay as the controller holds them.
TEST_F(GridTest, AnEditIsCheckedAndSentWithoutTheUntouchedRows) {
    // Zero lies below the lower limit of 0.01. If the affirm checked or sent the five untouched
    // rows as well, their zeros would get the whole edit refused.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(sim_->setNumber("axisSpeed", 0, i));
    }
    ASSERT_EQ(cycle(), 50001);  // the link's cycle reads them into the image
    window()->show();
    auto* grid = new GridWidget_H(qobjectTr("JointManualSpeed"), window());
    grid->build();
    grid->show();
    ASSERT_EQ(grid->managedCount(), 6);
    ASSERT_EQ(fieldOf(*grid, 1)->getText(), "0");
    typeInto(fieldOf(*grid, 0), "60");
    ASSERT_TRUE(grid->isModified());
    sim_->clearCommands();
    // Dialogs left by earlier steps are removed, so the count of 1 at the end belongs to this
    // write.
    TipWindow::getInstance()->clearDialogItems();
    QStringList shown;
    // It is declared after the list and therefore destroyed before it, so the lambda cannot run
    // with a reference to a list that is gone.
    QObject watch;  // the connection ends with it
    QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, &watch,
                     [&shown](const TipDialogItem& item) { shown << item.title; });
    EXPECT_TRUE(grid->valueDynamicChange());
    ASSERT_TRUE(deliver(1));
    const sim::AppliedCommand command = sim_->commands().front();
    EXPECT_TRUE(command.accepted) << command.reason;
    // J1 holds the 60 that was typed, and the loop below checks that elements 1 to 5 are still 0,
    // although the variable is written as an array.
    EXPECT_EQ(*sim_->number("axisSpeed", 0), 60.0);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(*sim_->number("axisSpeed", i), 0.0) << "untouched J" << i + 1;
    }
    // The one message says that the controller took the edit.
    EXPECT_TRUE(waitFor([&shown] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QStringList{qobjectTr("Parameters written")});
    EXPECT_EQ(TipWindow::getInstance()->dialogCount(), 1);
    TipWindow::getInstance()->clearDialogItems();
    EXPECT_FALSE(grid->isModified());
}

// A value its row refuses writes nothing, and the message names the row, the value and the limits.
TEST_F(GridTest, ARefusalNamesTheRowItsValueAndItsLimits) {
    std::vector<std::pair<QString, QString>> tips;
    QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                     [&](const TipDialogItem& item) { tips.emplace_back(item.title, item.text); });
    // Returns a copy, so the bad values set below do not reach the table. If nothing matches, the
    // result is a default row, which the check of its key in the loop catches.
    const auto speedRow = [](qint16 index) {
        for (const RobotPara& row : paramTable()) {
            if (row.key == QLatin1String("axisSpeed") && row.index == index) {
                return row;
            }
        }
        return RobotPara();
    };
    struct Case {
        const char* what;
        qint16 index;
        const char* value;
        const char* text;
    };
    // The index counts from 0 and the names from 1, so index 2 is reported as J3. The texts start
    // with a space because the translated group name is put in front of them in the comparison.
    const Case cases[] = {
        {"above", 2, "6000", " J3: 6000 is outside 0.01 to 5000; nothing was written."},
        {"below", 1, "0.001", " J2: 0.001 is outside 0.01 to 5000; nothing was written."},
        {"no number", 0, "fast", " J1: fast is not a value this row takes; nothing was written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tips.clear();
        TipWindow::getInstance()->clearDialogItems();
        RobotPara row = speedRow(c.index);
        ASSERT_EQ(row.key, "axisSpeed");
        row.value = c.value;
        // A valid J4 row stands ahead of the bad one. Code that sent rows while still checking
        // them would already have sent the 30, so no command at all proves that the whole list is
        // checked first.
        RobotPara fine = speedRow(3);
        fine.value = "30";
        sim_->clearCommands();
        EXPECT_EQ(BaseDynamicGroup::writeChangedRows({fine, row}), 50002);
        EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "nothing of the confirm is sent";
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0].first, qobjectTr("Parameter not written"));
        EXPECT_EQ(tips[0].second, qobjectTr("JointManualSpeed") + c.text);
    }
    TipWindow::getInstance()->clearDialogItems();
}

// After a write the controller shows it and then changes another element itself: a later edit
// builds on what the controller holds, not on the array this pendant wrote.
TEST_F(GridTest, AnArrayWrittenHereIsForgottenOnceARead) {
    // Every element starts at 100, so one that is later written from an old copy can be told from
    // one that is left alone.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(sim_->setNumber("axisSpeed", 100, i));
    }
    ASSERT_EQ(cycle(), 50001);
    window()->show();
    auto* grid = new GridWidget_H(qobjectTr("JointManualSpeed"), window());
    grid->build();
    grid->show();
    ASSERT_EQ(fieldOf(*grid, 0)->getText(), "100");
    typeInto(fieldOf(*grid, 0), "11");
    sim_->clearCommands();
    EXPECT_TRUE(grid->valueDynamicChange());
    ASSERT_TRUE(deliver(1));
    ASSERT_EQ(*sim_->number("axisSpeed", 0), 11.0);
    // The two reads after a write are skipped; the third shows the write.
    tick1000();
    tick1000();
    tick1000();
    ASSERT_EQ(fieldOf(*grid, 0)->getText(), "11");
    // No tick follows this change: J1 on the grid still says 11 while the image holds 77. The edit
    // of J4 must therefore send 77 and 44, taking the untouched element from the image and not
    // from the field or the last write.
    ASSERT_TRUE(sim_->setNumber("axisSpeed", 77, 0));  // the controller's own change
    ASSERT_EQ(cycle(), 50001);                         // and the link's cycle that reads it

    typeInto(fieldOf(*grid, 3), "44");
    sim_->clearCommands();
    EXPECT_TRUE(grid->valueDynamicChange());
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(*sim_->number("axisSpeed", 3), 44.0);
    EXPECT_EQ(*sim_->number("axisSpeed", 0), 77.0) << "the stale 11 is not written back";
}

TEST_F(GridTest, TheLinkReturningToRunDropsAnEdit) {
    window()->show();
    auto* grid = new GridWidget_V(qobjectTr("DHCompenPara"), window());
    grid->build();
    grid->show();
    Controller* controller = Controller::getInstance();
    // The controller is first brought to state 1, so that the later update_network() sees a change
    // to 2. The edit has to be made between the two calls, as it is the change that drops it.
    setLinkState(1);
    controller->update_network();
    typeInto(fieldOf(*grid, 0), "4.5");
    ASSERT_TRUE(grid->isModified());
    QSignalSpy updates(grid, &GridWidget::changeValueUpdate);
    setLinkState(2);
    controller->update_network();
    EXPECT_FALSE(grid->isModified());
    EXPECT_EQ(fieldOf(*grid, 0)->getText(), "0");
    ASSERT_EQ(updates.count(), 1);
    // The 0 marks a cancel: the field went back to the controller's value and nothing was
    // affirmed.
    EXPECT_EQ(updates.first().at(0).toInt(), 0);
    // Controller is a single shared object, so its link state is put back for the code that runs
    // next.
    setLinkState(1);
    controller->update_network();
}

TEST_F(GridTest, RestoredDefaultsComeBackWithTheNextRead) {
    window()->show();
    // Element 3 gets a value away from its default of 0, and the cycle brings it into the image
    // before the grid is shown. Otherwise the restore would change nothing that could be seen.
    ASSERT_TRUE(sim_->setNumber("robDHMacPara", 9, 3));
    ASSERT_EQ(cycle(), 50001);
    auto* grid = new GridWidget_H(qobjectTr("DHCompenPara"), window());
    grid->build();
    grid->show();
    ASSERT_EQ(fieldOf(*grid, 3)->getText(), "9");
    QSignalSpy updates(grid, &GridWidget::changeValueUpdate);
    sim_->clearCommands();
    EXPECT_TRUE(grid->setDynamicDefaultValue());
    ASSERT_TRUE(deliver(1));
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toInt(), 2);
    EXPECT_EQ(fieldOf(*grid, 3)->getText(), "9") << "the control waits for the controller";
    // Between the write and the next tick the row already holds the default while the control
    // still shows 9.
    EXPECT_EQ(grid->rows()[3]->value, grid->rows()[3]->defaultValue);
    // Unlike an affirm, a restore sets no reads to be skipped, so the first tick after it already
    // shows the 0.
    EXPECT_EQ(grid->skipCount(), 0);
    tick1000();
    EXPECT_EQ(fieldOf(*grid, 3)->getText(), "0");
}

TEST_F(GridTest, RowsFillTheColumnsAroundTakenCells) {
    auto* grid = new GridWidget_V(qobjectTr("DHCompenPara"), window());
    grid->setColumns(2);
    auto* taken = new QLabel("page's own", grid);
    // The label occupies the second cell of the first row before build() runs, so the fill has to
    // go around it.
    grid->gridLayout()->addWidget(taken, 0, 1);
    grid->build(false);
    // With two columns the first row of the group takes (0,0). The next cell, (0,1), is taken, so
    // the second goes to (1,0), the third to (1,1), and so on down.
    const std::pair<int, int> expected[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}};
    for (int i = 0; i < 6; ++i) {
        int row = -1, column = -1, rs = 0, cs = 0;
        const int at = grid->gridLayout()->indexOf(grid->dynamicWidgetAt(i));
        // indexOf() gives -1 for a widget outside the layout, and no position could be read for
        // it.
        ASSERT_GE(at, 0) << i;
        grid->gridLayout()->getItemPosition(at, &row, &column, &rs, &cs);
        EXPECT_EQ(std::make_pair(row, column), expected[i]) << i;
    }
    // An id and a position are different things: id 20 belongs to the third row, at position 2. An
    // unknown id and position 11, one past the last of the eleven, both give null.
    EXPECT_EQ(grid->dynamicWidgetById(20), grid->dynamicWidgetAt(2));
    EXPECT_EQ(grid->dynamicWidgetById(9999), nullptr);
    EXPECT_EQ(grid->dynamicWidgetAt(11), nullptr);
    EXPECT_FALSE(grid->addToGrid(nullptr));
}

TEST_F(GridTest, WithoutATitleTheMarginsAreZeroAndTheTitleStillGoesOut) {
    struct Case {
        bool title;
        int margin;
    };
    for (const Case& c : {Case{true, 9}, Case{false, 0}}) {
        // The grid lives on the stack, so it leaves the window at the end of each round and the
        // second case starts without the first one's widgets.
        GridWidget_H grid(qobjectTr("DHCompenPara"), window());
        // The flag and the spy come before build(), which creates the title label and emits
        // setText once.
        grid.isTitleShow().set(c.title);
        QSignalSpy titles(&grid, &GridWidget::setText);
        grid.build();
        ASSERT_EQ(titles.count(), 1);
        EXPECT_EQ(titles.first().at(0).toString(), qobjectTr("DHCompenPara"));
        EXPECT_EQ(grid.findChildren<QLabel*>("GridWidgetLabel").size(), c.title ? 1 : 0);
        EXPECT_EQ(grid.layout()->contentsMargins(), QMargins(c.margin, c.margin, c.margin, c.margin));
        if (!c.title) {
            EXPECT_EQ(grid.gridLayout()->contentsMargins(), QMargins(0, 0, 0, 0));
        }
    }
}

TEST_F(GridTest, LabelsOfTheHorizontalGridShareOneWidth) {
    window()->show();
    auto* grid = new GridWidget_H(qobjectTr("CoordinatePara"), window());
    grid->build();
    grid->resize(600, 300);
    grid->show();
    // The common width is found while painting, so the test waits until all three labels agree and
    // does not compare them straight after show().
    ASSERT_TRUE(waitFor([&] {
        const int first = grid->dynamicWidgetAt(0)->labelWidth();
        return first == grid->dynamicWidgetAt(1)->labelWidth() &&
               first == grid->dynamicWidgetAt(2)->labelWidth();
    }));
    grid->setEnableState(false);
    EXPECT_FALSE(grid->enableState().value());
}

// A name over its field has the row's width: in a column as wide as the robot page's it shows
// whole, not cut to the width its text had before the row was laid out.
TEST_F(GridTest, NamesOverTheirFieldsShowWholeInAWideColumn) {
    window()->show();
    auto* grid = new GridWidget_V(qobjectTr("LinkLength"), window());
    grid->build();
    grid->resize(320, 600);
    grid->show();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(grid->dynamicWidgetAt(i), nullptr) << i;
        auto* name = qobject_cast<ElidedLabel*>(grid->dynamicWidgetAt(i)->titleLabel());
        ASSERT_NE(name, nullptr);
        // Visibility is part of the condition because a name that has not been shown yet says
        // nothing about its width in the laid out row.
        EXPECT_TRUE(waitFor([&] { return name->isVisible() && !name->isElided(); }))
            << name->text().toStdString() << " of " << name->fullText().toStdString();
        EXPECT_TRUE(name->toolTip().isEmpty()) << i;
    }
}

TEST_F(GridTest, AModelChangeWhileHiddenWaitsForTheShow) {
    window()->show();
    auto* grid = new GridWidget_H(qobjectTr("NodeMovement"), window());
    grid->build();
    // The group has two rows for each joint, ending in J6+ at position 11. Six axes give 12
    // widgets, and the four-axis model below gives 8, ending in J4+ at position 7.
    ASSERT_EQ(grid->managedCount(), 12);
    RbParaModel* model = RbParaModel::getInstance();
    model->changeRobotType(4, true);
    EXPECT_TRUE(grid->typeChanged());
    EXPECT_EQ(grid->managedCount(), 12) << "nothing happens while hidden";
    EXPECT_EQ(grid->periodicUpdate(), BaseDynamicGroup::kNotReady);

    grid->show();
    EXPECT_FALSE(grid->typeChanged());
    EXPECT_EQ(grid->managedCount(), 8);
    EXPECT_EQ(countLines("[GridWidget::updateCurRobotTypeView] curWidgetNum = 12; changeWidgetNum = 8"), 1);
    // Widgets dropped with deleteLater() remain children until their deferred deletion is
    // delivered. Without this call findChildren() could still count the old ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid->findChildren<DynamicWidget*>().size(), 8);
    EXPECT_EQ(grid->dynamicWidgetAt(7)->robotPara().name, "J4+");

    model->changeRobotType(6, true);
    EXPECT_EQ(grid->managedCount(), 12) << "a shown grid follows at once";
    EXPECT_EQ(countLines("[GridWidget::updateCurRobotTypeView] curWidgetNum = 8; changeWidgetNum = 12"), 1);
    EXPECT_EQ(grid->dynamicWidgetAt(11)->robotPara().name, "J6+");
    // The right number of widgets is not enough: after growing from 8 to 12 every position must
    // also be bound to the row of the same index.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(grid->dynamicWidgetAt(i)->robotPara().id, grid->rows()[i]->id) << i;
    }
}

class CheckBoxTest : public WidgetTest {};

TEST_F(CheckBoxTest, BoundAndFreeFormsReportOnlyTheOperatorsChanges) {
    window()->show();
    // Widget type 5000 is what makes the factory create a BaseCheckBox for this row.
    RobotPara row(QStringLiteral("J1"), 5000, QStringLiteral("uint16"), QString(), {QString()}, QString());
    auto* field = new DynamicWidget_General(0, row, window(), false);
    auto* bound = dynamic_cast<BaseCheckBox*>(field->control());
    ASSERT_NE(bound, nullptr) << "the factory's 5000 branch";
    EXPECT_TRUE(bound->isBound());
    EXPECT_EQ(bound->objectName(), "BaseCheckBox");
    QSignalSpy handed(field, &DynamicWidget_General::setValue);
    field->show();

    // The tap lands 8 pixels from the left edge, at the box itself, and not in the middle of a
    // control that may be much wider than its text.
    testsupport::tapAt(bound, QPoint(8, bound->height() / 2));
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.first().at(1).toString(), "1");
    struct Case {
        const char* text;
        bool ticked;
    };
    // Of these texts "1" alone ticks the box. "true" and the empty text leave it clear, yet
    // getDynamicValue() returns them as they were given, not turned into "0".
    for (const Case& c : {Case{"0", false}, Case{"1", true}, Case{"true", false}, Case{"", false}}) {
        EXPECT_EQ(bound->setDynamicValue(c.text), 50001);
        EXPECT_EQ(bound->isChecked(), c.ticked) << c.text;
        EXPECT_EQ(bound->getDynamicValue(), c.text);
    }
    EXPECT_EQ(handed.count(), 1) << "values from code are not handed on";

    auto* free = new BaseCheckBox(QStringLiteral("J2"), window());
    free->show();
    EXPECT_FALSE(free->isBound());
    QSignalSpy announced(free, &BaseCheckBox::stateChangedBaseCheckBox);
    // Setting the value from code ticks the box without the signal. The tap afterwards clears it,
    // so the one announcement carries "0".
    free->setDynamicValue("1");
    EXPECT_TRUE(free->isChecked());
    EXPECT_EQ(announced.count(), 0);
    testsupport::tapAt(free, QPoint(8, free->height() / 2));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().at(0).toString(), "0");
    // A half-ticked box is reported as "0", the same as a clear one.
    free->setTristate(true);
    free->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(free->getCurrentValue(), "0");
    free->setDynamicEnabled(false, QStringLiteral("ignored"));
    EXPECT_FALSE(free->isEnabled());
}

}  // namespace
