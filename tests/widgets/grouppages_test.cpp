// The parameter group pages: the three-column fill of MyMultiInterface, SecondWidget's parts and
// its three actions on every grid (the restore only after the question), and the tab widget that
// builds a page as it is inserted, once.
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "fixture.h"
#include "params/rbparamodel.h"
#include "sim/controllersim.h"
#include "tests/support/taps.h"
#include "widgets/gridwidget.h"
#include "widgets/mymultiinterface.h"
#include "widgets/secondwidget.h"
#include "widgets/tabparameterwidget.h"
#include "widgets/tipwindow.h"

namespace {

// A widget that is not in the layout gives {-1, -1}. getItemPosition() also fills in the spans,
// which are read and dropped.
std::pair<int, int> cellOf(QGridLayout* layout, QWidget* widget) {
    int row = -1, column = -1, rs = 0, cs = 0;
    const int at = layout->indexOf(widget);
    if (at >= 0) {
        layout->getItemPosition(at, &row, &column, &rs, &cs);
    }
    return {row, column};
}

// Finds a button by its translated text, so the result depends on the active language. Null means
// that the page has no such button.
QPushButton* barButton(QWidget* page, const char* source) {
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == qobjectTr(source)) {
            return button;
        }
    }
    return nullptr;
}

class GroupPageTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        RbParaModel::getInstance()->changeRobotType(6, true);
        // All rights and link state 2 are set after the base SetUp. The page is expected to be
        // enabled once shown, and a disabled page would not pass on the taps.
        setRights(~0ULL);
        setLinkState(2);
    }
    void TearDown() override {
        // The tip window is shared, so an open question would otherwise still be there for the
        // next test.
        TipWindow::getInstance()->clearDialogItems();
        LinkedTest::TearDown();
    }
};

TEST_F(GroupPageTest, FiveGroupsFillThreeColumnsAroundTakenCells) {
    const std::vector<QString> groups{qobjectTr("ControlPanel"), qobjectTr("Clicksetting"),
                                      qobjectTr("CoordinatePara"), qobjectTr("DHCompenPara"),
                                      qobjectTr("CoordinateAxis")};
    MyMultiInterface multi(groups, window());
    EXPECT_EQ(multi.size(), QSize(600, 480));
    EXPECT_TRUE(multi.createGridWidgets());
    ASSERT_EQ(multi.managedCount(), 5);
    // The grids fill row by row: with three columns the fourth group, at index 3, wraps to (1,0)
    // and the fifth goes to (1,1).
    const std::pair<int, int> expected[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
    for (int i = 0; i < 5; ++i) {
        GridWidget* grid = multi.managedAt(i);
        EXPECT_NE(qobject_cast<GridWidget_V*>(grid), nullptr);
        EXPECT_EQ(grid->keys(), QStringList{groups[static_cast<std::size_t>(i)]});
        EXPECT_EQ(cellOf(multi.gridLayout(), grid), expected[i]) << i;
    }
    auto* taken = new QLabel("taken", &multi);
    // The label takes (1,2), the cell that would be next, so the following widget has to move on
    // to (2,0).
    multi.gridLayout()->addWidget(taken, 1, 2);
    auto* label = new QLabel("not a grid", &multi);
    // Any widget is placed and gives true, but a label does not join the managed grids. Null is
    // refused with false.
    EXPECT_TRUE(multi.addGridWidget(label));
    EXPECT_EQ(cellOf(multi.gridLayout(), label), std::make_pair(2, 0)) << "the taken cell is skipped";
    EXPECT_EQ(multi.managedCount(), 5) << "only grids are managed";
    EXPECT_FALSE(multi.addGridWidget(nullptr));
}

TEST_F(GroupPageTest, RestoreDefaultOnlyAfterTheQuestionAndTheActionsReachNestedGrids) {
    window()->show();
    // The constructor does not build the page; its first show does, which the two isBuilt() checks
    // around show() confirm.
    auto* page = new SecondWidget({qobjectTr("DHCompenPara")}, 3, 1, window());
    EXPECT_FALSE(page->isBuilt());
    // A grid nested deeper than the group grid.
    auto* holder = new QWidget(page);
    // This grid is not one of the page's own group grids, so the actions can reach it only by
    // going through the page's descendants. It is built by hand because the page does not do it.
    auto* nested = new GridWidget_H(qobjectTr("CoordinatePara"), holder);
    nested->build();
    page->resize(800, 500);
    page->show();
    ASSERT_TRUE(page->isBuilt());
    ASSERT_TRUE(page->isEnabled());
    EXPECT_EQ(page->findChildren<QWidget*>("SecondWidgetMain").size(), 1);
    GridWidget* grid = page->groupGrid()->managedAt(0);
    ASSERT_NE(grid, nullptr);
    QSignalSpy gridUpdates(grid, &GridWidget::changeValueUpdate);
    QSignalSpy nestedUpdates(nested, &GridWidget::changeValueUpdate);

    TipWindow* tips = TipWindow::getInstance();
    // The count is taken first and compared relative to it, so dialogs that are already open do
    // not disturb the test.
    const int before = tips->dialogCount();
    ASSERT_NE(barButton(page, "restore default"), nullptr);
    sim_->clearCommands();
    testsupport::tap(barButton(page, "restore default"));
    ASSERT_EQ(tips->dialogCount(), before + 1);
    EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "nothing before the answer";
    EXPECT_EQ(gridUpdates.count(), 0);
    // In this dialog AffirmButtonOFF is the button that declines. Tapping it has to close the
    // question without a command or a signal from the grid.
    auto* cancel = tips->findChild<QPushButton*>("AffirmButtonOFF");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->isVisible());
    testsupport::tap(cancel);
    EXPECT_EQ(tips->dialogCount(), before);
    EXPECT_EQ(gridUpdates.count(), 0) << "cancelled: nothing";

    // The question is asked again and this time accepted: the grid then reports 2, for restored
    // defaults.
    testsupport::tap(barButton(page, "restore default"));
    auto* affirm = tips->findChild<QPushButton*>("AffirmButton");
    ASSERT_NE(affirm, nullptr);
    testsupport::tap(affirm);
    ASSERT_EQ(gridUpdates.count(), 1);
    EXPECT_EQ(gridUpdates.last().at(0).toInt(), 2);
    EXPECT_EQ(countLines("[SecondWidget::secondDefault] Confirm the modification of data parameters;"), 1);
    EXPECT_GE(commandsAfterIdleCycles(), 1u);

    testsupport::tap(barButton(page, "cancel change"));
    // The spies keep all earlier signals, so last() picks the one from the latest tap: 0 after the
    // cancel and 1 after the affirm, on the group grid and on the nested one alike.
    EXPECT_EQ(gridUpdates.last().at(0).toInt(), 0);
    EXPECT_EQ(nestedUpdates.last().at(0).toInt(), 0);
    testsupport::tap(barButton(page, "affirm change"));
    EXPECT_EQ(gridUpdates.last().at(0).toInt(), 1);
    EXPECT_EQ(nestedUpdates.last().at(0).toInt(), 1);
    EXPECT_EQ(countLines("[SecondWidget::secondAffirm] Confirm the modification of data parameters;"), 1);
    EXPECT_EQ(countLines("[SecondWidget::secondCancel] Confirm the modification of data parameters;"), 1);
}

TEST_F(GroupPageTest, InsertedTabsGoAfterTheCurrentAndArePagesBuiltOnce) {
    window()->show();
    auto* tabs = new TabParameterWidget(window());
    // An index of -1 means behind the current tab. Without any tab that is position 0. A plain
    // label is no page to build, which is logged and does not stop the insertion.
    EXPECT_EQ(tabs->insertTab(new QLabel("first"), "first", -1), 0) << "an empty tab widget starts at 0";
    EXPECT_EQ(countLines("[TabParameterWidget::loadWidget] no loadWidget class;"), 1);
    tabs->insertTab(new QLabel("second"), "second", -1);
    tabs->insertTab(new QLabel("third"), "third", -1);
    // The last of the three tabs is made current, so -1 has to put the page at index 3.
    tabs->setCurrentIndex(2);
    // The page is created without a parent and is not shown, so being built right after
    // insertTab() must come from the insertion and not from a show.
    auto* page = new SecondWidget({qobjectTr("CoordinatePara")}, 3, 2);
    EXPECT_EQ(tabs->insertTab(page, "page", -1), 3);
    EXPECT_TRUE(page->isBuilt()) << "built as it is inserted";
    EXPECT_EQ(page->findChildren<QWidget*>("SecondWidgetMain").size(), 1);
    tabs->show();
    // Selecting the tab gives the page its first show, which would build a page that is not built
    // yet. A second SecondWidgetMain would mean that it was built twice.
    tabs->setCurrentIndex(3);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->findChildren<QWidget*>("SecondWidgetMain").size(), 1) << "its first show builds nothing";
    // An index that is not -1 is taken as given, although the current tab is now the one at 3.
    EXPECT_EQ(tabs->insertTab(new QLabel("fourth"), "fourth", 1), 1);
}

}  // namespace
