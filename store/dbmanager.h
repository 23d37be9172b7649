#pragma once

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/Exception.h>

#include "robotlink/resultcode.h"

namespace dbdetail {
// Keeps a parameter out of template deduction, so the column alone fixes the value's type.
template <class T>
struct Same {
    using type = T;
};
}  // namespace dbdetail

// The one gate to the database file. Every operation holds the one mutex for its whole
// duration, takes a freshly built storage by value and returns ResultCode::Success or, when the
// database call threw, ResultCode::DbOperationFailed with the reason printed to standard output
// and copied into the caller's error text. Rows and error text are only written when there is
// something to report: rows on success, the error text on failure.
class DBManager {
public:
    static DBManager* getInstance();

    DBManager(const DBManager&) = delete;
    DBManager& operator=(const DBManager&) = delete;

    // Every row of the table, oldest first. The record only names the table.
    template <class S, class R>
    int get_all(S storage, R, std::vector<R>& rows, std::string& error) {
        return guarded(kGetAllPrefix, error, [&] { rows = storage.selectAll(); });
    }

    // The number of rows of the table.
    template <class S, class R>
    int count(S storage, R, std::int64_t& rows, std::string& error) {
        return guarded(kCountPrefix, error, [&] { rows = storage.count(); });
    }

    // The rows whose text column equals value.
    template <class S, class R>
    int get(S storage, R, std::string R::*column, std::string value, std::vector<R>& rows,
            std::string& error) {
        return guarded(kGetPrefix, error, [&] { rows = storage.selectEqual(column, value); });
    }

    // The rows whose integer column lies from low to high, both included.
    template <class S, class R>
    int get(S storage, R, std::int32_t R::*column, std::int32_t low, std::int32_t high, std::vector<R>& rows,
            std::string& error) {
        return guarded(kGetPrefix, error, [&] { rows = storage.selectBetween(column, low, high); });
    }

    // Writes the record, replacing a row with the same key; the record becomes the newest row.
    template <class S, class R>
    int insert(S storage, R record, std::string& error) {
        return guarded(kInsertPrefix, error, [&] { storage.replace(record); });
    }

    // Sets column to value on every row whose text column where equals whereValue.
    template <class S, class R, class T>
    int update(S storage, T R::*column, typename dbdetail::Same<T>::type value, std::string R::*where,
               std::string whereValue, std::string& error) {
        return guarded(kInsertPrefix, error, [&] { storage.updateWhere(column, value, where, whereValue); });
    }

    template <class S, class R>
    int remove(S storage, R, std::string R::*column, std::string value, std::string& error) {
        return guarded(kRemovePrefix, error, [&] { storage.deleteEqual(column, value); });
    }

    template <class S, class R>
    int remove(S storage, R, std::int32_t R::*column, std::int32_t low, std::int32_t high,
               std::string& error) {
        return guarded(kRemovePrefix, error, [&] { storage.deleteBetween(column, low, high); });
    }

    // The rows whose column lies from low to high (both included) and whose other column is value.
    template <class S, class R>
    int remove(S storage, R, std::int32_t R::*column, std::int32_t low, std::int32_t high,
               std::int32_t R::*other, std::int32_t value, std::string& error) {
        return guarded(kRemovePrefix, error,
                       [&] { storage.deleteBetweenWhere(column, low, high, other, value); });
    }

    // Removes the oldest rows until at most keep are left, in one statement.
    template <class S, class R>
    int remove_oldest_beyond(S storage, R, std::int64_t keep, std::string& error) {
        return guarded(kRemovePrefix, error, [&] { storage.deleteOldestBeyond(keep); });
    }

    // The table's rows replaced by rows in one transaction; on failure it keeps its rows.
    template <class S, class R>
    int replace_all(S storage, const std::vector<R>& rows, std::string& error) {
        return guarded(kInsertPrefix, error, [&] { storage.replaceAllRows(rows); });
    }

    template <class S, class R>
    int remove_all(S storage, R, std::string& error) {
        return guarded(kRemoveAllPrefix, error, [&] { storage.deleteAll(); });
    }

    // Puts the file at source in place of the database file at target in one rename, while no
    // operation has the database open. Both must lie in one folder (one file system).
    int replaceFile(const std::string& source, const std::string& target, std::string& error);
    // Writes a whole copy of the database at source into a new database file at target (SQLite's
    // backup), while no other operation has the database open.
    int copyDatabase(const std::string& source, const std::string& target, std::string& error);

    // The text a failed operation reports: SQLite's message for the connection, ": " and
    // SQLite's text for the result code; other exceptions give their own text.
    static std::string describe(const std::exception& exception);

private:
    static constexpr const char* kGetPrefix = "[DBManager] get Fail, ErrorMsg: ";
    static constexpr const char* kGetAllPrefix = "[DBManager] get_all fail, ErrorMsg: ";
    static constexpr const char* kCountPrefix = "[DBManager] count fail, ErrorMsg: ";
    static constexpr const char* kInsertPrefix = "[DBManager] insert fail, ErrorMsg: ";
    static constexpr const char* kRemovePrefix = "[DBManager] remove Fail, ErrorMsg: ";
    static constexpr const char* kRemoveAllPrefix = "[DBManager] remove_all fail, ErrorMsg: ";

    DBManager() = default;

    template <class Call>
    int guarded(const char* prefix, std::string& error, Call&& call) {
        std::lock_guard<std::mutex> lock(mutex_);
        try {
            call();
            return ResultCode::Success;
        } catch (const std::exception& exception) {
            report(prefix + describe(exception), error);
        }
        return ResultCode::DbOperationFailed;
    }

    // Prints the failure line (the database layer reports to standard output) and hands the
    // text to the caller, who logs it.
    static void report(const std::string& text, std::string& error);

    std::mutex mutex_;
};
