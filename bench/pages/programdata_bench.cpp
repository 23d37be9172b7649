// The value grid of a variable: 200 elements loaded into a fresh grid (twenty pooled fields, 180
// built), then the same 200 loaded again after a scalar hid them (every field reused). The
// reload should take at most a quarter of the first load.
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

#include <benchmark/benchmark.h>

#include "catalog/datatypecatalog.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "program/model/programdatamodel.h"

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

void BM_LoadIntoFreshGrid(benchmark::State& state) {
    prepareModel();
    const QList<QVariant> elements = values();
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<ProgramDataVarValueWidget>(nullptr, false);
        grid->setVarInfo(QStringLiteral("Int"), QStringLiteral("n200"), kScalar, {});
        state.ResumeTiming();
        grid->setVarInfo(QStringLiteral("Int"), QStringLiteral("n200"), kArray, elements);
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadIntoFreshGrid)->Unit(benchmark::kMillisecond);

void BM_ReloadFromThePool(benchmark::State& state) {
    prepareModel();
    const QList<QVariant> elements = values();
    ProgramDataVarValueWidget grid(nullptr, false);
    grid.setVarInfo(QStringLiteral("Int"), QStringLiteral("n200"), kArray, elements);
    for (auto _ : state) {
        state.PauseTiming();
        grid.setVarInfo(QStringLiteral("Int"), QStringLiteral("n1"), kScalar, {});
        state.ResumeTiming();
        grid.setVarInfo(QStringLiteral("Int"), QStringLiteral("n200"), kArray, elements);
    }
}
BENCHMARK(BM_ReloadFromThePool)->Unit(benchmark::kMillisecond);

}  // namespace
