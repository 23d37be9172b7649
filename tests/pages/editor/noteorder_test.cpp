// The note order's comment field: one program line read from it, the clear button, the keyboard,
// and the keyboard's delete key acting on the field being edited only.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/main/keyboardmodel.h"
#include "fixture.h"
#include "pages/editor/noteordertextedit.h"
#include "pages/editor/noteorderwidget.h"
#include "tests/support/taps.h"

namespace {

// Drives one note widget in a shown, active window: text goes in through the setters or the field,
// and the checks read back the note, the clear button and the on-screen keyboard. The tests depend
// on real keyboard focus, because the delete signal of the shared KeyboardModel names no field,
// and focus is what tells the edited field from the others. SetUp makes a new widget for each
// test, and TearDown puts the shared keyboard away again.
class NoteOrderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        note_ = new NoteOrderWidget(window());
        note_->setGeometry(0, 0, 300, 120);
        window()->show();
        // A widget gets hasFocus() only inside the active window, so the focus waits in the tests
        // would time out without this.
        QApplication::setActiveWindow(window());
    }
    void TearDown() override {
        // The keyboard model outlives the test, so a keyboard left open here would still be up for
        // the next one.
        KeyboardModel::getInstance()->hideKeyboard();
        WidgetTest::TearDown();
    }
    static bool focus(NoteOrderWidget* note) {
        note->textEdit()->setFocus();
        return waitFor([note] { return note->textEdit()->hasFocus(); });
    }
    static void cursorAt(NoteOrderWidget* note, QTextCursor::MoveOperation where) {
        // textCursor() hands out a copy; moving it changes nothing in the field until it is set
        // back.
        QTextCursor cursor = note->textEdit()->textCursor();
        cursor.movePosition(where);
        note->textEdit()->setTextCursor(cursor);
    }

    NoteOrderWidget* note_ = nullptr;
};

TEST_F(NoteOrderTest, TheNoteIsOneLineAndTheClearButtonFollowsIt) {
    EXPECT_EQ(note_->clearButton()->objectName(), "CleartButton");
    EXPECT_EQ(note_->clearButton()->parentWidget(), note_->textEdit());
    struct Case {
        QString text;
        QString note;
        bool clearShown;
    };
    // A line break is dropped, not turned into a space: "a\nb" reads "ab", and "\n\n" leaves
    // nothing, so the clear button hides as it does for an empty note.
    const Case cases[] = {
        {"a\nb", "ab", true}, {"\n\n", "", false}, {"weld seam 3", "weld seam 3", true}, {"", "", false}};
    for (const Case& c : cases) {
        note_->setNoteText(c.text);
        EXPECT_EQ(note_->noteText(), c.note) << c.text.toStdString();
        EXPECT_EQ(note_->clearButton()->isVisible(), c.clearShown) << c.text.toStdString();
    }
    note_->setText("x");
    EXPECT_EQ(note_->noteText(), "x");
    // In the field's lower right corner, beside the text rather than over it.
    QPushButton* clear = note_->clearButton();
    // The button and the viewport are both children of the text edit, so their geometries share
    // one coordinate system and can be compared directly.
    const QWidget* text = note_->textEdit()->viewport();
    EXPECT_EQ(clear->geometry().bottomRight(), note_->textEdit()->rect().bottomRight());
    EXPECT_GE(clear->width(), 32) << "a finger finds it";
    EXPECT_FALSE(clear->geometry().intersects(text->geometry())) << "it covers no text";
    testsupport::tap(note_->clearButton());
    EXPECT_EQ(note_->noteText(), "");
    EXPECT_FALSE(note_->clearButton()->isVisible());
}

TEST_F(NoteOrderTest, AHiddenNoteComesBackEmpty) {
    note_->setNoteText("keep?");
    note_->hide();
    note_->show();
    EXPECT_TRUE(note_->textEdit()->toPlainText().isEmpty());
    EXPECT_FALSE(note_->clearButton()->isVisible());
}

TEST_F(NoteOrderTest, ATouchBringsTheLetterKeyboardAndLeavingHidesIt) {
    // A touch on the text itself.
    testsupport::tap(note_->textEdit()->viewport());
    EXPECT_TRUE(keyboardShown(false));
    EXPECT_FALSE(keyboardShown(true));
    ASSERT_TRUE(focus(note_));
    auto* other = new QPushButton("other", window());
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    ASSERT_TRUE(waitFor([other] { return other->hasFocus(); }));
    EXPECT_FALSE(keyboardShown(false));
}

TEST_F(NoteOrderTest, TheDeleteKeyTakesTheCharacterBeforeTheCursorOfTheEditedFieldOnly) {
    auto* second = new NoteOrderWidget(window());
    second->setGeometry(0, 130, 300, 120);
    second->show();
    note_->setNoteText("ab");
    second->setNoteText("cd");
    ASSERT_TRUE(focus(note_));
    cursorAt(note_, QTextCursor::Start);
    // The second cursor stands after "cd", so a delete that reached this field by mistake would
    // show as "c".
    cursorAt(second, QTextCursor::End);
    emit KeyboardModel::getInstance()->clickedDelete();
    EXPECT_EQ(note_->noteText(), "ab") << "nothing before the cursor";
    cursorAt(note_, QTextCursor::End);
    emit KeyboardModel::getInstance()->clickedDelete();
    EXPECT_EQ(note_->noteText(), "a");
    EXPECT_EQ(second->noteText(), "cd") << "the field not being edited keeps its text";

    ASSERT_TRUE(focus(second));
    emit KeyboardModel::getInstance()->clickedDelete();
    EXPECT_EQ(second->noteText(), "c");
    EXPECT_EQ(note_->noteText(), "a");
}

}  // namespace
