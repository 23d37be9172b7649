// The edit menu of the side panel: which of its ten buttons each row state enables, what each
// button announces, and cut, paste and order changes carried out on a real editor.
#include <QSignalSpy>
#include <QTextBlock>
#include <functional>

#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/editprogramwidget.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"

namespace {

using E = EditProgramWidget;

// Gives a test one edit page at a time on a shown window. Tests reach the buttons by their index
// in the page's group, which the constants of E name, and read their states as one string, so a
// single comparison covers the whole menu.
class EditMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        window()->resize(300, 900);
        window()->show();
        freshPage();
    }
    // Nothing cut or copied yet, a page never returns there.
    void freshPage() {
        // On the first call the pointer is null and the delete does nothing. Later calls remove
        // the old page first, so connections made to it are gone and a test must connect again.
        delete page_;
        page_ = new EditProgramWidget(window());
        page_->buildPanel(":/image/svg/code/order_compile.svg", qobjectTr("compileFunc"));
        page_->resize(300, 900);
        page_->show();
    }
    BaseButton* button(int index) const { return page_->buttonGroup()->managedAt(index); }
    // The enabled state of the ten buttons as a string of 1s and 0s, button 0 first.
    QString enabledStates() const {
        // Character i belongs to button i. "1100111100", for example, reads: Cut and Copy on, both
        // pastes off, Note to Select Range on, Revoke and Recovery off.
        QString states;
        for (int i = 0; i < E::ButtonCount; ++i) {
            states += button(i)->isEnabled() ? '1' : '0';
        }
        return states;
    }
    void click(int index) { testsupport::tap(button(index)); }

    EditProgramWidget* page_ = nullptr;
};

TEST_F(EditMenuTest, TenGeneralButtonsWithoutSearchBar) {
    // The order of the texts is the order of the button indexes; moving a button in the page means
    // moving its text here and its digit in the state strings.
    const char* const texts[] = {"Cut",    "Copy",         "Paste Above",  "Paste Below", "Note",
                                 "Delete", "Change Order", "Select Range", "Revoke",      "Recovery"};
    // Stops the test on a wrong count, because the loops below fetch buttons by index.
    ASSERT_EQ(page_->buttonGroup()->managedCount(), 10);
    EXPECT_EQ(page_->buttonGroup()->objectName(), "SecondWidgetMain");
    for (int i = 0; i < E::ButtonCount; ++i) {
        EXPECT_EQ(button(i)->styleName(), "general") << i;
        EXPECT_EQ(button(i)->getText(), qobjectTr(texts[i])) << i;
    }
    EXPECT_EQ(page_->searchBar(), nullptr);
    EXPECT_NE(page_->findChild<QWidget*>("ScrollArea"), nullptr);
    // Nothing to paste, nothing to undo or redo yet.
    EXPECT_EQ(enabledStates(), "1100111100");
}

TEST_F(EditMenuTest, RowStatesEnableTheirButtonsAndLeaveUndoAlone) {
    const struct {
        const char* name;
        bool pasted;  // something was cut or copied first
        std::function<void(E*)> state;
        const char* enabled;  // buttons 0..7; 8 and 9 keep on, off
    } cases[] = {
        {"routine row", false, [](E* p) { p->lockRowEdit(true); }, "00000011"},
        {"routine row after a copy", true, [](E* p) { p->lockRowEdit(true); }, "00000011"},
        {"statement", false, [](E* p) { p->lockRowEdit(false); }, "11001111"},
        {"statement after a copy", true, [](E* p) { p->lockRowEdit(false); }, "11111111"},
        {"placeholder", false, [](E* p) { p->lockRowEditKeepPaste(true); }, "00000011"},
        {"placeholder after a copy", true, [](E* p) { p->lockRowEditKeepPaste(true); }, "00110011"},
        {"placeholder left after a copy", true, [](E* p) { p->lockRowEditKeepPaste(false); }, "11001111"},
        {"range that may be noted", false,
         [](E* p) {
             // The lock alone gives 00000011. Enabling the row then brings back Cut, Copy, Note
             // and Delete, while both pastes stay off as nothing was copied: 11001111.
             p->lockRowEdit(true);
             p->setRowEnabled(true);
         },
         "11001111"},
        {"range that may not be noted", false,
         [](E* p) {
             // The same two steps with false differ in one digit: Note, button 4, stays off, while
             // Cut, Copy and Delete come back.
             p->lockRowEdit(true);
             p->setRowEnabled(false);
         },
         "11000111"},
        {"change order refused", false, [](E* p) { p->setChangeOrderEnabled(false); }, "11001101"},
        {"reset after a lock", true,
         [](E* p) {
             // Two separate restrictions are piled up, the row lock and the refused order change,
             // to show that one reset lifts both. The pastes return as well, because this case
             // allowed pasting first.
             p->lockRowEdit(true);
             p->setChangeOrderEnabled(false);
             p->resetButtons();
         },
         "11111111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page per case, since permission to paste outlasts a row state: "statement" would
        // otherwise inherit it from the case before and show 11111111 in place of 11001111.
        freshPage();
        if (c.pasted) {
            page_->setPasteEnabled(true);
        }
        // Undo is on and redo off before the state is applied, so a state that switched both the
        // same way would break the closing "10".
        page_->setButtonEnabled(E::Revoke, true);
        page_->setButtonEnabled(E::Recovery, false);
        c.state(page_);
        EXPECT_EQ(enabledStates(), QString(c.enabled) + "10");
    }
}

TEST_F(EditMenuTest, SelectRangeDisablesTheRowButtonsUntilReset) {
    page_->setPasteEnabled(true);
    // The opposite setting to the table test above: undo off, redo on. The last two digits must
    // stay "01" through the tap and through the reset.
    page_->setButtonEnabled(E::Revoke, false);
    page_->setButtonEnabled(E::Recovery, true);
    QSignalSpy opened(page_, &E::openSelectRange);
    click(E::SelectRange);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(page_->isSelectRangeOn());
    // Select Range switches itself off too, so a second tap cannot open it again before
    // resetButtons().
    EXPECT_EQ(enabledStates(), "0000000001");
    page_->resetButtons();
    EXPECT_FALSE(page_->isSelectRangeOn());
    EXPECT_EQ(enabledStates(), "1111111101");
}

TEST_F(EditMenuTest, EachButtonAnnouncesItsAction) {
    // Collects the signals as words. The arguments are written into them, so a wrong paste type or
    // note value shows up as a different text.
    QStringList heard;
    QObject::connect(page_, &E::cutSelectedRow, [&] { heard << "cut"; });
    QObject::connect(page_, &E::copySelectedRow, [&] { heard << "copy"; });
    QObject::connect(page_, &E::pasteToSelectedRow, [&](const QString& value, int type) {
        heard << QString("paste %1 %2").arg(value).arg(type);
    });
    QObject::connect(page_, &E::noteSelectedRow, [&](bool value) { heard << QString("note %1").arg(value); });
    QObject::connect(page_, &E::deleteSelectedRow, [&] { heard << "delete"; });
    QObject::connect(page_, &E::revokeModify, [&] { heard << "revoke"; });
    QObject::connect(page_, &E::cancelRevokeModify, [&] { heard << "recover"; });
    QObject::connect(page_, &E::openSelectRange, [&] { heard << "range"; });
    QObject::connect(page_, &E::changeOrder, [&] { heard << "change"; });
    // resetButtons() in the loop leaves these two as they are, so they are switched on here, or
    // the taps on them would find disabled buttons.
    page_->setButtonEnabled(E::Revoke, true);
    page_->setButtonEnabled(E::Recovery, true);

    // The cases share one page and their order matters: the first paste must come before Copy, and
    // the later pastes need the permission that the Copy tap leaves behind.
    const struct {
        int index;
        const char* rowText;
        const char* heard;  // empty: nothing
    } cases[] = {
        {E::PasteAbove, "x = 1;", ""},  // nothing cut or copied yet
        {E::Copy, "x = 1;", "copy"},
        {E::PasteAbove, "x = 1;", "paste rows 0"},
        {E::PasteBelow, "x = 1;", "paste rows 2"},
        {E::Cut, "x = 1;", "cut"},
        {E::Note, "    x = 1;", "note 1"},
        {E::Note, "    # x = 1;", "note 0"},
        {E::Delete, "x = 1;", "delete"},
        {E::ChangeOrder, "x = 1;", "change"},
        {E::Revoke, "x = 1;", "revoke"},
        {E::Recovery, "x = 1;", "recover"},
        {E::SelectRange, "x = 1;", "range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        page_->resetButtons();
        // Set before the tap, because the note signal depends on the row: a plain row announces 1,
        // one that starts with "#" after its blanks announces 0.
        page_->setCurRowText(c.rowText);
        // False for the first two cases, as Copy has not been tapped when the second is prepared.
        // From the third on, the value "rows" is what the paste signal must carry.
        if (page_->isPasteEnabled()) {
            page_->setPasteValue("rows");
        }
        heard.clear();
        if (*c.heard == '\0') {
            // Nothing to announce: the button is shown disabled and takes nothing.
            testsupport::tapDisabled(button(c.index));
        } else {
            click(c.index);
        }
        // Joined with commas, a tap that announced two things would read "copy,delete" and fail,
        // so the comparison also rules out extra signals.
        EXPECT_EQ(heard.join(','), QString(c.heard));
    }
    // Out of range: nothing.
    heard.clear();
    // Called directly, since no button carries these numbers: valid indexes run from 0 to 9, so 10
    // is just past the end and -1 just before the start.
    page_->buttonGroup()->buttonGroup(10);
    page_->buttonGroup()->buttonGroup(-1);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(EditMenuTest, CommentRowsTurnTheNoteButtonIntoNoteOff) {
    const struct {
        const char* text;
        bool notable;
    } cases[] = {
        {"    MoveJ p1, v100, z50, tool0;", true}, {"  # MoveJ p1;", false}, {"#", false}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Blanks before the "#" do not count, a lone "#" is a comment, and an empty row may be
        // noted. The last case follows two comments, so the caption must also change back from
        // "Note Off" to "Note".
        EXPECT_EQ(page_->setCurRowText(c.text), c.notable);
        EXPECT_EQ(button(E::Note)->getText(), qobjectTr(c.notable ? "Note" : "Note Off"));
        EXPECT_EQ(page_->curRowText(), QString(c.text));
    }
}

// The page on a real editor, connected as the editor group connects it.
TEST_F(EditMenuTest, CutRowsPasteBelowAndChangeOrderOnTheEditor) {
    auto* editor = new CodeEditer(window(), 1);
    editor->setModuleInfo("T1", "M1", QString());
    editor->loadCodeText(
        "Func main()\n"
        "    MoveJ p1, v100, z50, tool0;\n"
        "    MoveL p2, v100, z50, tool0;\n"
        "    x = 1;\n"
        "Endfunc");
    // The selected text is taken before the rows are deleted; the other way round, the rows to
    // paste would no longer be there to read.
    QObject::connect(page_, &E::cutSelectedRow, [&] {
        page_->setPasteValue(editor->getSelectRowsText());
        editor->deleteRowsRecorded(editor->getSelectRows());
    });
    QObject::connect(page_, &E::pasteToSelectedRow,
                     [&](const QString& value, int type) { editor->addInstruction(value, type); });
    QObject::connect(page_, &E::changeOrder, editor, &CodeEditer::changeOrder);

    // Rows count from 0, with "Func main()" as row 0, so this selects the two moves.
    editor->setSelectRows({1, 2}, false);
    click(E::Cut);
    EXPECT_TRUE(button(E::PasteBelow)->isEnabled());
    EXPECT_EQ(editor->toPlainText(), "Func main()\n    x = 1;\nEndfunc");
    // After the cut, row 1 is "x = 1;". Pasting below it puts the moves at rows 2 and 3, in their
    // old order.
    editor->setSelectRows({1}, false);
    click(E::PasteBelow);
    EXPECT_EQ(editor->toPlainText(),
              "Func main()\n"
              "    x = 1;\n"
              "    MoveJ p1, v100, z50, tool0;\n"
              "    MoveL p2, v100, z50, tool0;\n"
              "Endfunc");

    // Row 2 now holds the pasted MoveJ. The first change makes it a MoveL and the second turns it
    // back, with point, speed, zone and tool untouched both times.
    editor->setSelectRows({2}, false);
    click(E::ChangeOrder);
    EXPECT_EQ(editor->document()->findBlockByNumber(2).text(), "    MoveL p1, v100, z50, tool0;");
    editor->setSelectRows({2}, false);
    click(E::ChangeOrder);
    EXPECT_EQ(editor->document()->findBlockByNumber(2).text(), "    MoveJ p1, v100, z50, tool0;");
}

}  // namespace
