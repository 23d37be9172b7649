// The code editor's block search (the partner rows of If, While and For, the widening of rows
// to whole blocks) and the word under the cursor.
#include <QTextBlock>

#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "printers.h"

namespace {

// Checks how CodeEditer finds the rows that belong together as a block and the word at the cursor.
// The tests run through tables: a case loads a small module, asks the editor one question and
// compares the pair of rows or columns that comes back through the out parameters. Rows and
// columns count from 0, and the modules carry their row numbers as comments because the expected
// values refer to them. The queries depend on the loaded text and, for the word, on the cursor, so
// both are set before the call.
class CodeEditerBlocksTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        editor_ = new CodeEditer(window(), 1);
        editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    void placeCursor(int row, int column) {
        QTextCursor cursor(editor_->document()->findBlockByNumber(row));
        cursor.setPosition(cursor.position() + column);
        // textCursor works on copies, so the moved cursor takes effect only once it is handed back
        // to the editor.
        editor_->setTextCursor(cursor);
    }

    CodeEditer* editor_ = nullptr;
};

// The Endif in row 6 closes the inner If of row 4. A search from row 2 that took the first Endif
// would stop there instead of at row 8.
const QString kNestedIf = QStringLiteral(
    "Func main()\n"         // 0
    "    x = 0;\n"          // 1
    "    If a Then\n"       // 2
    "        x = 1;\n"      // 3
    "        If b Then\n"   // 4
    "            x = 2;\n"  // 5
    "        Endif\n"       // 6
    "        y = 1;\n"      // 7
    "    Endif\n"           // 8
    "Endfunc\n");           // 9, and the empty row 10

// The inner block is closed before the Else, so the Else in row 5 belongs to the If in row 2 and
// not to the nearer one in row 3.
const QString kElse = QStringLiteral(
    "Func main()\n"
    "    x = 0;\n"
    "    If a Then\n"  // 2
    "        If b Then\n"
    "        Endif\n"
    "    Else\n"  // 5
    "        x = 2;\n"
    "        y = 1;\n"
    "    Endif\n"  // 8
    "Endfunc\n");

// Row 3 is the one uncommented row inside the first block, so its #If and #Endif find no partner
// and answer with their own row. The second block is commented throughout, and the different
// column of the # in row 6 does not matter.
const QString kCommented = QStringLiteral(
    "Func main()\n"
    "    #If a Then\n"  // 1
    "    #    x = 1;\n"
    "         y = 2;\n"  // 3: not commented
    "    #Endif\n"       // 4
    "    #If b Then\n"   // 5
    "  #  x = 3;\n"
    "    #Endif\n"  // 7
    "Endfunc\n");

const QString kFor = QStringLiteral(
    "Func main()\n"
    "    For i From 1 To 3 Do\n"  // 1
    "        x = i;\n"
    "    Endfor");  // 3, the last line

// Two inner loops follow one another. From row 3 the number of open loops goes 1, 2 at row 4, 1 at
// row 5, 2 at row 7, 1 at row 8 and 0 at row 9, so two Endwhile rows are passed before the
// partner.
const QString kWhile = QStringLiteral(
    "Func main()\n"         // 0
    "    x = 0;\n"          // 1
    "    y = 0;\n"          // 2
    "    While a Do\n"      // 3
    "        While b Do\n"  // 4
    "        Endwhile\n"    // 5
    "        x = 1;\n"      // 6
    "        While c Do\n"  // 7
    "        Endwhile\n"    // 8
    "    Endwhile\n"        // 9
    "Endfunc\n");           // 10

TEST_F(CodeEditerBlocksTest, TheMatchersFindTheBlockOfTheTouchedKeyword) {
    enum Matcher { If, While, For };
    const struct {
        const char* name;
        QString module;
        Matcher matcher;
        const char* keyword;
        int row;
        bool commented;
        int start;
        int end;
    } cases[] = {
        {"If over a nested block", kNestedIf, If, "If", 2, false, 2, 8},
        {"the inner If", kNestedIf, If, "If", 4, false, 4, 6},
        {"Endif up to its If", kNestedIf, If, "Endif", 8, false, 2, 8},
        {"Else to its whole block", kElse, If, "Else", 5, false, 2, 8},
        {"a partly commented block", kCommented, If, "#If", 1, true, 1, 1},
        {"its commented Endif", kCommented, If, "#Endif", 4, true, 4, 4},
        {"a wholly commented block", kCommented, If, "#If", 5, true, 5, 7},
        {"an Endfor on the very last line", kFor, For, "For", 1, false, 1, 1},
        {"the same with a final line break", kFor + "\n", For, "For", 1, false, 1, 3},
        {"Endfor up", kFor + "\n", For, "Endfor", 3, false, 1, 3},
        {"While over an inner loop", kWhile, While, "While", 3, false, 3, 9},
        {"an inner Endwhile", kWhile, While, "Endwhile", 8, false, 7, 8},
        {"a word of no block", kWhile, While, "x", 6, false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor_->loadCodeText(c.module);
        // Preset to the answer expected for a word of no block, so that case holds whether the
        // matcher writes -1 or leaves the values alone.
        int start = -1;
        int end = -1;
        bool commentOnly = true;
        switch (c.matcher) {
            case If:
                editor_->matchIf(c.keyword, c.row, start, end, c.commented, commentOnly);
                break;
            case While:
                editor_->matchWhile(c.keyword, c.row, start, end, c.commented, commentOnly);
                break;
            case For:
                editor_->matchFor(c.keyword, c.row, start, end, c.commented, commentOnly);
                break;
        }
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.start, c.end));
    }
}

TEST_F(CodeEditerBlocksTest, ARangeWidensToTheBlocksBegunOrEndedInIt) {
    // Each end of the range moves out to the partner of a keyword inside it. Rows 5 and 6 of the
    // While module hold the Endwhile of row 4 and become 4 to 6; rows 6 and 3 hold the outer While
    // and become 3 to 9; rows 1 and 2 hold no keyword and stay. The rows may come in either order.
    const struct {
        QString module;
        std::vector<int> rows;
        int start;
        int end;
    } cases[] = {
        {kWhile, {5, 6}, 4, 6},    {kWhile, {6, 3}, 3, 9},    {kWhile, {7}, 7, 8},   {kWhile, {1, 2}, 1, 2},
        {kNestedIf, {3, 4}, 3, 6}, {kNestedIf, {6, 8}, 2, 8}, {kElse, {6, 5}, 2, 8}, {kElse, {2, 5}, 2, 8},
    };
    for (const auto& c : cases) {
        // The trace shows the first and the last row as one number: 506 stands for the rows 5 and
        // 6.
        SCOPED_TRACE(c.rows.front() * 100 + c.rows.back());
        editor_->loadCodeText(c.module);
        // No case expects row 0, so both values must really be written by the call.
        int start = 0;
        int end = 0;
        bool commentOnly = true;
        editor_->getBlockRange(c.rows, start, end, commentOnly);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.start, c.end));
    }
}

TEST_F(CodeEditerBlocksTest, TheCursorWordAndItsColumns) {
    // For a plain word the end is its last column: p1 takes 10 and 11. For a commented row it is
    // the length of the row: four blanks and the 16 characters of the comment give 20.
    const struct {
        const char* line;
        int column;
        const char* word;
        int start;
        int end;
    } cases[] = {
        {"    MoveJ p1, v100, z50, tool0;", 11, "p1", 10, 11},
        {"    MoveJ p1, v100, z50, tool0;", 6, "MoveJ", 4, 8},
        {"    MoveJ p1, v100, z50, tool0;", 10, "MoveJ", 4, 8},  // after a blank: the word before it
        {"    MoveJ p1, v100, z50, tool0;", 13, "MoveJ", 4, 8},  // on a separator: the row's order
        {"    Print \"a b c\";", 13, "\"a b c\"", 10, 16},       // inside quotes
        {"    #MoveJ p1, v100;", 12, "#MoveJ", 4, 20},           // a commented row
        {"  ##  x = 1;", 8, "#x", 2, 12},
        {"    // MoveJ a note", 9, "// MoveJ a note", 4, 19},
        {"    #", 5, "", -1, -1},
        {"", 0, "", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        editor_->loadCodeText(QStringLiteral("Func main()\n%1\nEndfunc").arg(c.line));
        placeCursor(1, c.column);
        // Starting from 0 makes the cases without a word prove that -1 is written for both
        // columns.
        int start = 0;
        int end = 0;
        EXPECT_EQ(editor_->getCursorWord(start, end), c.word);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.start, c.end));
    }
}

TEST_F(CodeEditerBlocksTest, RowKeywordsSeparatorsAndUniformComments) {
    editor_->loadCodeText(
        "Func main()\n  #If a Then\n    #x = 1;\n# MoveJ p1;\n    MoveJ p1, v100, z50, tool0;\n    x = 1;");
    // Commented rows have no keyword, and rows outside the text, 9 and -1, give an empty string
    // too.
    const struct {
        int row;
        const char* keyword;
    } rows[] = {{0, "Func"}, {1, ""}, {3, ""}, {4, "MoveJ"}, {5, "="}, {9, ""}, {-1, ""}};
    for (const auto& r : rows) {
        EXPECT_EQ(editor_->getRowKeyword(r.row), r.keyword) << r.row;
    }

    const QStringList separators = CodeEditer::getSeparatorWords();
    // The places are compared along with the words, so a word inserted into the list shifts the
    // indexes below.
    EXPECT_EQ(separators.mid(0, 3), (QStringList{"+", "-", "*"}));
    EXPECT_EQ(separators.indexOf("!"), 11);
    EXPECT_EQ(separators.indexOf("Till"), 12);
    EXPECT_EQ(separators.indexOf("Errorfunc"), 22);
    EXPECT_EQ(separators.mid(separators.size() - 3), (QStringList{"or", ",", ";"}));

    // With nothing selected the answer is false.
    EXPECT_FALSE(editor_->selectRowsSameNote());
    editor_->setSelectRows({3, 1}, false);
    EXPECT_TRUE(editor_->selectRowsSameNote()) << "indented or not, every row starts with #";
    // Row 2 is commented and row 4 is not, so the range is mixed.
    editor_->setSelectRows({2, 4}, false);
    EXPECT_FALSE(editor_->selectRowsSameNote());
    // Neither row is commented, which counts as uniform as well.
    editor_->setSelectRows({5, 4}, false);
    EXPECT_TRUE(editor_->selectRowsSameNote());
}

}  // namespace
