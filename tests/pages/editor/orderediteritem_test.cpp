// The panels that add and change one order: where an added order goes, the change and its
// confirmation, the variable types a parameter takes, and the order pages with the editor page's
// module button as their way back.
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <memory>

#include "app/main/controller.h"
#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediteritem.h"
#include "pages/editor/orderexprcfgwidget.h"
#include "pages/editor/orderstructcfgwidget.h"
#include "pages/programdata/programdataselectwidget.h"
#include "program/model/programdatamodel.h"
#include "tests/support/taps.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/tipwindow.h"

namespace {

// The panel under test needs a concrete class, so reloadOrder is overridden to do nothing and the
// rest is OrderEditerItem's own behaviour. The tests that add an order pass addMode 2, those that
// change one pass 0.
class TestPanel : public OrderEditerItem {
public:
    TestPanel(QWidget* parent, std::int32_t addMode) : OrderEditerItem(parent, addMode) {}
    void reloadOrder() override {}
};

// Rows are counted from 0 in the tests: 0 is the Func line, 2 the If, 3 the Print inside it, 4 the
// Endif, 6 the <SMT> placeholder, 8 the MoveL and 9 the last Print. Adding or removing a line here
// shifts the row numbers used below.
const QString kIfAndEmptyWhileModule = QStringLiteral(
    "Func main()\n"
    "    MoveJ p1, v100, z50, tool0;\n"
    "    If a == 1 Then\n"
    "        Print \"in\";\n"
    "    Endif\n"
    "    While b < 2 Do\n"
    "        <SMT>\n"
    "    Endwhile\n"
    "    MoveL p2, v100, z50, tool0;\n"
    "    Print \"x\";\n"
    "Endfunc");

// One addInstruction signal as the panel sent it. In the expectations rowType 0 means above the
// cursor row, 1 in place of it and 2 below it.
struct Insertion {
    QString text;
    int rowType;
};

// Linked: the editor page shows, and is operable only while the controller runs.
class OrderPanelTest : public LinkedTest {
protected:
    // The order matters: the base class comes first because window() is used from here on, and the
    // type tables are filled before a test can make a panel that reads them.
    void SetUp() override {
        LinkedTest::SetUp();
        buildDataTypeTable();
        ProgramDataModel::getInstance()->initVarTypeTable();
        ProgramDataModel::getInstance()->initDefaultInitValues();
        TipWindow::getInstance()->clearDialogItems();
        // The tip window is a singleton shared between tests, so questions left in it are dropped
        // first. The window is the context object of the connection, which therefore ends with the
        // window and not with the singleton.
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { tips_.push_back(item); });
        editor_ = new CodeEditer(window(), 0);
        editor_->loadCodeText(kIfAndEmptyWhileModule);
        // The panels reach the editor through the Controller, so this must hold before anything
        // else is built. A fatal failure here keeps the test body from running.
        ASSERT_EQ(Controller::getInstance()->getCodeEditer(), editor_);
        page_ = std::make_unique<CodeeditorWidget>(0, 1);
        // Its contents come with the first show; built now, as the page the panels belong to.
        page_->buildContents();
        // The page's own editor group registers its editor; the panels here work on the test's.
        Controller::getInstance()->setCodeEditer(editor_);
        page_->setModuleName("M1");
        window()->show();
        // Shown and operable as on the pendant, where its module button leads back from a panel.
        setRights(~0ULL);
        setLinkState(2);
        page_->show();
        // Registered once more after the show, so that the tests start with their own editor as
        // the current one whatever showing the page did.
        Controller::getInstance()->setCodeEditer(editor_);
    }
    // The tip window outlives the test, so its questions are cleared and it is hidden. The page is
    // destroyed before the base class takes down the surroundings it was built in.
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        page_.reset();
        LinkedTest::TearDown();
    }
    // The window is the panel's Qt parent and deletes it, so tests keep the raw pointer. All
    // panels made here write to the same inserted_ and backs_, which matters when a test makes
    // two.
    TestPanel* makePanel(std::int32_t addMode) {
        auto* panel = new TestPanel(window(), addMode);
        panel->setCodeeditorWidget(page_.get());
        // Counts how often the panel asks to be left; a panel that stays open after a refusal
        // leaves the count at 0.
        panel->setGoBackFunction([this] { ++backs_; });
        panel->buildPanel(":/image/svg/code/neworder.svg", "panel");
        QObject::connect(panel, &OrderEditerItem::addInstruction, window(),
                         [this](const QString& text, int rowType) {
                             inserted_.push_back({text, rowType});
                         });
        panel->show();
        return panel;
    }
    // A shown row of the form with the given text.
    static CodeComboBox* addRow(OrderCfgWidget* form, const QString& name, const QString& text) {
        // The number of visible rows serves as the new row's index, so it is appended and back()
        // finds it: with one row shown the index is 1.
        form->addComboBox(name, form->visibleComboCount(), false);
        CodeComboBox* row = form->visibleCombos().back();
        row->setCurrentText(text, false);
        return row;
    }
    // Title and text are joined with a bar so that one comparison covers both. With no tip
    // recorded the result is an empty string, which matches no expected tip.
    QString lastTip() const {
        return tips_.empty() ? QString() : tips_.back().title + "|" + tips_.back().text;
    }
    // ASSERT_TRUE needs a function returning void, and its failure leaves this helper but not the
    // calling test. False presses the cancel button, true the affirm button, whatever their
    // captions say.
    static void answer(bool affirm) { ASSERT_TRUE(testsupport::answerTip(affirm)); }
    // The button is found by its object name, so the page's contents must have been built, as
    // SetUp does.
    QString moduleButtonText() const { return page_->findChild<QPushButton*>("buttonBack")->text(); }
    void tapModuleButton() { testsupport::tap(page_->findChild<QPushButton*>("buttonBack")); }
    // The module button's text for a title, with the mark of an unsynchronised program.
    static QString titled(const QString& title) {
        return ProgramDataModel::getInstance()->getProjectSynch() ? title : title + " *";
    }

    CodeEditer* editor_ = nullptr;
    std::unique_ptr<CodeeditorWidget> page_;
    // Tips and insertions pile up over a whole test; a loop that checks sizes or the absence of a
    // tip has to clear them first.
    std::vector<TipDialogItem> tips_;
    std::vector<Insertion> inserted_;
    int backs_ = 0;
};

// Sets the cursor on different rows and checks whether the panel asks for the place or inserts at
// once.
TEST_F(OrderPanelTest, AnAddedOrderGoesBelowUnlessTheRowAllowsBothPlaces) {
    TestPanel* panel = makePanel(2);
    struct Case {
        // The row the cursor stands on; for the later rows it is the line above that decides. Row
        // 3 asks because row 2 is the If, while row 4 does not because row 3 is a plain Print, and
        // row 9 does not because row 8 is a MoveL.
        int row;
        bool asks;
    };
    // Rows 0 and 1 always ask; below an opening If line both places make sense; a placeholder is
    // replaced; below a motion order or a plain statement the order goes below.
    const Case cases[] = {{0, true}, {1, true}, {3, true}, {6, false}, {9, false}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        tips_.clear();
        inserted_.clear();
        backs_ = 0;
        editor_->setCursorRow(c.row);
        panel->addOrderConfig("Stop;");
        if (!c.asks) {
            EXPECT_TRUE(tips_.empty());
            ASSERT_EQ(inserted_.size(), 1u);
            EXPECT_EQ(inserted_[0].text, "Stop;");
            // Without a question the row type is 2, on the placeholder row 6 as well; the panel
            // does not report a replacement for it.
            EXPECT_EQ(inserted_[0].rowType, 2);
            EXPECT_EQ(backs_, 1);
            continue;
        }
        ASSERT_EQ(tips_.size(), 1u);
        EXPECT_EQ(tips_[0].type, 2);
        EXPECT_EQ(lastTip(), qobjectTr("Add Order") + "|" + qobjectTr("Add order above or below?"));
        // The two buttons carry the places, so "Above" sits on the cancel button. Cancelling this
        // question therefore still adds the order, unlike cancelling the question about a change.
        EXPECT_EQ(tips_[0].cancelText, qobjectTr("Above"));
        EXPECT_EQ(tips_[0].affirmText, qobjectTr("Below"));
        EXPECT_TRUE(inserted_.empty()) << "nothing before the answer";
        // Answered "above": the order goes there, once.
        answer(false);
        ASSERT_EQ(inserted_.size(), 1u);
        EXPECT_EQ(inserted_[0].rowType, 0);
    }
    // Both answers on the same asking row: false gives row type 0 and true gives 2, and either one
    // closes the panel exactly once.
    for (const bool below : {false, true}) {
        inserted_.clear();
        backs_ = 0;
        editor_->setCursorRow(3);
        panel->addOrderConfig("Stop;");
        answer(below);
        ASSERT_EQ(inserted_.size(), 1u);
        EXPECT_EQ(inserted_[0].text, "Stop;");
        EXPECT_EQ(inserted_[0].rowType, below ? 2 : 0);
        EXPECT_EQ(backs_, 1);
    }
    // An empty text takes the form's order text.
    inserted_.clear();
    panel->orderCfg()->setOrderName("Stop");
    editor_->setCursorRow(9);
    // The form's button 1 applies the order. Row 9 is used because it raises no question, so the
    // insertion is there as soon as the signal returns.
    emit panel->orderCfg()->buttonClick(1);
    ASSERT_EQ(inserted_.size(), 1u);
    EXPECT_EQ(inserted_[0].text, panel->orderText());
    EXPECT_FALSE(inserted_[0].text.isEmpty());
}

// With no editor registered there is no cursor row to judge by: the call logs one line and returns
// without a question, an insertion or a way back.
TEST_F(OrderPanelTest, WithoutAnEditorNothingIsAdded) {
    TestPanel* panel = makePanel(2);
    Controller::getInstance()->setCodeEditer(nullptr);
    panel->addOrderConfig("Stop;");
    // Registered again before the expectations, so that the fixture is whole for whatever follows.
    Controller::getInstance()->setCodeEditer(editor_);
    EXPECT_TRUE(inserted_.empty());
    EXPECT_TRUE(tips_.empty());
    EXPECT_EQ(backs_, 0);
    EXPECT_EQ(countLines("[OrderEditerItem::addOrderConfig] codeEditer is nullptr"), 1);
}

// In change mode the question comes before the completeness check, so an incomplete order is asked
// about as well and refused only after the user agrees.
TEST_F(OrderPanelTest, AChangeIsAskedForAndAnIncompleteOneKeepsTheRow) {
    TestPanel* panel = makePanel(0);
    OrderCfgWidget* form = panel->orderCfg();
    struct Case {
        const char* order;
        QStringList rows;  // name, text pairs
        QString replaced;  // empty: the row is kept
    };
    // Incomplete means something different for each order: "=" needs its source and Call its
    // function name, but Label passes with no rows at all and gives "Label ;".
    const Case cases[] = {
        {"=", {"Equal Target", "a", "Equal Source", "b + 1"}, "a = b + 1;"},
        {"=", {"Equal Target", "a"}, ""},
        {"Call", {"FuncName", "weld"}, "Call weld();"},
        {"Call", {}, ""},
        {"Label", {}, "Label ;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + std::to_string(c.rows.size() / 2));
        // The cases count on the new order name starting a form without the earlier rows: the
        // fourth case expects Call to have no name right after the third filled in "weld".
        form->setOrderName(c.order);
        // Steps over name and text in pairs; the bound i + 1 keeps the text index inside the list.
        for (int i = 0; i + 1 < c.rows.size(); i += 2) {
            addRow(form, c.rows[i], c.rows[i + 1]);
        }
        // The refusal shown at the end of an incomplete case may still be waiting, and would
        // otherwise be answered in place of the next question.
        TipWindow::getInstance()->clearDialogItems();
        tips_.clear();
        inserted_.clear();
        backs_ = 0;
        emit form->buttonClick(1);
        ASSERT_EQ(tips_.size(), 1u);
        EXPECT_EQ(tips_[0].type, 4);
        // The title is two separately translated words joined without a space, which reads
        // "ChangeOrder" when untranslated.
        EXPECT_EQ(lastTip(), qobjectTr("Change") + qobjectTr("Order") + "|" +
                                 qobjectTr("Are you sure to modify the instruction?"));
        // Each case is asked twice: the first time cancelled, which must insert nothing, and the
        // second time affirmed.
        answer(false);
        EXPECT_TRUE(inserted_.empty()) << "cancelled";
        emit form->buttonClick(1);
        answer(true);
        if (c.replaced.isEmpty()) {
            EXPECT_TRUE(inserted_.empty());
            EXPECT_EQ(backs_, 0) << "the panel stays";
            EXPECT_EQ(lastTip(), qobjectTr("Change") + qobjectTr("Order") + "|" +
                                     qobjectTr("The changed order is incomplete; the row is kept."));
            continue;
        }
        ASSERT_EQ(inserted_.size(), 1u);
        EXPECT_EQ(inserted_[0].text, c.replaced);
        // Row type 1 puts the text in place of the cursor row.
        EXPECT_EQ(inserted_[0].rowType, 1);
        EXPECT_EQ(backs_, 1);
    }
}

// Opens the type chooser from a parameter's row and applies one type, which the panel accepts or
// refuses by the name of the row.
TEST_F(OrderPanelTest, AParameterTakesOnlyItsVariableTypes) {
    TestPanel* panel = makePanel(2);
    OrderCfgWidget* form = panel->orderCfg();
    struct Case {
        const char* parameter;
        const char* type;
        bool allowed;
    };
    // The order stays "If" for all cases, even for rows such as Points that belong to other
    // orders, so the answer comes from the row's name alone. DI suits a condition but not Points,
    // and Speed has no entry in the table, so even Int is refused.
    const Case cases[] = {
        {"Elseif2", "DI", true},      {"If Condition", "TPDI", true}, {"Points", "Float", true},
        {"Points", "DI", false},      {"String", "Points", true},     {"Speed", "Int", false},
        {"Elseif", "SignalGi", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + c.type);
        form->setOrderName("If");
        CodeComboBox* row = addRow(form, qobjectTr(c.parameter), "x");
        TipWindow::getInstance()->clearDialogItems();
        tips_.clear();
        emit row->buttonClick(1);  // Edit Expr
        ASSERT_EQ(panel->stackedWidget()->currentWidget(), panel->exprCfg());
        // The expression page remembers the row it was opened from; that row's name is what the
        // chosen type is checked against.
        EXPECT_EQ(panel->exprCfg()->comboBox(), row);
        emit panel->exprCfg()->openSelectVarTypeWidget(QString());
        ASSERT_EQ(panel->stackedWidget()->currentWidget(), panel->dataSelect());
        emit panel->dataSelect()->apply(c.type);
        if (c.allowed) {
            EXPECT_TRUE(tips_.empty());
            EXPECT_EQ(panel->exprCfg()->varType(), c.type);
            EXPECT_EQ(panel->stackedWidget()->currentWidget(), panel->exprCfg());
        } else {
            // A refusal names the type in the tip and leaves the chooser open for another choice.
            EXPECT_EQ(lastTip(), qobjectTr("Select variable type") + "|" +
                                     qobjectTr("The current order is not supported %1 var;").arg(c.type));
            EXPECT_EQ(panel->stackedWidget()->currentWidget(), panel->dataSelect()) << "the page stays";
        }
        // Back to the form at index 0, since a case ends on the expression page or, when refused,
        // on the chooser.
        panel->setBaseCurrentIndex(0);
    }
}

// Here the type is chosen for the order as a whole, so the order's own type list decides and not
// the name of a row.
TEST_F(OrderPanelTest, TheTypeOfAWholeOrderFollowsItsOwnTable) {
    TestPanel* panel = makePanel(2);
    OrderCfgWidget* form = panel->orderCfg();
    // A motion order has no types of its own: every type is refused.
    form->setOrderName("MoveJ");
    emit form->buttonClick(4);
    // This flag tells the panel that the chooser was opened for the whole order, which decides how
    // its apply and cancel are handled.
    EXPECT_TRUE(panel->isChangeVarType());
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), panel->dataSelect());
    EXPECT_EQ(moduleButtonText(), titled(qobjectTr("Select Var Type")));
    for (const char* type : {"Int", "Points", "String"}) {
        tips_.clear();
        emit panel->dataSelect()->apply(type);
        EXPECT_EQ(lastTip(), qobjectTr("Select variable type") + "|" +
                                 qobjectTr("The current order is not supported %1 var;").arg(type));
    }
    // The order type of MoveJ is 10, logged once for each of the three refused types.
    EXPECT_EQ(countLines("[OrderEditerItem::applyChangeVarType] orderCfg_->getOrderType() = 10"), 3);

    // Print takes a Float: the form takes the type and the expression page its value field.
    QSignalSpy shown(panel, &OrderEditerItem::showEditerWidget);
    form->setOrderName("Print");
    addRow(form, qobjectTr("String"), "\"done\"");
    CodeComboBox* value = addRow(form, qobjectTr("String"), "n");
    emit form->buttonClick(4);
    tips_.clear();
    emit panel->dataSelect()->apply("Float");
    EXPECT_TRUE(tips_.empty());
    EXPECT_EQ(form->dataType(), "Float");
    // Of the two rows with the same name the last one counts as the value, so the expression page
    // gets "n" and not the text "done".
    EXPECT_EQ(panel->exprCfg()->comboBox(), value);
    EXPECT_EQ(panel->exprCfg()->editorType(), 3);
    EXPECT_EQ(panel->exprCfg()->exprType(), "Float");
    // The expression page is only prepared, not opened: the form is shown again, and that return
    // sends showEditerWidget once.
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), form);
    EXPECT_EQ(shown.count(), 1);
    // Cancelling the chooser of a whole order's type returns to the form.
    emit form->buttonClick(4);
    emit panel->dataSelect()->cancel();
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), form);
}

// Follows the way in from form to expression page to type chooser, and the way out one page per
// tap on the module button.
TEST_F(OrderPanelTest, TheModuleButtonLeadsBackPageByPage) {
    TestPanel* panel = makePanel(2);
    OrderCfgWidget* form = panel->orderCfg();
    QSignalSpy hidden(panel, &OrderEditerItem::hideEditerWidget);
    QSignalSpy shown(panel, &OrderEditerItem::showEditerWidget);
    form->setOrderName("If");
    CodeComboBox* row = addRow(form, qobjectTr("If Condition"), "a == 1");
    EXPECT_EQ(moduleButtonText(), titled("M1"));

    emit row->buttonClick(1);
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), panel->exprCfg());
    EXPECT_EQ(moduleButtonText(), titled(qobjectTr("Edit Expr")));
    EXPECT_TRUE(panel->titleBar()->isHidden());
    emit panel->exprCfg()->openSelectVarTypeWidget("Bool");
    EXPECT_EQ(moduleButtonText(), titled(qobjectTr("Select Var Type")));
    // One signal for each step away from the form: opening the expression page and then the
    // chooser.
    EXPECT_EQ(hidden.count(), 2);

    // Back from the chooser: the expression page again, then the form.
    tapModuleButton();
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), panel->exprCfg());
    EXPECT_EQ(moduleButtonText(), titled(qobjectTr("Edit Expr")));
    EXPECT_TRUE(panel->titleBar()->isHidden());
    // Going from the chooser to the expression page does not count as a return; showEditerWidget
    // waits until the form itself is back.
    EXPECT_EQ(shown.count(), 0);
    tapModuleButton();
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), form);
    EXPECT_EQ(moduleButtonText(), titled("M1"));
    EXPECT_FALSE(panel->titleBar()->isHidden());
    EXPECT_EQ(shown.count(), 1);
    tapModuleButton();
    // On the form the panel no longer handles the button, so this tap must not send the signal a
    // second time.
    EXPECT_EQ(shown.count(), 1) << "the page's own way back again";

    // The expression page's answer goes into the row it was opened for.
    emit row->buttonClick(1);
    emit panel->exprCfg()->apply(row, "a == 2", "Bool");
    EXPECT_EQ(row->getCurrentText(), "a == 2");
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), form);
    emit row->buttonClick(1);
    // An answer without a row has nowhere to go: the text is dropped with one log line, but the
    // panel still returns to the form.
    emit panel->exprCfg()->apply(nullptr, "lost", "Bool");
    EXPECT_EQ(countLines("[OrderEditerItem::connectSignals] comboBox Is Nullptr"), 1);
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), form);

    // Titles of the other pages, each undone by the module button.
    struct Case {
        int number;
        const char* title;
    };
    // The numbers are indexes into the stacked widget, with the form at 0. Inserting a page in
    // between would shift them and the titles tied to them.
    for (const Case& c : {Case{1, "Create Var"}, Case{2, "Edit If Struct"}, Case{3, "Edit Expr"}}) {
        panel->setBaseCurrentIndex(c.number);
        EXPECT_EQ(moduleButtonText(), titled(qobjectTr(c.title)));
        EXPECT_EQ(panel->stackedWidget()->currentIndex(), c.number);
        tapModuleButton();
        EXPECT_EQ(panel->stackedWidget()->currentWidget(), form);
        EXPECT_EQ(moduleButtonText(), titled("M1"));
    }
    // Without an editor page the panel keeps its titles to itself.
    TestPanel* alone = makePanel(2);
    // The window is a plain widget and not an editor page, so opening page 3 finds no module
    // button to retitle and the real page keeps "M1".
    alone->setCodeeditorWidget(window());
    alone->setBaseCurrentIndex(3);
    EXPECT_EQ(moduleButtonText(), titled("M1"));
}

// The form's button 2 opens the structure page for the current order. Its answer is inserted at
// once, with no question first, and the several lines go out as one text with the placeholder
// intact.
TEST_F(OrderPanelTest, TheStructurePageGetsTheBlockAndItsAnswerReplacesIt) {
    TestPanel* panel = makePanel(0);
    panel->orderCfg()->setOrderName("If");
    emit panel->orderCfg()->buttonClick(2);
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), panel->structCfg());
    EXPECT_EQ(panel->structCfg()->orderName(), "If");
    emit panel->structCfg()->apply("If a Then\n    <SMT>\nEndif");
    ASSERT_EQ(inserted_.size(), 1u);
    EXPECT_EQ(inserted_[0].text, "If a Then\n    <SMT>\nEndif");
    EXPECT_EQ(inserted_[0].rowType, 1);
    EXPECT_EQ(panel->stackedWidget()->currentWidget(), panel->orderCfg());
}

// The form's rows are put into the text at the positions given by the map, provided there are as
// many rows as positions.
TEST_F(OrderPanelTest, ConditionsAreReplacedFromTheLastOnlyWhenTheCountsAgree) {
    TestPanel* panel = makePanel(0);
    OrderCfgWidget* form = panel->orderCfg();
    form->setOrderName("While");
    addRow(form, qobjectTr("Condition"), "x > 10");
    addRow(form, qobjectTr("Condition"), "yy");
    // The keys are the offsets where the conditions start: in "While a < 1 and b Do" the first is
    // at 6 and "b" at 16. Since "x > 10" is one character longer than "a < 1", replacing the first
    // one first would move "b" to 17 and make its key wrong; working from the last avoids that.
    const QMap<int, QString> two{{6, "a < 1"}, {16, "b"}};
    QString text = "While a < 1 and b Do";
    panel->replaceOrderCondition(text, two);
    EXPECT_EQ(text, "While x > 10 and yy Do");

    // One position against the two rows still on the form: the text is left as it was and the
    // mismatch is logged.
    text = "While a < 1 Do";
    panel->replaceOrderCondition(text, {{6, "a < 1"}});
    EXPECT_EQ(text, "While a < 1 Do");
    EXPECT_EQ(
        countLines("[OrderEditerItem::replaceOrderCondition] Order Conditions Are Different With Text And "
                   "ChangeOrder"),
        1);
}

// Checks that the type tables are worked out from the program's types at each call and not kept
// from the time the panel was made.
TEST_F(OrderPanelTest, TheTypeTablesFollowTheProgramsTypesWhenAsked) {
    TestPanel* panel = makePanel(2);
    ObserverStringList& usedTypes = ProgramDataModel::getInstance()->varUseTypeModel().usedVarType();
    // The model is a singleton, so its list is kept to be put back. The checks in between use
    // EXPECT, which lets a failing run still reach that line.
    const QStringList saved = usedTypes.value();
    // Types the program got after the panel was made count; "Int", the type the form shows first,
    // is always taken by "=", and a type the checker cannot assign never is.
    usedTypes.set({"Float", "SignalGo"});
    const QStringList used = usedTypes.value();
    // Int comes first although the program does not use it, then Float; SignalGo is left out. The
    // key is an order type, and the list equals that of both sides of an assignment.
    EXPECT_EQ(panel->orderVarTypes().value(50), QStringList({"Int", "Float"}));
    EXPECT_EQ(panel->paraVarTypes().value(qobjectTr("Equal Target")), QStringList({"Int", "Float"}));
    EXPECT_EQ(panel->paraVarTypes().value(qobjectTr("Equal Source")), QStringList({"Int", "Float"}));
    EXPECT_EQ(panel->orderVarTypes().value(62), QStringList({"String", "Int", "Float", "Points"}));
    // Till accepts the program's types as they stand, SignalGo included, followed by four fixed
    // signal types.
    EXPECT_EQ(panel->paraVarTypes().value(qobjectTr("Till")),
              used + QStringList({"DI", "DO", "TPDI", "SignalGi"}));
    EXPECT_EQ(panel->paraVarTypes().value("Sense"), panel->paraVarTypes().value(qobjectTr("Condition")));
    // A parameter without an entry accepts no type, which is why Int was refused for Speed above.
    EXPECT_FALSE(panel->paraVarTypes().contains(qobjectTr("Speed")));
    usedTypes.set(saved);
    // The same panel shows the restored types at once, with nothing told to refresh.
    EXPECT_EQ(panel->paraVarTypes().value(qobjectTr("Till")),
              saved + QStringList({"DI", "DO", "TPDI", "SignalGi"}));
    // Form, variable creation, structure, expression and type chooser: indexes 0 to 4.
    EXPECT_EQ(panel->stackedWidget()->count(), 5);
    panel->showMainPage();
    EXPECT_EQ(panel->stackedWidget()->currentIndex(), 0);
}

}  // namespace
