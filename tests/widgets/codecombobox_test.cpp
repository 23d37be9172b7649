// The order-parameter chooser: array completion and the "Array" toggle, fixed choices, the
// expression placeholder, the menu flags and their actions, keyboard entry and the keyboard kind
// by type, the condition spacing, variable changes, and the keyboard hidden on destruction.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <map>

#include "app/main/keyboardmodel.h"
#include "fixture.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basecheckbox.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/inputs/codecombobox.h"

namespace {

using DimTable = std::map<QString, QStringList>;

// The variables the program-data model would report, by name.
class TableChooser : public CodeComboBox {
public:
    // Takes the place of the program-data lookup with a fixed table, so a test decides which names
    // are variables and what dimensions they have.
    TableChooser(const QString& type, const QStringList& choices, int flags, DimTable dims, QWidget* parent)
        : CodeComboBox(type, "Target", choices, flags, 1, parent), dims_(std::move(dims)) {}

protected:
    bool variableDims(const QString& text, QStringList& dims) override {
        // Only the part before the first bracket is looked up, so "arr[1,1]" finds the entry
        // "arr". A completed text therefore still counts as its variable.
        const auto found = dims_.find(text.section('[', 0, 0));
        if (found == dims_.end()) {
            return false;
        }
        dims = found->second;
        return true;
    }

private:
    DimTable dims_;
};

class TableOneType : public OneDataTypeComboBox {
public:
    TableOneType(const QString& type, const QStringList& choices, DimTable dims, QWidget* parent)
        : OneDataTypeComboBox(type, "Welddata", choices, 0, parent), dims_(std::move(dims)) {}

protected:
    // An unknown name gives an empty list. That is distinct from a scalar, which the tests
    // describe with three zeros.
    QStringList variableDim(const QString& name, const QString&) override {
        const auto found = dims_.find(name);
        return found == dims_.end() ? QStringList() : found->second;
    }

private:
    DimTable dims_;
};

// Finds an action by its displayed text and returns null if there is none, so callers check the
// result before emitting with it. The text of the keyboard action changes when it is chosen, so it
// cannot be relied on as a lasting key.
QAction* actionNamed(CodeComboBox& chooser, const QString& text) {
    for (QAction* action : chooser.menuButton()->menu()->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

QStringList items(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) {
        list << box->itemText(i);
    }
    return list;
}

class CodeComboBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        window()->resize(600, 200);
        window()->show();
        // The window is made active because keyboard focus in Qt goes to widgets of the active
        // window.
        QApplication::setActiveWindow(window());
    }
    void TearDown() override {
        // The keyboard model is a shared instance, so a keyboard left open would still be showing
        // in the next test. It is hidden before the base fixture is torn down.
        KeyboardModel::getInstance()->hideKeyboard();
        WidgetTest::TearDown();
    }
};

TEST_F(CodeComboBoxTest, ArrayNamesAreCompletedAndToggled) {
    struct Case {
        QStringList dims;
        const char* completed;
    };
    // Each dimension before the first zero adds one index starting at 1. {"3", "2", "0"} gives
    // [1,1], while {"4", "0", "5"} stops at the zero and gives [1], ignoring the 5. A first entry
    // that is not a number gives no index at all.
    const Case cases[] = {{{"3", "2", "0"}, "arr[1,1]"},
                          {{"4", "0", "5"}, "arr[1]"},
                          {{"2", "2", "2"}, "arr[1,1,1]"},
                          {{"0", "0", "0"}, "arr"},
                          {{"x", "3"}, "arr"}};
    for (const Case& c : cases) {
        TableChooser chooser("Int", {"none", "arr"}, CodeComboBox::ArrayIndex, {{"arr", c.dims}}, window());
        QSignalSpy texts(&chooser, &CodeComboBox::changeCurText);
        // The array name is the second choice, so that picking it is a real change of index.
        // QComboBox does not signal when the same index is set again.
        chooser.comboBox()->setCurrentIndex(1);
        EXPECT_EQ(chooser.getCurrentText(), c.completed) << c.dims.join(',').toStdString();
        // Exactly one signal is expected, so adding the index to the text must not be announced as
        // a second change.
        ASSERT_EQ(texts.count(), 1);
        EXPECT_EQ(texts.at(0).at(0).toString(), "arr") << "the text as chosen, without the index";
        EXPECT_EQ(chooser.dims(), c.dims);
    }

    TableChooser chooser("Int", {"none", "arr"}, CodeComboBox::ArrayIndex, {{"arr", {"3", "2", "0"}}},
                         window());
    chooser.comboBox()->setCurrentIndex(1);
    QAction* array = actionNamed(chooser, "Array");
    ASSERT_NE(array, nullptr);
    // The signal is emitted straight from the menu button, which stands for choosing the entry
    // without opening a popup. The text goes from "arr[1,1]" to "arr" and back to "arr[1,1]".
    emit chooser.menuButton()->chooseAction(array);
    EXPECT_EQ(chooser.getCurrentText(), "arr");
    emit chooser.menuButton()->chooseAction(array);
    EXPECT_EQ(chooser.getCurrentText(), "arr[1,1]");

    chooser.comboBox()->setCurrentIndex(0);
    EXPECT_EQ(chooser.getCurrentText(), "none");
    EXPECT_TRUE(chooser.dims().isEmpty()) << "a text that names no variable";
}

TEST_F(CodeComboBoxTest, FixedChoicesAndThePlaceholder) {
    TableChooser chooser("Bool", {"false", "true"}, 0, {{"true", {"3", "0", "0"}}}, window());
    chooser.show();
    chooser.setFixedChoices(true);
    // The table lists "true" as an array of 3, yet the text must stay "true" without an index.
    chooser.comboBox()->setCurrentIndex(1);
    EXPECT_EQ(chooser.getCurrentText(), "true");
    // One call would add "b1" and the other would remove "false". With fixed choices neither
    // changes the list, even though the type matches.
    chooser.onVariableOperation(2, "Bool", "b1");
    chooser.onVariableOperation(1, "Bool", "false");
    EXPECT_EQ(items(chooser.comboBox()), (QStringList{"false", "true"}));

    // An empty list of choices is replaced by the placeholder, so the chooser still has a text to
    // return.
    chooser.resetChoices({});
    EXPECT_EQ(items(chooser.comboBox()), QStringList{"<EXP>"});
    EXPECT_EQ(chooser.getCurrentText(), "<EXP>");
    EXPECT_FALSE(chooser.menuButton()->isVisible()) << "flag word 0: no menu";
}

TEST_F(CodeComboBoxTest, MenuFlagsGiveTheirActions) {
    // The value 63 has its six lowest bits set, and the menu is expected to hold six actions. The
    // title is passed translated, and getUntranslatedType() must still give back "Till".
    CodeComboBox chooser("Int", QCoreApplication::translate("QObject", "Till"), {"a"}, 63, 0, window());
    chooser.show();
    const QList<QAction*> actions = chooser.menuButton()->menu()->actions();
    QStringList texts;
    for (QAction* action : actions) {
        texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"Create Var", "Edit Expr", "Add Logic", "Delete Condition", "KeyboardInput",
                                  "Array"}));
    EXPECT_TRUE(actions.at(1)->isVisible());
    // This call is used because it makes the chooser check its text again. Until then "Edit Expr"
    // is still visible, as the line above shows.
    chooser.setFixedChoices(false);
    EXPECT_FALSE(actions.at(1)->isVisible()) << "editExprMode 0 hides Edit Expr at the next text check";
    QSignalSpy clicks(&chooser, &CodeComboBox::buttonClick);
    // The first four actions are announced through buttonClick with their place in the menu, 0 to
    // 3. The last two, keyboard entry and "Array", are left out of this loop.
    for (int i = 0; i < 4; ++i) {
        emit chooser.menuButton()->chooseAction(actions.at(i));
    }
    ASSERT_EQ(clicks.count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(clicks.at(i).at(0).toInt(), i);
    }
    // "Till" is an optional parameter: the check box shows, 15 px above.
    EXPECT_TRUE(chooser.isOptionalPara());
    EXPECT_EQ(chooser.getUntranslatedType(), "Till");
    ASSERT_NE(chooser.optionalCheck(), nullptr);
    EXPECT_TRUE(chooser.optionalCheck()->isVisible());
    EXPECT_EQ(chooser.mainLayout()->contentsMargins().top(), 15);
    chooser.setOptionalChecked(true);
    EXPECT_TRUE(chooser.isOptionalChecked());
    chooser.setMenuActionVisible(false);
    EXPECT_FALSE(actions.at(2)->isVisible());

    // With a single number before the parent, the other constructor is chosen. Its menu object
    // exists but is empty, and there is no check box, so isOptionalChecked() must cope with that
    // and return false.
    CodeComboBox plain("Int", "Target", {"a"}, 7, window());
    plain.show();
    EXPECT_FALSE(plain.menuButton()->isVisible());
    EXPECT_EQ(plain.optionalCheck(), nullptr);
    EXPECT_FALSE(plain.isOptionalChecked());
    EXPECT_FALSE(plain.isOptionalPara());
    EXPECT_TRUE(plain.menuButton()->menu()->actions().isEmpty()) << "the second form has no menu";
}

TEST_F(CodeComboBoxTest, KeyboardEntryOpensTheKeyboardOfTheType) {
    struct Case {
        const char* type;
        bool numeric;
    };
    // A String chooser is expected to open the letter keyboard and an Int chooser the numeric one,
    // so each case also states which keyboard must stay hidden.
    for (const Case& c : {Case{"String", false}, Case{"Int", true}}) {
        CodeComboBox chooser(c.type, "Target", {"a"}, CodeComboBox::KeyboardInput, 0, window());
        chooser.show();
        QAction* input = chooser.keyboardInputAction();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->text(), CodeComboBox::keyboardText());
        // Choosing the action does three things at once: it changes its own caption, opens the
        // field for editing and shows the keyboard.
        emit chooser.menuButton()->chooseAction(input);
        EXPECT_EQ(input->text(), "ColseKeyboardInput");
        EXPECT_TRUE(chooser.comboBox()->isOpenEdit());
        EXPECT_TRUE(keyboardShown(c.numeric)) << c.type;
        // The keyboard is hidden first, so that the check after the tap proves the tap itself
        // brought it back.
        KeyboardModel::getInstance()->hideKeyboard();
        testsupport::tap(chooser.comboBox()->lineEdit());
        EXPECT_TRUE(keyboardShown(c.numeric)) << c.type;
        EXPECT_FALSE(keyboardShown(!c.numeric)) << c.type;

        // Choosing the same action again reverses all three effects, so the action works as a
        // switch.
        emit chooser.menuButton()->chooseAction(input);
        EXPECT_EQ(input->text(), CodeComboBox::keyboardText());
        EXPECT_FALSE(chooser.comboBox()->isOpenEdit());
        EXPECT_FALSE(keyboardShown(c.numeric));
    }

    // Keyboard entry off: a touch opens the list.
    CodeComboBox chooser("String", "Target", {"a", "b"}, CodeComboBox::KeyboardInput, 0, window());
    chooser.show();
    // Only a press is sent, since that alone should open the list. The popup may take a moment to
    // appear, hence the wait.
    QTest::mousePress(chooser.comboBox()->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return chooser.comboBox()->view()->isVisible(); }));
    EXPECT_FALSE(keyboardShown(false));
    chooser.comboBox()->hidePopup();
}

TEST_F(CodeComboBoxTest, FlagSixtyFourIsKeyboardEntryWithoutMenu) {
    CodeComboBox chooser("String", "Target", {"a"}, CodeComboBox::KeyboardOnly, 0, window());
    chooser.show();
    EXPECT_FALSE(chooser.menuButton()->isVisible());
    // The field is editable from the start, with no action chosen first, but no keyboard may
    // appear before the field is tapped.
    EXPECT_FALSE(chooser.comboBox()->lineEdit()->isReadOnly());
    EXPECT_FALSE(keyboardShown(true));
    EXPECT_FALSE(keyboardShown(false));
    // The type is String, yet the first tap brings up the numeric keypad. In the test above, the
    // menu action had already shown the letter keyboard before the tap.
    testsupport::tap(chooser.comboBox()->lineEdit());
    EXPECT_TRUE(keyboardShown(true)) << "none shown yet for it: the keypad";
}

TEST_F(CodeComboBoxTest, ConditionTitlesGetOneSpacing) {
    // Counts the layout items that are pure spacing. spacerItem() returns null for an item that
    // holds a widget or a nested layout.
    auto spacers = [](CodeComboBox& chooser) {
        int count = 0;
        for (int i = 0; i < chooser.mainLayout()->count(); ++i) {
            count += chooser.mainLayout()->itemAt(i)->spacerItem() != nullptr ? 1 : 0;
        }
        return count;
    };
    CodeComboBox wait("Bool", "waitCondition1", {"a"}, 4, 0, window());
    EXPECT_EQ(spacers(wait), 1);
    // The spacing must be the first item in the layout, so that its 20 pixels sit above the
    // chooser's other content.
    ASSERT_NE(wait.mainLayout()->itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(wait.mainLayout()->itemAt(0)->sizeHint().height(), 20);
    // Setting the menu twice more must not add another spacer, so the total stays at 1 after three
    // setups.
    wait.setMenu(4, 0, false);
    wait.setMenu(8, 0, true);
    EXPECT_EQ(spacers(wait), 1) << "never stacked";

    CodeComboBox ifCondition("Bool", "If Condition1", {"a"}, 4, 0, window());
    EXPECT_EQ(spacers(ifCondition), 0);
    ifCondition.setParaName("waitCondition1");
    // After the name has been changed, the check is run again by hand, and it adds the spacing
    // that the first name did not get.
    ifCondition.checkCondition1();
    EXPECT_EQ(spacers(ifCondition), 1);
}

TEST_F(CodeComboBoxTest, VariableChangesOfTheType) {
    TableChooser chooser("Int", {"a", "b"}, 0, {}, window());
    chooser.onVariableOperation(2, "Float", "f");
    EXPECT_EQ(items(chooser.comboBox()), (QStringList{"a", "b"})) << "another type";
    // Operation 2 appends the name and 1 removes it. Operation 0 on a name already in the list
    // leaves this chooser unchanged, so the result is a, b, c.
    chooser.onVariableOperation(2, "Int", "c");
    chooser.onVariableOperation(0, "Int", "a");
    EXPECT_EQ(items(chooser.comboBox()), (QStringList{"a", "b", "c"}));
    chooser.onVariableOperation(1, "Int", "a");
    // The list holds "b" but not "B", so this call finds nothing to change.
    chooser.onVariableOperation(3, "Int", "B");
    EXPECT_EQ(items(chooser.comboBox()), (QStringList{"b", "c"})) << "names match with case";

    TableOneType weld("Welddata", {"w0"},
                      {{"w1", {"0", "0", "0"}}, {"warr", {"3", "0", "0"}}, {"w0", {"2", "0", "0"}}},
                      window());
    // The first dimension decides: "w1" has 0 there and is appended, while "warr" has 3 and is
    // left out.
    weld.onVariableOperation(2, "Welddata", "w1");
    weld.onVariableOperation(2, "Welddata", "warr");
    EXPECT_EQ(items(weld.comboBox()), (QStringList{"w0", "w1"})) << "a scalar is appended, an array is not";
    // Operation 0 looks the dimensions up again. The table now gives "w0" a first dimension of 2,
    // so the entry that was there from the start is removed.
    weld.onVariableOperation(0, "Welddata", "w0");
    EXPECT_EQ(items(weld.comboBox()), QStringList{"w1"}) << "a variable turned into an array leaves";
    // This name is not in the table, so its dimension list is empty. It must not be mistaken for a
    // scalar and appended.
    weld.onVariableOperation(2, "Welddata", "gone");
    EXPECT_EQ(items(weld.comboBox()), QStringList{"w1"});
}

TEST_F(CodeComboBoxTest, DestructionHidesTheKeyboard) {
    // The chooser is created on the heap so that it can be destroyed in the middle of the test,
    // while the keyboard it opened is still showing.
    auto* chooser = new CodeComboBox("String", "Target", {"a"}, CodeComboBox::KeyboardInput, 0, window());
    chooser->show();
    emit chooser->menuButton()->chooseAction(chooser->keyboardInputAction());
    ASSERT_TRUE(keyboardShown(false));
    // The keyboard is shared and does not go away with the chooser by itself, so the destructor
    // has to hide it. Otherwise it would stay on screen with no field to type into.
    delete chooser;
    EXPECT_FALSE(keyboardShown(false));
}

}  // namespace
