// The module formatter over the generated module of 10,000 lines (target 20 ms), and a whole
// compile of a project holding it: format, check, names, call nesting (target 100 ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/core/globalconfig.h"
#include "bench/program/generatedmodule.h"
#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "program/checker/codeparser.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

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

void BM_WholeCompile(benchmark::State& state) {
    QTemporaryDir dir;
    GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
    RobotRaskModel::setDefaultProgramFolder(dir.path());
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString project = store->getCurProjectPath();
    QDir(project).mkpath(QStringLiteral("T1"));
    store->addThreadToJson(project, {"T1", "1", "1", "1"});
    QFile file(project + QStringLiteral("/T1/M1"));
    file.open(QIODevice::WriteOnly);
    file.write(module10k().toUtf8());
    file.close();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->initVarTypeTable();
    model->initDefaultInitValues();
    // The first compile writes the formatted module; the measured ones read it unchanged.
    model->initProject(QStringLiteral("project1"), project, 0);
    for (auto _ : state) {
        model->setCodeChange(true);
        benchmark::DoNotOptimize(model->CompilingCode(false, false));
    }
    state.SetLabel("10,000-line module, target 100 ms");
}
BENCHMARK(BM_WholeCompile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    buildAlarmTable();
    buildDataTypeTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
