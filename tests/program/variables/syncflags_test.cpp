/*
 * Walks one model through its setters and checks after each step that the code-changed,
 * code-synchronised and variable-file flags still agree.
 */
#include <gtest/gtest.h>

#include <functional>

#include "varfixture.h"

namespace {

using SyncFlagsTest = VarFixture;

struct Flags {
    bool codeChange;
    bool codeSynch;
    int varIsSynced;
};

Flags flagsOf(ProgramDataModel* model) {
    return {model->getCodeChange(), model->getProjectSynch(), model->getVarIsSynced()};
}

TEST_F(SyncFlagsTest, TheSettersKeepTheThreeFlagsConsistent) {
    struct Step {
        const char* what;
        std::function<void(ProgramDataModel*)> apply;
        Flags after;
    };
    // The order of the rows matters: each starts from the state the row before left behind.
    // Synchronising sets varIsSynced to -1, and a later setVarIsSynced(3) keeps codeSynch while 1
    // clears it. Clearing codeSynch does not set codeChange, so both can be false.
    const Step steps[] = {
        {"synchronised", [](ProgramDataModel* m) { m->setCodeSynch(true); }, {false, true, -1}},
        {"code unchanged keeps it", [](ProgramDataModel* m) { m->setCodeChange(false); }, {false, true, -1}},
        {"code changed", [](ProgramDataModel* m) { m->setCodeChange(true); }, {true, false, -1}},
        {"synchronised again", [](ProgramDataModel* m) { m->setCodeSynch(true); }, {false, true, -1}},
        {"both variable files still", [](ProgramDataModel* m) { m->setVarIsSynced(3); }, {false, true, 3}},
        {"IOData.json changed", [](ProgramDataModel* m) { m->setVarIsSynced(1); }, {false, false, 1}},
        {"not synchronised leaves the rest",
         [](ProgramDataModel* m) { m->setCodeSynch(false); },
         {false, false, 1}},
        {"synchronised once more", [](ProgramDataModel* m) { m->setCodeSynch(true); }, {false, true, -1}},
        {"opening the files resets", [](ProgramDataModel* m) { m->loadVarFiles(); }, {true, false, 0}},
    };
    for (const Step& step : steps) {
        step.apply(model_);
        // The three flags are read together after the step, so a side effect on a flag other than
        // the one set is noticed.
        const Flags now = flagsOf(model_);
        EXPECT_EQ(now.codeChange, step.after.codeChange) << step.what;
        EXPECT_EQ(now.codeSynch, step.after.codeSynch) << step.what;
        EXPECT_EQ(now.varIsSynced, step.after.varIsSynced) << step.what;
    }
}

}  // namespace
