// The running pendant on a slow controller, started as main starts it (program folder of its own,
// link thread to controller-sim in this process, main window shown offscreen): every reply of the
// stand-in comes 800 ms late and the jog page is shown; the longest time the GUI thread went
// without running its event loop over TOLVANE_STALL_SECONDS seconds (30 by default; ctest sets a
// short one), measured by a 5 ms timer of its own (goal: at most 50 ms). One line gives the goal,
// the figure and whether it was met. A benchmark that cannot do its work (no window, no slow link,
// no exchange of the link while it measured) reports an error, and the program then exits with 1.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "app/main/myapplication.h"
#include "benchpendant.h"
#include "benchrun.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/inchingwidget.h"
#include "program/model/tcpstate.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "shell/mainwindow.h"
#include "shell/toolsbar.h"
#include "sim/controllersim.h"
#include "widgets/buttongroup.h"

namespace {

int stallSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TOLVANE_STALL_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 30;
}

using benchapp::Pendant;
using benchapp::waitFor;

// A tap as a finger makes it, after pending layouts settled.
bool tap(QWidget* widget) {
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) {
        return false;
    }
    QCoreApplication::processEvents();
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

void BM_GuiStallOnSlowLinkJogPageShown(benchmark::State& state) {
    Pendant pendant(TCPState_Run);
    if (!pendant.error().empty()) {
        state.SkipWithError(pendant.error().c_str());
        return;
    }
    MainWindow* window = pendant.window();
    if (!tap(window->rightToolsBar()->moreButton()) || window->currentPage() != window->controlPanel()) {
        state.SkipWithError("the control panel did not open");
        return;
    }
    ControlPanel* panel = window->controlPanel();
    if (!tap(panel->tabRow()->managedAt(ControlPanel::InchingTab)) || !panel->inchingPage()->isVisible()) {
        state.SkipWithError("the jog page did not show");
        return;
    }
    sim::ControllerSim& standIn = pendant.standIn();
    standIn.setReplyDelay(std::chrono::milliseconds(800));
    standIn.setFault(sim::Fault::DelayReply, true);
    if (!waitFor([window] { return window->rightToolsBar()->linkSlow(); })) {
        state.SkipWithError("the link never became slow");
        return;
    }
    MurakRobot::CmdMgr* mgr = MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr();
    qint64 longest = 0;
    int cycles = 0;
    for (auto _ : state) {
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QElapsedTimer since;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (since.isValid()) {
                longest = std::max(longest, since.restart());
            } else {
                since.start();
            }
        });
        // The link's whole cycles while the screen runs: the controller was being talked to.
        std::uint64_t lastCycle = mgr->cycleEndedAt();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const std::uint64_t ended = mgr->cycleEndedAt();
            if (ended != lastCycle) {
                lastCycle = ended;
                ++cycles;
            }
        });
        tick.start(5);
        watch.start(100);
        QEventLoop loop;
        QTimer::singleShot(stallSeconds() * 1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (cycles == 0) {
        state.SkipWithError("the link ended no cycle while the screen was measured");
        return;
    }
    state.counters["longest_stall_ms"] = static_cast<double>(longest);
    state.counters["link_cycles"] = cycles;
    const bool met = longest <= 50;
    char label[200];
    std::snprintf(label, sizeof label, "jog page shown, replies 800 ms late; goal longest stall <= 50 ms: %s",
                  met ? "met" : "missed");
    state.SetLabel(label);
    std::printf(
        "GUI thread over %d s, replies 800 ms late, jog page shown: goal <= 50 ms, longest stall %lld ms, "
        "%s (%d link cycles)\n",
        stallSeconds(), static_cast<long long>(longest), met ? "met" : "missed", cycles);
}
BENCHMARK(BM_GuiStallOnSlowLinkJogPageShown)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHRUN_GOAL(BM_GuiStallOnSlowLinkJogPageShown, benchrun::counterAtMost("longest_stall_ms", 50, "ms"),
              "the GUI thread's longest stall, jog page shown, replies 800 ms late");

}  // namespace

int main(int argc, char** argv) {
    // Left alive to the end, as main leaves it: process-wide objects hold widgets.
    auto* application = new MyApplication(argc, argv);
    Q_UNUSED(application);
    return benchrun::runBenchmarks(&argc, argv);
}
