// A settings grid of 60 float rows: building it (row widgets and their line edits) and one
// refresh in which every value changed, the cost behind the grids' 100 ms refreshes.
// Goals, as each label states them: BM_BuildGridOf60Rows <= 150 ms, a page's first open;
// BM_RefreshGridOf60RowsAllChanged <= 5 ms, a twentieth of the 100 ms refresh.
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <QApplication>

#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "widgets/gridwidget.h"

namespace {

constexpr int kRows = 60;
const char* const kGroup = "BenchRows";

// Sixty float rows of one group at the end of the table.
void addRows() {
    static bool added = false;
    if (added) {
        return;
    }
    added = true;
    RbParaModel::getInstance()->changeRobotType(6, true);
    for (int i = 0; i < kRows; ++i) {
        RobotPara row(QStringLiteral("robDHMacPara"), QStringLiteral("float"), QStringLiteral("0"), true,
                      static_cast<qint16>(i % 11));
        row.id = static_cast<qint16>(20000 + i);
        row.group = QString::fromLatin1(kGroup);
        row.name = QStringLiteral("Value%1").arg(i);
        row.unit = QStringLiteral("mm");
        row.widgetType = 10;
        row.minValue = QStringLiteral("-1000");
        row.maxValue = QStringLiteral("1000");
        paramTable().push_back(row);
    }
}

void BM_BuildGridOf60Rows(benchmark::State& state) {
    addRows();
    for (auto _ : state) {
        GridWidget_H grid(QString::fromLatin1(kGroup), nullptr);
        grid.build();
        benchmark::DoNotOptimize(grid.managedCount());
    }
    state.SetLabel("goal: <= 150 ms, a page's first open");
}
BENCHMARK(BM_BuildGridOf60Rows)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_BuildGridOf60Rows, benchrun::timeAtMost(150), "a page's first open");

void BM_RefreshGridOf60RowsAllChanged(benchmark::State& state) {
    addRows();
    GridWidget_H grid(QString::fromLatin1(kGroup), nullptr);
    grid.build();
    int pass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++pass;
        for (RobotPara* row : grid.rows()) {
            row->value = QString::number(pass % 2 == 0 ? 1.5 : 2.25);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid.refresh());
    }
    state.SetLabel("goal: <= 5 ms, a twentieth of the 100 ms refresh");
}
BENCHMARK(BM_RefreshGridOf60RowsAllChanged)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_RefreshGridOf60RowsAllChanged, benchrun::timeAtMost(5), "a twentieth of the 100 ms refresh");

}  // namespace
