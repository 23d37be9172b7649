// The event log's cost with a fresh database connection per operation: recording 1,000 events
// (into an empty table and into a full one, where each recording also trims), one recording into
// a full table, and loading one module out of 3,000 records. STORE_BENCH_RECORDINGS sets another
// number of recordings; ctest sets a small one, since there the benchmark only has to run.
//
// The "where" argument places the database on this machine's disk (0), where every write also
// waits for the disk's sync, or in memory under /dev/shm (1), which leaves the event log's own
// cost; without /dev/shm the second runs on the disk too.
// Goals, declared beside each: BM_RecordEvents <= 5 ms per event on average;
// BM_RecordOneIntoAFullTable <= 50 ms, a tap that records an event;
// BM_QueryOneModuleOfThreeThousand <= 50 ms, a tap that opens the event log.
#include <benchmark/benchmark.h>

#include "benchrun.h"
#include "shippedconfig.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "app/core/globalconfig.h"
#include "app/core/sqlpath.h"
#include "store/eventlogmodel.h"

namespace {

QTemporaryDir* g_disk = nullptr;
QTemporaryDir* g_memory = nullptr;
QTemporaryDir* g_dir = nullptr;

// Points the event log at the database in the folder of `where`.
void useFolder(std::int64_t where) {
    g_dir = where == 1 && g_memory != nullptr && g_memory->isValid() ? g_memory : g_disk;
    SQLPath::getInstance()->initSQLPathIn(g_dir->path(), "User.sqlite", ":/sqlite/User.sqlite");
}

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
    useFolder(0);
    EventLogModel* const model = EventLogModel::getInstance();
    const int count = recordings();
    double recordingMs = 0;
    std::int64_t recorded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(model->addOperationLog(LOGLEVEL_INFO, 100005, "button pressed"));
        }
        recordingMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        recorded += count;
    }
    state.counters["events"] = count;
    state.counters["ms_per_event"] = recorded > 0 ? recordingMs / static_cast<double>(recorded) : 0;
}
BENCHMARK(BM_RecordEvents)->ArgName("before")->Arg(0)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_RecordEvents, benchrun::counterAtMost("ms_per_event", 5, "ms"), "per event on average");

// Each recording finds the table full: it trims the oldest row and stores its own.
void BM_RecordOneIntoAFullTable(benchmark::State& state) {
    useFolder(state.range(0));
    prepare(EventLogModel::kMaxRecords);
    EventLogModel* const model = EventLogModel::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(model->addOperationLog(LOGLEVEL_INFO, 100005, "button pressed"));
    }
    state.SetLabel("goal: <= 50 ms, a tap that records an event");
}
BENCHMARK(BM_RecordOneIntoAFullTable)->ArgName("where")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_RecordOneIntoAFullTable, benchrun::timeAtMost(50), "a tap that records an event");

void BM_QueryOneModuleOfThreeThousand(benchmark::State& state) {
    useFolder(state.range(0));
    prepare(3000);
    EventLogModel* const model = EventLogModel::getInstance();
    std::vector<User_sysinfoevent> rows;
    for (auto _ : state) {
        model->getLogModule("operation", rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.SetLabel("goal: <= 50 ms, a tap that opens the event log");
}
BENCHMARK(BM_QueryOneModuleOfThreeThousand)->ArgName("where")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_QueryOneModuleOfThreeThousand, benchrun::timeAtMost(50), "a tap that opens the event log");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_disk = &dir;
    std::unique_ptr<QTemporaryDir> memory;
    if (QFileInfo("/dev/shm").isDir()) {
        memory = std::make_unique<QTemporaryDir>("/dev/shm/store_bench-XXXXXX");
        g_memory = memory.get();
    }
    useFolder(0);
    loadShippedConfigIn(dir);
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, "engineer");

    return benchrun::runBenchmarks(&argc, argv);
}
