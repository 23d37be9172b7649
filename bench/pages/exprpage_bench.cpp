// The expression page's variable panel rebuilt for one selection over 1,000 variables of one
// type: relabelling the buttons, then the find filter (goal: under 10 ms together).
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "app/core/mainwidgetstate.h"
#include "pages/editor/orderexprcfgwidget.h"

namespace {

// Measures how long OrderExprCfgWidget takes to show another list of variables and filter it.
// names() makes two lists of equal length with different stems, and rebuild() switches between
// them, so each timed round has to change the names shown. The two benchmarks differ only in the
// filter text they pass.
QStringList names(const QString& stem, int count) {
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        list << stem + QString::number(i);
    }
    return list;
}

void rebuild(benchmark::State& state, const QString& filter) {
    MainWidgetState::loadMainWidget = true;
    OrderExprCfgWidget form(nullptr);
    form.resize(800, 600);
    const QStringList first = names(QStringLiteral("n"), 1000);
    const QStringList second = names(QStringLiteral("m"), 1000);
    // Loaded once untimed, so that the first round already replaces a full panel; it therefore
    // starts with the second list.
    form.loadVar(first);
    bool even = true;
    for (auto _ : state) {
        form.loadVar(even ? second : first);
        form.filterVar(filter);
        even = !even;
    }
}

void BM_VarPanelOf1000Unfiltered(benchmark::State& state) {
    rebuild(state, QString());
}
BENCHMARK(BM_VarPanelOf1000Unfiltered)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_VarPanelOf1000Unfiltered, benchrun::timeAtMost(10),
              "the variable panel relabelled for one selection of 1,000");

void BM_VarPanelOf1000Filtered(benchmark::State& state) {
    // Twenty of the 1,000 names contain "12": n12, n112 to n912 by hundreds, and n120 to n129.
    rebuild(state, QStringLiteral("12"));
}
BENCHMARK(BM_VarPanelOf1000Filtered)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_VarPanelOf1000Filtered, benchrun::timeAtMost(10),
              "the variable panel relabelled and filtered");

}  // namespace
