// The event-log import of a hostile database: the seed's own tables, 200 ordinary records and one
// whose message is 30 MiB, the file just under the 32 MiB an import takes. Timed: the import
// (copy, checks, the texts cut to their bound, the rename) and the next opening of the event log
// page over the imported records. Goals: each under 1 s; each label prints the goal, the slowest
// round and whether it was met.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>

#include "app/core/globalconfig.h"
#include "app/core/sqlpath.h"
#include "benchrun.h"
#include "pages/operation/eventlogmian.h"
#include "pages/operation/eventlogwidget.h"
#include "shippedconfig.h"
#include "store/eventlogmodel.h"

namespace {

// Prepares two databases in a temporary folder, the pendant's own and the one to import, and times
// EventLogModel's import and the event log page opened over its result. main must set the folder,
// configuration and user before any benchmark runs, since the path helpers read the shared g_dir.
// The import file is written once and used by both benchmarks, while the pendant's database is
// made anew before each import. Both keep their slowest round and hand it to label(), whose
// counter the registered goals read.
constexpr qint64 kGoalMs = 1000;
// 31,457,280 bytes, which leaves 2 MiB below a 32 MiB bound for the seed's tables and the ordinary
// records.
constexpr std::size_t kHugeText = 30u * 1024 * 1024;
constexpr int kOrdinaryRecords = 200;

// Not owned: it points to the QTemporaryDir on main's stack, which outlives the benchmark run.
QTemporaryDir* g_dir = nullptr;

QString pendantDatabase() {
    return g_dir->filePath("User.sqlite");
}
QString hostileFile() {
    // The file name equals that of the pendant's database, so it needs a folder of its own; main
    // creates it, as QFile::copy makes none.
    return g_dir->filePath("usb/User.sqlite");
}

// A fresh seed database as the pendant's own.
bool freshPendantDatabase() {
    // QFile::copy does not overwrite, so the database of the round before has to go first.
    QFile::remove(pendantDatabase());
    if (!QFile::copy(":/sqlite/User.sqlite", pendantDatabase())) {
        return false;
    }
    // A file copied out of the Qt resources is read-only, and SQLite must be able to write to it.
    QFile::setPermissions(pendantDatabase(), QFile::ReadOwner | QFile::WriteOwner);
    return SQLPath::getInstance()->initSQLPathIn(g_dir->path(), "User.sqlite", ":/sqlite/User.sqlite");
}

// The seed with ordinary records and the one huge message, written once.
bool writeHostileFile(std::string& why) {
    QFile::remove(hostileFile());
    if (!QFile::copy(":/sqlite/User.sqlite", hostileFile())) {
        why = "the seed database cannot be copied";
        return false;
    }
    QFile::setPermissions(hostileFile(), QFile::ReadOwner | QFile::WriteOwner);
    try {
        SQLite::Database db(hostileFile().toStdString(), SQLite::OPEN_READWRITE);
        // One transaction spares a commit for each record. If an exception leaves the block before
        // commit(), the destructor rolls the inserts back.
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(
            db, "INSERT INTO sysinfoevent VALUES (?, 'engineer', 0, ?, ?, 'cause', 'remedy')");
        const QDateTime base(QDate(2026, 1, 1), QTime(8, 0));
        // The bound is inclusive: 0 to 199 are the ordinary records and 200 is the huge one, 201
        // in all. With one second between records the huge one is also the newest of them.
        for (int i = 0; i <= kOrdinaryRecords; ++i) {
            insert.bind(1, EventLogModel::eventTime(base.addSecs(i)));
            insert.bind(2, i % 2 == 0 ? 12 : 100005);
            insert.bind(3,
                        i == kOrdinaryRecords ? std::string(kHugeText, 'w') : "record " + std::to_string(i));
            insert.exec();
            // A statement that has run to its end must be reset before it can run again; the three
            // values are then bound anew.
            insert.reset();
        }
        transaction.commit();
    } catch (const std::exception& exception) {
        why = exception.what();
        return false;
    }
    // Checked after the try block, where the database is already closed and the file has its final
    // size.
    if (QFileInfo(hostileFile()).size() > EventLogModel::kMaxImportBytes) {
        why = "the file is past the import's bound";
        return false;
    }
    return true;
}

void label(benchmark::State& state, const char* what, qint64 slowestMs) {
    // The goals look this counter up by name, so the name must stay the same as in their
    // counterAtMost calls.
    state.counters["slowest_ms"] = static_cast<double>(slowestMs);
    state.SetLabel(std::string(what) + ", goal <= " + std::to_string(kGoalMs) + " ms, figure " +
                   std::to_string(slowestMs) + " ms: " + (slowestMs <= kGoalMs ? "met" : "missed"));
}

void BM_ImportADatabaseWithOne30MiBText(benchmark::State& state) {
    EventLogModel* model = EventLogModel::getInstance();
    qint64 slowest = 0;
    for (auto _ : state) {
        // Making the new database is not part of the import and stays out of the benchmark's own
        // time.
        state.PauseTiming();
        if (!freshPendantDatabase()) {
            state.SkipWithError("the pendant's database cannot be made");
            return;
        }
        state.ResumeTiming();
        // The benchmark library reports a mean over the rounds; this clock gives each round's own
        // time, from which the slowest is kept.
        QElapsedTimer clock;
        clock.start();
        std::string why;
        int cut = 0;
        const int result = model->importEventFile(hostileFile(), &why, &cut);
        slowest = std::max(slowest, clock.elapsed());
        // Besides the result that counts as success, exactly one text must have been cut: the huge
        // one, and none of the ordinary records.
        if (result != 50001 || cut != 1) {
            state.SkipWithError(("the import failed: " + why).c_str());
            return;
        }
    }
    label(state, "import", slowest);
}
BENCHMARK(BM_ImportADatabaseWithOne30MiBText)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ImportADatabaseWithOne30MiBText, benchrun::counterAtMost("slowest_ms", 1000, "ms"),
              "the import of a hostile database, slowest round");

void BM_OpenTheEventLogAfterTheImport(benchmark::State& state) {
    std::string why;
    // Imports for itself, so this benchmark also works when it is run alone; the import lies
    // before the loop and is not timed.
    if (!freshPendantDatabase() ||
        EventLogModel::getInstance()->importEventFile(hostileFile(), &why) != 50001) {
        state.SkipWithError(("the import failed: " + why).c_str());
        return;
    }
    qint64 slowest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto main = std::make_unique<EventLogMian>();
        main->resize(1000, 560);
        main->loadEventLogWidget();
        main->show();
        // show() leaves layout and painting to the event loop, so the events are run before the
        // clock is read.
        QApplication::processEvents();
        const int rows = main->listPage() != nullptr ? main->listPage()->logCount() : 0;
        slowest = std::max(slowest, clock.elapsed());
        // 200 ordinary records and the huge one: a page that shows fewer, or has no list, would
        // look quicker than it is.
        if (rows != kOrdinaryRecords + 1) {
            state.SkipWithError("the event log does not show the imported records");
            return;
        }
        state.PauseTiming();
        // The page is taken down, and the events this leaves are run, while the timing is paused,
        // so that the next round does not pay for them.
        main.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    label(state, "opening the event log", slowest);
}
BENCHMARK(BM_OpenTheEventLogAfterTheImport)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_OpenTheEventLogAfterTheImport, benchrun::counterAtMost("slowest_ms", 1000, "ms"),
              "the event log opened over the imported records, slowest round");

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    QDir(dir.path()).mkpath(QStringLiteral("usb"));
    loadShippedConfigIn(dir);
    // Only the factory user may import at the start.
    GlobalConfig::getInstance()->setValue({"cur_user", "name"}, "factory");
    std::string why;
    // The order matters to the message: why is filled by writeHostileFile, which runs only after
    // the pendant's database was made.
    if (!freshPendantDatabase() || !writeHostileFile(why)) {
        std::fprintf(stderr, "eventlogimport_bench: cannot prepare the files: %s\n", why.c_str());
        return 1;
    }
    EventLogModel::getInstance()->initModuleNames();
    return benchrun::runBenchmarks(&argc, argv);
}
