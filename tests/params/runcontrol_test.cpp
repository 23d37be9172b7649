// Program run control against controller-sim: start and stop with the synchronisation check, the
// handshake word, the run pointers, the threads' run states and the step-run tag.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "linkfixture.h"
#include "params/rbparamodel.h"
#include "robotlink/programmgr.h"
#include "robotlink/resultcode.h"
#include "widgets/tipwindow.h"

namespace {

// The program model, message box and editor as the run control sees them, recording each call.
class RecordingPeers : public RunControlPeers {
public:
    // The defaults describe a project fully in sync, no message waiting and run thread 0, so a
    // test sets only what differs.
    bool synch = true;
    int varSynced = 3;
    int runThread = 0;
    // Set by the tests alone. addDialogItem() does not raise it, so a second question can follow a
    // first one within a test.
    int pending = 0;
    std::vector<int> compiles;   // flags of each compileCode
    std::vector<int> downloads;  // reasons of each downProject
    std::vector<bool> downloadProgress;
    std::vector<TipDialogItem> messages;  // as the message box would hold them
    std::vector<QVector<int>> pointerUpdates;
    std::vector<bool> pointerPublish;
    std::vector<int> motionRows;
    int toMain = 0;
    int startsCancelled = 0;
    std::vector<CodeEditerGroup*> followed;

    bool codeSynch() override { return synch; }
    int varIsSynced() override { return varSynced; }
    // Notes the flags and reports success without compiling, so a start ends here.
    bool compileCode(int& flags) override {
        compiles.push_back(flags);
        return true;
    }
    int downProject(int reasons, bool& showProgress) override {
        downloads.push_back(reasons);
        downloadProgress.push_back(showProgress);
        return ResultCode::Success;
    }
    int getRunThreadIndex() override { return runThread; }
    void setMotionRow(int& row) override { motionRows.push_back(row); }
    void updateRunPointers(const QVector<int>& rows, bool& publish) override {
        pointerUpdates.push_back(rows);
        pointerPublish.push_back(publish);
    }
    void setRunPointerToMain() override { ++toMain; }
    void cancelScheduledStart() override { ++startsCancelled; }
    int dialogCount() override { return pending; }
    // Keeps both callbacks without running either; a test plays the user by calling one of them.
    int addDialogItem(int type, const QString& title, const QString& text, std::function<void()> cancelFunc,
                      std::function<void()> affirmFunc, const QString& cancelText,
                      const QString& affirmText) override {
        // TipDialogItem is filled by position, with both button texts before the callbacks, which
        // is not the order of the parameters.
        messages.push_back(
            {type, title, text, cancelText, affirmText, std::move(cancelFunc), std::move(affirmFunc)});
        return ResultCode::Success;
    }
    // Handing out the callback records nothing; the editor enters followed only when the callback
    // is run.
    std::function<void()> editorRunPointerUpdate(CodeEditerGroup* editor) override {
        return [this, editor] { followed.push_back(editor); };
    }
};

// Looks the text up in the translation context of RbParaModel, so the expected wording is the
// model's own even with a translation loaded.
QString trModel(const char* text) {
    return RbParaModel::tr(text);
}

class RunControl : public LinkedModel {
protected:
    // The model takes ownership of the peers, so the raw pointer is taken before the move. They go
    // in ahead of init(), and the commands recorded up to the end of init() are dropped so that
    // each test counts from zero.
    void SetUp() override {
        LinkedModel::SetUp();
        auto peers = std::make_unique<RecordingPeers>();
        peers_ = peers.get();
        model_.setRunControlPeers(std::move(peers));
        model_.init();
        sim_->clearCommands();
    }

    // The value of a variable in the index-th command the stand-in took; empty when absent.
    std::string commandValue(std::size_t index, const std::string& name) {
        const auto commands = sim_->commands();
        if (index >= commands.size()) {
            return {};
        }
        for (const auto& member : commands[index].members) {
            if (member.first == name) {
                return member.second;
            }
        }
        return {};
    }

    // One status refresh pass after the link took the stand-in's latest image.
    void pass() {
        // A failed ASSERT returns from this helper only: the update is skipped and the failure
        // recorded, but the calling test carries on.
        ASSERT_EQ(pump(), ResultCode::Success);
        model_.updateRunPointer();
    }

    RbParaModel model_;
    // Not owned; it is valid only while model_ keeps the peers given to it in SetUp().
    RecordingPeers* peers_ = nullptr;
};

// Bit 0 of the expected reasons stands for code out of sync, and bits 1 and 2 for the two low bits
// missing from varSynced. With varSynced 1 the higher one is missing, giving 4; with 0 and the
// code out of sync too, all three add up to 7.
TEST_F(RunControl, AStartCompilesWhenInSyncAndOtherwiseOffersTheDownload) {
    const struct {
        bool synch;
        int varSynced;
        int reasons;  // 0: compiles
    } cases[] = {
        {true, 3, 0}, {false, 3, 1}, {true, 2, 2}, {true, 1, 4}, {true, 0, 6}, {false, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "synch " << c.synch << ", variables " << c.varSynced);
        *peers_ = RecordingPeers();
        // The recorder was reset by assignment, so it stays the same object the model holds, with
        // the last case's records gone.
        peers_->synch = c.synch;
        peers_->varSynced = c.varSynced;
        model_.startStop("1");
        if (c.reasons == 0) {
            EXPECT_EQ(peers_->compiles, std::vector<int>{7});
            EXPECT_TRUE(peers_->messages.empty());
            continue;
        }
        EXPECT_TRUE(peers_->compiles.empty());
        ASSERT_EQ(peers_->messages.size(), 1u);
        // A copy, so that a callback may add to the message list without invalidating what is
        // being checked.
        const TipDialogItem message = peers_->messages.front();
        EXPECT_EQ(message.type, 4);
        EXPECT_EQ(message.title, trModel("start") + trModel("Run"));
        EXPECT_EQ(
            message.text,
            trModel("Code not synchronized, unable to run program; Do you want to download the project?"));
        EXPECT_EQ(message.cancelText, trModel("cancel"));
        EXPECT_EQ(message.affirmText, trModel("affirm"));
        // The cancel callback may be left empty, and calling an empty std::function throws. The
        // affirm one is called unchecked because the download depends on it.
        if (message.cancelFunc) {
            message.cancelFunc();
        }
        EXPECT_TRUE(peers_->downloads.empty()) << "cancel downloads nothing";
        message.affirmFunc();
        EXPECT_EQ(peers_->downloads, std::vector<int>{c.reasons});
        EXPECT_EQ(peers_->downloadProgress, std::vector<bool>{true});
    }
    EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "a start writes nothing itself";
}

// The code is out of sync, so without the pending message the start would have put up its
// question; both calls must leave the list empty.
TEST_F(RunControl, APendingMessageDropsTheStartAndTheResetQuestion) {
    peers_->synch = false;
    peers_->pending = 1;
    model_.startStop("1");
    model_.programRunControl(1, nullptr);
    EXPECT_TRUE(peers_->messages.empty());
    EXPECT_TRUE(peers_->compiles.empty());
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);
}

TEST_F(RunControl, EverythingButOneStops) {
    const char* values[] = {"0", "2", "", "stop"};
    std::size_t taken = 0;
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // The simulator is set running before each value, so the 0 read back below can only come
        // from the stop.
        ASSERT_TRUE(sim_->setNumber("startStop", 1));
        model_.startStop(value);
        // Commands pile up over the loop, so the count to wait for grows by one and the newest
        // command is at taken - 1.
        ASSERT_TRUE(deliver(++taken));
        EXPECT_EQ(commandValue(taken - 1, "startStop"), "0");
        EXPECT_EQ(sim_->integer("startStop"), 0);
    }
    EXPECT_TRUE(peers_->compiles.empty());
    EXPECT_TRUE(peers_->messages.empty());
    EXPECT_EQ(peers_->startsCancelled, 4) << "every stop drops a start still waiting for its compile";
}

// Operation 0 starts, 1 asks for a reset and 2 stops. A start in sync only compiles, which is why
// the first command recorded belongs to the stop.
TEST_F(RunControl, OperationCodesStartResetAndStop) {
    model_.programRunControl(0, nullptr);
    EXPECT_EQ(peers_->compiles, std::vector<int>{7});

    model_.programRunControl(7, nullptr);
    model_.programRunControl(-1, nullptr);
    EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "unknown operations do nothing";
    EXPECT_TRUE(peers_->messages.empty());

    model_.programRunControl(2, nullptr);
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(commandValue(0, "startStop"), "0");

    // A reset asks first; the editor group given follows the pointer after the affirm only.
    auto* editor = reinterpret_cast<CodeEditerGroup*>(this);
    // The editor is just the fixture's address used as a distinct non-null pointer; the recorder
    // stores and compares it and never follows it.
    model_.programRunControl(1, editor);
    ASSERT_EQ(peers_->messages.size(), 1u);
    const TipDialogItem question = peers_->messages.front();
    EXPECT_EQ(question.type, 4);
    EXPECT_EQ(question.title, trModel("reset procedure"));
    EXPECT_EQ(question.text,
              trModel("Are you sure to run the run pointer from the run thread into the Main routine?"));
    EXPECT_EQ(question.cancelText, trModel("cancel"));
    EXPECT_EQ(question.affirmText, trModel("affirm"));
    EXPECT_EQ(peers_->toMain, 0);
    question.affirmFunc();
    EXPECT_EQ(peers_->toMain, 1);
    EXPECT_EQ(peers_->followed, std::vector<CodeEditerGroup*>{editor});

    // The same question without an editor. The first message is still in the list, so the new one
    // is the second, and its affirm moves the pointer but adds no follower.
    model_.runPointerToMain(nullptr);
    ASSERT_EQ(peers_->messages.size(), 2u);
    peers_->messages.back().affirmFunc();
    EXPECT_EQ(peers_->toMain, 2);
    EXPECT_EQ(peers_->followed.size(), 1u) << "no editor, nothing follows";
}

// The words carry other bits as well, to show that they survive: 0x0107 with bit 0 cleared is
// 0x0106, and 0xFF02 with bit 0 set is 0xFF03, its high byte untouched.
TEST_F(RunControl, HandshakeBitsChangeOnlyTheirOwnBit) {
    const struct {
        int before;
        // Chooses the writer: true for writePLCRunStopBit2(), false for writePLCRunStopBit0().
        bool bit2;
        bool on;
        int written;
    } cases[] = {
        {0x0107, false, false, 0x0106}, {0x0000, false, true, 0x0001}, {0xFF02, false, true, 0xFF03},
        {0x0003, true, true, 0x0007},   {0x0107, true, false, 0x0103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.before << ", bit " << (c.bit2 ? 2 : 0));
        // A new model for each case, without peers or init(); the handshake writes need neither.
        RbParaModel model;
        ASSERT_TRUE(sim_->setNumber("plcRunStop", c.before));
        ASSERT_EQ(pump(), ResultCode::Success);  // the link's cycle brings the word into the image
        // Makes this case's write the first command, which deliver(1) and index 0 below count on.
        sim_->clearCommands();
        const int code = c.bit2 ? model.writePLCRunStopBit2(c.on) : model.writePLCRunStopBit0(c.on);
        ASSERT_EQ(code, ResultCode::Success);
        ASSERT_TRUE(deliver(1));
        // Commands carry decimal text, so 0x0106 is expected as "262".
        EXPECT_EQ(commandValue(0, "plcRunStop"), std::to_string(c.written));
    }

    // 2 has bit 1 alone, while 5 has bits 0 and 2 but not bit 1, so a read of a neighbouring bit
    // would show.
    ASSERT_TRUE(sim_->setNumber("plcRunStop", 2));
    ASSERT_EQ(pump(), ResultCode::Success);
    EXPECT_TRUE(model_.readPLCRunStopBit1());
    ASSERT_TRUE(sim_->setNumber("plcRunStop", 5));
    ASSERT_EQ(pump(), ResultCode::Success);
    EXPECT_FALSE(model_.readPLCRunStopBit1());

    ASSERT_TRUE(sim_->setNumber("openAskQuestion", 1));
    ASSERT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(model_.readOpenAskQuestion(), 1);

    // The words changed and the link cannot read them: nothing is written and the read's code
    // comes back, rather than the words as they were.
    sim_->clearCommands();
    sim_->refuseReads(128, 3801, 3803, 0);
    ASSERT_TRUE(sim_->setNumber("plcRunStop", 2));
    EXPECT_NE(pump(), ResultCode::Success);
    EXPECT_NE(model_.writePLCRunStopBit0(true), ResultCode::Success);
    EXPECT_NE(model_.writePLCRunStopBit2(true), ResultCode::Success);
    // The word now holds 2, with bit 1 set, yet a failed read gives false. The question flag
    // likewise gives 0 although it was last read as 1, so no old value is passed on.
    EXPECT_FALSE(model_.readPLCRunStopBit1());
    EXPECT_EQ(model_.readOpenAskQuestion(), 0);
    sim_->clearRefusals();
    // Counted once reads work again, to show that the failed writes were not kept back for later.
    EXPECT_EQ(commandsAfterIdleCycles(), 0u);
}

TEST_F(RunControl, HandshakeWritesBuildOnTheQueuedWordUntilTheControllerShowsIt) {
    ASSERT_TRUE(sim_->setNumber("plcRunStop", 0));
    // Three changes queued before any reaches the controller: none undoes the one before.
    ASSERT_EQ(model_.writePLCRunStopBit0(true), ResultCode::Success);
    ASSERT_EQ(model_.writePLCRunStopBit2(true), ResultCode::Success);
    ASSERT_EQ(model_.writePLCRunStopBit0(false), ResultCode::Success);
    ASSERT_TRUE(deliver(3));
    // Starting from 0, setting bit 0 gives 1, setting bit 2 gives 5 and clearing bit 0 gives 4.
    // Had each change started from the controller's word instead, the second would have sent 4 and
    // the third 0.
    EXPECT_EQ(commandValue(0, "plcRunStop"), "1");
    EXPECT_EQ(commandValue(1, "plcRunStop"), "5");
    EXPECT_EQ(commandValue(2, "plcRunStop"), "4");
    EXPECT_EQ(sim_->integer("plcRunStop"), 4);

    // Once a read shows the word, the controller's own changes count again.
    ASSERT_EQ(pump(), ResultCode::Success);
    EXPECT_FALSE(model_.readPLCRunStopBit1());
    ASSERT_TRUE(sim_->setNumber("plcRunStop", 0));
    ASSERT_EQ(pump(), ResultCode::Success);
    // The controller went back to 0 and a read has shown it, so the result is 1; building on the
    // queued 4 would give 5. The three earlier commands still count, hence deliver(4).
    ASSERT_EQ(model_.writePLCRunStopBit0(true), ResultCode::Success);
    ASSERT_TRUE(deliver(4));
    EXPECT_EQ(commandValue(3, "plcRunStop"), "1");
}

TEST_F(RunControl, RunPointersReachPrgRowOnlyWithTheRunThread) {
    // Five different rows, so an entry that was moved or overwritten by mistake can be told apart.
    ASSERT_TRUE(sim_->setVariable("prgRow", "[10,11,12,13,14]"));
    ASSERT_EQ(pump(), ResultCode::Success);
    peers_->runThread = 1;

    EXPECT_EQ(model_.writeRunPointer({}), ResultCode::Success);
    // Rows for threads 0 and 3 are valid, but without one for run thread 1 the whole call writes
    // nothing and still succeeds.
    EXPECT_EQ(model_.writeRunPointer({{0, 5}, {3, 6}}), ResultCode::Success);
    EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "no run thread row, nothing written";

    // Entries 1 and 3 take the new rows, 0, 2 and 4 keep 10, 12 and 14, and threads 7 and -1 are
    // left out. The five entries go out in one command.
    EXPECT_EQ(model_.writeRunPointer({{1, 40}, {3, 30}, {7, 99}, {-1, 98}}), ResultCode::Success);
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(commandValue(0, "prgRow"), "[10,40,12,30,14]");
    EXPECT_EQ(model_.readRunPointer().value(), 40);
    ASSERT_EQ(pump(), ResultCode::Success);
    EXPECT_EQ(model_.readProgramPointers(), (QVector<int>{10, 40, 12, 30, 14}));

    // A run thread outside the five entries counts as none.
    for (int thread : {-1, 5, 7}) {
        peers_->runThread = thread;
        // The list does hold a row for the run thread and a valid one for thread 0, yet nothing is
        // written.
        EXPECT_EQ(model_.writeRunPointer({{thread, 3}, {0, 4}}), ResultCode::Success) << thread;
    }
    // The count is still that of the single write above.
    EXPECT_EQ(commandsAfterIdleCycles(), 1u);
}

TEST_F(RunControl, ThreadRunStatesFollowTheBitsAndAreAnnouncedOnChange) {
    QSignalSpy changed(&model_, &RbParaModel::threadRunStateChanged);
    // 5 is binary 101, so threads 0 and 2 run.
    ASSERT_TRUE(sim_->setNumber("threadRunning", 5));
    ASSERT_EQ(pump(), ResultCode::Success);
    model_.updateThreadRunState();
    const ThreadRunStates expected{{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 0}};
    EXPECT_EQ(model_.threadRunStates(), expected);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<ThreadRunStates>(), expected);
    model_.updateThreadRunState();
    EXPECT_EQ(changed.count(), 1) << "the same states are not announced again";

    // 0x22 sets bits 1 and 5; only thread 1 may show as running, and the map must not gain a sixth
    // entry.
    ASSERT_TRUE(sim_->setNumber("threadRunning", 0x22));  // bit 5 is no thread
    ASSERT_EQ(pump(), ResultCode::Success);
    model_.updateThreadRunState();
    EXPECT_EQ(model_.threadRunStates(), (ThreadRunStates{{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}));
    EXPECT_EQ(changed.count(), 2);

    sim_->refuseReads(128, 3802, 3802, 0);
    ASSERT_TRUE(sim_->setNumber("threadRunning", 5));
    EXPECT_NE(pump(), ResultCode::Success);
    // Filled beforehand, so that finding it empty proves the failed read clears its output.
    ThreadRunStates read{{9, 9}};
    EXPECT_NE(model_.readThreadRunning(read), ResultCode::Success);
    EXPECT_TRUE(read.empty());
    model_.updateThreadRunState();
    EXPECT_TRUE(model_.threadRunStates().empty());
    EXPECT_EQ(changed.count(), 2) << "a failed read clears the states silently";
    sim_->clearRefusals();
}

TEST_F(RunControl, TheStepTagFollowsARunAndEachMoveOfTheRunRow) {
    // The tag signals both edges, so a full pulse adds two to this count, while stepped grows once
    // per falling edge.
    QSignalSpy tag(&model_.programStepRunTag(), &ObserverBool::changeData);
    QSignalSpy stepped(&model_, &RbParaModel::updatedRunPointerWhenStepRun);
    ASSERT_TRUE(sim_->setVariable("prgRow", "[3,8,0,0,0]"));
    ASSERT_TRUE(sim_->setNumber("sportRow", 17));

    // A run of three passes raises the tag once and keeps it up.
    model_.updateRobotStatus(5, "1");
    for (int i = 0; i < 3; ++i) {
        pass();
    }
    EXPECT_EQ(tag.count(), 1);
    EXPECT_TRUE(model_.programStepRunTag().value());
    // No rows are handed over while the program runs; that waits for the falling edge.
    EXPECT_TRUE(peers_->pointerUpdates.empty());

    // Stopped but out of sync: the tag stays up.
    model_.updateRobotStatus(5, "0");
    peers_->synch = false;
    pass();
    EXPECT_TRUE(model_.programStepRunTag().value());
    EXPECT_EQ(stepped.count(), 0);

    // In sync: one falling edge hands the rows and the motion row over.
    peers_->synch = true;
    pass();
    EXPECT_FALSE(model_.programStepRunTag().value());
    // One rise and one fall so far, although several passes went by.
    EXPECT_EQ(tag.count(), 2);
    ASSERT_EQ(stepped.count(), 1);
    EXPECT_EQ(peers_->pointerUpdates, (std::vector<QVector<int>>{{3, 8, 0, 0, 0}}));
    EXPECT_EQ(peers_->pointerPublish, std::vector<bool>{true});
    // 17 is the sportRow set at the start, handed over together with the rows.
    EXPECT_EQ(peers_->motionRows, std::vector<int>{17});
    EXPECT_EQ(model_.readRunPointer().value(), 3);
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(commandValue(0, "updateRowFlag"), "0");
    // Starts the count afresh, so the next deliver(1) waits for a new command and not the one just
    // checked.
    sim_->clearCommands();
    pass();
    pass();
    EXPECT_EQ(stepped.count(), 1) << "nothing moved, nothing more";

    // The controller raises updateRowFlag: one pulse, and the flag is written back to 0.
    ASSERT_TRUE(sim_->setNumber("updateRowFlag", 1));
    pass();
    // The tag goes from 2 to 4 within a single pass, up and down again, and the fall brings the
    // second handover.
    EXPECT_EQ(tag.count(), 4);
    EXPECT_EQ(stepped.count(), 2);
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(sim_->integer("updateRowFlag"), 0);
    // The 0 has reached the controller, so this pass finds the flag down and does not pulse again.
    pass();
    EXPECT_EQ(stepped.count(), 2);

    // Another thread's row is not followed; a run thread past the five entries is none.
    ASSERT_TRUE(sim_->setVariable("prgRow", "[3,9,0,0,0]"));
    pass();
    EXPECT_EQ(stepped.count(), 2);
    // Entry 0 does move from 3 to 4 this time, but with run thread 5 no entry is followed and the
    // run pointer stays at 3.
    peers_->runThread = 5;
    ASSERT_TRUE(sim_->setVariable("prgRow", "[4,9,0,0,0]"));
    pass();
    EXPECT_EQ(stepped.count(), 2);
    EXPECT_EQ(model_.readRunPointer().value(), 3);
}

// Plays a whole step against controller-sim: the simulator moves the row itself, and the model has
// to notice through its ordinary passes.
TEST_F(RunControl, ASingleStepOfTheStandInIsFollowedToTheNewRow) {
    QSignalSpy stepped(&model_, &RbParaModel::updatedRunPointerWhenStepRun);
    ASSERT_TRUE(sim_->setVariable("prgRow", "[20,0,0,0,0]"));
    ASSERT_TRUE(sim_->setNumber("runMode", 0));
    pass();
    // The first pass already counts as a move, onto row 20, and queues a write of updateRowFlag.
    // That is the first command.
    ASSERT_EQ(stepped.count(), 1);

    // Goes straight to the program manager, because a start through the model would only reach the
    // recording compile and write nothing.
    ASSERT_EQ(robot_->programMgr()->setStartStop(1), ResultCode::Success);
    // The second command is the start itself, after the flag write of the first pass.
    ASSERT_TRUE(deliver(2));
    EXPECT_EQ(sim_->integer("startStop"), 0) << "a single step stops again";
    pass();
    ASSERT_EQ(stepped.count(), 2);
    // The simulator advanced thread 0 from 20 to 21, and the pass hands over all five entries.
    EXPECT_EQ(peers_->pointerUpdates.back(), (QVector<int>{21, 0, 0, 0, 0}));
    EXPECT_EQ(model_.readRunPointer().value(), 21);
    // The third command is the flag written back after the step, which leaves updateRowFlag at 0
    // in the simulator.
    ASSERT_TRUE(deliver(3));
    EXPECT_EQ(sim_->integer("updateRowFlag"), 0);
}

}  // namespace
