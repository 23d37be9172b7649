// The I/O page's extended table: rebuilt for 16 modules of 32 inputs and 32 outputs (1,024 rows,
// 512 emulate switches), and one 500 ms redraw of the value cells in view of that table.
// Goals: under 300 ms and under 2 ms.
#include <QList>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "pages/operation/iotableview.h"

namespace {

constexpr int kModules = 16;
constexpr int kSignals = 32;

QList<ExternIOData> modules() {
    QList<ExternIOData> list;
    for (int i = 0; i < kModules; ++i) {
        list.append({static_cast<std::uint8_t>(i + 1), kSignals, kSignals});
    }
    return list;
}

void setUpTable(IOTableView& table) {
    table.setHeaderLabels({"name", "value", "note", "type", "emulate"}, 0);
    table.resize(1000, 480);
}

void BM_RebuildExtendedTable(benchmark::State& state) {
    IOTableView table(IOTableView::ExtendedKind, nullptr);
    setUpTable(table);
    const QList<ExternIOData> full = modules();
    for (auto _ : state) {
        state.PauseTiming();
        table.changeExtendedIO({});
        state.ResumeTiming();
        table.changeExtendedIO(full);
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_RebuildExtendedTable)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_RebuildExtendedTable, benchrun::timeAtMost(300), "the extended table of 1,024 rows rebuilt");

void BM_PeriodicRedrawOfTheRowsInView(benchmark::State& state) {
    IOTableView table(IOTableView::ExtendedKind, nullptr);
    setUpTable(table);
    table.changeExtendedIO(modules());
    table.show();
    for (auto _ : state) {
        table.realTimeRedraw(false);
    }
}
BENCHMARK(BM_PeriodicRedrawOfTheRowsInView)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_PeriodicRedrawOfTheRowsInView, benchrun::timeAtMost(2),
              "one 500 ms redraw of the cells in view");

}  // namespace
