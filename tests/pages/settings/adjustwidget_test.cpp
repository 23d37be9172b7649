// The arc-welding adjustment page over welding variables of the test's project: the mode shown by
// its option and stored as its index, restore default, the store's weave check refusing a value
// and leaving it and the red marks, the range and precision of an edit, the choice of a variable
// and the choosers after a re-show.
#include <QBrush>

#include "pages/settings/adjustwidget.h"
#include "pages/settings/weldparatableview.h"
#include "processfixture.h"
#include "program/model/programdatamodel.h"
#include "tests/program/filesizelimit.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/inputs/dynamiccombobox.h"

namespace {

// Drives the adjustment page as an operator does, by editing cells, choosing variables and
// clicking the page's buttons, then compares the table's text with what the program data model
// holds. An edit changes only the table and marks the cell red; affirm writes the table's values
// to the model, and cancel brings the stored ones back. The fixture's variables must exist before
// showPage, because the page takes its choosers and first values from them. Values travel as
// string lists in row order, with option rows held as indexes.
QStringList repeated(const QString& text, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << text;
    }
    return list;
}

// Row order of the weld table. The last item is the option index of the mode row, so "2" selects
// the third of its five options.
const QStringList kWeld1{"10", "100", "1", "2"};
const QStringList kWeld2{"5", "50", "0.5", "0"};
// The first two items are option indexes for the swing table's two combo rows; the other seven are
// typed values, from "10" in row 2 to "30" in row 8.
const QStringList kWeave{"1", "1", "10", "4", "2", "1", "1", "1", "30"};

class AdjustWidgetTest : public ProcessPagesTest {
protected:
    void SetUp() override {
        ProcessPagesTest::SetUp();
        ASSERT_TRUE(addVariable("Welddata", "wd1", kWeld1));
        ASSERT_TRUE(addVariable("Welddata", "wd2", kWeld2));
        ASSERT_TRUE(addVariable("Weavedata", "wv1", kWeave));
        // Ten values, one for each row of the third table: 0, 0.5, 1 and so on up to 4.5.
        QStringList seam;
        for (int i = 0; i < 10; ++i) {
            seam << QString::number(i * 0.5);
        }
        ASSERT_TRUE(addVariable("Seamdata", "sm1", seam));
    }
    AdjustWidget* showPage() {
        auto* page = qobject_cast<AdjustWidget*>(buildWeldPage(0));
        // ASSERT_NE would need a void function, so a failure is only recorded here and the null
        // goes back to the caller, which has to assert on it before using the page.
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
        }
        return page;
    }
    // The operator's entry into a value cell; the model keeps the old text when it refuses it.
    static void edit(WeldParaTableView* table, int row, const QString& text) {
        // The result of setData is dropped; tests learn whether an edit was taken by reading the
        // cell's text and its mark.
        table->model()->setData(table->model()->index(row, WeldParaTableView::CurrentColumn), text,
                                Qt::EditRole);
    }
    static bool isRed(WeldParaTableView* table, int row) {
        const QVariant brush = table->model()->data(
            table->model()->index(row, WeldParaTableView::CurrentColumn), Qt::ForegroundRole);
        // A cell without a foreground brush yields an empty QVariant, which converts to a default
        // black brush and so counts as unmarked.
        return brush.value<QBrush>().color() == QColor(Qt::red);
    }
    // Reads the model and not the table, which lets a test tell a stored value from one that is
    // merely shown.
    QStringList stored(const QString& name, const QString& type) const {
        return model_->getVarInitValueList(name, type);
    }
};

TEST_F(AdjustWidgetTest, TheTabsShowTheFieldsAndTheModeIsShownByItsOptionAndStoredAsItsIndex) {
    AdjustWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), qobjectTr("AdjustSetting"));
    ASSERT_EQ(page->tabCount(), 3);
    const char* tabs[] = {"WeldAdjust", "SwingAdjust", "ArcInitAdjust"};
    const int rows[] = {4, 9, 10};
    // The kind indexes the tab row, the tables and both arrays above, so a new kind needs an entry
    // in each array, in the same order.
    for (int kind = 0; kind < AdjustWidget::KindCount; ++kind) {
        EXPECT_EQ(page->tabRow()->managedAt(kind)->text(), qobjectTr(tabs[kind]));
        EXPECT_EQ(page->table(kind)->rowCount(), rows[kind]);
        EXPECT_EQ(page->table(kind)->keyboardType(), 0) << "the letter keyboard";
    }
    WeldParaTableView* weld = page->table(AdjustWidget::WeldKind);
    EXPECT_EQ(weld->model()->headerData(1, Qt::Horizontal).toString(), qobjectTr("Current"));
    EXPECT_EQ(weld->weldVarName().value(), "wd1");
    EXPECT_EQ(weld->itemText(0, 0), qobjectTr("WeldSpeed"));
    EXPECT_EQ(weld->itemText(0, 2), "mm/s");
    ASSERT_NE(weld->comboAt(3), nullptr);
    EXPECT_EQ(weld->comboAt(3)->count(), 5);
    EXPECT_EQ(weld->comboAt(3)->currentText(), qobjectTr("Call") + qobjectTr("Status"));
    // The mode cell shows a label, yet columnValues returns its index "2", so the column equals
    // the stored list item for item.
    EXPECT_EQ(weld->columnValues(1), kWeld1);

    edit(weld, 1, "120");
    click(buttonText(page->tabStack()->currentWidget(), "affirm change"));
    EXPECT_EQ(stored("wd1", "Welddata"), (QStringList{"10", "120", "1", "2"}));
    EXPECT_FALSE(isRed(weld, 1));
}

TEST_F(AdjustWidgetTest, RestoreDefaultOnAWeaveVariableStoresNineZerosAfterAffirm) {
    AdjustWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    // The button lookups below search the current tab's widget, so the swing tab has to be in
    // front first.
    clickTab(page, AdjustWidget::SwingKind);
    WeldParaTableView* weave = page->table(AdjustWidget::SwingKind);
    ASSERT_EQ(weave->comboAt(0)->currentText(), qobjectTr("ZShapedSwing"));
    EXPECT_EQ(weave->comboAt(1)->currentText(), qobjectTr("Follow"));
    click(buttonText(page->tabStack()->currentWidget(), "restore default"));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(newestTipTitle(), qobjectTr("RestoreDefault"));
    EXPECT_EQ(newestTipText(),
              qobjectTr("Do you want to restore the initial value of variable %1 to its default settings?")
                  .arg("wv1"));
    // Declining must leave the variable untouched; the same button is then clicked again and
    // accepted.
    ASSERT_TRUE(answerTip(false));
    EXPECT_EQ(stored("wv1", "Weavedata"), kWeave);
    click(buttonText(page->tabStack()->currentWidget(), "restore default"));
    ASSERT_TRUE(answerTip(true));
    // Accepting the tip stores the zeros at once, with no click on affirm change. Index 0 then
    // selects the first option in both combo rows.
    EXPECT_EQ(stored("wv1", "Weavedata"), repeated("0", 9));
    EXPECT_EQ(weave->comboAt(0)->currentText(), qobjectTr("NotSwing"));
    EXPECT_EQ(weave->comboAt(1)->currentText(), qobjectTr("No") + qobjectTr("Follow"));
}

TEST_F(AdjustWidgetTest, ARefusedWeaveKeepsTheStoredValueAndTheRedMarks) {
    AdjustWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    clickTab(page, AdjustWidget::SwingKind);
    WeldParaTableView* weave = page->table(AdjustWidget::SwingKind);
    // Covers the typed rows 2 to 7; the two option rows and the "30" in row 8 stay as they are.
    for (int row = 2; row <= 7; ++row) {
        edit(weave, row, "0");
    }
    // The red mark proves that the cell itself accepted the zero, so the refusal that follows
    // comes from the check made on affirm.
    ASSERT_TRUE(isRed(weave, 2));
    click(buttonText(page->tabStack()->currentWidget(), "affirm change"));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(newestTipText(), qobjectTr("Arc swing parameter detection failed!"));
    EXPECT_EQ(stored("wv1", "Weavedata"), kWeave) << "nothing written";
    EXPECT_TRUE(isRed(weave, 2)) << "the value shown is still not the stored one";
    // The table keeps the stored text apart from the shown one: the cell reads "0" here while
    // storedText still gives "10".
    EXPECT_EQ(weave->storedText(2), "10");
    ASSERT_TRUE(answerTip(true));

    // Cancel change shows the stored value again, unmarked.
    click(buttonText(page->tabStack()->currentWidget(), "cancel change"));
    EXPECT_EQ(weave->itemText(2, 1), "10");
    EXPECT_FALSE(isRed(weave, 2));
}

TEST_F(AdjustWidgetTest, AnEditOutsideTheRangeOrNoNumberKeepsTheOldTextAndDecimalsAreCut) {
    AdjustWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    WeldParaTableView* weld = page->table(AdjustWidget::WeldKind);
    struct Case {
        const char* typed;
        const char* shown;
        bool red;
    };
    // The stored speed is 10. 25 and -1 are out of range while 20 is accepted, and 12.345 is cut
    // to 12.34, not rounded up to 12.35. A refused entry leaves the cell unmarked because its text
    // still equals the stored one.
    const Case cases[] = {{"25", "10", false}, {"abc", "10", false},      {"", "10", false},
                          {"-1", "10", false}, {"12.345", "12.34", true}, {"20", "20", true}};
    for (const Case& c : cases) {
        edit(weld, 0, c.typed);
        EXPECT_EQ(weld->itemText(0, 1), c.shown) << c.typed;
        EXPECT_EQ(isRed(weld, 0), c.red) << c.typed;
        // Puts the cell back to 10, so no case starts from the text of the one before.
        click(buttonText(page->tabStack()->currentWidget(), "cancel change"));
    }
    edit(weld, 0, "12.345");
    click(buttonText(page->tabStack()->currentWidget(), "affirm change"));
    EXPECT_EQ(stored("wd1", "Welddata").value(0), "12.34");
}

TEST_F(AdjustWidgetTest, ChoosingAVariableLoadsItOnceAndTheChooserFollowsTheTableAfterAReshow) {
    AdjustWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    WeldParaTableView* weld = page->table(AdjustWidget::WeldKind);
    CodeParaComboBox* box = page->chooser(AdjustWidget::WeldKind)->comboBox();
    // Must match the table's log text word for word, since loads are counted by this line alone.
    const std::string loadLine =
        "[WeldParaTableView::changeweldVarName] Retrieve data and refresh it to the interface; weldVarName = "
        "wd2;weldDataTypeName_ = Welddata";
    box->setCurrentIndex(box->findText("wd2"));
    EXPECT_EQ(weld->weldVarName().value(), "wd2");
    EXPECT_EQ(weld->columnValues(1), kWeld2);
    const int loads = countLines(loadLine);
    page->weldAdjustmentComboBoxChange("wd2");
    EXPECT_EQ(countLines(loadLine), loads) << "the same variable again loads nothing";
    // sm1 is a Seamdata variable, so the weld table takes no name and empties its rows; the mode
    // row has no blank state and reports index 0.
    page->weldAdjustmentComboBoxChange("sm1");
    EXPECT_EQ(weld->weldVarName().value(), "") << "no weld variable";
    EXPECT_EQ(weld->columnValues(1), (QStringList{"", "", "", "0"}));
    page->weldAdjustmentComboBoxChange("wd2");
    ASSERT_EQ(weld->weldVarName().value(), "wd2");

    // After a re-show the chooser names the table's variable, and affirm stores that one.
    page->hide();
    page->show();
    EXPECT_EQ(page->chooser(AdjustWidget::WeldKind)->getCurrentText(), "wd2");
    EXPECT_EQ(weld->weldVarName().value(), "wd2");
    // Only the third item of wd2 changes, from 0.5 to 2. The check on wd1 proves that affirm wrote
    // to the variable named by the table and not to the first in the list.
    edit(weld, 2, "2");
    click(buttonText(page->tabStack()->currentWidget(), "affirm change"));
    EXPECT_EQ(stored("wd2", "Welddata"), (QStringList{"5", "50", "2", "0"}));
    EXPECT_EQ(stored("wd1", "Welddata"), kWeld1);

    // The table's variable gone, the table follows the chooser.
    page->hide();
    // Deleted while the page is hidden, so the page meets the missing name on its next show and
    // falls back to wd1.
    ASSERT_TRUE(model_->delVariable("Welddata", "wd2", true));
    page->show();
    EXPECT_EQ(page->chooser(AdjustWidget::WeldKind)->getCurrentText(), "wd1");
    EXPECT_EQ(weld->weldVarName().value(), "wd1");
    EXPECT_EQ(weld->columnValues(1), kWeld1);
}

TEST_F(AdjustWidgetTest, ASaveOnAFullDiskStoresNothingAndKeepsTheMark) {
    AdjustWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    WeldParaTableView* weld = page->table(AdjustWidget::WeldKind);
    edit(weld, 1, "300");
    {
        // The limit lasts for this block only, so the affirm further down runs without it and can
        // succeed.
        const FileSizeLimit full(64);
        EXPECT_FALSE(weld->saveValues());
    }
    // A failed save must not leave the new value in the model: it still holds 100 while the table
    // shows 300 in red, ready for another try.
    EXPECT_EQ(stored("wd1", "Welddata"), kWeld1);
    EXPECT_TRUE(isRed(weld, 1));
    EXPECT_EQ(weld->itemText(1, 1), "300");
    click(buttonText(page->tabStack()->currentWidget(), "affirm change"));
    EXPECT_EQ(stored("wd1", "Welddata").value(1), "300");
    EXPECT_FALSE(isRed(weld, 1));
}

TEST_F(AdjustWidgetTest, AStoredModeNamingNoOptionIsKeptAsItWas) {
    // The mode row has options 0 to 4, so a stored 9 matches none of them.
    ASSERT_TRUE(addVariable("Welddata", "wd3", {"1", "2", "3", "9"}));
    AdjustWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    page->weldAdjustmentComboBoxChange("wd3");
    WeldParaTableView* weld = page->table(AdjustWidget::WeldKind);
    EXPECT_EQ(weld->comboAt(3)->currentIndex(), -1);
    edit(weld, 0, "4");
    click(buttonText(page->tabStack()->currentWidget(), "affirm change"));
    // The combo stands at -1, yet the stored "9" has to go back unchanged when another row of the
    // variable is saved.
    EXPECT_EQ(stored("wd3", "Welddata"), (QStringList{"4", "2", "3", "9"}));
}

TEST_F(AdjustWidgetTest, ProgramStartLocksTheEditors) {
    AdjustWidget* page = showPage();
    ASSERT_NE(page, nullptr);
    WeldParaTableView* weld = page->table(AdjustWidget::WeldKind);
    // Shows that editing is possible before the start, so the refusal below can only come from the
    // running program.
    EXPECT_TRUE(weld->clickEdit());
    setProgramRunning(true);
    EXPECT_FALSE(weld->clickEdit());
    EXPECT_FALSE(weld->comboAt(3)->isEnabled());
    EXPECT_FALSE(buttonText(page, "affirm change")->isEnabled());
    setProgramRunning(false);
    EXPECT_TRUE(weld->clickEdit());
}

}  // namespace
