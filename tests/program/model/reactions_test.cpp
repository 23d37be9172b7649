// The program-data model's synchronisation flags as project files, folders, the extended I/O
// list and the run state change.
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "app/core/projectwatcher.h"
#include "modelfixture.h"
#include "modelprobe.h"
#include "program/image/program.h"

namespace {

// Snapshot of the three synchronisation flags that a step must leave behind. They are compared
// together because one event can move one flag and leave the others: a module file raises
// codeChange and drops codeSynch but keeps varIsSynced, while Data.json drops codeSynch without
// raising codeChange.
struct Flags {
    bool codeChange;
    bool codeSynch;
    // Used as a bit set: -1 has every bit set, so clearing bit 0 gives -2 and clearing bit 1 gives
    // -3. Data.json maps to bit 0 and IOData.json to bit 1; 0 means no bit is set, as after
    // construction or once the variable files are loaded.
    int varIsSynced;
};

using ModelReactions = ModelFixture;

// Drives one model through a table of events and checks flags and signals after each. The model is
// not reset between rows, so a row's expected flags depend on the rows above it; inserting,
// removing or moving a row can change what later ones must expect.
TEST_F(ModelReactions, EveryEventMovesTheFlagsAsTabled) {
    ProgramDataModel& m = *model_;
    QSignalSpy synch(&m, &ProgramDataModel::changeCodeSynch);
    QSignalSpy motion(&m, &ProgramDataModel::changedMotionPointer);
    const QString project = projectPath();
    const QString module = project + QStringLiteral("/T1/M1");
    struct Step {
        const char* what;
        std::function<void()> apply;
        Flags after;
        // Compared as a whole list, so an extra or missing emission fails as well as a wrong
        // value. An empty list means the step must not emit at all, as when Data.json changes
        // while the project is already out of sync.
        QList<bool> synchSeen;  // the values changeCodeSynch carried during the step
        int motionSeen;
    };
    // Brings the flags back to false, true, -1 between events, so that the next row shows its own
    // effect and not what an earlier row left behind.
    auto synchronise = [&] { m.setCodeSynch(true); };
    const Step steps[] = {
        {"construction", [] {}, {true, false, 0}, {}, 0},
        {"downloaded", synchronise, {false, true, -1}, {true}, 0},
        {"a folder of another project",
         [&] { m.directoryChangedReaction(dir_.path() + QStringLiteral("/project/other")); },
         {false, true, -1},
         {},
         0},
        {"proConfig.json",
         [&] { m.fileChangedReaction(project + QStringLiteral("/proConfig.json")); },
         {false, true, -1},
         {},
         0},
        // No controller answers, so the digest never matches.
        {"Data.json clears bit 0",
         [&] { m.fileChangedReaction(project + QStringLiteral("/Data.json")); },
         {false, false, -2},
         {false},
         0},
        {"downloaded again", synchronise, {false, true, -1}, {true}, 0},
        {"IOData.json clears bit 1 only",
         [&] { m.fileChangedReaction(dir_.path() + QStringLiteral("/project/IOData.json")); },
         {false, false, -3},
         {false},
         0},
        {"Data.json while not synchronised",
         [&] { m.fileChangedReaction(project + QStringLiteral("/Data.json")); },
         {false, false, -3},
         {},
         0},
        {"downloaded once more", synchronise, {false, true, -1}, {true}, 0},
        {"a folder of the project",
         [&] { m.directoryChangedReaction(project + QStringLiteral("/T1")); },
         {true, false, -1},
         {false},
         0},
        {"downloaded", synchronise, {false, true, -1}, {true}, 0},
        {"a module file", [&] { m.fileChangedReaction(module); }, {true, false, -1}, {false}, 1},
        {"downloaded", synchronise, {false, true, -1}, {true}, 0},
        {"extended I/O at start-up", [&] { m.extendedIOReaction({}, 0); }, {true, false, 0}, {false}, 0},
        {"downloaded", synchronise, {false, true, -1}, {true}, 0},
        {"a module file while compiling",
         [&] {
             // The compile flag is raised by hand because no compile is running. With it set, both
             // file reactions must be ignored and the flags stay at false, true, -1. It stays
             // raised for the next row, where a folder change still takes effect.
             ProgramDataModelProbe::isCompiling(m) = true;
             m.fileChangedReaction(module);
             m.fileChangedReaction(project + QStringLiteral("/Data.json"));
         },
         {false, true, -1},
         {},
         0},
        {"a folder while compiling",
         [&] { m.directoryChangedReaction(project); },
         {true, false, -1},
         {false},
         0},
        {"variable files opened",
         [&] {
             // Lowers the compile flag raised two rows earlier.
             ProgramDataModelProbe::isCompiling(m) = false;
             m.setCodeSynch(true);
             // Drops the true that setCodeSynch has just emitted, so that the spy holds only what
             // loadVarFiles emits: a single false.
             synch.clear();
             m.loadVarFiles();
         },
         {true, false, 0},
         {false},
         0},
    };
    for (const Step& step : steps) {
        // The spies live across the whole table, so they are emptied before each step; otherwise
        // emissions of earlier rows would be counted again.
        synch.clear();
        motion.clear();
        step.apply();
        EXPECT_EQ(m.getCodeChange(), step.after.codeChange) << step.what;
        EXPECT_EQ(m.getProjectSynch(), step.after.codeSynch) << step.what;
        EXPECT_EQ(m.getVarIsSynced(), step.after.varIsSynced) << step.what;
        // The spy keeps each emission as a list of QVariant arguments; the single bool is unpacked
        // so that values and their order can be compared with the row.
        QList<bool> seen;
        for (const QList<QVariant>& args : synch) {
            seen << args.at(0).toBool();
        }
        EXPECT_EQ(seen, step.synchSeen) << step.what;
        EXPECT_EQ(motion.count(), step.motionSeen) << step.what;
    }
}

// Calls the reaction directly, without touching the file, and expects -1 as the row afterwards.
TEST_F(ModelReactions, AModuleFileForgetsTheMotionRow) {
    model_->fileChangedReaction(projectPath() + QStringLiteral("/T1/M1"));
    EXPECT_EQ(model_->motionRow(), -1);
}

TEST_F(ModelReactions, TheExtendedIOOfADownloadBlanksTheControllerDigest) {
    MurakRobot::Program* program = MurakRobot::Program::getInstance();
    // Fills in a digest first. The check that it is not already 32 spaces matters: with a blank
    // one, the last comparison would pass even if the reaction did nothing.
    model_->syncVarDigest(0);
    const QString digest = program->varDigest();
    ASSERT_NE(digest, QString(32, QLatin1Char(' ')));
    model_->extendedIOReaction({}, 0);
    EXPECT_EQ(program->varDigest(), digest) << "start-up leaves the digest alone";
    // The second argument tells the cases apart: 0 is start-up and keeps the digest, 1 is a
    // download and replaces it with 32 spaces.
    model_->extendedIOReaction({ExternIOData{1, 16, 16}}, 1);
    EXPECT_EQ(program->varDigest(), QString(32, QLatin1Char(' ')));
}

TEST_F(ModelReactions, AModuleWrittenOnDiskReachesTheModelThroughTheWatcher) {
    const QString module = projectPath() + QStringLiteral("/T1/M1");
    // Starts from the synchronised state, so that the two flag checks at the end show a change and
    // not the values left by init.
    model_->setCodeSynch(true);
    QSignalSpy motion(model_.get(), &ProgramDataModel::changedMotionPointer);
    ASSERT_TRUE(writeFile(module, "Func main()\n    Wait 1\nEndfunc\n"));
    // Notification arrives through the event loop, so the condition is polled for up to 20
    // seconds. At least one signal is asked for, since a truncate followed by a write may be
    // reported more than once.
    QTRY_VERIFY_WITH_TIMEOUT(motion.count() >= 1, 20000);
    EXPECT_TRUE(model_->getCodeChange());
    EXPECT_FALSE(model_->getProjectSynch());
}

TEST_F(ModelReactions, ARunningProgramPausesTheFileWatch) {
    const QString module = projectPath() + QStringLiteral("/T1/M1");
    // The module must be watched beforehand, or its absence during the run would prove nothing.
    // Stopping the run has to put the same path back.
    ASSERT_TRUE(model_->projectWatcher()->watcherPaths().contains(module));
    model_->runStateReaction(true);
    EXPECT_FALSE(model_->projectWatcher()->watcherPaths().contains(module));
    model_->runStateReaction(false);
    EXPECT_TRUE(model_->projectWatcher()->watcherPaths().contains(module));
}

TEST_F(ModelReactions, OnlyPressedKeysHaveAnEntry) {
    model_->setKeyState(7, true);
    model_->setKeyState(9, true);
    model_->setKeyState(9, false);
    // Key 9 was pressed and then released: its entry stays, with the value false. Key 8 was never
    // set and has no entry, so a reader must check the value and not just whether the key is
    // present.
    const QMap<int, bool> expected{{7, true}, {9, false}};
    EXPECT_EQ(model_->keyStates(), expected);
    EXPECT_FALSE(model_->keyStates().contains(8));
}

TEST_F(ModelReactions, BuildCodeTreeAddsTheFoldersAndFilesAndRemovesNothing) {
    ASSERT_TRUE(QDir(projectPath()).mkpath(QStringLiteral("T2")));
    ASSERT_TRUE(writeFile(projectPath() + QStringLiteral("/T2/M7"), ""));
    ASSERT_TRUE(writeFile(projectPath() + QStringLiteral("/T2/M10"), ""));
    ProjectCode* tree = model_->getProjectCode();
    tree->clearComponents();  // init opened the project already
    // A thread with no folder on disk, there to show that building the tree leaves such entries in
    // place.
    tree->addComponent(QStringLiteral("Kept"));
    model_->buildCodeTree(projectPath());
    // The second call on the same folder must add nothing twice: the names checked below would
    // otherwise repeat.
    model_->buildCodeTree(projectPath());
    EXPECT_EQ(tree->getThreadNames(), (QStringList{"Kept", "T1", "T2"}));
    EXPECT_EQ(tree->getComponent(QStringLiteral("T1"))->getModuleNames(), QStringList{"M1"});
    const QStringList files = RobotRaskModel::getInstance()->listFiles(projectPath() + QStringLiteral("/T2"));
    // Checked separately because the next line compares two computed lists, which would also agree
    // if both were empty.
    EXPECT_EQ(files.size(), 2);
    EXPECT_EQ(tree->getComponent(QStringLiteral("T2"))->getModuleNames(), files) << "in the store's order";
    tree->clearComponents();
}

TEST(ModelInterface, SignalsAndSlotsAreDeclaredWithTheirArgumentTypes) {
    const QMetaObject& meta = ProgramDataModel::staticMetaObject;
    QStringList signalList;
    QStringList slotList;
    // Starting at methodOffset leaves out what is inherited from QObject, so only the model's own
    // methods are listed, in meta-object order.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QString signature = QString::fromLatin1(method.methodSignature());
        if (method.methodType() == QMetaMethod::Signal) {
            signalList << signature;
        } else if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Public) {
            // A method signature carries no return type, so it is put in front here. Non-public
            // slots are left out.
            slotList << QString::fromLatin1(method.typeName()) + QLatin1Char(' ') + signature;
        }
    }
    // The full list is compared, order included: adding, removing, reordering or retyping a signal
    // of the model means updating it. Connections made by signature string depend on these exact
    // texts.
    EXPECT_EQ(signalList, (QStringList{
                              "ProgramVariableOperation(ProgramVariable,QString,QString)",
                              "changeComponent(CodeType,CodeOperation,QString,QString)",
                              "changeComponent(CodeType,CodeOperation,QString)",
                              "usedVarTypeChanged(QStringList)",
                              "forceUpdateIO()",
                              "changeCodeSynch(bool)",
                              "updateProjectFile()",
                              "compileDone()",
                              "changedMotionPointer()",
                              "projectDown(int)",
                              "projectLoad(int)",
                              "varImageRead(int)",
                              "ioForceDone(QString,bool,int)",
                              "handshakePolled(int)",
                          }));
    // Slots are held less tightly than signals: the first two are fixed by position, those below
    // only have to exist, and further public slots may be added after the first two.
    EXPECT_EQ(slotList.mid(0, 2),
              (QStringList{"QString getCurOpenThreadName()", "void update_network_status(TCPState)"}));
    EXPECT_TRUE(slotList.contains("void onVarImageRead(int)"));
    EXPECT_TRUE(slotList.contains("void deleteWatcherAllPath()"));
    EXPECT_TRUE(slotList.contains("void setWatcherPath(QString)"));
    EXPECT_TRUE(slotList.contains("void setWatcherSwitch(bool)"));
}

}  // namespace
