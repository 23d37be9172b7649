// The paged list in the event log's case: setting 3000 rows and one change of the search text
// (goal: the cost follows the shown page, not the row count; item widgets made are counted).
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <QApplication>

#include "widgets/buttongroup.h"
#include "widgets/logscrollareawidget.h"

namespace {

DynamicScrollAreaWidget::Rows logRows(int count) {
    DynamicScrollAreaWidget::Rows rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        rows.append({QString::number(i % 3 + 1), QString::number(20000 + i % 611),
                     QString("Event %1 of the log").arg(i),
                     QString("2026-12-%1 %2:%3:00")
                         .arg(1 + i % 28, 2, 10, QChar('0'))
                         .arg(i % 24, 2, 10, QChar('0'))
                         .arg(i % 60, 2, 10, QChar('0')),
                     "admin"});
    }
    return rows;
}

// Counts the item widgets a list makes.
class CountingLog : public LogScrollAreaWidget {
public:
    using LogScrollAreaWidget::LogScrollAreaWidget;
    void createItemWidget(const QStringList& row, int index) override {
        ++made;
        LogScrollAreaWidget::createItemWidget(row, index);
    }
    long made = 0;
};

void BM_SetItems3000(benchmark::State& state) {
    const DynamicScrollAreaWidget::Rows rows = logRows(3000);
    CountingLog list(16, 4);
    list.resize(800, 600);
    long rounds = 0;
    for (auto _ : state) {
        list.clearItems();
        list.setItems(rows);
        ++rounds;
        benchmark::DoNotOptimize(list.shownCount());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.counters["items_made_per_set"] = static_cast<double>(list.made) / static_cast<double>(rounds);
    state.counters["shown"] = list.shownCount();
}
BENCHMARK(BM_SetItems3000)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_SetItems3000, benchrun::counterAtMost("items_made_per_set", 16, "items"),
              "3,000 rows set: item widgets made follow the shown page");

// One search change over 3000 rows (the level column, a third of the rows match): the filter
// walks every row, the shown items are re-used.
void BM_SearchChange3000(benchmark::State& state) {
    CountingLog list(16, 4);
    list.resize(800, 600);
    list.setItems(logRows(3000));
    const long before = list.made;
    long rounds = 0;
    bool odd = false;
    for (auto _ : state) {
        list.setSearchText(odd ? "1" : "2");
        odd = !odd;
        ++rounds;
        benchmark::DoNotOptimize(list.filteredCount());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.counters["items_made_per_change"] =
        static_cast<double>(list.made - before) / static_cast<double>(rounds);
    state.counters["matches"] = list.filteredCount();
}
BENCHMARK(BM_SearchChange3000)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_SearchChange3000, benchrun::counterAtMost("items_made_per_change", 16, "items"),
              "one search change over 3,000 rows: item widgets made");

}  // namespace
