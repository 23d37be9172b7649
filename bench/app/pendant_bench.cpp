// What the operator feels of the running pendant, started as main starts it (program folder of
// its own, link thread to controller-sim in this process, main window shown offscreen):
// - the floor: a bare application running only the shared 1 ms tick, idle; GUI-thread CPU in %
//   of one core and its wake-ups per second. The pendant cannot idle below it.
// - the main window idling on its home page: the same two figures, and the part above the floor
//   (goal: at most 2 % of a core above the floor). The idles last TOLVANE_IDLE_SECONDS seconds
//   (30 by default; ctest sets a short one).
// - the first open of every page of the eight home-menu entries in the shown window (built by
//   their factories with the window), each tapped as a finger does, timed to the page laid out
//   and drawn (goal: at most 150 ms each); the slowest ten printed, and the resident memory after
//   every page has been opened once. Beside it every page built afresh by its factory, shown and
//   laid out (same goal).
// - a pendant jog key (the key column's J3+) pressed and released, until the stand-in took the
//   press and the release (goal: p99 <= 60 ms each).
// A benchmark that cannot do its work reports an error, and the program then exits with 1.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/core/globalconfig.h"
#include "app/core/mainwidgetstate.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "bench/program/generatedmodule.h"
#include "benchpendant.h"
#include "benchrun.h"
#include "pages/editor/codemain.h"
#include "pages/operation/controlpanel.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/model/tcpstate.h"
#include "program/project/robotraskmodel.h"
#include "shell/interfacefactory.h"
#include "shell/mainwindow.h"
#include "shell/simulationwidget.h"
#include "shell/sysmenu.h"
#include "shell/tabbarmodel.h"
#include "shell/toolsbar.h"
#include "sim/controllersim.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/alarmsinkbutton.h"
#include "widgets/middlewidgetbase.h"

namespace {

using Clock = std::chrono::steady_clock;

int idleSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TOLVANE_IDLE_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 30;
}

// The calling thread's CPU time and its voluntary context switches (each one a sleep that a
// wake-up ended).
struct ThreadUse {
    double cpuSeconds = 0;
    long wakeUps = 0;
};
ThreadUse threadUse() {
    ThreadUse use;
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    use.cpuSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0) {
        use.wakeUps = usage.ru_nvcsw;
    }
    return use;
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

// Runs the GUI thread's event loop for the idle time: its CPU in % of one core and its wake-ups
// per second.
struct Idle {
    double cpuPercent = 0;
    double wakeUpsPerSecond = 0;
};
Idle idleFor(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const ThreadUse before = threadUse();
    const Clock::time_point start = Clock::now();
    loop.exec();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const ThreadUse after = threadUse();
    Idle idle;
    idle.cpuPercent = 100.0 * (after.cpuSeconds - before.cpuSeconds) / wall;
    idle.wakeUpsPerSecond = static_cast<double>(after.wakeUps - before.wakeUps) / wall;
    return idle;
}

Idle& floorIdle() {
    static Idle floor;
    return floor;
}

using benchapp::Pendant;
using benchapp::waitFor;

std::unique_ptr<Pendant> g_pendant;

// Started on first use, after the floor was measured without it.
Pendant& pendant() {
    if (!g_pendant) {
        g_pendant = std::make_unique<Pendant>(TCPState_Stop);
    }
    return *g_pendant;
}

// A tap as a finger makes it, after pending layouts settled.
bool tap(QWidget* widget) {
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) {
        return false;
    }
    if (KeyboardModel::hasInstance()) {
        KeyboardModel::getInstance()->hideKeyboard();
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

// Lets the tap's page lay out and draw: every posted event and the paint it asked for.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_IdleFloorOneMsTick(benchmark::State& state) {
    for (auto _ : state) {
        QTimer tick;
        std::uint64_t ticks = 0;
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(1);
        floorIdle() = idleFor(idleSeconds());
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["cpu_pct"] = floorIdle().cpuPercent;
    state.counters["wakeups_per_s"] = floorIdle().wakeUpsPerSecond;
    state.SetLabel("bare application, only the shared 1 ms tick: the floor of every idle");
}
BENCHMARK(BM_IdleFloorOneMsTick)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHRUN_GOAL(BM_IdleFloorOneMsTick, benchrun::yardstick(), "the floor of the main window's idle");

void BM_IdleMainWindowBesideStandIn(benchmark::State& state) {
    if (!pendant().error().empty()) {
        state.SkipWithError(pendant().error().c_str());
        return;
    }
    Idle idle;
    for (auto _ : state) {
        idle = idleFor(idleSeconds());
    }
    const double above = idle.cpuPercent - floorIdle().cpuPercent;
    state.counters["cpu_pct"] = idle.cpuPercent;
    state.counters["wakeups_per_s"] = idle.wakeUpsPerSecond;
    state.counters["floor_cpu_pct"] = floorIdle().cpuPercent;
    state.counters["floor_wakeups_per_s"] = floorIdle().wakeUpsPerSecond;
    state.counters["above_floor_pct"] = above;
    char label[160];
    std::snprintf(label, sizeof label,
                  "home page, link live; goal above_floor_pct <= 2 (%s); floor from the 1 ms tick",
                  above <= 2.0 ? "met" : "missed");
    state.SetLabel(label);
    std::printf(
        "idle %d s: GUI thread %.2f %% of a core, %.0f wake-ups/s; of it the 1 ms tick's floor %.2f %%, %.0f "
        "wake-ups/s; above the floor %.2f %% (goal <= 2 %%)\n",
        idleSeconds(), idle.cpuPercent, idle.wakeUpsPerSecond, floorIdle().cpuPercent,
        floorIdle().wakeUpsPerSecond, above);
}
BENCHMARK(BM_IdleMainWindowBesideStandIn)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHRUN_GOAL(BM_IdleMainWindowBesideStandIn, benchrun::counterAtMost("above_floor_pct", 2, "%"),
              "the GUI thread idle on the home page, above the 1 ms tick's floor");

// The program editor page's first open, as the project manager opens a module of the current
// project: the page shown with the module in its editor and its side panel's list, laid out and
// drawn. Run before the page walk, which opens the page again.
void BM_EditorPageFirstOpen(benchmark::State& state) {
    if (!pendant().error().empty()) {
        state.SkipWithError(pendant().error().c_str());
        return;
    }
    MainWindow* window = pendant().window();
    GlobalConfig::getInstance()->setValue({"cur_user", "power"}, QString::number(~0ULL));
    TabBarModel* tabs = Controller::getInstance()->tabBarModel();
    RobotRaskModel* store = RobotRaskModel::getInstance();
    CodeMain* code = nullptr;
    int codeIndex = -1;
    for (int first = 0; tabs != nullptr && first < tabs->managedCount(); ++first) {
        if ((code = qobject_cast<CodeMain*>(tabs->managedAt(first))) != nullptr) {
            codeIndex = first;
            break;
        }
    }
    // A motion thread T1 with a module of 400 generated lines, opened as the project manager
    // opens a module of the current project.
    const QString project = store->getCurProjectPath();
    const QString thread = QStringLiteral("T1");
    const QString module = QStringLiteral("M1");
    QDir(project).mkpath(thread);
    store->addThreadToJson(project, {thread, "1", "1", "1"});
    QFile file(project + QLatin1Char('/') + thread + QLatin1Char('/') + module);
    if (!file.open(QIODevice::WriteOnly) || file.write(generatedModule(400).toUtf8()) <= 0) {
        state.SkipWithError("the module could not be written");
        return;
    }
    file.close();
    ProgramDataModel::getInstance()->initProject(store->getCurProjectName(), project, 0);
    if (code == nullptr || !store->listModuleFiles(thread).contains(module) ||
        tabs->tabbarWidget(codeIndex) != 50001) {
        state.SkipWithError("no code menu or no module in the current project");
        return;
    }
    settle();
    double ms = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        code->openModule(store->getCurProjectName(), thread, module);
        settle();
        QWidget* page = code->pageStack()->currentWidget();
        if (page == nullptr || !page->isVisible() || code->pageStack()->currentIndex() != 1) {
            state.SkipWithError("the editor page did not show");
            return;
        }
        page->repaint();
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["first_open_ms"] = ms;
    state.SetLabel("a module of 400 lines of the motion thread");
    tap(window->homeButton());
    settle();
}
BENCHMARK(BM_EditorPageFirstOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_EditorPageFirstOpen, benchrun::timeAtMost(150),
              "the program editor page's first open with a module, laid out and drawn");

struct Opened {
    QString page;
    double ms = 0;
};

void BM_FirstOpenOfEveryPage(benchmark::State& state) {
    if (!pendant().error().empty()) {
        state.SkipWithError(pendant().error().c_str());
        return;
    }
    MainWindow* window = pendant().window();
    // Every page open to the one who opens them.
    GlobalConfig::getInstance()->setValue({"cur_user", "power"}, QString::number(~0ULL));
    std::vector<Opened> opened;
    const double residentBefore = residentKb();
    // Opens a page by the given action (a tap, or the call the pages' own code makes) and times
    // it to the page laid out and drawn.
    const auto timedBy = [&opened](const QString& name, const std::function<bool()>& open,
                                   const std::function<QWidget*()>& shown) {
        const Clock::time_point start = Clock::now();
        if (!open()) {
            return false;
        }
        settle();
        QWidget* page = shown();
        if (page == nullptr) {
            return false;
        }
        page->repaint();
        opened.push_back({name + QLatin1Char(' ') + QString::fromLatin1(page->metaObject()->className()),
                          std::chrono::duration<double, std::milli>(Clock::now() - start).count()});
        return true;
    };
    const auto timed = [&timedBy](const QString& name, QWidget* target,
                                  const std::function<QWidget*()>& shown) {
        return timedBy(
            name, [target] { return tap(target); }, shown);
    };
    for (auto _ : state) {
        SysMenu* menu = window->menuPage()->sysMenu();
        for (int tile = 0; tile < menu->managedCount(); ++tile) {
            tap(window->homeButton());
            settle();
            MiddleWidgetBase* first = nullptr;
            const bool shown = timed(QStringLiteral("%1").arg(tile), menu->managedAt(tile), [&] {
                first = qobject_cast<MiddleWidgetBase*>(window->currentPage());
                return first;
            });
            if (!shown) {
                state.SkipWithError(("home tile " + std::to_string(tile) + " opened no page").c_str());
                return;
            }
            for (int entry = 0; entry < first->pageStack()->count(); ++entry) {
                if (first->pageStack()->currentIndex() == entry) {
                    continue;  // shown with its first-level page
                }
                const QString name = QStringLiteral("%1.%2").arg(tile).arg(entry);
                const auto page = [first] { return first->pageStack()->currentWidget(); };
                QWidget* button =
                    first->buttonGroup() != nullptr ? first->buttonGroup()->managedAt(entry) : nullptr;
                const bool shown = button != nullptr && button->isVisible() && button->isEnabled()
                                       ? timed(name, button, page)
                                       // No visible column entry (the code menu switches its own pages, a
                                       // page not for this robot): opened the way the pages' own code does.
                                       : timedBy(
                                             name,
                                             [first, entry] {
                                                 first->openwidget(entry);
                                                 return first->pageStack()->currentIndex() == entry;
                                             },
                                             page);
                if (!shown) {
                    state.SkipWithError(("page " + name.toStdString() + " did not open").c_str());
                    return;
                }
            }
        }
        // The tool-bar pages: the message and event-log toggles, the control panel and its tabs.
        tap(window->homeButton());
        settle();
        const auto current = [window] { return window->currentPage(); };
        LeftToolsBar* left = window->leftToolsBar();
        for (QWidget* toggle :
             {static_cast<QWidget*>(left->messageButton()), static_cast<QWidget*>(left->logButton())}) {
            if (!timed(QStringLiteral("tool bar"), toggle, current)) {
                state.SkipWithError("a tool-bar page did not open");
                return;
            }
            tap(toggle);
            settle();
        }
        if (!timed(QStringLiteral("tool bar"), window->rightToolsBar()->moreButton(), current) ||
            window->currentPage() != window->controlPanel()) {
            state.SkipWithError("the control panel did not open");
            return;
        }
        ControlPanel* panel = window->controlPanel();
        for (int tab = 0; tab < panel->tabRow()->managedCount(); ++tab) {
            if (panel->pageStack()->currentIndex() == tab) {
                continue;  // shown with the panel
            }
            if (!timed(QStringLiteral("control panel tab %1").arg(tab), panel->tabRow()->managedAt(tab),
                       [panel] { return panel->pageStack()->currentWidget(); })) {
                state.SkipWithError("a tab of the control panel did not open");
                return;
            }
        }
        tap(panel->tabRow()->managedAt(ControlPanel::RunTab));
        tap(window->rightToolsBar()->moreButton());
        settle();
    }
    tap(window->homeButton());
    settle();
    const double residentAfter = residentKb();
    if (opened.empty() || residentAfter <= 0) {
        state.SkipWithError("no page was opened");
        return;
    }
    std::sort(opened.begin(), opened.end(), [](const Opened& a, const Opened& b) { return a.ms > b.ms; });
    const long over =
        std::count_if(opened.begin(), opened.end(), [](const Opened& o) { return o.ms > 150.0; });
    state.counters["pages"] = static_cast<double>(opened.size());
    state.counters["slowest_ms"] = opened.front().ms;
    state.counters["over_150ms"] = static_cast<double>(over);
    state.counters["rss_before_kb"] = residentBefore;
    state.counters["rss_after_all_kb"] = residentAfter;
    state.SetLabel(over == 0 ? "goal <= 150 ms each: met" : "goal <= 150 ms each: missed");
    std::printf("first open, the slowest ten of %zu pages (goal <= 150 ms each):\n", opened.size());
    for (std::size_t i = 0; i < opened.size() && i < 10; ++i) {
        std::printf("  %7.1f ms  %s\n", opened[i].ms, qPrintable(opened[i].page));
    }
    std::printf("resident memory: %.0f kB before, %.0f kB after every page was opened once\n", residentBefore,
                residentAfter);
}
BENCHMARK(BM_FirstOpenOfEveryPage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHRUN_GOAL(BM_FirstOpenOfEveryPage, benchrun::counterAtMost("slowest_ms", 150, "ms"),
              "the slowest first open of every page, tapped in the shown window");

// Each page built afresh by its menu entry's factory, shown in the page area's size and laid out:
// what a page costs the first time it is made.
void BM_FactoryBuildOfEveryPage(benchmark::State& state) {
    if (!pendant().error().empty()) {
        state.SkipWithError(pendant().error().c_str());
        return;
    }
    std::vector<Opened> built;
    for (auto _ : state) {
        for (int first = 0; first < InterfaceFactory::kFirstMenuCount; ++first) {
            for (int second = -1; second < 16; ++second) {
                QWidget host;
                host.resize(1053, 600);
                const Clock::time_point start = Clock::now();
                QWidget* page = InterfaceFactory::getInstance()->createInterface(first, second, &host);
                if (page == nullptr) {
                    continue;  // no page at that entry
                }
                page->resize(host.size());
                host.show();
                page->show();
                settle();
                page->repaint();
                built.push_back({QStringLiteral("%1.%2 ").arg(first).arg(second) +
                                     QString::fromLatin1(page->metaObject()->className()),
                                 std::chrono::duration<double, std::milli>(Clock::now() - start).count()});
                host.hide();
            }
            // The page build clears the flag that the main window's show set.
            MainWidgetState::loadMainWidget = true;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (built.empty()) {
        state.SkipWithError("no factory built a page");
        return;
    }
    std::sort(built.begin(), built.end(), [](const Opened& a, const Opened& b) { return a.ms > b.ms; });
    const long over = std::count_if(built.begin(), built.end(), [](const Opened& o) { return o.ms > 150.0; });
    state.counters["pages"] = static_cast<double>(built.size());
    state.counters["slowest_ms"] = built.front().ms;
    state.counters["over_150ms"] = static_cast<double>(over);
    state.SetLabel(over == 0 ? "goal <= 150 ms each: met" : "goal <= 150 ms each: missed");
    std::printf("factory build, the slowest ten of %zu pages (goal <= 150 ms each):\n", built.size());
    for (std::size_t i = 0; i < built.size() && i < 10; ++i) {
        std::printf("  %7.1f ms  %s\n", built[i].ms, qPrintable(built[i].page));
    }
}
BENCHMARK(BM_FactoryBuildOfEveryPage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHRUN_GOAL(BM_FactoryBuildOfEveryPage, benchrun::counterAtMost("slowest_ms", 150, "ms"),
              "the slowest page built afresh by its factory, shown and laid out");

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t at =
        std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
    return values[at];
}

// Whether the stand-in took a command setting pressFlag to the value since the last clear.
bool tookPressFlag(const sim::ControllerSim& standIn, const std::string& value) {
    for (const sim::AppliedCommand& command : standIn.commands()) {
        for (const auto& member : command.members) {
            if (member.first == "pressFlag" && member.second == value) {
                return true;
            }
        }
    }
    return false;
}

void BM_JogKeyToStandIn(benchmark::State& state) {
    if (!pendant().error().empty()) {
        state.SkipWithError(pendant().error().c_str());
        return;
    }
    sim::ControllerSim& standIn = pendant().standIn();
    standIn.setNumber("enableStatus", 1);
    standIn.setNumber("coord", 5);
    if (!waitFor([] { return RbParaModel::getInstance()->robotMotorState(); })) {
        state.SkipWithError("the pendant never saw the servo on");
        return;
    }
    QPushButton* key = pendant().window()->simulation()->button(10007);
    if (key == nullptr || !key->isVisible()) {
        state.SkipWithError("no J3+ key in the key column");
        return;
    }
    std::vector<double> press;
    std::vector<double> release;
    std::minstd_rand random(7);
    for (auto _ : state) {
        for (const bool down : {true, false}) {
            state.PauseTiming();
            // At a random point of the link thread's pass, not always just after one.
            waitFor([] { return false; }, static_cast<int>(random() % 50));
            standIn.clearCommands();
            state.ResumeTiming();
            const Clock::time_point start = Clock::now();
            if (down) {
                QTest::mousePress(key, Qt::LeftButton);
            } else {
                QTest::mouseRelease(key, Qt::LeftButton);
            }
            const std::string flag = down ? "1" : "0";
            // The GUI thread is done once the key's handler returned; the link thread sends.
            const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
            while (!tookPressFlag(standIn, flag) && Clock::now() < end) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            if (!tookPressFlag(standIn, flag)) {
                state.SkipWithError(down ? "the stand-in never took the press"
                                         : "the stand-in never took the release");
                return;
            }
            (down ? press : release)
                .push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    const double worst = std::max(percentile(press, 0.99), percentile(release, 0.99));
    state.counters["press_p50_ms"] = percentile(press, 0.5);
    state.counters["press_p99_ms"] = percentile(press, 0.99);
    state.counters["release_p50_ms"] = percentile(release, 0.5);
    state.counters["release_p99_ms"] = percentile(release, 0.99);
    state.SetLabel(worst <= 60.0 ? "key column J3+, goal p99 <= 60 ms: met"
                                 : "key column J3+, goal p99 <= 60 ms: missed");
}
BENCHMARK(BM_JogKeyToStandIn)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHRUN_GOAL(BM_JogKeyToStandIn, benchrun::counterAtMost("press_p99_ms", 60, "ms"),
              "a jog key's press to the stand-in, p99");
BENCHRUN_GOAL(BM_JogKeyToStandIn, benchrun::counterAtMost("release_p99_ms", 60, "ms"),
              "a jog key's release to the stand-in, p99");

}  // namespace

int main(int argc, char** argv) {
    // Left alive to the end, as main leaves it: process-wide objects hold widgets.
    auto* application = new MyApplication(argc, argv);
    Q_UNUSED(application);
    const int result = benchrun::runBenchmarks(&argc, argv);
    g_pendant.reset();
    return result;
}
