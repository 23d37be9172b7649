#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "store/column.h"

// A typed table over one database file: the table's name and its columns, mapped onto the
// fields of Record. Building a storage opens nothing; every operation opens the file, runs one
// prepared statement with bound values and closes the file again, so no connection outlives
// it. Reads come in rowid order, which is the order the rows were written in. Failures throw
// SQLite::Exception (or std::exception); the caller catches them.
template <class Record>
class Storage {
public:
    Storage(std::string path, std::string table, std::vector<Column<Record>> columns)
        : path_(std::move(path)), table_(std::move(table)), columns_(std::move(columns)) {}

    const std::string& path() const { return path_; }
    const std::string& table() const { return table_; }

    std::vector<Record> selectAll() const {
        SQLite::Database db = open();
        SQLite::Statement statement(db, selectText() + " ORDER BY rowid");
        return readRows(statement);
    }

    template <class T>
    std::vector<Record> selectEqual(T Record::*column, const T& value) const {
        SQLite::Database db = open();
        SQLite::Statement statement(
            db, selectText() + " WHERE " + quoted(columnName(column)) + " = ? ORDER BY rowid");
        statement.bind(1, value);
        return readRows(statement);
    }

    template <class T>
    std::vector<Record> selectBetween(T Record::*column, T low, T high) const {
        SQLite::Database db = open();
        const std::string name = quoted(columnName(column));
        SQLite::Statement statement(
            db, selectText() + " WHERE " + name + " >= ? AND " + name + " <= ? ORDER BY rowid");
        statement.bind(1, low);
        statement.bind(2, high);
        return readRows(statement);
    }

    std::int64_t count() const {
        SQLite::Database db = open();
        SQLite::Statement statement(db, "SELECT count(*) FROM " + quoted(table_));
        statement.executeStep();
        return statement.getColumn(0).getInt64();
    }

    // The oldest rows (the first written) go until at most keep are left: the count and the
    // ordered delete in one statement.
    void deleteOldestBeyond(std::int64_t keep) const {
        SQLite::Database db = open();
        const std::string table = quoted(table_);
        SQLite::Statement statement(db, "DELETE FROM " + table + " WHERE rowid IN (SELECT rowid FROM " +
                                            table + " ORDER BY rowid LIMIT max(0, (SELECT count(*) FROM " +
                                            table + ") - ?))");
        statement.bind(1, keep);
        run(statement);
    }

    // A row with the same key is deleted and the record written as a new row.
    void replace(const Record& record) const {
        std::string names;
        std::string marks;
        for (const Column<Record>& column : columns_) {
            names += (names.empty() ? "" : ", ") + quoted(column.name());
            marks += marks.empty() ? "?" : ", ?";
        }
        SQLite::Database db = open();
        SQLite::Statement statement(
            db, "REPLACE INTO " + quoted(table_) + " (" + names + ") VALUES (" + marks + ")");
        int index = 1;
        for (const Column<Record>& column : columns_) {
            column.bind(statement, index++, record);
        }
        run(statement);
    }

    template <class T, class W>
    void updateWhere(T Record::*column, const T& value, W Record::*where, const W& whereValue) const {
        SQLite::Database db = open();
        SQLite::Statement statement(db, "UPDATE " + quoted(table_) + " SET " + quoted(columnName(column)) +
                                            " = ? WHERE " + quoted(columnName(where)) + " = ?");
        statement.bind(1, value);
        statement.bind(2, whereValue);
        run(statement);
    }

    template <class T>
    void deleteEqual(T Record::*column, const T& value) const {
        SQLite::Database db = open();
        SQLite::Statement statement(
            db, "DELETE FROM " + quoted(table_) + " WHERE " + quoted(columnName(column)) + " = ?");
        statement.bind(1, value);
        run(statement);
    }

    template <class T>
    void deleteBetween(T Record::*column, T low, T high) const {
        SQLite::Database db = open();
        const std::string name = quoted(columnName(column));
        SQLite::Statement statement(
            db, "DELETE FROM " + quoted(table_) + " WHERE " + name + " >= ? AND " + name + " <= ?");
        statement.bind(1, low);
        statement.bind(2, high);
        run(statement);
    }

    // The rows whose column lies from low to high and whose other column equals value.
    template <class T, class U>
    void deleteBetweenWhere(T Record::*column, T low, T high, U Record::*other, U value) const {
        SQLite::Database db = open();
        const std::string name = quoted(columnName(column));
        SQLite::Statement statement(db, "DELETE FROM " + quoted(table_) + " WHERE " + name + " >= ? AND " +
                                            name + " <= ? AND " + quoted(columnName(other)) + " = ?");
        statement.bind(1, low);
        statement.bind(2, high);
        statement.bind(3, value);
        run(statement);
    }

    // Every row replaced by the given ones, in their order, in one transaction: on a failure the
    // table keeps the rows it had.
    void replaceAllRows(const std::vector<Record>& rows) const {
        SQLite::Database db = open();
        SQLite::Transaction transaction(db);
        SQLite::Statement clear(db, "DELETE FROM " + quoted(table_));
        run(clear);
        std::string names;
        std::string marks;
        for (const Column<Record>& column : columns_) {
            names += (names.empty() ? "" : ", ") + quoted(column.name());
            marks += marks.empty() ? "?" : ", ?";
        }
        SQLite::Statement insert(
            db, "REPLACE INTO " + quoted(table_) + " (" + names + ") VALUES (" + marks + ")");
        for (const Record& record : rows) {
            int index = 1;
            for (const Column<Record>& column : columns_) {
                column.bind(insert, index++, record);
            }
            run(insert);
            insert.reset();
        }
        transaction.commit();
    }

    void deleteAll() const {
        SQLite::Database db = open();
        SQLite::Statement statement(db, "DELETE FROM " + quoted(table_));
        run(statement);
    }

    template <class T>
    const char* columnName(T Record::*member) const {
        for (const Column<Record>& column : columns_) {
            if (column.maps(member)) {
                return column.name();
            }
        }
        throw std::invalid_argument("no column of table " + table_ + " maps that field");
    }

private:
    // A missing file is created empty, as SQLite's own open does; an empty path gives a private
    // temporary database.
    SQLite::Database open() const {
        return SQLite::Database(path_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    }

    // Table and column names come from the storage definitions, never from input.
    static std::string quoted(const std::string& name) { return "\"" + name + "\""; }

    std::string selectText() const {
        std::string names;
        for (const Column<Record>& column : columns_) {
            names += (names.empty() ? "" : ", ") + quoted(column.name());
        }
        return "SELECT " + names + " FROM " + quoted(table_);
    }

    std::vector<Record> readRows(SQLite::Statement& statement) const {
        std::vector<Record> rows;
        while (statement.executeStep()) {
            Record record;
            for (std::size_t i = 0; i < columns_.size(); ++i) {
                columns_[i].read(statement.getColumn(static_cast<int>(i)), record);
            }
            rows.push_back(std::move(record));
        }
        return rows;
    }

    static void run(SQLite::Statement& statement) {
        while (statement.executeStep()) {
        }
    }

    std::string path_;
    std::string table_;
    std::vector<Column<Record>> columns_;
};
