// The code editor's row edits (insertion, orders relative to the selection, deletion with its
// placeholder, comments), the labels they keep in the program model, and the revoke and recovery
// of each recorded edit.
#include <QSignalSpy>
#include <QTextBlock>
#include <functional>

#include "app/core/globalconfig.h"
#include "catalog/orders/alarmlookup.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "printers.h"
#include "program/model/programdatamodel.h"
#include "widgets/tipwindow.h"

namespace {

// Checks the edits CodeEditer makes to whole rows, in three layers: the text and cursor after an
// edit, the label and routine names kept in ProgramDataModel, and the records by which an edit is
// revoked and recovered. Most tests are tables whose cases call load() first, which gives a known
// text, no selection and empty stacks, and then run one edit and compare the whole text.
// CodeEditerLabelTest adds an opened project to the fixture, because names can only be checked
// against a loaded program. The module below has a branch with a single statement, which is where
// a deletion leaves a placeholder.
const QString kIfElseifAndMovesModule = QStringLiteral(
    "Func main()\n"                      // 0
    "    If a1 > 2 Then\n"               // 1
    "        x = 1;\n"                   // 2
    "    Elseif a1 > 1 Then\n"           // 3
    "        x = 2;\n"                   // 4
    "    Endif\n"                        // 5
    "    MoveJ p1, v100, z50, tool0;\n"  // 6
    "    MoveJ p2, v100, z50, tool0;\n"  // 7
    "Endfunc");                          // 8

// The module with its rows replaced: {row, text} pairs, applied in order.
QString withRows(const QString& module, const QList<QPair<int, QString>>& rows) {
    // The split happens once, before the replacements, so a replacement text may contain line
    // breaks without shifting the row numbers of later pairs. A row is taken out by replacing it
    // with DROP and then removing DROP together with its line break.
    QStringList lines = module.split('\n');
    for (const auto& row : rows) {
        lines[row.first] = row.second;
    }
    return lines.join('\n');
}

// A routine with an error part, one statement in each part.
QString errorPartModule() {
    return QStringLiteral(
        "Func weld()\n"  // 0
        "    x = 1;\n"   // 1
        "Errorfunc\n"    // 2
        "    x = 2;\n"   // 3
        "Endfunc\n");    // 4, and the empty row 5
}

// The module is taken by value because QString::replace changes the string it is called on. It
// replaces every occurrence, so a pattern for a single place must include enough of its
// surroundings.
QString replaced(QString module, const QString& from, const QString& to) {
    return module.replace(from, to);
}

// Holds the editor and gathers the tips shown while a test runs. The TipWindow is a single shared
// object, so the fixture empties it at both ends and watches it only for the length of the test.
class CodeEditerEditTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Done before the watch is connected, so tips left by an earlier test do not reach the
        // list.
        TipWindow::getInstance()->clearDialogItems();
        tipWatch_ = QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange,
                                     [this](const TipDialogItem& item) { tips_.push_back(item); });
        editor_ = new CodeEditer(window(), 1);
        editor_->setGeometry(0, 0, 600, 400);
        editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
        load(kIfElseifAndMovesModule);
    }
    void TearDown() override {
        // The watcher holds a pointer to this fixture. It has to go before the fixture is
        // destroyed, or the next tip would write into freed memory.
        QObject::disconnect(tipWatch_);
        TipWindow::getInstance()->clearDialogItems();
        WidgetTest::TearDown();
    }

    void load(const QString& text) {
        // Setting the module empties the revoke and recovery stacks, so an edit of the previous
        // case cannot be revoked in this one.
        editor_->setModuleInfo("T1", "M1", QString());
        editor_->loadCodeText(text);
        // Loading a text does not drop the selected rows, so the rows and the word are cleared
        // explicitly.
        editor_->setSelectRow(-1, false, false);
        editor_->setSelectVariable(-1, 0, 0);
    }
    // The cursor on a row and column.
    void placeCursor(int row, int column = 0) {
        // A row below the text is cut to the last one. The column is not checked and must fit the
        // row.
        QTextCursor cursor(editor_->document()->findBlockByNumber(std::min(row, editor_->blockCount() - 1)));
        cursor.setPosition(cursor.position() + column);
        editor_->setTextCursor(cursor);
    }
    int cursorColumn() const { return editor_->textCursor().positionInBlock(); }

    CodeEditer* editor_ = nullptr;
    // Filled in the order the tips appear and not emptied by load(), so a table test sees the tips
    // of all its cases together.
    std::vector<TipDialogItem> tips_;
    QMetaObject::Connection tipWatch_;
};

TEST_F(CodeEditerEditTest, IndentsTextForTheRowBelowTheBase) {
    // A level is four blanks. Below Func main() the If starts at 4, its body at 8 and the Endif
    // returns to 4. A closing word goes one level back from a plain base, from 8 to 4, but not
    // below 0, as Else under an unindented row shows. Endfunc is indented like a statement: below
    // an If at 4 it lands at 8. Under an empty or blank base the text keeps the indentation it
    // came with.
    const struct {
        const char* base;
        const char* text;
        const char* result;
    } cases[] = {
        {"Func main()", "If a Then\n<SMT>\nEndif", "    If a Then\n        <SMT>\n    Endif"},
        {"", "    x = 1;", "    x = 1;"},
        {"   ", "x = 1;", "x = 1;"},
        {"    If a Then", "Endfunc", "        Endfunc"},
        {"        x = 1;", "Endif", "    Endif"},
        {"    Else", "  x = 1;  ", "        x = 1;"},
        {"x = 1;", "Else", "Else"},
        {"    For i From 1 To 2 Do", "While b Do\nEndwhile\nEndfor",
         "        While b Do\n        Endwhile\n    Endfor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CodeEditer::indentText(c.base, c.text), c.result);
    }
}

TEST_F(CodeEditerEditTest, RowEditsChangeTheTextAndPlaceTheCursor) {
    const QString smtModule = withRows(kIfElseifAndMovesModule, {{2, "        <SMT>"}});
    // The result is the text the edit returned, or 1 and 0 for the success of addInstruction. A
    // cursor row of -1 means that the cursor is not compared. The second argument of
    // addInstruction chooses the place: 0 above the first selected row, 1 instead of the selected
    // rows, 2 below the last one.
    const struct {
        const char* name;
        QString module;
        std::vector<int> selected;
        std::function<QString(CodeEditer*)> edit;
        QString after;
        QString result;
        int cursorRow;
        int cursorColumn;
    } cases[] = {
        {"the only statement of a branch leaves its placeholder",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) { return e->deleteRows({2}, false); },
         smtModule,
         "        <SMT>",
         -1,
         -1},
        {"without a placeholder the branch is left empty",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) { return e->deleteRows({2}, true); },
         withRows(kIfElseifAndMovesModule, {{2, "DROP"}}).remove("DROP\n"),
         "",
         -1,
         -1},
        {"the rows between are deleted too",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) {
             // Only the two ends are named, in reverse order; rows 3 to 7 go and four rows remain.
             return e->deleteRows({7, 3}, false);
         },
         "Func main()\n    If a1 > 2 Then\n        x = 1;\nEndfunc",
         "",
         -1,
         -1},
        {"deleting every row leaves one empty row",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) {
             // The smallest and the largest row decide, so this covers 0 to 8. A text document
             // keeps at least one row, which is why an empty row with the cursor at 0, 0 is left.
             return e->deleteRows({8, 0, 4}, false);
         },
         "",
         "",
         0,
         0},
        {"from row 0 the line break behind goes",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) {
             // Row 0 has no line break in front of it. Removing the one behind row 1 instead lets
             // the old row 2 become the first row without an empty row above it.
             return e->deleteRows({0, 1}, false);
         },
         kIfElseifAndMovesModule.mid(kIfElseifAndMovesModule.indexOf("        x = 1;")),
         "",
         -1,
         -1},
        {"below the last selected row, the cursor on the new row",
         kIfElseifAndMovesModule,
         {6, 4},
         [](CodeEditer* e) { return QString::number(e->addInstruction("y = 3;", 2)); },
         replaced(kIfElseifAndMovesModule, "tool0;\n    MoveJ p2", "tool0;\n    y = 3;\n    MoveJ p2"),
         "1",
         7,
         4},
        {"above the first selected row",
         kIfElseifAndMovesModule,
         {4},
         [](CodeEditer* e) { return QString::number(e->addInstruction("y = 3;", 0)); },
         withRows(kIfElseifAndMovesModule, {{4, "        y = 3;\n        x = 2;"}}),
         "1",
         4,
         8},
        {"in place of the selected rows",
         kIfElseifAndMovesModule,
         {2},
         [](CodeEditer* e) { return QString::number(e->addInstruction("While b Do\n<SMT>\nEndwhile", 1)); },
         withRows(kIfElseifAndMovesModule, {{2, "        While b Do\n            <SMT>\n        Endwhile"}}),
         "1",
         2,
         8},
        {"a placeholder word is replaced whatever the type",
         smtModule,
         {},
         [](CodeEditer* e) {
             // The placeholder <SMT> has five characters, so behind eight blanks it takes the
             // columns 8 to 12, the last one included. Type 2 would otherwise put the new row
             // below it.
             e->setSelectVariable(2, 8, 12);
             return QString::number(e->addInstruction("y = 3;", 2));
         },
         withRows(kIfElseifAndMovesModule, {{2, "        y = 3;"}}),
         "1",
         2,
         8},
        {"each joint move of the selection becomes linear",
         kIfElseifAndMovesModule,
         {6, 7},
         [](CodeEditer* e) {
             // Both selected rows are changed in one call, and the cursor ends on the first of
             // them behind its indentation.
             e->changeOrder();
             return QString();
         },
         replaced(kIfElseifAndMovesModule, "MoveJ", "MoveL"),
         "",
         6,
         4},
        {"and back",
         replaced(kIfElseifAndMovesModule, "MoveJ p2", "MoveL p2"),
         {7},
         [](CodeEditer* e) {
             // Only row 7 is selected and holds the linear form, so row 6 keeps its MoveJ.
             e->changeOrder();
             return QString();
         },
         kIfElseifAndMovesModule,
         "",
         7,
         4},
        {"anything else is not changed",
         kIfElseifAndMovesModule,
         {5},
         [](CodeEditer* e) {
             // Row 5 is the Endif. The refusal is only logged; no tip is shown, which the tip
             // count after the loop depends on.
             e->changeOrder();
             return QString();
         },
         kIfElseifAndMovesModule,
         "",
         -1,
         -1},
        {"the only statement of an error part leaves its placeholder",
         errorPartModule(),
         {},
         [](CodeEditer* e) { return e->deleteRows({3}, false); },
         withRows(errorPartModule(), {{3, "    <SMT>"}}),
         "    <SMT>",
         -1,
         -1},
        {"so does the only statement before it",
         errorPartModule(),
         {},
         [](CodeEditer* e) { return e->deleteRows({1}, false); },
         withRows(errorPartModule(), {{1, "    <SMT>"}}),
         "    <SMT>",
         -1,
         -1},
        {"no selection, no base row",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) { return QString::number(e->addInstruction("y = 3;", 2)); },
         kIfElseifAndMovesModule,
         "0",
         -1,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.module);
        // The cursor starts from the same place in each case, so a case without a cursor
        // expectation of its own does not depend on the one before.
        placeCursor(2, 8);
        editor_->setSelectRows(c.selected, false);
        // Created after the load and the selection, so that only changes made by the edit are
        // counted.
        QSignalSpy changes(editor_, &CodeEditer::textChanged);
        EXPECT_EQ(c.edit(editor_), c.result);
        EXPECT_EQ(editor_->toPlainText(), c.after);
        if (c.cursorRow >= 0) {
            EXPECT_EQ(editor_->getCurRow(), c.cursorRow);
            EXPECT_EQ(cursorColumn(), c.cursorColumn);
        }
        // textChanged must come exactly when the text differs. The two cases that leave the module
        // as it was, the refused change of order and the insertion without a base row, must stay
        // silent.
        EXPECT_EQ(changes.isEmpty(), c.after == c.module);
    }
    // One tip for the whole table: it comes from the insertion without a selection.
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0].type, 5);
    EXPECT_EQ(tips_[0].title, "Edit instruction");
    EXPECT_EQ(tips_[0].text, "Not select order rows, can't confirm the base row.");
    EXPECT_EQ(countLines("[CodeEditer::addInstruction] No Select Rows, Can't Confirm The BaseRow"), 1);
    EXPECT_EQ(countLines("[CodeEditer::changeOrder] selected text is not started with MoveJ or MoveL."), 1);
}

TEST_F(CodeEditerEditTest, ADeletionKeepsTheCursorOnItsRowNumber) {
    placeCursor(4, 3);
    // Rows 3 and 4 vanish and the rest moves up by two, so row number 4 now holds the first MoveJ,
    // formerly row 6. Left to the document, the cursor would go to the place of the deletion.
    editor_->deleteRows({3, 4}, true);
    EXPECT_EQ(editor_->getCurRow(), 4);
    // A word such as Force is no block opener: no placeholder above an Endif.
    load("Func main()\n    If a1 > 2 Then\n        Force = 1;\n        x = 1;\n    Endif\nEndfunc");
    // Force begins with the letters of For. A test of the beginning alone would take row 2 for an
    // opener directly above the Endif and add a placeholder to a branch that still has a
    // statement.
    EXPECT_EQ(editor_->deleteRows({3}, false), "");
    EXPECT_FALSE(editor_->toPlainText().contains("<SMT>"));
}

TEST_F(CodeEditerEditTest, CommentsRowsOutAndIn) {
    load(withRows(kIfElseifAndMovesModule, {{1, "    #If a1 > 2 Then"}, {2, "  ##    x = 1;"}}));
    // The rows may come in either order. The # goes behind the indentation, so the columns of the
    // indented code stay readable.
    editor_->noteRows({6, 5}, true);
    EXPECT_EQ(editor_->getRowsText(5, 7),
              "    #Endif\n    #MoveJ p1, v100, z50, tool0;\n    MoveJ p2, v100, z50, tool0;");
    // One call takes one # away: the row with two keeps one and so stays commented, and row 3,
    // which has none, is left as it is.
    editor_->noteRows({1, 3}, false);
    EXPECT_EQ(editor_->getRowsText(1, 3), "    If a1 > 2 Then\n  #    x = 1;\n    Elseif a1 > 1 Then");
    QSignalSpy changes(editor_, &CodeEditer::textChanged);
    // An empty list returns 0 and must not touch the text, so no change is signalled.
    EXPECT_EQ(editor_->noteRows({}, true), 0);
    EXPECT_TRUE(changes.isEmpty());
}

// Labels against the program model of a temporary project whose open module is M1.
class CodeEditerLabelTest : public CodeEditerEditTest {
protected:
    // The base class has already loaded its own module. The project has to be open and M1 set as
    // the compiled file before the label module is loaded and edited, since the label names are
    // looked up in that program.
    void SetUp() override {
        CodeEditerEditTest::SetUp();
        project_ = std::make_unique<ProjectFolder>();
        project_->addThread("T1", true, {{"M1", kLabelModule}});
        project_->open();
        GlobalConfig::getInstance()->setValue({"global", "compileFile"}, QStringLiteral("M1"));
        load(kLabelModule);
        // Puts the cursor inside main, because the editor derives the current routine from the
        // cursor.
        placeCursor(1, 4);
    }
    void TearDown() override {
        // The project goes first, while the editor and the window still exist, which is the
        // reverse of the order in SetUp.
        project_.reset();
        CodeEditerEditTest::TearDown();
    }
    // Reads the names from the model and not from the editor, so the checks see what an edit
    // really passed on.
    QStringList labels(const QString& routine = QStringLiteral("main")) const {
        return ProgramDataModel::getInstance()->getLabelNames(routine);
    }

    static const QString kLabelModule;
    std::unique_ptr<ProjectFolder> project_;
};

// Two routines are needed to see a label or a routine name end up in the wrong one. lbl1 is in the
// project's file from the start, so its name is known before the first edit.
const QString CodeEditerLabelTest::kLabelModule = QStringLiteral(
    "Func main()\n"      // 0
    "    Label lbl1;\n"  // 1
    "Endfunc\n"          // 2
    "Func second()\n"    // 3
    "Endfunc\n");        // 4, and the empty row 5

TEST_F(CodeEditerLabelTest, LabelRowsRegisterAndLeaveTheirNames) {
    ASSERT_EQ(labels(), QStringList{"lbl1"});
    // A label row without ";" loses its last character all the same.
    editor_->setSelectRow(1, true, false);
    ASSERT_TRUE(editor_->addInstruction("Label ab", 2));
    // Three rows are inserted together, but only the first registers a name; a label behind # or
    // // is a comment.
    ASSERT_TRUE(editor_->addInstruction("Label done;\n# Label no;\n// Label none;", 2));
    EXPECT_EQ(labels(), (QStringList{"a", "done", "lbl1"}));

    // Deleted, commented out and back in.
    editor_->deleteRows({1}, false);
    // The name leaves the model together with its row.
    EXPECT_EQ(labels(), (QStringList{"a", "done"}));
    const int doneRow = editor_->findRow("    Label done;", 0, -1);
    // The row number is found by search because the insertions and the deletion moved it. A result
    // of -1 must stop the test, as noteRows would otherwise be given a row that does not exist.
    ASSERT_GT(doneRow, 0);
    editor_->noteRows({doneRow}, true);
    EXPECT_EQ(labels(), QStringList{"a"});
    editor_->noteRows({doneRow}, false);
    EXPECT_EQ(labels(), (QStringList{"a", "done"}));
}

TEST_F(CodeEditerLabelTest, TheRoutineIsTheOneTheCursorStandsIn) {
    // The routine is the last one whose header begins before the cursor. At 0, 0 nothing lies
    // before it, so the name is empty; at 3, 0 the cursor still stands in front of the second
    // header and main is the answer. Row 5, below the last Endfunc, still counts as second.
    const struct {
        int row;
        int column;
        const char* routine;
    } cases[] = {{0, 0, ""},       {0, 7, "main"},   {1, 4, "main"},  {3, 0, "main"},
                 {3, 8, "second"}, {4, 3, "second"}, {5, 0, "second"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row * 100 + c.column);
        placeCursor(c.row, c.column);
        EXPECT_EQ(editor_->getCurFuncName(), c.routine);
    }
    // A label added on the second routine's header row lands in that routine.
    placeCursor(3, 6);
    editor_->setSelectRow(3, true, false);
    ASSERT_TRUE(editor_->addInstruction("Label here;", 2));
    EXPECT_EQ(labels("second"), QStringList{"here"});
}

// Revoke and recovery read the module's routines again only for a record whose rows declare or
// end a routine; the model's routine list follows the text at every step either way.
TEST_F(CodeEditerLabelTest, RevokeAndRecoveryReadTheRoutinesOnlyForARoutinesRows) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const QStringList both{"main", "second"};
    // The edits use addTextToRow with the row, the text, the place (2 is below), the rows to
    // replace and whether to record. Where routineRows is true, the edited rows contain a Func or
    // Endfunc and the routine list must differ between undone and redone.
    const struct {
        const char* name;
        std::function<void()> edit;
        bool routineRows;
        QStringList undone;  // the routines after the revoke
        QStringList redone;  // after the recovery
    } cases[] = {
        {"a statement inserted", [this] { editor_->addTextToRow(1, "    n = 1;", 2, {}, true); }, false, both,
         both},
        {"a statement deleted", [this] { editor_->deleteRowsRecorded({1}); }, false, both, both},
        {"a statement noted out",
         [this] {
             editor_->setSelectRows({1}, false);
             editor_->noteSelectRows(true);
         },
         false, both, both},
        {"a routine inserted",
         [this] { editor_->addTextToRow(4, "Func third()\nEndfunc", 2, {}, true); },
         true,
         both,
         {"main", "second", "third"}},
        {"a routine deleted",
         [this] {
             // Header and end go together, which takes second out of the list completely.
             editor_->deleteRowsRecorded({3, 4});
         },
         true,
         both,
         {"main"}},
        {"a routine's head noted out",
         [this] {
             // Only the header is commented out. Its Endfunc stays in the text, yet second is no
             // longer listed.
             editor_->setSelectRows({3}, false);
             editor_->noteSelectRows(true);
         },
         true,
         both,
         {"main"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(kLabelModule);
        // load() sets up the editor only. The model is given the same text here, so that a case
        // starts from both routines whatever the last one did.
        model->readModuleFuncNames("M1", kLabelModule);
        ASSERT_EQ(model->getModuleFuncNames("M1"), both);
        c.edit();
        ASSERT_EQ(editor_->revokeRecords().size(), 1u);
        // Taken after the edit, so that a reading done by the edit itself does not count.
        const int before = editor_->routineRereads();
        const int each = c.routineRows ? 1 : 0;
        for (int round = 0; round < 2; ++round) {
            editor_->revokeModify();
            EXPECT_EQ(editor_->toPlainText(), kLabelModule);
            // Compared at each step, because leaving out a reading is only right when the list
            // would have come out the same.
            EXPECT_EQ(model->getModuleFuncNames("M1"), c.undone);
            editor_->cancelRevokeModify();
            EXPECT_EQ(model->getModuleFuncNames("M1"), c.redone) << editor_->toPlainText().toStdString();
        }
        // Two rounds with one revoke and one recovery make four steps: four readings for a record
        // with routine rows, none for the others.
        EXPECT_EQ(editor_->routineRereads() - before, 4 * each) << "two revokes and two recoveries";
        // The loop ends on a recovery, so this last revoke brings the text and the model back
        // before the next case.
        editor_->revokeModify();
    }
}

TEST_F(CodeEditerLabelTest, UncommentingStopsAtARefusedLabelAndRecordsOnlyWhatItChanged) {
    load("Func main()\n    #Label ok1;\n    #Label main1;\n    #x = 1;\nEndfunc\n");
    placeCursor(1);
    // The rows are handled from the top: row 1 is uncommented and registers ok1, row 2 is refused,
    // and row 3 is not reached although nothing is wrong with it.
    editor_->setSelectRows({1, 2, 3}, false);
    QSignalSpy revoke(editor_, &CodeEditer::revokeModifySignals);
    editor_->noteSelectRows(false);
    EXPECT_EQ(editor_->toPlainText(),
              "Func main()\n    Label ok1;\n    #Label main1;\n    #x = 1;\nEndfunc\n");
    EXPECT_TRUE(labels().contains("ok1"));
    EXPECT_FALSE(labels().contains("main1"));
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0].type, 5);
    EXPECT_EQ(tips_[0].title, "DelNote");
    EXPECT_EQ(tips_[0].text, alarmMessage(52026));
    ASSERT_EQ(editor_->revokeRecords().size(), 1u);
    // The record holds the first and last row really changed, not the selection of 1 to 3. With
    // the full range a revoke would also touch rows that were left alone.
    EXPECT_EQ(editor_->revokeRecords().back().rows, (std::vector<int>{1, 1}));
    ASSERT_FALSE(revoke.isEmpty());
    EXPECT_TRUE(revoke.last().at(0).toBool());

    editor_->revokeModify();
    EXPECT_EQ(editor_->toPlainText(),
              "Func main()\n    #Label ok1;\n    #Label main1;\n    #x = 1;\nEndfunc\n");
    // The revoke puts the # back and has to take the name out of the model too.
    EXPECT_FALSE(labels().contains("ok1"));

    // A stop on the first row changes and records nothing.
    editor_->setSelectRows({2, 3}, false);
    editor_->noteSelectRows(false);
    // The record of the first part was used up by the revoke above, and a refusal on the very
    // first row adds no empty one.
    EXPECT_TRUE(editor_->revokeRecords().empty());
    EXPECT_FALSE(revoke.last().at(0).toBool());
    EXPECT_EQ(editor_->getRowsText(2, 3), "    #Label main1;\n    #x = 1;");
}

TEST_F(CodeEditerEditTest, EachRecordedEditRevokesToTheOriginalAndRecoversToTheEdit) {
    // The module with rows 2 to 4 commented. The cases select only 2 and 4, so the row between
    // them must be treated as well.
    const QString commented =
        withRows(kIfElseifAndMovesModule,
                 {{2, "        #x = 1;"}, {3, "    #Elseif a1 > 1 Then"}, {4, "        #x = 2;"}});
    const struct {
        const char* name;
        QString module;
        std::vector<int> selected;
        std::function<void(CodeEditer*)> edit;
        QString after;
    } cases[] = {
        {"above",
         kIfElseifAndMovesModule,
         {6},
         [](CodeEditer* e) { e->addInstruction("y = 3;", 0); },
         withRows(kIfElseifAndMovesModule, {{6, "    y = 3;\n    MoveJ p1, v100, z50, tool0;"}})},
        {"below",
         kIfElseifAndMovesModule,
         {6},
         [](CodeEditer* e) { e->addInstruction("y = 3;", 2); },
         withRows(kIfElseifAndMovesModule, {{6, "    MoveJ p1, v100, z50, tool0;\n    y = 3;"}})},
        {"one row replaced by three",
         kIfElseifAndMovesModule,
         {6},
         [](CodeEditer* e) { e->addInstruction("If b Then\n<SMT>\nEndif", 1); },
         withRows(kIfElseifAndMovesModule, {{6, "    If b Then\n        <SMT>\n    Endif"}})},
        {"a placeholder replaced",
         withRows(kIfElseifAndMovesModule, {{2, "        <SMT>"}}),
         {2},
         [](CodeEditer* e) {
             // With the placeholder word selected the type 0 does not insert above; the row is
             // replaced, and the record must be that of a replacement.
             e->setSelectVariable(2, 8, 12);
             e->addInstruction("y = 3;", 0);
         },
         withRows(kIfElseifAndMovesModule, {{2, "        y = 3;"}})},
        {"deleted, the placeholder in their place",
         kIfElseifAndMovesModule,
         {2},
         [](CodeEditer* e) { e->deleteRowsRecorded({2}); },
         withRows(kIfElseifAndMovesModule, {{2, "        <SMT>"}})},
        {"deleted",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) {
             e->deleteRowsRecorded({6, 7});
         },
         withRows(kIfElseifAndMovesModule, {{6, "DROP"}, {7, "DROP"}}).remove("DROP\n")},
        {"the last rows deleted",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) {
             // No row follows, so the line break in front of row 7 goes with the rows. The
             // expected text is therefore cut before that break, and the revoke has to restore it.
             e->deleteRowsRecorded({8, 7});
         },
         kIfElseifAndMovesModule.left(kIfElseifAndMovesModule.indexOf("\n    MoveJ p2"))},
        {"every row deleted",
         kIfElseifAndMovesModule,
         {},
         [](CodeEditer* e) {
             e->deleteRowsRecorded({0, 8});
         },
         ""},
        {"every row of a module with its final line break deleted",
         kIfElseifAndMovesModule + "\n",
         {},
         [](CodeEditer* e) {
             // The final line break makes an empty row 9, which is deleted here along with the
             // rest.
             e->deleteRowsRecorded({0, 9});
         },
         ""},
        {"every row but the final empty one deleted",
         kIfElseifAndMovesModule + "\n",
         {},
         [](CodeEditer* e) {
             // Row 9 stays this time, but the text is empty just as when row 9 goes too. The
             // record has to tell the two apart, or the revoke would bring back one line break too
             // many or too few.
             e->deleteRowsRecorded({0, 8});
         },
         ""},
        {"the first of two empty rows deleted",
         "\n",
         {},
         [](CodeEditer* e) { e->deleteRowsRecorded({0}); },
         ""},
        {"the only statement of an error part deleted",
         errorPartModule(),
         {},
         [](CodeEditer* e) { e->deleteRowsRecorded({3}); },
         withRows(errorPartModule(), {{3, "    <SMT>"}})},
        {"commented out",
         kIfElseifAndMovesModule,
         {4, 2},
         [](CodeEditer* e) { e->noteSelectRows(true); },
         commented},
        {"commented in",
         commented,
         {2, 4},
         [](CodeEditer* e) { e->noteSelectRows(false); },
         kIfElseifAndMovesModule},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.module);
        placeCursor(2);
        editor_->setSelectRows(c.selected, false);
        // Connected after load(), whose setModuleInfo sends both signals too, so the states come
        // from the edit and the steps that follow.
        QSignalSpy revoke(editor_, &CodeEditer::revokeModifySignals);
        QSignalSpy recover(editor_, &CodeEditer::cancelRevokeModifySignals);
        const auto states = [&revoke, &recover] {
            // The pair reads: can be revoked, can be recovered. A signal that was not sent yet
            // counts as false, and the check for an empty list must come first because last()
            // needs an entry.
            return std::make_pair(!revoke.isEmpty() && revoke.last().at(0).toBool(),
                                  !recover.isEmpty() && recover.last().at(0).toBool());
        };
        c.edit(editor_);
        EXPECT_EQ(editor_->toPlainText(), c.after);
        EXPECT_EQ(states(), std::make_pair(true, false));
        editor_->revokeModify();
        EXPECT_EQ(editor_->toPlainText(), c.module);
        // The single record has moved from one stack to the other, so the two answers swap.
        EXPECT_EQ(states(), std::make_pair(false, true));
        editor_->cancelRevokeModify();
        EXPECT_EQ(editor_->toPlainText(), c.after);
        EXPECT_EQ(states(), std::make_pair(true, false));
        // Twice back and forth.
        editor_->revokeModify();
        // A second round shows that a step leaves its record complete, so that it can be used
        // again in the other direction.
        editor_->cancelRevokeModify();
        EXPECT_EQ(editor_->toPlainText(), c.after);
    }
    EXPECT_GT(countLines("[CodeEditer::revokeModify] curOperationCode_.size = 1;row =2;text =        <SMT>"),
              0);
}

TEST_F(CodeEditerEditTest, TheStacksFollowTheEditsAndEmptyOnAModule) {
    QSignalSpy revoke(editor_, &CodeEditer::revokeModifySignals);
    QSignalSpy recover(editor_, &CodeEditer::cancelRevokeModifySignals);
    // Unlike the table test's version this one has no check for an empty spy, so it may be called
    // only after both signals were sent at least once.
    const auto states = [&revoke, &recover] {
        return std::make_pair(revoke.last().at(0).toBool(), recover.last().at(0).toBool());
    };
    // Empty stacks: nothing happens, nothing is said.
    editor_->revokeModify();
    editor_->cancelRevokeModify();
    EXPECT_TRUE(revoke.isEmpty());
    EXPECT_TRUE(recover.isEmpty());

    editor_->addTextToRow(6, "    y = 3;", 0, {}, true);
    editor_->addTextToRow(0, "x = 0;", 2, {}, true);
    // The newest edit is revoked first: the row x = 0 goes and y = 3 stays. One record is left on
    // either stack, hence true and true.
    editor_->revokeModify();
    EXPECT_EQ(states(), std::make_pair(true, true));
    // A replacement with the same text records nothing but ends the recovery.
    editor_->addTextToRow(6, "    y = 3;", 1, {6}, true);
    EXPECT_EQ(editor_->revokeRecords().size(), 1u);
    EXPECT_EQ(states(), std::make_pair(true, false));
    EXPECT_EQ(editor_->toPlainText(),
              withRows(kIfElseifAndMovesModule, {{6, "    y = 3;\n    MoveJ p1, v100, z50, tool0;"}}));
    editor_->revokeModify();
    EXPECT_EQ(editor_->toPlainText(), kIfElseifAndMovesModule);
    EXPECT_EQ(states(), std::make_pair(false, true));

    // Commenting with nothing selected records a row -1 that changes nothing either way.
    editor_->setSelectRow(-1, false, false);
    editor_->noteSelectRows(true);
    ASSERT_EQ(editor_->revokeRecords().size(), 1u);
    EXPECT_EQ(editor_->revokeRecords().back().row, -1);
    editor_->revokeModify();
    EXPECT_EQ(editor_->toPlainText(), kIfElseifAndMovesModule);

    // A reload of the text shown keeps the stacks: their rows are still the rows shown.
    editor_->addTextToRow(6, "    y = 3;", 0, {}, true);
    editor_->revokeModify();
    // A new edit ends the recovery of the revoked y = 3, so one record to revoke and none to
    // recover go into the reload.
    editor_->addTextToRow(6, "    y = 4;", 0, {}, true);
    editor_->loadCodeText(editor_->toPlainText());
    EXPECT_EQ(editor_->revokeRecords().size(), 1u);
    EXPECT_EQ(states(), std::make_pair(true, false));
    // Another text empties them: their rows would be rows of the text that went.
    editor_->revokeModify();
    EXPECT_EQ(states(), std::make_pair(false, true));
    // A single added line break is enough to make it another text.
    editor_->loadCodeText(kIfElseifAndMovesModule + "\n");
    EXPECT_EQ(states(), std::make_pair(false, false));
    EXPECT_TRUE(editor_->revokeRecords().empty());
    EXPECT_TRUE(editor_->recoveryRecords().empty());
    editor_->addTextToRow(6, "    y = 4;", 0, {}, true);
    // Naming another module empties the stacks by itself; no text is loaded after it, and the
    // record of y = 4 is gone all the same.
    editor_->setModuleInfo("T1", "M2", QString());
    EXPECT_EQ(states(), std::make_pair(false, false));
    EXPECT_TRUE(editor_->revokeRecords().empty());
    EXPECT_TRUE(editor_->recoveryRecords().empty());
}

}  // namespace
