// Run pointers: rows of a controller thread's code text against module rows, the run-pointer
// map, the run thread with its main module and a thread's run state.
#include <QStringList>

#include "modelfixture.h"
#include "params/rbparamodel.h"
#include "robotlink/cmdmgr.h"
#include "simlink.h"

namespace {

// One call of the tip sink as the tests need it; the sink's last two strings are dropped.
struct Tip {
    int kind;
    QString title;
    QString text;
};

// project1 with the folders T2 (M2 with main, S2) and T10 (M10); the thread
// table knows T2 (motion) and T10, so T10 takes slot 0 and T2 slot 1 although the folders list
// T2 first. Routines are entered by hand, as a compile would.
class RunPointerTest : public ModelFixture {
protected:
    // Brings project, thread table, tree and row ranges to one known state. Some tests call
    // TearDown() and SetUp() again for each case, so nothing here may depend on what an earlier
    // case left behind, and tips_ is emptied so that a case counts only its own tips.
    void SetUp() override {
        ModelFixture::SetUp();
        tips_.clear();
        // The sink is static and captures this fixture, so it must be replaced before the fixture
        // goes; TearDown() does that.
        RobotRaskModel::setTipSink(
            [this](int kind, const QString& title, const QString& text, const QString&, const QString&) {
                tips_.push_back({kind, title, text});
            });
        ASSERT_TRUE(QDir(projectPath() + "/T1").removeRecursively());
        ASSERT_TRUE(QDir(projectPath()).mkpath("T2"));
        ASSERT_TRUE(QDir(projectPath()).mkpath("T10"));
        ASSERT_TRUE(writeFile(projectPath() + "/T2/M2", "Func main()\n  MovJ P1\nEndfunc\n"));
        ASSERT_TRUE(writeFile(projectPath() + "/T2/S2", "Func sub()\nEndfunc\n"));
        ASSERT_TRUE(writeFile(projectPath() + "/T10/M10", "Func work()\nEndfunc\n"));
        RobotRaskModel* store = RobotRaskModel::getInstance();
        // The second field marks the motion thread. Adding a name that is already in the table
        // changes its entry, which later cases use to switch the mark on or off.
        ASSERT_EQ(store->addThreadToJson(projectPath(), {"T2", "1", "0", "1"}), 50001);
        ASSERT_EQ(store->addThreadToJson(projectPath(), {"T10", "0", "0", "1"}), 50001);
        model_->getProjectCode()->clearComponents();  // init opened the project with T1
        model_->getProjectCode()->setName("project1");
        model_->buildCodeTree(projectPath());
        model_->addFunction("main", "M2", 0);
        model_->addFunction("sub", "S2", 0);
        model_->addFunction("work", "M10", 0);
        // As the code images lay them out: the main module first.
        model_->addModuleRowRange(0, "T10", "M10", 0, 1);
        // The two numbers are the first and last thread row of the module, both included. S2
        // starts at row 3, so thread row 4 of slot 1 is row 4 - 3 = 1 of S2.
        model_->addModuleRowRange(1, "T2", "M2", 0, 2);
        model_->addModuleRowRange(1, "T2", "S2", 3, 4);
    }
    void TearDown() override {
        RobotRaskModel::setTipSink({});
        ModelFixture::TearDown();
    }

    std::vector<Tip> tips_;
};

// Checks the translation in both directions: from slot and thread row to module row by subtracting
// the first row of the range, and back by adding it.
TEST_F(RunPointerTest, ThreadRowsMapToTheModuleThatHoldsThem) {
    struct Case {
        int index;
        int threadRow;
        bool found;
        const char* thread;
        const char* module;
        int row;
    };
    // The misses sit at the edges: row 5 is one past the last row of S2, row -1 lies before the
    // first range, and slot 3 has no ranges.
    const Case cases[] = {
        {1, 0, true, "T2", "M2", 0}, {1, 2, true, "T2", "M2", 2}, {1, 3, true, "T2", "S2", 0},
        {1, 4, true, "T2", "S2", 1}, {1, 5, false, "", "", 0},    {0, 1, true, "T10", "M10", 1},
        {3, 0, false, "", "", 0},    {1, -1, false, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.index << ":" << c.threadRow);
        // The outputs start with values no case expects, so a miss has to clear them and not just
        // leave them alone.
        QString thread = "old";
        QString module = "old";
        int row = 99;
        EXPECT_EQ(model_->getRunPointer(c.index, c.threadRow, thread, module, row), c.found);
        EXPECT_EQ(thread, c.thread);
        EXPECT_EQ(module, c.module);
        EXPECT_EQ(row, c.row);
    }

    int index = -1;
    int threadRow = -1;
    // Row 1 of S2 goes back to 3 + 1 = 4.
    EXPECT_TRUE(model_->getPointerInfoToPLC("anything", "S2", 1, index, threadRow)) << "by module name alone";
    EXPECT_EQ(index, 1);
    EXPECT_EQ(threadRow, 4);
    // A miss sets both outputs to 0, which is also a valid position (slot 0, row 0). Only the
    // return value tells the two apart.
    EXPECT_FALSE(model_->getPointerInfoToPLC("T2", "Missing", 1, index, threadRow));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(threadRow, 0);
    EXPECT_EQ(model_->getThreadIndex("T2"), 1);
    EXPECT_EQ(model_->getThreadIndex("T1"), -1);
}

// The position in the vector is the slot and the value is the thread row. The flag decides whether
// the new map is also taken over as the synchronised one.
TEST_F(RunPointerTest, ControllerRowsReplaceTheMapAndCommitMarksThemSynced) {
    // Seeds the map with a thread that no range names, so that its absence below proves the map
    // was replaced and not merged.
    model_->setRunPointer("T1", "M1", 7);
    // Slot 0 row 1 is in M10; slot 1 row 9 is beyond S2; slot 2 has no ranges.
    model_->updateRunPointers({1, 9, 0}, false);
    const QMap<QString, QStringList> expected{{"T10", {"M10", "1"}}};
    EXPECT_EQ(model_->runPointers(), expected) << "nothing kept from before";
    EXPECT_TRUE(model_->syncedRunPointers().isEmpty());

    // Slot 1 row 3 is the first row of S2, hence module row 3 - 3 = 0.
    model_->updateRunPointers({0, 3}, true);
    const QMap<QString, QStringList> both{{"T10", {"M10", "0"}}, {"T2", {"S2", "0"}}};
    EXPECT_EQ(model_->runPointers(), both);
    EXPECT_EQ(model_->syncedRunPointers(), both);
    QString module;
    int row = -1;
    EXPECT_TRUE(model_->getThreadRunPointer("T2", module, row));
    EXPECT_EQ(module, "S2");
    EXPECT_EQ(row, 0);
}

// The controller index of the run thread is its slot in the thread table: T2 sits at slot 1
// though it is the first folder.
TEST_F(RunPointerTest, RunThreadIsTheMotionThreadAtItsControllerSlot) {
    // The run thread is a stored result. Filling the thread table and the tree does not set it;
    // updateRunThreadModuleInfo() has to be called after them.
    EXPECT_EQ(model_->getRunThreadIndex(), -1) << "no run thread yet";
    model_->updateRunThreadModuleInfo();
    EXPECT_EQ(model_->getRunThreadName(), "T2");
    EXPECT_EQ(model_->getProjectCode()->getThreadNames().indexOf("T2"), 0);
    EXPECT_EQ(model_->getRunThreadIndex(), 1);
    QString project;
    QString thread;
    QString module;
    EXPECT_EQ(model_->getCurrentLocation(project, thread, module), projectPath() + "/T2/M2");
    EXPECT_EQ(project, "project1");
    EXPECT_EQ(thread, "T2");
    EXPECT_EQ(module, "M2");
    EXPECT_EQ(model_->findMainModule("T2"), QStringList{"M2"});
}

// Each case breaks one condition after a valid run thread was found, so the update must clear the
// stored thread and not keep the last good one.
TEST_F(RunPointerTest, NoRunThreadWithoutOneMotionThreadHoldingOneMainModule) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Each case runs on a fresh fixture, so the store is asked for inside.
    auto store = [] { return RobotRaskModel::getInstance(); };
    // The main2 case makes S2 a second main module, so a routine need not be named exactly main to
    // count as one.
    const Case cases[] = {
        {"no motion thread",
         [&] {
             store()->addThreadToJson(projectPath(), {"T2", "0", "0", "1"});
         }},
        {"two motion threads",
         [&] {
             store()->addThreadToJson(projectPath(), {"T10", "1", "0", "1"});
         }},
        {"two main modules", [&] { model_->addFunction("main2", "S2", 0); }},
        {"the main module gone from the tree",
         [&] { model_->getProjectCode()->getComponent("T2")->delComponent("M2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp() once, so every case tears down first. The last
        // SetUp() is matched by the framework's own TearDown().
        TearDown();
        SetUp();
        model_->updateRunThreadModuleInfo();
        // Without this check a case could pass just because no run thread was ever found.
        ASSERT_EQ(model_->getRunThreadName(), "T2") << "before";
        c.arrange();
        model_->updateRunThreadModuleInfo();
        EXPECT_EQ(model_->getRunThreadName(), "");
        EXPECT_EQ(model_->getRunThreadIndex(), -1);
        QString project;
        QString thread;
        QString module;
        EXPECT_EQ(model_->getCurrentLocation(project, thread, module), "");
    }
}

// The pointer goes to the row after the header, counted from 0: a header on row 2, below a comment
// and a blank line, gives row 3. A space between main and the bracket keeps the header from being
// found.
TEST_F(RunPointerTest, RunPointerToMainGoesBelowTheMainHeader) {
    struct Case {
        const char* text;
        const char* message;  // empty: the pointer is set
        int row;
    };
    const Case cases[] = {
        {"Func main()\n  MovJ P1\nEndfunc\n", "", 1},
        {"// main module\n\nFunc main()\nEndfunc\n", "", 3},
        {"Func main ()\nEndfunc\n", "Not find Main-Func row.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TearDown();
        SetUp();
        model_->updateRunThreadModuleInfo();
        // Only the file changes here; the tree still holds main from SetUp(). The expected row
        // therefore has to come from the text on disk.
        ASSERT_TRUE(writeFile(projectPath() + "/T2/M2", c.text));
        model_->setRunPointerToMain();
        QString module;
        int row = -1;
        if (c.message[0] == '\0') {
            EXPECT_TRUE(tips_.empty());
            EXPECT_TRUE(model_->getThreadRunPointer("T2", module, row));
            EXPECT_EQ(module, "M2");
            EXPECT_EQ(row, c.row);
        } else {
            // A failure gives exactly one tip and leaves T2 without a run pointer.
            ASSERT_EQ(tips_.size(), 1u);
            EXPECT_EQ(tips_[0].kind, 5);
            EXPECT_EQ(tips_[0].title, "Set run pointer");
            EXPECT_EQ(tips_[0].text, c.message);
            EXPECT_FALSE(model_->getThreadRunPointer("T2", module, row));
        }
    }

    TearDown();
    SetUp();
    // Both failures run on one fixture, so their tips add up and are checked by position.
    model_->setRunPointerToMain();
    model_->updateRunThreadModuleInfo();
    // Added after the update, so M2 is still the stored main module and the count of main
    // routines, now two, is what stops setRunPointerToMain().
    model_->getProjectCode()->findComponent("M2", CodeType_Module)->addComponent("main3");
    model_->setRunPointerToMain();
    ASSERT_EQ(tips_.size(), 2u);
    EXPECT_EQ(tips_[0].text, "Not find Main-Module Of Motion-Thread.") << "no run thread";
    EXPECT_EQ(tips_[1].text, "Main-Module's number of Main-Func != 1.");
    EXPECT_TRUE(model_->runPointers().isEmpty());
}

// The state word holds one bit per slot: 2 is binary 10 and means slot 1 (T2), 1 means slot 0
// (T10).
TEST_F(RunPointerTest, ThreadRunsOnlyWhenSyncedIndexedAndRunning) {
    SimLink sim;
    ASSERT_TRUE(sim.connected);
    // A new value takes three steps to reach the model: set it in the simulator, read the status
    // image with refresh(), then let updateThreadRunState() take it over. Leaving one out would
    // test the old state.
    ASSERT_TRUE(sim.controller.setVariable("threadRunning", "2"));
    ASSERT_EQ(LinkPump::refresh(), 50001);  // the link's cycle reads it
    RbParaModel::getInstance()->updateThreadRunState();
    EXPECT_FALSE(model_->checkThreadIsRunning("T2")) << "not synchronised: cannot tell";
    model_->setCodeSynch(true);
    EXPECT_TRUE(model_->checkThreadIsRunning("T2")) << "bit 1 is slot 1";
    EXPECT_FALSE(model_->checkThreadIsRunning("T10"));
    EXPECT_FALSE(model_->checkThreadIsRunning("T1")) << "no slot";
    ASSERT_TRUE(sim.controller.setVariable("threadRunning", "1"));
    ASSERT_EQ(LinkPump::refresh(), 50001);
    RbParaModel::getInstance()->updateThreadRunState();
    EXPECT_FALSE(model_->checkThreadIsRunning("T2"));
    EXPECT_TRUE(model_->checkThreadIsRunning("T10"));
}

// The rows go into prgRow by controller index (the later thread of one index wins), then
// bit 2 of plcRunStop; an entry that does not translate writes nothing.
TEST_F(RunPointerTest, RunRowsGoToTheirControllerSlotsThenBit2) {
    SimLink sim;
    ASSERT_TRUE(sim.connected);
    // This is not the fixture's model_, so it needs its own tree, row ranges and run thread before
    // it can translate a pointer.
    ProgramDataModel* model = ProgramDataModel::getInstance();  // the run-control services ask it
    model->getProjectCode()->setName("project1");
    model->buildCodeTree(projectPath());
    model->addFunction("main", "M2", 0);
    model->addModuleRowRange(0, "T10", "M10", 0, 1);
    model->addModuleRowRange(1, "T2", "M2", 0, 2);
    model->addModuleRowRange(1, "T2", "S2", 3, 4);
    model->updateRunThreadModuleInfo();
    ASSERT_EQ(model->getRunThreadIndex(), 1);
    sim.controller.clearCommands();
    EXPECT_EQ(model->writeRunPointer(), 50001) << "an empty map";
    model->setRunPointer("T2", "S2", 1);
    // The module name alone decides the slot. T2 gives slot 1 row 3 + 1 = 4, then T3 gives slot 1
    // row 0 + 2 = 2 and overwrites it, which is why prgRow 1 ends as 2.
    model->setRunPointer("T3", "M2", 2);  // same slot as T2, later in name order
    model->setRunPointer("T10", "M10", 1);
    EXPECT_EQ(model->writeRunPointer(), 50001);
    MurakRobot::CmdMgr* mailbox = MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr();
    // The limit of 20 turns a command that never arrives into a failed check and not an endless
    // loop.
    for (int i = 0; i < 20 && sim.controller.commands().size() < 2; ++i) {
        mailbox->pump();  // no link thread runs here
    }
    ASSERT_EQ(sim.controller.commands().size(), 2u);
    EXPECT_EQ(sim.controller.integer("prgRow", 0), 1);
    EXPECT_EQ(sim.controller.integer("prgRow", 1), 2);
    // Bit 2 alone is 1 << 2 = 4.
    EXPECT_EQ(sim.controller.integer("plcRunStop"), 4);

    sim.controller.clearCommands();
    // One entry with an unknown module fails the whole call, although the three entries from
    // before still translate.
    model->setRunPointer("T4", "Missing", 0);
    EXPECT_EQ(model->writeRunPointer(), 50002);
    EXPECT_TRUE(sim.controller.commands().empty());
    delete model;
    ProgramDataModel::resetInstance();
}

// Tells the two readers apart: getMotionRow() answers -1 while the code counts as changed, as it
// does at the start of this test, but the row stays cached and shows again once the mark is
// cleared.
TEST_F(RunPointerTest, MotionRowIsCachedAndHiddenWhileTheCodeIsChanged) {
    model_->setMotionRow(12);
    EXPECT_EQ(model_->getMotionRow(), -1) << "while the code is changed";
    model_->setCodeChange(false);
    EXPECT_EQ(model_->getMotionRow(), 12);
    // motionRow() is asked afterwards because getMotionRow() can give -1 with a row still cached.
    model_->fileChangedReaction(projectPath() + "/T2/M2");
    EXPECT_EQ(model_->motionRow(), -1) << "a module change forgets the cached row";
}

}  // namespace
