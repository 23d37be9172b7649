// The expression page of an order parameter, on a project of its own: the element a tap chooses
// and what the page offers for it, the replacements from its three panels, Add and Del, the
// placeholder types kept in step with the text, the on-screen keyboard and Apply.
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>

#include "app/main/keyboardmodel.h"
#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "pages/editor/expreditor.h"
#include "pages/editor/orderexprcfgwidget.h"
#include "pages/editor/orderexprdatawidget.h"
#include "pages/editor/orderstructcfgwidget.h"
#include "program/model/programdatamodel.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/tipwindow.h"

namespace {

// Builds the initial value of a Points variable: one inner list of eighteen "0" strings for each
// element. V is declared 2 by 3, so it needs six of them, while the scalar P1 needs one.
QVariantList repeatedPoints(int count) {
    QVariantList zeros;
    for (int i = 0; i < 18; ++i) {
        zeros << QStringLiteral("0");
    }
    QVariantList elements;
    for (int i = 0; i < count; ++i) {
        // The explicit QVariant keeps the eighteen values together as one nested element;
        // streaming the list itself would append its items one by one and flatten the result.
        elements << QVariant(zeros);
    }
    return elements;
}

// The caption expected on the type button, put together from translated pieces so that it follows
// the current language. An empty type leaves just the prefix, which is what the page shows while
// an operator is chosen.
QString typeText(const QString& type) {
    return qobjectTr("Change") + qobjectTr("Var Type:") + type;
}

// Gives each test a fresh project with a few typed variables, a hidden field that supplies the
// line, and a shown page. Tests act through taps and read the result back from the editor, so the
// window has to be shown and laid out before a column can be turned into a pixel.
class ExprPageTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        folder_ = std::make_unique<ProjectFolder>();
        folder_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        buildDataTypeTable();
        ASSERT_TRUE(folder_->open());
        ProgramDataModel* model = ProgramDataModel::getInstance();
        // The three numbers are the array dimensions; all zeros make a plain variable, where V
        // below passes 2, 3, 0.
        const QStringList scalar{"0", "0", "0"};
        for (const char* name : {"a", "b"}) {
            ASSERT_TRUE(model->insertVariable("Int", name, 1, scalar, QVariantList{QStringList{"1"}}, true));
        }
        ASSERT_TRUE(model->insertVariable("Float", "f1", 1, scalar, QVariantList{QStringList{"1.5"}}, true));
        ASSERT_TRUE(
            model->insertVariable("Bool", "flag", 1, scalar, QVariantList{QStringList{"false"}}, true));
        ASSERT_TRUE(model->insertVariable("Points", "P1", 1, scalar, repeatedPoints(1), true));
        ASSERT_TRUE(model->insertVariable("Points", "V", 1, {"2", "3", "0"}, repeatedPoints(6), true));
        // The tip window is a singleton, so tips left by an earlier test are cleared before this
        // one starts recording its own. With the test window as context object, the connection
        // ends when that window is destroyed.
        TipWindow::getInstance()->clearDialogItems();
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { tips_.push_back(item); });
        // The field is never shown. It hands its text to the page in init() and is the pointer
        // that the apply signal has to carry back.
        field_ = new CodeComboBox("Bool", "If Condition", {}, 0, window());
        field_->hide();
        form_ = new OrderExprCfgWidget(window());
        form_->resize(800, 600);
        window()->resize(800, 600);
        window()->show();
        editor_ = form_->exprEditor();
    }
    void TearDown() override {
        // The keypad and the tip window outlive the test, so both are put away by hand, the keypad
        // while the page it was opened from still exists.
        KeyboardModel::getInstance()->hideKeyboard();
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        // Takes editor_ with it. TearDown also runs when an assertion ends SetUp early; form_ is
        // then still null and the delete does nothing.
        delete form_;
        folder_.reset();
        WidgetTest::TearDown();
    }
    // Loads a line the way an order does: the text goes into the field first, because init() takes
    // it from there. Events are processed at the end so that pending layout work is done before a
    // test computes a tap position.
    void open(const QString& text, int editorType, const QString& exprType) {
        field_->setCurrentText(text, false);
        form_->init("If", field_, editorType, exprType);
        if (text.isEmpty()) {
            // The field never shows an empty text; the line gets it directly.
            editor_->setExprText(text, exprType);
        }
        QCoreApplication::processEvents();
    }
    // The pendant binds its keypad to the main window, which places it under the edited line;
    // with no main window here the keypad is bound to the test's window to the same effect.
    void placeKeypadAsOnThePendant() {
        Murak::IKeyboardFactory* keypad =
            KeyboardModel::getInstance()->getKeyboard(KeyboardModel::kNumberKeypad);
        keypad->setBoundWidget(window());
        keypad->placeNearTarget();
        QCoreApplication::processEvents();
    }
    // A finger on the line at a column.
    void tapAt(int column) { tapLine(editor_, column); }
    // Turns a column into a point: the caret rectangle at that position, one pixel to the right,
    // at mid height. The rectangle is in viewport coordinates, so the viewport receives the tap.
    // In "<EXP> + <EXP>" column 9 lands inside the second placeholder, which starts at 8.
    static void tapLine(ExprEditor* editor, int column) {
        QTextCursor cursor(editor->document());
        cursor.setPosition(column);
        const QRect rect = editor->cursorRect(cursor);
        testsupport::tapAt(editor->viewport(), QPoint(rect.left() + 1, rect.center().y()));
    }
    // Opens the panel as an operator does, with a tap on its tab, when another panel shows.
    static void openPanel(OrderExprDataWidget* panel) {
        auto* stack = qobject_cast<QStackedWidget*>(panel->parentWidget());
        OrderExprCfgWidget* form = nullptr;
        // Climbs from the panel to the page that holds it, so the helper works for any page and
        // not just for form_.
        for (QWidget* w = panel; w != nullptr && form == nullptr; w = w->parentWidget()) {
            form = qobject_cast<OrderExprCfgWidget*>(w);
        }
        // A tab and its panel share the same index, which is how the button is found. Nothing is
        // tapped when the panel already shows.
        if (stack != nullptr && form != nullptr && stack->currentWidget() != panel) {
            testsupport::tap(form->panelGroup()->managedAt(stack->indexOf(panel)));
        }
    }
    // Taps the shown button of a panel with the label, its tab first; false when none is shown.
    static bool tapData(OrderExprDataWidget* panel, const QString& label) {
        openPanel(panel);
        for (QPushButton* button : panel->managedWidgets()) {
            // isHidden() looks at the button's own flag. Buttons beyond the loaded names keep old
            // labels but are hidden, so the label alone would not be enough.
            if (button->text() == label && !button->isHidden()) {
                testsupport::tap(button);
                return true;
            }
        }
        return false;
    }
    // Lists the labels in button order without switching tabs: a button on a panel that is not in
    // front is invisible, yet not hidden itself, and still counts.
    static QStringList shownLabels(OrderExprDataWidget* panel) {
        QStringList labels;
        for (QPushButton* button : panel->managedWidgets()) {
            if (!button->isHidden()) {
                labels << button->text();
            }
        }
        return labels;
    }
    // Also false when no button has the label, so a false result alone does not prove that the
    // button exists.
    bool opEnabled(const QString& op) const {
        for (QPushButton* button : form_->opDataWidget()->managedWidgets()) {
            if (button->text() == op) {
                return button->isEnabled();
            }
        }
        return false;
    }
    QString text() const { return editor_->toPlainText(); }
    std::vector<QString> types() const { return editor_->exprTypes(); }
    // The rule the editor has to keep through every edit: one recorded type for each "<EXP>" in
    // the text, in the same order. A surplus or missing entry would give later placeholders the
    // wrong type.
    void expectTypesInStep() const {
        EXPECT_EQ(static_cast<int>(types().size()), text().count("<EXP>")) << text().toStdString();
    }
    int alphaAt(int position) const {
        QTextCursor cursor(editor_->document());
        // charFormat() describes the character before the cursor, hence the step of one: position
        // 4 is read with the cursor at 5. A background that was never set would read as opaque
        // black, so an alpha of 0 means that the editor set a transparent one.
        cursor.setPosition(position + 1);
        return cursor.charFormat().background().color().alpha();
    }

    std::unique_ptr<ProjectFolder> folder_;
    CodeComboBox* field_ = nullptr;
    OrderExprCfgWidget* form_ = nullptr;
    // Belongs to form_ and is not valid after form_ is deleted.
    ExprEditor* editor_ = nullptr;
    std::vector<TipDialogItem> tips_;
};

TEST_F(ExprPageTest, PlaceholderTypesHighlightAndLockFollowTheLine) {
    open("<EXP> + <EXP>", 1, "Int");
    tapAt(9);
    // Changes the entry of the chosen placeholder alone; the first one stays Int.
    form_->changeVarType("Float");
    EXPECT_EQ(types(), (std::vector<QString>{"Int", "Float"}));
    EXPECT_EQ(form_->changeTypeButton()->text(), typeText("Float"));
    // A placeholder shows the type recorded for it.
    tapAt(1);
    EXPECT_EQ(form_->varType(), "Int");
    tapAt(9);
    EXPECT_EQ(form_->varType(), "Float");

    // The steps build on each other: each one taps into the text left by the one before, so
    // columns refer to the previous row's text.
    struct Step {
        int column;
        const char* panel;  // "var", "op" or "add"
        const char* label;
        const char* text;
        std::vector<QString> types;
    };
    // Replacing the first placeholder drops its Int and leaves Float. Add then puts an Int
    // placeholder right behind the chosen element, so its type goes in front of Float and not at
    // the end. Column 3 in the last row is the position just after the plus sign, which still
    // counts as the operator.
    const Step steps[] = {
        {1, "var", "a", "a + <EXP>", {"Float"}},
        {1, "add", "", "a + <EXP> + <EXP>", {"Int", "Float"}},
        {4, "add", "", "a + <EXP> + <EXP> + <EXP>", {"Int", "Int", "Float"}},
        {6, "var", "b", "a + b + <EXP> + <EXP>", {"Int", "Float"}},
        {3, "op", "*", "a * b + <EXP> + <EXP>", {"Int", "Float"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        tapAt(s.column);
        const QString panel = s.panel;
        if (panel == "add") {
            testsupport::tap(form_->addButton());
        } else {
            ASSERT_TRUE(tapData(panel == "var" ? form_->varDataWidget() : form_->opDataWidget(), s.label));
        }
        EXPECT_EQ(text(), s.text);
        EXPECT_EQ(types(), s.types);
    }

    // The highlight lies exactly over the tapped element.
    tapAt(5);
    const QVector<int> range = editor_->clickedRange();
    // The range is half open: "b" stands at 4, and the tap at 5, just behind it, still chooses it.
    ASSERT_EQ(range, (QVector<int>{4, 5}));
    for (int i = 0; i < text().size(); ++i) {
        // Inside the range the alpha is 51 of 255, one fifth; everywhere else it is 0, so no
        // highlight of an earlier tap may remain.
        EXPECT_EQ(alphaAt(i), i >= range[0] && i < range[1] ? 51 : 0) << "at " << i;
    }

    // With the keyboard open, keys move the cursor without choosing; a tap still chooses.
    QSignalSpy chosen(editor_, &ExprEditor::textSelected);
    tapAt(9);
    testsupport::tap(form_->keypadButton());
    ASSERT_TRUE(form_->keyboardShown());
    placeKeypadAsOnThePendant();
    // Forgets the announcements made by the tap and by opening the keyboard, so that the count
    // covers the End key alone.
    chosen.clear();
    QTest::keyClick(editor_, Qt::Key_End);
    EXPECT_EQ(chosen.count(), 0);
    // The cursor has moved to the end of the line, but the chosen element is still the placeholder
    // tapped before.
    EXPECT_EQ(form_->curVarLabel()->text(), "<EXP>");
    tapAt(4);
    EXPECT_GE(chosen.count(), 1);
    EXPECT_EQ(form_->curVarLabel()->text(), "b");

    // Composed text never reaches the line.
    const QString before = text();
    QInputMethodEvent commit;
    commit.setCommitString("x");
    QCoreApplication::sendEvent(editor_, &commit);
    EXPECT_EQ(text(), before);
}

TEST_F(ExprPageTest, TheLineAnnouncesAndTypesItsElementsThroughEveryEdit) {
    open("<EXP> + <EXP>", 1, "Float");
    // Position 8 is the start of the second placeholder, so the new Int entry belongs between the
    // two Floats: types follow the position in the text, not the order of insertion.
    editor_->insertText(8, "<EXP> + ", "Int");
    EXPECT_EQ(text(), "<EXP> + <EXP> + <EXP>");
    EXPECT_EQ(types(), (std::vector<QString>{"Float", "Int", "Float"}));
    // The new placeholder is chosen, and a tap on the chosen element announces it again.
    EXPECT_EQ(editor_->clickedRange(), (QVector<int>{8, 13}));
    QSignalSpy chosen(editor_, &ExprEditor::textSelected);
    tapAt(10);
    const int first = chosen.count();
    EXPECT_GE(first, 1);
    tapAt(10);
    // The second tap leaves the cursor where it was, so the announcement has to come from the tap
    // itself and not from a cursor movement. Exactly one more is expected.
    EXPECT_EQ(chosen.count(), first + 1);
    EXPECT_EQ(form_->varType(), "Int");
    // A placeholder replaced by a text holding one keeps one entry per placeholder.
    ASSERT_TRUE(tapData(form_->varDataWidget(), "a"));
    // Replacing the middle placeholder by "a" removes the Int between the two Floats.
    EXPECT_EQ(types(), (std::vector<QString>{"Float", "Float"}));
    tapAt(8);
    // Here "a" at column 8 gives way to two placeholders at once, so the types must grow from two
    // entries to four.
    editor_->replaceText("<EXP> * <EXP>");
    EXPECT_EQ(text(), "<EXP> + <EXP> * <EXP> + <EXP>");
    expectTypesInStep();

    // Between two blanks the cursor stands on nothing: found quietly, nothing announced.
    open("a  b", 1, "Bool");
    QTextCursor cursor = editor_->textCursor();
    cursor.setPosition(2);
    {
        // Moves the cursor without the editor's signals. The blocker is gone again before the
        // checks, so a count of zero shows that the lookup itself announces nothing.
        const QSignalBlocker quiet(editor_);
        editor_->setTextCursor(cursor);
    }
    chosen.clear();
    EXPECT_EQ(editor_->updateSelectedTextInBlocked(), "");
    // A start of -1 stands for no element.
    EXPECT_EQ(editor_->elementRange(), (QVector<int>{-1, 0}));
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(ExprPageTest, TheChosenElementDecidesWhatThePageOffers) {
    struct Case {
        const char* line;
        int editorType;
        const char* exprType;
        int column;
        // As the rows show: 0 a number, 1 a variable, 2 a string, 3 an arithmetic operator, 4 a
        // relational one, 5 a placeholder.
        int kind;
        bool arithmetic;
        bool relational;
        bool keypad;
        // Index of the panel brought to the front: 0 for the variables, 2 for the operators.
        int tab;
        const char* type;
    };
    // The same plus sign gets different offers. Relational operators are open to it in a Bool line
    // without a comparison, closed once the line already holds "==", and closed in the Float line
    // of editor type 4. The "==" itself may be exchanged for either sort. The keypad is available
    // for literals and placeholders, not for variables or operators.
    const Case cases[] = {
        {"12 + <EXP> == P1", 1, "Bool", 1, 0, false, false, true, 0, "Int"},
        {"12 + <EXP> == P1", 1, "Bool", 3, 3, true, false, false, 2, ""},
        {"12 + <EXP> == P1", 1, "Bool", 7, 5, false, false, true, 0, "Bool"},
        {"12 + <EXP> == P1", 1, "Bool", 12, 4, true, true, false, 2, ""},
        {"12 + <EXP> == P1", 1, "Bool", 15, 1, false, false, false, 0, "Points"},
        {"12 + <EXP>", 1, "Bool", 3, 3, true, true, false, 2, ""},
        {"12 + <EXP>", 4, "Float", 3, 3, true, false, false, 2, ""},
        {"", 1, "Bool", 0, 5, false, false, true, 0, "Int"},
        {"\"abc\"", 0, "String", 2, 2, false, false, true, 0, "String"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.column));
        open(c.line, c.editorType, c.exprType);
        tapAt(c.column);
        EXPECT_EQ(form_->selectedKind(), c.kind);
        EXPECT_EQ(opEnabled("+"), c.arithmetic);
        EXPECT_EQ(opEnabled("=="), c.relational);
        EXPECT_EQ(form_->keypadButton()->isEnabled(), c.keypad);
        EXPECT_EQ(form_->panelStack()->currentIndex(), c.tab);
        EXPECT_EQ(form_->changeTypeButton()->text(), typeText(c.type));
        expectTypesInStep();
    }
    // The empty spot became an Int placeholder.
    open("", 1, "Bool");
    tapAt(0);
    EXPECT_EQ(text(), "<EXP>");
    EXPECT_EQ(types(), (std::vector<QString>{"Int"}));
    EXPECT_TRUE(shownLabels(form_->varDataWidget()).contains("a"));
    // Point functions only for points; the panel lists the type's variables and reserved names.
    open("P1", 1, "Bool");
    tapAt(0);
    // Read without opening the functions tab; the list must match exactly, order included.
    EXPECT_EQ(shownLabels(form_->funcDataWidget()), (QStringList{"OffsetC", "OffsetJ", "Pallet"}));
    EXPECT_TRUE(shownLabels(form_->varDataWidget()).contains("V"));
    EXPECT_TRUE(shownLabels(form_->varDataWidget()).contains("Here"));
    open("a", 1, "Bool");
    tapAt(0);
    EXPECT_TRUE(shownLabels(form_->funcDataWidget()).isEmpty());
    EXPECT_TRUE(shownLabels(form_->varDataWidget()).contains("b"));
    // The panel follows the type of the chosen element, Int, and not the Bool type of the whole
    // line, so the point is left out.
    EXPECT_FALSE(shownLabels(form_->varDataWidget()).contains("P1"));
}

TEST_F(ExprPageTest, PanelsReplaceAndAddExtendTheChosenElement) {
    struct Case {
        const char* line;
        const char* exprType;
        int column;
        bool subPara;
        const char* panel;  // "var", "func", "op", "add"
        const char* label;
        const char* result;
    };
    // An array comes in with a first index for each dimension, V as "V[1,1]". OffsetC and OffsetJ
    // wrap the chosen text and append six zeros, and a placeholder inside keeps its type entry.
    // Pallet instead turns the indices into its arguments and drops the name. Add gives the same
    // text whether "a" or the plus behind it is chosen.
    const Case cases[] = {
        {"<EXP> == 1", "Int", 1, false, "var", "a", "a == 1"},
        {"<EXP>", "Points", 1, false, "var", "V", "V[1,1]"},
        {"P1", "Points", 1, true, "var", "X_J1", "P1.X_J1"},
        // A member reference keeps its member when another variable is chosen.
        {"P1.X_J1 > 1", "Float", 1, false, "var", "f1", "f1.X_J1 > 1"},
        {"P1", "Points", 1, false, "func", "OffsetC", "OffsetC(P1,0,0,0,0,0,0)"},
        {"<EXP>", "Points", 1, false, "func", "OffsetJ", "OffsetJ(<EXP>,0,0,0,0,0,0)"},
        {"V[1,1]", "Points", 1, false, "func", "Pallet", "Pallet(1,1)"},
        {"a + b", "Int", 0, false, "add", "", "a + <EXP> + b"},
        {"a + b", "Int", 2, false, "add", "", "a + <EXP> + b"},
        {"a + b", "Int", 2, false, "op", "/", "a / b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + c.label);
        open(c.line, 1, c.exprType);
        tapAt(c.column);
        if (c.subPara) {
            // Switches the variable panel to the members of the chosen point, so it follows the
            // tap that chooses P1. The member picked next is appended after a dot instead of
            // replacing the variable.
            testsupport::tap(form_->subParaButton());
            ASSERT_TRUE(form_->subParaButton()->isSelected());
            EXPECT_EQ(shownLabels(form_->varDataWidget()).first(), "X_J1");
        }
        const QString panel = c.panel;
        if (panel == "add") {
            testsupport::tap(form_->addButton());
        } else {
            OrderExprDataWidget* data = panel == "var"    ? form_->varDataWidget()
                                        : panel == "func" ? form_->funcDataWidget()
                                                          : form_->opDataWidget();
            ASSERT_TRUE(tapData(data, c.label)) << shownLabels(data).join(",").toStdString();
        }
        EXPECT_EQ(text(), c.result);
        expectTypesInStep();
    }
    // No point function over a selection holding a dot.
    open("P1.X_J1", 1, "Points");
    tapAt(1);
    // Emitted directly, because the handler must refuse by itself even if the panel offers no
    // button to tap.
    emit form_->funcDataWidget()->buttonClicked(0);
    EXPECT_EQ(text(), "P1.X_J1");
}

TEST_F(ExprPageTest, TheKeyboardEditsOnlyTheLineThatOpenedIt) {
    KeyboardModel* keyboard = KeyboardModel::getInstance();
    struct Case {
        const char* typed;
        bool cancel;
        const char* result;
    };
    // Apply checks what was typed: "abc" is not a number and becomes 0, while 1.5 stays. Cancel
    // throws 345 away and brings back the 12 that stood there before.
    const Case cases[] = {
        {"abc", false, "0 + a"},
        {"1.5", false, "1.5 + a"},
        {"345", true, "12 + a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open("12 + a", 4, "Float");
        tapAt(1);
        testsupport::tap(form_->keypadButton());
        ASSERT_TRUE(form_->keyboardShown());
        EXPECT_TRUE(keyboardShown(true));
        QTest::keyClicks(editor_, c.typed);
        // Opening the keypad makes the first key replace the chosen 12 instead of adding to it,
        // and the typed text appears unchecked until Apply.
        EXPECT_EQ(text(), QString(c.typed) + " + a");
        if (c.cancel) {
            emit keyboard->clickedCancel();
        } else {
            emit keyboard->clickedApply();
        }
        EXPECT_EQ(text(), c.result);
        EXPECT_FALSE(form_->keyboardShown());
        expectTypesInStep();
    }

    // Typing over a placeholder takes its type away with it.
    open("<EXP> + <EXP>", 4, "Float");
    tapAt(1);
    testsupport::tap(form_->keypadButton());
    QTest::keyClicks(editor_, "7");
    EXPECT_EQ(text(), "7 + <EXP>");
    // The entry that remains belongs to the second placeholder, which has not been touched.
    EXPECT_EQ(types(), std::vector<QString>{"Float"});
    emit keyboard->clickedApply();
    EXPECT_EQ(text(), "7 + <EXP>");

    // The keyboard of another field: the line stays as it is.
    open("12 + a", 4, "Float");
    tapAt(1);
    // The keyboard model is shared by all fields, so its signals reach this page also when another
    // field opened the keyboard. The element is chosen here but the keypad was not opened from the
    // page, and all four signals must be ignored.
    for (const auto& press : {&KeyboardModel::clickedClear, &KeyboardModel::clickedDelete,
                              &KeyboardModel::clickedApply, &KeyboardModel::clickedCancel}) {
        emit(keyboard->*press)();
        EXPECT_EQ(text(), "12 + a");
    }
    // A page that goes away closes its keyboard; a hidden page is left alone.
    testsupport::tap(form_->keypadButton());
    ASSERT_TRUE(form_->keyboardShown());
    form_->hide();
    EXPECT_FALSE(form_->keyboardShown());
    // Once hidden, the page no longer counts as the one that opened the keyboard, although its
    // element was chosen and its line could still be edited.
    emit keyboard->clickedClear();
    emit keyboard->clickedDelete();
    EXPECT_EQ(text(), "12 + a");
}

TEST_F(ExprPageTest, ApplyHandsBackOnlyAnExpressionThatPasses) {
    QSignalSpy applied(form_, &OrderExprCfgWidget::apply);
    CodeComboBox* appliedField = nullptr;
    QObject::connect(
        form_, &OrderExprCfgWidget::apply, window(),
        [&appliedField](CodeComboBox* field, const QString&, const QString&) { appliedField = field; });
    // A comparison without a left operand does not compile: the page shows a tip and sends no
    // apply signal.
    open("== 1", 1, "Bool");
    testsupport::tap(form_->applyButton());
    EXPECT_EQ(applied.count(), 0);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back().title, qobjectTr("compile error"));
    // Emptied so that the check after the next Apply sees only tips raised by that one.
    tips_.clear();

    open("a == 1", 1, "Bool");
    testsupport::tap(form_->applyButton());
    EXPECT_TRUE(tips_.empty());
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(appliedField, field_);
    // The signal carries the field, the text and the type, in that order, so index 1 is the text.
    EXPECT_EQ(applied[0][1].toString(), "a == 1");
    EXPECT_EQ(applied[0][2].toString(), "Bool");

    // Without a field the page takes the kind and type but keeps its line.
    form_->init("While", nullptr, 4, "Float");
    EXPECT_EQ(text(), "a == 1");
    EXPECT_EQ(form_->editorType(), 4);
    EXPECT_EQ(form_->orderName(), "While");
    EXPECT_EQ(countLines("[OrderExprCfgWidget::init] comboBox Is Nullptr"), 1);

    QSignalSpy cancelled(form_, &OrderExprCfgWidget::cancel);
    testsupport::tap(form_->cancelButton());
    EXPECT_EQ(cancelled.count(), 1);
}

TEST_F(ExprPageTest, SurplusButtonsStayHiddenThroughTheFilter) {
    form_->loadVar({"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta"});
    // Two names go into the seven buttons made by the first load; the other five are hidden, not
    // deleted, which is why the count below is still 7.
    form_->loadVar({"alpha", "Beta"});
    EXPECT_EQ(shownLabels(form_->varDataWidget()), (QStringList{"alpha", "Beta"}));
    // The filter ignores case, so "BE" finds "Beta".
    form_->filterVar("BE");
    EXPECT_EQ(shownLabels(form_->varDataWidget()), (QStringList{"Beta"}));
    // An empty filter matches every label, old ones on the surplus buttons included. Those five
    // must stay hidden all the same.
    form_->filterVar("");
    EXPECT_EQ(shownLabels(form_->varDataWidget()), (QStringList{"alpha", "Beta"}));
    EXPECT_EQ(form_->varDataWidget()->managedCount(), 7);
    // Five to a row, only the shown ones placed.
    form_->loadVar({"n1", "n2", "n3", "n4", "n5", "n6"});
    auto* grid = qobject_cast<QGridLayout*>(form_->varDataWidget()->contentLayout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count(), 6);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // Item 5 is the sixth button: with five in a row it lands at 5 / 5 = 1 and 5 % 5 = 0, the
    // first place of the second row.
    grid->getItemPosition(5, &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
}

TEST_F(ExprPageTest, GallerySheetOfTheExpressionAndStructurePages) {
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        GallerySheet sheet("OrderExprCfgWidget");
        // Builds one page for the sheet, with a fixed size and shown before the tap, because the
        // tap position is taken from the laid-out line. The pages share field_, whose text is
        // overwritten for each new page, so a page has to hold its own line after init().
        const auto page = [&](const QString& line, int editorType, const QString& type, int column) {
            auto* form = new OrderExprCfgWidget(host);
            form->setFixedSize(760, 400);
            form->show();
            field_->setCurrentText(line, false);
            form->init("If", field_, editorType, type);
            tapLine(form->exprEditor(), column);
            return form;
        };
        sheet.add("a condition, its operand a chosen", page("a + 1 == b", 1, "Bool", 1));
        OrderExprCfgWidget* point = page("P1", 2, "Points", 1);
        // Tab 1 is the functions panel; it is opened by hand, since choosing a variable brings up
        // the variables.
        testsupport::tap(point->panelGroup()->managedAt(1));
        sheet.add("a point with its functions", point);
        OrderExprCfgWidget* members = page("P1", 2, "Points", 1);
        testsupport::tap(members->subParaButton());
        sheet.add("SubPara on: the members of the point", members);
        auto* structure = new OrderStructCfgWidget(host);
        structure->setFixedSize(760, 400);
        structure->loadStruct(
            "If", {"If a == 1 Then\n    a := 2;\n", "Elseif b == 2 Then\n    <SMT>\n", "Else\n    <SMT>\n"});
        sheet.add("OrderStructCfgWidget: three branches", structure);
        // The suffix keeps the pictures of the two languages apart. A failed assertion here leaves
        // only this lambda, not the whole test.
        ASSERT_TRUE(sheet.save("expression-editor" + suffix));
    });
}

}  // namespace
