/*
 * Exercises the two file watchers and the small file helpers against real files in temporary
 * folders. Change notices arrive through the event loop, so the tests edit a file and then use
 * waitFor until the expected text or signal has come in. The absence of a notice is checked after
 * a later, expected one has arrived. The CoreProjectWatcher fixture builds a small project on disk
 * for the tests that share it.
 */
#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/core/filewatcher.h"
#include "app/core/projectwatcher.h"
#include "tests/support/qtwait.h"

namespace {

using testsupport::waitFor;

// A failed ASSERT leaves only this helper, not the calling test, which goes on with the failure
// recorded. The file is closed on return, so the bytes are written out before the caller
// continues.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(CoreFileWatcher, CallsBackAtOnceAndAfterEveryEdit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("style.qss");
    const QString other = dir.filePath("other.qss");
    writeFile(path, "first");
    writeFile(other, "x");
    FileWatcher watcher;
    QStringList texts;
    QStringList otherTexts;
    ASSERT_TRUE(watcher.addWatchFile(path, [&](const QString& t) { texts.append(t); }));
    // The first callback runs inside addWatchFile itself, so this check needs no wait.
    EXPECT_EQ(texts, QStringList{"first"});
    EXPECT_FALSE(watcher.addWatchFile(path, [&](const QString& t) { texts.append("again:" + t); }));
    EXPECT_EQ(texts.size(), 1) << "a second watch of the path calls nothing";
    ASSERT_TRUE(watcher.addWatchFile(other, [&](const QString& t) { otherTexts.append(t); }));

    writeFile(path, "second");
    // One write may bring more than one notice, since the file is truncated before it is filled.
    // The waits therefore look for the text and do not count calls.
    ASSERT_TRUE(waitFor([&] { return texts.contains("second"); })) << texts.join('|').toStdString();

    // Saved the way editors do: a new file renamed over the old one.
    writeFile(dir.filePath("style.tmp"), "third");
    // QFile::rename does not overwrite an existing file, so the old one has to go first. For a
    // moment the watched path does not exist, and the watcher must live through that.
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(dir.filePath("style.tmp"), path));
    ASSERT_TRUE(waitFor([&] { return texts.contains("third"); })) << texts.join('|').toStdString();
    // Shows that the path is still watched after the swap; a watch tied to the replaced file would
    // have ended with it.
    writeFile(path, "fourth");
    ASSERT_TRUE(waitFor([&] { return texts.contains("fourth"); })) << texts.join('|').toStdString();

    writeFile(other, "y");
    ASSERT_TRUE(waitFor([&] { return otherTexts.contains("y"); }));
    EXPECT_FALSE(texts.contains("y")) << "a callback hears only of its own file";
    EXPECT_FALSE(otherTexts.contains("fourth"));
}

TEST(CoreFileWatcher, RefusesWhatCannotBeWatched) {
    QTemporaryDir dir;
    FileWatcher watcher;
    int calls = 0;
    // Counts calls, to show that a refused watch does not run its callback even once.
    const auto count = [&](const QString&) { ++calls; };
    EXPECT_FALSE(watcher.addWatchFile(":/config/config.json", count)) << "embedded resource";
    EXPECT_FALSE(watcher.isWatched(":/config/config.json"));
    EXPECT_FALSE(watcher.addWatchFile(dir.filePath("missing.qss"), count));
    EXPECT_FALSE(watcher.isWatched(dir.filePath("missing.qss")));
    EXPECT_EQ(calls, 0);
}

TEST(CoreFileHelpers, ReadWholeFileAndEnsureDir) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bytes");
    // The length is given because the literal holds a zero byte: 1 + 2 + 3 bytes before it, the
    // zero, and 4 after it make 11. The six bytes in front become six characters; read as UTF-8
    // they would be five.
    writeFile(path, QByteArray("w\xC3\xA4rme\0tail", 11));
    const QString text = readWholeFile(path);
    EXPECT_EQ(text, QString::fromLatin1("w\xC3\xA4rme")) << "bytes as Latin-1, cut at the zero byte";
    EXPECT_EQ(text.size(), 6);
    EXPECT_TRUE(readWholeFile(dir.filePath("missing")).isEmpty());

    const QString nested = dir.filePath("a/b/c");
    EXPECT_EQ(ensureDir(nested), nested);
    EXPECT_TRUE(QDir(nested).exists());
    EXPECT_EQ(ensureDir(nested), nested) << "an existing folder is fine";
}

// Lays out projects/project1 with Data.json and thread1/main.mod, the two files a ProjectWatcher
// is expected to find, inside a temporary folder that is removed after each test.
class CoreProjectWatcher : public ::testing::Test {
protected:
    void SetUp() override {
        projects_ = dir_.filePath("projects");
        project_ = projects_ + "/project1";
        ASSERT_TRUE(QDir().mkpath(project_ + "/thread1"));
        writeFile(project_ + "/Data.json", "{}");
        writeFile(project_ + "/thread1/main.mod", "Func main");
    }
    // Listed in sorted order ("D" comes before "t"), so a sorted result can be compared directly.
    QStringList files() const { return {project_ + "/Data.json", project_ + "/thread1/main.mod"}; }

    QTemporaryDir dir_;
    QString projects_;
    QString project_;
};

TEST_F(CoreProjectWatcher, WatchesTheProjectFilesAndTheProjectsFolder) {
    ProjectWatcher watcher;
    watcher.setWatcherPath(project_);
    QStringList listed = watcher.watchedFiles();
    listed.sort();
    EXPECT_EQ(listed, files());
    EXPECT_EQ(watcher.watchedFolder(), projects_);
    QStringList watched = watcher.watcherPaths();
    watched.sort();
    QStringList expected = files() + QStringList{projects_};
    expected.sort();
    EXPECT_EQ(watched, expected);

    watcher.setWatcherPath(project_);
    QStringList again = watcher.watcherPaths();
    again.sort();
    EXPECT_EQ(again, expected) << "a second call leaves the same set";

    // The spy must exist before the folder is made, or the signal could be missed.
    QSignalSpy dirs(&watcher, &ProjectWatcher::directoryChanged);
    ASSERT_TRUE(QDir().mkpath(projects_ + "/project2"));
    ASSERT_TRUE(waitFor([&] { return !dirs.isEmpty(); }));
    EXPECT_EQ(dirs.first().at(0).toString(), projects_);

    watcher.clearWatcherPath(false);
    EXPECT_EQ(watcher.watcherPaths(), QStringList{projects_}) << "a partial clear keeps the projects folder";
    EXPECT_TRUE(watcher.watchedFiles().isEmpty());
    // Watches the files again, so that the full clear has both files and folder to remove.
    watcher.setWatcherPath(project_);
    watcher.clearWatcherPath(true);
    EXPECT_TRUE(watcher.watcherPaths().isEmpty());
    EXPECT_TRUE(watcher.watchedFolder().isEmpty());
}

TEST_F(CoreProjectWatcher, SwitchedOffFilesReportNothing) {
    ProjectWatcher watcher;
    watcher.setWatcherPath(project_);
    QSignalSpy changed(&watcher, &ProjectWatcher::fileChanged);
    watcher.setWatcherSwitch(false);
    // Switching off drops the files but keeps the projects folder watched.
    EXPECT_EQ(watcher.watcherPaths(), QStringList{projects_});
    writeFile(project_ + "/Data.json", "{\"a\":1}");
    watcher.setWatcherSwitch(true);
    // This edit gives the test something to wait for; without it, silence about Data.json could
    // only be shown by letting time pass.
    writeFile(project_ + "/thread1/main.mod", "Func main\n");
    // The later edit is reported; the one made while switched off never is.
    ASSERT_TRUE(waitFor([&] {
        for (const QList<QVariant>& args : changed) {
            if (args.at(0).toString() == project_ + "/thread1/main.mod") {
                return true;
            }
        }
        return false;
    }));
    for (const QList<QVariant>& args : changed) {
        EXPECT_NE(args.at(0).toString(), project_ + "/Data.json");
    }
}

TEST_F(CoreProjectWatcher, AnEmptyProjectWatchesOnlyItsParent) {
    const QString empty = projects_ + "/empty";
    ASSERT_TRUE(QDir().mkpath(empty));
    ProjectWatcher watcher;
    watcher.setWatcherPath(empty);
    EXPECT_TRUE(watcher.watchedFiles().isEmpty());
    EXPECT_EQ(watcher.watcherPaths(), QStringList{projects_});
    // With no files to drop, switching off changes nothing.
    watcher.setWatcherSwitch(false);
    EXPECT_EQ(watcher.watcherPaths(), QStringList{projects_});
}

}  // namespace
