// Building a main window with every first-level page against controller-sim (the cost a login
// adds), and one pass of its 200 ms tick (clock and the controller's open-question word).
// Goals, as each label states them: BM_BuildMainWindow <= 1 s, what a login adds; BM_Tick200 <= 2
// ms, a hundredth of its 200 ms period.
#include <benchmark/benchmark.h>

#include "benchrun.h"
#include "standinsetup.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/core/globalconfig.h"
#include "app/core/logmanager.h"
#include "app/core/sqlpath.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "shell/mainwindow.h"
#include "sim/controllersim.h"

namespace {

StandInSetup& setup() {
    static StandInSetup instance;
    return instance;
}

void BM_BuildMainWindow(benchmark::State& state) {
    if (!setup().ok()) {
        state.SkipWithError("no controller stand-in");
        return;
    }
    for (auto _ : state) {
        auto* window = new MainWindow(nullptr);
        benchmark::DoNotOptimize(window->managedCount());
        state.PauseTiming();
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel("goal: <= 1 s, what a login adds");
}
BENCHMARK(BM_BuildMainWindow)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_BuildMainWindow, benchrun::timeAtMost(1000), "what a login adds");

void BM_Tick200(benchmark::State& state) {
    if (!setup().ok()) {
        state.SkipWithError("no controller stand-in");
        return;
    }
    auto* window = new MainWindow(nullptr);
    for (auto _ : state) {
        window->onTimer200();
    }
    Controller::getInstance()->closeMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.SetLabel("goal: <= 2 ms, a hundredth of its 200 ms period");
}
BENCHMARK(BM_Tick200)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_Tick200, benchrun::timeAtMost(2), "a hundredth of its 200 ms period");

}  // namespace
