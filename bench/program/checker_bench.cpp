// The checker over a generated module of 10,000 lines (bench/program/generatedmodule.h).
// checkBlocks is measured on the whole module, its variables declared in the model so that every
// operand is followed to its type; tokenize alone beside it.
// Goals, as each label states them: BM_Tokenize <= 50 ms with the checker.
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <QCoreApplication>
#include <QStringList>

#include "bench/program/generatedmodule.h"
#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "program/checker/codeparser.h"
#include "tests/program/checker/casefolder.h"

namespace {

void BM_Tokenize(benchmark::State& state) {
    const QString& text = module10k();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CodeParser::tokenize(text, QStringLiteral("bench")));
    }
    state.SetLabel("10,000 lines; goal: <= 50 ms with the checker");
}
BENCHMARK(BM_Tokenize)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_Tokenize, benchrun::timeAtMost(50), "10,000 lines tokenised with the checker");

void BM_CheckBlocks(benchmark::State& state) {
    const QString& text = module10k();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    int errors = 0;
    for (auto _ : state) {
        CodeParser parser(text, QStringLiteral("T1"), QStringLiteral("bench"));
        errors = parser.checkBlocks().size();
        benchmark::DoNotOptimize(errors);
        // The next round meets a module without routines or labels, as a fresh compile does.
        state.PauseTiming();
        for (const QString& routine : model->getModuleFuncNames(QStringLiteral("bench"))) {
            model->delFunction(routine, QStringLiteral("bench"));
        }
        state.ResumeTiming();
    }
    state.counters["errors"] = errors;  // 0: every line is checked to its end
    state.SetLabel("10,000 lines, target 50 ms");
}
BENCHMARK(BM_CheckBlocks)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_CheckBlocks, benchrun::timeAtMost(50), "10,000 lines, their blocks checked");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    buildAlarmTable();
    buildDataTypeTable();
    CaseFolder folder(QStringLiteral("T1"), QStringLiteral("bench"), true);
    if (!folder.valid()) {
        return 1;
    }
    return benchrun::runBenchmarks(&argc, argv);
}
