// The mechanical parameters page from its factory: seven tabs built at their first show, the
// editors locked while the motors are on (also on a tab built afterwards), the coupling note and
// pictures by robot model, an edited cell written only on affirm, a refused entry, and the
// "All Para" dialog over both ratio tables.
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include "pages/settings/mechanicalwidget.h"
#include "pages/settings/robotmodelbackdroplabel.h"
#include "params/rbparamodel.h"
#include "settingsfixture.h"
#include "widgets/basetableview.h"
#include "widgets/buttongroup.h"
#include "widgets/datatableview.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/gridwidget.h"
#include "widgets/inputs/baselineedit.h"
#include "widgets/labels/annotationlabel.h"
#include "widgets/murakbackloadwidget.h"

namespace {

class MechanicalTest : public SettingsTest {
protected:
    // The base fixture comes first because the page is built on it. If the cast fails, the fatal
    // assertion makes the framework skip the test body, so the tests use page_ without checking
    // it.
    void SetUp() override {
        SettingsTest::SetUp();
        page_ = qobject_cast<MechanicalWidget*>(buildPage(0));
        ASSERT_NE(page_, nullptr);
        page_->show();
    }

    // Every editor below root is unlocked (on) or locked.
    static void expectEditors(QWidget* root, bool on, const std::string& what) {
        // The search goes through the whole subtree, so editors nested in grids and panels are
        // included.
        const QList<BaseLineEdit*> edits = root->findChildren<BaseLineEdit*>();
        const QList<QPushButton*> buttons = root->findChildren<QPushButton*>();
        const QList<BaseTableView*> tables = root->findChildren<BaseTableView*>();
        // Without this, a tab that had not been built yet would pass, because the loops below
        // would have nothing to check.
        EXPECT_FALSE(edits.isEmpty() && tables.isEmpty()) << what;
        for (BaseLineEdit* edit : edits) {
            EXPECT_EQ(edit->editEnabled(), on) << what;
        }
        for (QPushButton* button : buttons) {
            // This covers every push button below root, so the affirm, cancel and restore buttons
            // follow the lock together with the fields.
            EXPECT_EQ(button->isEnabled(), on) << what << " " << button->text().toStdString();
        }
        for (BaseTableView* table : tables) {
            // Tables are judged by whether a click starts an edit, not by whether the widget is
            // enabled.
            EXPECT_EQ(table->clickEdit(), on) << what;
        }
    }
    // Takes a model and not a view, and returns the header text up to its first line break.
    static QString header(QAbstractItemModel* model, int section) {
        return model->headerData(section, Qt::Horizontal).toString().section(QLatin1Char('\n'), 0, 0);
    }

    MechanicalWidget* page_ = nullptr;
};

TEST_F(MechanicalTest, SevenTabsAreBuiltAtTheirFirstShow) {
    const QStringList titles{qobjectTr("LinkLength"), qobjectTr("RedRatio"), qobjectTr("motion range"),
                             qobjectTr("rotation"),   qobjectTr("motorCfg"), qobjectTr("DHPara"),
                             qobjectTr("extAxis")};
    ASSERT_EQ(page_->tabCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(page_->tabRow()->managedAt(i)->text(), titles[i]);
    }
    EXPECT_EQ(page_->title(), qobjectTr("basic machine"));
    EXPECT_FALSE(page_->leftButton()->isHidden()) << "seven tabs scroll";
    EXPECT_TRUE(page_->tabPage(0)->isLoaded());
    // Showing the page builds the first tab alone.
    for (int i = 1; i < 7; ++i) {
        EXPECT_FALSE(page_->tabPage(i)->isLoaded()) << i;
    }
    EXPECT_EQ(page_->motorTable()->rows().size(), 0) << "filled when its tab first shows";

    // What each tab must contain once it is built: the number of grids and tables, and whether it
    // offers "restore default".
    struct Case {
        int tab;
        int grids;
        int tables;
        bool restore;
    };
    // Tabs 4 and 6 hold a table and the others hold grids. Tab 5 is the one without a restore
    // button.
    const Case cases[] = {{0, 1, 0, true}, {1, 2, 0, true},  {2, 2, 0, true}, {3, 1, 0, true},
                          {4, 0, 1, true}, {5, 1, 0, false}, {6, 0, 1, true}};
    for (const Case& c : cases) {
        // The click is what builds the tab, so its contents can be searched only after it.
        clickTab(page_, c.tab);
        MurakBackLoadWidget* tab = page_->tabPage(c.tab);
        EXPECT_TRUE(tab->isLoaded()) << c.tab;
        EXPECT_EQ(page_->tabStack()->currentWidget(), tab);
        EXPECT_EQ(tab->findChildren<GridWidget*>().size(), c.grids) << c.tab;
        EXPECT_EQ(tab->findChildren<DataTableView*>().size(), c.tables) << c.tab;
        EXPECT_NE(buttonText(tab, "cancel change"), nullptr) << c.tab;
        EXPECT_NE(buttonText(tab, "affirm change"), nullptr) << c.tab;
        // Compares presence with the flag, so a restore button on tab 5 fails just as a missing
        // one elsewhere does.
        EXPECT_EQ(buttonText(tab, "restore default") != nullptr, c.restore) << c.tab;
    }
    // The loop has clicked tab 4 by now, so the table that had no rows above is filled.
    QAbstractItemModel* motors = page_->motorTable()->model();
    const QStringList motorLabels{qobjectTr("EncoderAccuracy"), qobjectTr("RatedSpeed"),
                                  qobjectTr("MaxTorque"), qobjectTr("nominalTorque")};
    ASSERT_EQ(motors->columnCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(header(motors, i), motorLabels[i]);
    }
    EXPECT_EQ(motors->rowCount(), 6);
    // Finding it by type is enough, since the loop has shown that this tab has exactly one table.
    auto* ext = page_->tabPage(6)->findChild<DataTableView*>();
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(header(ext->model(), 0), qobjectTr("switch"));
    EXPECT_EQ(header(ext->model(), 2), qobjectTr("positive limit"));
    auto* dh = page_->tabPage(5)->findChild<GridWidget_H*>();
    ASSERT_NE(dh, nullptr);
    EXPECT_EQ(dh->columns(), 2);
    EXPECT_EQ(dh->valueScale().value(), 5);
    auto* note = page_->tabPage(5)->findChild<AnnotationLabel*>("MyCommonLabelF16");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(),
              qobjectTr("note: \nCurrently supports 6-axis, SCARA, and delta models;\nOnly the first "
                        "four parameters of the 4-axis are effective"));
}

// The lock has to reach a tab in three ways: through a motor change while the tab exists, when it
// is built with the motors already on, and when the page is shown after a change it was hidden
// for.
TEST_F(MechanicalTest, MotorsOnLockEveryEditorAlsoOfALaterTabAndMotorsOffUnlockAtOnce) {
    expectEditors(page_->tabPage(0), true, "tab 0, motors off");
    setMotors(true);
    expectEditors(page_->tabPage(0), false, "tab 0, motors on");
    // These tabs do not exist yet when the motors go on, so they have to take up the present state
    // while being built.
    for (int tab : {1, 4, 6}) {
        clickTab(page_, tab);
        EXPECT_EQ(page_->tabStack()->currentIndex(), tab) << "the tabs still switch";
        expectEditors(page_->tabPage(tab), false, "first shown with the motors on " + std::to_string(tab));
    }
    // The lock sits on the editors and not on the page, which is why the tabs could still be
    // switched.
    EXPECT_TRUE(page_->isEnabled());
    setMotors(false);
    // No tab is clicked in this loop, so the tabs now hidden in the stack must have been unlocked
    // too.
    for (int tab : {0, 1, 4, 6}) {
        expectEditors(page_->tabPage(tab), true, "motors off again " + std::to_string(tab));
    }

    // A show takes the motor state as it is.
    page_->hide();
    // The state changes while the page is hidden, and the check comes after the show.
    setMotors(true);
    page_->show();
    expectEditors(page_->tabPage(0), false, "shown again with the motors on");
}

// Changes the robot type with the tabs already built and expects the note, both pictures and the
// coupling rows to follow. Type 1, the delta, is the special case with neither a note nor coupling
// rows.
TEST_F(MechanicalTest, TheRobotModelChoosesTheCouplingNoteAndThePictures) {
    clickTab(page_, 1);
    clickTab(page_, 3);
    // Tabs 1 and 3 were clicked first because their labels do not exist before the tabs are built.
    auto* note = page_->tabPage(1)->findChild<AnnotationLabel*>("MyCommonLabelF16");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(),
              "Note: The term 'M5-J6' means '5/6 axis coupling ratio rotates 5 axes, and 6 axes follow.'");
    auto* sketch = page_->tabPage(0)->findChild<RobotModelBackdropLabel*>();
    auto* rotation = page_->tabPage(3)->findChild<RobotModelBackdropLabel*>();
    ASSERT_NE(sketch, nullptr);
    ASSERT_NE(rotation, nullptr);
    // The type is held by a shared model instance. The list ends with 6, the type whose note the
    // test of the "All Para" dialog expects.
    for (int type : {2, 4, 1, 6}) {
        RbParaModel::getInstance()->changeRobotType(type, true);
        // A hidden grid takes the new model's rows at its next show.
        clickTab(page_, 1);
        const robotModelSt& model = RbParaModel::getInstance()->robotModel();
        EXPECT_EQ(note->text(), MechanicalWidget::couplingNote(type)) << type;
        EXPECT_EQ(MechanicalWidget::couplingNote(type).isEmpty(), type == 1) << type;
        // The two labels use different pictures of the same model: the link length tab takes
        // picture2, the rotation tab picture.
        EXPECT_EQ(sketch->picturePath(), model.picture2) << type;
        EXPECT_EQ(rotation->picturePath(), model.picture) << type;
        // value(1) picks the second grid of the tab and gives null if there is none, so the
        // assertion below reports a missing grid where indexing would go out of range.
        GridWidget* coupling = page_->tabPage(1)->findChildren<GridWidget*>().value(1);
        ASSERT_NE(coupling, nullptr);
        // Compares two conditions, so it also fails when another type has no coupling rows.
        EXPECT_EQ(coupling->managedCount() == 0, type == 1) << "no coupling rows for a delta";
        EXPECT_NE(buttonText(page_->tabPage(1), "All Para"), nullptr) << type;
    }
}

// Follows one motor cell through refused entries, an accepted one that is affirmed, and another
// that is cancelled.
TEST_F(MechanicalTest, AnEditedCellReachesTheStandInOnAffirmAndABadEntryIsRefused) {
    clickTab(page_, 4);
    DataTableView* table = page_->motorTable();
    const QModelIndex cell = table->standardModel()->index(1, 0);
    RobotPara* row = table->rowOf(cell);
    ASSERT_NE(row, nullptr);
    const std::string key = row->key.toStdString();
    const QString shown = table->itemText(1, 0);
    sim_->clearCommands();
    // Text, an empty entry and a negative number are each turned down when entered, and the cell
    // goes on showing its old value.
    for (const char* bad : {"abc", "", "-5"}) {
        table->standardModel()->setData(cell, bad, Qt::EditRole);
        EXPECT_EQ(table->itemText(1, 0), shown) << bad;
    }
    table->standardModel()->setData(cell, "65536", Qt::EditRole);
    ASSERT_EQ(table->itemText(1, 0), "65536");
    EXPECT_TRUE(drainCommands().empty()) << "nothing before affirm";
    click(buttonText(page_->tabPage(4), "affirm change"));
    // The stand-in applies the command on its own thread, after the link has handed it over.
    ASSERT_TRUE(cycleUntil([&] { return sim_->integer(key, row->index).value_or(-1) == 65536; })) << key;
    const std::map<std::string, std::string> taken = drainCommands();
    ASSERT_EQ(taken.count(key), 1u) << key;
    // Picks this row's element out of the value sent under the key, so a number written for
    // another row would fail.
    EXPECT_EQ(memberElement(taken.at(key), row->index), 65536);
    EXPECT_EQ(sim_->integer(key, row->index).value_or(-1), 65536);

    // Cancel puts the value back and writes nothing.
    table->standardModel()->setData(cell, "4096", Qt::EditRole);
    sim_->clearCommands();
    click(buttonText(page_->tabPage(4), "cancel change"));
    // Cancel returns to 65536, the value affirmed above, and not to the one shown when the test
    // began.
    EXPECT_EQ(table->itemText(1, 0), "65536");
    EXPECT_TRUE(drainCommands().empty());
}

// One dialog edits two tables, so each button has to act on both. The first cell of each table
// stands for the rest.
TEST_F(MechanicalTest, AllParaConfirmWritesBothTablesAndCancelRestoresBoth) {
    clickTab(page_, 1);
    click(buttonText(page_->tabPage(1), "All Para"));
    // The dialog is found below the page, and it exists only after the "All Para" click.
    auto* dialog = page_->findChild<CreateDialogs*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const QList<DataTableView*> tables = dialog->findChildren<DataTableView*>();
    ASSERT_EQ(tables.size(), 2);
    auto* note = dialog->findChild<AnnotationLabel*>("MyCommonLabelF16");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), MechanicalWidget::couplingNote(6));

    QStringList before;
    std::vector<RobotPara*> rows;
    for (DataTableView* table : tables) {
        EXPECT_EQ(table->valueScale().value(), 5);
        before << table->itemText(0, 0);
        // The row pointers are kept because their keys and indexes are needed after Confirm to
        // look up what was written.
        rows.push_back(table->rowOf(table->standardModel()->index(0, 0)));
        ASSERT_NE(rows.back(), nullptr);
        table->standardModel()->setData(table->standardModel()->index(0, 0), "12.5", Qt::EditRole);
        ASSERT_EQ(table->itemText(0, 0), "12.5");
    }
    // Cleared after the edits, so the check after cancel covers what the button itself sends.
    sim_->clearCommands();
    click(buttonText(dialog, "cancel"));
    for (int i = 0; i < 2; ++i) {
        // Each table has to return to its own earlier text; before holds them in the order of
        // tables.
        EXPECT_EQ(tables[i]->itemText(0, 0), before[i]) << i;
    }
    EXPECT_TRUE(drainCommands().empty());

    // The same tables are edited again without reopening the dialog, so they must still exist
    // after cancel.
    for (DataTableView* table : tables) {
        table->standardModel()->setData(table->standardModel()->index(0, 0), "3.75", Qt::EditRole);
    }
    click(buttonText(dialog, "Confirm"));
    const std::map<std::string, std::string> taken = drainCommands();
    for (RobotPara* row : rows) {
        EXPECT_EQ(taken.count(row->key.toStdString()), 1u) << row->key.toStdString();
        // Reads each table's value at its own key and index. A Confirm that wrote one table would
        // leave the other value short of 3.75.
        EXPECT_NEAR(sim_->number(row->key.toStdString(), row->index).value_or(-1), 3.75, 1e-6)
            << row->key.toStdString() << " " << row->index;
    }
}

}  // namespace
