// The structure page of an If block: the branch entries beside the branch texts through adds and
// deletes, the actions each entry offers, the question before statements are lost, and the block
// handed back with its real bodies.
#include <QSignalSpy>

#include "fixture.h"
#include "pages/editor/orderstructcfgwidget.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/orderstructbutton.h"
#include "widgets/tipwindow.h"

namespace {

// Taps through an OrderStructCfgWidget and compares its entry buttons, its branch texts and the
// block it emits on apply. The fixture creates a new form for each test and records the tips the
// TipWindow singleton announces, so a test can check both that a question came and that none did.
// One test adds and deletes empty branches, the other deletes branches that hold statements and
// answers the questions. Each branch text is a head line followed by its body and ends with a
// newline, so joining the texts and adding "Endif" gives the whole block.
const QStringList kThreeBranches{"If a == 1 Then\n    Print \"a\";\n",
                                 "Elseif b == 2 Then\n    Print \"b\";\n",
                                 "Else\n    Print \"c\";\n    a := 0;\n"};

// Keeps the part of each text before its first newline: "Else\n    Print \"c\";\n" gives "Else".
// Entries and branches can then be compared although an entry shows <SMT> where the branch has its
// real body.
QStringList heads(const QStringList& texts) {
    QStringList result;
    for (const QString& text : texts) {
        result << text.section('\n', 0, 0);
    }
    return result;
}

// The translated action texts of "A|B".
QString actions(const char* joined) {
    QStringList texts;
    // Split before translating, because each action is a key of its own: "Add Else|Add Elseif" is
    // looked up as two texts.
    for (const QString& text : QString(joined).split('|')) {
        texts << qobjectTr(text.toUtf8().constData());
    }
    return texts.join('|');
}

class StructPageTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Cleared before the connection is made, so that clearing leftovers cannot put anything
        // into tips_.
        TipWindow::getInstance()->clearDialogItems();
        // With window() as the context object the connection ends when the window is destroyed,
        // and the lambda's captured fixture is not used after that.
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { tips_.push_back(item); });
        form_ = new OrderStructCfgWidget(window());
        form_->resize(800, 500);
        window()->resize(800, 500);
        window()->show();
    }
    // The tip window outlives the test, so a question left open is cleared and hidden here rather
    // than carried into the next one.
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        WidgetTest::TearDown();
    }
    // Entry 0 is the If. A failed ASSERT leaves this helper only; the calling test goes on.
    void select(int entry) {
        ASSERT_NE(form_->structGroup()->managedAt(entry), nullptr);
        testsupport::tap(form_->structGroup()->managedAt(entry));
    }
    // The heads of the entries and of the texts agree; the heads as they stand.
    QStringList checkedHeads() {
        EXPECT_EQ(heads(form_->entryTexts()), heads(form_->branchTexts()));
        // Equal heads do not prove that the buttons match: one left behind after a delete shows up
        // only in this count.
        EXPECT_EQ(form_->structGroup()->managedCount(), form_->branchTexts().size());
        return heads(form_->branchTexts());
    }
    // Lists the actions in a fixed order, delete Else, else, add Elseif, which the expected
    // strings must follow. The middle button has two roles: it reads "Add Else" on the If entry
    // and "Delete Elseif" on an Elseif entry.
    QString offered() const {
        QStringList shown;
        for (BaseButton* button :
             {form_->deleteElseButton(), form_->elseButton(), form_->addElseifButton()}) {
            if (!button->isHidden()) {
                shown << button->getText();
            }
        }
        return shown.join('|');
    }
    // The spy lives for this one tap, so earlier signals do not count. An empty result means that
    // apply was not emitted exactly once.
    QString applied() {
        QSignalSpy spy(form_, &OrderStructCfgWidget::apply);
        testsupport::tap(form_->applyButton());
        return spy.count() == 1 ? spy[0][0].toString() : QString();
    }

    OrderStructCfgWidget* form_ = nullptr;
    // Grows through the whole test and is not cleared between questions, so the tests check its
    // size and read each question by its index.
    std::vector<TipDialogItem> tips_;
};

TEST_F(StructPageTest, AddsAndEmptyDeletesKeepEntriesAndTextsInStep) {
    form_->loadStruct("If", {"If a Then\n    Print \"x\";\n"});
    EXPECT_EQ(form_->entryTexts(), QStringList{"If a Then\n    <SMT>"});
    EXPECT_EQ(offered(), actions("Add Else|Add Elseif"));
    // Endif is not one of the loaded branches: it has a disabled button of its own and is added to
    // the text on apply.
    EXPECT_FALSE(form_->endifButton()->isEnabled());
    EXPECT_EQ(form_->endifButton()->getText(), "Endif");

    struct Step {
        int select;         // entry to select first, -1 none
        const char* press;  // "else", "elseif", "deleteElse"
        QStringList heads;
        const char* offered;  // with the If entry selected afterwards
    };
    // Each step starts from the branches the previous one left, so the rows cannot be reordered.
    // In the fifth, entry 1 is an Elseif, so the else button deletes it and two Elseifs become
    // one; in the sixth the If is selected again and the same button adds an Else.
    const Step steps[] = {
        {-1, "else", {"If a Then", "Else"}, "Add Elseif"},
        {-1, "elseif", {"If a Then", "Elseif <EXP> Then", "Else"}, "Add Elseif"},
        {2, "deleteElse", {"If a Then", "Elseif <EXP> Then"}, "Add Else|Add Elseif"},
        {-1, "elseif", {"If a Then", "Elseif <EXP> Then", "Elseif <EXP> Then"}, "Add Else|Add Elseif"},
        {1, "else", {"If a Then", "Elseif <EXP> Then"}, "Add Else|Add Elseif"},
        {-1, "else", {"If a Then", "Elseif <EXP> Then", "Else"}, "Add Elseif"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.heads.join(" / ").toStdString());
        // With -1 the If entry is still selected, from the load or from the step before, which
        // checks this below.
        if (s.select >= 0) {
            select(s.select);
        }
        const QString press = s.press;
        // Any word other than "else" and "elseif" falls through to the delete button, so a
        // misspelt step would press that one.
        BaseButton* button = press == "else"     ? form_->elseButton()
                             : press == "elseif" ? form_->addElseifButton()
                                                 : form_->deleteElseButton();
        ASSERT_FALSE(button->isHidden());
        testsupport::tap(button);
        EXPECT_EQ(checkedHeads(), s.heads);
        EXPECT_EQ(form_->structGroup()->currentIndex(), 0) << "the If entry again";
        EXPECT_EQ(offered(), actions(s.offered));
        EXPECT_TRUE(tips_.empty()) << "an empty branch goes without asking";
    }
    // What each entry offers.
    select(1);
    EXPECT_EQ(offered(), actions("Delete Elseif|Add Elseif"));
    select(2);
    EXPECT_EQ(offered(), actions("Delete Else|Add Elseif"));
    // The If gives back its loaded body, while the added branches carry the <SMT> placeholder.
    EXPECT_EQ(applied(), "If a Then\n    Print \"x\";\nElseif <EXP> Then\n    <SMT>\nElse\n    <SMT>\nEndif");

    QSignalSpy cancelled(form_, &OrderStructCfgWidget::cancel);
    testsupport::tap(form_->cancelButton());
    EXPECT_EQ(cancelled.count(), 1);
}

TEST_F(StructPageTest, BranchesWithStatementsAreDeletedOnlyAfterTheQuestion) {
    form_->loadStruct("If", kThreeBranches);
    EXPECT_EQ(form_->entryTexts(),
              (QStringList{"If a == 1 Then\n    <SMT>", "Elseif b == 2 Then\n    <SMT>", "Else\n    <SMT>"}));
    EXPECT_EQ(offered(), actions("Add Elseif")) << "a block ending with Else never offers another";
    EXPECT_EQ(applied(), kThreeBranches.join("") + "Endif") << "the real bodies, untouched";

    // The new Elseif lands at index 2, behind the existing Elseif and before the Else, although
    // the If entry is selected. The Else moves to index 3.
    testsupport::tap(form_->addElseifButton());
    EXPECT_EQ(checkedHeads(),
              (QStringList{"If a == 1 Then", "Elseif b == 2 Then", "Elseif <EXP> Then", "Else"}));

    // The Else with two statements: asked, kept on cancel.
    select(3);
    testsupport::tap(form_->deleteElseButton());
    ASSERT_EQ(tips_.size(), 1u);
    EXPECT_EQ(tips_[0].title, qobjectTr("Modify Order"));
    // The question quotes the body only, without the head line, so the operator sees exactly the
    // statements that would go.
    EXPECT_EQ(
        tips_[0].text,
        qobjectTr("Are you sure to delete the Else statement?\nThe following instructions will be lost:\n") +
            "    Print \"c\";\n    a := 0;\n");
    ASSERT_TRUE(testsupport::answerTip(false));
    EXPECT_EQ(checkedHeads().size(), 4);

    // Asked again; the answer deletes the Else even after an Elseif moved it.
    select(3);
    testsupport::tap(form_->deleteElseButton());
    ASSERT_EQ(tips_.size(), 2u);
    // Pressed while the question is open: the new Elseif takes index 3 and the Else moves to 4. A
    // delete by the remembered index would remove the new Elseif and leave the Else.
    testsupport::tap(form_->addElseifButton());
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_EQ(checkedHeads(), (QStringList{"If a == 1 Then", "Elseif b == 2 Then", "Elseif <EXP> Then",
                                           "Elseif <EXP> Then"}));

    // The Elseif with a statement.
    select(1);
    // On an Elseif entry this button deletes that Elseif.
    testsupport::tap(form_->elseButton());
    ASSERT_EQ(tips_.size(), 3u);
    EXPECT_EQ(
        tips_[2].text,
        qobjectTr(
            "Are you sure to delete the Elseif statement?\nThe following instructions will be lost:\n") +
            "    Print \"b\";\n");
    ASSERT_TRUE(testsupport::answerTip(true));
    // Only the Elseif with the statement is gone; the two empty ones behind it move up to indexes
    // 1 and 2.
    EXPECT_EQ(checkedHeads(), (QStringList{"If a == 1 Then", "Elseif <EXP> Then", "Elseif <EXP> Then"}));
    EXPECT_EQ(applied(),
              "If a == 1 Then\n    Print \"a\";\nElseif <EXP> Then\n    <SMT>\nElseif <EXP> Then\n"
              "    <SMT>\nEndif");

    // A new load replaces everything.
    form_->loadStruct("If", {"If c Then\n    <SMT>\n", "Else\n    <SMT>\n"});
    // Lets events queued by the reload run before the entry buttons are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(checkedHeads(), (QStringList{"If c Then", "Else"}));
    // No delete action is offered, which shows that the If entry is selected after the load.
    EXPECT_EQ(offered(), actions("Add Elseif"));
}

}  // namespace
