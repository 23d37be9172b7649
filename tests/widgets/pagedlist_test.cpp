// The paged list: item widgets only for the shown rows, loading more at the bottom, the page
// fitted to the height, the first page again after a hide or a search, the row operations, and
// the subclasses' items, filters and orders.
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "widgets/basebuttoscrollareawidget.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/codeprocedurestatementscrollareawidget.h"
#include "widgets/logscrollareawidget.h"
#include "widgets/programdataselectvartypescrollareawidget.h"
#include "widgets/taskmodulescrollareawidget.h"

namespace {

// Rows "item001" to "item<count>" of a plain button list; zero-padded so that the natural
// order on show is the order given.
DynamicScrollAreaWidget::Rows buttonRows(int count) {
    DynamicScrollAreaWidget::Rows rows;
    for (int i = 1; i <= count; ++i) {
        const QString text = QString("item%1").arg(i, 3, 10, QChar('0'));
        // Four columns a row, with the text in the first two. The tests below change column 0, and
        // it is the one the items show as their text.
        rows.append({text, text, "", ""});
    }
    return rows;
}

// Reads the texts from the item widgets and not from the stored rows, in the order the container
// manages them. An expectation on it therefore checks what was built, including order and missing
// items.
QStringList itemTexts(const DynamicScrollAreaWidget* list) {
    QStringList texts;
    for (BaseButton* item : list->containerWidget()->managedWidgets()) {
        texts << item->getText();
    }
    return texts;
}

// The helpers shared by the tests of the plain button list. Counts come from the container's
// widgets, so a list with 100 rows can count as 10 here.
class PagedListTest : public WidgetTest {
protected:
    // A shown list of the given height; the first resize comes before any row.
    BaseButtoScrollAreaWidget* shownList(int height) {
        // The numbers are the first page and the step: 100 rows give 10 items at first and 15
        // after one load at the bottom.
        auto* list = new BaseButtoScrollAreaWidget("languageGray", 10, 5, window());
        list->setGeometry(0, 0, 400, height);
        // The window is 20 larger than the list both ways, so the list is not cut off by it.
        window()->resize(420, height + 20);
        window()->show();
        return list;
    }
    static int items(const DynamicScrollAreaWidget* list) { return list->containerWidget()->managedCount(); }
};

TEST_F(PagedListTest, LoadsAPageThenAStepAtTheBottomAndOpensOnTheFirstPage) {
    BaseButtoScrollAreaWidget* list = shownList(300);
    // The spy is attached before setItems so that it also catches the first page. The signal
    // carries the number now loaded and the change: (10, 10) for the first page, then (15, 5) for
    // the step.
    QSignalSpy loads(list, &DynamicScrollAreaWidget::changecurLoad);
    list->setItems(buttonRows(100));
    EXPECT_EQ(items(list), 10);
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads.at(0).at(0).toInt(), 10);
    EXPECT_EQ(loads.at(0).at(1).toInt(), 10);

    QScrollBar* bar = list->verticalScrollBar();
    // The scroll range turns positive only after the layout has run. With a maximum of 0 the
    // setValue below would move nothing, and no load would follow.
    ASSERT_TRUE(waitFor([&] { return bar->maximum() > 0; }));
    bar->setValue(bar->maximum());
    EXPECT_EQ(items(list), 15);
    ASSERT_EQ(loads.count(), 2);
    EXPECT_EQ(loads.at(1).at(0).toInt(), 15);
    EXPECT_EQ(loads.at(1).at(1).toInt(), 5);
    EXPECT_EQ(itemTexts(list).last(), "item015");

    // The count goes from 15 back to a single page. It is compared with pageSize() and not with
    // 10, because the page is fitted to the height and need not stay at the number given to the
    // constructor.
    list->hide();
    list->show();
    EXPECT_EQ(items(list), list->pageSize()) << "a list opens on its first page";
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(itemTexts(list).first(), "item001");
}

TEST_F(PagedListTest, SearchShowsTheMatchesAndClearingItShowsTheFirstPage) {
    BaseButtoScrollAreaWidget* list = shownList(300);
    DynamicScrollAreaWidget::Rows rows = buttonRows(50);
    // Index 41 lies far below the first page, so the search has to go through the stored rows and
    // not just those with an item. The capitals check that case is ignored, the x on both sides
    // that a match inside the text counts.
    rows[7][0] = "marked-a";
    rows[20][0] = "Marked-b";
    rows[41][0] = "xMARKEDx";
    list->setItems(rows);
    const int page = list->pageSize();

    list->setSearchText("marked");
    EXPECT_EQ(items(list), 3);
    // The three counts agree here because the matches fit on one page. After the search is cleared
    // they differ: one page of items, but 50 rows that pass the filter.
    EXPECT_EQ(list->shownCount(), 3);
    EXPECT_EQ(list->filteredCount(), 3);
    EXPECT_EQ(itemTexts(list), QStringList({"marked-a", "Marked-b", "xMARKEDx"}));

    list->setSearchText("");
    EXPECT_EQ(items(list), page);
    EXPECT_EQ(itemTexts(list).first(), "item001");
    EXPECT_EQ(list->filteredCount(), 50);
}

TEST_F(PagedListTest, RowOperations) {
    BaseButtoScrollAreaWidget* list = shownList(600);
    list->setItems(buttonRows(10));
    ASSERT_EQ(items(list), 10);

    EXPECT_TRUE(list->addItem({"new", "new", "", ""}, 0));
    EXPECT_EQ(items(list), 11);
    EXPECT_EQ(itemTexts(list).first(), "new");

    // Only shown rows have an item to change.
    EXPECT_TRUE(list->setItem({"changed", "changed", "", ""}, 1));
    EXPECT_EQ(itemTexts(list).at(1), "changed");
    list->setItems(buttonRows(30));
    // Some of the 30 rows must still be without an item, or the refusal at index 25 could not be
    // tested.
    ASSERT_LT(list->shownCount(), 30);
    // A copy, so that the check after the refused call compares with the content from before it.
    const QStringList before = list->rows().at(25);
    EXPECT_FALSE(list->setItem({"hidden", "hidden", "", ""}, 25));
    EXPECT_EQ(list->rows().at(25), before) << "a refused change leaves the row alone";
    // The valid indices are 0 to 29; 30 and -1 are the nearest ones outside and are refused as
    // well.
    EXPECT_FALSE(list->setItem({"x", "x", "", ""}, 30));
    EXPECT_FALSE(list->setItem({"x", "x", "", ""}, -1));

    // Rows 1 and 4 share the key in column 0, while their column 1 still differs. Once the first
    // is removed, the second moves from index 4 to 3.
    DynamicScrollAreaWidget::Rows rows = buttonRows(6);
    rows[1][0] = "dup";
    rows[4][0] = "dup";
    list->setItems(rows);
    EXPECT_TRUE(list->removeItemByKey("dup", 0));
    EXPECT_EQ(list->rows().size(), 5);
    EXPECT_EQ(list->rows().at(3).at(0), "dup") << "only the first row with the key goes";
    EXPECT_EQ(itemTexts(list), QStringList({"item001", "item003", "item004", "dup", "item006"}));

    // With the first "dup" gone, item004 stands at index 2, behind item001 and item003. Both the
    // stored row and its item have to change.
    EXPECT_TRUE(list->updateItem({"renamed", "renamed", "", ""}, "item004", 0));
    EXPECT_EQ(list->rows().at(2).at(0), "renamed");
    EXPECT_EQ(itemTexts(list).at(2), "renamed");

    // This takes item001 away, so item003 comes to the front. Four rows are left, which makes
    // index 4 one past the end for the refused call below.
    EXPECT_TRUE(list->removeItem(0));
    EXPECT_EQ(list->rows().size(), 4);
    EXPECT_EQ(list->containerWidget()->managedAt(0)->getText(), "item003");
    EXPECT_FALSE(list->removeItem(4));

    // Attached only now, so the one signal counted is that of clearItems. Four items were on show,
    // hence 0 loaded and a change of -4.
    QSignalSpy loads(list, &DynamicScrollAreaWidget::changecurLoad);
    list->clearItems();
    EXPECT_EQ(items(list), 0);
    ASSERT_EQ(loads.count(), 1);
    EXPECT_EQ(loads.at(0).at(0).toInt(), 0);
    EXPECT_EQ(loads.at(0).at(1).toInt(), -4);
}

TEST_F(PagedListTest, PageSizeFollowsTheHeight) {
    auto* list = new ProgramDataSelectVarTypeScrollAreaWidget(10, 5, false, window());
    list->setGeometry(0, 0, 400, 300);
    window()->resize(420, 460);
    window()->show();
    DynamicScrollAreaWidget::Rows rows;
    // 40 rows are more than the largest page expected below, 17, so the number of rows does not
    // limit the result.
    for (int i = 0; i < 40; ++i) {
        rows.append({QString("Type%1").arg(i, 2, 10, QChar('0'))});
    }
    list->setItems(rows);
    // The expected pages rest on this height: the whole items that fit, plus 2. A height of 400
    // gives 6 + 2 = 8, a height of 900 gives 15 + 2 = 17.
    ASSERT_EQ(list->containerWidget()->managedAt(0)->height(), 60);
    list->resize(400, 400);
    EXPECT_EQ(list->pageSize(), 400 / 60 + 2);
    list->resize(400, 900);
    EXPECT_EQ(list->pageSize(), 900 / 60 + 2);
    EXPECT_EQ(items(list), 17) << "a taller area shows its larger page at once";
}

// Items whose height is 0 until they are laid out.
class FlatList : public DynamicScrollAreaWidget {
public:
    using DynamicScrollAreaWidget::DynamicScrollAreaWidget;
    // The override has to put the item into container_ itself. row.value(0) gives an empty text
    // for a row without columns, where at(0) would fail.
    void createItemWidget(const QStringList& row, int index) override {
        BaseButton* item = container_->addButton("language", "", "", row.value(0), "", index);
        item->setMinimumHeight(0);
        // Dividing the area's height by an item height of 0 would be an integer division by zero,
        // so a page fit has to treat this case apart.
        item->setFixedHeight(0);
    }
};

TEST_F(PagedListTest, ItemsWithoutHeightDoNotBreakThePageFit) {
    auto* list = new FlatList(10, 5, window());
    list->setGeometry(0, 0, 400, 300);
    window()->show();
    list->setItems({{"a"}, {"b"}, {"c"}});
    // Makes sure that the item really is flat; otherwise the resize below would not reach the case
    // under test.
    ASSERT_EQ(list->containerWidget()->managedAt(0)->height(), 0);
    list->resize(400, 350);
    EXPECT_GT(list->pageSize(), 0);
    EXPECT_EQ(items(list), 3);
}

TEST_F(PagedListTest, VariableListLocksAndHidesItemsLoadedLater) {
    auto* list = new ProgramDataSelectVarTypeScrollAreaWidget(4, 3, true, window());
    DynamicScrollAreaWidget::Rows rows;
    for (int i = 0; i < 12; ++i) {
        rows.append({QString("v%1").arg(i, 2, 10, QChar('0')), "0"});
    }
    list->setItems(rows);
    ASSERT_EQ(items(list), 4);
    // Looks the item up anew on each call and gives null if it is of another class.
    auto task = [&](int i) { return qobject_cast<TaskModuleButton*>(list->containerWidget()->managedAt(i)); };
    ASSERT_NE(task(0), nullptr);
    EXPECT_EQ(task(0)->height(), 60);
    EXPECT_TRUE(task(0)->isVariableItem());

    // The lock and the hiding are set while only items 0 to 3 exist. Items 4 to 6 can follow them
    // only if the list remembers both states and applies them to items it makes later.
    list->setItemsEnabled(false);
    EXPECT_FALSE(task(0)->managedAt(0)->isEnabled());
    list->setSubItemsHidden(true);
    list->loadNextPage();
    ASSERT_EQ(items(list), 7);
    for (int i = 4; i < 7; ++i) {
        EXPECT_FALSE(task(i)->managedAt(0)->isEnabled()) << "new item " << i << " follows the lock";
        EXPECT_TRUE(task(i)->managedAt(1)->isHidden()) << "new item " << i << " follows the hiding";
    }
    list->setItemsEnabled(true);
    EXPECT_TRUE(task(6)->managedAt(0)->isEnabled());

    auto* types = new ProgramDataSelectVarTypeScrollAreaWidget(4, 3, false, window());
    types->setItems({{"Int"}, {"Float"}});
    types->setSubItemsHidden(true);
    EXPECT_FALSE(types->subItemsHidden()) << "only a variable list hides actions";
    EXPECT_EQ(types->containerWidget()->managedAt(0)->styleName(), "leftAlign");
}

TEST_F(PagedListTest, LogListNewestFirstAndKeepsWhatItLoaded) {
    auto* log = new LogScrollAreaWidget(3, 2, window());
    log->setGeometry(0, 0, 600, 200);
    window()->show();
    // The rows are in no time order, and the third has too few columns to hold a time. Newest
    // first, the others come out as 400, 200, 500 and 100, of which the first page of 3 shows the
    // first three.
    log->setItems({
        {"1", "100", "started", "2026-12-14 08:00:00", "admin"},
        {"3", "200", "alarm", "2026-12-15 09:30:00", "admin"},
        {"2", "300", "short row"},
        {"1", "400", "stopped", "2026-12-15 10:00:00", "admin"},
        {"1", "500", "noon", "2026-12-14 12:00:00", "admin"},
    });
    QStringList times;
    for (BaseButton* item : log->containerWidget()->managedWidgets()) {
        times << item->getTextList().value(3);
    }
    EXPECT_EQ(times, QStringList({"2026-12-15 10:00:00", "2026-12-15 09:30:00", "2026-12-14 12:00:00"}));
    EXPECT_EQ(log->containerWidget()->managedAt(0)->height(), 40);
    EXPECT_EQ(log->containerWidget()->managedAt(0)->getTextList().value(1), "400");

    // The step is 2, but one of the two rows left is the short one, so the count goes from 3 to 4.
    log->loadNextPage();
    EXPECT_EQ(items(log), 4) << "the row with too few columns makes no item";
    log->hide();
    EXPECT_EQ(items(log), 4) << "the log keeps what it loaded while hidden";
}

TEST_F(PagedListTest, StatementListSearchesNamesAndTaskListMakesThreadItems) {
    // The group is made without a parent and handed to the list, which uses it as its container
    // and places it in its content frame. From then on that frame owns it as its Qt parent.
    auto* group = new ButtonGroup_V;
    auto* statement = new CodeProcedureStatementScrollAreaWidget(8, 5, group, window());
    EXPECT_EQ(statement->containerWidget(), group);
    EXPECT_EQ(group->parentWidget(), statement->contentFrame());
    statement->setItems(
        {{"Int", "count", "1"}, {"Points", "pHome", "[0,0,0]"}, {"Int", "x"}, {"Bool", "Counted", "0"}});
    // The row with only two columns makes no item, so four rows give three.
    EXPECT_EQ(items(statement), 3);
    statement->setSearchText("count");
    EXPECT_EQ(itemTexts(statement), QStringList({"count", "Counted"})) << "the search looks at the name";
    // "Points" stands in the type column of the second row, not in its name, so nothing matches.
    statement->setSearchText("Points");
    EXPECT_EQ(items(statement), 0);

    auto* tasks = new TaskModuleScrollAreaWidget(6, 4, window());
    // T2 is given first, so T1 can lead only through the sort. The rows also differ in length, and
    // both still make an item.
    tasks->setItems({{"T2", "thread"}, {"T1", "thread", "on", "1"}});
    tasks->setGeometry(0, 0, 800, 400);
    window()->show();
    tasks->show();
    EXPECT_EQ(itemTexts(tasks), QStringList({"T1", "T2"})) << "sorted on show";
    auto* first = qobject_cast<TaskModuleButton*>(tasks->containerWidget()->managedAt(0));
    ASSERT_NE(first, nullptr);
    // Thread items share their class with the items of the variable list; the height of 80 instead
    // of 60, the flag and the style name tell them apart.
    EXPECT_EQ(first->height(), 80);
    EXPECT_FALSE(first->isVariableItem());
    EXPECT_EQ(first->styleName(), "language");
}

}  // namespace
