// The event-log list: the 3000 records of "entire" loaded into the list (rows made, sorted
// newest first, the first rows shown), and one new record put on top of a full list, which
// pushes the oldest row out. Goals: under 100 ms and under 2 ms.
#include <QList>
#include <QStringList>
#include <memory>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "widgets/logscrollareawidget.h"

namespace {

constexpr int kRows = 3000;

QStringList row(int i) {
    const QString time = QStringLiteral("2026-03-%1 %2:%3:%4.%5")
                             .arg(1 + i / 86400 % 28, 2, 10, QLatin1Char('0'))
                             .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                             .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(i % 60, 2, 10, QLatin1Char('0'))
                             .arg(i % 1000);
    return {QString::number(i % 3), QString::number(i % 2 == 0 ? i : 100000 + i),
            QStringLiteral("event record %1").arg(i), time, QStringLiteral("operator")};
}

QList<QStringList> rows() {
    QList<QStringList> all;
    // The database's order: oldest first.
    for (int i = 0; i < kRows; ++i) {
        all.append(row(i));
    }
    return all;
}

void BM_LoadEntireIntoTheList(benchmark::State& state) {
    const QList<QStringList> all = rows();
    LogScrollAreaWidget list(16, 4);
    list.resize(1000, 480);
    for (auto _ : state) {
        list.setItems(all);
        benchmark::DoNotOptimize(list.shownCount());
    }
}
BENCHMARK(BM_LoadEntireIntoTheList)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_LoadEntireIntoTheList, benchrun::timeAtMost(100), "3,000 records loaded into the list");

void BM_InsertIntoAFullList(benchmark::State& state) {
    LogScrollAreaWidget list(16, 4);
    list.resize(1000, 480);
    const auto full = rows();
    int next = kRows;
    for (auto _ : state) {
        // Each insert shows one more row, so every round starts again from a full list with one page shown.
        state.PauseTiming();
        list.setItems(full);
        state.ResumeTiming();
        list.addItem(row(next++), 0);
        while (list.rows().size() > kRows) {
            list.removeItem(kRows);
        }
    }
}
BENCHMARK(BM_InsertIntoAFullList)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_InsertIntoAFullList, benchrun::timeAtMost(2), "one new record on top of a full list");

}  // namespace
