// The event log's cost with a fresh database connection per operation: recording 1,000 events
// (into an empty table and into a full one, where each recording also trims) and loading one
// module out of 3,000 records. STORE_BENCH_RECORDINGS sets another number of recordings; ctest
// sets a small one, since there the benchmark only has to run.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "app/core/globalconfig.h"
#include "app/core/sqlpath.h"
#include "store/eventlogmodel.h"

namespace {

QTemporaryDir* g_dir = nullptr;

int recordings() {
    const char* text = std::getenv("STORE_BENCH_RECORDINGS");
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : 1000;
}

std::string dbPath() {
    return g_dir->filePath("User.sqlite").toStdString();
}

// A fresh seed database holding `count` records, alternately of the error and the operation
// module, the oldest first.
void prepare(int count) {
    const QString path = QString::fromStdString(dbPath());
    QFile::remove(path);
    QFile::copy(":/sqlite/User.sqlite", path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    SQLite::Database db(dbPath(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(
        db, "INSERT INTO sysinfoevent VALUES (?, 'engineer', 0, ?, 'info', 'cause', 'remedy')");
    const QDateTime base(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        insert.bind(1, EventLogModel::eventTime(base.addMSecs(i)));
        insert.bind(2, i % 2 == 0 ? 12 : 100005);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

void BM_RecordEvents(benchmark::State& state) {
    EventLogModel* const model = EventLogModel::getInstance();
    const int count = recordings();
    for (auto _ : state) {
        state.PauseTiming();
        prepare(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(model->addOperationLog(LOGLEVEL_INFO, 100005, "button pressed"));
        }
    }
    state.counters["events"] = count;
}
BENCHMARK(BM_RecordEvents)->ArgName("before")->Arg(0)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_QueryOneModuleOfThreeThousand(benchmark::State& state) {
    prepare(3000);
    EventLogModel* const model = EventLogModel::getInstance();
    std::vector<User_sysinfoevent> rows;
    for (auto _ : state) {
        model->getLogModule("operation", rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_QueryOneModuleOfThreeThousand)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    SQLPath::getInstance()->initSQLPathIn(dir.path(), "User.sqlite", ":/sqlite/User.sqlite");
    const QString config = dir.filePath("config.json");
    QFile::copy(":/config/config.json", config);
    GlobalConfig::getInstance()->load(config);
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, "engineer");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
