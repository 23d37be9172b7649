// The program editor page over a project folder of the test's own and controller-sim: opening a
// module, its columns and tools, the pendant's row keys, saving.
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <memory>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "editorpagefixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/codepointer.h"
#include "pages/editor/coderow.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "program/project/robotraskmodel.h"
#include "tests/program/filesizelimit.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/scrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

using editorpage::kMovesAndIfModule;

// Opens the page once as kind 0 and once as kind 2 and holds both to the same expectations; only
// the side panel, its toggle and the toggle's tip differ between them.
TEST_F(EditorPageTest, BothKindsLayOutTheirColumnsAndTools) {
    // The order matters: entry i must be the tip of the button at managedAt(i). The later tests
    // pick their button from the same list by the page's own constants, such as
    // CodeEditerGroup::Amplify.
    const char* const tips[] = {"Pointer Pos", "Previous Page",   "Amplify", "Reduce",
                                "Next Page",   "Location Record", "Compile"};
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        CodeEditerGroup* page = openPage(kind);
        ASSERT_EQ(page->toolButtons()->managedCount(), 7);
        for (int i = 0; i < 7; ++i) {
            BaseButton* button = page->toolButtons()->managedAt(i);
            EXPECT_EQ(button->objectName(), "general") << i;
            EXPECT_EQ(button->toolTip(), qobjectTr(tips[i])) << i;
            EXPECT_TRUE(button->text().isEmpty()) << i;
        }
        EXPECT_EQ(page->toolColumn()->width(), 40);
        EXPECT_EQ(page->toolColumn()->objectName(), "SecondWidgetMain");
        EXPECT_EQ(page->lineNumbers()->objectName(), "SecondWidgetMain");
        EXPECT_EQ(page->lineNumbers()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(page->editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(page->editor()->font().family(), "Microsoft YaHei");
        EXPECT_EQ(page->editor()->font().pointSize(), 14);
        // Pointer column, line numbers, editor and tools from the left.
        EXPECT_LT(page->pointerColumn()->x(), page->lineNumbers()->x());
        EXPECT_LT(page->lineNumbers()->x(), page->editor()->x());
        EXPECT_LT(page->editor()->x(), page->toolColumn()->x());
        // Only kind 0 shows the side panel and its toggle. Kind 2 must also leave the toggle
        // without a tip, which the comparison with an empty QString below checks.
        EXPECT_EQ(page->sidePanel()->isVisible(), kind == 0);
        EXPECT_EQ(page->sidePanelToggle()->isVisible(), kind == 0);
        EXPECT_EQ(page->sidePanelToggle()->toolTip(), kind == 0 ? qobjectTr("Expand Contract") : QString());
        EXPECT_EQ(page->editor()->toPlainText(), kMovesAndIfModule);
        // One number per editor row: both documents must have the same count of blocks, or the two
        // columns would drift apart when scrolled.
        EXPECT_EQ(page->lineNumbers()->document()->blockCount(), page->editor()->blockCount());
        delete page;
    }
}

// Four ways an open can fail, run one after another on a single page with M1 open. Each must show
// one dialog and write one log line, and leave name, path, text and the global compile file on M1.
// Because the page is shared, state spoilt by one case also shows up in the next.
TEST_F(EditorPageTest, AModuleThatCannotBeOpenedLeavesTheOpenOneInPlace) {
    // M2 is a real module with valid text, so the third case fails only because of the reader's
    // answer and not because the file is absent.
    ASSERT_TRUE(project_->writeModule("T1", "M2", "Func sub2()\nEndfunc"));
    const struct {
        const char* name;
        const char* module;
        // When set, the loop connects a handler that answers the page's load request with an error
        // code for this one case.
        bool readerFails;
        const char* text;
        // The whole expected log line. It is a std::string because most cases append a module path
        // that is known only at run time.
        std::string log;
    } cases[] = {
        {"a missing module", "Gone", false,
         "Open module file fail;The module does not exist,or no module is selected.",
         "[CodeEditerGroup::setFilePath] Open module file fail;The module does not exist,or no module is "
         "selected;filePath = " +
             RobotRaskModel::getInstance()->getModulePath("project1", "T1", "Gone").toStdString()},
        {"a name that climbs out of the project", "../../proConfig.json", false,
         "Open module file fail;The module does not exist,or no module is selected.",
         "[CodeEditerGroup::setFilePath] Open module file fail;The module does not exist,or no module is "
         "selected;filePath = " +
             RobotRaskModel::getInstance()
                 ->getModulePath("project1", "T1", "../../proConfig.json")
                 .toStdString()},
        {"a module the reader refuses", "M2", true, "Load module file fail.",
         "[CodeEditerGroup::setfilePath] Failed to load file contents\xEF\xBC\x8Cret = 50667"},
        {"a file larger than a whole project may be", "Huge", false, "Load module file fail.",
         "[CodeEditerGroup::setFilePath] module file of 10485761 bytes exceeds 10485760; not read, filePath "
         "= " +
             RobotRaskModel::getInstance()->getModulePath("project1", "T1", "Huge").toStdString()},
    };
    // One byte past the limit named in the log line: 10 * 1024 * 1024 is 10485760, and the file
    // holds 10485761 one-byte characters.
    ASSERT_TRUE(project_->writeModule("T1", "Huge", QString(10485761, QLatin1Char('x'))));
    CodeEditerGroup* page = openPage(0);
    // Taken before the first refusal, so that every case is compared with the path of the module
    // that really is open.
    const QString path = page->modulePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialogs of the previous case must be gone, since the check below expects exactly one.
        clearTips();
        // Stays a default connection in the cases without a refusing reader; disconnecting such a
        // connection does nothing but return false.
        QMetaObject::Connection refusal;
        if (c.readerFails) {
            // Connected after the project store: its answer is the one the page gets.
            refusal =
                QObject::connect(page, &CodeEditerGroup::laodModuleFile, [](const QString&, QString& text) {
                    // The handler fills in text as well as failing, so the case also proves that a
                    // partly read module never reaches the editor.
                    text = QStringLiteral("half a module");
                    return 50667;
                });
        }
        // Counted before the call and compared as a difference, so only the line written by this
        // case matters.
        const int logged = countLines(c.log);
        page->setFilePath("project1", "T1", c.module);
        // The handler would otherwise stay connected to the page and answer its later load
        // requests too.
        QObject::disconnect(refusal);
        ASSERT_EQ(tips()->dialogCount(), 1);
        EXPECT_EQ(shownTitle(), qobjectTr("Open module file"));
        EXPECT_EQ(shownText(), qobjectTr(c.text));
        EXPECT_EQ(countLines(c.log), logged + 1);
        EXPECT_EQ(page->moduleName(), "M1");
        EXPECT_EQ(page->modulePath(), path);
        EXPECT_EQ(page->editor()->toPlainText(), kMovesAndIfModule);
        EXPECT_EQ(page->editor()->moduleName(), "M1");
        EXPECT_EQ(GlobalConfig::getInstance()->getValue({"global", "compileFile"}).toString(), "M1");
    }
    // The next save still goes to the open module's own file.
    emit page->editor()->saveFile(kMovesAndIfModule + "\n");
    // M2 exists on file, so a save that followed the refused name instead of the open module would
    // have replaced this text.
    EXPECT_EQ(RobotRaskModel::getInstance()->getModuleText("project1", "T1", "M2"), "Func sub2()\nEndfunc");
}

// The size stays within 10 to 40, whichever way it is changed. The tools go by one point, so 14
// becomes 15 and 11 becomes 10, while 40 and 10 stay put; a direct request is clamped, so 9 gives
// 10 and 41 gives 40.
TEST_F(EditorPageTest, TheFontSizeStaysWithinItsBounds) {
    const struct {
        int start;
        int tool;  // -1: the size is asked for directly
        // Read only when tool is -1; the tool cases leave it at 0.
        int request;
        int expected;
    } cases[] = {
        {14, CodeEditerGroup::Amplify, 0, 15},
        {40, CodeEditerGroup::Amplify, 0, 40},
        {10, CodeEditerGroup::Reduce, 0, 10},
        {11, CodeEditerGroup::Reduce, 0, 10},
        {14, -1, 9, 10},
        {14, -1, 41, 40},
    };
    CodeEditerGroup* page = openPage(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " tool " << c.tool << " request " << c.request);
        // Each start size is itself within the bounds, so it is taken as it stands and the next
        // step alone decides the result.
        page->setFontSize(c.start);
        if (c.tool >= 0) {
            ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(c.tool)));
        } else {
            page->setFontSize(c.request);
        }
        EXPECT_EQ(page->fontSize(), c.expected);
        // The editor and the number column must share one size, or their rows would no longer
        // stand side by side.
        EXPECT_EQ(page->editor()->font().pointSize(), c.expected);
        EXPECT_EQ(page->lineNumbers()->font().pointSize(), c.expected);
        // The widest number of the column stays on one row in every size.
        EXPECT_EQ(page->lineNumbers()->maximumWidth(),
                  page->lineNumbers()->widthForDigits(page->lineNumberDigits()));
    }
}

// Numbers from 10 on stay on their row: one line each, beside the editor's row of the same number.
TEST_F(EditorPageTest, TheLineNumbersNeverWrap) {
    // One count for each width from one to four digits; 9 and 10 lie on either side of the first
    // widening.
    for (const int lines : {9, 10, 100, 1000}) {
        SCOPED_TRACE(testing::Message() << lines << " lines");
        QString body;
        // Starting at 2 leaves room for the Func and Endfunc lines: for 9 lines, i runs from 2 to
        // 8, which gives 7 body rows and 9 in all. Each value also equals the number of its own
        // line.
        for (int i = 2; i < lines; ++i) {
            body += QStringLiteral("    a = %1;\n").arg(i);
        }
        const QString module = QStringLiteral("N%1").arg(lines);
        ASSERT_TRUE(project_->writeModule("T1", module, "Func main()\n" + body + "Endfunc"));
        CodeEditerGroup* page = openPage(0);
        page->setFilePath("project1", "T1", module);
        CodeRow* numbers = page->lineNumbers();
        ASSERT_EQ(page->editor()->blockCount(), lines);
        ASSERT_EQ(numbers->document()->blockCount(), lines);
        // Lets pending events run, so that the layout is up to date before its rows are read.
        QCoreApplication::processEvents();
        // Each number on one row: the first rows, and the last rows once the editor is scrolled
        // to the end (the column lays out the rows it shows).
        auto expectOneLine = [numbers](int row) {
            const QTextBlock block = numbers->document()->findBlockByNumber(row);
            EXPECT_EQ(block.text(), QString::number(row + 1));
            ASSERT_NE(block.layout(), nullptr);
            EXPECT_EQ(block.layout()->lineCount(), 1) << "number " << row + 1;
        };
        // The shortest module has only 9 rows, hence the smaller of the two counts.
        for (int row = 0; row < std::min(lines, 10); ++row) {
            expectOneLine(row);
        }
        QScrollBar* bar = page->editor()->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        // The last row carries the widest number, so it is the first that would wrap in a column
        // that is too narrow.
        expectOneLine(lines - 1);
        // The widest number fits the viewport of the column.
        const QString widest = QString::number(lines);
        // The document margin takes room on both sides of the number, so it is added twice to the
        // text width.
        EXPECT_LE(QFontMetrics(numbers->document()->defaultFont()).horizontalAdvance(widest) +
                      2 * numbers->document()->documentMargin(),
                  numbers->viewport()->width())
            << widest.toStdString();
    }
}

// A page step is one row less than the rows in view, so one row of the old page stays visible
// after the step.
TEST_F(EditorPageTest, PagingMovesByTheRowsOfAPageLessOne) {
    QString text;
    for (int i = 0; i < 300; ++i) {
        text += QStringLiteral("    x = %1;\n").arg(i);
    }
    ASSERT_TRUE(project_->writeModule("T1", "M3", "Func big()\n" + text + "Endfunc"));
    CodeEditerGroup* page = openPage(0);
    page->setFilePath("project1", "T1", "M3");
    QCoreApplication::processEvents();
    CodeEditer* editor = page->editor();
    QTextDocument* document = editor->document();
    // The first block can stand for every row, because the editor does not wrap and so each block
    // is one line high.
    const float rowHeight =
        static_cast<float>(document->documentLayout()->blockBoundingRect(document->firstBlock()).height());
    ASSERT_GT(rowHeight, 0.0F);
    // A row that is only partly visible counts as a row. With a viewport of 300 and rows of 24,
    // 12.5 becomes 13, and a page step moves by 12.
    const int rows =
        static_cast<int>(std::ceil(static_cast<float>(editor->viewport()->height()) / rowHeight));
    // With two rows or fewer a page step would be one row at most, too little to tell paging from
    // plain line scrolling.
    ASSERT_GT(rows, 2);
    EXPECT_EQ(page->pageRows(), rows);
    // The vertical bar of a QPlainTextEdit counts in lines, not pixels, so its value can be
    // compared with row counts directly.
    QScrollBar* bar = editor->verticalScrollBar();
    bar->setValue(20);
    ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(CodeEditerGroup::NextPage)));
    EXPECT_EQ(bar->value(), 20 + rows - 1);
    EXPECT_EQ(page->lineNumbers()->verticalScrollBar()->value(), bar->value()) << "the numbers follow";
    ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(CodeEditerGroup::PreviousPage)));
    ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(CodeEditerGroup::PreviousPage)));
    // The first step back returns to 20 and the second goes one page above it, stopping at the
    // top. With 13 rows the bar goes 20, 32, 20, 8; with 30 rows it goes 20, 49, 20, 0.
    EXPECT_EQ(bar->value(), std::max(0, 20 - rows + 1));
}

// Takes a module from nine rows to ten and back, so that the number column has to widen by a digit
// and then narrow again.
TEST_F(EditorPageTest, TheLineNumbersFollowTheRowsAndWidenAtTheTenth) {
    ASSERT_TRUE(project_->writeModule("T1", "M9",
                                      "Func nine()\n    a = 1;\n    a = 2;\n    a = 3;\n    a = 4;\n"
                                      "    a = 5;\n    a = 6;\n    a = 7;\nEndfunc"));
    CodeEditerGroup* page = openPage(0);
    page->setFilePath("project1", "T1", "M9");
    CodeRow* numbers = page->lineNumbers();
    EXPECT_EQ(numbers->toPlainText(), "1\n2\n3\n4\n5\n6\n7\n8\n9");
    EXPECT_EQ(page->lineNumberDigits(), 1);
    EXPECT_EQ(numbers->maximumWidth(), numbers->widthForDigits(1));

    CodeEditer* editor = page->editor();
    editor->setCursorRow(3);
    ASSERT_TRUE(editor->addInstruction(QStringLiteral("a = 10;"), 2));
    editor->setCursorRow(4);
    ASSERT_EQ(editor->blockCount(), 10);
    EXPECT_EQ(numbers->toPlainText(), "1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    EXPECT_EQ(page->lineNumberDigits(), 2);
    EXPECT_EQ(numbers->maximumWidth(), numbers->widthForDigits(2));
    // Guards the width checks around it: if one and two digits gave the same width, they would
    // pass even for a column that never changed.
    EXPECT_GT(numbers->widthForDigits(2), numbers->widthForDigits(1));

    // Back to nine rows: the number 10 must disappear, and the room for its second digit with it.
    editor->deleteRows({4}, true);
    editor->setCursorRow(2);
    EXPECT_EQ(numbers->toPlainText(), "1\n2\n3\n4\n5\n6\n7\n8\n9");
    EXPECT_EQ(numbers->maximumWidth(), numbers->widthForDigits(1));
}

// Row keys are only counted while a page is shown; hiding it applies the sum to the cursor row and
// resets the count. Two pages of different kinds are open together, and both must collect the same
// keys independently.
TEST_F(EditorPageTest, ThePendantsRowKeysMoveTheShownEditorsRowOnHide) {
    CodeEditerGroup* full = openPage(0);
    CodeEditerGroup* viewer = openPage(2);
    Controller* controller = Controller::getInstance();
    // Rows count from 0 here, so the last one is the block count less one.
    const int last = full->editor()->blockCount() - 1;
    const struct {
        const char* name;
        int startRow;
        // The keys in the order they are pressed: true moves one row up and lowers the offset,
        // false moves one down and raises it.
        std::vector<bool> ups;
        int offset;
        // The row after hiding, wrapping at both ends: one up from row 0 lands on the last row,
        // one down from the last on row 0. In the first case the offset is 1 + 1 - 1 = 1, so row 2
        // becomes row 3.
        int endRow;
    } cases[] = {
        {"two down and one up", 2, {false, false, true}, 1, 3},
        {"one up from the first row", 0, {true}, -1, last},
        {"one down from the last row", last, {false}, 1, 0},
        {"no move", 2, {}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (CodeEditerGroup* page : {full, viewer}) {
            // The previous case ended by hiding both pages, and a hidden page would miss the keys
            // below.
            page->show();
            page->moveCursorToRow(c.startRow);
        }
        for (bool up : c.ups) {
            controller->moveCodeRow(up);
        }
        for (CodeEditerGroup* page : {full, viewer}) {
            // Must be read before hide(), which sets the offset back to 0.
            EXPECT_EQ(page->offsetNum(), c.offset) << page->kind();
            page->hide();
            EXPECT_EQ(page->offsetNum(), 0) << page->kind();
            EXPECT_EQ(page->editor()->getCurRow(), c.endRow) << page->kind();
        }
    }
    // A hidden page collects nothing.
    controller->moveCodeRow(false);
    EXPECT_EQ(full->offsetNum(), 0);
    EXPECT_EQ(viewer->offsetNum(), 0);
}

TEST_F(EditorPageTest, AFailedSaveIsLoggedAndShown) {
    CodeEditerGroup* page = openPage(0);
    const std::string line = "[CodeEditerGroup::connectSignals] Save Module File Fail. filePath=" +
                             page->modulePath().toStdString() + ", ErrorCode=50664";
    {
        // The limit of 8 makes the save fail partway. The braces keep the limit to this one save,
        // so it is over before the log and the module are read back.
        const FileSizeLimit fullDisk(8);
        emit page->editor()->saveFile(kMovesAndIfModule + "\n    x = 2;");
    }
    EXPECT_EQ(countLines(line), 1);
    // The operator sees the change, so is told that the file does not hold it.
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), qobjectTr("Save module file"));
    EXPECT_EQ(shownText(), qobjectTr("Save module file fail; the change is not on file."));
    // The earlier text must still be whole, neither cut short nor replaced by the text that failed
    // to save.
    EXPECT_EQ(RobotRaskModel::getInstance()->getModuleText("project1", "T1", "M1"), kMovesAndIfModule);
}

TEST_F(EditorPageTest, CompileStartsTheAsynchronousCompileOfTheProject) {
    CodeEditerGroup* page = openPage(0);
    ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(CodeEditerGroup::Compile)));
    // Both log lines are counted straight after the tap, with no wait in the test: one marks the
    // start, the other that every file compiled without errors.
    EXPECT_EQ(countLines("[CodeEditerGroup::compile].......................................start"), 1);
    EXPECT_EQ(countLines("[CodeEditerGroup::compile] Compile all files done, no errors, download project to "
                         "controller"),
              1);
}

}  // namespace
