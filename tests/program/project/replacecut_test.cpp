// A folder replace cut short: a child process copies a project over an older copy (an export onto
// a USB disk folder, an import into the root under the current project's name) and is killed at
// each step of the replace. Afterwards the old or the new copy is whole under its name, and the
// next access (an export, an import's read, the next start) puts a copy moved aside back and
// removes every staging folder the cut left.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>

#include "operationsfixture.h"
#include "robotlink/resultcode.h"

namespace {

using Files = QMap<QString, QByteArray>;

// Every file below the folder by its relative path; empty for a folder that is not there.
Files relativeFilesBelow(const QString& folder) {
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// The hidden entries of a folder: what a replace stages there.
QStringList hiddenEntries(const QString& folder) {
    QStringList hidden;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name.startsWith('.')) {
            hidden << name;
        }
    }
    return hidden;
}

class ReplaceCut : public OperationsFixture {
protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        rask_->reloadProConfig();
        ASSERT_EQ(rask_->createThread(cur(), {"T1", "1", "1", "1"}, true), 50001);
        writeFile(cur() + "/T1/Module2", "Func weld()\n    x = 1;\nEndfunc\n");
    }
    // Runs the child until it is killed at the step; false when it was not.
    bool killedAt(const QString& parent, const QString& name, const QString& source, const char* step,
                  bool exchange) {
        QProcess child;
        child.start(QStringLiteral(REPLACE_CHILD_PATH),
                    {dir_.path(), parent, name, source, QString::fromLatin1(step), exchange ? "1" : "0"});
        // A copy of a few files: the wait is the child's own end, bounded only against a hang.
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << "the child did not end";
            return false;
        }
        const QByteArray said = child.readAllStandardOutput();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << said.toStdString();
        return said.contains(QByteArray("killed at ") + step);
    }
};

struct CutCase {
    const char* step;
    bool exchange;
    const char* afterCut;       // what the destination holds: "old", "new" or "none"
    const char* afterRecovery;  // and once the next access put it right
};

const CutCase kCuts[] = {
    {"staged", true, "old", "old"},     // the new copy whole beside it, not yet in place
    {"exchanged", true, "new", "new"},  // the old copy under the staging name, not yet removed
    {"staged", false, "old", "old"},
    {"aside", false, "none", "old"},   // between the two renames: the old copy put back
    {"renamed", false, "new", "new"},  // the old copy moved aside, not yet removed
};

TEST_F(ReplaceCut, AnExportKilledAtEachStepLeavesACopyWholeAndTheNextAccessClearsTheRest) {
    const QString copy = usb_.path() + "/project1";
    for (const CutCase& c : kCuts) {
        SCOPED_TRACE(std::string(c.step) + (c.exchange ? " (exchange)" : " (two renames)"));
        // An earlier backup with a file of its own.
        QDir(copy).removeRecursively();
        answer_ = true;
        ASSERT_EQ(rask_->copyDirectoryProJect(usb_.path(), QString(), QString()), 50001);
        writeFile(copy + "/T1/Backup", "Func old()\nEndfunc\n");
        const Files oldCopy = relativeFilesBelow(copy);
        const Files project = relativeFilesBelow(cur());
        const auto holds = [&](const char* which) {
            const QString kind = QString::fromLatin1(which);
            return kind == "old" ? oldCopy : kind == "new" ? project : Files();
        };

        ASSERT_TRUE(killedAt(usb_.path(), QString(), QString(), c.step, c.exchange));
        EXPECT_EQ(relativeFilesBelow(copy), holds(c.afterCut));
        EXPECT_FALSE(hiddenEntries(usb_.path()).isEmpty()) << "the cut leaves its staging folder";

        // The import's read of the disk puts it right.
        rask_->recoverReplacedFolders(usb_.path(), false);
        EXPECT_EQ(relativeFilesBelow(copy), holds(c.afterRecovery));
        EXPECT_EQ(hiddenEntries(usb_.path()), QStringList());

        // Cut once more: the next export itself puts right what is left, then replaces the copy
        // whole and leaves nothing beside it.
        ASSERT_TRUE(killedAt(usb_.path(), QString(), QString(), c.step, c.exchange));
        ASSERT_EQ(rask_->copyDirectoryProJect(usb_.path(), QString(), QString()), 50001);
        EXPECT_EQ(relativeFilesBelow(copy), project);
        EXPECT_EQ(hiddenEntries(usb_.path()), QStringList());
        EXPECT_EQ(QDir(usb_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"project1"}));
    }
}

TEST_F(ReplaceCut, AnImportOverTheCurrentProjectKilledAtEachStepIsPutRightAtTheNextStart) {
    // The import's source: a project named like the current one, with other contents.
    const QString incoming = usb_.path() + "/incoming/project1";
    makeProjectAt(incoming);
    writeFile(incoming + "/proConfig.json",
              R"({"ThreadInfo": {"T9": {"type": 0, "runTime": 1, "enable": 1}}})");
    writeFile(incoming + "/T9/Module9", "Func main9()\nEndfunc\n");
    const Files imported = relativeFilesBelow(incoming);
    for (const CutCase& c : kCuts) {
        SCOPED_TRACE(std::string(c.step) + (c.exchange ? " (exchange)" : " (two renames)"));
        const Files project = relativeFilesBelow(cur());
        ASSERT_FALSE(project.isEmpty());
        const auto holds = [&](const char* which) {
            const QString kind = QString::fromLatin1(which);
            return kind == "old" ? project : kind == "new" ? imported : Files();
        };

        ASSERT_TRUE(killedAt(root(), QStringLiteral("project1"), incoming, c.step, c.exchange));
        EXPECT_EQ(relativeFilesBelow(cur()), holds(c.afterCut));

        // The next start of the store puts it right before it looks for the current project.
        openStore();
        EXPECT_EQ(relativeFilesBelow(cur()), holds(c.afterRecovery));
        EXPECT_EQ(hiddenEntries(dir_.path()), QStringList());
        EXPECT_EQ(store_->getCurProjectName(), "project1");
        store_.reset();
        // Back to the pendant's own project for the next step.
        if (QString(c.afterRecovery) == "new") {
            QDir(cur()).removeRecursively();
            for (auto it = project.begin(); it != project.end(); ++it) {
                writeFile(cur() + '/' + it.key(), it.value());
            }
        }
    }
}

// What the recovery takes for leftovers of its own, and what it leaves alone.
TEST_F(ReplaceCut, TheRecoveryTouchesOnlyTheStagingFoldersOfProjectNames) {
    const QString disk = usb_.path();
    makeProjectAt(disk + "/.lost.old");  // its copy is gone: it comes back
    makeProjectAt(disk + "/kept");
    makeProjectAt(disk + "/.kept.old");            // its copy is there: the replace had ended
    makeProjectAt(disk + "/.half.partial");        // a copy cut short
    makeProjectAt(disk + "/.imported.import");     // an import's own copy: only at start
    makeProjectAt(disk + "/.my notes.old");        // no project name: not ours
    writeFile(disk + "/.settings.old", "a file");  // no folder: not ours
    makeProjectAt(disk + "/.photos");
    rask_->recoverReplacedFolders(disk, false);
    EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({".imported.import", ".my notes.old", ".photos", ".settings.old", "kept", "lost"}));
    EXPECT_EQ(relativeFilesBelow(disk + "/lost"),
              Files({{"Data.json", "{}"}, {"proConfig.json", "{\"ThreadInfo\": {}}"}}));
    rask_->recoverReplacedFolders(disk, true);
    EXPECT_FALSE(QFileInfo::exists(disk + "/.imported.import"));
}

}  // namespace
