// The monitor pages' case: one refresh of a parameter table of 15 keys × 6 rows in which every
// value changed.
// Goals, as each label states them: BM_RefreshTableOf15KeysBy6RowsAllChanged <= 5 ms, a twentieth
// of the 100 ms refresh.
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <QApplication>

#include "params/paramtable.h"
#include "params/rbparamodel.h"
#include "widgets/datatableview.h"

namespace {

constexpr int kKeys = 15;
constexpr int kRowsPerKey = 6;

// The framework may call a benchmark function more than once to settle its iteration count, so the
// static key list doubles as the marker that the rows exist; without it each call would append
// another 90 rows to the shared table.
QStringList addRows() {
    static QStringList keys;
    if (!keys.isEmpty()) {
        return keys;
    }
    RbParaModel::getInstance()->changeRobotType(6, true);
    for (int k = 0; k < kKeys; ++k) {
        const QString group = QStringLiteral("BenchTable%1").arg(k);
        keys << group;
        for (int i = 0; i < kRowsPerKey; ++i) {
            RobotPara row(QStringLiteral("robDHMacPara"), QStringLiteral("float"), QStringLiteral("0"), true,
                          static_cast<qint16>(i));
            // Gives the rows consecutive ids without overlap: key 0 takes 21000 to 21005, key 1
            // starts at 21006, and the last row (k = 14, i = 5) gets 21089, well inside qint16.
            row.id = static_cast<qint16>(21000 + k * kRowsPerKey + i);
            row.group = group;
            row.name = QStringLiteral("Value%1").arg(i);
            row.unit = QStringLiteral("mm");
            paramTable().push_back(row);
        }
    }
    return keys;
}

void BM_RefreshTableOf15KeysBy6RowsAllChanged(benchmark::State& state) {
    const QStringList keys = addRows();
    DataTableView table(nullptr, 2);
    table.loadWidget(keys, 0, {}, QString());
    int pass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++pass;
        for (RobotPara* row : table.rows()) {
            // Alternating by pass makes each value differ from the one before: pass 1 writes 2.25,
            // pass 2 writes 1.5. Writing the texts happens while the timer is paused, so only the
            // refresh counts.
            row->value = QString::number(pass % 2 == 0 ? 1.5 : 2.25);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(table.refresh());
    }
    state.SetLabel("goal: <= 5 ms, a twentieth of the 100 ms refresh");
}
BENCHMARK(BM_RefreshTableOf15KeysBy6RowsAllChanged)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_RefreshTableOf15KeysBy6RowsAllChanged, benchrun::timeAtMost(5),
              "a twentieth of the 100 ms refresh");

}  // namespace
