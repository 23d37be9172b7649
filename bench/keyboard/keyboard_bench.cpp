// The candidate row on the shipped word list. What an operator feels is the first pinyin letter
// typed: the keyboard reads its word list then, and shows the letter's candidates (goal: at most
// 100 ms, cold, the first letter of the process; and again on a keyboard made afresh, warm). The
// word list loaded alone is printed beside them; one search of six typed letters with its items
// (goal: at most 1 ms each).
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

#include "keyboard/chinesewidget.h"
#include "keyboard/keyboard.h"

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

// The first letter typed on a full keyboard in pinyin input, through the keyboard's own path for a
// key press: in the run's first call, the first in the process. Registered first, so that no other
// benchmark has read the word list before.
void firstLetter(benchmark::State& state) {
    for (auto _ : state) {
        Murak::Keyboard keyboard(nullptr, 600, 200);
        keyboard.switchEnOrCh();
        if (!keyboard.chineseMode()) {
            state.SkipWithError("the keyboard did not switch to pinyin input");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        keyboard.onButtonPressed(Qt::Key_Z, QStringLiteral("z"));
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        // The typed letter itself and at least one word.
        if (keyboard.candidateList()->count() < 2) {
            state.SkipWithError("the first letter brought no candidates");
            return;
        }
        state.counters["items"] = keyboard.candidateList()->count();
    }
}

void BM_FirstLetterTypedCold(benchmark::State& state) {
    firstLetter(state);
}
BENCHMARK(BM_FirstLetterTypedCold)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_FirstLetterTypedCold, benchrun::timeAtMost(100),
              "the first pinyin letter typed, the first in the process: word list read, candidates shown");

void BM_FirstLetterTypedWarm(benchmark::State& state) {
    firstLetter(state);
}
BENCHMARK(BM_FirstLetterTypedWarm)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_FirstLetterTypedWarm, benchrun::timeAtMost(100),
              "the first pinyin letter typed on a keyboard made afresh");

void BM_LoadDictionary(benchmark::State& state) {
    for (auto _ : state) {
        Murak::ChineseWidget list;
        benchmark::DoNotOptimize(list.loadDictionary());
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_LoadDictionary, benchrun::yardstick(),
              "the shipped word list loaded alone, without a keyboard");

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
