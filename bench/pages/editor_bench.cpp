// The code editor: colouring one order row (goal: at most 50 us), and one change of a
// 3,000-row module with its digest and save request (goal: at most 2 ms per change).
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "app/core/mainwidgetstate.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeediterhighlight.h"

namespace {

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

void BM_ChangeOfALargeModule(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    QStringList lines{QStringLiteral("Func main()")};
    for (int i = 1; i < 2999; ++i) {
        lines << QStringLiteral("    MoveJ p%1, v100, z50, tool0;").arg(i);
    }
    lines << QStringLiteral("Endfunc");
    CodeEditer editor(nullptr, 1);
    editor.loadCodeText(lines.join('\n'));
    int saves = 0;
    QObject::connect(&editor, &CodeEditer::saveFile, [&saves](const QString&) { ++saves; });
    QTextCursor cursor(editor.document()->findBlockByNumber(1500));
    cursor.movePosition(QTextCursor::EndOfBlock);
    bool insert = true;
    for (auto _ : state) {
        if (insert) {
            cursor.insertText(QStringLiteral(" "));
        } else {
            cursor.deletePreviousChar();
        }
        insert = !insert;
    }
    if (saves != static_cast<int>(state.iterations())) {
        state.SkipWithError("a change was not saved");
    }
}
BENCHMARK(BM_ChangeOfALargeModule)->Unit(benchmark::kMillisecond);

}  // namespace
