// The parameter table's rebuild per robot model and its row lookups.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>

#include "params/paramtable.h"
#include "params/rbparamodel.h"

namespace {

// One rebuild for the robot type code of the first argument; the second loads the Chinese
// translation first.
void rebuild(benchmark::State& state) {
    const qint16 code = static_cast<qint16>(state.range(0));
    QTranslator chinese;
    const bool translated = state.range(1) != 0;
    if (translated) {
        if (!chinese.load(QStringLiteral(TOLVANE_PROGRAM_DIR "/Tolvane_zh_CN.qm"))) {
            state.SkipWithError("no Chinese translation built");
            return;
        }
        QCoreApplication::installTranslator(&chinese);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildParamTable(code));
    }
    state.counters["rows"] = static_cast<double>(paramTable().size());
    if (translated) {
        QCoreApplication::removeTranslator(&chinese);
    }
}
BENCHMARK(rebuild)
    ->ArgsProduct({{1, 2, 4, 5, 6, 10, 13, 14, 15}, {0, 1}})
    ->ArgNames({"code", "chinese"})
    ->Unit(benchmark::kMillisecond);

void rowsOfGroupSixAxis(benchmark::State& state) {
    RbParaModel model;
    model.changeRobotType(6, true);
    for (auto _ : state) {
        QVector<RobotPara*> rows;
        benchmark::DoNotOptimize(model.rowsOfGroup(QStringLiteral("JointDecTimeMax"), rows));
    }
}
BENCHMARK(rowsOfGroupSixAxis)->Unit(benchmark::kMicrosecond);

void findRowSixAxis(benchmark::State& state) {
    RbParaModel model;
    model.changeRobotType(6, true);
    for (auto _ : state) {
        RobotPara* row = nullptr;
        benchmark::DoNotOptimize(model.findRow(QStringLiteral("JointDecTimeMax"), QStringLiteral("J6"), row));
    }
}
BENCHMARK(findRowSixAxis)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
