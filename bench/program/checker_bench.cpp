// The checker over a generated module of 10,000 lines (bench/program/generatedmodule.h).
// checkBlocks is measured on the whole module, tokenize alone beside it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

#include "bench/program/generatedmodule.h"
#include "catalog/alarmcatalog.h"
#include "program/checker/codeparser.h"

namespace {

void BM_Tokenize(benchmark::State& state) {
    const QString& text = module10k();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CodeParser::tokenize(text, QStringLiteral("bench")));
    }
    state.SetLabel("10,000 lines");
}
BENCHMARK(BM_Tokenize)->Unit(benchmark::kMillisecond);

void BM_CheckBlocks(benchmark::State& state) {
    const QString& text = module10k();
    for (auto _ : state) {
        CodeParser parser(text, QStringLiteral("T1"), QStringLiteral("bench"));
        benchmark::DoNotOptimize(parser.checkBlocks());
    }
    state.SetLabel("10,000 lines, target 50 ms");
}
BENCHMARK(BM_CheckBlocks)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    buildAlarmTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
