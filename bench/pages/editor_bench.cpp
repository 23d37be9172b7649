// The code editor: colouring one order row (goal: at most 50 us), and one change of a
// 3,000-row module with its digest and save request (goal: at most 2 ms per change). The search
// of one tap (goal: at most 5 ms): the Endif of an If that spans a 3,000-row module, and the
// word under the cursor on a long row; a deletion in that module with its revoke.
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "app/core/mainwidgetstate.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeediterhighlight.h"

namespace {

// Times single operations of a CodeEditer on generated module text. Each benchmark sets the static
// MainWidgetState flag and builds its own editor, so none depends on another having run. Text is
// loaded before the timed loop, and the loops that change it undo their change, so later rounds
// meet a module of the same size. Where a result is checked, a wrong one is reported through
// SkipWithError, so that a fast but failed operation does not pass as a figure.
void BM_HighlightOneOrderRow(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    CodeEditer editor(nullptr, 1);
    editor.loadCodeText(QStringLiteral("    MoveL Offs(p1,0,-1.5,20), v200, z10, tool0 Till;"));
    const QTextBlock row = editor.document()->firstBlock();
    for (auto _ : state) {
        editor.highlighter()->rehighlightBlock(row);
    }
}
BENCHMARK(BM_HighlightOneOrderRow)->Unit(benchmark::kMicrosecond);
// The goal is in milliseconds whatever unit the benchmark prints: 0.05 is 50 us.
BENCHRUN_GOAL(BM_HighlightOneOrderRow, benchrun::timeAtMost(0.05), "one order row coloured");

void BM_ChangeOfALargeModule(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    QStringList lines{QStringLiteral("Func main()")};
    // Rows 1 to 2998 between the Func and Endfunc rows make 3,000 in all.
    for (int i = 1; i < 2999; ++i) {
        lines << QStringLiteral("    MoveJ p%1, v100, z50, tool0;").arg(i);
    }
    lines << QStringLiteral("Endfunc");
    CodeEditer editor(nullptr, 1);
    editor.loadCodeText(lines.join('\n'));
    int saves = 0;
    // Connected after the load, so that only the save requests of the timed changes are counted.
    QObject::connect(&editor, &CodeEditer::saveFile, [&saves](const QString&) { ++saves; });
    QTextCursor cursor(editor.document()->findBlockByNumber(1500));
    cursor.movePosition(QTextCursor::EndOfBlock);
    bool insert = true;
    for (auto _ : state) {
        // Adding and removing one space by turns keeps the module from growing with the number of
        // rounds.
        if (insert) {
            cursor.insertText(QStringLiteral(" "));
        } else {
            cursor.deletePreviousChar();
        }
        insert = !insert;
    }
    // Equality catches both a change without a save request and one that asks twice.
    if (saves != static_cast<int>(state.iterations())) {
        state.SkipWithError("a change was not saved");
    }
}
BENCHMARK(BM_ChangeOfALargeModule)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ChangeOfALargeModule, benchrun::timeAtMost(2),
              "one change of a 3,000-row module with its digest and save request");

// Func main(), an If over every other row, nested blocks inside it, Endfunc and a final line break.
QString largeIfModule() {
    QStringList lines{QStringLiteral("Func main()"), QStringLiteral("    If a1 > 2 Then")};
    // Blocks of four rows follow the first two until the bound is passed: 2 + 4 * 749 = 2998 rows.
    while (lines.size() < 2996) {
        lines << QStringLiteral("        If b Then")
              << QStringLiteral("            MoveJ p1, v100, z50, tool0;") << QStringLiteral("        Endif")
              << QStringLiteral("        x = x + 1;");
    }
    // The empty last entry makes join end the text with a line break, which the document shows as
    // an empty last row.
    lines << QStringLiteral("    Endif") << QStringLiteral("Endfunc") << QString();
    return lines.join('\n');
}

void BM_MatchIfOverALargeModule(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    CodeEditer editor(nullptr, 1);
    editor.loadCodeText(largeIfModule());
    // Rows count from 0 and the outer Endif has Endfunc and the empty row below it: 3001 - 3 =
    // 2998.
    const int expected = editor.blockCount() - 3;
    for (auto _ : state) {
        int start = -1;
        // Reset in each round, so that an Endif found earlier cannot pass the check for a search
        // that finds nothing.
        int end = -1;
        bool commentOnly = true;
        editor.matchIf(QStringLiteral("If"), 1, start, end, false, commentOnly);
        if (end != expected) {
            state.SkipWithError("the Endif was not found");
            // SkipWithError does not leave a range-for loop by itself; without the break the
            // remaining rounds would still run.
            break;
        }
    }
}
BENCHMARK(BM_MatchIfOverALargeModule)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_MatchIfOverALargeModule, benchrun::timeAtMost(5),
              "the search of one tap: the Endif of an If over 3,000 rows");

void BM_CursorWordOnALongRow(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    CodeEditer editor(nullptr, 1);
    QString row = QStringLiteral("    x = a1");
    for (int i = 2; i < 200; ++i) {
        row += QStringLiteral(" + a%1").arg(i);
    }
    row += QLatin1Char(';');
    editor.loadCodeText(QStringLiteral("Func main()\n%1\nEndfunc\n").arg(row));
    QTextCursor cursor(editor.document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    // Three places left of the end of "a199;" the cursor stands between the 1 and the first 9,
    // inside the last word of the row.
    cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 3);
    // The moves above changed only this copy of the cursor; the editor has to be given it.
    editor.setTextCursor(cursor);
    for (auto _ : state) {
        int start = 0;
        int end = 0;
        benchmark::DoNotOptimize(editor.getCursorWord(start, end));
    }
}
BENCHMARK(BM_CursorWordOnALongRow)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_CursorWordOnALongRow, benchrun::timeAtMost(5),
              "the search of one tap: the word under the cursor on a long row");

void BM_DeleteAndRevokeInALargeModule(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    CodeEditer editor(nullptr, 1);
    const QString text = largeIfModule();
    editor.loadCodeText(text);
    for (auto _ : state) {
        // The revoke belongs to the timed round and brings the rows back, so the same row numbers
        // name the same rows next time.
        editor.deleteRowsRecorded({1500, 1503});
        editor.revokeModify();
    }
    // Compared once after the loop, which keeps the cost of reading the whole text out of the
    // figure.
    if (editor.toPlainText() != text) {
        state.SkipWithError("the revoke did not restore the module");
    }
}
BENCHMARK(BM_DeleteAndRevokeInALargeModule)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_DeleteAndRevokeInALargeModule, benchrun::timeAtMost(5),
              "a deletion in a 3,000-row module and its revoke, as one tap each");

}  // namespace
