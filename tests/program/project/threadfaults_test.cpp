// Threads made and changed when the disk gives out: a new thread that cannot be made whole leaves
// nothing behind (file size limit, no free inode), and a thread change killed at its write of the
// thread table leaves the table whole, with the thread's entry.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>

#include "../filesizelimit.h"
#include "operationsfixture.h"
#include "robotlink/resultcode.h"

namespace {

// While it lives, `path` is a small RAM disk with `freeInodes` entries left once the given files
// are written into it, seen by this thread only (its own mount namespace). Not every machine lets
// a test mount: `ready()` says whether it did.
class InodeLimitedFolder {
public:
    InodeLimitedFolder(const QString& path, const QMap<QString, QByteArray>& files,
                       const QStringList& folders, int freeInodes)
        : path_(path) {
        if (!privateMounts()) {
            return;
        }
        // The folder itself, the files and the folders take one entry each.
        const QByteArray options = QByteArray("size=1m,nr_inodes=") +
                                   QByteArray::number(1 + files.size() + folders.size() + freeInodes);
        if (::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0) {
            return;
        }
        mounted_ = true;
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(path + '/' + it.key());
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size()) {
                return;
            }
        }
        for (const QString& folder : folders) {
            if (!QDir(path).mkdir(folder)) {
                return;
            }
        }
        struct statvfs disk {};
        ready_ = ::statvfs(path.toLocal8Bit().constData(), &disk) == 0 &&
                 disk.f_favail == static_cast<fsfilcnt_t>(freeInodes);
    }
    ~InodeLimitedFolder() {
        if (mounted_) {
            ::umount2(path_.toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    bool ready() const { return ready_; }

private:
    // Once per process: this thread gets a mount namespace of its own whose mounts reach no
    // other namespace.
    static bool privateMounts() {
        static const bool done =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return done;
    }

    QString path_;
    bool mounted_ = false;
    bool ready_ = false;
};

class ThreadFaults : public OperationsFixture {
protected:
    void SetUp() override {
        OperationsFixture::SetUp();
        rask_->reloadProConfig();
        ASSERT_EQ(rask_->createThread(cur(), {"T1", "0", "1", "1"}, true), ResultCode::Success);
        ASSERT_EQ(rask_->createThread(cur(), {"T2", "1", "1", "1"}, true), ResultCode::Success);
    }
    QByteArray table() const { return readFile(cur() + "/proConfig.json"); }
};

TEST_F(ThreadFaults, ANewThreadThatCannotBeMadeWholeLeavesNothingBehind) {
    const QMap<QString, QByteArray> projectFiles{{"Data.json", readFile(cur() + "/Data.json")},
                                                 {"proConfig.json", table()}};
    const struct {
        const char* name;
        int freeInodes;  // -1: the file size limit instead
        int result;
    } cases[] = {
        // Every write of the table is cut off: the first step fails.
        {"file size limit", -1, ResultCode::FileOpenForWriteFailed},
        // No entry for the table's temporary file: the first step fails.
        {"no free inode", 0, ResultCode::FileOpenForWriteFailed},
        // The table is written (its temporary file takes the entry the old file gives back), the
        // folder takes the last entry and the module finds none: table entry and folder undone.
        {"one free inode", 1, ResultCode::FileMissing},
        {"room for all", 2, ResultCode::Success},
    };
    QStringList skipped;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<InodeLimitedFolder> small;
        std::unique_ptr<FileSizeLimit> limit;
        if (c.freeInodes >= 0) {
            // The thread folders stay empty: the case is about the new thread.
            small = std::make_unique<InodeLimitedFolder>(cur(), projectFiles, QStringList{"T1", "T2"},
                                                         c.freeInodes);
            if (!small->ready()) {
                small.reset();
                skipped << c.name;
                continue;
            }
            rask_->reloadProConfig();
        }
        const QStringList treeBefore = tree(cur());
        const QByteArray tableBefore = table();
        const QJsonObject heldBefore = rask_->proConfig();
        if (c.freeInodes < 0) {
            limit = std::make_unique<FileSizeLimit>(16);
        }
        const int result = rask_->createThread(cur(), {"Seam", "0", "1", "1"}, true);
        limit.reset();
        EXPECT_EQ(result, c.result);
        if (c.result == ResultCode::Success) {
            EXPECT_TRUE(QFileInfo(cur() + "/Seam").isDir());
            EXPECT_EQ(rask_->listFiles(cur() + "/Seam").size(), 1);
            EXPECT_TRUE(rask_->proConfig().value("ThreadInfo").toObject().contains("Seam"));
        } else {
            EXPECT_EQ(tree(cur()), treeBefore);
            EXPECT_EQ(table(), tableBefore);
            EXPECT_EQ(rask_->proConfig(), heldBefore);
            // The name is free again in the code tree: the next try is not refused for it.
            EXPECT_EQ(model_->checkName("Seam", true), ResultCode::Success);
        }
        small.reset();
        rask_->reloadProConfig();
    }
    if (!skipped.isEmpty()) {
        GTEST_SKIP() << "no RAM disk could be mounted here: " << skipped.join(", ").toStdString();
    }
}

// The thread's enable switch written by a child process that the kernel kills at the write of
// the table (a file size limit one byte short of the table): the old table stays, whole.
TEST_F(ThreadFaults, AThreadChangeKilledAtItsWriteLeavesTheTableWhole) {
    const QByteArray before = table();
    const QString threadPath = cur() + "/T1";
    const struct {
        const char* name;
        QStringList description;
        bool changeName;
    } cases[] = {
        {"enable switch", {"T1", "0", "1", "0"}, false},
        {"attribute", {"T1", "0", "2", "1"}, false},
        {"new name", {"Tx", "0", "1", "1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(before.size() - 1);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            rask_->changePath(threadPath, c.description, c.changeName);
            ::_exit(0);
        }
        int status = 0;
        QElapsedTimer waited;
        waited.start();
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (waited.elapsed() > 60000) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                FAIL() << "the child hung";
            }
            QThread::msleep(5);
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to be killed at its write";
        EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        EXPECT_EQ(table(), before);
        QJsonParseError error{};
        const QJsonObject threads =
            QJsonDocument::fromJson(table(), &error).object().value("ThreadInfo").toObject();
        EXPECT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_EQ(threads.keys(), QStringList({"T1", "T2"}));
        // What the next start reads: T1 as it was, not brought back disabled.
        EXPECT_EQ(threadTable(), QStringList({"T1,0,1,1", "T2,1,1,1"}));
        EXPECT_TRUE(QFileInfo(threadPath).isDir());
    }
}

// A folder rename that fails after the table was written gets the old table back.
TEST_F(ThreadFaults, AThreadWhoseFolderCannotBeRenamedKeepsItsEntry) {
    const QByteArray before = table();
    // A folder that is not empty where the thread's folder would go: the rename fails.
    ASSERT_TRUE(QDir().mkpath(cur() + "/Tx/inner"));
    EXPECT_EQ(rask_->changePath(cur() + "/T1", {"Tx", "0", "1", "0"}, false), ResultCode::Failed);
    EXPECT_EQ(table(), before);
    EXPECT_TRUE(QFileInfo(cur() + "/T1").isDir());
}

}  // namespace
