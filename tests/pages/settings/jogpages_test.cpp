// The jog and trajectory parameter pages from their factory: tables filled at the first show,
// the jog tabs' step grids, restore default on a jog tab writing the table's and the step grid's
// defaults only after "affirm", an edited limit written on "affirm change", and the trajectory tab
// added at the first show.
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include "pages/settings/manualwidget.h"
#include "pages/settings/operatwidget.h"
#include "robotlink/resultcode.h"
#include "settingsfixture.h"
#include "widgets/buttongroup.h"
#include "widgets/datatableview.h"
#include "widgets/gridwidget.h"
#include "widgets/scrollareawidget.h"

namespace {

class JogPagesTest : public SettingsTest {
protected:
    // Keeps the text before the first line break, so a header of "Speed" with a second line under
    // it still compares equal to "Speed".
    static QString header(DataTableView* table, int section) {
        return table->model()
            ->headerData(section, Qt::Horizontal)
            .toString()
            .section(QLatin1Char('\n'), 0, 0);
    }
};

TEST_F(JogPagesTest, TheJogPageFillsItsTablesAtTheFirstShowAboveUntitledStepGrids) {
    auto* page = qobject_cast<ManualWidget*>(buildPage(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qobjectTr("inching Para"));
    EXPECT_FALSE(page->isBuilt());
    EXPECT_EQ(page->tabCount(), 0) << "no tab, table or row before the first show";
    page->show();
    ASSERT_TRUE(page->isBuilt());
    ASSERT_EQ(page->tabCount(), 3);
    // The third title is put together from two separately translated words.
    const QStringList titles{qobjectTr("JointPara"), qobjectTr("SpatialPara"),
                             qobjectTr("extAxis") + qobjectTr("Para")};
    const char* steps[] = {"JointStep", "SpaceStep", "ExtStep"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page->tabRow()->managedAt(i)->text(), titles[i]);
        // Each step grid has a single row, whose key is the translated step name.
        EXPECT_EQ(page->stepGrid(i)->keys(), QStringList{qobjectTr(steps[i])});
    }
    EXPECT_TRUE(page->leftButton()->isHidden());
    EXPECT_FALSE(page->tabArea()->isHidden());
    const QStringList labels{qobjectTr("Speed"), qobjectTr("Accle"), qobjectTr("MaxDecTime")};
    for (int i = 0; i < 3; ++i) {
        DataTableView* table = page->table(i);
        EXPECT_FALSE(table->rows().isEmpty()) << i;
        ASSERT_EQ(table->model()->columnCount(), 3) << i;
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(header(table, column), labels[column]) << i;
        }
        GridWidget_H* grid = page->stepGrid(i);
        EXPECT_FALSE(grid->isTitleShow().value());
        // The title label is searched by object name. The grid must not have one, so the label
        // found below the panel further down has to be the panel's own.
        EXPECT_EQ(grid->findChild<QLabel*>("GridWidgetLabel"), nullptr) << "the step grid shows no title";
        EXPECT_EQ(grid->columns(), 3);
        // Three values in three columns make up the grid's one row.
        EXPECT_EQ(grid->managedCount(), 3);
        QWidget* panel = page->tabStack()->widget(i);
        ASSERT_NE(panel->findChild<QLabel*>("GridWidgetLabel"), nullptr);
        EXPECT_EQ(panel->findChild<QLabel*>("GridWidgetLabel")->text(), titles[i])
            << "the panel names the tab";
    }
}

// Both values are first set to 77, which makes a restore visible. Declining has to leave them
// alone, and accepting has to write the table and the step grid together.
TEST_F(JogPagesTest, RestoreDefaultOnAJogTabWritesTheTableAndTheStepGridAfterAffirmOnly) {
    auto* page = qobject_cast<ManualWidget*>(buildPage(1));
    ASSERT_NE(page, nullptr);
    page->show();
    struct Case {
        int tab;
        const char* stepKey;
    };
    const Case cases[] = {{ManualWidget::JointTab, "axiStep"}, {ManualWidget::ExtAxisTab, "extStep"}};
    for (const Case& c : cases) {
        // The tab has to be current before its panel is taken from the stack below.
        clickTab(page, c.tab);
        RobotPara* first = page->table(c.tab)->rows().value(0);
        ASSERT_NE(first, nullptr);
        const std::string tableKey = first->key.toStdString();
        ASSERT_TRUE(sim_->setNumber(tableKey, 77, first->index));
        ASSERT_TRUE(sim_->setNumber(c.stepKey, 77, 0));
        QWidget* panel = page->tabStack()->currentWidget();
        // Drops whatever was sent before, so that what is drained later comes from the clicks.
        sim_->clearCommands();
        // Searched below the current panel, since the other tab has a button with the same text.
        click(buttonText(panel, "restore default"));
        ASSERT_EQ(pendingTips(), 1);
        ASSERT_TRUE(answerTip(false));
        EXPECT_TRUE(drainCommands().empty()) << "cancel writes nothing; tab " << c.tab;
        EXPECT_EQ(sim_->number(c.stepKey, 0).value_or(-1), 77);

        click(buttonText(panel, "restore default"));
        ASSERT_TRUE(answerTip(true));
        const std::map<std::string, std::string> taken = drainCommands();
        // The map has one entry per key, so a count of 1 says that the key was written, not how
        // often.
        EXPECT_EQ(taken.count(tableKey), 1u) << tableKey;
        EXPECT_EQ(taken.count(c.stepKey), 1u) << c.stepKey;
        EXPECT_NEAR(sim_->number(tableKey, first->index).value_or(-1), first->defaultValue.toDouble(), 1e-4);
        EXPECT_NEAR(sim_->number(c.stepKey, 0).value_or(-1), 0.1, 1e-6) << c.stepKey;
    }
}

TEST_F(JogPagesTest, TheOperatingPageAddsTheTrajectoryTabAtItsFirstShowAndWritesAnEditOnAffirm) {
    auto* page = qobject_cast<OperatWidget*>(buildPage(4));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qobjectTr("operating parameter"));
    EXPECT_FALSE(page->isBuilt());
    EXPECT_EQ(page->tabCount(), 0) << "the tabs come with the first show";
    // The grid does not exist until the first show, so it has to be fetched again after show().
    EXPECT_EQ(page->trajectoryGrid(), nullptr);
    page->show();
    ASSERT_EQ(page->tabCount(), 4);
    EXPECT_EQ(page->tabRow()->managedAt(3)->text(), qobjectTr("TrajectoryPlan"));
    EXPECT_FALSE(page->tabArea()->isHidden());
    EXPECT_TRUE(page->leftButton()->isHidden()) << "four tabs need no scroll buttons";
    ASSERT_NE(page->trajectoryGrid(), nullptr);
    EXPECT_GT(page->trajectoryGrid()->managedCount(), 0);
    const QStringList labels{qobjectTr("MaxSpeed"), qobjectTr("MaxAcc"), qobjectTr("MaxJerk")};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(page->table(i)->model()->columnCount(), 3) << i;
        EXPECT_EQ(header(page->table(i), 0), labels[0]);
        EXPECT_EQ(header(page->table(i), 2), labels[2]);
    }
    clickTab(page, 3);
    QWidget* trajectory = page->tabStack()->currentWidget();
    EXPECT_NE(trajectory->findChild<ScrollAreaWidget*>("ScrollArea"), nullptr);
    EXPECT_NE(buttonText(trajectory, "restore default"), nullptr);

    clickTab(page, OperatWidget::SpaceTab);
    DataTableView* table = page->table(OperatWidget::SpaceTab);
    const QModelIndex cell = table->standardModel()->index(0, 0);
    // The row behind the cell supplies the key and the index under which the written value is
    // looked up at the end.
    RobotPara* row = table->rowOf(cell);
    ASSERT_NE(row, nullptr);
    // The table shows what the stand-in holds before the edit. Had its read at the first show
    // failed (a busy machine), a tick's later read would replace the edit with the held value.
    ASSERT_TRUE(waitFor([&] { return table->periodicUpdate() == ResultCode::Success; }));
    table->standardModel()->setData(cell, "321.5", Qt::EditRole);
    ASSERT_EQ(table->itemText(0, 0), "321.5");
    sim_->clearCommands();
    EXPECT_TRUE(drainCommands().empty());
    // The edit alone sends nothing; this click does. The button is taken from the current tab, the
    // one with the edited table.
    click(buttonText(page->tabStack()->currentWidget(), "affirm change"));
    const std::map<std::string, std::string> taken = drainCommands();
    ASSERT_EQ(taken.count(row->key.toStdString()), 1u);
    // Read at the row's own index, since a key can hold one value per row.
    EXPECT_NEAR(sim_->number(row->key.toStdString(), row->index).value_or(-1), 321.5, 1e-4);
}

}  // namespace
