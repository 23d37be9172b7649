// The program editor page on a module of 10,000 lines (bench/program/generatedmodule.h), on the
// editor page tests' fixture (a project on a temporary folder, controller-sim behind the link):
// - open it, then idle: the GUI thread's busy time per second of idle while the page colours the
//   module step by step (goal: at most 2 % above the floor). The idle lasts
//   TOLVANE_EDITOR_IDLE_SECONDS seconds (30 by hand; ctest sets a short one). Before it the same
//   idle with a small module: the floor that the shared 1 ms tick and the rest of the page cost
//   anyway, which the large module's idle is told against.
// - edit a row at the end of it: one replacement of the last statement row as the change page
//   makes it, with the change handler's save request, the row refresh and what the event loop then
//   runs for it (goal: at most 5 ms). A module of that size is above what a thread holds (the page
//   opens it editable with a notice); the text is given to the editor directly, and the largest
//   module a thread holds is measured beside it.
// - resident memory after eight reopens of it, alternating with a small module (goal: flat within
//   1 MB from the first opening to the eighth).
// - revoke and recovery of a statement inserted in a module of 10,000 and of 50,000 lines (goal:
//   each at most the insert's time + 1 ms).
// - open it as the project manager does, after the small module: from the open to the page laid
//   out and drawn, against the same text given to a plain text widget of the page's size (goal: at
//   most 2 x at 10,000 lines; 50,000 lines printed beside it).
// A benchmark that cannot do its work reports an error, and the program then exits with 1.
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include "benchrun.h"

#include "app/core/logmanager.h"
#include "app/core/mainwidgetstate.h"
#include "bench/benchrun.h"
#include "bench/program/generatedmodule.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "program/image/programlayout.h"
#include "tests/pages/editor/editorpagefixture.h"

namespace {

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0
                             : -1;
}

int idleSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TOLVANE_EDITOR_IDLE_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 30;
}

// Runs the event loop for the time; the GUI thread's CPU seconds spent in it.
double busySecondsOver(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    const double begin = threadCpuSeconds();
    loop.exec();
    return threadCpuSeconds() - begin;
}

// The largest module the page edits: whole routines of the generated module within what one
// thread's code block holds.
QString largestEditableModule() {
    const QString whole = generatedModule(10000);
    int end = 0;
    for (int next = whole.indexOf(QLatin1String("Endfunc\n")); next >= 0;
         next = whole.indexOf(QLatin1String("Endfunc\n"), next + 1)) {
        const int after = next + 8;
        if (whole.left(after).toUtf8().size() > MurakRobot::ProgramArea::kMaxCodeTextBytes) {
            break;
        }
        end = after;
    }
    return whole.left(end);
}

// The editor page tests' set-up made outside a test run, with the module BIG beside M1 in T1.
class LargeModulePage : public EditorPageTest {
public:
    bool start(const QString& big) {
        // The fixture moves the log into its own sink.
        LogManager::getInstance()->init(0);
        SetUp();
        if (HasFailure() || !project_->writeModule("T1", "BIG", big)) {
            return false;
        }
        page_ = openPage(0);
        return !HasFailure() && page_->moduleName() == "M1";
    }
    void stop() { TearDown(); }
    // Opens the module as the project manager does; true when it is the one shown.
    bool open(const QString& module) {
        page_->setFilePath(QStringLiteral("project1"), QStringLiteral("T1"), module);
        // The operator taps away the notice of a module too large for its thread.
        clearTips();
        QCoreApplication::processEvents();
        return page_->moduleName() == module;
    }
    // A page of kind 0 without a module: an edit raises its save request, which writes nothing.
    CodeEditerGroup* emptyPage() {
        auto* page = new CodeEditerGroup(window(), 0);
        pages_.emplace_back(page);
        page->setGeometry(0, 0, 800, 480);
        page->show();
        QCoreApplication::processEvents();
        return page;
    }
    CodeEditerGroup* page() const { return page_; }

private:
    void TestBody() override {}

    CodeEditerGroup* page_ = nullptr;
};

void idleAfterOpening(benchmark::State& state, bool large) {
    MainWidgetState::loadMainWidget = true;
    const QString module = large ? generatedModule(10000) : editorpage::kMovesAndIfModule;
    LargeModulePage setup;
    if (!setup.start(module)) {
        setup.stop();
        state.SkipWithError("no editor page over the project");
        return;
    }
    const int seconds = idleSeconds();
    double busy = 0;
    double openMs = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        if (!setup.open(QStringLiteral("BIG"))) {
            state.SkipWithError("the module did not open");
            break;
        }
        openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        busy = busySecondsOver(seconds * 1000);
        state.SetIterationTime(seconds);
    }
    if (large && setup.page()->editor()->blockCount() < 10000) {
        state.SkipWithError("the module shown is not the large one");
    }
    // The small module's idle is the floor: the shared 1 ms tick and the page's own timers.
    static double floorPercent = -1;
    const double percent = busy * 100.0 / seconds;
    state.counters["busy_percent"] = percent;
    state.counters["open_ms"] = openMs;
    state.counters["idle_s"] = seconds;
    if (!large) {
        floorPercent = percent;
        state.SetLabel("8 lines: the floor the 1 ms tick and the page set");
    } else if (floorPercent >= 0) {
        const double above = percent - floorPercent;
        state.counters["floor_percent"] = floorPercent;
        state.counters["above_floor_percent"] = above;
        state.SetLabel(above <= 2.0 ? "10,000 lines, goal above_floor_percent <= 2: met"
                                    : "10,000 lines, goal above_floor_percent <= 2: missed");
        std::printf(
            "idle with 10,000 lines: %.2f %% busy, of it the floor %.2f %% (the 1 ms tick and the page "
            "with 8 lines); above the floor %.2f %% (goal <= 2 %%)\n",
            percent, floorPercent, above);
    } else {
        state.SetLabel("10,000 lines, goal busy_percent <= 2 above the 8-line floor (not measured)");
    }
    setup.stop();
}
// The floor first, so that the large module's idle is told against it.
void BM_IdleFloorAfterOpeningSmall(benchmark::State& state) {
    idleAfterOpening(state, false);
}
BENCHMARK(BM_IdleFloorAfterOpeningSmall)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHRUN_GOAL(BM_IdleFloorAfterOpeningSmall, benchrun::yardstick(),
              "the GUI thread idle beside an 8-line module: the floor of the large one");

void BM_IdleAfterOpening(benchmark::State& state) {
    idleAfterOpening(state, true);
}
BENCHMARK(BM_IdleAfterOpening)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHRUN_GOAL(BM_IdleAfterOpening, benchrun::counterAtMost("above_floor_percent", 2, "%"),
              "the GUI thread idle beside a 10,000-line module, above the 8-line floor");

// The same text in a plain text widget of the page's size, shown: what any editor of it costs.
void plainTextOpen(benchmark::State& state, int lines) {
    MainWidgetState::loadMainWidget = true;
    LargeModulePage setup;
    if (!setup.start(editorpage::kMovesAndIfModule)) {
        setup.stop();
        state.SkipWithError("no editor page over the project");
        return;
    }
    const QString text = generatedModule(lines);
    for (auto _ : state) {
        auto* plain = new QPlainTextEdit(setup.page()->parentWidget());
        plain->setGeometry(setup.page()->geometry());
        plain->show();
        QCoreApplication::processEvents();
        const auto begin = std::chrono::steady_clock::now();
        plain->setPlainText(text);
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (plain->blockCount() < lines) {
            state.SkipWithError("the plain text widget did not take the text");
        }
        delete plain;
    }
    state.counters["lines"] = lines;
    setup.stop();
}

// The module opened on the page as the project manager opens it, from the small module shown.
void moduleOpen(benchmark::State& state, int lines) {
    MainWidgetState::loadMainWidget = true;
    LargeModulePage setup;
    if (!setup.start(generatedModule(lines))) {
        setup.stop();
        state.SkipWithError("no editor page over the project");
        return;
    }
    for (auto _ : state) {
        if (!setup.open(QStringLiteral("M1"))) {
            state.SkipWithError("the small module did not open");
            break;
        }
        const auto begin = std::chrono::steady_clock::now();
        const bool opened = setup.open(QStringLiteral("BIG"));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        if (!opened || setup.page()->editor()->blockCount() < lines) {
            state.SkipWithError("the large module did not open");
            break;
        }
    }
    state.counters["lines"] = lines;
    setup.stop();
}

void BM_OpenInAPlainTextWidget(benchmark::State& state) {
    plainTextOpen(state, 10000);
}
BENCHMARK(BM_OpenInAPlainTextWidget)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_OpenInAPlainTextWidget, benchrun::yardstick(),
              "10,000 lines given to a plain text widget of the page's size: the floor of an open");

void BM_OpenALargeModule(benchmark::State& state) {
    moduleOpen(state, 10000);
}
BENCHMARK(BM_OpenALargeModule)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_OpenALargeModule, benchrun::timeRatioAtMost("BM_OpenInAPlainTextWidget", 2),
              "a 10,000-line module opened on the page, against a plain text widget");

void BM_OpenInAPlainTextWidget50k(benchmark::State& state) {
    plainTextOpen(state, 50000);
}
BENCHMARK(BM_OpenInAPlainTextWidget50k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHRUN_GOAL(BM_OpenInAPlainTextWidget50k, benchrun::yardstick(),
              "50,000 lines given to a plain text widget: the floor of the open beside it");

void BM_OpenAVeryLargeModule(benchmark::State& state) {
    moduleOpen(state, 50000);
}
BENCHMARK(BM_OpenAVeryLargeModule)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHRUN_GOAL(BM_OpenAVeryLargeModule, benchrun::yardstick(),
              "a 50,000-line module opened on the page, printed beside its plain text floor");

void BM_EditARowAtTheEnd(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    const bool large = state.range(0) != 0;
    LargeModulePage setup;
    if (!setup.start(editorpage::kMovesAndIfModule)) {
        setup.stop();
        state.SkipWithError("no editor page over the project");
        return;
    }
    CodeEditerGroup* page = setup.emptyPage();
    CodeEditer* editor = page->editor();
    const QString text = large ? generatedModule(10000) : largestEditableModule();
    editor->loadCodeText(text);
    QCoreApplication::processEvents();
    // The last statement row, above the module's last Endfunc and its final empty row.
    const int row = editor->blockCount() - 3;
    const QString rowText = editor->document()->findBlockByNumber(row).text();
    if (!rowText.startsWith(QLatin1String("    Goto "))) {
        setup.stop();
        state.SkipWithError("the module does not end as generated");
        return;
    }
    int saves = 0;
    QObject::connect(editor, &CodeEditer::saveFile, [&saves](const QString&) { ++saves; });
    std::int64_t edits = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        editor->setCursorRow(row);
        editor->setSelectRows({row}, false);
        editor->addInstruction(edits % 2 == 0 ? QStringLiteral("n = n + 2 ;") : rowText.trimmed(), 1);
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        ++edits;
        if (editor->blockCount() != row + 3 || saves != edits) {
            state.SkipWithError("the edit did not replace the row and ask for its save");
            break;
        }
    }
    state.counters["lines"] = editor->blockCount();
    state.counters["bytes"] = text.toUtf8().size();
    state.SetLabel(large ? "10,000 lines, goal <= 5 ms" : "the largest module a thread holds, goal <= 5 ms");
    setup.stop();
}
BENCHMARK(BM_EditARowAtTheEnd)
    ->ArgName("large")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_EditARowAtTheEnd, benchrun::timeAtMost(5),
              "a row replaced at the end of the module, with what it sets off");

// Revoke and recovery of a statement inserted in the middle of a module of 10,000 or 50,000 lines
// open in the page, against the insert itself: each at most the insert's time + 1 ms (they no
// longer read the module's routines again unless the record holds a routine's row).
void BM_RevokeAndRecoveryOfAnInsert(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    const int lines = static_cast<int>(state.range(0));
    LargeModulePage setup;
    if (!setup.start(generatedModule(lines)) || !setup.open(QStringLiteral("BIG"))) {
        setup.stop();
        state.SkipWithError("no editor page over the large module");
        return;
    }
    CodeEditer* editor = setup.page()->editor();
    const QString text = editor->toPlainText();
    const int row = editor->blockCount() / 2;
    if (editor->blockCount() < lines ||
        !editor->document()->findBlockByNumber(row).text().startsWith("    ")) {
        setup.stop();
        state.SkipWithError("the module shown is not the large one");
        return;
    }
    QCoreApplication::processEvents();
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point begin) {
        return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    };
    double insertMs = 0;
    double revokeMs = 0;
    double recoveryMs = 0;
    const int rereadsBefore = editor->routineRereads();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        auto begin = Clock::now();
        editor->addTextToRow(row, QStringLiteral("    n = n + 2 ;"), 2, {}, true);
        QCoreApplication::processEvents();
        insertMs += msSince(begin);
        begin = Clock::now();
        editor->revokeModify();
        QCoreApplication::processEvents();
        const double revoke = msSince(begin);
        revokeMs += revoke;
        begin = Clock::now();
        editor->cancelRevokeModify();
        QCoreApplication::processEvents();
        const double recovery = msSince(begin);
        recoveryMs += recovery;
        state.SetIterationTime((revoke + recovery) / 2000.0);
        editor->revokeModify();
        QCoreApplication::processEvents();
        ++rounds;
    }
    if (editor->toPlainText() != text) {
        state.SkipWithError("the revokes did not restore the module");
    }
    if (editor->routineRereads() != rereadsBefore) {
        state.SkipWithError("a statement's revoke read the routines again");
    }
    const double n = rounds > 0 ? static_cast<double>(rounds) : 1.0;
    state.counters["lines"] = editor->blockCount();
    state.counters["insert_ms"] = insertMs / n;
    state.counters["revoke_ms"] = revokeMs / n;
    state.counters["recovery_ms"] = recoveryMs / n;
    state.counters["revoke_above_insert_ms"] = (revokeMs - insertMs) / n;
    state.counters["recovery_above_insert_ms"] = (recoveryMs - insertMs) / n;
    state.SetLabel(lines >= 50000 ? "50,000 lines, goal each <= the insert + 1 ms"
                                  : "10,000 lines, goal each <= the insert + 1 ms");
    setup.stop();
}
BENCHMARK(BM_RevokeAndRecoveryOfAnInsert)
    ->ArgName("lines")
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_RevokeAndRecoveryOfAnInsert, benchrun::counterAtMost("revoke_above_insert_ms", 1, "ms"),
              "a revoke of an inserted statement, beside the insert");
BENCHRUN_GOAL(BM_RevokeAndRecoveryOfAnInsert, benchrun::counterAtMost("recovery_above_insert_ms", 1, "ms"),
              "a recovery of an inserted statement, beside the insert");

void BM_ResidentMemoryOverEightReopens(benchmark::State& state) {
    MainWidgetState::loadMainWidget = true;
    LargeModulePage setup;
    if (!setup.start(generatedModule(10000))) {
        setup.stop();
        state.SkipWithError("no editor page over the project");
        return;
    }
    double first = 0;
    double last = 0;
    for (auto _ : state) {
        for (int reopen = 1; reopen <= 8; ++reopen) {
            if (!setup.open(QStringLiteral("M1")) || !setup.open(QStringLiteral("BIG"))) {
                state.SkipWithError("the module did not open");
                break;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            (reopen == 1 ? first : last) = residentKb();
        }
    }
    if (first <= 0 || last <= 0) {
        state.SkipWithError("no resident memory read");
    }
    state.counters["rss_first_kb"] = first;
    state.counters["rss_eighth_kb"] = last;
    state.counters["rss_growth_kb"] = last - first;
    state.SetLabel("10,000 lines, goal rss_growth_kb <= 1024");
    setup.stop();
}
BENCHMARK(BM_ResidentMemoryOverEightReopens)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ResidentMemoryOverEightReopens, benchrun::counterAtMost("rss_growth_kb", 1024, "kB"),
              "resident memory from the first to the eighth reopening");

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return benchrun::runBenchmarks(&argc, argv);
}
