// The program editor page: one tap's row refresh on a 3,000-row module with its line numbers,
// pointer column and cursor state (goal: at most 10 ms), on a statement row and in an If block.
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "app/core/mainwidgetstate.h"
#include "catalog/orders/ordermodel.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"

namespace {

QString largeModule() {
    QStringList lines{QStringLiteral("Func main()")};
    while (lines.size() < 2998) {
        lines << QStringLiteral("    If n == 1 Then")
              << QStringLiteral("        MoveL P1, V200, Zone0, Tool0;") << QStringLiteral("    Endif")
              << QStringLiteral("    n = n + 1;");
    }
    lines << QStringLiteral("Endfunc") << QString();
    return lines.join('\n');
}

void BM_RowRefreshOfATap(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    OrderModel::getInstance()->buildOrders();
    // A page without registration and side panel: the refresh and the cursor state alone.
    CodeEditerGroup page(nullptr, 1);
    page.resize(800, 480);
    page.editor()->loadCodeText(largeModule());
    // Column 5 of row 1501 is the If of a block, of row 1502 the order of a linear move.
    const int row = static_cast<int>(state.range(0));
    QTextCursor cursor(page.editor()->document()->findBlockByNumber(row));
    cursor.setPosition(cursor.position() + 5);
    page.editor()->setTextCursor(cursor);
    const int expected = page.codeCursor();
    for (auto _ : state) {
        page.updateCodeRow();
    }
    if (expected != (row == 1501 ? 4 : 2) || page.codeCursor() != expected) {
        state.SkipWithError("unexpected cursor state");
    }
}
BENCHMARK(BM_RowRefreshOfATap)->Arg(1501)->Arg(1502)->Unit(benchmark::kMillisecond);

}  // namespace
