// The editor's procedure statement panel listing a project of 1,000 variables of ten types: the
// whole list is read again after every compile, on the GUI thread. Goal: 30 ms.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "app/core/globalconfig.h"
#include "catalog/datatypecatalog.h"
#include "pages/editor/procedurestatementwidget.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "widgets/codeprocedurestatementscrollareawidget.h"

namespace {

// A temporary project is written to disk as JSON, opened through the shared data model, and then
// listed by the panel over and over under the timer. The model's type table and default values
// must be ready before the JSON is composed, since each variable's value is taken from those
// defaults. The project is built once and kept for later calls of the benchmark function, while
// the panel is new for each call.
constexpr int kPerType = 100;
// Each name serves both as a key of Data.json and as the argument of getDefaultInitValue. Ten
// types times kPerType give the 1,000 variables.
const char* const kTypes[] = {"Int",      "Float",    "Bool",     "String",   "Points",
                              "SignalGo", "SignalGi", "Seamdata", "Welddata", "Weavedata"};

// A project folder whose Data.json holds the variables, each with its type's default value,
// opened (and so compiled) as the current project.
class StatementProject {
public:
    StatementProject() {
        GlobalConfig::getInstance()->setValue({"global", "project"}, QStringLiteral("project1"));
        RobotRaskModel::setDefaultProgramFolder(dir_.path());
        const QString path = dir_.path() + QStringLiteral("/project/project1");
        QDir().mkpath(path);
        buildDataTypeTable();
        ProgramDataModel* model = ProgramDataModel::getInstance();
        model->initVarTypeTable();
        model->initDefaultInitValues();
        QJsonObject data;
        for (const char* type : kTypes) {
            const QVariant fallback = model->getDefaultInitValue(type);
            // A list default becomes one field per entry; any other default becomes a single text
            // field, so a plain 0 gives ["0"].
            const QJsonArray fields = fallback.type() == QVariant::List
                                          ? QJsonArray::fromVariantList(fallback.toList())
                                          : QJsonArray{fallback.toString()};
            QJsonObject variables;
            for (int i = 0; i < kPerType; ++i) {
                // The lower-case type name keeps names distinct between types: Int with i = 7
                // gives intv7. Value wraps the fields in an outer array that holds this one
                // element.
                variables.insert(QStringLiteral("%1v%2").arg(QString(type).toLower()).arg(i),
                                 QJsonObject{{"Attribute", QJsonArray{QStringLiteral("1")}},
                                             {"Dim", QJsonArray{QStringLiteral("0"), QStringLiteral("0"),
                                                                QStringLiteral("0")}},
                                             {"Value", QJsonArray{fields}}});
            }
            data.insert(type, variables);
        }
        QFile file(path + QStringLiteral("/Data.json"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(data).toJson());
        }
        // Closing flushes the buffered JSON, so initProject finds the whole text on disk.
        file.close();
        model->initProject(QStringLiteral("project1"), path, 0);
    }

private:
    QTemporaryDir dir_;
};

void BM_LoadStatementsOfAThousandVariables(benchmark::State& state) {
    // The library may call this function several times to settle its iteration count; the static
    // keeps the setup to the first call.
    static StatementProject project;
    ProcedureStatementWidget panel;
    panel.buildPanel(QStringLiteral(":/image/svg/code/order_statement.svg"), QStringLiteral("appStatement"));
    panel.resize(300, 800);
    for (auto _ : state) {
        panel.loadStatements();
    }
    state.counters["rows"] = static_cast<double>(panel.list()->rows().size());
}
BENCHMARK(BM_LoadStatementsOfAThousandVariables)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_LoadStatementsOfAThousandVariables, benchrun::timeAtMost(30),
              "the statement list of 1,000 variables read again");

}  // namespace
