/*
 * Compares a database file with a fixed description of three tables and, when it does not match,
 * swaps a seed copy into its place. checkAtStart leads: findDamage gives the verdict,
 * replaceWithSeed does the swap through DBManager's renames, and the outcome stays in the state,
 * path and reason members that logLine and notice turn into text. An empty reason string means
 * sound throughout. The two find functions are static, touch none of that state and open their own
 * connections, so other code can run them on files besides the start-up database.
 */
#include "store/databaseguard.h"

#include <sqlite3.h>

#include <iostream>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include "robotlink/resultcode.h"
#include "store/dbmanager.h"

namespace {

// One column as SQLite's table_info describes it.
struct ColumnInfo {
    // The four fields follow the order of the braces in seedTables and of the push_back in
    // tableDamage, so a new field has to be added in all three places and in the comparison.
    std::string name;
    std::string type;
    int notNull;
    // The place of the column in the primary key, counted from 1; 0 means it is not part of the
    // key.
    int primaryKey;

    bool operator==(const ColumnInfo& other) const {
        return name == other.name && type == other.type && notNull == other.notNull &&
               primaryKey == other.primaryKey;
    }
};

// One expected table. Its columns stand in declaration order, because the comparison with the file
// goes by position.
struct TableInfo {
    const char* name;
    std::vector<ColumnInfo> columns;
};

// The tables of the seed database, column by column.
const std::vector<TableInfo>& seedTables() {
    // Built at the first call and kept, so the reference stays valid. A change to the seed's
    // schema must be made here too, or the seed itself fails findDamage and no replacement can
    // happen.
    static const std::vector<TableInfo> tables{
        {"users",
         {{"name", "TEXT", 1, 1},
          {"password", "TEXT", 1, 0},
          {"level", "INTEGER", 1, 0},
          {"power", "INTEGER", 1, 0}}},
        {"sysinfoevent",
         {{"event_time", "TEXT", 1, 1},
          {"event_user", "TEXT", 1, 0},
          {"event_type", "INTEGER", 1, 0},
          {"process_code", "INTEGER", 1, 0},
          {"event_info", "TEXT", 1, 0},
          {"event_cause", "TEXT", 1, 0},
          {"event_method", "TEXT", 1, 0}}},
        {"threads", {{"name", "TEXT", 1, 1}, {"type", "INTEGER", 1, 0}, {"property", "INTEGER", 1, 0}}},
    };
    return tables;
}

// SQLite keeps these beside a database; a journal left next to a fresh file would be played
// into it.
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};

// The highest number put behind ".broken".
constexpr int kAsideNumbers = 99;

// Why the table differs from the seed's; empty when it has the seed's columns.
std::string tableDamage(SQLite::Database& db, const TableInfo& table) {
    SQLite::Statement info(db, std::string("PRAGMA table_info(\"") + table.name + "\")");
    std::vector<ColumnInfo> found;
    while (info.executeStep()) {
        found.push_back({info.getColumn(1).getString(), info.getColumn(2).getString(),
                         info.getColumn(3).getInt(), info.getColumn(5).getInt()});
    }
    // SQLite answers table_info for an unknown table with no rows, not with an error, so an empty
    // list means the table is absent.
    if (found.empty()) {
        return std::string("the table ") + table.name + " is missing";
    }
    // Vectors compare by length and then position by position: an added column or a changed order
    // counts as damage just as a lost column does.
    if (!(found == table.columns)) {
        return std::string("the table ") + table.name + " has other columns than the seed's";
    }
    return {};
}
// Bounds the quoted check result in characters, as quick_check can give a long text for a badly
// broken file.
constexpr std::size_t kReasonLimit = 300;

// Read and write for owner and group, with nothing granted to others.
constexpr QFileDevice::Permissions kSharedReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                      QFileDevice::ReadGroup | QFileDevice::WriteGroup;

// A name is also taken when just a journal file of that name is left: QFile::rename does not
// overwrite, so moving the new journal there would fail and undo the replacement.
bool asideTaken(const QString& candidate) {
    for (const char* companion : kCompanions) {
        if (QFileInfo::exists(candidate + QLatin1String(companion))) {
            return true;
        }
    }
    return QFileInfo::exists(candidate);
}

}  // namespace

DatabaseGuard::DatabaseGuard(QObject* parent) : QObject(parent) {}

// Judges one table only, so a file that holds the event records without the users table can pass.
// The read-only connection leaves the examined file unchanged. A name outside seedTables is itself
// reported as a reason, never as sound.
std::string DatabaseGuard::findTableDamage(const std::string& path, const char* table) {
    try {
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        const std::string verdict = db.execAndGet("PRAGMA quick_check").getString();
        if (verdict != "ok") {
            return "the quick check fails: " + verdict.substr(0, kReasonLimit);
        }
        for (const TableInfo& seed : seedTables()) {
            if (std::string(seed.name) == table) {
                return tableDamage(db, seed);
            }
        }
        return std::string("the seed database has no table ") + table;
    } catch (const std::exception& exception) {
        return DBManager::describe(exception);
    }
}

// The open has no create flag, so a missing file comes back as a reason instead of turning into a
// new empty database. The first fault found ends the check.
std::string DatabaseGuard::findDamage(const std::string& path, bool* busy) {
    // Cleared first, so the caller reads a defined value on the paths that never reach the SQLite
    // handler.
    if (busy != nullptr) {
        *busy = false;
    }
    try {
        // Read and write, so that SQLite can roll back a journal a power cut left behind.
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        const std::string verdict = db.execAndGet("PRAGMA quick_check").getString();
        if (verdict != "ok") {
            return "the quick check fails: " + verdict.substr(0, kReasonLimit);
        }
        for (const TableInfo& table : seedTables()) {
            const std::string damage = tableDamage(db, table);
            if (!damage.empty()) {
                return damage;
            }
        }
    } catch (const SQLite::Exception& exception) {
        // Extended result codes carry the primary code in their low byte. SQLITE_BUSY_RECOVERY,
        // for example, is 261, and 261 & 0xff gives 5, which is SQLITE_BUSY.
        const int primary = exception.getErrorCode() & 0xff;
        if (busy != nullptr) {
            *busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
        }
        return DBManager::describe(exception);
    } catch (const std::exception& exception) {
        return exception.what();
    }
    return {};
}

void DatabaseGuard::forget() {
    state_ = State::Unchecked;
    path_.clear();
    aside_.clear();
    damage_.clear();
    failure_.clear();
}

// Each run starts from a cleared state, so texts of an earlier run cannot mix with the new result.
// An empty path stays Unchecked and yields DbOperationFailed without a log line. A busy file
// yields the same code, though it remains in use, so callers tell these cases apart by state().
int DatabaseGuard::checkAtStart(const QString& path, const QString& seedPath) {
    forget();
    path_ = path;
    if (path.isEmpty()) {
        return ResultCode::DbOperationFailed;
    }
    bool busy = false;
    damage_ = findDamage(path.toStdString(), &busy);
    int result = ResultCode::Success;
    if (damage_.empty()) {
        state_ = State::Sound;
    } else if (busy) {
        // Another program holds it: not a sign of damage, so nothing is moved.
        state_ = State::NotCheckable;
        result = ResultCode::DbOperationFailed;
    } else {
        // The reason for a failed replacement goes to failure_, while damage_ keeps why one was
        // needed; logLine shows both.
        result = replaceWithSeed(path, seedPath, failure_);
        state_ = result == ResultCode::Success ? State::Replaced : State::NotReplaced;
    }
    if (state_ != State::Sound) {
        // The check runs before the logger exists; the start-up sequence logs the line later.
        std::cout << logLine() << std::endl;
    }
    return result;
}

// For User.sqlite the names tried are User.sqlite.broken, then User.sqlite.broken.1 up to .98. The
// last one, .99, is returned without a look at the disk.
QString DatabaseGuard::freeAsidePath(const QString& path) {
    const QString first = path + QStringLiteral(".broken");
    if (!asideTaken(first)) {
        return first;
    }
    // An earlier broken file stays as it is.
    for (int n = 1; n < kAsideNumbers; ++n) {
        const QString numbered = first + QLatin1Char('.') + QString::number(n);
        if (!asideTaken(numbered)) {
            return numbered;
        }
    }
    return first + QLatin1Char('.') + QString::number(kAsideNumbers);
}

int DatabaseGuard::replaceWithSeed(const QString& path, const QString& seedPath, std::string& error) {
    // The seed is put next to the database first and checked there, so nothing moves unless a
    // whole seed is ready to take the broken file's place.
    const QFileInfo info(path);
    // For /data/User.sqlite this is /data/.User.sqlite.seed. Being in the same folder lets the
    // final step be a plain rename within one file system.
    const QString temporary =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".seed");
    // QFile::copy refuses an existing target, so a leftover of an interrupted run has to go first.
    // The permissions are set before the check because a copy out of Qt resources is read-only and
    // findDamage opens for writing.
    QFile::remove(temporary);
    if (!QFile::copy(seedPath, temporary) || !QFile::setPermissions(temporary, kSharedReadWrite)) {
        QFile::remove(temporary);
        error = "the seed database cannot be copied to " + temporary.toStdString();
        return ResultCode::DbOperationFailed;
    }
    const std::string seedDamage = findDamage(temporary.toStdString());
    if (!seedDamage.empty()) {
        QFile::remove(temporary);
        error = "the seed database is unusable: " + seedDamage;
        return ResultCode::DbOperationFailed;
    }

    DBManager* const db = DBManager::getInstance();
    // Chosen once and used for the database and its companions alike, so the kept set still
    // belongs together under SQLite's naming.
    const QString aside = freeAsidePath(path);
    // From here until the last rename no database stands at path. The order matters: broken file,
    // then its companions, then the seed, which must not meet a foreign journal.
    int result = db->replaceFile(path.toStdString(), aside.toStdString(), error);
    if (result != ResultCode::Success) {
        QFile::remove(temporary);
        return result;
    }
    for (const char* companion : kCompanions) {
        const QString from = path + QLatin1String(companion);
        if (QFileInfo::exists(from) && !QFile::rename(from, aside + QLatin1String(companion))) {
            // The broken file goes back rather than leave its journal to the seed.
            std::string ignored;
            db->replaceFile(aside.toStdString(), path.toStdString(), ignored);
            QFile::remove(temporary);
            error = "the journal " + from.toStdString() + " cannot be moved aside";
            return ResultCode::DbOperationFailed;
        }
    }
    // Set before the last rename, so asidePath names the kept file even when the seed then fails
    // to take its place.
    aside_ = aside;
    result = db->replaceFile(temporary.toStdString(), path.toStdString(), error);
    if (result != ResultCode::Success) {
        QFile::remove(temporary);
    }
    return result;
}

// Builds its text from the stored members on demand, so the start-up sequence can ask again once a
// logger exists. Unchecked and Sound give an empty string.
std::string DatabaseGuard::logLine() const {
    const std::string path = path_.toStdString();
    switch (state_) {
        case State::Replaced:
            return "[DatabaseGuard::checkAtStart] " + path + " is damaged (" + damage_ + "); moved to " +
                   aside_.toStdString() + ", the seed database takes its place";
        case State::NotReplaced:
            return "[DatabaseGuard::checkAtStart] " + path + " is damaged (" + damage_ +
                   ") and cannot be replaced: " + failure_;
        case State::NotCheckable:
            return "[DatabaseGuard::checkAtStart] " + path + " cannot be checked now (" + damage_ +
                   "); used as it is";
        case State::Unchecked:
        case State::Sound:
            break;
    }
    return {};
}

// Speaks only when logins are affected. A busy file gives a log line but no message here.
QString DatabaseGuard::notice() const {
    switch (state_) {
        case State::Replaced:
            return tr("The user database was damaged. It is kept as %1, and the factory database takes its "
                      "place: the default passwords hold again, and the earlier event log stays in the kept "
                      "file.")
                .arg(aside_);
        case State::NotReplaced:
            return tr("The user database is damaged and could not be replaced, so no user can log in. Please "
                      "check the file %1.")
                .arg(path_);
        case State::NotCheckable:
        case State::Unchecked:
        case State::Sound:
            break;
    }
    return QString();
}
