// The candidate row on the shipped word list: the start-up cost of loading it, and one search of
// six typed letters with its items (goal: at most 1 ms each).
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <QApplication>

#include <memory>

#include "keyboard/chinesewidget.h"

namespace {

Murak::ChineseWidget& loadedList() {
    static std::unique_ptr<Murak::ChineseWidget> list = [] {
        auto l = std::make_unique<Murak::ChineseWidget>();
        l->loadDictionary();
        l->applyListSettings();
        return l;
    }();
    return *list;
}

void BM_LoadDictionary(benchmark::State& state) {
    for (auto _ : state) {
        Murak::ChineseWidget list;
        benchmark::DoNotOptimize(list.loadDictionary());
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_LoadDictionary, benchrun::timeAtMost(1), "the shipped word list loaded");

// "zhongg" and "shangh" stop at the 31st item; "zqqqqq" matches nothing and walks the whole
// bucket of z, the largest one.
void BM_SearchPinyin(benchmark::State& state, const char* typed) {
    Murak::ChineseWidget& list = loadedList();
    const QString text = QString::fromLatin1(typed);
    for (auto _ : state) {
        list.searchPinyin(text);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["items"] = list.count();
    state.counters["bucket"] = list.dictionary().value(text.left(1)).size();
}
BENCHMARK_CAPTURE(BM_SearchPinyin, zhongg, "zhongg")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchPinyin, shangh, "shangh")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchPinyin, miss_zqqqqq, "zqqqqq")->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_SearchPinyin, benchrun::timeAtMost(1), "six typed letters searched, with the items");

}  // namespace
