/*
 * Puts database files in various states in front of DatabaseGuard's start-up check and compares
 * the state, the log line, the notice and the files on disk afterwards. A case begins with the
 * fixture's database, changes it by raw file writes or plain SQL, and then runs check(), which
 * hands the path and the seed to checkAtStart(). A damaged file has to move aside and the seed
 * take its place; a sound, locked or irreplaceable file has to stay put. The guard is a singleton
 * whose last result outlives a call, so TearDown makes it forget.
 */
#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include "app/core/globalconfig.h"
#include "robotlink/resultcode.h"
#include "store/databaseguard.h"
#include "store/loginmodel.h"
#include "tests/store/fixture.h"

namespace {

using storetests::kFactoryPassword;
using storetests::kSeed;

// A file that cannot be opened gives an empty array, so a missing file and an empty one look alike
// here. Where that matters, ask QFileInfo::exists as well.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating drops the old content, so a shorter write leaves no tail. A failed ASSERT returns
// from this helper only; the calling test goes on, already marked as failed.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The connection closes on return, so no lock is left when the guard opens the file. One call may
// hold several statements, as the DROP and CREATE pairs below do.
void execute(const std::string& path, const std::string& sql) {
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    db.exec(sql);
}

class DatabaseGuardTest : public StoreTest {
protected:
    void TearDown() override {
        guard()->forget();
        StoreTest::TearDown();
    }
    static DatabaseGuard* guard() { return DatabaseGuard::getInstance(); }
    QString db() const { return QString::fromStdString(dbPath()); }
    int check() { return guard()->checkAtStart(db(), kSeed); }

    // A seed copy with enough events to span many pages.
    void fillPages() {
        std::vector<User_sysinfoevent> rows;
        // 400 rows of 200 characters are at least 80000 bytes, about 20 pages of 4096, so half of
        // the file or its fourth page is surely there to be damaged.
        for (int i = 0; i < 400; ++i) {
            rows.push_back(event("2024-03-01 08:00:00." + std::to_string(i), 100005, std::string(200, 'x')));
        }
        fillEvents(rows);
    }
};

TEST_F(DatabaseGuardTest, ADamagedFileIsKeptAsideAndTheSeedLetsTheFactoryUserIn) {
    struct Case {
        const char* label;
        std::function<void()> damage;
        const char* reason;  // part of the logged reason
    };
    const Case cases[] = {
        {"truncated",
         [this] {
             fillPages();
             const QByteArray whole = readAll(db());
             writeAll(db(), whole.left(whole.size() / 2));
         },
         ""},
        {"zero bytes", [this] { writeAll(db(), QByteArray()); }, "table users is missing"},
        {"garbage",
         [this] {
             QByteArray bytes;
             // A fixed pattern keeps the case repeatable. The first byte is 13, not the 'S' that
             // begins the header of an SQLite file.
             for (int i = 0; i < 8192; ++i) {
                 bytes.append(static_cast<char>((i * 7919 + 13) % 251));
             }
             writeAll(db(), bytes);
         },
         "not a database"},
        {"damaged page",
         [this] {
             fillPages();
             QByteArray bytes = readAll(db());
             // Offsets 12288 to 12887 are the start of the fourth page when pages have 4096 bytes.
             // The file header on the first page stays whole, so the damage shows only deeper in
             // the file.
             for (int i = 4096 * 3; i < 4096 * 3 + 600; ++i) {
                 bytes[i] = static_cast<char>(0xA5);
             }
             writeAll(db(), bytes);
         },
         ""},
        {"missing table", [this] { execute(dbPath(), "DROP TABLE sysinfoevent"); },
         "table sysinfoevent is missing"},
        {"missing seed table", [this] { execute(dbPath(), "DROP TABLE threads"); },
         "table threads is missing"},
        {"wrong schema",
         [this] {
             execute(dbPath(),
                     "DROP TABLE users; CREATE TABLE users (name TEXT PRIMARY KEY NOT NULL, pass TEXT)");
         },
         "table users has other columns"},
        {"key column lost",
         [this] {
             // Names, types and NOT NULL match the seed; only the primary key is gone. Inserts
             // that replace a row by name depend on that key.
             execute(
                 dbPath(),
                 "DROP TABLE users; CREATE TABLE users (name TEXT NOT NULL, password TEXT NOT NULL, level "
                 "INTEGER NOT NULL, power INTEGER NOT NULL)");
         },
         "table users has other columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetDatabase();
        // With a file left over from the previous case, the guard would pick the next free name,
        // ".broken.1".
        QFile::remove(db() + ".broken");
        c.damage();
        // Read before the check, which moves the file away from this path.
        const QByteArray damaged = readAll(db());

        EXPECT_EQ(check(), ResultCode::Success);
        EXPECT_EQ(guard()->state(), DatabaseGuard::State::Replaced);
        EXPECT_EQ(guard()->asidePath(), db() + ".broken");
        EXPECT_EQ(readAll(db() + ".broken"), damaged) << "kept as it was";
        EXPECT_EQ(DatabaseGuard::findDamage(dbPath()), "") << "a sound database in place";
        EXPECT_TRUE(allEvents().empty()) << "no record of the broken file is carried over";
        EXPECT_NE(guard()->logLine().find(".broken"), std::string::npos);
        EXPECT_NE(guard()->logLine().find(c.reason), std::string::npos) << guard()->logLine();
        EXPECT_TRUE(guard()->notice().contains(db() + ".broken"));
        // The replacement must accept writes, or later inserts and updates would fail although its
        // content is sound.
        EXPECT_TRUE(QFileInfo(db()).isWritable());

        LoginModel login;
        EXPECT_EQ(login.userLogin("factory", kFactoryPassword), ResultCode::Success);
        EXPECT_EQ(GlobalConfig::getInstance()->getValue({"cur_user", "name"}).toString(), "factory");
    }
}

TEST_F(DatabaseGuardTest, ASoundFileIsLeftAsItIs) {
    fillEvents({event("2024-03-01 08:00:00.1", 100005)});
    // The password now differs from the seed's, so a check that compared content instead of
    // structure would wrongly replace this file.
    execute(dbPath(),
            "UPDATE users SET password = '0123456789abcdef0123456789abcdef' WHERE name = 'engineer'");
    const QByteArray before = readAll(db());
    EXPECT_EQ(check(), ResultCode::Success);
    EXPECT_EQ(guard()->state(), DatabaseGuard::State::Sound);
    EXPECT_EQ(readAll(db()), before);
    EXPECT_FALSE(QFileInfo::exists(db() + ".broken"));
    EXPECT_EQ(guard()->logLine(), "");
    EXPECT_TRUE(guard()->notice().isEmpty());
}

TEST_F(DatabaseGuardTest, AnEarlierBrokenFileAndTheFilesBesideItAreKept) {
    writeAll(db() + ".broken", "first");
    // Not even openable (a folder), so SQLite leaves the journal beside it alone.
    QFile::remove(db());
    // The inner folder marks the original, so it can be recognised after the move.
    ASSERT_TRUE(QDir().mkpath(db() + "/inside"));
    writeAll(db() + "-journal", "its journal");
    EXPECT_EQ(check(), ResultCode::Success);
    EXPECT_EQ(guard()->asidePath(), db() + ".broken.1");
    EXPECT_EQ(readAll(db() + ".broken"), "first");
    EXPECT_TRUE(QFileInfo(db() + ".broken.1/inside").isDir());
    EXPECT_EQ(readAll(db() + ".broken.1-journal"), "its journal") << "the journal goes with its file";
    EXPECT_FALSE(QFileInfo::exists(db() + "-journal")) << "never played into the seed";
    EXPECT_EQ(DatabaseGuard::findDamage(dbPath()), "");
}

TEST_F(DatabaseGuardTest, WithoutASeedOrWhileBusyNothingMoves) {
    writeAll(db(), "garbage, and no seed to replace it");
    // Moving the file away without a seed at hand would leave no database at all, so it stays and
    // the notice names it.
    EXPECT_EQ(guard()->checkAtStart(db(), ":/no/such/seed"), ResultCode::DbOperationFailed);
    EXPECT_EQ(guard()->state(), DatabaseGuard::State::NotReplaced);
    EXPECT_EQ(readAll(db()), "garbage, and no seed to replace it");
    EXPECT_FALSE(QFileInfo::exists(db() + ".broken"));
    EXPECT_TRUE(guard()->notice().contains(db()));
    EXPECT_NE(guard()->logLine().find("cannot be replaced"), std::string::npos);

    // Another connection's lock is no damage.
    resetDatabase();
    SQLite::Database holder(dbPath(), SQLite::OPEN_READWRITE);
    holder.exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(check(), ResultCode::DbOperationFailed);
    EXPECT_EQ(guard()->state(), DatabaseGuard::State::NotCheckable);
    // The lock must go first, because findDamage reads the same file.
    holder.exec("ROLLBACK");
    EXPECT_FALSE(QFileInfo::exists(db() + ".broken"));
    EXPECT_EQ(DatabaseGuard::findDamage(dbPath()), "");
    // A lock passes, so the caller gets the failure code but the user gets no notice, unlike the
    // irreplaceable file above.
    EXPECT_TRUE(guard()->notice().isEmpty());
}

}  // namespace
