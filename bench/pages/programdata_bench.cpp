// The value grid of a variable, shown at the pendant's size: 200 elements loaded into a fresh
// grid (twenty pooled fields, 180 built), then the same 200 loaded again after a scalar hid them
// (every field reused). Each pass is timed with the layout and the events it posts handled, as
// the operator waits for it. Goal: the reload takes at most a quarter of the first load.
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "catalog/datatypecatalog.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/dimensionlineedit.h"

namespace {

const QStringList kArray{QStringLiteral("200"), QStringLiteral("0"), QStringLiteral("0")};
const QStringList kScalar{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

QList<QVariant> values() {
    QList<QVariant> list;
    for (int i = 0; i < 200; ++i) {
        list << QVariant(QStringList{QString::number(i)});
    }
    return list;
}

void prepareModel() {
    static bool done = false;
    if (!done) {
        buildDataTypeTable();
        ProgramDataModel* model = ProgramDataModel::getInstance();
        model->initVarTypeTable();
        model->initDefaultInitValues();
        done = true;
    }
}

// The grid as the operator sees it: shown, laid out, its posted events handled.
void settle(ProgramDataVarValueWidget& grid) {
    if (!grid.isVisible()) {
        grid.show();
    }
    QApplication::processEvents();
}

// The grid shows every element, each in a field of its own.
bool showsAll(ProgramDataVarValueWidget& grid, int count) {
    const QVector<DimensionLineedit*>& used = grid.usedFields();
    if (used.size() != count) {
        return false;
    }
    for (DimensionLineedit* field : used) {
        if (field == nullptr || !field->isVisible()) {
            return false;
        }
    }
    return true;
}

void BM_LoadIntoFreshGrid(benchmark::State& state) {
    prepareModel();
    const QList<QVariant> elements = values();
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<ProgramDataVarValueWidget>(nullptr, false);
        grid->resize(1053, 600);
        grid->setVarInfo(QStringLiteral("Int"), QStringLiteral("n200"), kScalar, {});
        settle(*grid);  // built: the twenty pooled fields exist
        state.ResumeTiming();
        grid->setVarInfo(QStringLiteral("Int"), QStringLiteral("n200"), kArray, elements);
        settle(*grid);
        state.PauseTiming();
        const bool all = showsAll(*grid, 200);
        grid.reset();
        state.ResumeTiming();
        if (!all) {
            state.SkipWithError("the grid does not show the 200 elements");
            break;
        }
    }
    state.SetLabel("200 elements, 180 fields built, laid out and shown");
}
BENCHMARK(BM_LoadIntoFreshGrid)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_LoadIntoFreshGrid, benchrun::timeAtMost(150),
              "200 elements into a fresh grid, a page's first open");

void BM_ReloadFromThePool(benchmark::State& state) {
    prepareModel();
    const QList<QVariant> elements = values();
    ProgramDataVarValueWidget grid(nullptr, false);
    grid.resize(1053, 600);
    grid.setVarInfo(QStringLiteral("Int"), QStringLiteral("n200"), kArray, elements);
    settle(grid);
    for (auto _ : state) {
        state.PauseTiming();
        grid.setVarInfo(QStringLiteral("Int"), QStringLiteral("n1"), kScalar, {});
        settle(grid);
        state.ResumeTiming();
        grid.setVarInfo(QStringLiteral("Int"), QStringLiteral("n200"), kArray, elements);
        settle(grid);
        state.PauseTiming();
        const bool all = showsAll(grid, 200);
        state.ResumeTiming();
        if (!all) {
            state.SkipWithError("the grid does not show the 200 elements again");
            break;
        }
    }
    state.SetLabel("200 elements from the pool; goal <= 1/4 of BM_LoadIntoFreshGrid");
}
BENCHMARK(BM_ReloadFromThePool)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ReloadFromThePool, benchrun::timeRatioAtMost("BM_LoadIntoFreshGrid", 0.25),
              "200 elements again from the pool, against the fresh grid");

}  // namespace
