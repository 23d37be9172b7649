// The module formatter over the generated module of 10,000 lines (target 20 ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/program/generatedmodule.h"
#include "program/checker/codeparser.h"

namespace {

void BM_ScanCode(benchmark::State& state) {
    const QString& text = module10k();
    for (auto _ : state) {
        CodeParser parser(text, QStringLiteral("T1"), QStringLiteral("bench"));
        benchmark::DoNotOptimize(parser.scanCode());
    }
    state.SetLabel("10,000 lines, target 20 ms");
}
BENCHMARK(BM_ScanCode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
