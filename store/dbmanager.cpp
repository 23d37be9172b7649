/*
 * Implements the parts of the database gate that need no record type: the one instance, the
 * failure texts and two operations on whole files. Both file operations take the same mutex as the
 * record templates, so they wait for a running operation. The mutex is not recursive, so neither
 * may be called from inside a guarded call.
 */
#include "store/dbmanager.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <SQLiteCpp/Backup.h>

DBManager* DBManager::getInstance() {
    // Lives to the end of the process: the update thread may still record while statics die.
    static DBManager* const instance = new DBManager();
    return instance;
}

std::string DBManager::describe(const std::exception& exception) {
    if (const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&exception)) {
        return std::string(sqlite->what()) + ": " + sqlite->getErrorStr();
    }
    return exception.what();
}

void DBManager::report(const std::string& text, std::string& error) {
    std::cout << text << std::endl;
    error = text;
}

int DBManager::copyDatabase(const std::string& source, const std::string& target, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    try {
        SQLite::Database from(source, SQLite::OPEN_READONLY);
        SQLite::Database to(target, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Backup backup(to, from);
        // Without an argument the step copies all remaining pages in one go.
        backup.executeStep();
        return ResultCode::Success;
    } catch (const std::exception& exception) {
        report("[DBManager] copy fail, ErrorMsg: " + describe(exception), error);
        return ResultCode::DbOperationFailed;
    }
}

int DBManager::replaceFile(const std::string& source, const std::string& target, std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    // On POSIX systems rename replaces an existing target in one step.
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        error = "[DBManager] replace fail, ErrorMsg: " + std::string(std::strerror(errno));
        std::cout << error << std::endl;
        return ResultCode::DbOperationFailed;
    }
    return ResultCode::Success;
}
