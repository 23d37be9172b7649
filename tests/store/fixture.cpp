/*
 * Builds the surroundings a store test runs in. SetUp copies the bundled configuration into a
 * temporary folder, hands the seed database to the SQL path singleton, and redirects the shared
 * logger into a string stream that tests can search. The singletons outlive each test, so TearDown
 * detaches what SetUp hung on them. The row helpers open their own connection on the path dbPath()
 * returns, so they follow the database once useMemoryFolder has moved it.
 */
#include "tests/store/fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <spdlog/sinks/ostream_sink.h>

#include "app/core/globalconfig.h"
#include "app/core/logmanager.h"
#include "app/core/sqlpath.h"
#include "store/eventlogmodel.h"

using storetests::kSeed;

void StoreTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(SQLPath::getInstance()->initSQLPathIn(dir_.path(), "User.sqlite", kSeed));
    const QString config = dir_.filePath("config.json");
    ASSERT_TRUE(QFile::copy(":/config/config.json", config));
    // A file copied out of Qt's resources arrives read-only, so saving the configuration would
    // fail without this.
    QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner);
    GlobalConfig::getInstance()->load(config);

    LogManager* const logs = LogManager::getInstance();
    if (!logs->hasLogger()) {
        logs->init(0);
    }
    // Set outside the branch so that the level also applies to a logger left over from an earlier
    // test.
    logs->setLevel(0);
    log_ = std::make_shared<std::ostringstream>();
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(*log_);
    // Only the message text is kept, which lets tests search for exact strings.
    sink->set_pattern("%v");
    logs->logger()->sinks().clear();
    logs->logger()->sinks().push_back(sink);

    EventLogModel* const events = EventLogModel::getInstance();
    events->initModuleNames();
    events->setPageShownCheck(nullptr);
}

void StoreTest::TearDown() {
    // The sink refers to the stream held by log_, which dies with the fixture while the logger
    // lives on.
    LogManager::getInstance()->logger()->sinks().clear();
    EventLogModel::getInstance()->setPageShownCheck(nullptr);
}

std::string StoreTest::dbPath() const {
    return (memoryDir_ ? memoryDir_->filePath("User.sqlite") : dir_.filePath("User.sqlite")).toStdString();
}

void StoreTest::useMemoryFolder() {
    const QFileInfo shm("/dev/shm");
    if (!shm.isDir() || !shm.isWritable()) {
        return;
    }
    auto dir = std::make_unique<QTemporaryDir>("/dev/shm/store_tests-XXXXXX");
    if (!dir->isValid()) {
        return;
    }
    ASSERT_TRUE(SQLPath::getInstance()->initSQLPathIn(dir->path(), "User.sqlite", kSeed));
    // Assigned only after the switch succeeded; if the assertion returns early, dbPath() still
    // names the file in dir_.
    memoryDir_ = std::move(dir);
}

void StoreTest::resetDatabase() {
    const QString path = QString::fromStdString(dbPath());
    // QFile::copy never overwrites, so the old file has to go first.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(kSeed, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void StoreTest::fillEvents(const std::vector<User_sysinfoevent>& records) {
    SQLite::Database db(dbPath(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db, "INSERT INTO sysinfoevent VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const User_sysinfoevent& r : records) {
        insert.bind(1, r.event_time);
        insert.bind(2, r.event_user);
        insert.bind(3, r.event_type);
        insert.bind(4, r.process_code);
        insert.bind(5, r.event_info);
        insert.bind(6, r.event_cause);
        insert.bind(7, r.event_method);
        insert.exec();
        // A statement that has run must be reset before it accepts new bindings.
        insert.reset();
    }
    transaction.commit();
}

std::vector<User_sysinfoevent> StoreTest::allEvents() const {
    SQLite::Database db(dbPath(), SQLite::OPEN_READONLY);
    SQLite::Statement select(db, "SELECT * FROM sysinfoevent ORDER BY rowid");
    std::vector<User_sysinfoevent> rows;
    while (select.executeStep()) {
        User_sysinfoevent r;
        r.event_time = select.getColumn(0).getString();
        r.event_user = select.getColumn(1).getString();
        r.event_type = select.getColumn(2).getInt();
        r.process_code = select.getColumn(3).getInt();
        r.event_info = select.getColumn(4).getString();
        r.event_cause = select.getColumn(5).getString();
        r.event_method = select.getColumn(6).getString();
        rows.push_back(r);
    }
    return rows;
}

User_sysinfoevent StoreTest::event(const std::string& time, int code, const std::string& info) {
    User_sysinfoevent r;
    r.event_time = time;
    r.event_user = "engineer";
    r.event_type = 2;
    r.process_code = code;
    r.event_info = info;
    r.event_cause = "cause";
    r.event_method = "remedy";
    return r;
}

std::string StoreTest::setting(const QStringList& path) {
    QFile file(":/config/config.json");
    file.open(QIODevice::ReadOnly);
    QJsonObject object = QJsonDocument::fromJson(file.readAll()).object().value("users").toObject();
    // Stops before the last key: for {"default_password", "operator"} it enters default_password,
    // and the return reads operator. A missing key yields an empty string; the path itself must
    // not be empty.
    for (int i = 0; i + 1 < path.size(); ++i) {
        object = object.value(path[i]).toObject();
    }
    return object.value(path.back()).toString().toStdString();
}
