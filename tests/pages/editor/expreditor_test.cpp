// The expression field: the element chosen under the cursor (splitter), the tap, the placeholder
// type list kept in step with the text through every edit, and the expression check.
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <vector>

#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/expreditor.h"
#include "printers.h"
#include "tests/support/taps.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace {

// Counts the placeholders in the text itself, which gives the edit tests a figure independent of
// the editor's own type list to compare that list with.
int placeholders(const QString& text) {
    return text.count(QStringLiteral("<EXP>"));
}

using editortests::resetDialogs;

// Gives a test one expression editor whose default type is "Points". That type appears in the
// expected results wherever a new placeholder gets no type from its place, unlike an index, which
// is an Int, or a later offset argument, which is a Float.
class ExprEditorTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        editor_ = new ExprEditor(window());
        editor_->resize(600, 40);
        editor_->setDefaultType("Points");
    }
    void TearDown() override {
        // The tip window and the veil are shared instances that outlive the test, so a box opened
        // by a check is closed here before the base class tears down.
        resetDialogs();
        WidgetTest::TearDown();
    }
    // Puts the cursor at a column, which chooses the element there.
    void tapAt(int column) {
        // textCursor() hands out a copy; moving it changes nothing in the editor until
        // setTextCursor() gives it back.
        QTextCursor cursor = editor_->textCursor();
        cursor.setPosition(column);
        editor_->setTextCursor(cursor);
        // The click follows only if the cursor still stands at the asked column. If the editor
        // answered the move by placing the cursor elsewhere, a click would act on that other
        // place.
        if (editor_->textCursor().position() == column) {
            editor_->onBlockClicked();
        }
    }
    std::vector<QString> types() const { return editor_->exprTypes(); }

    ExprEditor* editor_ = nullptr;
};

// A cursor position lies between characters: position n is just before character n. In
// "OffsetC(P1,0,0,10)" position 17 is therefore behind the "10" at columns 15 and 16 and before
// the closing bracket, and still chooses "10"; position 18, behind the bracket, chooses the whole
// call.
TEST_F(ExprEditorTest, TheSplitterChoosesTheElementUnderTheCursor) {
    const struct {
        const char* line;
        int cursor;
        const char* text;
        int first;
        const char* type;
    } cases[] = {
        // An index: its inside alone; the name or just after the bracket: the whole reference.
        {"P1[i]", 3, "i", 3, "Int"},
        {"P1[i]", 4, "i", 3, "Int"},
        {"P1[i]", 1, "P1[i]", 0, "Points"},
        {"P1[i]", 5, "P1[i]", 0, "Points"},
        {"a + P1[i] * 2", 7, "i", 7, "Int"},
        {"a + P1[i] * 2", 4, "P1[i]", 4, ""},
        {"P1[1,2]", 5, "2", 5, "Int"},
        // Calls: the first argument of an offset takes the default type, a later one is a Float.
        {"OffsetC(P1,0,0,10)", 9, "P1", 8, "Points"},
        {"OffsetC(P1,0,0,10)", 11, "0", 11, "Float"},
        {"OffsetC(P1,0,0,10)", 17, "10", 15, "Float"},
        {"OffsetJ(P1,0,0,10)", 3, "OffsetJ(P1,0,0,10)", 0, "Points"},
        {"OffsetC(P1,0,0,10)", 18, "OffsetC(P1,0,0,10)", 0, "Points"},
        {"Pallet(1,2)", 7, "1", 7, "Int"},
        {"Pallet(1,2)", 9, "2", 9, "Int"},
        // Plain elements: numbers by their form, an operator by the program data (none).
        {"1 + 2.5", 0, "1", 0, "Int"},
        {"1 + 2.5", 5, "2.5", 4, "Float"},
        {"a == b", 3, "==", 2, ""},
        {"a == b", 1, "a", 0, ""},
        // Quotes: the text between them, as a whole, counted in characters.
        {"\"abc\"", 2, "abc", 1, "String"},
        {"\"你好世界\"", 3, "你好世界", 1, "String"},
        {"\"ab", 1, "ab", 1, "String"},
        {"", 0, "", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " @" + std::to_string(c.cursor));
        editor_->setExprText(QString::fromUtf8(c.line), "Int");
        QTextCursor cursor = editor_->textCursor();
        cursor.setPosition(c.cursor);
        editor_->setTextCursor(cursor);
        int first = 0;
        int last = 0;
        QString type;
        // Returns the element's text and fills in its first and last column, both inclusive, and
        // its type. With nothing under the cursor, as in an empty text, first comes back as -1.
        const QString text = editor_->findBlockAtCursor(first, last, type);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(type, QString::fromUtf8(c.type));
        // The length only makes sense for a found element. "10" at columns 15 to 16 gives 16 - 15
        // + 1 = 2; inside quotes the same sum counts characters and not UTF-8 bytes, so "你好世界" at
        // 1 to 4 gives 4.
        if (first >= 0) {
            EXPECT_EQ(last - first + 1, text.size());
        }
        // A cursor move chooses the same element.
        EXPECT_EQ(editor_->getSelectedText(), text);
        // Here the end is exclusive, unlike findBlockAtCursor(): the element at 15 to 16 is the
        // range {15, 17}.
        EXPECT_EQ(editor_->elementRange(), (QVector<int>{first, last + 1}));
    }
}

TEST_F(ExprEditorTest, ATapChoosesHighlightsAndPublishesTheElementAndATapOnTheSamePlaceAgain) {
    window()->show();
    editor_->setExprText("P1[12] + 3", "Int");
    QSignalSpy chosen(editor_, &ExprEditor::textSelected);
    // This cursor serves only to find the pixel where position 4, between the two digits of the
    // index, is drawn. The editor's own cursor stays put until the tap.
    QTextCursor at(editor_->document());
    at.setPosition(4);
    const QPoint point = editor_->cursorRect(at).center();
    testsupport::tapAt(editor_->viewport(), point);
    ASSERT_GE(chosen.size(), 1);
    // One tap may publish more than once, so only the last choice is judged. The assertion above
    // keeps last() from being called on an empty list.
    const QList<QVariant> last = chosen.last();
    EXPECT_EQ(last.at(0).toString(), "12");
    EXPECT_EQ(last.at(1).toInt(), 4);
    EXPECT_EQ(last.at(2).toInt(), 3);
    EXPECT_EQ(last.at(3).toString(), "Int");
    EXPECT_EQ(editor_->clickedRange(), (QVector<int>{3, 5}));
    // Looks up the character format covering a position and returns the alpha of its background,
    // or -1 where no format range covers it. The highlighted index has alpha 51 of 255, one fifth
    // opaque; outside it any other result will do, hence the unequal checks.
    const auto background = [&](int position) {
        const QTextBlock block = editor_->document()->firstBlock();
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            if (position >= range.start && position < range.start + range.length) {
                return range.format.background().color().alpha();
            }
        }
        return -1;
    };
    EXPECT_EQ(background(3), 51);
    EXPECT_EQ(background(4), 51);
    EXPECT_NE(background(0), 51);
    EXPECT_NE(background(7), 51);

    // The second tap does not move the cursor, so a choice made on cursor moves alone would miss
    // it. The count must still grow.
    const int before = chosen.size();
    testsupport::tapAt(editor_->viewport(), point);
    EXPECT_GT(chosen.size(), before) << "a tap on the same place chooses again";

    // Keys reach the field only while key input is on; composed text never.
    editor_->setFocus();
    editor_->setKeyInputEnabled(false);
    QTest::keyClick(editor_, Qt::Key_X);
    EXPECT_EQ(editor_->exprText(), "P1[12] + 3");
    editor_->setKeyInputEnabled(true);
    // The taps left the cursor at the index. End takes it behind the 3 first, so the typed x is
    // expected at the end of the text.
    QTest::keyClick(editor_, Qt::Key_End);
    QTest::keyClick(editor_, Qt::Key_X);
    EXPECT_EQ(editor_->exprText(), "P1[12] + 3x");
    // Sent straight to the editor while key input is still on, so the refusal cannot come from the
    // key switch.
    QInputMethodEvent composed;
    composed.setCommitString("y");
    QCoreApplication::sendEvent(editor_, &composed);
    EXPECT_EQ(editor_->exprText(), "P1[12] + 3x");

    QSignalSpy focusOut(editor_, &ExprEditor::focusOut);
    // The event is delivered by hand, so the signal does not depend on whether the test window
    // really holds the focus.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(editor_, &out);
    EXPECT_EQ(focusOut.size(), 1);
}

TEST_F(ExprEditorTest, APositionNamesThePlaceholderItTouches) {
    // The placeholders take columns 0 to 4 and 8 to 12. Both edges count as touching, so positions
    // 0 to 5 give index 0 and 8 to 13 give index 1; position 6, before the plus, and 20, past the
    // end, give -1.
    editor_->setExprText("<EXP> + <EXP>", "Int");
    const struct {
        int position;
        int index;
    } cases[] = {{0, 0}, {5, 0}, {6, -1}, {8, 1}, {13, 1}, {20, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(editor_->expIndexAt(c.position), c.index) << c.position;
    }
    editor_->setExprText("a + b", "Int");
    EXPECT_EQ(editor_->expIndexAt(5), -1) << "a text without placeholders has none";
    // The type is filed under the placeholder at the position. With none there, the list must stay
    // empty and the miss is logged with index -1.
    editor_->addEXPType(5, "Int");
    EXPECT_TRUE(types().empty());
    EXPECT_EQ(countLines("[ExprEditor::addEXPType] Index=-1 Not Exist In m_exprType"), 1);

    editor_->setExprText("<EXP> + <EXP>", "Int");
    // Position 8 is where the second placeholder starts, so only its type changes, from Int to
    // Float. Position 6 below touches none and only leaves a log line.
    editor_->setEXPType(8, "Float");
    EXPECT_EQ(types(), (std::vector<QString>{"Int", "Float"}));
    editor_->setEXPType(6, "Bool");
    EXPECT_EQ(countLines("[ExprEditor::setEXPType] Index=-1 Not Exist In m_exprType"), 1);
}

// Each case sets a text, chooses the element at a column and edits; the text and the placeholder
// types follow, and there is always one type per placeholder.
TEST_F(ExprEditorTest, EditsKeepOneTypePerPlaceholder) {
    using Edit = std::function<void(ExprEditor*)>;
    // textType is what the starting placeholders get; types is the list expected after the edit,
    // left to right, and empty once no placeholder remains. Deleting an operand of "a + b" takes
    // the plus with it and needs no placeholder, but a relational operator stays: "a == b" becomes
    // "<EXP> == b". A type is inserted at its place in the text, so adding " * <EXP>" between two
    // Float placeholders gives Float, Points, Float.
    const struct {
        const char* name;
        const char* text;
        const char* textType;
        int column;
        Edit edit;
        const char* result;
        std::vector<QString> types;
    } cases[] = {
        {"two placeholders, two types",
         "<EXP> == <EXP>",
         "Float",
         0,
         [](ExprEditor*) {},
         "<EXP> == <EXP>",
         {"Float", "Float"}},
        {"the only element", "x", "Int", 0, [](ExprEditor* e) { e->delText("Bool"); }, "<EXP>", {"Points"}},
        {"the only placeholder",
         "<EXP>",
         "Bool",
         2,
         [](ExprEditor* e) { e->delText("Bool"); },
         "<EXP>",
         {"Points"}},
        {"an operand after its operator",
         "a + b",
         "Int",
         4,
         [](ExprEditor* e) { e->delText("Int"); },
         "a",
         {}},
        {"an operand before an operator",
         "a + b",
         "Int",
         0,
         [](ExprEditor* e) { e->delText("Int"); },
         "b",
         {}},
        {"an operator with its operand",
         "a + b",
         "Int",
         2,
         [](ExprEditor* e) { e->delText("Int"); },
         "a",
         {}},
        {"an operator with a placeholder operand",
         "a + <EXP>",
         "Int",
         2,
         [](ExprEditor* e) { e->delText("Int"); },
         "a",
         {}},
        {"an operator with an indexed operand",
         "a + P1[2]",
         "Int",
         2,
         [](ExprEditor* e) { e->delText("Int"); },
         "a",
         {}},
        {"a relational operand",
         "a == b",
         "Int",
         0,
         [](ExprEditor* e) { e->delText("Bool"); },
         "<EXP> == b",
         {"Points"}},
        {"an argument",
         "OffsetC(P1,0,0,10)",
         "Int",
         11,
         [](ExprEditor* e) { e->delText("Points"); },
         "OffsetC(P1,<EXP>,0,10)",
         {"Float"}},
        {"replace a placeholder",
         "<EXP> + <EXP>",
         "Float",
         0,
         [](ExprEditor* e) { e->replaceText("1"); },
         "1 + <EXP>",
         {"Float"}},
        {"replace by a placeholder",
         "a + b",
         "Int",
         4,
         [](ExprEditor* e) { e->replaceText("<EXP>"); },
         "a + <EXP>",
         {"Points"}},
        {"replace a reference holding a placeholder",
         "P1[<EXP>]",
         "Int",
         0,
         [](ExprEditor* e) { e->replaceText("P2"); },
         "P2",
         {}},
        {"add after the element",
         "a",
         "Int",
         0,
         [](ExprEditor* e) { e->addText(" + <EXP>"); },
         "a + <EXP>",
         {"Points"}},
        {"add between placeholders",
         "<EXP> == <EXP>",
         "Float",
         0,
         [](ExprEditor* e) { e->addText(" * <EXP>"); },
         "<EXP> * <EXP> == <EXP>",
         {"Float", "Points", "Float"}},
        {"insert",
         "<EXP>",
         "Bool",
         0,
         [](ExprEditor* e) { e->insertText(0, "<EXP> + ", "Float"); },
         "<EXP> + <EXP>",
         {"Float", "Bool"}},
        {"backspace a digit", "P1[12]", "Int", 5, [](ExprEditor* e) { e->lastText("Int"); }, "P1[1]", {}},
        {"backspace the last digit of an index",
         "P1[12]",
         "Int",
         5,
         [](ExprEditor* e) {
             // The first backspace takes the 2 and leaves "P1[1]"; the second takes the last
             // digit, and as an index may not be empty, a placeholder of type Int fills the slot.
             e->lastText("Int");
             e->lastText("Int");
         },
         "P1[<EXP>]",
         {"Int"}},
        {"backspace the chosen index placeholder",
         "P1[12]",
         "Int",
         5,
         [](ExprEditor* e) {
             // The third backspace meets the placeholder that the second one put in and chose. It
             // is neither shortened nor removed, and its type stays Int.
             e->lastText("Int");
             e->lastText("Int");
             e->lastText("Int");
         },
         "P1[<EXP>]",
         {"Int"}},
        {"backspace the last digit of an operand",
         "a + 5",
         "Int",
         5,
         [](ExprEditor* e) { e->lastText("Int"); },
         "a + 0",
         {}},
        {"backspace a letter", "a + b", "Int", 5, [](ExprEditor* e) { e->lastText("Int"); }, "a + b", {}},
        {"a string replaced whole",
         "\"你好\"",
         "String",
         2,
         [](ExprEditor* e) { e->replaceText("世界"); },
         "\"世界\"",
         {}},
        {"a string deleted",
         "\"你好\"",
         "String",
         2,
         [](ExprEditor* e) { e->delText("String"); },
         "\"\"",
         {}},
        {"a string backspaced",
         "\"你好\"",
         "String",
         3,
         [](ExprEditor* e) { e->lastText("String"); },
         "\"你\"",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One editor serves the whole table, so setting the text must also replace the type list
        // of the case before, or old types would pile up in front of the new ones.
        editor_->setExprText(QString::fromUtf8(c.text), c.textType);
        tapAt(c.column);
        c.edit(editor_);
        EXPECT_EQ(editor_->exprText(), QString::fromUtf8(c.result));
        EXPECT_EQ(types(), c.types);
        // The list is matched to placeholders by order alone, so one type too many or too few
        // would give later placeholders the wrong type.
        EXPECT_EQ(static_cast<int>(types().size()), placeholders(editor_->exprText()));
    }
}

TEST_F(ExprEditorTest, AfterAnEditTheElementUnderTheCursorIsChosen) {
    editor_->setExprText("a", "Int");
    tapAt(0);
    // The spy starts after the tap, so what it hears comes from the edit itself.
    QSignalSpy chosen(editor_, &ExprEditor::textSelected);
    editor_->addText(" + <EXP>");
    ASSERT_GE(chosen.size(), 1);
    EXPECT_EQ(editor_->getSelectedText(), "<EXP>");
    // In "a + <EXP>" the new placeholder takes columns 4 to 8, so the choice has moved from the
    // "a" to what was just added, ready to be replaced.
    EXPECT_EQ(editor_->clickedRange(), (QVector<int>{4, 9}));

    // Backspace on the index: the digit goes, then the slot becomes a chosen Int placeholder.
    editor_->setExprText("P1[12]", "Int");
    tapAt(5);
    editor_->lastText("Int");
    EXPECT_EQ(editor_->getSelectedText(), "1");
    editor_->lastText("Int");
    EXPECT_EQ(editor_->getSelectedText(), "<EXP>");
    EXPECT_EQ(editor_->selectedType(), "Int");
    // The text cursor holds the placeholder as its selection too, not just the editor's own record
    // of the chosen element.
    EXPECT_EQ(editor_->textCursor().selectedText(), "<EXP>");

    // Nothing chosen: edits that need an element do nothing; a string still loses a character.
    editor_->setExprText("", "Int");
    editor_->addText(" + <EXP>");
    editor_->replaceText("x");
    editor_->delText("Int");
    editor_->lastText("Int");
    EXPECT_EQ(editor_->exprText(), "");
    // With type "String" the backspace needs no chosen element: it tries to delete the character
    // before the cursor. In an empty text there is none, which leaves the one log line, while the
    // "Int" call above does nothing.
    editor_->lastText("String");
    EXPECT_EQ(countLines("[ExprEditor::deleteCharacterBeforeCursor] deleteCharacterBeforeCursor fail;"), 1);
}

TEST_F(ExprEditorTest, TheLogFollowsTheEdits) {
    editor_->setExprText("x", "Int");
    tapAt(0);
    // Deleting the only element would leave the expression empty, so a placeholder takes its
    // place.
    editor_->delText("Bool");
    EXPECT_EQ(countLines("[ExprEditor::delText] No Text In ExprEditor, Add <EXP> Auto"), 1);
    editor_->setExprText("a == b", "Int");
    tapAt(0);
    // The operand of a comparison goes the other way: a placeholder is inserted at column 0,
    // before the "==", and is filed as the only entry of the type list, with the default type
    // Points.
    editor_->delText("Bool");
    EXPECT_EQ(countLines("[ExprEditor::delText] No Text At RelationalOP Forword, Add <EXP> Auto"), 1);
    EXPECT_EQ(countLines("[ExprEditor::insertText] index=0, text=<EXP>"), 1);
    EXPECT_EQ(countLines("[ExprEditor::insertText] Insert Text=<EXP>"), 1);
    EXPECT_EQ(countLines("[ExprEditor::addEXPType] m_exprType Size=1"), 1);
    EXPECT_EQ(countLines("[ExprEditor::anlysisEXP] Add EXP, index=0, type=Points"), 1);
    editor_->setExprText("a", "Int");
    tapAt(0);
    editor_->replaceText("b");
    EXPECT_EQ(countLines("[ExprEditor::replaceText] Replace Text=b"), 1);
    // Reads the chosen element again after the replacement, so it must give the new text "b" and
    // not the "a" that was tapped.
    EXPECT_EQ(editor_->updateSelectedTextInBlocked(), "b");
    EXPECT_EQ(countLines("[ExprEditor::updateSelectedTextInBlocked] update selected str=b"), 1);
}

TEST_F(ExprEditorTest, TheCheckListsItsErrors) {
    std::vector<TipDialogItem> shown;
    // The tip window is shared between tests; with window() as context, Qt drops this connection
    // when the test's window is destroyed.
    QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                     [&](const TipDialogItem& item) { shown.push_back(item); });
    // The verdict depends on the kind as well as the text: "5" as an Int fails for kind 2 and
    // passes for kind 3, and a lone placeholder passes for kind 7 while "1 + <EXP>" fails for kind
    // 4.
    const struct {
        const char* text;
        int kind;
        const char* type;
        bool valid;
    } cases[] = {
        {"1 + 2", 4, "Int", true},      {"1 + <EXP>", 4, "Int", false}, {"1 == 1", 1, "Bool", true},
        {"<EXP> ==", 1, "Bool", false}, {"P1", 2, "Points", false},     {"5", 2, "Int", false},
        {"5", 3, "Int", true},          {"<EXP>", 7, "Int", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        editor_->setExprText(c.text, c.type);
        // The last argument asks for the message box. With false only the verdict comes back, also
        // for the cases that fail.
        EXPECT_EQ(editor_->checkExpression(c.kind, c.type, false), c.valid);
    }
    EXPECT_EQ(shown.size(), 0u) << "nothing shown unless asked";

    // Two lines, two errors, numbered from 1, in a warning with only its affirm button.
    editor_->setExprText("<EXP> ==\n<EXP> ==", "Bool");
    EXPECT_FALSE(editor_->checkExpression(1, "Bool", true));
    const QStringList lines = editor_->lastErrorText().split('\n');
    // Each error ends with a line break, so two errors split into three parts, the last one empty.
    // The assertion protects the indexed reads that follow.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).startsWith("Error1: ")) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith("Error2: ")) << lines.at(1).toStdString();
    EXPECT_EQ(lines.at(2), "");
    // Both errors share a single box. The test stops here if none was shown, as front() needs an
    // element.
    ASSERT_EQ(shown.size(), 1u);
    const TipDialogItem& item = shown.front();
    EXPECT_EQ(item.type, TipWindow::Warning);
    EXPECT_EQ(item.title, "compile error");
    EXPECT_EQ(item.text, editor_->lastErrorText());
    EXPECT_EQ(item.cancelText, "");
    EXPECT_EQ(item.affirmText, "affirm");
}

}  // namespace
