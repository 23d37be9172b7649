// The code editor: its row and selection queries, mouse, wheel and keys, the save requests of
// its changes and the re-formatting of a module.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "printers.h"
#include "tests/support/taps.h"
#include "widgets/tipwindow.h"

namespace {

// Puts a CodeEditer into a test window and checks what it answers, which signals it sends and what
// it writes to disk. SetUp loads the module below, then a test body calls the editor directly or
// sends it mouse, wheel and key events and reads the result from the text, the log or a
// QSignalSpy. The two Endfunc rows, 6 and 7, let the search bounds be told apart, and without a
// final line break row 7 is the last row. MyApplication::loadMainWidget and the TipWindow outlive
// a test, so a test that changes them has to put them back.
const QString kNoteAndStrayEndModule = QStringLiteral(
    "Func main()\n"                      // 0
    "    MoveJ p1, v100, z50, tool0;\n"  // 1
    "    # a note\n"                     // 2
    "    x = 1;\n"                       // 3
    "    If a1 > 2 Then\n"               // 4
    "    Endif\n"                        // 5
    "Endfunc\n"                          // 6
    "Endfunc");                          // 7

class CodeEditerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        editor_ = new CodeEditer(window(), 1);
        editor_->setGeometry(0, 0, 600, 400);
        // Without wrapping one row of text is one line on the screen, which the clicks aimed by
        // row rely on.
        editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
        editor_->loadCodeText(kNoteAndStrayEndModule);
    }

    // The middle of a row's first characters, on the viewport.
    QPoint rowPoint(int row, int column = 2) const {
        // The column is added to the row's start position, so it must not exceed the row's length
        // or the point falls into a later row. cursorRect answers in viewport coordinates, which
        // is where the mouse events are sent.
        QTextCursor cursor(editor_->document()->findBlockByNumber(row));
        cursor.setPosition(cursor.position() + column);
        return editor_->cursorRect(cursor).center();
    }

    // Only the vertical angle delta is filled in; 120 is one notch of a common wheel and a
    // positive value turns away from the user. sendEvent delivers before it returns, so the event
    // can live on the stack and the caller can check the effect at once.
    void wheel(int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        QWheelEvent event(at, editor_->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(editor_->viewport(), &event);
    }

    // GoogleTest builds a new fixture object for each test, so SetUp makes a new editor each time
    // and no text or selection carries over.
    CodeEditer* editor_ = nullptr;
};

TEST_F(CodeEditerTest, SetsItselfUpAndRegistersByKind) {
    EXPECT_EQ(editor_->objectName(), "CodeEditor");
    EXPECT_EQ(editor_->property("textEnable"), QVariant(true));
    EXPECT_EQ(editor_->textInteractionFlags(), Qt::NoTextInteraction);
    // Both arguments are false here: textEnable reads false afterwards and the vertical scroll bar
    // is disabled. The read-only state already followed from NoTextInteraction, so the property is
    // what shows the switch.
    editor_->setEditable(false, false);
    EXPECT_TRUE(editor_->isReadOnly());
    EXPECT_EQ(editor_->property("textEnable"), QVariant(false));
    EXPECT_FALSE(editor_->verticalScrollBar()->isEnabled());

    Controller* c = Controller::getInstance();
    // The kinds 0 and 2 fill one slot of the Controller each. The slots must read null after the
    // deletes, or the Controller would hand out pointers to destroyed editors; the fixture's own
    // editor of kind 1 is still alive then and appears in neither.
    QPointer<CodeEditer> first = new CodeEditer(window(), 0);
    QPointer<CodeEditer> second = new CodeEditer(window(), 2);
    EXPECT_EQ(c->getCodeEditer(), first.data());
    EXPECT_EQ(c->getSecondCodeEditer(), second.data());
    delete first;
    delete second;
    EXPECT_EQ(c->getCodeEditer(), nullptr);
    EXPECT_EQ(c->getSecondCodeEditer(), nullptr);
}

TEST_F(CodeEditerTest, AnswersTheRowAndSelectionQueries) {
    // Rows and the search with its bounds.
    EXPECT_EQ(editor_->findRow("Endfunc", 5, -1), 6);
    EXPECT_EQ(editor_->findRow("Endfunc", 7, 8), 7);
    // The end row is not searched: 0 to 6 misses the Endfunc in row 6, while 7 to 8 finds the one
    // in row 7.
    EXPECT_EQ(editor_->findRow("Endfunc", 0, 6), -1);
    // Bounds outside the text fall back to the whole text: a start of 99 searches from row 0 and a
    // negative end runs to the last row.
    EXPECT_EQ(editor_->findRow("Func main()", 99, -5), 0);
    EXPECT_EQ(editor_->findRow("endfunc", 0, -1), -1);
    // Here the last row is included and both ends are cut to the text, so 5 to 99 gives rows 5, 6
    // and 7. A range that is reversed or lies wholly below the text gives an empty string.
    EXPECT_EQ(editor_->getRowsText(5, 99), "    Endif\nEndfunc\nEndfunc");
    EXPECT_EQ(editor_->getRowsText(-3, 0), "Func main()");
    EXPECT_EQ(editor_->getRowsText(5, 4), "");
    EXPECT_EQ(editor_->getRowsText(8, 9), "");
    EXPECT_GT(editor_->getRowHeight(), 0);

    // The first row added is the base row, not the smallest.
    EXPECT_EQ(editor_->getBaseRow(), editor_->getCurRow());
    editor_->addSelectRow(4);
    editor_->addSelectRow(1);
    // Adding row 4 again keeps it once but counts it as added last. The order is now 1, 4, which
    // is why the base row becomes 1.
    editor_->addSelectRow(4);
    EXPECT_EQ(editor_->getSelectRows(), (std::vector<int>{1, 4}));
    EXPECT_EQ(editor_->getBaseRow(), 1);
    int first = 0;
    int last = 0;
    // The range is the smallest and the largest selected row; the rows between them need not be
    // selected.
    editor_->getSelectRange(first, last);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(1, 4));
    editor_->setSelectRows({4, 1}, false);
    EXPECT_EQ(editor_->getBaseRow(), 4);
    // An invalid row drops what came before it.
    editor_->addSelectRows({1, 99, 3}, false);
    EXPECT_EQ(editor_->getSelectRows(), std::vector<int>{3});
    // Row -1 clears the selection, and an empty selection has the range -1 to -1.
    editor_->setSelectRow(-1, true, false);
    editor_->getSelectRange(first, last);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(-1, -1));

    const struct {
        int row;
        bool block;
        const char* order;
    } names[] = {
        {2, false, ""},                        // a note
        {1, false, "MoveJ"},                   // an indented order
        {3, false, "="},                       // the second word
        {6, false, "Endfunc"}, {1, true, ""},  // a block names no order
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.row);
        editor_->setSelectRow(n.row, true, n.block);
        EXPECT_EQ(editor_->getSelectOrderName(), n.order);
    }

    // The selected word goes before the selected rows.
    editor_->setSelectRow(1, true, false);
    // The columns count from 0 and include the last one: four blanks, MoveJ in 4 to 8, a blank in
    // 9, so p1 takes 10 and 11.
    editor_->setSelectVariable(1, 10, 11);
    EXPECT_EQ(editor_->getSelectText(), "p1");
    // Row -1 drops the selected word, so the text of the selected row is returned again.
    editor_->setSelectVariable(-1, 0, 0);
    EXPECT_EQ(editor_->getSelectText(), "    MoveJ p1, v100, z50, tool0;");
    // Only rows 5 and 3 are selected, yet row 4 is in the text: it runs from the smallest to the
    // largest row, whatever order they were given in.
    editor_->setSelectRows({5, 3}, false);
    EXPECT_EQ(editor_->getSelectText(), "    x = 1;\n    If a1 > 2 Then\n    Endif");
    editor_->setSelectRow(-1, true, false);
    EXPECT_EQ(editor_->getSelectText(), "");
}

TEST_F(CodeEditerTest, TheSelectionBackgroundCoversTheSelectedRowsOnly) {
    // QTextCursor::charFormat describes the character before the cursor, so the cursor goes one
    // behind the position asked for.
    const auto background = [this](int position) {
        QTextCursor cursor(editor_->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat().background().color();
    };
    // The alpha of 51 out of 255 makes the colour one fifth opaque, and it is the value by which
    // the checks below recognise a highlighted row.
    const QColor selected(135, 206, 250, 51);
    editor_->setSelectRows({1, 2}, false);
    editor_->updateSelectHighlight();
    const QTextBlock row1 = editor_->document()->findBlockByNumber(1);
    const QTextBlock row3 = editor_->document()->findBlockByNumber(3);
    EXPECT_EQ(editor_->highlightBegin(), row1.position());
    // The end is the start of row 3, so the range takes in the line break of row 2 but no
    // character of row 3.
    EXPECT_EQ(editor_->highlightEnd(), row3.position());
    EXPECT_EQ(background(row1.position()), selected);
    EXPECT_NE(background(row3.position()).alpha(), 51);
    // Out of the text: clamped.
    editor_->setHighlightRange(-5, 100000);
    EXPECT_EQ(editor_->highlightBegin(), 0);
    // characterCount includes the closing paragraph separator, so the last place a cursor can
    // stand is one less.
    EXPECT_EQ(editor_->highlightEnd(), editor_->document()->characterCount() - 1);
    // In Qt a change of format alone also counts as a change of the document. The spy makes sure
    // that taking the highlight away is not passed on as an edit to save.
    QSignalSpy edits(editor_, &CodeEditer::saveFile);
    editor_->setHighlightRange(0, 0);
    // An alpha of 0 means that a transparent background was set. A character without a background
    // would answer with the default brush, whose black is opaque.
    EXPECT_EQ(background(row1.position()).alpha(), 0);
    EXPECT_EQ(editor_->toPlainText(), kNoteAndStrayEndModule);
    EXPECT_EQ(edits.count(), 0);

    // Rows kept from a longer text stop at its last row.
    editor_->setSelectRows({1, 7}, false);
    editor_->loadCodeText(QStringLiteral("a\nb\nc"));
    editor_->updateSelectHighlight();
    // In the short text the rows start at 0, 2 and 4 and the last position is 5. Row 1 begins at
    // 2, and the missing row 7 is cut to the end of the text.
    EXPECT_EQ(std::make_pair(editor_->highlightBegin(), editor_->highlightEnd()), std::make_pair(2, 5));
}

TEST_F(CodeEditerTest, OneClickReportsOneBlockAndTheInputChangesNothing) {
    window()->show();
    editor_->setEditable(true, true);
    QSignalSpy clicks(editor_, &CodeEditer::blockClicked);
    QSignalSpy doubles(editor_, &CodeEditer::mouseDoubleClickSignals);

    testsupport::tapAt(editor_->viewport(), rowPoint(2));
    EXPECT_EQ(clicks.count(), 1) << "a click that moves the cursor";
    EXPECT_EQ(editor_->getCurRow(), 2);
    // The cursor does not move this time, so Qt sends no cursorPositionChanged; the report has to
    // come from the click itself.
    testsupport::tapAt(editor_->viewport(), rowPoint(2));
    EXPECT_EQ(clicks.count(), 2) << "a click on the cursor's place";
    // A cursor placed by the program does not swallow the next click there.
    editor_->setCursorRow(4);
    // Placing the cursor reports a block by itself, which is the third signal; the click that
    // follows must add a fourth.
    EXPECT_EQ(clicks.count(), 3);
    testsupport::tapAt(editor_->viewport(), rowPoint(4, 0));
    EXPECT_EQ(clicks.count(), 4);
    // The editor's own mouse handling: a button no finger has is ignored.
    QTest::mouseClick(editor_->viewport(), Qt::RightButton, Qt::NoModifier, rowPoint(4, 0));
    EXPECT_EQ(clicks.count(), 4);
    // No drag selection, no word selection.
    QTest::mousePress(editor_->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    QTest::mouseMove(editor_->viewport(), rowPoint(3, 8));
    QTest::mouseRelease(editor_->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(3, 8));
    EXPECT_FALSE(editor_->textCursor().hasSelection());
    QTest::mouseDClick(editor_->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(1, 6));
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_FALSE(editor_->textCursor().hasSelection());

    // Keys go to the parents.
    editor_->setFocus();
    // setEditable(true, true) is still in force here, so the unchanged text shows that keys are
    // kept out even while editing is allowed.
    QTest::keyClicks(editor_, "abc");
    QTest::keyClick(editor_, Qt::Key_Return);
    QTest::keyClick(editor_, Qt::Key_Backspace);
    QTest::keyClick(editor_, Qt::Key_Delete);
    EXPECT_EQ(editor_->toPlainText(), kNoteAndStrayEndModule);

    // A text that may not be edited takes no clicks.
    editor_->setEditable(false, true);
    const int before = clicks.count();
    testsupport::tapAt(editor_->viewport(), rowPoint(6));
    EXPECT_EQ(clicks.count(), before);
}

TEST_F(CodeEditerTest, ControlWheelAsksForAnotherFontAndNeverScrolls) {
    QString lines;
    for (int i = 0; i < 200; ++i) {
        lines += QStringLiteral("    MoveJ p%1, v100, z50, tool0;\n").arg(i);
    }
    editor_->loadCodeText(lines);
    window()->show();
    QSignalSpy larger(editor_, &CodeEditer::increaseFontSize);
    QSignalSpy smaller(editor_, &CodeEditer::decreaseFontSize);
    QScrollBar* bar = editor_->verticalScrollBar();
    // The scroll range grows only once the rows are laid out. With a smaller maximum the value 50
    // could be cut down and the comparisons below would mean nothing.
    ASSERT_TRUE(waitFor([bar] { return bar->maximum() > 100; }));
    // Starting at 50 leaves room in both directions, so a scroll either way would be seen.
    bar->setValue(50);
    for (const int delta : {-120, 120, 0, -240}) {
        wheel(delta, Qt::ControlModifier);
        EXPECT_EQ(bar->value(), 50) << delta;
    }
    // One event is one request, whatever its size: 120 asks for the larger font, -120 and -240 for
    // the smaller one once each, and 0 asks for nothing.
    EXPECT_EQ(larger.count(), 1);
    EXPECT_EQ(smaller.count(), 2);
    wheel(-120, Qt::NoModifier);
    EXPECT_GT(bar->value(), 50) << "without Control the wheel scrolls";
}

TEST_F(CodeEditerTest, AsksToSaveEachChangeThatDiffersFromTheSavedText) {
    QSignalSpy saves(editor_, &CodeEditer::saveFile);
    editor_->loadCodeText(kNoteAndStrayEndModule + "\n");
    EXPECT_EQ(saves.count(), 0) << "a load is no change";

    // The edit goes through a cursor on the document, since typed keys do not reach the text.
    QTextCursor cursor(editor_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("x"));
    ASSERT_EQ(saves.count(), 1);
    EXPECT_EQ(saves.last().at(0).toString(), kNoteAndStrayEndModule + "\nx");
    // Back to the loaded text: the file holds the edit, so this is saved too.
    cursor.deletePreviousChar();
    ASSERT_EQ(saves.count(), 2);
    EXPECT_EQ(saves.last().at(0).toString(), kNoteAndStrayEndModule + "\n");
    // A change while the program is busy is not saved.
    MyApplication::loadMainWidget = false;
    cursor.insertText(QStringLiteral("y"));
    // The flag is static and outlasts the test, so it is set back right after the one edit that
    // must go unsaved.
    MyApplication::loadMainWidget = true;
    EXPECT_EQ(saves.count(), 2);

    // A load gives the idle flag back as it found it.
    MyApplication::loadMainWidget = false;
    editor_->loadCodeText(kNoteAndStrayEndModule);
    EXPECT_FALSE(MyApplication::loadMainWidget);
    MyApplication::loadMainWidget = true;
    editor_->loadCodeText(kNoteAndStrayEndModule);
    EXPECT_TRUE(MyApplication::loadMainWidget);
    EXPECT_EQ(saves.count(), 2);
}

TEST_F(CodeEditerTest, OpensAModuleWithEmptyStacks) {
    QSignalSpy revoke(editor_, &CodeEditer::revokeModifySignals);
    QSignalSpy recover(editor_, &CodeEditer::cancelRevokeModifySignals);
    editor_->setModuleInfo("T1", "M1", "/p/T1/M1");
    // Opening a module sends both signals once. Their argument tells whether there is something to
    // revoke or to recover, and a freshly opened module has neither.
    ASSERT_EQ(revoke.count(), 1);
    ASSERT_EQ(recover.count(), 1);
    EXPECT_FALSE(revoke.at(0).at(0).toBool());
    EXPECT_FALSE(recover.at(0).at(0).toBool());
    EXPECT_EQ(editor_->filePath(), "/p/T1/M1");
    EXPECT_EQ(countLines("[CodeEditer::setModuleInfo] open module, threadName=T1, moduleName=M1."), 1);
}

TEST_F(CodeEditerTest, FormatsTheModuleAndReportsAFailedSave) {
    QTemporaryDir dir;
    const QString messy = QStringLiteral("Func main()\nMoveJ p1, v100, z50, tool0;\nEndfunc");
    QSignalSpy saves(editor_, &CodeEditer::saveFile);
    TipWindow* tip = TipWindow::getInstance();
    tip->clearDialogItems();
    TipDialogItem shown;
    const QMetaObject::Connection watch = QObject::connect(
        tip, &TipWindow::tipWidgetChange, [&shown](const TipDialogItem& item) { shown = item; });

    // 50001 is the result of a successful save. The -1 only marks the failing case: there the test
    // accepts whatever value is not 50001 and looks for that same value in the log.
    const struct {
        QString path;
        int result;
    } cases[] = {
        {dir.filePath("M1"), 50001},
        // Its folder does not exist: file modes would not stop a root user.
        {dir.filePath("missing/T1/M1"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        editor_->setModuleInfo("T1", "M1", c.path);
        editor_->loadCodeText(messy);
        const int ret = editor_->formatCurModuleFile();
        const QString formatted = editor_->toPlainText();
        EXPECT_NE(formatted, messy);
        EXPECT_TRUE(formatted.contains("\n    MoveJ p1")) << formatted.toStdString();
        // Formatting replaces the text shown and writes the file itself, so it must not ask for a
        // save through saveFile as well.
        EXPECT_EQ(saves.count(), 0);
        if (c.result == 50001) {
            EXPECT_EQ(ret, 50001);
            QFile file(c.path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(file.readAll()), formatted);
            EXPECT_EQ(tip->dialogCount(), 0);
        } else {
            EXPECT_NE(ret, 50001);
            EXPECT_EQ(tip->dialogCount(), 1);
            EXPECT_EQ(shown.type, 5);
            EXPECT_EQ(shown.title, "Format File");
            EXPECT_EQ(shown.text, "Save formated file fail.");
            EXPECT_EQ(shown.affirmText, "affirm");
            EXPECT_EQ(
                countLines("[CodeEditer::formatCurModuleFile] Failed to save current file\xEF\xBC\x8Cret = " +
                           std::to_string(ret)),
                1);
            tip->clearDialogItems();
        }
        // The formatted text counts as saved.
        QTextCursor cursor(editor_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" "));
        cursor.deletePreviousChar();
        // Two edits, two requests: the added blank differs from the formatted text, and taking it
        // away differs from the text with the blank. This holds after the failed write too.
        EXPECT_EQ(saves.count(), 2);
        // The next case expects a count of 0 after formatting, so the two requests are dropped
        // here.
        saves.clear();
    }
    // The watcher writes into a local variable, while the TipWindow lives on after the test.
    QObject::disconnect(watch);
}

}  // namespace
