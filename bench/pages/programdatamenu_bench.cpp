// The variable list of the program-data menu over a project of 2,000 Points variables: loading
// the type (read, natural sort, first page) and one value refresh of the shown items, which runs
// every second on the GUI thread. Goals: 50 ms and 5 ms.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "app/core/globalconfig.h"
#include "catalog/datatypecatalog.h"
#include "pages/programdata/programdataselectwidget.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "widgets/buttongroup.h"
#include "widgets/programdataselectvartypescrollareawidget.h"

namespace {

// One large project is written to a temporary folder and opened once for the whole process, and
// both benchmarks read it through a selector of their own. The first times setting the variable
// type, the second times only the value refresh on a selector that is already loaded. Setup stays
// outside the timed loops, and the project lives in a static so that its folder outlasts every
// selector.
constexpr int kVariables = 2000;

// A project folder whose Data.json holds the points, opened as the current project.
class PointsProject {
public:
    PointsProject() {
        GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        const QString path = dir_.path() + QStringLiteral("/project/project1");
        QDir().mkpath(path);
        QJsonObject points;
        for (int i = 0; i < kVariables; ++i) {
            QJsonArray fields;
            for (int n = 0; n < 18; ++n) {
                // The first six fields differ from point to point and the other twelve are zero: i
                // = 3 gives 3, 3.5, 4, 4.5, 5, 5.5 and then zeros.
                fields.append(n < 6 ? QString::number(i + n * 0.5) : QStringLiteral("0"));
            }
            // QJsonObject keeps its keys in text order, so p10 is stored before p2 and the natural
            // sort has real reordering to do.
            points.insert(QStringLiteral("p%1").arg(i),
                          QJsonObject{{"Attribute", QJsonArray{QStringLiteral("1")}},
                                      {"Dim", QJsonArray{QStringLiteral("0"), QStringLiteral("0"),
                                                         QStringLiteral("0")}},
                                      {"Value", QJsonArray{fields}}});
        }
        QFile file(path + QStringLiteral("/Data.json"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(QJsonObject{{"Points", points}}).toJson());
        }
        // The buffered text must reach the disk before initProject opens the folder.
        file.close();
        buildDataTypeTable();
        ProgramDataModel* model = ProgramDataModel::getInstance();
        model->initVarTypeTable();
        model->initDefaultInitValues();
        model->initProject(QStringLiteral("project1"), path, 0);
    }

private:
    QTemporaryDir dir_;
};

// Built by whichever benchmark runs first, so either one can be run alone or in any order.
PointsProject& project() {
    static PointsProject points;
    return points;
}

void BM_LoadTwoThousandPoints(benchmark::State& state) {
    project();
    ProgramDataSelectWidget selector(true, false);
    selector.resize(1000, 650);
    for (auto _ : state) {
        selector.setVarType(QStringLiteral("Points"));
    }
    state.counters["rows"] = static_cast<double>(selector.itemArea()->rows().size());
}
BENCHMARK(BM_LoadTwoThousandPoints)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_LoadTwoThousandPoints, benchrun::timeAtMost(50),
              "2,000 Points variables: read, sorted, first page");

void BM_RefreshShownValues(benchmark::State& state) {
    project();
    ProgramDataSelectWidget selector(true, false);
    selector.resize(1000, 650);
    // Loaded before the loop, so the refresh has items to work on and the load is not counted in
    // its time.
    selector.setVarType(QStringLiteral("Points"));
    for (auto _ : state) {
        selector.updateActualValue();
    }
    state.counters["items"] = static_cast<double>(selector.itemGroup()->managedCount());
}
BENCHMARK(BM_RefreshShownValues)->Unit(benchmark::kMillisecond);
// At one refresh a second, 5 ms is 0.5 % of the GUI thread's time.
BENCHRUN_GOAL(BM_RefreshShownValues, benchrun::timeAtMost(5),
              "one value refresh of the shown items, every second");

}  // namespace
