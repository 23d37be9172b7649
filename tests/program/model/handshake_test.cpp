// The download handshake over plcRunStop against controller-sim: the answer poll, the step run
// only when the controller answered, the request bit cleared on every path, the refused second
// handshake, and the run pointer sent alone after a compile without changes.
#include "handshakefixture.h"

namespace {

TEST_F(Handshake, TheStepRunsOnlyOnceTheControllerAnswered) {
    enum Answer { AtOnce, AfterSecondTick, Never };
    const struct {
        const char* name;
        Answer answer;
        bool stepPasses;
        int result;
        int ticksAtStep;  // -1: the step does not run
        int ticksAfter;
        QStringList tips;
        const Order& order;
    } cases[] = {
        {"at once", AtOnce, true, 50001, 0, 0, {}, kRequestAndClear},
        {"on the third tick", AfterSecondTick, true, 50001, 2, 2, {}, kRequestAndClear},
        {"a failing step", AtOnce, false, 50002, 0, 0, {}, kRequestAndClear},
        {"never",
         Never,
         true,
         50002,
         -1,
         22,
         {"Sync tag no response.\nThe controller did not take the download request within 22 tries."},
         kRequestUnanswered},
    };
    bool answerAfterSecondTick = false;
    onTick([&] {
        if (answerAfterSecondTick && ProgramDataModelProbe::syncTimerNum(*model_) == 2) {
            sim_.controller.setVariable("plcRunStop", "3");
        }
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        sim_.controller.setDownloadAnswer(c.answer == AtOnce ? std::optional<sim::ControllerSim::Duration>(0)
                                                             : std::nullopt);
        answerAfterSecondTick = c.answer == AfterSecondTick;
        int ticksAtStep = -1;
        int stepBits = 0;
        const auto step = [&](int bits) {
            ticksAtStep = ProgramDataModelProbe::syncTimerNum(*model_);
            stepBits = bits;
            EXPECT_EQ(plcRunStop(), 3) << "the controller handed the program area over";
            return c.stepPasses;
        };
        EXPECT_EQ(model_->stopRunningThread(step, 6, true), c.result);
        EXPECT_EQ(ticksAtStep, c.ticksAtStep);
        if (ticksAtStep >= 0) {
            EXPECT_EQ(stepBits, 6);
        }
        EXPECT_EQ(ProgramDataModelProbe::syncTimerNum(*model_), c.ticksAfter);
        EXPECT_EQ(tips_, c.tips);
        EXPECT_EQ(applied(), c.order) << "the request bit is cleared on every path";
        EXPECT_EQ(plcRunStop(), 0);
        EXPECT_FALSE(model_->isHandshaking());
    }
}

TEST_F(Handshake, ASecondHandshakeInsideTheWaitIsRefusedWithoutTouchingTheWord) {
    sim_.controller.setDownloadAnswer(std::nullopt);
    int second = 0;
    bool secondStepRan = false;
    onTick([&] {
        if (ProgramDataModelProbe::syncTimerNum(*model_) != 1) {
            return;
        }
        second = model_->stopRunningThread([&](int) { return secondStepRan = true; }, -1, true);
        LinkPump::drain();
        EXPECT_EQ(appliedOrder(sim_.controller), Order{"plcRunStop=1"});
        sim_.controller.setVariable("plcRunStop", "3");
    });
    bool firstStepRan = false;
    EXPECT_EQ(model_->stopRunningThread([&](int) { return firstStepRan = true; }, -1, true), 50001);
    EXPECT_EQ(second, 50002);
    EXPECT_TRUE(firstStepRan) << "the first handshake goes on undisturbed";
    EXPECT_FALSE(secondStepRan);
    EXPECT_TRUE(tips_.isEmpty());
    EXPECT_EQ(applied(), kRequestAndClear);
}

TEST_F(Handshake, NoLinkNoRequest) {
    sim_.link->Disconnect();
    bool ran = false;
    EXPECT_EQ(model_->stopRunningThread([&](int) { return ran = true; }, -1, true), 50002);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(tips_.isEmpty());
    EXPECT_TRUE(sim_.controller.commands().empty());
}

// The request bit is a read-modify-write on the word the link's status image holds: when the
// word changed and the link's read of it was refused, the request fails, and then nothing is to
// be cleared.
TEST_F(Handshake, ARequestThatCannotBeWrittenRunsNothing) {
    const uint32_t word = variableRegister("plcRunStop");
    pump_.stop();
    sim_.controller.refuseReads(128, word, word, 1);
    ASSERT_TRUE(sim_.controller.setVariable("openAskQuestion", "1"));  // a change in the word's block
    ASSERT_NE(LinkPump::refresh(), 50001);
    bool ran = false;
    const int result = model_->stopRunningThread([&](int) { return ran = true; }, -1, true);
    EXPECT_NE(result, 50001);
    EXPECT_NE(result, 50002) << "the link's own code is passed on";
    EXPECT_FALSE(ran);
    EXPECT_EQ(tips_, QStringList{"Write SyncTag fail."});
    EXPECT_TRUE(sim_.controller.commands().empty());
}

TEST_F(Handshake, ARequestThatCannotBeClearedStaysSetAndIsReported) {
    const uint32_t word = variableRegister("plcRunStop");
    const int result = model_->stopRunningThread(
        [&](int) {
            pump_.stop();
            sim_.controller.refuseReads(128, word, word, 1);
            // A change in the word's block that the link's cycle then cannot read.
            EXPECT_TRUE(sim_.controller.setVariable("openAskQuestion", "1"));
            EXPECT_NE(LinkPump::refresh(), 50001);
            return true;
        },
        -1, true);
    EXPECT_NE(result, 50001);
    EXPECT_NE(result, 50002);
    EXPECT_EQ(tips_, QStringList{"Sync tag reset fail."});
    EXPECT_EQ(plcRunStop(), 3) << "bit 0 stays set in the controller";
}

// With T1 (motion, module M1 holding main) laid out in slot 0 of the code images, as a build
// of the images records it. The run-control services ask the process-wide model.
class RunPointerResend : public Handshake {
protected:
    void SetUp() override {
        Handshake::SetUp();
        ASSERT_EQ(RobotRaskModel::getInstance()->addThreadToJson(projectPath(), {"T1", "1", "0", "1"}),
                  50001);
        useProcessModel();
        model_->getProjectCode()->setName("project1");
        model_->buildCodeTree(projectPath());
        model_->addFunction("main", "M1", 0);
        model_->addModuleRowRange(0, "T1", "M1", 0, 1);
        model_->updateRunThreadModuleInfo();
        ASSERT_EQ(model_->getRunThreadIndex(), 0);
    }
};

TEST_F(RunPointerResend, AChangedRunPointerGoesThroughTheHandshakeAnUnchangedOneDoesNot) {
    EXPECT_TRUE(model_->reCompileTagFalse(true));
    EXPECT_TRUE(applied().empty()) << "nothing changed: no handshake";

    model_->setRunPointer("T1", "M1", 1);
    EXPECT_TRUE(model_->reCompileTagFalse(true));
    EXPECT_EQ(applied(), (Order{"plcRunStop=1", "prgRow=[1,0,0,0,0]", "plcRunStop=7", "plcRunStop=6"}))
        << "bit 2 survives the clearing of bit 0";
    EXPECT_EQ(plcRunStop(), 4);
    EXPECT_EQ(model_->syncedRunPointers(), model_->runPointers());
    EXPECT_TRUE(tips_.isEmpty());

    reset();
    EXPECT_TRUE(model_->reCompileTagFalse(true)) << "sent already";
    EXPECT_TRUE(applied().empty());
}

TEST_F(RunPointerResend, ARunPointerThatCannotBeSentUnsynchronisesTheProject) {
    model_->setCodeSynch(true);
    model_->setRunPointer("T1", "Gone", 0);
    EXPECT_FALSE(model_->reCompileTagFalse(true));
    EXPECT_EQ(tips_, QStringList{"Sync run pointer fail."})
        << "only the warning: the handshake shows nothing";
    EXPECT_FALSE(model_->getProjectSynch());
    EXPECT_EQ(applied(), kRequestAndClear);
    EXPECT_TRUE(model_->syncedRunPointers().isEmpty());

    reset();
    EXPECT_FALSE(model_->reCompileTagFalse(false));
    EXPECT_TRUE(tips_.isEmpty());
}

}  // namespace
