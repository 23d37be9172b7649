// The name, search and password fields.
#include <QFrame>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "fixture.h"
#include "program/model/programdatamodel.h"
#include "tests/support/taps.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/loginlineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/inputs/varstatelineedit.h"

namespace {
// Types into the name, search and password fields with key events and checks what they pass on.
// Name fields sit in a RecordingRow, which collects their commits; finishing an edit with Return
// either accepts the name, turning it red and committing it, or brings the last one back.
// setDynamicValue plays the part of a value from the model, which is shown black and commits
// nothing. The search field is checked through its timer and signal, the password field through
// its echo mode.
void typeAndFinish(MyLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A row that records its commits instead of writing them.
class RecordingRow : public DynamicWidgetHBoxLayout {
public:
    explicit RecordingRow(QWidget* parent)
        : DynamicWidgetHBoxLayout(RobotPara("Name", 0, "name", "", {}, ""), parent, false) {}
    void valueChange(const QString& text) override { commits.push_back(text); }
    QStringList commits;
};

// Compares the whole style sheet, so anything else, an empty one included, counts as not red.
bool red(const GeneralLineEdit* field) {
    return field->lineEdit()->styleSheet() == "color: red";
}
}  // namespace

class NameFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        row_ = new RecordingRow(window());
        field_ = dynamic_cast<GeneralLineEdit*>(row_->control());
        ASSERT_NE(field_, nullptr);
        // The starting name that refused entries fall back to. Setting it must not commit, since
        // several tests expect the list of commits to begin empty.
        field_->setDynamicValue("abc");
        window()->show();
    }

    RecordingRow* row_ = nullptr;
    GeneralLineEdit* field_ = nullptr;
};

TEST_F(NameFieldTest, AnAcceptedNameTurnsRedAndIsCommittedOnce) {
    EXPECT_FALSE(red(field_));
    typeAndFinish(field_->lineEdit(), "abd");
    EXPECT_TRUE(red(field_));
    EXPECT_EQ(row_->commits, QStringList{"abd"});
    EXPECT_EQ(field_->lastText(), "abd");
    // Finishing again without a change commits nothing more.
    emit field_->lineEdit()->editingFinished();
    EXPECT_EQ(row_->commits.size(), 1);
    // A value from the model is black again.
    field_->setDynamicValue("fromModel");
    EXPECT_FALSE(red(field_));
    EXPECT_EQ(field_->getCurrentValue(), "fromModel");
}

// The entries start with a digit, contain a space, are empty, or are well formed but 20 characters
// long. Each one brings "abc" back, so the next case starts from the same state.
TEST_F(NameFieldTest, ARefusedNameBringsTheLastOneBackWithoutMarkOrCommit) {
    for (const QString& typed :
         {QString("1abc"), QString("a b"), QString(""), QString("abcdefghij0123456789")}) {
        typeAndFinish(field_->lineEdit(), typed);
        EXPECT_EQ(field_->getText(), "abc") << typed.toStdString();
        EXPECT_FALSE(red(field_)) << typed.toStdString();
    }
    EXPECT_TRUE(row_->commits.isEmpty());
    EXPECT_EQ(countLines("[GeneralLineEdit::editingDynamic] Input is not an identifier; text = 1abc"), 1);
}

TEST_F(NameFieldTest, TheClearButtonUndoesTheEntryAndSendsTheLastNameAgain) {
    // The clear button commits without checking for a change, unlike finishing an edit, so the
    // second reset adds another "abc".
    field_->reset();
    EXPECT_EQ(row_->commits, QStringList{"abc"}) << "also when nothing was typed";
    field_->lineEdit()->setText("half typed");
    field_->reset();
    EXPECT_EQ(field_->getText(), "abc");
    EXPECT_EQ(row_->commits, (QStringList{"abc", "abc"}));
}

TEST_F(NameFieldTest, EmptyingTheFieldTurnsItBlack) {
    typeAndFinish(field_->lineEdit(), "abd");
    ASSERT_TRUE(red(field_));
    field_->lineEdit()->setFocus();
    // Puts the cursor behind the last letter without selecting, so that three backspaces remove
    // exactly "abd".
    field_->lineEdit()->end(false);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(field_->lineEdit(), Qt::Key_Backspace);
    }
    // No Return was pressed: the colour already changes with the text. Finishing an empty field
    // would bring the last name back.
    EXPECT_EQ(field_->getText(), "");
    EXPECT_FALSE(red(field_));
}

TEST_F(NameFieldTest, InADialogRowTheCommitReachesTheRowsIndex) {
    // This row announces a commit by its setValue signal, with the index from its constructor,
    // here 4, before the text.
    DynamicWidget_General row(4, RobotPara("Name", 0, "name", "abc", {}, ""), window(), false);
    auto* field = dynamic_cast<GeneralLineEdit*>(row.control());
    QSignalSpy committed(&row, &DynamicWidget_General::setValue);
    typeAndFinish(field->lineEdit(), "abd");
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.at(0).at(0).toInt(), 4);
    EXPECT_EQ(committed.at(0).at(1).toString(), "abd");
}

TEST_F(NameFieldTest, WithoutARowParentAChangeOnlyTurnsRed) {
    GeneralLineEdit loose(window(), false);
    loose.setDynamicValue("abc");
    typeAndFinish(loose.lineEdit(), "abd");
    EXPECT_TRUE(red(&loose));
    EXPECT_EQ(loose.getDynamicValue(), "abc") << "the stored value is the model's";
    // With true as the second argument the field takes any text; the same entry in a name field
    // would be refused for its leading digit.
    GeneralLineEdit free(window(), true);
    typeAndFinish(free.lineEdit(), "1 any text");
    EXPECT_EQ(free.getText(), "1 any text");
    EXPECT_TRUE(red(&free));
}

TEST_F(NameFieldTest, TheVariableNameFieldProposesAFreeNameForItsType) {
    // Created under the row, so the row owns it and its commits arrive in row_->commits.
    auto* field = new VarStateLineEdit(row_);
    // Shown, as its row shows it: made after its window stood, it stays hidden otherwise.
    field->show();
    field->setDynamicValue("old");
    EXPECT_EQ(field->typeName(), "None");
    // A type without a prefix proposes from its own name. The field's button is hidden here (it
    // shows once the field is laid out in its row): pressed from the program.
    testsupport::tap(field->clearButton());
    EXPECT_EQ(field->getText(), "None1");

    ProgramDataModel* model = ProgramDataModel::getInstance();
    // Must run before the Seamdata proposal: the table turns that type into the prefix "seam". A
    // type without a prefix gives its own name, as None1 above.
    model->varUseTypeModel().initPredefVars();  // the prefix table, as the start-up fills it
    // In use either way: added now, or by an earlier run in this process.
    const int added = model->addGlobalName("seam1", true);
    ASSERT_TRUE(added == 50001 || added == 52028) << added;
    field->setTypeName("Seamdata");
    // Unlike the plain name field, reset() here only fills in a proposal. lastText() stays "old",
    // so finishing the edit later still sees a change and commits.
    field->reset();
    EXPECT_EQ(field->getText(), "seam2") << "the prefix of the type, a name in use skipped";
    EXPECT_EQ(field->lastText(), "old") << "a proposal is not yet an entry";
    EXPECT_FALSE(red(field));
    EXPECT_TRUE(row_->commits.isEmpty());

    // Finishing the edit takes the proposal as any typed name.
    emit field->lineEdit()->editingFinished();
    EXPECT_EQ(row_->commits, QStringList{"seam2"});
    EXPECT_TRUE(red(field));
}

class FindFieldTest : public WidgetTest {};

TEST_F(FindFieldTest, ABurstOfChangesIsAnnouncedOnceWithTheFinalText) {
    FindLineEdit field("find", window());
    EXPECT_EQ(field.lineEdit()->placeholderText(), "find");
    // Connected before the window shows, so that the announcement caused by the first resize is
    // not missed.
    QSignalSpy announced(&field, &FindLineEdit::changeText);
    window()->show();
    // The first resize of a new field starts the timer too.
    ASSERT_TRUE(waitFor([&] { return announced.count() == 1; }));
    EXPECT_EQ(announced.at(0).at(0).toString(), "");
    announced.clear();

    auto* timer = field.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    // Each key sets the 100 ms wait back to its start, so more than 50 ms must remain after it and
    // nothing is announced between the keys. Only the final "abc" goes out.
    for (const char* key : {"a", "b", "c"}) {
        QTest::keyClicks(field.lineEdit(), key);
        EXPECT_TRUE(timer->isActive());
        EXPECT_GT(timer->remainingTime(), 50) << "each change starts the wait anew";
    }
    EXPECT_EQ(announced.count(), 0);
    ASSERT_TRUE(waitFor([&] { return announced.count() == 1; }));
    EXPECT_EQ(announced.at(0).at(0).toString(), "abc");
    EXPECT_FALSE(timer->isActive());
    // Only changes of the text start the timer, so finishing the edit must leave it stopped.
    emit field.lineEdit()->editingFinished();
    EXPECT_FALSE(timer->isActive()) << "the end of an edit announces nothing";

    // Clearing is a change like typing and is announced after the same wait, here with an empty
    // text.
    testsupport::tap(field.clearButton());
    ASSERT_TRUE(waitFor([&] { return announced.count() == 2; }));
    EXPECT_EQ(announced.at(1).at(0).toString(), "");
    EXPECT_EQ(field.getText(), "");
}

class LoginFieldTest : public WidgetTest {};

TEST_F(LoginFieldTest, TheEyeButtonShowsAndHidesThePassword) {
    LoginLineEdit field("password", window());
    field.resize(300, 40);
    field.setText("secret");
    window()->show();
    EXPECT_EQ(field.objectName(), "LoginEditComboBox");
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Password);
    // The button must be on screen before it can be tapped.
    ASSERT_TRUE(waitFor([&] { return field.clearButton()->isVisible(); }));
    auto* layout = field.layout();
    EXPECT_EQ(layout->itemAt(0)->widget()->objectName(), "TransparentOffsideFrame");
    EXPECT_NE(qobject_cast<QFrame*>(layout->itemAt(1)->widget()), nullptr);
    EXPECT_EQ(layout->itemAt(2)->widget(), field.lineEdit());

    // The button inherited for clearing serves as the eye here: each tap switches between the
    // hidden and the readable echo mode and leaves the text as it is.
    testsupport::tap(field.clearButton());
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(field.passwordShown());
    EXPECT_EQ(field.getText(), "secret") << "the eye button clears nothing";
    testsupport::tap(field.clearButton());
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(field.passwordShown());
}
