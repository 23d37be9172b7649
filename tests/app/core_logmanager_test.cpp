/*
 * Drives the one LogManager instance against real files in temporary folders and reads the results
 * back from disk. It covers the text of a log line, the limits of a rotating logger, the check
 * that prepares a log file, and the set-up from the "log" member of a configuration. The instance
 * is shared, so a logger or level set by one test stays in force until another replaces it, and
 * each test sets up what it relies on. The last test also fills GlobalConfig, then destroys that
 * instance and goes back to a console logger.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/core/loginit.h"
#include "robotlink/resultcode.h"

namespace {

// A file that cannot be opened reads as an empty array, just like a file with no bytes.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void loadConfig(const QString& folder, const QByteArray& json) {
    const QString path = folder + "/config.json";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(json);
    // The close writes out the buffered bytes; load opens the same path afterwards and would
    // otherwise find it short or empty.
    f.close();
    GlobalConfig::getInstance()->load(path);
}

TEST(CoreLogManager, LineFollowsThePattern) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("line.txt").toStdString();
    LogManager* log = LogManager::getInstance();
    ASSERT_EQ(log->init(5), ResultCode::Success);
    ASSERT_EQ(log->createRotatingLogger(path, 1u << 20, 2), ResultCode::Success);
    log->setLevel(0);
    LOG_INFO("[CoreTest::line] value={} text={}", 42, QString::fromUtf8("wärme"));
    LOG_WARN("[CoreTest::line] warned");
    // The file is read back by path, so lines still sitting in the sink's buffer would be missing
    // without this flush.
    log->logger()->flush();

    // The text ends with a newline, and the empty piece after it would make the count 3 if it were
    // kept.
    const QStringList lines =
        QString::fromUtf8(readAll(dir.filePath("line.txt"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The level name is padded to five characters, so "info" gains one blank, while the longer
    // "warning" below stays whole.
    const QRegularExpression info(
        R"(^\[\d{4}-\d{2}-\d{2}-\d{2}:\d{2}:\d{2}:\d{3}\]\[TID:\d+\]\[info \]:\[CoreTest::line\] value=42 text=wärme$)");
    EXPECT_TRUE(info.match(lines.at(0)).hasMatch()) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).contains("][warning]:[CoreTest::line] warned")) << lines.at(1).toStdString();
}

TEST(CoreLogManager, RotatingLoggerKeepsSizeAndCount) {
    QTemporaryDir dir;
    LogManager* log = LogManager::getInstance();
    ASSERT_EQ(log->createRotatingLogger(dir.filePath("rot.txt").toStdString(), 0, 2),
              ResultCode::LogRotatingBadLimits);
    // 0x10000 is 65536, whose low 16 bits are all zero, so the count comes out as 0 and is refused
    // like the zero size above.
    ASSERT_EQ(log->createRotatingLogger(dir.filePath("rot.txt").toStdString(), 1000, 0x10000),
              ResultCode::LogRotatingBadLimits)
        << "only the low 16 bits of the count are used";
    ASSERT_EQ(log->createRotatingLogger(dir.filePath("rot.txt").toStdString(), 1000, 2), ResultCode::Success);
    EXPECT_EQ(log->kind(), LogManager::KindRotating);
    EXPECT_EQ(log->maxSize(), 1000u);
    EXPECT_EQ(log->maxFiles(), 2);
    log->setLevel(0);
    // With its prefix and the 40 x characters each line takes more than 100 bytes, so at most nine
    // fit into 1000 and the 200 lines force over twenty rotations.
    for (int i = 0; i < 200; ++i) {
        LOG_INFO("[CoreTest::rotate] line {} {}", i, std::string(40, 'x'));
    }
    log->logger()->flush();

    // The rotated files are full; the current one holds whatever came after the last rotation,
    // which depends on the length of the thread id in each line.
    const QStringList names{"rot.txt", "rot.1.txt", "rot.2.txt"};
    for (const QString& name : names) {
        const QFileInfo file(dir.filePath(name));
        EXPECT_TRUE(file.exists()) << name.toStdString();
        EXPECT_LE(file.size(), 1000) << name.toStdString();
        // A file is rotated when the next line no longer fits, so it ends within one line's length
        // of 1000 bytes, well above 500.
        EXPECT_GT(file.size(), name == "rot.txt" ? 0 : 500) << name.toStdString();
    }
    // A count of 2 means two rotated files beside the current one; a fourth file here would mean
    // that older ones were not removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), names.size());
    EXPECT_TRUE(readAll(dir.filePath("rot.txt")).contains("line 199 "));
}

TEST(CoreLogManager, CheckLogFileKeepsOrEmpties) {
    QTemporaryDir dir;
    const QString path = dir.filePath("c.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kept");
    f.close();
    EXPECT_EQ(LogManager::checkLogFile(path.toStdString(), true), ResultCode::Success);
    EXPECT_EQ(readAll(path), QByteArray("kept"));
    // The second argument decides what happens to existing content: true left "kept" in place,
    // false empties the file.
    EXPECT_EQ(LogManager::checkLogFile(path.toStdString(), false), ResultCode::Success);
    EXPECT_EQ(readAll(path), QByteArray());
    EXPECT_EQ(LogManager::checkLogFile(dir.filePath("new.txt").toStdString(), true), ResultCode::Success);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("new.txt")));
    EXPECT_EQ(LogManager::checkLogFile("", true), ResultCode::LogPathEmpty);
    EXPECT_EQ(LogManager::checkLogFile(dir.path().toStdString(), true), ResultCode::LogFileOpenFailed);
}

TEST(CoreLogManager, StartUpSetUpFollowsTheLogSection) {
    struct Row {
        const char* name;
        const char* log;  // the "log" member of the configuration
        bool ok;
        int kind;
        // In this field and the two below, -1 means that the row does not check the value.
        int level;
        int hour;
        int minute;
    };
    // The rows run in order on the same manager, so "rotating again" opens a file already in use
    // and must still take the new level. "daily wraps" turns hour 25 into 1 and minute 75 into 15,
    // with no carry into the hour. The type is matched with its case, so "Daily" ends up as a
    // console logger. Rows that fail must still leave a console logger.
    const Row rows[] = {
        {"rotating",
         R"({"type":"rotating","level":1,"rotating":{"file_path":"./log.txt","max_size":10485760,"max_files":3}})",
         true, LogManager::KindRotating, 1, -1, -1},
        {"rotating again",
         R"({"type":"rotating","level":2,"rotating":{"file_path":"./log.txt","max_size":10485760,"max_files":3}})",
         true, LogManager::KindRotating, 2, -1, -1},
        {"daily 23:00", R"({"type":"daily","level":3,"daily":{"file_path":"log","hours":23,"min":0}})", true,
         LogManager::KindDaily, 3, 23, 0},
        {"daily wraps", R"({"type":"daily","level":3,"daily":{"file_path":"log","hours":25,"min":75}})", true,
         LogManager::KindDaily, 3, 1, 15},
        {"console", R"({"type":"console","level":4})", true, LogManager::KindConsole, 4, -1, -1},
        {"other text", R"({"type":"Daily","level":2})", true, LogManager::KindConsole, 2, -1, -1},
        {"no level", R"({"type":"console"})", true, LogManager::KindConsole, 0, -1, -1},
        {"no type", R"({"level":1})", false, LogManager::KindConsole, -1, -1, -1},
        {"empty type", R"({"type":""})", false, LogManager::KindConsole, -1, -1, -1},
        {"rotating without object", R"({"type":"rotating"})", false, LogManager::KindConsole, -1, -1, -1},
        {"daily not an object", R"({"type":"daily","daily":3})", false, LogManager::KindConsole, -1, -1, -1},
        {"no file count", R"({"type":"rotating","rotating":{"file_path":"x.txt","max_size":100}})", false,
         LogManager::KindConsole, -1, -1, -1},
        {"empty file name", R"({"type":"daily","daily":{"hours":1}})", false, LogManager::KindConsole, -1, -1,
         -1},
        {"log not an object", R"("rotating")", false, LogManager::KindConsole, -1, -1, -1},
    };
    QTemporaryDir dir;
    LogManager* log = LogManager::getInstance();
    for (const Row& row : rows) {
        // The member is pasted in as raw JSON, so the last row can put a plain string where an
        // object is expected.
        loadConfig(dir.path(), QByteArray(R"({"log":)") + row.log + "}");
        EXPECT_EQ(logInitFromConfig(dir.path()), row.ok) << row.name;
        EXPECT_EQ(log->kind(), row.kind) << row.name;
        ASSERT_TRUE(log->hasLogger()) << row.name;
        if (row.level >= 0) {
            EXPECT_EQ(static_cast<int>(log->logger()->level()), row.level) << row.name;
        }
        if (row.hour >= 0) {
            EXPECT_EQ(log->rotationHour(), row.hour) << row.name;
            EXPECT_EQ(log->rotationMinute(), row.minute) << row.name;
        }
    }
    // The relative paths in the rows resolve against the folder given to logInitFromConfig, not
    // the working directory.
    EXPECT_TRUE(QFileInfo(dir.filePath("log.txt")).isFile());
    EXPECT_TRUE(QFileInfo(dir.filePath("log")).isFile()) << "the daily base name is checked by opening it";

    // The embedded default: rotating, 10 MiB, 3 files, debug.
    GlobalConfig::getInstance()->load(":/config/config.json");
    EXPECT_TRUE(logInitFromConfig(dir.path()));
    EXPECT_EQ(log->kind(), LogManager::KindRotating);
    EXPECT_EQ(log->maxSize(), 10485760u);
    EXPECT_EQ(log->maxFiles(), 3);
    EXPECT_EQ(log->logger()->level(), spdlog::level::debug);
    GlobalConfig::destroyInstance();
    // Takes the place of the rotating logger, whose file lies in the folder that is deleted when
    // dir goes out of scope.
    log->createConsoleLogger();
}

}  // namespace
