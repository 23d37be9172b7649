// The program editor page's cursor states and the editing the run state and operating mode allow,
// with the position recorder; over controller-sim.
#include <QStackedWidget>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QVariantList>

#include "editorpagefixture.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "program/model/programdatamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"

namespace {

class EditorPageStateTest : public EditorPageTest {
protected:
    static bool toolOn(CodeEditerGroup* page, int index) {
        return page->toolButtons()->managedAt(index)->isEnabledTo(page);
    }
    // The x of the point's first element as its file holds it; empty when it has none.
    static QString recordedX(const char* point) {
        const QVariantList value =
            ProgramDataModel::getInstance()->getJsonValue({"Points", point, "Value"}, 0).toList();
        return value.isEmpty() ? QString() : value[0].toStringList().value(0);
    }
    // A finger's tap on the row of the editor, a little into its text.
    static void tapRow(CodeEditerGroup* page, int row) {
        CodeEditer* editor = page->editor();
        QTextCursor cursor(editor->document()->findBlockByNumber(row));
        cursor.setPosition(cursor.position() + std::min(6, std::max(0, cursor.block().length() - 1)));
        ASSERT_TRUE(testsupport::tapAt(editor->viewport(), editor->cursorRect(cursor).center()));
        ASSERT_EQ(editor->textCursor().blockNumber(), row);
    }
};

TEST_F(EditorPageStateTest, TheWordUnderTheCursorGivesTheState) {
    const struct {
        const char* name;
        int row;
        int column;
        int state;
        std::vector<int> rows;  // selected
        bool pointerPos;
        bool locationRecord;
        QString variable;  // selected, for state 3
    } cases[] = {
        {"a routine's head", 0, 1, 1, {}, false, false, ""},
        {"the If of a block", 2, 5, 4, {2, 4}, true, false, ""},
        {"the Endif of a block", 4, 6, 4, {2, 4}, true, false, ""},
        {"a linear move to a point", 1, 5, 2, {1}, true, true, ""},
        {"a Points variable", 1, 11, 3, {1}, true, true, "P1"},
        {"a circular move", 5, 5, 2, {5}, true, true, ""},
        {"a number variable", 3, 9, 3, {3}, true, false, "n"},
        {"the routine's end", 6, 2, 1, {}, false, false, ""},
    };
    CodeEditerGroup* page = openPage(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        touch(page, c.row, c.column);
        EXPECT_EQ(page->codeCursor(), c.state);
        EXPECT_EQ(page->editor()->getSelectRows(), c.rows);
        EXPECT_EQ(toolOn(page, CodeEditerGroup::PointerPos), c.pointerPos);
        EXPECT_EQ(toolOn(page, CodeEditerGroup::LocationRecord), c.locationRecord);
        if (c.state == 3) {
            EXPECT_EQ(page->selectedVariable(), c.variable);
        }
    }
}

TEST_F(EditorPageStateTest, ARangeWidensToBlocksAndFallsBackAtARoutinesEnd) {
    CodeEditerGroup* page = openPage(0);
    touch(page, 1, 5);
    page->openSelectRange();
    touch(page, 3, 9);
    EXPECT_EQ(page->codeCursor(), 5);
    EXPECT_FALSE(page->isRangeSelectMode());
    EXPECT_EQ(page->editor()->getSelectRows(), std::vector<int>({1, 4})) << "to the If block's end";
    EXPECT_FALSE(toolOn(page, CodeEditerGroup::LocationRecord));

    // A range that would take the routine's end is dropped for a plain cursor.
    touch(page, 3, 9);
    page->openSelectRange();
    touch(page, 6, 2);
    EXPECT_FALSE(page->isRangeSelectMode());
    EXPECT_EQ(page->codeCursor(), 1);
    EXPECT_TRUE(page->editor()->getSelectRows().empty());
}

TEST_F(EditorPageStateTest, TheRecorderAsksForTheVariableOrRefuses) {
    const struct {
        const char* name;
        int row;
        int column;
        int kind;  // of the notice
        const char* title;
        QString text;
    } cases[] = {
        {"a Points variable", 1, 11, 3, "Record Pos", qobjectTr("Make sure to record pos:%1?").arg("P1")},
        {"a linear move", 1, 5, 3, "Record Pos", qobjectTr("Make sure to record pos:%1?").arg("P1")},
        {"a circular move", 5, 5, 4, "position recorder",
         qobjectTr("There are multiple points, cannot be updated, need to select the actual point!")},
        {"a block", 2, 5, 5, "Record Pos", qobjectTr("Not select a valid pos variable")},
    };
    CodeEditerGroup* page = openPage(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearTips();
        touch(page, c.row, c.column);
        page->positionRecorder();
        ASSERT_EQ(tips()->dialogCount(), 1);
        EXPECT_EQ(shownTitle(), qobjectTr(c.title));
        EXPECT_EQ(shownText(), c.text);
    }
    // The affirm records the robot's position into the variable.
    clearTips();
    ASSERT_TRUE(sim_->setVariable("robCurrentPos", "[12.5, 0, 100, 1.5, 2, 3]"));
    ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    touch(page, 1, 11);
    ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(CodeEditerGroup::LocationRecord)));
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_TRUE(waitFor([&] {
        robot_->cmdMgr()->pump();
        return recordedX("P1") == "12.5";
    })) << recordedX("P1").toStdString();
}

// A record right after a move holds where the robot is now, not the position the status image
// still holds from before the tap (younger than the stale bound though it is).
TEST_F(EditorPageStateTest, ARecordRightAfterAMoveHoldsTheNewPose) {
    CodeEditerGroup* page = openPage(0);
    ASSERT_TRUE(sim_->setVariable("robCurrentPos", "[1, 2, 3, 0, 0, 0]"));
    ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    ASSERT_TRUE(MurakRobot::RobotLinkHolder::getInstance().valuesCurrent());
    // The robot moves; the link has not read it yet.
    ASSERT_TRUE(sim_->setVariable("robCurrentPos", "[250.75, -40, 90, 0, 0, 0]"));
    touch(page, 1, 11);
    clearTips();
    ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(CodeEditerGroup::LocationRecord)));
    ASSERT_TRUE(testsupport::answerTip(true));
    QCoreApplication::processEvents();
    EXPECT_NE(recordedX("P1"), "1") << "the image's position from before the tap is not taken";
    ASSERT_TRUE(waitFor([&] {
        robot_->cmdMgr()->pump();
        return !recordedX("P1").isEmpty() && recordedX("P1") != "0";
    }));
    EXPECT_EQ(recordedX("P1"), "250.75");
    EXPECT_EQ(tips()->dialogCount(), 0) << "no refusal";
}

// With the link down the record is refused at once and the point stays as it was.
TEST_F(EditorPageStateTest, ARecordWithTheLinkDownIsRefused) {
    CodeEditerGroup* page = openPage(0);
    touch(page, 1, 11);
    clearTips();
    ASSERT_TRUE(testsupport::tap(page->toolButtons()->managedAt(CodeEditerGroup::LocationRecord)));
    link_->Disconnect();
    ASSERT_TRUE(testsupport::answerTip(true));
    ASSERT_TRUE(waitFor([] { return tips()->dialogCount() == 1; }));
    EXPECT_EQ(shownTitle(), qobjectTr("Record Pos"));
    EXPECT_EQ(recordedX("P1"), "0");
}

// After a change of the mode or the run state nothing enables the run pointer or the record on a
// row nobody chose or on a routine's head; a tap on a code row does.
TEST_F(EditorPageStateTest, NoPointerOnTheHeaderRowAfterAStateChange) {
    RbParaModel* params = RbParaModel::getInstance();
    const struct {
        const char* name;
        int row;
        const char* value;
    } changes[] = {
        {"to Auto and back", statusrows::kModeRow, "2"},
        {"a program runs and stops", statusrows::kMoveThreadRow, "1"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        CodeEditerGroup* page = openPage(0);
        params->updateRobotStatus(change.row, change.value);
        params->updateRobotStatus(change.row, "0");
        QCoreApplication::processEvents();
        EXPECT_FALSE(toolOn(page, CodeEditerGroup::PointerPos));
        EXPECT_FALSE(toolOn(page, CodeEditerGroup::LocationRecord));
        // The routine's head is no row the pointer may take.
        tapRow(page, 0);
        EXPECT_EQ(page->codeCursor(), 1);
        params->updateRobotStatus(change.row, change.value);
        params->updateRobotStatus(change.row, "0");
        EXPECT_FALSE(toolOn(page, CodeEditerGroup::PointerPos));
        EXPECT_FALSE(toolOn(page, CodeEditerGroup::LocationRecord));
        // A move row is.
        tapRow(page, 1);
        EXPECT_TRUE(toolOn(page, CodeEditerGroup::PointerPos));
        EXPECT_TRUE(toolOn(page, CodeEditerGroup::LocationRecord));
        params->updateRobotStatus(change.row, change.value);
        params->updateRobotStatus(change.row, "0");
        EXPECT_TRUE(toolOn(page, CodeEditerGroup::PointerPos)) << "the chosen row holds";
        EXPECT_TRUE(toolOn(page, CodeEditerGroup::LocationRecord));
        delete page;
    }
}

TEST_F(EditorPageStateTest, TheRunStateAndTheModeDecideWhatMayBeEdited) {
    const struct {
        const char* name;
        bool programRuns;
        bool threadRuns;
        int mode;
        bool editable;
        bool pointerAndRecord;
        bool compile;
        bool sidePanel;
        bool addEntry;
        bool doubleTapChanges;  // a double tap on a row opens the change page in the side panel
    } cases[] = {
        {"a program runs", true, false, 0, false, false, false, false, false, false},
        {"the open thread runs", false, true, 0, false, false, false, false, false, false},
        {"Auto", false, false, 2, true, false, true, true, false, false},
        {"Manual", false, false, 0, true, true, true, true, true, true},
    };
    CodeEditerGroup* page = openPage(0);
    RbParaModel* params = RbParaModel::getInstance();
    ProgramDataModel* model = ProgramDataModel::getInstance();
    // The thread's run state is known only while the controller holds the project's code.
    model->setCodeSynch(true);
    const int thread = threadIndex();
    ASSERT_GE(thread, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        params->updateRobotStatus(5, c.programRuns ? "1" : "0");
        params->updateRobotStatus(1, QString::number(c.mode));
        ASSERT_TRUE(sim_->setNumber("threadRunning", c.threadRuns ? 1 << thread : 0));
        ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
        params->updateThreadRunState();
        EXPECT_EQ(page->isThreadRunning(), c.threadRuns);
        // A tap on a move row must not give back what the state took.
        touch(page, 1, 5);
        EXPECT_EQ(page->editor()->isTextEnabled(), c.editable);
        EXPECT_EQ(toolOn(page, CodeEditerGroup::PointerPos), c.pointerAndRecord);
        EXPECT_EQ(toolOn(page, CodeEditerGroup::LocationRecord), c.pointerAndRecord);
        EXPECT_EQ(toolOn(page, CodeEditerGroup::Compile), c.compile);
        EXPECT_EQ(page->sidePanel()->isEnabledTo(page), c.sidePanel);
        EXPECT_EQ(page->isPointerRealTime(), c.programRuns || c.threadRuns);
        EXPECT_EQ(page->sidePanel()->buttonGroupWidget()->managedCount() < 3 ||
                      page->sidePanel()->buttonGroupWidget()->managedAt(2)->isEnabledTo(page),
                  c.addEntry || page->sidePanel()->buttonGroupWidget()->managedCount() < 3);
        // A double tap on the move row: a locked side panel is not turned to the change page,
        // which its own buttons could not leave.
        page->resetSidePanel();
        QWidget* before = page->sidePanel()->stackedWidget()->currentWidget();
        CodeEditer* editor = page->editor();
        const QRect row = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(1)));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, row.center() + QPoint(20, 0));
        QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, row.center() + QPoint(20, 0));
        QCoreApplication::processEvents();
        QWidget* after = page->sidePanel()->stackedWidget()->currentWidget();
        EXPECT_EQ(after == page->changeOrderPage(), c.doubleTapChanges);
        if (!c.doubleTapChanges) {
            EXPECT_EQ(after, before);
        }
        page->resetSidePanel();
    }
    // The user page's view stays read-only in every state.
    CodeEditerGroup* viewer = openPage(2);
    EXPECT_FALSE(viewer->editor()->isTextEnabled());
}

}  // namespace
