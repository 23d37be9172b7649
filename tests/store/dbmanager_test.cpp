/*
 * Checks DBManager against real SQLite files: what the seed holds, how reads and writes treat the
 * rows, and what a failing call hands back. A storage object chooses table and file, results come
 * back through reference arguments, and the return value is a result code. The failure test
 * crosses a list of bad files with the operations() table, while ReadOnly takes write access away
 * for the length of one call. The steps of the write test build on the rows left by earlier ones,
 * so their order matters.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <QFile>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "robotlink/resultcode.h"
#include "store/dbmanager.h"
#include "store/storages.h"
#include "tests/store/fixture.h"

namespace {

using Rows = std::vector<User_sysinfoevent>;

// Keeps the order of the rows, so a comparison checks the order of the result as well as its
// members.
std::vector<std::string> userNames(const std::vector<User_users>& users) {
    std::vector<std::string> names;
    for (const User_users& u : users) {
        names.push_back(u.name);
    }
    return names;
}

using storetests::codes;

using DBManagerTest = StoreTest;

TEST_F(DBManagerTest, SeedHoldsTheSchemaAndTheBuiltInUsers) {
    SQLite::Database db(dbPath(), SQLite::OPEN_READONLY);
    // SQLite keeps the column list as it was typed, so quotes and spaces count in this comparison.
    // Ordering by rowid gives the order of creation, and the type filter leaves out the indexes
    // that SQLite makes for the text keys.
    SQLite::Statement schema(db, "SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    std::vector<std::string> tables;
    while (schema.executeStep()) {
        tables.push_back(schema.getColumn(0).getString());
    }
    EXPECT_EQ(tables,
              (std::vector<std::string>{
                  "CREATE TABLE 'users' ( 'name' TEXT PRIMARY KEY NOT NULL , 'password' TEXT NOT NULL , "
                  "'level' INTEGER NOT NULL , 'power' INTEGER NOT NULL )",
                  "CREATE TABLE 'sysinfoevent' ( 'event_time' TEXT PRIMARY KEY NOT NULL , 'event_user' "
                  "TEXT NOT NULL , 'event_type' INTEGER NOT NULL , 'process_code' INTEGER NOT NULL , "
                  "'event_info' TEXT NOT NULL, 'event_cause' TEXT NOT NULL, 'event_method' TEXT NOT NULL)",
                  "CREATE TABLE 'threads' ( 'name' TEXT PRIMARY KEY NOT NULL , 'type' INTEGER NOT NULL , "
                  "'property' INTEGER NOT NULL )",
              }));
    // The page damage in the DatabaseGuard tests is placed by offsets that count in pages of this
    // size.
    EXPECT_EQ(db.execAndGet("PRAGMA page_size").getInt(), 4096);
    EXPECT_EQ(db.execAndGet("PRAGMA encoding").getString(), "UTF-8");

    std::vector<User_users> users;
    std::string error;
    ASSERT_EQ(DBManager::getInstance()->get_all(makeUserStorage(), User_users(), users, error),
              ResultCode::Success);
    ASSERT_EQ(userNames(users), (std::vector<std::string>{"operator", "engineer", "factory"}));
    // Bit masks in the order of the names above: 1052672 is 2^20 + 2^12, and -1 has every bit set.
    // A new seed with other rights or another row order has to change this list too.
    const std::int64_t power[] = {1052672, 33543775, -1};
    for (std::size_t i = 0; i < users.size(); ++i) {
        EXPECT_EQ(users[i].level, -1) << users[i].name;
        EXPECT_EQ(users[i].power, power[i]) << users[i].name;
        // The seed and the reset share one setting.
        EXPECT_EQ(users[i].password, setting({"default_password", QString::fromStdString(users[i].name)}));
        EXPECT_EQ(users[i].password.size(), 32u);
    }
}

TEST_F(DBManagerTest, WritesReplaceUpdateAndDeleteByValue) {
    DBManager* const db = DBManager::getInstance();
    // No call below may write to this text as long as it succeeds; the last line of the test
    // checks that for all of them at once.
    std::string error = "untouched";
    std::vector<User_users> users;

    // The name is the primary key and is already taken, so the insert replaces the row. SQLite
    // deletes the old row and adds a new one, which is why engineer moves from second to last
    // place.
    User_users engineer{"engineer", "0123456789abcdef0123456789abcdef", 7, 9};
    ASSERT_EQ(db->insert(makeUserStorage(), engineer, error), ResultCode::Success);
    ASSERT_EQ(db->get_all(makeUserStorage(), User_users(), users, error), ResultCode::Success);
    EXPECT_EQ(userNames(users), (std::vector<std::string>{"operator", "factory", "engineer"}))
        << "a replaced row becomes the newest";
    EXPECT_EQ(users.back().power, 9);

    // No user has this name. Changing zero rows still counts as success, so a caller cannot tell a
    // missing row by the code.
    ASSERT_EQ(db->update(makeUserStorage(), &User_users::power, 5, &User_users::name, "nobody", error),
              ResultCode::Success);
    ASSERT_EQ(db->update(makeUserStorage(), &User_users::power, 77, &User_users::name, "operator", error),
              ResultCode::Success);
    ASSERT_EQ(db->get(makeUserStorage(), User_users(), &User_users::name, "operator", users, error),
              ResultCode::Success);
    // The vector still held three users from the read before, so a size of 1 shows that get
    // replaces its contents instead of appending.
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].power, 77);
    ASSERT_EQ(db->get_all(makeUserStorage(), User_users(), users, error), ResultCode::Success);
    EXPECT_EQ(users.size(), 3u) << "an update without a match adds no row";

    // A value is bound, never spliced into the statement.
    ASSERT_EQ(db->get(makeUserStorage(), User_users(), &User_users::name, "x' OR '1'='1", users, error),
              ResultCode::Success);
    // Spliced into the statement, this text would make the condition true for every row and bring
    // back all three users.
    EXPECT_TRUE(users.empty());

    // The codes lie on both bounds of the range and one step outside each, so an exclusive
    // comparison at either end would show.
    fillEvents({event("t1", 99999), event("t2", 100000), event("t3", 199999), event("t4", 200000)});
    Rows rows;
    ASSERT_EQ(db->get(makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::process_code, 100000,
                      199999, rows, error),
              ResultCode::Success);
    EXPECT_EQ(codes(rows), (std::vector<int>{100000, 199999})) << "both bounds included";
    ASSERT_EQ(
        db->remove(makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::event_time, "none", error),
        ResultCode::Success);
    // The same inclusive range as in the read above: 100000 and 199999 go, while 99999 and 200000
    // stay.
    ASSERT_EQ(db->remove(makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::process_code, 100000,
                         199999, error),
              ResultCode::Success);
    EXPECT_EQ(codes(allEvents()), (std::vector<int>{99999, 200000}));
    ASSERT_EQ(
        db->remove(makeEventStorage(), User_sysinfoevent(), &User_sysinfoevent::event_time, "t1", error),
        ResultCode::Success);
    EXPECT_EQ(codes(allEvents()), (std::vector<int>{200000}));

    // Counting, and keeping only the newest rows, oldest first whatever their keys say.
    fillEvents({event("t9", 1), event("t0", 2), event("t5", 3)});
    std::int64_t count = -1;
    ASSERT_EQ(db->count(makeEventStorage(), User_sysinfoevent(), count, error), ResultCode::Success);
    EXPECT_EQ(count, 4);
    // Keeping 5 of 4 rows must delete nothing; the difference is negative here.
    ASSERT_EQ(db->remove_oldest_beyond(makeEventStorage(), User_sysinfoevent(), 5, error),
              ResultCode::Success);
    EXPECT_EQ(codes(allEvents()), (std::vector<int>{200000, 1, 2, 3})) << "fewer rows than kept";
    // Of 200000, 1, 2, 3 in order of insertion, the first two go. By key the newest two would be
    // t9 and t5, codes 1 and 3.
    ASSERT_EQ(db->remove_oldest_beyond(makeEventStorage(), User_sysinfoevent(), 2, error),
              ResultCode::Success);
    EXPECT_EQ(codes(allEvents()), (std::vector<int>{2, 3}));

    ASSERT_EQ(db->remove_all(makeEventStorage(), User_sysinfoevent(), error), ResultCode::Success);
    ASSERT_EQ(db->remove_all(makeEventStorage(), User_sysinfoevent(), error), ResultCode::Success)
        << "an empty table";
    // The variable still holds 4, so the 0 below was really written by this call.
    ASSERT_EQ(db->count(makeEventStorage(), User_sysinfoevent(), count, error), ResultCode::Success);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(allEvents().empty());
    EXPECT_EQ(error, "untouched") << "success leaves the error text alone";
}

// Runs a call with the database file read-only for the caller. Root ignores file modes, so the
// call then runs under an unprivileged effective user.
class ReadOnly {
public:
    // An empty path makes the object do nothing, so a caller can declare it in every case and
    // decide by the argument.
    explicit ReadOnly(const std::string& path) : path_(path) {
        if (path.empty()) {
            return;
        }
        ::chmod(path.c_str(), 0444);
        // The unprivileged user must be able to enter the folder to read the file, but must not
        // create files there, such as a journal.
        const std::string folder = path.substr(0, path.rfind('/'));
        ::chmod(folder.c_str(), 0755);
        if (::geteuid() == 0) {
            // Only the effective user changes. The real user stays root, which is what allows the
            // destructor to switch back.
            dropped_ = ::seteuid(65534) == 0;
            usable_ = dropped_;
        }
    }
    // The user is restored before the file mode, because changing the mode takes the owner or
    // root. In the other order the file would stay read-only for the cases that follow.
    ~ReadOnly() {
        if (dropped_) {
            (void)::seteuid(0);
        }
        if (!path_.empty()) {
            ::chmod(path_.c_str(), 0644);
        }
    }
    // False only when root could not become another user. The call would then write in spite of
    // the file mode, and the case would prove nothing.
    bool usable() const { return usable_; }

private:
    std::string path_;
    // Set only after a switch that worked, so the destructor does not touch the user id otherwise.
    bool dropped_ = false;
    bool usable_ = true;
};

// One DBManager call in a common shape, so that a single loop can run them all against any path.
// Operations that return no rows ignore that argument.
struct Operation {
    const char* name;
    // The text DBManager puts before SQLite's own message. Several operations share one, so it
    // does not tell which call failed.
    const char* prefix;
    // Decides what a read-only file means for the operation: a write has to fail, a read has to
    // succeed.
    bool writes;
    std::function<int(const std::string& path, Rows& rows, std::string& error)> run;
};

// Built once, on first use. The entries capture nothing and ask for the singleton when they run,
// so the table holds no state between cases.
const std::vector<Operation>& operations() {
    static const std::vector<Operation> table = {
        {"get_all", "[DBManager] get_all fail, ErrorMsg: ", false,
         [](const std::string& p, Rows& rows, std::string& e) {
             return DBManager::getInstance()->get_all(makeEventStorage(p), User_sysinfoevent(), rows, e);
         }},
        {"get by text", "[DBManager] get Fail, ErrorMsg: ", false,
         [](const std::string& p, Rows& rows, std::string& e) {
             return DBManager::getInstance()->get(makeEventStorage(p), User_sysinfoevent(),
                                                  &User_sysinfoevent::event_time, "t", rows, e);
         }},
        {"get by range", "[DBManager] get Fail, ErrorMsg: ", false,
         [](const std::string& p, Rows& rows, std::string& e) {
             return DBManager::getInstance()->get(makeEventStorage(p), User_sysinfoevent(),
                                                  &User_sysinfoevent::process_code, 0, 99999, rows, e);
         }},
        {"insert", "[DBManager] insert fail, ErrorMsg: ", true,
         [](const std::string& p, Rows&, std::string& e) {
             return DBManager::getInstance()->insert(makeEventStorage(p), StoreTest::event("t", 1), e);
         }},
        {"update", "[DBManager] insert fail, ErrorMsg: ", true,
         [](const std::string& p, Rows&, std::string& e) {
             // The one entry that works on the users table, so its message about a missing table
             // names users instead of sysinfoevent.
             return DBManager::getInstance()->update(makeUserStorage(p), &User_users::power, 1,
                                                     &User_users::name, "operator", e);
         }},
        {"remove by text", "[DBManager] remove Fail, ErrorMsg: ", true,
         [](const std::string& p, Rows&, std::string& e) {
             // No row has this key, yet a read-only file must still refuse the call: SQLite
             // rejects the write itself, whether or not a row would match.
             return DBManager::getInstance()->remove(makeEventStorage(p), User_sysinfoevent(),
                                                     &User_sysinfoevent::event_time, "old", e);
         }},
        {"remove by range", "[DBManager] remove Fail, ErrorMsg: ", true,
         [](const std::string& p, Rows&, std::string& e) {
             return DBManager::getInstance()->remove(makeEventStorage(p), User_sysinfoevent(),
                                                     &User_sysinfoevent::process_code, 0, 99999, e);
         }},
        {"count", "[DBManager] count fail, ErrorMsg: ", false,
         [](const std::string& p, Rows&, std::string& e) {
             std::int64_t count = 0;
             return DBManager::getInstance()->count(makeEventStorage(p), User_sysinfoevent(), count, e);
         }},
        {"remove oldest", "[DBManager] remove Fail, ErrorMsg: ", true,
         [](const std::string& p, Rows&, std::string& e) {
             return DBManager::getInstance()->remove_oldest_beyond(makeEventStorage(p), User_sysinfoevent(),
                                                                   0, e);
         }},
        {"remove_all", "[DBManager] remove_all fail, ErrorMsg: ", true,
         [](const std::string& p, Rows&, std::string& e) {
             return DBManager::getInstance()->remove_all(makeEventStorage(p), User_sysinfoevent(), e);
         }},
    };
    return table;
}

TEST_F(DBManagerTest, FailuresReportThroughCodeTextAndStandardOutput) {
    // SQLite takes a file of zero bytes for a database without tables, so opening it works and the
    // statement is what fails.
    const std::string noTables = folder().toStdString() + "/empty.sqlite";
    { SQLite::Database create(noTables, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); }
    const std::string missing = folder().toStdString() + "/missing.sqlite";

    struct Case {
        const char* name;
        std::string path;
        bool readOnly;
        const char* message;  // in the error text of a failing operation
    };
    // The first three cases all end in a database without tables and so share one message.
    const Case cases[] = {
        {"missing table", noTables, false, "no such table: sysinfoevent: SQL logic error"},
        {"missing file", missing, false, "no such table: sysinfoevent: SQL logic error"},
        {"empty path", "", false, "no such table: sysinfoevent: SQL logic error"},
        {"read-only file", dbPath(), true,
         "attempt to write a readonly database: attempt to write a readonly database"},
    };
    for (const Case& c : cases) {
        for (const Operation& op : operations()) {
            SCOPED_TRACE(std::string(c.name) + " / " + op.name);
            // This row is in the vector only, not in the database. Whatever a failing read puts
            // into the vector, or clears from it, shows in the comparison at the end.
            const Rows before = {event("kept", 5)};
            Rows rows = before;
            std::string error = "untouched";
            int result = 0;
            ::testing::internal::CaptureStdout();
            {
                // The inner block ends the guard right after the call, so that checks and later
                // cases run with normal rights. Leaving by the skip below runs the destructor too.
                ReadOnly guard(c.readOnly ? c.path : std::string());
                // The capture has to end before the skip, or the test's own output would go on
                // into the capture.
                if (c.readOnly && !guard.usable()) {
                    ::testing::internal::GetCapturedStdout();
                    GTEST_SKIP() << "cannot drop privileges to test a read-only file";
                }
                result = op.run(c.path, rows, error);
            }
            // Ends the capture before the first check, so that messages of failed checks reach the
            // terminal.
            const std::string printed = ::testing::internal::GetCapturedStdout();
            // Reading needs no write access, so these operations must work here and leave the
            // error text alone.
            if (c.readOnly && !op.writes) {
                EXPECT_EQ(result, ResultCode::Success) << "a read-only file can still be read";
                EXPECT_EQ(error, "untouched");
                continue;
            }
            std::string message = c.message;
            if (std::string(op.name) == "update" && message.find("no such table") != std::string::npos) {
                message = "no such table: users: SQL logic error";
            }
            EXPECT_EQ(result, ResultCode::DbOperationFailed);
            EXPECT_EQ(error, op.prefix + message);
            // The output is this one line and nothing else, so a second print anywhere in the call
            // would fail here.
            EXPECT_EQ(printed, error + "\n") << "the failure line goes to standard output";
            EXPECT_EQ(codes(rows), codes(before)) << "rows keep their contents on failure";
        }
    }
    EXPECT_TRUE(QFile::exists(QString::fromStdString(missing))) << "SQLite's open creates a missing file";
}

}  // namespace
