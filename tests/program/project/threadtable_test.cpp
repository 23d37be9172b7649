/*
 * Exercises the store's thread table, the JSON kept in proConfig.json of a project folder, both on
 * disk and in the store's memory. The tests prepare folders or file text, call reloadProConfig,
 * then compare listed(), which asks the store, with fileTable(), which parses the file afresh, so
 * a change that reaches only one of the two shows up. A listed row holds name, type, runTime and
 * enable, all as text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "robotlink/resultcode.h"
#include "storefixture.h"

namespace {

class ThreadTableTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        openStore();
        path_ = projectPath("project1");
    }
    QString tableFile() const { return path_ + "/proConfig.json"; }
    // Text that does not parse, or holds no object at the top, comes back as an empty object
    // rather than as an error.
    QJsonObject fileTable() const { return QJsonDocument::fromJson(readFile(tableFile())).object(); }
    // The result code is dropped here; a test that is about the code calls getThreadInfoList
    // itself.
    QVector<QStringList> listed() {
        QVector<QStringList> rows;
        store_->getThreadInfoList(rows);
        return rows;
    }
    void writeTable(const QByteArray& json) { writeFile(tableFile(), json); }

    QString path_;
};

using Rows = QVector<QStringList>;

TEST_F(ThreadTableTest, AMissingTableIsMadeFromTheDefaultWithAnEntryPerFolder) {
    QFile::remove(tableFile());
    QDir().mkpath(path_ + "/T1");
    QDir().mkpath(path_ + "/T2");
    store_->reloadProConfig();
    EXPECT_EQ(listed(), Rows({{"T1", "0", "0", "0"}, {"T2", "0", "0", "0"}}));
    EXPECT_EQ(fileTable(), store_->proConfig());
    // Later adds and deletes write this same file, so a read-only copy of the default would block
    // them.
    EXPECT_TRUE(QFileInfo(tableFile()).isWritable());
}

TEST_F(ThreadTableTest, LoadingRepairsEntriesAgainstTheFolders) {
    QDir().mkpath(path_ + "/Keep");
    QDir().mkpath(path_ + "/New");
    // Keep lacks its enable member, Gone has no folder, and the folder New has no entry; Other
    // lies outside ThreadInfo and must come through untouched.
    writeTable(R"({"Other": 5, "ThreadInfo": {
        "Keep": {"type": 1, "runTime": 2},
        "Gone": {"type": 0, "runTime": 0, "enable": 1}}})");
    store_->reloadProConfig();
    EXPECT_EQ(listed(), Rows({{"Keep", "1", "2", "0"}, {"New", "0", "0", "0"}}));
    const QJsonObject onDisk = fileTable();
    EXPECT_EQ(onDisk, store_->proConfig());
    EXPECT_EQ(onDisk.value("Other").toInt(), 5);
    // The listed "0" alone would not tell a default filled in while listing from a repaired entry,
    // so the file itself is asked.
    EXPECT_TRUE(onDisk.value("ThreadInfo").toObject().value("Keep").toObject().contains("enable"));
}

// A file that is no table is kept aside (never lost) and the table rebuilt from the folders.
TEST_F(ThreadTableTest, AFileThatIsNoTableIsKeptAsideAndRebuilt) {
    QDir().mkpath(path_ + "/T1");
    // The first text is cut off and does not parse; the second is valid JSON, but an array instead
    // of an object.
    for (const QByteArray& bad : {QByteArray("{\"ThreadInfo\": {"), QByteArray("[1, 2]")}) {
        writeTable(bad);
        // Cleared in each round so that the count of one below belongs to this reload alone.
        tips_.clear();
        store_->reloadProConfig();
        EXPECT_EQ(readFile(tableFile() + ".broken"), bad);
        EXPECT_EQ(listed(), Rows({{"T1", "0", "0", "0"}}));
        EXPECT_EQ(fileTable(), store_->proConfig());
        EXPECT_EQ(tips_.size(), 1);
        QFile::remove(tableFile() + ".broken");
    }
}

TEST_F(ThreadTableTest, AnEmptyObjectHasNoListWhileAnEmptyThreadInfoHasAnEmptyOne) {
    Rows rows;
    writeTable("{}");
    store_->reloadProConfig();
    EXPECT_EQ(store_->getThreadInfoList(rows), ResultCode::Failed);
    writeTable("{\"ThreadInfo\": {}}");
    store_->reloadProConfig();
    EXPECT_EQ(store_->getThreadInfoList(rows), ResultCode::Success);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(store_->getMotionThreadCount(), 0);
}

TEST_F(ThreadTableTest, EntriesAreAddedRemovedAndListedInCodeUnitOrder) {
    store_->reloadProConfig();
    EXPECT_EQ(store_->addThreadToJson(path_, {"T2", "1", "1", "1"}), ResultCode::Success);
    // The unreadable runTime "x" is stored as 0 and the fifth field is dropped, so the row lists
    // as T10, 0, 0, 1.
    EXPECT_EQ(store_->addThreadToJson(path_, {"T10", "0", "x", "1", "ignored"}), ResultCode::Success);
    EXPECT_EQ(store_->addThreadToJson(path_, {"b", "2", "0", "0"}), ResultCode::Success);
    EXPECT_EQ(store_->addThreadToJson(path_, {"A", "0", "0", "0"}), ResultCode::Success);
    // Code units are compared one by one: T10 comes before T2 because '1' is below '2', and b
    // comes last because capitals sort before small letters.
    EXPECT_EQ(
        listed(),
        Rows({{"A", "0", "0", "0"}, {"T10", "0", "0", "1"}, {"T2", "1", "1", "1"}, {"b", "2", "0", "0"}}));
    EXPECT_EQ(fileTable(), store_->proConfig());
    // Only type 1 counts as motion: T2 has it, while b with type 2 does not.
    EXPECT_EQ(store_->getMotionThreadCount(), 1);
    EXPECT_TRUE(store_->isMotionThread("T2"));
    EXPECT_FALSE(store_->isMotionThread("b"));
    EXPECT_FALSE(store_->isMotionThread("absent"));

    const QByteArray before = readFile(tableFile());
    // Three fields are one too few; the refusal must leave the file as it was, byte for byte.
    EXPECT_EQ(store_->addThreadToJson(path_, {"T3", "0", "0"}), ResultCode::ThreadDescriptionInvalid);
    EXPECT_EQ(readFile(tableFile()), before);

    EXPECT_EQ(store_->delThreadFromJson(path_, "T2"), ResultCode::Success);
    EXPECT_EQ(store_->delThreadFromJson(path_, "absent"), ResultCode::Success);
    EXPECT_EQ(store_->getMotionThreadCount(), 0);
    EXPECT_EQ(listed().size(), 3);
    EXPECT_EQ(fileTable(), store_->proConfig());

    // The folder "missing" does not exist, and opening a file for writing does not create its
    // folder.
    EXPECT_EQ(store_->saveProConfigFile(path_ + "/missing/proConfig.json"),
              ResultCode::FileOpenForWriteFailed);
}

TEST_F(ThreadTableTest, ATableWithoutThreadInfoGetsOneAndKeepsItsOtherMembers) {
    writeTable(R"({"Other": "x"})");
    store_->reloadProConfig();
    EXPECT_EQ(store_->addThreadToJson(path_, {"T1", "0", "1", "1"}), ResultCode::Success);
    EXPECT_EQ(listed(), Rows({{"T1", "0", "1", "1"}}));
    EXPECT_EQ(fileTable().value("Other").toString(), QStringLiteral("x"));
    // The fields of the new entry belong under ThreadInfo/T1, not beside Other at the top level.
    EXPECT_FALSE(fileTable().contains("type"));
}

}  // namespace
