// The change page's parameter form reads the order under the cursor on every cursor move (goal:
// at most 2 ms per read): a MoveJ line, and an If block of 200 lines with an Elseif head of two
// comparisons.
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "app/core/mainwidgetstate.h"
#include "catalog/datatypecatalog.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/ordercfgwidget.h"

namespace {

QString ifModule() {
    QStringList lines{QStringLiteral("Func main()"), QStringLiteral("    If a > 1 Then")};
    while (lines.size() < 100) {
        lines << QStringLiteral("        MoveJ p1, v100, z50, tool0;");
    }
    lines << QStringLiteral("    Elseif b and c Then");
    while (lines.size() < 200) {
        lines << QStringLiteral("        x = x + 1;");
    }
    lines << QStringLiteral("    Endif") << QStringLiteral("    MoveJ p1, v100, z50, tool0, Find f1;")
          << QStringLiteral("Endfunc");
    return lines.join('\n');
}

// Rows first..last selected as the editor group selects an order, then read again and again as
// after a move to another row.
void readOrder(benchmark::State& state, int first, int last) {
    MainWidgetState::loadMainWidget = true;
    buildDataTypeTable();
    CodeEditer editor(nullptr, 0);
    editor.loadCodeText(ifModule());
    editor.setCursorRow(first);
    std::vector<int> rows;
    for (int r = first; r <= last; ++r) {
        rows.push_back(r);
    }
    editor.setSelectRows(rows, false);
    OrderCfgWidget form(nullptr, false);
    for (auto _ : state) {
        form.clearLoaded();
        if (!form.loadChangeWidget()) {
            state.SkipWithError("the order was not read");
            break;
        }
        // The rows' replaced menu actions go as they go under the program's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_ReadMoveJLine(benchmark::State& state) {
    readOrder(state, 201, 201);
}
BENCHMARK(BM_ReadMoveJLine)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ReadMoveJLine, benchrun::timeAtMost(2), "the form reads a MoveJ line");

void BM_ReadIfBlockOf200Lines(benchmark::State& state) {
    readOrder(state, 1, 200);
}
BENCHMARK(BM_ReadIfBlockOf200Lines)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ReadIfBlockOf200Lines, benchrun::timeAtMost(2),
              "the form reads an Elseif head of a 200-line If");

}  // namespace
