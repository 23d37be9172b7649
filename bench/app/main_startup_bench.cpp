// Time from starting the pendant program to its main window being shown (offscreen), and its
// resident memory at that moment, in a program folder of its own; and its whole run against the
// home floor's in instructions, counted by callgrind. The home floor does what the start-up
// sequence cannot leave out and shows a first screen like the home screen (bench/app/start_floor.cpp);
// its screen census (visible widgets, push buttons, labels, pictures) is compared with the
// pendant's home screen on every run, and a floor that is no longer alike fails the benchmark.
// The empty-window floors (a bare window, the start floor) are printed beside it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchrun.h"

namespace {

QTemporaryDir& programFolder() {
    static QTemporaryDir dir;
    static bool ready = false;
    if (!ready) {
        // The start-up floor reads the translation from beside itself, as the pendant does.
        for (const auto& [from, name] :
             {std::pair{TOLVANE_EXE, "Tolvane"}, std::pair{TOLVANE_START_FLOOR, "start_floor"},
              std::pair{TOLVANE_HOME_FLOOR, "home_floor"}}) {
            QFile::copy(from, dir.filePath(name));
            QFile::setPermissions(dir.filePath(name),
                                  QFile::permissions(dir.filePath(name)) | QFileDevice::ExeOwner);
        }
        for (const char* qm : {"Tolvane_zh_CN.qm", "Tolvane_en_tr.qm"}) {
            QFile::copy(QString(TOLVANE_PROGRAM_DIR) + "/" + qm, dir.filePath(qm));
        }
        ready = true;
    }
    return dir;
}

struct Run {
    bool shown = false;
    double wallMs = 0;  // from the start of the process to the reported window, seen from here
    double cpuMs = 0;   // CPU time of the process when its window was shown
    double peakKb = 0;  // its peak resident memory then
    double rssKb = 0;
    QString out;
    // The shown window's census: visible widgets, push buttons, labels, pictures.
    std::vector<int> census;
};

const char* const kCensusNames[] = {"visible widgets", "push buttons", "labels", "pictures"};

std::vector<int> censusOf(const QString& out) {
    const QRegularExpressionMatch m =
        QRegularExpression("TOLVANE_SCREEN visible=(\\d+) buttons=(\\d+) labels=(\\d+) pictures=(\\d+)")
            .match(out);
    if (!m.hasMatch()) {
        return {};
    }
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
}

Run runOnce(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    Run run;
    qint64 shownAfter = -1;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        process.waitForReadyRead(100);
        run.out += QString::fromUtf8(process.readAllStandardOutput());
        if (shownAfter < 0 && run.out.contains("TOLVANE_SHOWN")) {
            shownAfter = clock.nsecsElapsed();
        }
        if (clock.elapsed() > 60000) {
            process.kill();
            break;
        }
    }
    process.waitForFinished(10000);
    const QRegularExpressionMatch m =
        QRegularExpression(
            "TOLVANE_SHOWN elapsed_ms=\\d+ rss_kb=(\\d+) link=\\d+ cpu_ms=([\\d.]+) peak_kb=(\\d+)")
            .match(run.out);
    if (shownAfter < 0 || !m.hasMatch()) {
        return run;
    }
    run.shown = true;
    run.wallMs = static_cast<double>(shownAfter) / 1e6;
    run.rssKb = m.captured(1).toDouble();
    run.cpuMs = m.captured(2).toDouble();
    run.peakKb = m.captured(3).toDouble();
    run.census = censusOf(run.out);
    return run;
}

constexpr int kRuns = 7;

// Means over the runs of one program, reported as counters.
void measure(benchmark::State& state, const QString& program, const QStringList& arguments,
             Run* last = nullptr) {
    QTemporaryDir& dir = programFolder();
    double cpu = 0, peak = 0, rss = 0;
    int runs = 0;
    for (auto _ : state) {
        const Run run = runOnce(program, arguments, dir.path());
        if (!run.shown) {
            state.SkipWithError("the program did not report its window");
            return;
        }
        state.SetIterationTime(run.wallMs / 1e3);
        cpu += run.cpuMs;
        peak += run.peakKb;
        rss += run.rssKb;
        ++runs;
        if (last != nullptr) {
            *last = run;
        }
    }
    state.counters["cpu_ms"] = cpu / runs;
    state.counters["peak_kb"] = peak / runs;
    state.counters["rss_kb"] = rss / runs;
}

struct Means {
    double cpuMs = 0;
    double peakKb = 0;
    std::vector<int> census;
};
Means& bareMeans() {
    static Means means;
    return means;
}
Means& homeFloorMeans() {
    static Means means;
    return means;
}

void BM_BareWindow(benchmark::State& state) {
    measure(state, TOLVANE_BARE_WINDOW, {});
    bareMeans().cpuMs = state.counters["cpu_ms"];
    bareMeans().peakKb = state.counters["peak_kb"];
}
BENCHMARK(BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHRUN_GOAL(BM_BareWindow, benchrun::yardstick(), "a bare Qt window shown: the floor of any window");

// What the start-up sequence cannot leave out (translation, font, splash with its steps, style
// sheet), on a bare window: the part of the pendant's start-up that no page or model causes.
void BM_StartFloor(benchmark::State& state) {
    measure(state, programFolder().filePath("start_floor"), {});
    if (bareMeans().cpuMs > 0) {
        state.counters["cpu_x_bare"] = state.counters["cpu_ms"] / bareMeans().cpuMs;
        state.counters["peak_mb_over_bare"] = (state.counters["peak_kb"] - bareMeans().peakKb) / 1024.0;
    }
}
BENCHMARK(BM_StartFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHRUN_GOAL(BM_StartFloor, benchrun::yardstick(),
              "what the start-up sequence cannot leave out, on a bare window");

// The same on a first screen like the home screen: the floor the pendant's start-up is held to.
void BM_HomeFloor(benchmark::State& state) {
    Run last;
    measure(state, programFolder().filePath("home_floor"), {}, &last);
    homeFloorMeans().cpuMs = state.counters["cpu_ms"];
    homeFloorMeans().census = last.census;
    if (bareMeans().cpuMs > 0) {
        state.counters["cpu_x_bare"] = state.counters["cpu_ms"] / bareMeans().cpuMs;
    }
}
BENCHMARK(BM_HomeFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHRUN_GOAL(BM_HomeFloor, benchrun::yardstick(),
              "the start-up sequence's least, on a first screen like the home screen");

// The two screens alike: each count of the home floor within a tenth (at least 2) of the home
// screen's. Empty when they are, else what differs.
std::string unlikeScreens(const std::vector<int>& home, const std::vector<int>& floor) {
    if (home.size() != 4 || floor.size() != 4) {
        return home.empty() ? "the pendant printed no screen census"
                            : "the home floor printed no screen census";
    }
    std::string unlike;
    for (std::size_t i = 0; i < home.size(); ++i) {
        if (std::abs(home[i] - floor[i]) > std::max(2, home[i] / 10)) {
            unlike += std::string(unlike.empty() ? "" : ", ") + kCensusNames[i] + " " +
                      std::to_string(floor[i]) + " on the home floor against " + std::to_string(home[i]) +
                      " on the home screen";
        }
    }
    return unlike;
}
// The pendant against the home floor: goal at most 1.3x its CPU; at most 40 MB above a bare
// window's peak. Its CPU against the bare window (cpu_x_bare) is printed beside them.
// The last run's start-up steps are printed as the breakdown.
void BM_StartupToShownWindow(benchmark::State& state) {
    Run last;
    measure(state, programFolder().filePath("Tolvane"), {"--startup-probe"}, &last);
    if (bareMeans().cpuMs > 0) {
        state.counters["cpu_x_bare"] = state.counters["cpu_ms"] / bareMeans().cpuMs;
        state.counters["peak_mb_over_bare"] = (state.counters["peak_kb"] - bareMeans().peakKb) / 1024.0;
    }
    if (homeFloorMeans().cpuMs > 0) {
        const std::string unlike = unlikeScreens(last.census, homeFloorMeans().census);
        if (!unlike.empty()) {
            state.SkipWithError(("the home floor is not like the home screen: " + unlike).c_str());
            return;
        }
        for (std::size_t i = 0; i < last.census.size(); ++i) {
            std::fprintf(stderr, "TOLVANE_SCREEN %s: %d on the home screen, %d on the home floor\n",
                         kCensusNames[i], last.census[i], homeFloorMeans().census[i]);
        }
    }
    for (const QString& line : last.out.split('\n')) {
        if (line.startsWith("TOLVANE_STEP")) {
            std::fprintf(stderr, "%s\n", qPrintable(line));
        }
    }
}
BENCHMARK(BM_StartupToShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHRUN_GOAL(BM_StartupToShownWindow, benchrun::counterRatioAtMost("cpu_ms", "BM_HomeFloor", 1.3),
              "the CPU of the start-up to the shown window, against the home floor");
BENCHRUN_GOAL(BM_StartupToShownWindow, benchrun::counterAtMost("peak_mb_over_bare", 40, "MB"),
              "the peak resident memory above a bare window's");

// The instructions of one callgrind profile file: its "summary:" line, -1 without one.
double profileInstructions(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("summary:")) {
            return line.mid(8).trimmed().toDouble();
        }
    }
    return -1;
}

// The instructions of a whole run, from the exec to the quit after the shown window, counted by
// callgrind: a count that the machine's load does not move. 0 when the run gave no count.
// With `steps`, the profile is cut before each mark of the pendant's start-up probe and the
// instructions of each step are put there in the order of its report, the last entry being what
// follows the shown window (its first paint, the probe's wait, the quit).
double callgrindInstructions(const QString& program, const QStringList& arguments, QString* why,
                             std::vector<std::pair<QString, double>>* steps = nullptr) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(programFolder().path());
    const QString out = programFolder().filePath(QStringLiteral("callgrind.out"));
    QStringList options{QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + out};
    if (steps != nullptr) {
        options << QStringLiteral("--dump-before=StartupProbe::mark*");
    }
    process.start(QStringLiteral("valgrind"), options + QStringList{program} + arguments);
    if (!process.waitForFinished(240000)) {
        process.kill();
        *why = program + QStringLiteral(" did not end under callgrind");
        return 0;
    }
    const QString log = QString::fromUtf8(process.readAllStandardError());
    const QString said = QString::fromUtf8(process.readAllStandardOutput());
    if (steps != nullptr) {
        // One profile per mark (out.1, out.2, ...) in the order the marks were reached, which is the
        // order the probe reports its steps in; the profile without a number ends the run.
        int part = 1;
        QRegularExpressionMatchIterator names =
            QRegularExpression(QStringLiteral("^TOLVANE_STEP (.+) cpu_ms="),
                               QRegularExpression::MultilineOption)
                .globalMatch(said);
        while (names.hasNext()) {
            const QString name = names.next().captured(1);
            const QString path = out + QLatin1Char('.') + QString::number(part++);
            steps->emplace_back(name, profileInstructions(path));
            QFile::remove(path);
        }
        for (; QFile::exists(out + QLatin1Char('.') + QString::number(part)); ++part) {
            QFile::remove(out + QLatin1Char('.') + QString::number(part));
        }
        steps->emplace_back(QStringLiteral("after the window was shown"), profileInstructions(out));
    }
    QFile::remove(out);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(log);
    if (!m.hasMatch() || !said.contains("TOLVANE_SHOWN")) {
        *why = program + QStringLiteral(" gave no count or showed no window");
        return 0;
    }
    return m.captured(1).toDouble();
}

// The pendant's start-up against the start floor in instructions: both run once under callgrind.
// The pendant's steps are printed with their instructions, so that a reader sees where they go.
void BM_StartupInstructions(benchmark::State& state) {
    if (QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty()) {
        state.SkipWithError("valgrind is missing (scripts/install-deps.sh installs it)");
        return;
    }
    double pendant = 0, floor = 0, homeFloor = 0;
    std::vector<std::pair<QString, double>> steps;
    for (auto _ : state) {
        QString why;
        QElapsedTimer clock;
        clock.start();
        steps.clear();
        floor = callgrindInstructions(programFolder().filePath("start_floor"), {}, &why);
        homeFloor = floor > 0 ? callgrindInstructions(programFolder().filePath("home_floor"), {}, &why) : 0;
        pendant = homeFloor > 0 ? callgrindInstructions(programFolder().filePath("Tolvane"),
                                                        {"--startup-probe"}, &why, &steps)
                                : 0;
        if (pendant <= 0) {
            state.SkipWithError(why.toStdString().c_str());
            return;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    for (const auto& [name, instructions] : steps) {
        if (instructions < 0) {
            std::fprintf(stderr, "TOLVANE_STEP_INSTRUCTIONS %s: no profile\n", qPrintable(name));
        } else {
            std::fprintf(stderr, "TOLVANE_STEP_INSTRUCTIONS %s: %.2f M\n", qPrintable(name),
                         instructions / 1e6);
        }
    }
    std::fprintf(stderr, "TOLVANE_STEP_INSTRUCTIONS the start floor's whole run: %.2f M\n", floor / 1e6);
    std::fprintf(stderr, "TOLVANE_STEP_INSTRUCTIONS the home floor's whole run: %.2f M\n", homeFloor / 1e6);
    state.counters["instructions_m"] = pendant / 1e6;
    state.counters["home_floor_instructions_m"] = homeFloor / 1e6;
    state.counters["instructions_x_home_floor"] = pendant / homeFloor;
    // The empty window's floor, printed only: no start-up that builds a screen comes near it.
    state.counters["start_floor_instructions_m"] = floor / 1e6;
    state.counters["instructions_x_start_floor"] = pendant / floor;
}
BENCHMARK(BM_StartupInstructions)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHRUN_GOAL(BM_StartupInstructions, benchrun::counterAtMost("instructions_x_home_floor", 1.3, "x"),
              "the pendant's whole start-up run in instructions, against the home floor's");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return benchrun::runBenchmarks(&argc, argv);
}
