// The project manager's table: the rows of ten projects of 200 files each (five thread folders of
// 40 modules), each row reading its project's change time and walking it for its size. The
// table should be filled within 50 ms.
// Goals, as each label states them: BM_ManagerTableRows <= 50 ms.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "pages/editor/robotrasklisttableview.h"
#include "pages/editor/robotrasklistwidget.h"
#include "program/project/robotraskmodel.h"

namespace {

void makeStore(const QString& programFolder) {
    for (int p = 1; p <= 10; ++p) {
        const QString project = programFolder + QStringLiteral("/project/project%1").arg(p);
        for (int t = 1; t <= 5; ++t) {
            const QString thread = project + QStringLiteral("/T%1").arg(t);
            QDir().mkpath(thread);
            for (int m = 1; m <= 40; ++m) {
                QFile file(thread + QStringLiteral("/Module%1").arg(m));
                if (file.open(QIODevice::WriteOnly)) {
                    file.write(QByteArray(300 + m, 'x'));
                }
            }
        }
    }
}

// One store for every run of the benchmark: the process-wide store keeps the folder it opened.
RobotRaskModel* benchStore() {
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        makeStore(dir.path());
        RobotRaskModel::setDefaultProgramFolder(dir.path());
        made = true;
    }
    return RobotRaskModel::getInstance();
}

void BM_ManagerTableRows(benchmark::State& state) {
    RobotRaskModel* store = benchStore();
    const QStringList names = store->listSubDirs(store->getRootPath());
    for (auto _ : state) {
        RobotRaskListTableView table;
        for (const QString& name : names) {
            table.setRowTexts(table.rowCount(), RobotRaskListWidget::getProjectInfo(name));
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.counters["projects"] = static_cast<double>(names.size());
    state.SetLabel("goal: <= 50 ms");
}
BENCHMARK(BM_ManagerTableRows)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ManagerTableRows, benchrun::timeAtMost(50), "the project manager's table rows");

}  // namespace
