/*
 * Checks how SQLPath places a database file in a folder. It copies a seed resource when the file
 * is missing and leaves an existing file alone; on failure set returns false and the path stays
 * empty.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/core/sqlpath.h"

namespace {

TEST(CoreSQLPath, CopiesTheSeedOnceAndKeepsAnExistingFile) {
    QTemporaryDir dir;
    SQLPath path;
    EXPECT_FALSE(path.initSQLPath(nullptr, "User.sqlite", ":/config/config.json"));
    EXPECT_TRUE(path.getSQLPath().empty()) << "null application";
    EXPECT_FALSE(path.initSQLPathIn(dir.path(), "User.sqlite", ":/no/such/seed"));
    EXPECT_TRUE(path.getSQLPath().empty()) << "seed missing";

    const QString file = dir.filePath("User.sqlite");
    ASSERT_TRUE(path.initSQLPathIn(dir.path(), "User.sqlite", ":/config/config.json"));
    EXPECT_EQ(path.getSQLPath(), file.toStdString());
    const QFile::Permissions wanted = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                      QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup;
    EXPECT_EQ(QFile::permissions(file) & wanted, wanted) << "a resource copy is made writable";

    // Overwrites the copy with bytes that differ from the seed, so a second copy would show.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("mine");
    f.close();
    // A new object has no memory of the first copy, so only the file on disk can hold it back.
    SQLPath again;
    ASSERT_TRUE(again.initSQLPathIn(dir.path(), "User.sqlite", ":/config/config.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine")) << "an existing database is never replaced";
}

}  // namespace
