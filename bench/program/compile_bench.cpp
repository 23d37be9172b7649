// The module formatter over the generated module of 10,000 lines (target 20 ms); a whole compile
// of the largest project the controller holds, five full threads, every variable declared
// (target 100 ms per 10,000 lines); a clean compile (every variable declared, no error) of the largest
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
#include <QRegularExpression>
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
BENCHRUN_GOAL(BM_ScanCode, benchrun::timeAtMost(20), "the formatter over 10,000 lines");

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
BENCHRUN_GOAL(BM_ScanUnclosedIfs450KB, benchrun::timeAtMost(1000), "30,000 unclosed If lines scanned");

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
BENCHRUN_GOAL(BM_OpenUnclosedIfs450KB, benchrun::timeAtMost(1000),
              "a damaged module of 30,000 unclosed Ifs opened");

void BM_OpenUnclosedWhiles(benchmark::State& state) {
    openDamaged(state, QStringLiteral("While 1 == 1 Do\n").repeated(8000),
                "8,000 unclosed While lines (128 KB), target under 1 s");
}
BENCHMARK(BM_OpenUnclosedWhiles)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_OpenUnclosedWhiles, benchrun::timeAtMost(1000),
              "a damaged module of unclosed Whiles opened");

void BM_OpenUnclosedWhilesWithinABlock(benchmark::State& state) {
    openDamaged(state, QStringLiteral("Func main()\n") + QStringLiteral("While 1 == 1 Do\n").repeated(2400),
                "2,400 unclosed While lines in main (38 KB, formatted and checked), target under 1 s");
}
BENCHMARK(BM_OpenUnclosedWhilesWithinABlock)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_OpenUnclosedWhilesWithinABlock, benchrun::timeAtMost(1000),
              "unclosed Whiles within a block opened");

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

// The generated module's routines in modules that each fill a thread's code block, each after an
// empty main routine of its own thread, for as many threads as a project has: the most code the
// controller holds. Only the motion thread, the first, may move: in the others each motion order
// is an assignment.
QStringList modulesOfTheWholeModule(int& lines) {
    const QString full = module10k();
    const int limit = MurakRobot::ProgramArea::kMaxCodeTextBytes - 2000;
    const QRegularExpression motion(QStringLiteral("^    (MoveJ|MoveL|MoveC|Jump|ArcL|ArcCEnd) [^\\n]*$"),
                                    QRegularExpression::MultilineOption);
    QStringList modules;
    const auto head = [&modules] {
        return modules.isEmpty() ? QStringLiteral("Func main()\nEndfunc\n")
                                 : QStringLiteral("Func main%1()\nEndfunc\n").arg(modules.size());
    };
    QString text = head();
    lines = 0;
    int at = 0;
    while (true) {
        const int end = full.indexOf(QStringLiteral("Endfunc\n"), at);
        if (end < 0) {
            break;
        }
        QString routine = full.mid(at, end + 8 - at);
        if (!modules.isEmpty()) {
            routine.replace(motion, QStringLiteral("    n = n + 1 ;"));
        }
        if ((text + routine).toUtf8().size() > limit) {
            modules << text;
            if (modules.size() == MurakRobot::ProgramArea::kCodeSlots) {
                return modules;
            }
            text = head();
            routine = full.mid(at, end + 8 - at).replace(motion, QStringLiteral("    n = n + 1 ;"));
        }
        text += routine;
        lines += routine.count(QLatin1Char('\n'));
        at = end + 8;
    }
    modules << text;
    return modules;
}

// The declared project of `folder` with thread i + 1 holding modules[i] as its module M1 (T1 the
// motion thread, run at start, as a project that runs does; T2 gone when no module is its),
// opened with its compile at start. False, the benchmark skipped, when it does not compile clean.
bool openedClean(benchmark::State& state, const CaseFolder& folder, const QStringList& modules,
                 const char* what) {
    if (!folder.valid()) {
        state.SkipWithError("the declared project could not be made");
        return false;
    }
    RobotRaskModel* store = RobotRaskModel::getInstance();
    const QString project = store->getCurProjectPath();
    store->delThreadFromJson(project, QStringLiteral("T1"));
    if (modules.size() < 2) {
        store->delThreadFromJson(project, QStringLiteral("T2"));
        QDir(project + QStringLiteral("/T2")).removeRecursively();
    }
    store->addThreadToJson(project, {"T1", "1", "1", "1"});
    for (int i = 0; i < modules.size(); ++i) {
        const QString thread = QStringLiteral("T%1").arg(i + 1);
        if (i >= 2) {
            QDir(project).mkpath(thread);
            store->addThreadToJson(project, {thread, "0", "0", "0"});
        }
        QFile file(project + QLatin1Char('/') + thread + QStringLiteral("/M1"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(modules.at(i).toUtf8());
        file.close();
    }
    QString errors;
    ProgramDataModel::setCompileErrorSink([&errors](const QString& shown) { errors = shown; });
    // The first compile writes the formatted modules; the measured ones read them unchanged.
    ProgramDataModel::getInstance()->initProject(QStringLiteral("project1"), project,
                                                 ProgramDataModel::CompileShowErrors);
    ProgramDataModel::setCompileErrorSink({});
    if (!errors.isEmpty()) {
        state.SkipWithError(
            (std::string(what) + " does not compile clean: " + errors.left(400).toStdString()).c_str());
        return false;
    }
    return true;
}

// A whole compile of the largest project the controller holds (five threads, each code block
// full of the generated module's routines), every variable declared: checked, compiled and clean.
// Its time is also given per 10,000 lines.
void BM_WholeCompile(benchmark::State& state) {
    CaseFolder folder(QStringLiteral("T1"), QStringLiteral("M1"), true);
    int lines = 0;
    const QStringList modules = modulesOfTheWholeModule(lines);
    if (!openedClean(state, folder, modules, "the project")) {
        return;
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        model->setCodeChange(true);
        if (!model->CompilingCode(false, false)) {
            state.SkipWithError("the compile refused the project");
            return;
        }
    }
    const double perRound =
        double(clock.nsecsElapsed()) / 1e6 / double(std::max<std::int64_t>(1, state.iterations()));
    state.counters["lines"] = lines;
    state.counters["threads"] = modules.size();
    state.counters["ms_per_10k_lines"] = perRound * 10000.0 / lines;
    state.SetLabel(std::to_string(lines) + " lines over " + std::to_string(modules.size()) +
                   " full threads, every variable declared");
}
BENCHMARK(BM_WholeCompile)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_WholeCompile, benchrun::counterAtMost("ms_per_10k_lines", 100, "ms"),
              "a whole compile of the largest project, per 10,000 lines");

void BM_CleanCompile(benchmark::State& state) {
    // The variables of the generated module, declared in the project's files.
    CaseFolder folder(QStringLiteral("T1"), QStringLiteral("M1"), true);
    int lines = 0;
    const QString text = largestFittingModule(lines);
    if (!openedClean(state, folder, {text}, "the module")) {
        return;
    }
    ProgramDataModel* model = ProgramDataModel::getInstance();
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
BENCHRUN_GOAL(BM_CleanCompile, benchrun::counterAtMost("ms_per_10k_lines", 100, "ms"),
              "a clean compile, per 10,000 lines");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    buildAlarmTable();
    buildDataTypeTable();
    return benchrun::runBenchmarks(&argc, argv);
}
