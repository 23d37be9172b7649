// The module formatter over the generated module of 10,000 lines (target 20 ms); a whole compile
// of a project holding it (target 100 ms), which refuses the module unchecked since no thread's
// code block holds it; a clean compile (every variable declared, no error) of the largest
// generated module a thread holds, its time also given per 10,000 lines (target 100 ms); and the
// opening of damaged modules of thousands of unclosed blocks (target under 1 s).
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <algorithm>
#include <cstdint>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "app/core/globalconfig.h"
#include "bench/program/generatedmodule.h"
#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "program/checker/codeparser.h"
#include "program/image/programlayout.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "tests/program/checker/casefolder.h"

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

// The editor's re-indent formats whatever it holds: the damaged module costs what its text does.
void BM_ScanUnclosedIfs450KB(benchmark::State& state) {
    const QString text = QStringLiteral("If i == 1 Then\n").repeated(30000);
    for (auto _ : state) {
        CodeParser parser(text, QStringLiteral("T1"), QStringLiteral("bench"));
        benchmark::DoNotOptimize(parser.scanCode());
    }
    state.SetLabel("30,000 unclosed If lines (450 KB); target under 1 s");
}
BENCHMARK(BM_ScanUnclosedIfs450KB)->Unit(benchmark::kMillisecond);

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
    state.SetLabel("10,000-line module, refused unchecked: no thread holds it; target 100 ms");
}
BENCHMARK(BM_WholeCompile)->Unit(benchmark::kMillisecond);

// A project "project1" in its own folder whose motion thread T1 holds the one module M1.
void projectWithModule(QTemporaryDir& dir, const QString& text) {
    GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
    RobotRaskModel::setDefaultProgramFolder(dir.path());
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString project = store->getCurProjectPath();
    QDir(project).mkpath(QStringLiteral("T1"));
    store->addThreadToJson(project, {"T1", "1", "1", "1"});
    QFile file(project + QStringLiteral("/T1/M1"));
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    file.close();
}

// Opening a project (its compile at start) whose module is `lines` unclosed blocks.
void openDamaged(benchmark::State& state, const QString& text, const char* label) {
    QTemporaryDir dir;
    projectWithModule(dir, text);
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->initVarTypeTable();
    model->initDefaultInitValues();
    const QString project = RobotRaskModel::getInstance()->getCurProjectPath();
    for (auto _ : state) {
        // The formatter's result would be saved: each round starts from the damaged text again.
        state.PauseTiming();
        QFile file(project + QStringLiteral("/T1/M1"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
        file.close();
        state.ResumeTiming();
        model->initProject(QStringLiteral("project1"), project, 0);
    }
    state.SetLabel(label);
}

void BM_OpenUnclosedIfs450KB(benchmark::State& state) {
    openDamaged(state, QStringLiteral("If i == 1 Then\n").repeated(30000),
                "30,000 unclosed If lines (450 KB), target under 1 s");
}
BENCHMARK(BM_OpenUnclosedIfs450KB)->Unit(benchmark::kMillisecond);

void BM_OpenUnclosedWhiles(benchmark::State& state) {
    openDamaged(state, QStringLiteral("While 1 == 1 Do\n").repeated(8000),
                "8,000 unclosed While lines (128 KB), target under 1 s");
}
BENCHMARK(BM_OpenUnclosedWhiles)->Unit(benchmark::kMillisecond);

void BM_OpenUnclosedWhilesWithinABlock(benchmark::State& state) {
    openDamaged(state, QStringLiteral("Func main()\n") + QStringLiteral("While 1 == 1 Do\n").repeated(2400),
                "2,400 unclosed While lines in main (38 KB, formatted and checked), target under 1 s");
}
BENCHMARK(BM_OpenUnclosedWhilesWithinABlock)->Unit(benchmark::kMillisecond);

// The generated routines after an empty main, as many as a thread's code block holds.
QString largestFittingModule(int& lines) {
    const QString full = module10k();
    QString text = QStringLiteral("Func main()\nEndfunc\n");
    lines = 2;
    int at = 0;
    // Routines of the generated module end at "Endfunc\n"; a margin leaves room for the formatter.
    const int limit = MurakRobot::ProgramArea::kMaxCodeTextBytes - 2000;
    while (true) {
        const int end = full.indexOf(QStringLiteral("Endfunc\n"), at);
        if (end < 0) {
            break;
        }
        const QString routine = full.mid(at, end + 8 - at);
        if ((text + routine).toUtf8().size() > limit) {
            break;
        }
        text += routine;
        lines += routine.count(QLatin1Char('\n'));
        at = end + 8;
    }
    return text;
}

void BM_CleanCompile(benchmark::State& state) {
    // The variables of the generated module, declared in the project's files.
    CaseFolder folder(QStringLiteral("T1"), QStringLiteral("M1"), true);
    if (!folder.valid()) {
        state.SkipWithError("the declared project could not be made");
        return;
    }
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString project = store->getCurProjectPath();
    store->delThreadFromJson(project, QStringLiteral("T1"));
    store->delThreadFromJson(project, QStringLiteral("T2"));
    QDir(project + QStringLiteral("/T2")).removeRecursively();
    store->addThreadToJson(project, {"T1", "1", "1", "1"});
    int lines = 0;
    const QString text = largestFittingModule(lines);
    QFile file(project + QStringLiteral("/T1/M1"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
    file.close();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QString errors;
    ProgramDataModel::setCompileErrorSink([&errors](const QString& shown) { errors = shown; });
    model->initProject(QStringLiteral("project1"), project, ProgramDataModel::CompileShowErrors);
    ProgramDataModel::setCompileErrorSink({});
    if (!errors.isEmpty()) {
        state.SkipWithError(("the module does not compile clean: " + errors.left(400)).toStdString().c_str());
        return;
    }
    bool clean = true;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        model->setCodeChange(true);
        clean = model->CompilingCode(false, false) && clean;
    }
    const double perRound =
        double(clock.nsecsElapsed()) / 1e6 / double(std::max<std::int64_t>(1, state.iterations()));
    state.counters["lines"] = lines;
    state.counters["clean"] = clean ? 1 : 0;
    state.counters["ms_per_10k_lines"] = perRound * 10000.0 / lines;
    state.SetLabel(
        "the largest generated module a thread holds, every variable declared; target 100 ms per 10,000 "
        "lines");
}
BENCHMARK(BM_CleanCompile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    buildAlarmTable();
    buildDataTypeTable();
    return benchrun::runBenchmarks(&argc, argv);
}
