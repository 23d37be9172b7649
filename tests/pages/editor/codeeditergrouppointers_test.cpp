// The program editor page's run and motion pointers: what the controller and the program model
// hold, the 100 ms refresh with its ticks emitted by hand, and the moves of the run pointer.
#include "editorpagefixture.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"

namespace {

class EditorPagePointerTest : public EditorPageTest {
protected:
    // T1 with M1 and a second module M9; compiled.
    void addSecondModule() {
        ASSERT_TRUE(project_->writeModule("T1", "M9", "Func sub9()\n    n = 1;\nEndfunc\n"));
        ASSERT_TRUE(project_->open());
    }
};

TEST_F(EditorPagePointerTest, TheRunPointerToMainLandsBelowTheHeader) {
    // Written after the compile, which would put main first.
    ASSERT_TRUE(
        project_->writeModule("T1", "M1", "Func sub1()\nEndfunc\nFunc main()\n    n = 1;\nEndfunc\n"));
    CodeEditerGroup* page = openPage(0);
    page->debuggingProgramFunc(0);
    EXPECT_EQ(countLines("[CodeEditerGroup::debuggingProgramFunc] Debugging Function index = 0"), 1);
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_EQ(page->runRow(), 3);
    QString module;
    int row = 0;
    ASSERT_TRUE(ProgramDataModel::getInstance()->getThreadRunPointer("T1", module, row));
    EXPECT_EQ(module, "M1");
    EXPECT_EQ(row, 3);

    // A second module with a main routine: the thread has no single main module any more.
    ASSERT_TRUE(project_->writeModule("T1", "M2", "Func main2()\nEndfunc\n"));
    project_->open();
    page->runPointerToMain();
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), qobjectTr("Set run pointer"));
    EXPECT_EQ(shownText(), qobjectTr("Current thread's number of Main-Module != 1."));
}

TEST_F(EditorPagePointerTest, APointerInAnotherModuleShowsOnceThatModuleOpens) {
    addSecondModule();
    const int firstOfM9 = firstRowOf("M9");
    ASSERT_GE(firstOfM9, 0);
    setControllerRows(firstOfM9 + 1, 0);
    RbParaModel::getInstance()->updateRobotStatus(5, "1");
    CodeEditerGroup* page = openPage(0);
    ASSERT_TRUE(page->isPointerRealTime());
    tick();
    EXPECT_EQ(page->runRow(), 0);
    page->setFilePath("project1", "T1", "M9");
    tick();
    EXPECT_EQ(page->runRow(), 1);
}

TEST_F(EditorPagePointerTest, TheRefreshConnectsOnceAndSwitchingOffUpdatesBothPointers) {
    CodeEditerGroup* page = openPage(0);
    ASSERT_FALSE(page->isPointerRealTime());
    const int first = firstRowOf("M1");
    ASSERT_GE(first, 0);

    page->changeTimerSignals(true);
    page->changeTimerSignals(true);
    EXPECT_EQ(countLines("[CodeEditerGroup::changeTimerSignals] connect pointerRealTime = true; "
                         "m_pointerRealTime = false"),
              1);
    setControllerRows(first + 2, first + 1);
    tick();
    EXPECT_EQ(page->runRow(), 2);
    EXPECT_EQ(page->motionRow(), 1);
    EXPECT_EQ(ProgramDataModel::getInstance()->getMotionRow(), first + 1) << "the motion row is kept";
    page->changeTimerSignals(false);
    EXPECT_FALSE(page->isPointerRealTime());
    // Connected once, so one switch-off leaves no tick behind.
    const int runAfterOff = page->runRow();
    setControllerRows(first + 3, first + 2);
    tick();
    EXPECT_EQ(page->runRow(), runAfterOff);
    EXPECT_EQ(page->motionRow(), 1);

    // Off while off: the pointers still come from the program model.
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->setRunPointer("T1", "M1", 4);
    model->setMotionRow(first + 3);
    page->changeTimerSignals(false);
    EXPECT_EQ(page->runRow(), 4);
    EXPECT_EQ(page->motionRow(), 3);
}

TEST_F(EditorPagePointerTest, TheCursorFollowsTheRunPointerOnlyWhenAsked) {
    const int first = firstRowOf("M1");
    ASSERT_GE(first, 0);
    CodeEditerGroup* page = openPage(0);
    page->changeTimerSignals(true);
    const struct {
        bool follow;
        int run;
        int cursor;
    } cases[] = {{false, 3, 1}, {true, 4, 4}, {false, 5, 4}};
    touch(page, 1, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        RbParaModel::getInstance()->setPointerFollow(c.follow);
        setControllerRows(first + c.run, 0);
        tick();
        EXPECT_EQ(page->runRow(), c.run);
        EXPECT_EQ(page->editor()->getCurRow(), c.cursor);
    }
}

TEST_F(EditorPagePointerTest, PointerPosPutsTheRunPointerOnTheCursorOrItsBlocksFirstRow) {
    const struct {
        const char* name;
        int row;
        int column;
        int run;
    } cases[] = {{"a move", 1, 5, 1}, {"the Endif of a block", 4, 6, 2}, {"inside the block", 3, 9, 3}};
    CodeEditerGroup* page = openPage(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        touch(page, c.row, c.column);
        ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(CodeEditerGroup::PointerPos)));
        EXPECT_EQ(page->runRow(), c.run);
        QString module;
        int row = 0;
        ASSERT_TRUE(ProgramDataModel::getInstance()->getThreadRunPointer("T1", module, row));
        EXPECT_EQ(row, c.run);
    }
    // A routine chosen by its head: the run pointer on its first statement row.
    page->runPointerToFunction("Func main()");
    EXPECT_EQ(page->runRow(), 1);
    EXPECT_EQ(page->cursorToFunction("Func nothing()", false), -1);
}

}  // namespace
