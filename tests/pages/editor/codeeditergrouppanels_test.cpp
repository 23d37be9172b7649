// The program editor page's side panel with its six panels, the row of group operations that
// stands for the edit page's buttons, and the editor area that a panel can take the width of.
#include <QStackedWidget>

#include "editorpagefixture.h"
#include "pages/editor/addorderwidget.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/debuggingprogramwidget.h"
#include "pages/editor/editprogramwidget.h"
#include "pages/editor/funcmanagementwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/procedurestatementwidget.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/basebutton.h"

namespace {

// Drives a kind-0 page through taps, and in one test through emitted signals, then reads the
// result back from the panel stack, the document and the widgets' visibility. The tests share
// openFullPage, which makes the page and stores its row in row_; group reads that row, so it must
// come after openFullPage. The helper edit reaches the edit page's own button, letting one test
// compare it with its counterpart in the row.
class EditorPagePanelTest : public EditorPageTest {
protected:
    // A kind-0 page with its group-operation row above it.
    CodeEditerGroup* openFullPage() {
        CodeEditerGroup* page = openPage(0);
        row_ = page->groupOperationButtons();
        row_->show();
        return page;
    }
    // The position is the place in the row, not an EditProgramWidget index: Cut is 3 here but
    // EditProgramWidget::Cut in edit().
    BaseButton* group(int position) const { return row_->managedAt(position); }
    static BaseButton* edit(CodeEditerGroup* page, int index) {
        return page->editPage()->buttonGroup()->managedAt(index);
    }

    ButtonGroup_H* row_ = nullptr;
};

TEST_F(EditorPagePanelTest, TheSidePanelHoldsTheSixPanelsInOrder) {
    CodeEditerGroup* page = openFullPage();
    QStackedWidget* stack = page->sidePanel()->stackedWidget();
    // Six panels plus the page at index 0, so panel i sits at stack index i + 1.
    ASSERT_EQ(stack->count(), 7);
    const QWidget* panels[] = {page->statementPage(),   page->routinePage(), page->addOrderPage(),
                               page->changeOrderPage(), page->editPage(),    page->debugPage()};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(stack->widget(i + 1), panels[i]) << i;
    }
    // The row: eleven buttons for the style sheet, made once.
    const char* const tips[] = {"Revoke", "Recovery", "Add",          "Cut",  "Copy", "Paste",
                                "Note",   "Del",      "Select Range", "Load", "Down"};
    ASSERT_EQ(row_->managedCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(group(i)->objectName(), "GroupOperation") << i;
        EXPECT_EQ(group(i)->toolTip(), qobjectTr(tips[i])) << i;
    }
    // A second call must hand back the same row, or row_ would no longer be the one the page works
    // with.
    EXPECT_EQ(page->groupOperationButtons(), row_);
    ASSERT_TRUE(testsupport::tap(group(2)));
    EXPECT_EQ(stack->currentWidget(), page->addOrderPage()) << "Add opens the add-order panel";

    // The read-only view has none of it.
    CodeEditerGroup* viewer = openPage(2);
    EXPECT_EQ(viewer->sidePanel()->stackedWidget()->count(), 1);
    EXPECT_EQ(viewer->groupOperationRow(), nullptr);
    EXPECT_EQ(viewer->addOrderPage(), nullptr);
}

TEST_F(EditorPagePanelTest, TheRowActsAndIsEnabledAsTheEditPageIs) {
    CodeEditerGroup* page = openFullPage();
    CodeEditer* editor = page->editor();
    const struct {
        const char* name;
        int row;
        int column;
        bool cut;
    } cases[] = {
        {"a routine's head", 0, 1, false}, {"a move", 1, 5, true}, {"the routine's end", 6, 2, false}};
    // Both buttons are held to the same expected value, so a row that drifts from the edit page
    // fails even if the edit page is right.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        touch(page, c.row, c.column);
        EXPECT_EQ(edit(page, EditProgramWidget::Cut)->isEnabled(), c.cut);
        EXPECT_EQ(group(3)->isEnabled(), c.cut);
    }
    // Cut in the row is the edit page's Cut: the move goes and is kept for pasting.
    touch(page, 1, 5);
    // Read before the cut, with its indentation, because the paste below must give back the
    // identical row.
    const QString move = editor->document()->findBlockByNumber(1).text();
    ASSERT_TRUE(testsupport::tap(group(3)));
    EXPECT_EQ(page->editPage()->pasteValue(), move);
    EXPECT_EQ(editor->document()->findBlockByNumber(1).text().trimmed(), "If n == 1 Then");
    // Paste always goes below the selection.
    touch(page, 0, 1);
    // The cut moved later rows up by one, so the MoveC that was row 5 is now row 4. Pasting below
    // it fills row 5; a paste above would have pushed the MoveC off row 4.
    touch(page, 4, 5);
    ASSERT_TRUE(group(5)->isEnabled());
    ASSERT_TRUE(testsupport::tap(group(5)));
    EXPECT_EQ(editor->document()->findBlockByNumber(5).text(), move);
    EXPECT_EQ(editor->document()->findBlockByNumber(4).text().trimmed(), "MoveC P1, P2, V200, Zone0, Tool0;");
}

TEST_F(EditorPagePanelTest, TheVariableEditorTakesTheWidthAndTheToggleHidesThePanel) {
    CodeEditerGroup* page = openFullPage();
    // The signals are emitted by hand, so the layout change is tested without opening a variable
    // editor.
    emit page->statementPage()->openVarEditWidget();
    EXPECT_TRUE(page->editorArea()->isHidden());
    EXPECT_TRUE(row_->isHidden());
    EXPECT_EQ(page->sidePanel()->maximumWidth(), 800);
    emit page->statementPage()->closeVarEditWidget();
    EXPECT_FALSE(page->editorArea()->isHidden());
    EXPECT_FALSE(row_->isHidden());
    EXPECT_EQ(page->sidePanel()->width(), 300);

    // Leaves the stack away from index 0 first, so the index 0 read after the toggle shows that
    // hiding the panel also resets it.
    page->sidePanel()->selectItem(1);
    ASSERT_TRUE(testsupport::tap(page->sidePanelToggle()));
    EXPECT_TRUE(page->sidePanel()->isHidden());
    EXPECT_EQ(page->sidePanel()->stackedWidget()->currentIndex(), 0);
    ASSERT_TRUE(testsupport::tap(page->sidePanelToggle()));
    EXPECT_TRUE(page->sidePanel()->isVisible());
}

}  // namespace
