// The settings menu built by its factory with its ten pages, and the first build of each tab of
// the mechanical parameters page over the full parameter table, against controller-sim.
// Goals, as each label states them: BM_BuildSettingsMenu <= 150 ms, a page's first open;
// BM_FirstBuildOfMechanicalTab <= 150 ms per tab, a page's first open.
#include <benchmark/benchmark.h>

#include "benchrun.h"
#include "standinsetup.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/core/globalconfig.h"
#include "app/core/logmanager.h"
#include "app/core/sqlpath.h"
#include "app/main/controller.h"
#include "pages/settings/mechanicalwidget.h"
#include "params/rbparamodel.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "shell/interfacefactory.h"
#include "sim/controllersim.h"

namespace {

// The stand-in setup with every right held, on the six-axis robot.
class Setup : public StandInSetup {
public:
    Setup() {
        GlobalConfig::getInstance()->setValue({"cur_user", "power"}, QString::number(~0ULL));
        RbParaModel::getInstance()->changeRobotType(6, true);
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_BuildSettingsMenu(benchmark::State& state) {
    if (!setup().ok()) {
        state.SkipWithError("no controller stand-in");
        return;
    }
    for (auto _ : state) {
        QWidget* menu = InterfaceFactory::getInstance()->createInterface(2, -1, nullptr);
        benchmark::DoNotOptimize(menu);
        state.PauseTiming();
        delete menu;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel("goal: <= 150 ms, a page's first open");
}
BENCHMARK(BM_BuildSettingsMenu)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_BuildSettingsMenu, benchrun::timeAtMost(150), "a page's first open");

// Tab 0 is built by the page's first show, every other tab by its first selection.
void BM_FirstBuildOfMechanicalTab(benchmark::State& state) {
    if (!setup().ok()) {
        state.SkipWithError("no controller stand-in");
        return;
    }
    const int tab = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* page = new MechanicalWidget(2, 0, nullptr);
        page->resize(900, 520);
        if (tab != 0) {
            page->show();
        }
        state.ResumeTiming();
        if (tab == 0) {
            page->show();
        } else {
            page->selectTab(tab);
        }
        state.PauseTiming();
        delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel("goal: <= 150 ms per tab, a page's first open");
}
BENCHMARK(BM_FirstBuildOfMechanicalTab)
    ->DenseRange(0, MechanicalWidget::kTabCount - 1)
    ->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_FirstBuildOfMechanicalTab, benchrun::timeAtMost(150), "a tab's first open");

}  // namespace
