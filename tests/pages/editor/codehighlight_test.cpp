// The colours of program text read from each row's formats, and the stepwise colouring of a
// loaded module on the one-second tick.
#include <QTextBlock>
#include <QTextLayout>

#include "app/core/globaltimermodel.h"
#include "app/main/myapplication.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeediterhighlight.h"
#include "printers.h"

namespace {

// The colour the highlighter gave the character; invalid when it gave none.
QColor colourAt(const QTextBlock& block, int column) {
    // A default QColor is invalid, which is what the caller gets when no range covers the column.
    QColor colour;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // The end is exclusive: a range starting at 4 with length 5 covers columns 4 to 8. Where
        // ranges overlap, the later one in the list decides.
        if (column >= range.start && column < range.start + range.length) {
            colour = range.format.foreground().color();
        }
    }
    return colour;
}

bool rowColoured(const CodeEditer& editor, int row) {
    // A row past the end yields an invalid block and counts as uncoloured; the validity test has
    // to come before layout() is used.
    const QTextBlock block = editor.document()->findBlockByNumber(row);
    return block.isValid() && !block.layout()->formats().isEmpty();
}

// One tick of the shared second, delivered to the highlighter alone.
void tick(CodeEditerHighlight* highlight) {
    emit GlobalTimerModel::getInstance()->timer1000_signals();
    // A queued slot call waits as a MetaCall event. Sending the posted events of this one receiver
    // runs it now, without turning the event loop.
    QCoreApplication::sendPostedEvents(highlight, QEvent::MetaCall);
}

const QColor kBlack(0, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kOrange(255, 165, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
// Left invalid on purpose of comparison: it equals what colourAt returns for a character without a
// format.
const QColor kNone;

using CodeHighlightTest = WidgetTest;

TEST_F(CodeHighlightTest, ColoursEachKindOfWord) {
    const struct {
        const char* row;
        // Counted from 0 with the indent included: in "    MoveJ p1" the word covers columns 4 to
        // 8, p is 10 and its digit 11.
        int column;
        QColor colour;
    } cases[] = {
        {"    MoveJ p1, v100, z50, tool0;", 4, kPurple},
        {"    MoveJ p1, v100, z50, tool0;", 8, kPurple},
        {"    MoveJ p1, v100, z50, tool0;", 11, kNone},  // the digit of p1
        {"    MoveL p1, v100, z50, tool0 Till;", 31, kPurple},
        {"# a note If 1", 0, kGreen},
        {"# a note If 1", 9, kGreen},
        {"    # a note # again", 13, kGreen},
        {"// a note If", 10, kGreen},
        {"    x = Offs(a1,-1.5);", 16, kOrange},  // the minus sign
        {"    x = Offs(a1,-1.5);", 19, kOrange},
        {"    x = Offs(a1,-1.5);", 14, kNone},  // the digit of a1
        {"    x = 2.5;", 8, kOrange},
        {"    ip = 192.168.0.10;", 9, kGreen},
        {"    ip = 192.168.0.10;", 20, kGreen},
        {"    Print \"If x\";", 11, kBlack},  // If in a string
        {"    Print \"If x\";", 4, kPurple},
        {"    Elseif x > 1 Then", 8, kBlue},  // one word, not Else and if
        {"    Elseif x > 1 Then", 17, kBlue},
        {"    Endwhile", 4, kBlue},
        {"Func main()", 0, kBlue},
        {"    x = 1; // not a note", 12, kNone},
        {"    x = 1; # not a note", 11, kNone},
    };
    CodeEditer editor(window(), 1);
    QString text;
    for (const auto& c : cases) {
        // Each case gets a row of its own, even when the text repeats, so the case index is also
        // the block number that the loop below counts up.
        text += QString::fromUtf8(c.row) + "\n";
    }
    editor.loadCodeText(text);
    EXPECT_FALSE(rowColoured(editor, 0)) << "a loaded text waits for the tick";
    editor.highlighter()->rehighlight();
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " @" + std::to_string(c.column));
        EXPECT_EQ(colourAt(editor.document()->findBlockByNumber(row++), c.column), c.colour);
    }

    // Nothing is coloured while the program is busy.
    MyApplication::loadMainWidget = false;
    // Row 0 was coloured by the pass above, so this shows that a pass with the flag down also
    // takes old formats away. The flag is static and goes back up at once, or later tests would
    // run with colouring off.
    editor.highlighter()->rehighlight();
    MyApplication::loadMainWidget = true;
    EXPECT_FALSE(rowColoured(editor, 0));
}

TEST_F(CodeHighlightTest, TheWordPatternEndsWithAnEmptyAlternative) {
    // A bar follows every word, the last one too, so the group can also match nothing at a word
    // boundary. An empty list leaves just the empty group.
    EXPECT_EQ(CodeEditerHighlight::buildWordPattern({"If", "While"}), "\\b(If|While|)\\b");
    EXPECT_EQ(CodeEditerHighlight::buildWordPattern({}), "\\b()\\b");
}

TEST_F(CodeHighlightTest, ALoadedModuleIsColouredFiftyRowsATick) {
    CodeEditer editor(window(), 1);
    QStringList lines;
    for (int i = 0; i < 120; ++i) {
        lines << QStringLiteral("    MoveJ p%1, v100, z50, tool0;").arg(i);
    }
    // Joining adds no line break after the last row, so 120 lines make exactly 120 blocks,
    // numbered 0 to 119.
    editor.loadCodeText(lines.join('\n'));
    CodeEditerHighlight* highlight = editor.highlighter();
    ASSERT_EQ(editor.blockCount(), 120);
    EXPECT_TRUE(highlight->isStepping());
    EXPECT_FALSE(rowColoured(editor, 0));

    const struct {
        int lastColoured;
        bool stepping;
    } ticks[] = {{50, true}, {100, true}, {119, true}, {119, false}};
    // The first tick reaches row 50, the second row 100 and the third the last row, 119. Stepping
    // is still on after the third; the fourth tick finds nothing left and ends it. Row 120 does
    // not exist, so rowColoured answers false for it.
    for (const auto& t : ticks) {
        tick(highlight);
        SCOPED_TRACE(t.lastColoured);
        EXPECT_TRUE(rowColoured(editor, t.lastColoured));
        EXPECT_FALSE(rowColoured(editor, t.lastColoured + 1));
        EXPECT_EQ(highlight->isStepping(), t.stepping);
    }
    EXPECT_EQ(colourAt(editor.document()->findBlockByNumber(119), 4), kPurple);
    // A new text starts a new pass.
    editor.loadCodeText(lines.mid(0, 10).join('\n'));
    EXPECT_TRUE(highlight->isStepping());
    // The earlier pass ended behind row 119; without going back to 0 the ten new rows would be
    // passed over. One tick then colours them and a second one ends the pass.
    EXPECT_EQ(highlight->nextRow(), 0);
    tick(highlight);
    tick(highlight);
    EXPECT_FALSE(highlight->isStepping());
}

}  // namespace
