/*
 * Checks the project store against real files: which project start-up picks or creates, the limits
 * on new projects, the listings, the module files, and the joining of a thread's modules into one
 * text. Start-up acts on the files and configuration it finds when openStore() runs, so a test
 * about start-up lays them out before that call. Tests about later operations open the store first
 * and add files afterwards. Results are compared as return codes, bytes on disk and the messages
 * the fixture collects in tips_.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "app/core/globalconfig.h"
#include "program/model/programdatamodel.h"
#include "robotlink/resultcode.h"
#include "storefixture.h"

namespace {

// Reads the same key setCurrentProject() writes, so a test can see which name start-up left in the
// configuration. Empty when the key is not set.
QString configuredProject() {
    return GlobalConfig::getInstance()->getValue({"global", "project"}, QString()).toString();
}

// A module file the store cannot open. Root opens every plain file, but not a kernel
// attribute that only takes writes.
bool makeUnreadable(const QString& path) {
    // For an ordinary user a file without permissions is enough. Opening it for writing creates
    // it, and the permissions are taken away afterwards.
    if (geteuid() != 0) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::Permissions());
    }
    // Root gets a link at the path to the first candidate that is a file and really refuses to be
    // read. If there is none the answer is false, and the caller skips its test.
    for (const char* candidate : {"/sys/bus/pci/rescan", "/sys/kernel/mm/ksm/run"}) {
        QFile probe(QString::fromLatin1(candidate));
        if (QFileInfo(probe).isFile() && !probe.open(QIODevice::ReadOnly)) {
            return QFile::link(QString::fromLatin1(candidate), path);
        }
    }
    return false;
}

using ProjectStoreTest = StoreFixture;

TEST_F(ProjectStoreTest, AnEmptyRootGetsProject1WithTheDefaultFiles) {
    RobotRaskModel& store = openStore();
    EXPECT_EQ(store.getRootPath(), QDir(root()).absolutePath());
    EXPECT_EQ(configuredProject(), QStringLiteral("project1"));
    EXPECT_EQ(store.listSubDirs(QString()), QStringList({"project1"}));
    EXPECT_EQ(readFile(projectPath("project1") + "/Data.json"), readFile(":/config/dataDefault.json"));
    EXPECT_EQ(readFile(projectPath("project1") + "/proConfig.json"), readFile(":/config/proConfig.json"));
    // Files copied out of Qt resources can end up read-only, which equal bytes would not show.
    EXPECT_TRUE(QFileInfo(projectPath("project1") + "/Data.json").isWritable());
    EXPECT_FALSE(QFileInfo::exists(root() + "/IOData.json"));  // the variable files come with opening
    EXPECT_EQ(store.getCurProjectPath(), store.getRootPath() + "/project1");
    EXPECT_TRUE(tips_.isEmpty());
}

TEST_F(ProjectStoreTest, StartUpPicksTheCurrentProject) {
    struct Row {
        const char* name;
        QStringList projects;
        QString configured;
        QString expected;
        QStringList foldersAfter;
    };
    // Numbers in names count by value, so with "gone" missing project2 is picked before project10.
    // In the last row the configuration ends up with the folder's own spelling, Proj, and no
    // second folder is made.
    const Row rows[] = {
        {"configured one removed: first in natural order",
         {"project10", "project2"},
         "gone",
         "project2",
         {"project2", "project10"}},
        {"none configured: first in natural order", {"b", "A10", "a2"}, "", "a2", {"a2", "A10", "b"}},
        {"configured, no project: it is created", {}, "mine", "mine", {"mine"}},
        {"configured and present: kept", {"x", "y"}, "y", "y", {"x", "y"}},
        {"case counts", {"Proj"}, "proj", "Proj", {"Proj"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(root()).removeRecursively();
        // Without this the row with nothing configured would still find the project name left by
        // the row before.
        GlobalConfig::destroyInstance();
        for (const QString& project : row.projects) {
            makeProject(project);
        }
        // An empty name leaves the key unset, which is the case the row is about.
        if (!row.configured.isEmpty()) {
            setCurrentProject(row.configured);
        }
        RobotRaskModel& store = openStore();
        EXPECT_EQ(configuredProject(), row.expected);
        EXPECT_EQ(store.listSubDirs(QString()), row.foldersAfter);
    }
    EXPECT_TRUE(tips_.isEmpty());
}

TEST_F(ProjectStoreTest, AFailedFirstProjectIsShownToTheOperator) {
    // A plain file already has the name, so the project folder cannot be made. The name still ends
    // up in the configuration.
    writeFile(root() + "/project1", "a file where the folder should go");
    openStore();
    EXPECT_EQ(tips_, QStringList({"5|Init Project|Failed to initialize project config file.||affirm"}));
    EXPECT_EQ(configuredProject(), QStringLiteral("project1"));
}

TEST_F(ProjectStoreTest, CreateProjectRefusesBadNamesExistingFoldersAndTheEleventh) {
    RobotRaskModel& store = openStore();
    // changeComponent is overloaded, and the cast picks the form with code type, operation and two
    // texts.
    QSignalSpy spy(ProgramDataModel::getInstance(),
                   static_cast<void (ProgramDataModel::*)(CodeType, CodeOperation, QString, QString)>(
                       &ProgramDataModel::changeComponent));
    EXPECT_EQ(store.createProject(QString()), ResultCode::Failed);
    EXPECT_EQ(store.createProject("../outside"), ResultCode::NameNotIdentifier);
    EXPECT_EQ(store.createProject("a/b"), ResultCode::NameNotIdentifier);
    // The root is the folder "project" inside dir_, so "../outside" would have landed here, next
    // to the root.
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + "/outside"));
    EXPECT_EQ(store.createProject("project1"), ResultCode::TargetExists);
    // A refused project must not be announced to the views, so the four failed calls leave the
    // signal count at zero.
    EXPECT_EQ(spy.count(), 0);

    EXPECT_EQ(store.createProject("second"), ResultCode::Success);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<CodeType>(), CodeType_Project);
    EXPECT_EQ(spy.at(0).at(1).value<CodeOperation>(), CodeOperation_Add);
    EXPECT_EQ(spy.at(0).at(2).toString(), QStringLiteral("second"));
    EXPECT_TRUE(QFileInfo(projectPath("second") + "/proConfig.json").isFile());

    // project1 and second are there already, so p3 to p10 bring the count to exactly ten and p11
    // is one too many.
    for (int i = 3; i <= 10; ++i) {
        ASSERT_EQ(store.createProject(QStringLiteral("p%1").arg(i)), ResultCode::Success) << i;
    }
    EXPECT_EQ(store.createProject("p11"), ResultCode::CountLimitReached);
    EXPECT_FALSE(QFileInfo::exists(projectPath("p11")));
}

TEST_F(ProjectStoreTest, CreatePathMakesOneLevel) {
    RobotRaskModel& store = openStore();
    EXPECT_EQ(store.createPath(root(), "kept"), ResultCode::Success);
    EXPECT_TRUE(QFileInfo(projectPath("kept")).isDir());
    EXPECT_EQ(store.createPath(root(), "kept"), ResultCode::TargetExists);
    // The parent has to exist: a missing one is reported and not created on the way.
    EXPECT_EQ(store.createPath(root() + "/missing", "deeper"), ResultCode::FileMissing);
    EXPECT_FALSE(QFileInfo::exists(root() + "/missing"));
}

TEST_F(ProjectStoreTest, ListingsAreNaturalAndLeaveOutTheOtherKind) {
    RobotRaskModel& store = openStore();
    const QString p = projectPath("project1");
    for (const char* thread : {"T10", "T2", "t3"}) {
        QDir().mkpath(p + '/' + QString::fromLatin1(thread));
    }
    writeFile(p + "/T2/Module10", "");
    writeFile(p + "/T2/Module9", "");
    // Case is ignored and numbers go by value: 2, 3, 10. Plain text order would put T10 first.
    EXPECT_EQ(store.listSubDirs(p), QStringList({"T2", "t3", "T10"}));
    EXPECT_EQ(store.listFiles(p), QStringList({"Data.json", "proConfig.json"}));
    // The files come as one sorted block ahead of the folders, not mixed in with them.
    EXPECT_EQ(store.listDirEntries(p), QStringList({"Data.json", "proConfig.json", "T2", "t3", "T10"}));
    EXPECT_EQ(store.listDir(p, 1), store.listSubDirs(p));
    // Without a project name the current project is meant, here project1, so both calls list the
    // same folder.
    EXPECT_EQ(store.listModuleFiles("T2"), QStringList({"Module9", "Module10"}));
    EXPECT_EQ(store.listModuleFiles("T2", "project1"), QStringList({"Module9", "Module10"}));
    // Only the kinds 1 to 3 list something. Another number gives an empty list, as a missing
    // folder does.
    for (const int kind : {0, 4, -1}) {
        EXPECT_TRUE(store.listDir(p, kind).isEmpty()) << kind;
    }
    for (const int kind : {1, 2, 3}) {
        EXPECT_TRUE(store.listDir(p + "/missing", kind).isEmpty()) << kind;
    }
}

TEST_F(ProjectStoreTest, ModuleFilesAreUtf8WrittenAsGivenAndReadWithLineFeeds) {
    RobotRaskModel& store = openStore();
    const QString thread = projectPath("project1") + "/T1";
    QDir().mkpath(thread);
    // One line ends in CR LF and the others in LF. Saving must keep the bytes as they are, while
    // reading turns CR LF into LF.
    const QString text = QStringLiteral("Func main()\n    Print \"焊接\"\r\nEndfunc\n");

    EXPECT_EQ(store.saveModuleFile(thread + "/Main", text), ResultCode::Success);
    EXPECT_EQ(readFile(thread + "/Main"), text.toUtf8());
    // Old content in the output text shows that reading replaces it and does not append. Further
    // down, a failed read must empty it too.
    QString read = "stale";
    EXPECT_EQ(store.readModuleFile(thread + "/Main", read), ResultCode::Success);
    EXPECT_EQ(read, QStringLiteral("Func main()\n    Print \"焊接\"\nEndfunc\n"));
    EXPECT_EQ(store.getModuleText("project1", "T1", "Main"), read);
    EXPECT_TRUE(store.is_MianModule(thread + "/Main"));

    EXPECT_EQ(store.saveModuleFile(thread + "/Main", "Func main1()\nEndfunc\n"), ResultCode::Success);
    EXPECT_EQ(readFile(thread + "/Main"), QByteArray("Func main1()\nEndfunc\n"));
    EXPECT_TRUE(store.is_MianModule(thread + "/Main"));  // main1 counts too
    EXPECT_FALSE(store.is_MianModule(thread + "/Absent"));

    EXPECT_EQ(store.readModuleFile(thread + "/Absent", read), ResultCode::FileMissing);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_TRUE(store.getModuleText("project1", "T1", "Absent").isEmpty());
    EXPECT_EQ(store.saveModuleFile(projectPath("project1") + "/NoThread/Mod", "x"), ResultCode::FileMissing);
    // Creating a file over an existing one is refused with the same code as a missing file, so
    // callers cannot tell the two apart by the code.
    EXPECT_EQ(store.createFile(thread + "/Main", "again"), ResultCode::FileMissing);
    // The path is only put together from the names; none of these folders exists.
    EXPECT_EQ(store.getModulePath("a", "b", "c"), store.getRootPath() + "/a/b/c");
}

TEST_F(ProjectStoreTest, SizesTimesAndExistingNames) {
    RobotRaskModel& store = openStore();
    const QString folder = projectPath("project1") + "/T1";
    writeFile(folder + "/A", "12345");
    writeFile(folder + "/deep/B", "123");
    EXPECT_EQ(store.getPathSize(folder + "/A"), 5u);
    // Files in subfolders count as well: 5 bytes in A and 3 in deep/B make 8.
    EXPECT_EQ(store.getPathSize(folder), 8u);
    EXPECT_EQ(store.getPathSize(folder + "/none"), 0u);
    EXPECT_EQ(store.getExistingFileName(folder + "/A"), QStringLiteral("A"));
    EXPECT_TRUE(store.getExistingFileName(folder + "/none").isEmpty());
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(store.getModifiedTime(folder, "yyyy"), QFileInfo(folder).lastModified().toString("yyyy"));
    // A file is no folder: the current time answers.
    EXPECT_EQ(store.getModifiedTime(folder + "/A", "yyyy"), year);
}

// Joins the modules of thread T1 in project1. Each test writes its modules after set-up, because
// they are read when join() is called and not when the store opens.
class JoinedThreadTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        openStore();
        QDir().mkpath(folder());
    }
    QString folder() const { return projectPath("project1") + "/T1"; }
    void module(const QString& name, const QByteArray& text) { writeFile(folder() + '/' + name, text); }

    // Joins T1 under a thread index of this test alone; the ranges as "module first-last".
    QStringList join(QString& text) {
        // The row ranges are kept in the process-wide model under the thread index. Counting on
        // across tests gives each join a number of its own, starting at 101, so ranges from an
        // earlier join are not read back.
        static int index = 100;
        ++index;
        EXPECT_EQ(store_->loadAllModuleContent(index, "T1", text), ResultCode::Success);
        QStringList ranges;
        for (const ModuleRowRange& r : ProgramDataModel::getInstance()->moduleRowRanges().value(index)) {
            EXPECT_EQ(r.threadName, QStringLiteral("T1"));
            ranges << QStringLiteral("%1 %2-%3").arg(r.moduleName).arg(r.firstRow).arg(r.lastRow);
        }
        return ranges;
    }
};

TEST_F(JoinedThreadTest, TheMainModuleLeadsAndTheOthersFollowInListingOrder) {
    module("A", "Func sub()\nEndfunc\n");
    module("B", "Func main()\n    Call sub\nEndfunc\n");
    module("C", "Func other()\r\nEndfunc\r\n");
    QString text;
    // Rows count from 0 and both ends belong to the range. B moves to the front with three lines,
    // rows 0 to 2, then A and C follow with two lines each.
    EXPECT_EQ(join(text), QStringList({"B 0-2", "A 3-4", "C 5-6"}));
    EXPECT_EQ(text, QStringLiteral("Func main()\n    Call sub\nEndfunc\n"
                                   "Func sub()\nEndfunc\n"
                                   "Func other()\nEndfunc\n"));
}

TEST_F(JoinedThreadTest, ASecondMainModuleIsLeftOut) {
    module("M1", "Func main()\nEndfunc\n");
    module("M2", "Func main2()\nEndfunc\n");
    module("M3", "Func helper()\nEndfunc\n");
    QString text;
    // main2 counts as a main function too, so M2 is the second main module. It gets neither text
    // nor a range, and M3 goes on at row 2 right after M1.
    EXPECT_EQ(join(text), QStringList({"M1 0-1", "M3 2-3"}));
    EXPECT_FALSE(text.contains("main2"));
}

TEST_F(JoinedThreadTest, AModuleWithoutItsLastLineFeedGetsOne) {
    module("A", "Func main()\nEndfunc");
    module("B", "Func b()\nEndfunc");
    module("C", "");
    module("D", "Func d()\nEndfunc\n");
    QString text;
    // The empty module C takes no row, so its range ends before it starts: 4-3. D then starts at
    // the same row 4. Code that walks a range must cope with a last row smaller than the first.
    EXPECT_EQ(join(text), QStringList({"A 0-1", "B 2-3", "C 4-3", "D 4-5"}));
    EXPECT_EQ(text, QStringLiteral("Func main()\nEndfunc\nFunc b()\nEndfunc\nFunc d()\nEndfunc\n"));
}

TEST_F(JoinedThreadTest, WithoutAMainModuleTheTextIsKeptAndAnUnreadableModuleSkipped) {
    module("A", "Func a()\nEndfunc\n");
    if (!makeUnreadable(folder() + "/B")) {
        GTEST_SKIP() << "no file here refuses to be read";
    }
    module("C", "Func c()\n");
    QString text = QStringLiteral("kept\n");
    // The text passed in already fills row 0, so A starts at row 1. B cannot be read and gets no
    // range, yet the join still reports success and C follows directly at row 3.
    EXPECT_EQ(join(text), QStringList({"A 1-2", "C 3-3"}));
    EXPECT_EQ(text, QStringLiteral("kept\nFunc a()\nEndfunc\nFunc c()\n"));
}

}  // namespace
