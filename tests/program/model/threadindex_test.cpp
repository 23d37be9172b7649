// Thread indexes by the module ranges of the last build of the code images.
#include <gtest/gtest.h>

#include "modelfixture.h"

namespace {

using ThreadIndex = ModelFixture;

TEST_F(ThreadIndex, TheFirstRangeOfAnIndexNamesItsThread) {
    model_->addModuleRowRange(3, "Weld", "M1", 0, 4);
    model_->addModuleRowRange(1, "Main", "M1", 0, 9);
    model_->addModuleRowRange(1, "Weld", "M2", 10, 12);  // not the first range of index 1
    model_->addModuleRowRange(5, "Main", "M3", 0, 2);    // a later index with the same name
    const struct {
        const char* thread;
        int index;
    } cases[] = {{"Main", 1}, {"Weld", 3}, {"main", -1}, {"", -1}, {"Other", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(model_->getThreadIndex(c.thread), c.index) << c.thread;
    }
}

TEST_F(ThreadIndex, SettingsOfAThreadNotBuiltAreRefusedUnchanged) {
    model_->setCodeChange(false);
    EXPECT_EQ(model_->setThreadInfoInPLC("T1", 1, 1, 1), 50002);
    EXPECT_FALSE(model_->getCodeChange());
}

}  // namespace
