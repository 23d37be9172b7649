// Project, thread and module operations of the store: refusals before any write, the texts and
// names they make, the controller hand-over of thread settings, copies and the path checks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <functional>

#include "../image/fixture.h"
#include "app/core/globalconfig.h"
#include "operationsfixture.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"

namespace {

using Operations = OperationsFixture;

// The fixture's project1 and the nine made here fill the root with ten projects. The test then
// fills the threads to their limit too, and after each refusal checks that the disk is unchanged.
TEST_F(Operations, LimitsAndThreadRulesRefuseBeforeAnyWrite) {
    for (int i = 2; i <= 10; ++i) {
        makeProject(QString("project%1").arg(i));
    }
    EXPECT_EQ(rask_->createProject("project11"), 50662);
    // An empty target means the project root, so a pasted copy counts against the limit just as a
    // new project does.
    EXPECT_EQ(rask_->copyDirectoryProJect(QString(), "copy1", cur()), 50662);
    EXPECT_FALSE(QFileInfo::exists(projectPath("copy1")));
    // An export onto the disk is not limited by the root.
    EXPECT_EQ(rask_->copyDirectoryProJect(usb_.path(), QString(), QString()), 50001);
    EXPECT_TRUE(QFileInfo::exists(usb_.path() + "/project1/Data.json"));

    rask_->reloadProConfig();
    // The items are name, type, runTime and enable; type 1 is a motion thread.
    ASSERT_EQ(rask_->createThread(cur(), {"Motion", "1", "1", "1"}, false), 50001);
    const QStringList table = threadTable();
    const QStringList before = tree(cur());
    const struct {
        QStringList description;
        int result;
    } refused[] = {
        {{"Motion2", "1", "1", "1"}, 50668},  // a second motion thread
        {{"T1", "0", "1"}, 50668},            // three items
        {{"main", "0", "1", "1"}, 52026},
        {{"a/b", "0", "1", "1"}, 52027},
    };
    // The last argument asks for a first module, so a refusal that came too late would leave a
    // folder or a module in the listing.
    for (const auto& c : refused) {
        EXPECT_EQ(rask_->createThread(cur(), c.description, true), c.result)
            << c.description.join(',').toStdString();
    }
    EXPECT_EQ(threadTable(), table);
    EXPECT_EQ(tree(cur()), before);
    // A motion thread at boot, with no motion thread yet.
    ASSERT_EQ(rask_->delPathThread(cur() + "/Motion", "Motion"), 50001);
    EXPECT_EQ(rask_->createThread(cur(), {"Boot", "1", "0", "1"}, false), 50668);
    // Shows two things: deleting "Motion" removed its folder, and refusing "Boot" made none.
    EXPECT_EQ(tree(cur()), QStringList({"Data.json", "proConfig.json"}));

    // No thread is left at this point, so these five fill the limit and the sixth is the first one
    // refused.
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(rask_->createThread(cur(), {QString("T%1").arg(i), "0", "1", "1"}, false), 50001);
    }
    EXPECT_EQ(rask_->createThread(cur(), {"T6", "0", "1", "1"}, false), 50662);
    EXPECT_FALSE(QFileInfo::exists(cur() + "/T6"));
}

TEST_F(Operations, ANewThreadGetsItsFirstModuleAndTheNextFreeNames) {
    rask_->reloadProConfig();
    model_->setCodeSynch(true);
    ASSERT_EQ(rask_->createThread(cur(), {"T1", "0", "1", "1"}, true), 50001);
    EXPECT_EQ(readFile(cur() + "/T1/Module1"), QByteArray("Func main1()\n    <SMT>\nEndfunc\n"));
    EXPECT_TRUE(model_->getCodeChange());
    EXPECT_FALSE(model_->getProjectSynch());
    // Numbers are counted over the whole project and not per thread: T2 is empty, but Module1 and
    // main1 are taken in T1, so it gets Module2 with main2.
    ASSERT_EQ(rask_->createThread(cur(), {"T2", "0", "1", "1"}, true), 50001);
    EXPECT_EQ(rask_->listFiles(cur() + "/T2"), QStringList({"Module2"}));
    EXPECT_EQ(readFile(cur() + "/T2/Module2"), QByteArray("Func main2()\n    <SMT>\nEndfunc\n"));
    EXPECT_TRUE(threadTable().contains("T2,0,1,1"));
}

TEST_F(Operations, ModuleNamesAndTheMainModule) {
    rask_->reloadProConfig();
    ASSERT_EQ(rask_->createThread(cur(), {"T1", "0", "1", "1"}, true), 50001);
    const QString thread = cur() + "/T1";
    // A module name that begins with "main" is refused whatever the flag says.
    for (bool checkMain : {false, true}) {
        EXPECT_EQ(rask_->createModule(thread, "T1", "mainExtra", "", checkMain), 52026);
    }
    ASSERT_EQ(rask_->createModule(thread, "T1", "Weld", "Func weld()\nEndfunc\n", false), 50001);
    // The new name equals the old one. This gives 50002, unlike the reserved name (52026) and the
    // missing file (50667) below.
    EXPECT_EQ(rask_->changeFile(thread + "/Weld", "T1", "Weld"), 50002);
    EXPECT_EQ(rask_->changeFile(thread + "/Weld", "T1", "mainWeld"), 52026);
    EXPECT_EQ(rask_->changeFile(thread + "/Gone", "T1", "Other"), 50667);
    EXPECT_EQ(rask_->changeFile(thread + "/Weld", "T1", "Seam"), 50001);
    EXPECT_EQ(rask_->listFiles(thread), QStringList({"Module1", "Seam"}));

    // Module1 holds the main function main1. With the flag false the deletion is refused and the
    // file stays; with true the same call removes it.
    EXPECT_EQ(rask_->delModuleFile(thread + "/Module1", "T1", "Module1", false), 50667);
    EXPECT_TRUE(QFileInfo::exists(thread + "/Module1"));
    EXPECT_EQ(rask_->delModuleFile(thread + "/Module1", "T1", "Module1", true), 50001);
    EXPECT_FALSE(QFileInfo::exists(thread + "/Module1"));
}

// Runs against a simulated controller, so the test can read back what a change of settings sent
// over the link.
TEST_F(Operations, ChangedSettingsReachTheControllerAndARenameMovesTheFolder) {
    MurakRobot::IGeneralEthernet* link = nullptr;
    std::unique_ptr<sim::ControllerSim> controller = programtest::startLinkedStandIn(link);
    ASSERT_NE(controller, nullptr);
    rask_->reloadProConfig();
    ASSERT_EQ(rask_->createThread(cur(), {"T1", "0", "1", "0"}, true), 50001);
    model_->addModuleRowRange(2, "T1", "Module1", 0, 2);
    // Reset here, so that the change flag seen below must come from changePath.
    model_->setCodeChange(false);

    EXPECT_EQ(rask_->changePath(cur() + "/T1", {"T1", "2", "1", "1"}, false), 50001);
    // Changed settings also blank the code digest on the controller: it reads as 32 blanks
    // afterwards.
    EXPECT_EQ(controller->codeDigest(), std::string(32, ' '));
    // The registers are ordered differently from the description: {"T1", "2", "1", "1"} is name,
    // type, runTime, enable and arrives as enable 1, type 2, runTime 1.
    EXPECT_EQ(controller->registers(136, 140016, 3),
              (std::vector<uint16_t>{1, 2, 1}));  // enable, type, runTime
    EXPECT_TRUE(model_->getCodeChange());
    EXPECT_EQ(rask_->listSubDirs(cur()), QStringList({"T1"}));
    EXPECT_EQ(threadTable(), QStringList({"T1,2,1,1"}));

    // With the flag true the folder moves along with the table entry, and the old name must be
    // gone from both.
    EXPECT_EQ(rask_->changePath(cur() + "/T1", {"Seam", "0", "1", "1"}, true), 50001);
    EXPECT_EQ(rask_->listSubDirs(cur()), QStringList({"Seam"}));
    EXPECT_EQ(threadTable(), QStringList({"Seam,0,1,1"}));
    EXPECT_EQ(rask_->changePath(cur() + "/Gone", {"Gone", "0", "1", "1"}, false), 50667);
    // Released only after the last call that may use the link.
    link->Release();
}

TEST_F(Operations, PastesAndExportsAskBeforeOverwriting) {
    // changeComponent is overloaded, so the signature has to be spelled out to choose the signal
    // to watch.
    QSignalSpy components(
        model_, qOverload<CodeType, CodeOperation, QString, QString>(&ProgramDataModel::changeComponent));
    // Pasting project1 into the root it already lies in finds the name taken and moves on to the
    // next free one, project2, without asking.
    ASSERT_EQ(rask_->copyDirectoryProJect(QString(), "project1", cur()), 50001);
    EXPECT_TRUE(QFileInfo::exists(projectPath("project2") + "/Data.json"));
    ASSERT_EQ(components.count(), 1);
    EXPECT_EQ(components.at(0).at(2).toString(), "project2") << "the copy's own name";
    EXPECT_TRUE(questions_.isEmpty());

    // An export onto a folder of the same name: the test answers the question.
    writeFile(usb_.path() + "/project1/old.txt", "old");
    components.clear();
    answer_ = false;
    // A declined question returns 0, which is neither success (50001) nor one of the error codes.
    EXPECT_EQ(rask_->copyDirectoryProJect(usb_.path(), QString(), QString()), 0);
    EXPECT_EQ(tree(usb_.path()), QStringList({"project1", "project1/old.txt"}));
    ASSERT_EQ(questions_.size(), 1);
    EXPECT_EQ(questions_.first(),
              QString("4|FileManage|%1: flash drive has a file with the same name, which will be "
                      "overwritten!|cancel|affirm")
                  .arg(usb_.path() + QDir::separator() + "project1"));
    answer_ = true;
    EXPECT_EQ(rask_->copyDirectoryProJect(usb_.path(), QString(), QString()), 50001);
    // Both listings must be equal, so old.txt may no longer be there.
    EXPECT_EQ(tree(usb_.path() + "/project1"), tree(cur()));
    EXPECT_EQ(rask_->copyResult(), 50001);
    EXPECT_EQ(components.count(), 0) << "no project of the root was added";
}

TEST_F(Operations, ImportableFoldersAreSmallProjects) {
    const QString folder = usb_.path() + "/imp";
    makeProjectAt(folder);
    EXPECT_TRUE(rask_->checkPathToProject(usb_.path(), "imp", true, false));
    // The filler is 10485760 less what the folder already holds, which brings the total to exactly
    // 10 * 1024 * 1024 bytes. The limit itself is still allowed; the one byte written next goes
    // past it.
    writeFile(folder + "/big", QByteArray(10485760 - int(rask_->getPathSize(folder)), 'x'));
    EXPECT_TRUE(rask_->checkPathToProject(usb_.path(), "imp", true, false)) << "exactly 10 MiB";
    writeFile(folder + "/one", "x");
    EXPECT_FALSE(rask_->checkPathToProject(usb_.path(), "imp", true, false));
    // With the third argument false the same oversized folder passes, so that flag turns the size
    // limit on.
    EXPECT_TRUE(rask_->checkPathToProject(usb_.path(), "imp", false, false));
    // Without the filler the size is fine again, so the next refusal can only come from the six
    // thread folders, one more than a project may have.
    QFile::remove(folder + "/big");
    for (int i = 1; i <= 6; ++i) {
        QDir().mkpath(folder + QString("/T%1").arg(i));
    }
    EXPECT_FALSE(rask_->checkPathToProject(usb_.path(), "imp", true, false));
    QFile::remove(folder + "/proConfig.json");
    // Back to five threads, so that the missing table is the only reason left.
    QDir(folder + "/T6").removeRecursively();
    EXPECT_FALSE(rask_->checkPathToProject(usb_.path(), "imp", true, false));
}

// Each operation that takes a project name gets the same bad names, and the listings of the root
// and of the flash drive must not change.
TEST_F(Operations, NamesThatLeaveTheirFolderAreRefusedBeforeTheDisk) {
    makeProject("project2");
    writeFile(usb_.path() + "/secret", "pendant file");
    const QStringList rootBefore = tree(root());
    const QStringList usbBefore = tree(usb_.path());
    const QString bad[] = {"../x", "/abs", "", ".", "a/b", "..", "project2/.."};  // "" pastes the current one
    for (const QString& name : bad) {
        const std::string what = name.toStdString();
        EXPECT_FALSE(rask_->renameProject("project2", name)) << what;
        EXPECT_FALSE(rask_->renameProject(name, "fresh")) << what;
        EXPECT_FALSE(rask_->delProject(QString(), name)) << what;
        EXPECT_FALSE(rask_->changeCurProject(name, false)) << what;
        if (!name.isEmpty()) {
            EXPECT_EQ(rask_->copyDirectoryProJect(QString(), name, projectPath("project2")), 50002) << what;
        }
        EXPECT_FALSE(rask_->checkPathToProject(usb_.path(), name, true, false)) << what;
    }
    // Never the current project, nor a folder beside the root.
    EXPECT_FALSE(rask_->delProject(QString(), "project1"));
    EXPECT_FALSE(rask_->delProject(usb_.path(), "secret"));
    // A project folder that is a link to elsewhere is neither deleted nor followed.
    ASSERT_TRUE(QFile::link(usb_.path(), root() + "/linked"));
    EXPECT_FALSE(rask_->delProject(QString(), "linked"));
    EXPECT_EQ(tree(usb_.path()), usbBefore);
    QFile::remove(root() + "/linked");
    EXPECT_EQ(tree(root()), rootBefore);

    // An imported folder with a link to a pendant file and one to its own parent.
    const QString folder = usb_.path() + "/imp";
    makeProjectAt(folder);
    ASSERT_TRUE(QFile::link(usb_.path() + "/secret", folder + "/Module"));
    ASSERT_TRUE(QFile::link(usb_.path(), folder + "/T1"));
    // Links add nothing to the size: only the two real files count. Following the link to the
    // parent would also lead back into this folder.
    EXPECT_EQ(rask_->getPathSize(folder),
              rask_->getPathSize(folder + "/Data.json") + rask_->getPathSize(folder + "/proConfig.json"));
    ASSERT_TRUE(rask_->checkPathToProject(usb_.path(), "imp", true, false));
    ASSERT_EQ(rask_->copyDirectoryProJect(root(), "imp", folder), 50001);
    // The import passes the check but leaves both links behind, so neither the linked file nor the
    // linked folder gets into the project.
    EXPECT_EQ(tree(projectPath("imp")), QStringList({"Data.json", "proConfig.json"}));
}

}  // namespace

namespace {

TEST_F(Operations, RenamingTheCurrentProjectMovesItsFolderAndTheConfiguration) {
    QSignalSpy renamed(rask_, &RobotRaskModel::changeProjetcName);
    const QStringList before = tree(root());
    // Renaming to the name it already has succeeds but does nothing: no folder moves and no signal
    // is sent.
    EXPECT_TRUE(rask_->changeCurProject("project1", true));
    // The name has 21 characters, all of them allowed ones, so only its length can be the reason
    // for the refusal.
    EXPECT_FALSE(rask_->changeCurProject("a23456789012345678901", true)) << "longer than an identifier";
    EXPECT_EQ(tree(root()), before);
    EXPECT_EQ(renamed.count(), 0);

    ASSERT_TRUE(rask_->changeCurProject("Renamed", true));
    EXPECT_EQ(rask_->getCurProjectName(), "Renamed");
    EXPECT_TRUE(QFileInfo::exists(projectPath("Renamed") + "/Data.json"));
    // cur() still stands for the old folder, project1, so this checks that the folder was moved
    // and not copied.
    EXPECT_FALSE(QFileInfo::exists(cur()));
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), "Renamed");
}

}  // namespace

namespace {

// Names and paths of the row actions come from the page and, through an import, from files:
// none of them reaches past the open project.
TEST_F(Operations, RowActionsTouchOnlyTheOpenProject) {
    // The other project has a thread and a module with the same names as the open one, so a check
    // by name alone would let these calls through; the path has to decide.
    makeProject("project2", {"T1"});
    writeFile(projectPath("project2") + "/T1/Module1", "Func main()\nEndfunc\n");
    rask_->reloadProConfig();
    ASSERT_EQ(rask_->createThread(cur(), {"T1", "0", "1", "1"}, true), 50001);
    // A link inside the open project whose target is the other project's thread.
    ASSERT_TRUE(QFile::link(projectPath("project2") + "/T1", cur() + "/Linked"));
    const QString other = projectPath("project2") + "/T1";
    const QStringList otherBefore = tree(projectPath("project2"));
    const QStringList before = tree(cur());
    // The "up and over" paths begin with the open project's own path, so comparing beginnings is
    // not enough: they must be resolved first. The module without a name leaves just the thread
    // folder as its path, which must not be deleted as if it were a module.
    const struct {
        const char* what;
        std::function<int()> act;
    } refused[] = {
        {"another project's thread", [&] { return rask_->delPathThread(other, "T1"); }},
        {"up and over", [&] { return rask_->delPathThread(cur() + "/../project2/T1", "T1"); }},
        {"a linked thread folder", [&] { return rask_->delPathThread(cur() + "/Linked", "Linked"); }},
        {"the project itself", [&] { return rask_->delPathThread(cur(), "project1"); }},
        {"edit elsewhere",
         [&] {
             return rask_->changePath(other, {"T1", "0", "1", "0"}, false);
         }},
        {"module elsewhere", [&] { return rask_->delModuleFile(other + "/Module1", "T1", "Module1", true); }},
        {"module up and over",
         [&] {
             return rask_->delModuleFile(cur() + "/T1/../../project2/T1/Module1", "T1", "Module1", true);
         }},
        {"a module without a name", [&] { return rask_->delModuleFile(cur() + "/T1/", "T1", "", true); }},
        {"a module in a linked folder",
         [&] { return rask_->delModuleFile(cur() + "/Linked/Module1", "Linked", "Module1", true); }},
        {"rename elsewhere", [&] { return rask_->changeFile(other + "/Module1", "T1", "Other"); }},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(c.act(), 50002) << c.what;
    }
    // Both projects are compared, since a call could also do harm in the open one before it
    // returns 50002.
    EXPECT_EQ(tree(projectPath("project2")), otherBefore);
    EXPECT_EQ(tree(cur()), before);
    // Inside, as before.
    EXPECT_EQ(rask_->changePath(cur() + "/T1", {"T1", "0", "1", "0"}, false), 50001);
    EXPECT_EQ(rask_->delPathThread(cur() + "/T1", "T1"), 50001);
}

TEST_F(Operations, AnImportedFolderMayHaveAnyNameButItsThreadsAndModulesMustBeIdentifiers) {
    const QString folder = usb_.path() + "/my proj";
    makeProjectAt(folder);
    EXPECT_TRUE(rask_->checkPathToProject(usb_.path(), "my proj", true, false)) << "only read";
    // Only the last argument differs from the call above: with true the folder's own name has to
    // be a proper name too, and the blank rules it out.
    EXPECT_FALSE(rask_->checkPathToProject(usb_.path(), "my proj", true, true));
    const struct {
        const char* what;
        std::function<void()> damage;
    } refused[] = {
        {"a thread ../x in the table",
         [&] {
             // The listed name "../x" leads to a folder that is made next, beside the import. The
             // thread is therefore not missing on the disk, and the refusal has to come from its
             // name.
             writeFile(folder + "/proConfig.json", R"({"ThreadInfo": {"../x": {"type": 0}}})");
             QDir().mkpath(usb_.path() + "/x");
         }},
        {"a thread folder with a blank", [&] { QDir().mkpath(folder + "/a b"); }},
        {"a module with a hyphen", [&] { writeFile(folder + "/T1/x-y", "Func x()\nEndfunc\n"); }},
    };
    for (const auto& c : refused) {
        // Each row starts from a fresh folder, so the damage of one row cannot cause the refusal
        // of the next.
        QDir(folder).removeRecursively();
        makeProjectAt(folder);
        QDir().mkpath(folder + "/T1");
        // The folder must pass just before it is damaged; only then does the refusal below show
        // that the damage is the cause.
        ASSERT_TRUE(rask_->checkPathToProject(usb_.path(), "my proj", true, false)) << c.what;
        c.damage();
        EXPECT_FALSE(rask_->checkPathToProject(usb_.path(), "my proj", true, false)) << c.what;
    }
}

}  // namespace
