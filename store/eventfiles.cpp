// The event log's files on a USB disk: an export that holds the event records only, and the
// import of such a file (or of a whole database, through importDatabase's checks), both bounded in
// size and allowed only with the import right.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <SQLiteCpp/Database.h>

#include "app/core/log.h"
#include "app/core/sqlpath.h"
#include "robotlink/resultcode.h"
#include "store/databaseguard.h"
#include "store/dbmanager.h"
#include "store/eventlogmodel.h"
#include "store/storages.h"

namespace {

const char* const kEventTable =
    "CREATE TABLE 'sysinfoevent' ( 'event_time' TEXT PRIMARY KEY NOT NULL , 'event_user' TEXT NOT NULL , "
    "'event_type' INTEGER NOT NULL , 'process_code' INTEGER NOT NULL , 'event_info' TEXT NOT NULL, "
    "'event_cause' TEXT NOT NULL, 'event_method' TEXT NOT NULL)";

bool holdsTable(const std::string& path, const char* table, std::string& error) {
    try {
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        return db.tableExists(table);
    } catch (const std::exception& exception) {
        error = DBManager::describe(exception);
        return false;
    }
}

// Makes a new database file at path that holds the event table only; the records are written by
// the store like any other.
bool createEventFile(const std::string& path, std::string& error) {
    try {
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(kEventTable);
        return true;
    } catch (const std::exception& exception) {
        error = DBManager::describe(exception);
        return false;
    }
}

}  // namespace

QString EventLogModel::databaseFileName() {
    return QStringLiteral("User.sqlite");
}

int EventLogModel::exportEventDatabase(const QString& folder, bool overwrite, std::string* why) {
    const QString target = QDir(folder).filePath(databaseFileName());
    std::string error;
    int result = ResultCode::Success;
    if (!overwrite && QFileInfo::exists(target)) {
        LOG_DEBUG("[EventLogModel::exportEventDatabase] {} is there already", target);
        return ResultCode::TargetExists;
    }
    std::vector<User_sysinfoevent> records;
    result = DBManager::getInstance()->get_all(makeEventStorage(), User_sysinfoevent(), records, error);
    const QString temporary = QDir(folder).filePath(QStringLiteral(".") + databaseFileName() + ".export");
    if (result == ResultCode::Success) {
        QFile::remove(temporary);
        DBManager* store = DBManager::getInstance();
        if (!createEventFile(temporary.toStdString(), error)) {
            result = ResultCode::Failed;
        } else {
            result = store->replace_all(makeEventStorage(temporary.toStdString()), records, error);
        }
        // The old file there goes only when the new one is whole: the rename replaces it in one step.
        if (result == ResultCode::Success) {
            result = store->replaceFile(temporary.toStdString(), target.toStdString(), error);
        }
    }
    if (result != ResultCode::Success) {
        QFile::remove(temporary);
        LOG_ERROR("[EventLogModel::exportEventDatabase] {} not written, ErrorCode={}, ErrorMsg:{}", target,
                  result, error);
        if (why != nullptr) {
            *why = error;
        }
        return result;
    }
    LOG_INFO("[EventLogModel::exportEventDatabase] {} event records written to {}", records.size(), target);
    return ResultCode::Success;
}

int EventLogModel::importEventFile(const QString& path, std::string* why, int* cutRecords) {
    std::string error;
    if (cutRecords != nullptr) {
        *cutRecords = 0;
    }
    const std::string source = path.toStdString();
    const QFileInfo info(path);
    if (!currentUserMayImport()) {
        error = "the current user may not import the event log";
    } else if (!info.isFile()) {
        error = "no such file";
    } else if (info.size() > kMaxImportBytes) {
        error = "the file is larger than " + std::to_string(kMaxImportBytes / (1024 * 1024)) + " MiB";
    } else if (holdsTable(source, "users", error)) {
        return importDatabase(path, why, cutRecords);
    } else if (error.empty()) {
        // Records of another table shape would be read as junk: the columns must be the seed's.
        error = DatabaseGuard::findTableDamage(source, "sysinfoevent");
    }
    int result = error.empty() ? ResultCode::Success : ResultCode::Failed;
    std::vector<User_sysinfoevent> records;
    if (result == ResultCode::Success) {
        result =
            DBManager::getInstance()->get_all(makeEventStorage(source), User_sysinfoevent(), records, error);
    }
    if (result == ResultCode::Success) {
        // The newest records, as many as the table keeps.
        if (records.size() > static_cast<std::size_t>(kMaxRecords)) {
            records.erase(records.begin(), records.end() - kMaxRecords);
        }
        // Texts from outside are bounded before they are stored.
        int cut = 0;
        for (User_sysinfoevent& record : records) {
            cut += boundRecord(record) ? 1 : 0;
        }
        if (cutRecords != nullptr) {
            *cutRecords = cut;
        }
        result = replaceEvents(records, error);
    }
    if (result != ResultCode::Success) {
        LOG_ERROR("[EventLogModel::importEventFile] {} not imported, ErrorCode={}, ErrorMsg:{}", path, result,
                  error);
        if (why != nullptr) {
            *why = error;
        }
        return result;
    }
    LOG_INFO("[EventLogModel::importEventFile] {} event records taken from {}", records.size(), path);
    importLog(QFileInfo(QString::fromStdString(SQLPath::getInstance()->getSQLPath())).fileName());
    return ResultCode::Success;
}

int EventLogModel::replaceEvents(const std::vector<User_sysinfoevent>& records, std::string& error) {
    const QString target = QString::fromStdString(SQLPath::getInstance()->getSQLPath());
    if (target.isEmpty()) {
        error = "no database path";
        return ResultCode::DbOperationFailed;
    }
    const QFileInfo targetInfo(target);
    const QString temporary = targetInfo.absolutePath() + "/." + targetInfo.fileName() + ".import";
    DBManager* const db = DBManager::getInstance();
    // No record is stored between the copy and the rename, so none is lost by the replace.
    std::lock_guard<std::mutex> lock(recordMutex_);
    QFile::remove(temporary);
    int result = db->copyDatabase(target.toStdString(), temporary.toStdString(), error);
    if (result == ResultCode::Success) {
        result = db->replace_all(makeEventStorage(temporary.toStdString()), records, error);
    }
    if (result == ResultCode::Success) {
        const std::string damage = DatabaseGuard::findDamage(temporary.toStdString());
        if (!damage.empty()) {
            error = "the new database fails its check: " + damage;
            result = ResultCode::DbOperationFailed;
        }
    }
    if (result == ResultCode::Success) {
        result = db->replaceFile(temporary.toStdString(), target.toStdString(), error);
    }
    if (result != ResultCode::Success) {
        QFile::remove(temporary);
        QFile::remove(temporary + "-journal");
    }
    return result;
}
