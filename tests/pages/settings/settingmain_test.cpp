// The settings menu built by its factory: its pages and search column, the search over the tab
// titles (letter case, no match, a cleared box, read-only rows), the jump to a page and tab, the
// title both parameter pages register, a tab that is registered only at its page's first show, and
// pages built at their first show only, once, with the values the controller holds then.
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/main/keyboardmodel.h"
#include "pages/settings/findmodel.h"
#include "pages/settings/manualwidget.h"
#include "pages/settings/mechanicalwidget.h"
#include "pages/settings/operatwidget.h"
#include "pages/settings/settingmain.h"
#include "params/paramtable.h"
#include "settingsfixture.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/datatableview.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/scrollareawidget.h"

namespace {

// Builds a new menu for each test and works it as an operator would: search() types and waits for
// the list, clickResult() taps a row found there, and currentPage() tells where the tap led.
class SettingsMenuTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        menu_ = buildMenu();
        // A fatal failure in SetUp keeps the test body from running, so the tests use menu_
        // without checking it.
        ASSERT_NE(menu_, nullptr);
    }

    // Rows come in the order of the model, so comparing with an expected list checks the sorting
    // as well as the content.
    QStringList results() const {
        QStringList rows;
        for (int i = 0; i < menu_->resultModel()->rowCount(); ++i) {
            rows << menu_->resultModel()->index(i).data().toString();
        }
        return rows;
    }
    // Types into the search box and waits for its announcement to fill the list.
    bool search(const QString& text) {
        const std::string line = "[SettingMain::findChange] find module change;text = " + text.toStdString();
        // Counted before typing, since the same text may have been searched earlier in the test;
        // only a further line proves that this search was answered.
        const int before = countLines(line);
        MyLineEdit* edit = menu_->searchBox()->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
        // A search without a match still passes, because it puts one "inexistence:" row in the
        // list; false means that the wait ran out.
        return waitFor([&] {
            return countLines(line) > before && !menu_->resultList()->isHidden() &&
                   menu_->resultModel()->rowCount() > 0;
        });
    }
    void clickResult(const QString& text) {
        const int row = results().indexOf(text);
        // indexOf gives -1 for a missing row. The assertion leaves only this helper, so the
        // calling test goes on to its own checks.
        ASSERT_GE(row, 0) << text.toStdString();
        QListView* list = menu_->resultList();
        const QModelIndex index = menu_->resultModel()->index(row);
        // The row must be in view first, or the centre of its rectangle could lie outside the
        // viewport that is tapped.
        list->scrollTo(index);
        // A tap outside the on-screen keyboard only closes it; the search box opened it.
        KeyboardModel::getInstance()->hideKeyboard();
        QCoreApplication::processEvents();
        testsupport::tapAt(list->viewport(), list->visualRect(index).center());
    }
    BaseSetWidget* currentPage() const {
        return qobject_cast<BaseSetWidget*>(menu_->pageStack()->currentWidget());
    }

    SettingMain* menu_ = nullptr;
};

TEST_F(SettingsMenuTest, TheMenuBuildsItsPagesAndRegistersTheirConstructorTabs) {
    ASSERT_EQ(menu_->managedCount(), 10);
    EXPECT_NE(qobject_cast<MechanicalWidget*>(menu_->pageStack()->widget(0)), nullptr);
    EXPECT_NE(qobject_cast<ManualWidget*>(menu_->pageStack()->widget(1)), nullptr);
    EXPECT_NE(qobject_cast<OperatWidget*>(menu_->pageStack()->widget(4)), nullptr);
    EXPECT_EQ(menu_->pageStack()->currentIndex(), 0);
    EXPECT_EQ(menu_->searchColumn()->objectName(), "ScrollAreaFFF");
    EXPECT_EQ(menu_->searchColumn()->width(), 168);
    EXPECT_EQ(menu_->searchBox()->width(), 150);
    EXPECT_EQ(menu_->searchBox()->lineEdit()->placeholderText(), qobjectTr("find"));
    EXPECT_EQ(menu_->resultList()->objectName(), "findListView");
    EXPECT_TRUE(menu_->resultList()->isHidden());

    struct Entry {
        QString title;
        int page;
        int tab;
    };
    const Entry entries[] = {
        {qobjectTr("LinkLength"), 0, 0},  {qobjectTr("motorCfg"), 0, 4},
        {qobjectTr("extAxis"), 0, 6},     {qobjectTr("JointPara"), 4, 0},
        {qobjectTr("SpatialPara"), 4, 1}, {qobjectTr("extAxis") + qobjectTr("Para"), 4, 2}};
    for (const Entry& e : entries) {
        // Asserted before the lookup, because value() on a missing title returns a default place
        // instead of failing.
        ASSERT_TRUE(menu_->searchIndex().contains(e.title)) << e.title.toStdString();
        EXPECT_EQ(menu_->searchIndex().value(e.title), SettingMain::TabPlace(e.page, e.tab))
            << e.title.toStdString();
    }
    EXPECT_FALSE(menu_->searchIndex().contains(qobjectTr("TrajectoryPlan")))
        << "added at the page's first show";
    EXPECT_EQ(menu_->searchIndex().size(), 19)
        << "seven mechanical tabs, three shared titles, seven advanced and two hand-wheel tabs";
}

TEST_F(SettingsMenuTest, TheSearchIgnoresLetterCaseAndReportsNoMatch) {
    struct Case {
        const char* typed;
        QStringList rows;
    };
    // The typed text may match anywhere in a title: "rAtIo" finds RedRatio and also
    // configurationPara, through "configuration". Capitals sort before small letters, so DHPara,
    // JointPara and SpatialPara precede configurationPara and extAxisPara.
    const Case cases[] = {
        {"PARA", {"DHPara", "JointPara", "SpatialPara", "configurationPara", "extAxisPara"}},
        {"rAtIo", {"RedRatio", "configurationPara"}},
        {"ext", {"ExtAxis look zero", "extAxis", "extAxisPara"}},
        {"zzz", {"inexistence:zzz"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(search(c.typed)) << c.typed;
        EXPECT_EQ(results(), c.rows) << c.typed;
        QListView* list = menu_->resultList();
        // Lets pending layout work finish before the row rectangles and the scroll range are read.
        QCoreApplication::processEvents();
        for (int i = 0; i < menu_->resultModel()->rowCount(); ++i) {
            EXPECT_FALSE(menu_->resultModel()->flags(menu_->resultModel()->index(i)) & Qt::ItemIsEditable);
            // Up to five matches the list is tall enough to show them all, with no scrolling.
            EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(menu_->resultModel()->index(i))))
                << c.typed << ": row " << i << " lies out of sight";
        }
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << c.typed;
    }
    // Cleared directly rather than through search(), which waits for a visible list with rows and
    // would time out here.
    menu_->searchBox()->lineEdit()->clear();
    EXPECT_TRUE(waitFor([&] { return menu_->resultList()->isHidden(); }));
    EXPECT_EQ(menu_->resultModel()->rowCount(), 0) << "a cleared box empties the list";

    ASSERT_TRUE(search("zzz"));
    clickResult("inexistence:zzz");
    EXPECT_EQ(
        countLines("[SettingMain::InterfaceJump] find module clicked text inexistence = inexistence:zzz"), 1);
    EXPECT_EQ(menu_->pageStack()->currentIndex(), 0) << "a result without an entry opens nothing";
}

TEST_F(SettingsMenuTest, AResultOpensItsPageAndTabAndTheSharedTitlesLeadToTheLastPage) {
    struct Case {
        QString clicked;
        int page;
        int tab;
    };
    // The order covers a change of tab within page 4, a move to page 0, a return to page 4 on
    // another tab, and a page not visited before.
    const Case cases[] = {{qobjectTr("JointPara"), 4, 0},
                          {qobjectTr("extAxis") + qobjectTr("Para"), 4, 2},
                          {qobjectTr("motorCfg"), 0, 4},
                          {qobjectTr("SpatialPara"), 4, 1},
                          {qobjectTr("OverSpeedPro"), 2, 5}};
    // One search serves all the cases, since each title contains an "r"; the list must therefore
    // survive every jump.
    ASSERT_TRUE(search("r"));
    const QStringList before = results();
    for (const Case& c : cases) {
        clickResult(c.clicked);
        EXPECT_EQ(menu_->pageStack()->currentIndex(), c.page) << c.clicked.toStdString();
        ASSERT_NE(currentPage(), nullptr);
        EXPECT_EQ(currentPage()->tabStack()->currentIndex(), c.tab) << c.clicked.toStdString();
        EXPECT_EQ(currentPage()->currentTitle(), c.clicked);
        EXPECT_EQ(results(), before) << "the list stays as it was";
        EXPECT_EQ(menu_->searchBox()->getText(), "r");
    }
}

TEST_F(SettingsMenuTest, TheTrajectoryTabIsFoundOnlyAfterItsPageWasShown) {
    ASSERT_TRUE(search("Trajectory"));
    EXPECT_EQ(results(), QStringList{"inexistence:Trajectory"});
    // This first show of page 4 registers the title, at tab 3 of that page.
    click(menu_->buttonGroup()->managedAt(4));
    ASSERT_EQ(menu_->pageStack()->currentIndex(), 4);
    EXPECT_EQ(menu_->searchIndex().value(qobjectTr("TrajectoryPlan")), SettingMain::TabPlace(4, 3));
    // Back to page 0, so that the result has to change the page and not merely find it already
    // open. The search is typed again because the earlier list was filled before the title
    // existed.
    click(menu_->buttonGroup()->managedAt(0));
    ASSERT_TRUE(search("trajectory"));
    EXPECT_EQ(results(), QStringList{qobjectTr("TrajectoryPlan")});
    clickResult(qobjectTr("TrajectoryPlan"));
    EXPECT_EQ(menu_->pageStack()->currentIndex(), 4);
    EXPECT_EQ(currentPage()->tabStack()->currentIndex(), 3);
}

TEST_F(SettingsMenuTest, APageIsBuiltAtItsFirstShowOnceAndShowsTheValuesSetBeforeIt) {
    for (int i = 0; i < menu_->managedCount(); ++i) {
        EXPECT_EQ(menu_->managedAt(i)->isBuilt(), i == 0) << "only the opened page is built; page " << i;
    }
    const QString group = qobjectTr("spaceMaxSpeed");
    // Takes the first parameter row of the group, which is expected to be the first cell of the
    // page's space table as well.
    const auto first = std::find_if(paramTable().begin(), paramTable().end(),
                                    [&](const RobotPara& row) { return row.group == group; });
    ASSERT_NE(first, paramTable().end());
    ASSERT_TRUE(sim_->setNumber(first->key.toStdString(), 123.5, first->index));
    ASSERT_EQ(cycle(), 50001);  // the link's cycle reads it into the image

    auto* limits = qobject_cast<OperatWidget*>(menu_->managedAt(4));
    ASSERT_NE(limits, nullptr);
    ASSERT_FALSE(limits->isBuilt());
    click(menu_->buttonGroup()->managedAt(4));
    ASSERT_TRUE(limits->isBuilt());
    EXPECT_EQ(limits->tabCount(), 4);
    clickTab(limits, OperatWidget::SpaceTab);
    DataTableView* table = limits->table(OperatWidget::SpaceTab);
    ASSERT_NE(table->rowOf(table->standardModel()->index(0, 0)), nullptr);
    EXPECT_EQ(table->rowOf(table->standardModel()->index(0, 0))->key, first->key);
    // Waits because the cell may fill only after the page is shown, and compares as numbers so
    // that the way the text is formatted does not matter.
    EXPECT_TRUE(waitFor([&] { return std::abs(table->itemText(0, 0).toDouble() - 123.5) < 1e-6; }))
        << table->itemText(0, 0).toStdString();

    // Leaving for page 1 and returning gives page 4 its second show.
    click(menu_->buttonGroup()->managedAt(1));
    click(menu_->buttonGroup()->managedAt(4));
    EXPECT_EQ(limits->tabCount(), 4) << "a later show builds nothing more";
    EXPECT_EQ(limits->tabStack()->count(), 4);
    // The four tabs hold three tables between them; the search covers all descendants, so tables
    // built a second time would raise the count even if the tabs stayed at four.
    EXPECT_EQ(limits->findChildren<DataTableView*>().size(), 3);
}

}  // namespace
