// The parameter form of one order, on the registered program editor over a project of its own:
// the rows' types and choices, a line read into the rows and composed back, the If and
// WaitCondition logic rows, the reused row pool and the confirmation. Every rule runs once in
// English and once with the Chinese translation, since the rules compare translated names.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <memory>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "catalog/datatypecatalog.h"
#include "catalog/orders/ordermodel.h"
#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/noteorderwidget.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediteritem.h"
#include "program/model/programdatamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "sim/controllersim.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/tipwindow.h"

namespace {

// Loads program lines into the parameter form, changes rows and compares the text composed from
// them, over a real editor, real variable tables and a linked simulator. SetUp puts one module in
// the editor that holds the line forms the tests need and declares the names it uses. A test
// selects rows first and then loads, because the load calls take no row and work on the editor's
// selection. Adding goes through loadAddWidget() with a catalogue position, changing through
// loadChangeWidget(). Block text is finished by the panel around the form, so the write-back tests
// use ChangePanel rather than a bare form.
class ChangePanel : public OrderEditerItem {
public:
    ChangePanel(QWidget* parent, std::int32_t addMode) : OrderEditerItem(parent, addMode) {}
    // Does nothing, so the form is loaded just where a test calls for it and the result of that
    // load can be checked.
    void reloadOrder() override {}
};

// Row numbers are the editor's rows of the module below.
const QString kOneOfEachFormModule = QStringLiteral(
    "Func main()\n"                                                // 0
    "    MoveJ P1, v100, z10, tool0, Find f1;\n"                   // 1
    "    MoveJ P1, v100, z10, tool0, Till c1, ProcessOut a, b;\n"  // 2
    "    MoveC P1, P2, v100, z10, tool0, Find f1;\n"               // 3
    "    WaitCondition a;\n"                                       // 4
    "    WaitCondition a or b, TimeMax 3;\n"                       // 5
    "    SetPallet 1, P1, P2, P3, 2, 3;\n"                         // 6
    "    SetPallet 1, P1, P2, P3, P4, 2, 3;\n"                     // 7
    "    Call sub1();\n"                                           // 8
    "    n = i + 1;\n"                                             // 9
    "    Label L1;\n"                                              // 10
    "    // look here\n"                                           // 11
    "    GetValue HD, 10, Int, n;\n"                               // 12
    "    SetDO Y1, true, ConstTime 5;\n"                           // 13
    "    For i From 1 To 10 Step 1 Do\n"                           // 14
    "        <SMT>\n"                                              // 15
    "    Endfor\n"                                                 // 16
    "    While n < 2 Do\n"                                         // 17
    "        <SMT>\n"                                              // 18
    "    Endwhile\n"                                               // 19
    "    If a Then\n"                                              // 20
    "        x = 1;\n"                                             // 21
    "    Elseif b and c Then\n"                                    // 22
    "    Else\n"                                                   // 23
    "    Endif\n"                                                  // 24
    "    MoveJ P1, v100, z10, tool0;\n"                            // 25
    "Endfunc\n"                                                    // 26
    "Func sub1()\n"                                                // 27
    "Endfunc\n"                                                    // 28
    "# outside");                                                  // 29

// Lines trimmed, empty ones dropped: the editor indents a block when it puts it in.
QStringList trimmedLines(const QString& text) {
    // Both sides of a comparison go through this, so it proves the words and the order of the
    // lines, not their indentation.
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines << line.trimmed();
        }
    }
    return lines;
}

// Names in the order the rows are shown. Pooled rows that are hidden do not appear, so a list
// comparison also proves that no extra row is on screen.
QStringList rowNames(const OrderCfgWidget* form) {
    QStringList names;
    for (CodeComboBox* row : form->visibleCombos()) {
        names << row->getParaName();
    }
    return names;
}

using editortests::rowTexts;

// Whether the row's menu holds the action and shows it.
bool actionShown(CodeComboBox* row, const char* action) {
    for (QAction* a : row->menuButton()->menu()->actions()) {
        if (a->text() == qobjectTr(action)) {
            return a->isVisible();
        }
    }
    // A missing action gives false just like a hidden one; hasAction() tells the two apart.
    return false;
}

// Looks for the entry alone, shown or not, by its text in the current language.
bool hasAction(CodeComboBox* row, const char* action) {
    for (QAction* a : row->menuButton()->menu()->actions()) {
        if (a->text() == qobjectTr(action)) {
            return true;
        }
    }
    return false;
}

// Builds the name of a row in an Elseif head: e counts the Elseif, n the comparison or logic word
// inside it. With untranslated text, elseifName(2, " Logic", 1) gives "Elseif2 Logic1". The blank
// before the part belongs to the translation key and must stay.
QString elseifName(int e, const char* part, int n) {
    return qobjectTr("Elseif") + QString::number(e) + qobjectTr(part) + QString::number(n);
}

// The parameter is the language: false runs a test in English, true in Chinese. Expected names
// therefore go through qobjectTr() at run time, while order names and program text stay as they
// are.
class OrderFormTest : public LinkedTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        // The language comes before the data type table and before any form, so both are made with
        // the names that the checks will ask for.
        ASSERT_TRUE(usePendantLanguage(GetParam()));
        buildDataTypeTable();
        folder_ = std::make_unique<ProjectFolder>();
        folder_->addThread("T1", true, {{"M1", kOneOfEachFormModule}});
        folder_->open();  // the module refers to names it does not declare; the tables are what counts
        model_ = ProgramDataModel::getInstance();
        QVariantList zeros;
        // A point is stored with 18 values, all zero here. The motion test relies on that: a saved
        // 12.5 can only come from the robot's position.
        for (int i = 0; i < 18; ++i) {
            zeros << QStringLiteral("0");
        }
        for (const char* point : {"P1", "P2", "P3", "P4"}) {
            ASSERT_TRUE(
                model_->insertVariable("Points", point, 1, {"0", "0", "0"}, QVariantList{zeros}, true));
        }
        // Condition rows have the type Bool and offer the Bool variables, so the names after Till
        // and Find have to be declared here as well as a, b and c.
        for (const char* flag : {"a", "b", "c", "c1", "f1"}) {
            ASSERT_TRUE(model_->insertVariable("Bool", flag, 1, {"0", "0", "0"},
                                               QVariantList{QVariant(QStringList{"false"})}, true));
        }
        for (const char* number : {"n", "i"}) {
            ASSERT_TRUE(model_->insertVariable("Int", number, 1, {"0", "0", "0"},
                                               QVariantList{QVariant(QStringList{"0"})}, true));
        }
        // One Speed variable of the project's own, so that a test can tell that the Speed row
        // offers more than the built-in names.
        ASSERT_TRUE(model_->insertVariable(
            "Speed", "vs", 1, {"0", "0", "0"},
            QVariantList{QVariant(QStringList{"5", "1", "10", "30", "30", "30", "30"})}, true));
        // Cleared before the connection is made, so tips_ starts with what the test itself causes.
        // The window is the context object of the connection, which ends with it.
        TipWindow::getInstance()->clearDialogItems();
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { tips_.push_back(item); });
        editor_ = new CodeEditer(window(), 0);
        GlobalConfig::getInstance()->setValue({"global", "compileFile"}, "M1");  // the open module
        editor_->loadCodeText(kOneOfEachFormModule);
        // Forms get just a parent and a mode, never an editor, so they have to find it through the
        // Controller. If another editor were registered, the selections made here would not reach
        // them.
        ASSERT_EQ(Controller::getInstance()->getCodeEditer(), editor_);
        window()->show();
    }
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        // The language belongs to the whole application, so it goes back to English for the tests
        // that follow.
        usePendantLanguage(false);
        folder_.reset();
        LinkedTest::TearDown();
    }
    // The editor's rows first..last selected, the cursor on the first, as the editor group does.
    void select(int first, int last) {
        editor_->setCursorRow(first);
        std::vector<int> rows;
        // Both ends count: select(14, 16) marks rows 14, 15 and 16, the whole For block from its
        // head to Endfor.
        for (int r = first; r <= last; ++r) {
            rows.push_back(r);
        }
        editor_->setSelectRows(rows, false);
    }
    // The form belongs to the window, so no test deletes it. It is shown at once because
    // isVisible() on its rows and buttons is false as long as a parent is hidden.
    OrderCfgWidget* makeForm(bool addMode) {
        auto* form = new OrderCfgWidget(window(), addMode);
        form->resize(300, 600);
        form->show();
        return form;
    }
    // The text the change page writes back for the loaded order.
    QString writeBack(ChangePanel* panel) {
        OrderCfgWidget* form = panel->orderCfg();
        // The type decides who composes the text: 1 is an If block, 2 a While, 3 a For, and the
        // rest are single lines.
        switch (form->orderType()) {
            case 1:
                // The segments hold the branches without the closing line, so Endif is added here.
                return form->ifSegments().join(QString()) + "Endif\n";
            case 2:
            case 3: {
                // This is a copy of the text as loaded. replaceOrderCondition() changes it in
                // place, putting the present row values into the head and leaving the body alone.
                QString text = form->orderText();
                panel->replaceOrderCondition(
                    text, form->orderType() == 2 ? form->whileFields() : form->forFields());
                return text;
            }
            default:
                // A single line is composed anew from its rows.
                return form->getOrderText();
        }
    }
    // Gives an empty text when no tip has come, so a comparison fails cleanly instead of reading
    // the back of an empty vector.
    QString lastTip() const { return tips_.empty() ? QString() : tips_.back().text; }

    std::unique_ptr<ProjectFolder> folder_;
    ProgramDataModel* model_ = nullptr;
    // Owned by the window, its parent.
    CodeEditer* editor_ = nullptr;
    // Tips in the order they came. A test clears it before a step whose tip must be new.
    std::vector<TipDialogItem> tips_;
};

// The generated name ends a test's full name, so a failure reads "/English" or "/Chinese" instead
// of a bare index.
INSTANTIATE_TEST_SUITE_P(Languages, OrderFormTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

TEST_P(OrderFormTest, TranslatedRowNamesKeepTheContainmentTheRulesRelyOn) {
    // Row names are told apart by one translated word inside another. These checks guard the
    // translation file: a wording that breaks them would give rows the wrong type or menu without
    // any error in the code.
    const QString condition = qobjectTr("Condition");
    const QString logic = qobjectTr("Logic");
    EXPECT_TRUE((qobjectTr("If Condition") + "1").contains(condition));
    EXPECT_TRUE(elseifName(1, " Condition", 1).contains(qobjectTr("Condition1")));
    // "Elseif1 Condition1" holds "Condition1" but must not hold "If Condition", or the rows of an
    // Elseif would be taken for those of the If head.
    EXPECT_FALSE(elseifName(1, " Condition", 1).contains(qobjectTr("If Condition")));
    EXPECT_TRUE(qobjectTr("waitCondition1").startsWith(qobjectTr("waitCondition")));
    EXPECT_TRUE(qobjectTr("waitCondition2").startsWith(qobjectTr("waitCondition")));
    for (const QString& name :
         {qobjectTr("If Logic") + "1", elseifName(2, " Logic", 1), qobjectTr("waitLogic")}) {
        // A logic row must be found by "Logic" and must not match "Condition" too, since a name
        // that matched both would fit the rules of both kinds of row.
        EXPECT_TRUE(name.contains(logic)) << name.toStdString();
        EXPECT_FALSE(name.contains(condition)) << name.toStdString();
    }
    // Add Logic makes the logic row's name out of the comparison's.
    QString made = qobjectTr("If Condition") + "1";
    // Only the word is exchanged and the number stays: "If Condition1" becomes "If Logic1".
    made.replace(condition, logic);
    EXPECT_EQ(made, qobjectTr("If Logic") + "1");
    made = elseifName(1, " Condition", 1);
    made.replace(condition, logic);
    EXPECT_EQ(made, elseifName(1, " Logic", 1));
}

TEST_P(OrderFormTest, TheSenseAndFindRowsTakeTheConditionTypesInBothLanguages) {
    auto* panel = new ChangePanel(window(), 0);
    const QStringList conditionTypes = panel->paraVarTypes().value(qobjectTr("Condition"));
    // value() gives an empty list for a name that is not there, so without this check the
    // comparisons below could pass on two misses.
    ASSERT_FALSE(conditionTypes.isEmpty());
    for (const char* name : {"Till", "Sense", "Find"}) {
        EXPECT_EQ(panel->paraVarTypes().value(qobjectTr(name)), conditionTypes) << name;
    }
}

TEST_P(OrderFormTest, ParameterTypesFollowTheOrderTableThenTheGeneralRules) {
    OrderCfgWidget* form = makeForm(true);
    struct Case {
        const char* order;
        QString name;
        QString type;
    };
    // The order decides before the name does: "Value" is Int under SetGOut but Bool under SetDO.
    // The numbered names check rules that work on part of a name, such as "PointNumber4" giving
    // Points. The names of SetGOut are written without translation, since that is how the order
    // uses them.
    const Case cases[] = {
        {"For", qobjectTr("Loop"), "Int"},
        {"Velset", qobjectTr("Number"), "Int"},
        {"ClockStop", qobjectTr("Var"), "Int"},
        {"SetPallet", qobjectTr("TrayNumber"), "Int"},
        {"SetPallet", qobjectTr("SubzoneNumber2"), "Int"},
        {"SetPallet", qobjectTr("PointNumber4"), "Points"},
        {"SetGOut", "Value", "Int"},
        {"SetGOut", "SignalOut", "SignalGo"},
        {"=", qobjectTr("Equal Target"), "Int"},
        {"AskQuestion", qobjectTr("TimeMax"), "Int"},
        {"AskQuestion", "Int" + qobjectTr("Var") + qobjectTr("Name"), "Int"},
        {"AskQuestion", qobjectTr("Out") + qobjectTr("Text"), "String"},
        {"If", qobjectTr("If Condition") + "1", "Bool"},
        {"If", qobjectTr("If Logic") + "1", "Logic"},
        {"If", elseifName(1, " Condition", 2), "Bool"},
        {"If", elseifName(1, " Logic", 1), "Logic"},
        {"While", qobjectTr("Condition"), "Bool"},
        {"MoveC", qobjectTr("TargetMidPos"), "Points"},
        {"MoveJ", qobjectTr("Points"), "Points"},
        {"MoveJ", qobjectTr("Speed"), "Speed"},
        {"Jump", qobjectTr("Arch"), "Arch"},
        {"MoveJ", qobjectTr("Zone"), "Zone"},
        {"MoveJ", qobjectTr("Tool"), "Tool"},
        {"MoveJ", qobjectTr("User"), "User"},
        {"MoveJ", qobjectTr("Till"), "Bool"},
        {"MoveJ", qobjectTr("Sense"), "Bool"},
        {"MoveJ", qobjectTr("Find"), "Bool"},
        {"MoveJ", qobjectTr("Singular"), "Int"},
        {"MoveJ", qobjectTr("ProcessOut"), qobjectTr("ProcessOut")},  // no rule: its own name
        {"SetDO", qobjectTr("SetOut"), "DO"},
        {"SetDO", qobjectTr("Value"), "Bool"},
        {"SetDO", qobjectTr("ConstTime"), "Int"},
        {"WaitTime", qobjectTr("waitTime"), "Int"},
        {"WaitCondition", qobjectTr("waitCondition1"), "Bool"},
        {"WaitCondition", qobjectTr("waitLogic"), "Logic"},
        {"WaitCondition", qobjectTr("waitCondition2"), "Bool"},
        {"WaitCondition", qobjectTr("TimeMax"), "Int"},
        {"GetValue", qobjectTr("StarAddr"), "Int"},
        {"GetValue", qobjectTr("RegisterType"), qobjectTr("RegisterType")},
        {"GetValue", qobjectTr("DataType"), qobjectTr("DataType")},
        {"ArcL", qobjectTr("Start and end arc para"), "Seamdata"},
        {"ArcL", qobjectTr("Main held para"), "Welddata"},
        {"ArcL", qobjectTr("Weave"), "Weavedata"},
        {"SetExtSys", qobjectTr("ExtSysSate"), "Bool"},
        {"SetExtSys", qobjectTr("ExtSysName"), qobjectTr("ExtSysName")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " / " + c.name.toStdString());
        // Sets just the order and loads no rows. paramType() reads this name, so it has to come
        // before each question.
        form->setOrderName(c.order);
        EXPECT_EQ(form->paramType(c.name), c.type);
    }
    // "=" and Print take the type of the data-type button.
    form->setOrderName("Print");
    EXPECT_EQ(form->paramType(qobjectTr("String")), qobjectTr("String"));
}

TEST_P(OrderFormTest, ParameterChoicesActionsAndKindsFollowTheOrderTable) {
    OrderCfgWidget* form = makeForm(true);
    struct Case {
        const char* order;
        QString name;
        int flags;
        int kind;
        bool plain;
        QStringList choices;  // each must be offered; {} checks nothing
    };
    // The same parameter can differ by its place: the first comparison of If and WaitCondition has
    // flags 7, the second 11. Further down, Add Logic is found on a first comparison and Delete
    // Condition on a second one. A row with flags 0, such as the logic word, is a pure choice from
    // a list, where "and" and "or" must both be offered.
    const Case cases[] = {
        {"If", qobjectTr("If Condition") + "1", 7, 1, false, {"a", "c1"}},
        {"If", qobjectTr("If Condition") + "2", 11, 1, false, {}},
        {"If", qobjectTr("If Logic") + "1", 0, 0, false, {"and", "or"}},
        {"While", qobjectTr("Condition"), 3, 1, false, {"b"}},
        {"For", qobjectTr("Loop"), 3, 2, false, {"n", "i"}},
        {"For", qobjectTr("EndValue"), 19, 4, false, {}},
        {"Call", qobjectTr("FuncName"), 0, 0, false, {"main", "sub1"}},
        {"MoveJ", qobjectTr("Points"), 3, 2, false, {"P1", "P4", "Here"}},
        {"MoveJ", qobjectTr("Tool"), 0, 3, false, {}},
        {"MoveJ", qobjectTr("Till"), 3, 1, false, {"f1"}},
        {"MoveJ", qobjectTr("Singular"), 19, 2, false, {}},
        {"MoveJ", qobjectTr("Speed"), 3, 2, false, {"vs"}},
        {"SetPallet", qobjectTr("TrayNumber"), 19, 3, false, {}},
        {"SetPallet", qobjectTr("PointNumber1"), 3, 2, false, {"P2"}},
        {"SetDO", qobjectTr("Value"), 0, 0, true, {"false", "true"}},
        {"SetDO", qobjectTr("ConstTime"), 19, 3, false, {"n"}},
        {"SetDO", qobjectTr("SetOut"), 0, 0, true, {}},
        {"SetGOut", "Value", 64, 3, false, {}},
        {"SetGOut", "SignalOut", 1, 0, false, {}},
        {"WaitTime", qobjectTr("waitTime"), 19, 3, false, {}},
        {"WaitCondition", qobjectTr("waitCondition1"), 7, 1, false, {"a"}},
        {"WaitCondition", qobjectTr("waitCondition2"), 11, 1, false, {}},
        {"WaitCondition", qobjectTr("waitLogic"), 0, 0, false, {"and", "or"}},
        {"WaitCondition", qobjectTr("TimeMax"), 19, 3, false, {}},
        {"=", qobjectTr("Equal Target"), 3, 2, false, {"n"}},
        {"=", qobjectTr("Equal Source"), 19, 4, false, {}},
        {"GetValue", qobjectTr("RegisterType"), 0, 0, false, {"HD", "M"}},
        {"GetValue", qobjectTr("DataType"), 0, 0, false, {"Int", "Float", "Bool"}},
        {"GetValue", qobjectTr("StarAddr"), 19, 3, false, {}},
        {"GetValue", qobjectTr("VarName"), 35, 3, true, {}},
        {"Print", qobjectTr("String"), 19, 2, false, {}},
        {"Error", qobjectTr("String"), 19, 3, false, {}},
        {"ClockStop", qobjectTr("Var"), 3, 3, false, {}},
        {"ClockStop", qobjectTr("ClockNumber"), 19, 3, false, {}},
        {"SetExtSys", qobjectTr("ExtSysName"), 0, 0, true, {"1", "2"}},
        {"GetCurCPos", qobjectTr("Points"), 3, 2, false, {"P3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " / " + c.name.toStdString());
        form->setOrderName(c.order);
        // The type comes from paramType() for the same order, as when the form builds a row, so an
        // error in the type rules shows here as wrong choices too.
        const OrderCfgWidget::ParamOptions o = form->paramOptions(c.name, form->paramType(c.name));
        EXPECT_EQ(o.flags, c.flags);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.plain, c.plain);
        for (const QString& choice : c.choices) {
            // Asks for membership rather than equality: the lists may also hold other names, and a
            // further entry must not fail the test.
            EXPECT_TRUE(o.choices.contains(choice))
                << choice.toStdString() << " in " << o.choices.join(",").toStdString();
        }
    }
}

TEST_P(OrderFormTest, ChangedLinesAreWrittenBackAsTheyStand) {
    auto* panel = new ChangePanel(window(), 0);
    panel->show();
    OrderCfgWidget* form = panel->orderCfg();
    struct Case {
        int first;
        int last;
    };
    // Blocks are selected whole, head to end line: 14 to 16 is the For, 17 to 19 the While, 20 to
    // 24 the If. The other cases are single rows.
    const Case cases[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
                          {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12},
                          {13, 13}, {14, 16}, {17, 19}, {20, 24}, {25, 25}};
    for (const Case& c : cases) {
        const QString line = editor_->getRowsText(c.first, c.last);
        SCOPED_TRACE(line.toStdString());
        select(c.first, c.last);
        // Fatal, because after a refused load the comparison below would be made with whatever the
        // form held before.
        ASSERT_TRUE(form->loadChangeWidget());
        // No row was touched, so reading a line and composing it again must give the same words. A
        // parameter lost or doubled on the way shows here.
        EXPECT_EQ(trimmedLines(writeBack(panel)), trimmedLines(line));
        EXPECT_EQ(form->titleLabel()->text(),
                  qobjectTr("Change Line%1:").arg(c.first + 1) + editor_->getSelectOrderName());
    }
}

TEST_P(OrderFormTest, ReadLinesFillTheirRowsAndOptionalBoxes) {
    OrderCfgWidget* form = makeForm(false);
    struct Case {
        int row;
        QStringList texts;   // rows 0.. as shown
        QList<int> checked;  // rows whose "Optional Para" box is ticked
    };
    // Optional parameters keep a fixed place whether the line has them or not. MoveJ has four
    // plain rows, then Till at 4, Sense at 5 and Find at 6, so "Find f1" ticks row 6 while "Till
    // c1" ticks row 4. MoveC has a point more but no Sense, so its Find is at 6 as well.
    const Case cases[] = {
        {1, {"P1", "v100", "z10", "tool0"}, {6}},
        {2, {"P1", "v100", "z10", "tool0", "c1"}, {4, 9, 10}},
        {3, {"P1", "P2", "v100", "z10", "tool0"}, {6}},
        {4, {"a"}, {}},
        {5, {"a", "or", "b", "3"}, {3}},
        {6, {"1", "P1", "P2", "P3", "2", "3"}, {}},
        {7, {"1", "P1", "P2", "P3", "2", "3", "P4"}, {6}},
        {8, {"sub1"}, {}},
        {9, {"n", "i + 1"}, {}},
        {12, {"HD", "10", "Int", "n"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editor_->getRowsText(c.row, c.row).toStdString());
        select(c.row, c.row);
        ASSERT_TRUE(form->loadChangeWidget());
        const QStringList shown = rowTexts(form);
        // A form may show more rows than the line has arguments, the unticked optional ones, so
        // only the leading texts are compared.
        ASSERT_GE(shown.size(), c.texts.size());
        // The rows need not follow the line: in "SetPallet 1, P1, P2, P3, P4, 2, 3" the optional
        // fourth point is shown last, after 2 and 3, as row 6.
        EXPECT_EQ(shown.mid(0, c.texts.size()), c.texts);
        const std::vector<CodeComboBox*> rows = form->visibleCombos();
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            // Runs over all visible rows, also those past the listed texts, so a box ticked by
            // mistake is found anywhere in the form.
            EXPECT_EQ(rows[static_cast<std::size_t>(i)]->isOptionalChecked(), c.checked.contains(i))
                << "row " << i;
        }
    }
    // The Find line: Till and Sense were filled in as empty, Find holds f1.
    select(1, 1);
    // Forgets the loaded row, so the next load really reads the line instead of being turned down
    // as unchanged.
    form->clearLoaded();
    ASSERT_TRUE(form->loadChangeWidget());
    EXPECT_EQ(form->visibleComboCount(), 11);
    EXPECT_EQ(form->visibleCombos()[6]->getCurrentText(), "f1");
    // MoveC has no Sense: only Till is filled in before its Find.
    select(3, 3);
    ASSERT_TRUE(form->loadChangeWidget());
    // The argument list keeps the keyword, while the row shows the bare value. Index 6 also proves
    // the filling: the line itself gives five arguments before Find, and the empty Till takes
    // index 5.
    EXPECT_EQ(form->argValues().at(6), "Find f1");
    EXPECT_EQ(form->visibleCombos()[6]->getCurrentText(), "f1");
    // The short WaitCondition shows its comparison and TimeMax only.
    select(4, 4);
    ASSERT_TRUE(form->loadChangeWidget());
    // Without a second comparison the rows for the logic word and waitCondition2 are left out, not
    // shown empty.
    EXPECT_EQ(rowNames(form), QStringList({qobjectTr("waitCondition1"), qobjectTr("TimeMax")}));
    // "=" takes the type of its target.
    select(9, 9);
    ASSERT_TRUE(form->loadChangeWidget());
    // SetUp declared n as Int, and that entry is what the type is found by.
    EXPECT_EQ(form->dataType(), "Int");
    EXPECT_EQ(form->dataTypeButton()->text(), "Int");
    // With the program's style the type is a button of its own, sized for a finger and its word.
    {
        ASSERT_TRUE(applyProgramStyleSheet());
        // A new style sheet changes sizes through posted layout requests, and one layout pass can
        // post the next. Several rounds let the sizes settle before they are measured.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        QPushButton* type = form->dataTypeButton();
        if (type->isVisible()) {
            EXPECT_GE(type->width(), 96);
            EXPECT_GE(type->height(), 36);
            EXPECT_EQ(QFontInfo(type->font()).pixelSize(), 18);
            // Measured with the button's own font and text, so the word fits with 24 pixels to
            // spare in both languages.
            EXPECT_GE(type->width(), type->fontMetrics().horizontalAdvance(type->text()) + 24);
        } else {
            // Reported without leaving the function: a fatal check here would skip the reset below
            // and leave the style sheet on the application for later tests.
            ADD_FAILURE() << "the data type button of \"=\" is not shown";
        }
        qApp->setStyleSheet(QString());
    }
    // Label and comment show their own field and no rows.
    select(10, 10);
    ASSERT_TRUE(form->loadChangeWidget());
    EXPECT_EQ(form->visibleComboCount(), 0);
    EXPECT_EQ(form->labelText(), "L1");
    select(11, 11);
    ASSERT_TRUE(form->loadChangeWidget());
    EXPECT_EQ(form->visibleComboCount(), 0);
    // The slashes belong to the program line, not to the note.
    EXPECT_EQ(form->noteWidget()->noteText(), "look here");
}

TEST_P(OrderFormTest, ChangedRowsAreWrittenInPlace) {
    auto* panel = new ChangePanel(window(), 0);
    panel->show();
    OrderCfgWidget* form = panel->orderCfg();
    struct Case {
        int first;
        int last;
        int row;
        const char* value;
        const char* expected;  // the block's first line, or the line
    };
    // Each row index counts the visible rows from 0. In the If block they are a, b, and, c, so row
    // 3 is the c of the Elseif head and row 0 the If condition. In the For head they are i, 1, 10,
    // 1, so row 2 is the end value. Row 10 of the MoveJ is the second ProcessOut argument.
    const Case cases[] = {
        {14, 16, 2, "20", "For i From 1 To 20 Step 1 Do"},
        {17, 19, 0, "n > 5", "While n > 5 Do"},
        {20, 24, 3, "d", "Elseif b and d Then"},
        {20, 24, 0, "a == b", "If a == b Then"},
        {2, 2, 10, "c", "MoveJ P1, v100, z10, tool0, Till c1, ProcessOut a, c;"},
        {5, 5, 1, "and", "WaitCondition a and b, TimeMax 3;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        select(c.first, c.last);
        // The editor's text never changes here, and the If block comes twice in a row. Without
        // this the second load would be refused, and the form would still hold the "d" of the case
        // before.
        form->clearLoaded();
        ASSERT_TRUE(form->loadChangeWidget());
        form->visibleCombos().at(static_cast<std::size_t>(c.row))->setCurrentText(c.value, false);
        // Looks for one line among those written back, since a block also brings its body and end
        // lines.
        EXPECT_TRUE(trimmedLines(writeBack(panel)).contains(c.expected)) << writeBack(panel).toStdString();
    }
    // Unticking an optional row leaves its argument out.
    select(13, 13);
    ASSERT_TRUE(form->loadChangeWidget());
    form->visibleCombos()[2]->setOptionalChecked(false);
    // The comma goes with the argument: "SetDO Y1, true, ConstTime 5;" must not leave one behind.
    EXPECT_EQ(form->getOrderText(), "SetDO Y1, true;");
}

TEST_P(OrderFormTest, TheSameRowIsNotReadAgainUntilItsTextChanges) {
    OrderCfgWidget* form = makeForm(false);
    select(25, 25);
    ASSERT_TRUE(form->loadChangeWidget());
    // A mark the editor does not know: a second reading of the line would set the row back to P1,
    // so P2 shows that the user's change was kept.
    form->visibleCombos()[0]->setCurrentText("P2", false);
    select(25, 25);
    EXPECT_FALSE(form->loadChangeWidget()) << "same row, same text";
    EXPECT_EQ(form->visibleCombos()[0]->getCurrentText(), "P2");
    // Loading another row in between replaces what the form remembers, so row 25 is read afresh
    // afterwards and the unsaved P2 gives way to P1.
    select(1, 1);
    ASSERT_TRUE(form->loadChangeWidget());
    select(25, 25);
    ASSERT_TRUE(form->loadChangeWidget());
    EXPECT_EQ(form->visibleCombos()[0]->getCurrentText(), "P1");
    // A row that holds no order shows the "no order line" view and forgets the order.
    select(26, 26);
    // Row 26 is Endfunc, which ends the routine and has nothing to set.
    EXPECT_FALSE(form->loadChangeWidget());
    EXPECT_EQ(form->pageStack()->currentIndex(), 1);
    EXPECT_EQ(form->loadedRow(), -1);
    EXPECT_TRUE(form->orderName().isEmpty());
}

TEST_P(OrderFormTest, ABlockHeadWithoutItsWordsIsNotRead) {
    // Written back, such a head would lose or double its text.
    editor_->loadCodeText(
        "Func main()\n"
        "    For i From 1 Do\n"
        "        <SMT>\n"
        "    Endfor\n"
        "    While n < 2\n"
        "        x = 1; // Do\n"
        "    Endwhile\n"
        "    For i From 1 To 3 Step 1 Do // To 9\n"
        "        <SMT>\n"
        "    Endfor\n"
        "Endfunc");
    OrderCfgWidget* form = makeForm(false);
    // The For at row 1 has no To, and the While at row 4 no Do in its head. The "Do" in the
    // comment of the While body must not stand in for it. Each block is three rows long, hence
    // first + 2.
    for (int first : {1, 4}) {
        SCOPED_TRACE(first);
        select(first, first + 2);
        EXPECT_FALSE(form->loadChangeWidget());
        EXPECT_EQ(form->pageStack()->currentIndex(), 1);
        // The refusal must also take away rows of an earlier load, or they could be edited with no
        // order behind them.
        EXPECT_EQ(form->visibleComboCount(), 0);
        EXPECT_EQ(form->loadedRow(), -1);
    }
    // Keywords after the head's own ones (here in its comment) are not taken for them.
    select(7, 9);
    ASSERT_TRUE(form->loadChangeWidget());
    // The third row would show 9 instead of 3 if the "To 9" in the comment were taken for the end
    // value.
    EXPECT_EQ(rowTexts(form), QStringList({"i", "1", "3", "1"}));
}

TEST_P(OrderFormTest, IfBlocksGiveOneRowPerComparisonAndLogicWordAtTheirPositions) {
    OrderCfgWidget* form = makeForm(false);
    select(20, 24);
    ASSERT_TRUE(form->loadChangeWidget());
    // The If head has one comparison and the Elseif head two with a word between them, which makes
    // four rows. Else has no condition and so no row.
    EXPECT_EQ(rowNames(form), QStringList({qobjectTr("If Condition") + "1", elseifName(1, " Condition", 1),
                                           elseifName(1, " Logic", 1), elseifName(1, " Condition", 2)}));
    EXPECT_EQ(rowTexts(form), QStringList({"a", "b", "and", "c"}));
    const QString text = form->orderText();
    // A key is the offset of a word in the order's text. If the key and the word drifted apart, a
    // changed value would be put in the wrong place.
    for (auto it = form->ifConditions().constBegin(); it != form->ifConditions().constEnd(); ++it) {
        EXPECT_EQ(text.mid(it.key(), it.value().size()), it.value()) << it.key();
    }
    // One segment for each branch, body included, cut where the next head begins. Endif belongs to
    // none of them, which is why writeBack() adds it.
    EXPECT_EQ(form->ifSegments(),
              QStringList({"If a Then\n        x = 1;\n", "Elseif b and c Then\n", "Else\n"}));
    const std::vector<CodeComboBox*> rows = form->visibleCombos();
    // Add Logic is offered on a head with one comparison. The Elseif head already has its two, so
    // the entry is hidden there, and the second comparison can be deleted instead.
    EXPECT_TRUE(actionShown(rows[0], "Add Logic"));
    EXPECT_FALSE(actionShown(rows[1], "Add Logic"));
    EXPECT_TRUE(hasAction(rows[3], "Delete Condition"));
    EXPECT_TRUE(form->editStructButton()->isVisible());

    // A nested block stays body text; "Ifx" is no If; an Elseif indented apart keeps its place.
    const QString nested = QStringLiteral(
        "If a Then\n"
        "    If b Then\n"
        "        Ifx = 1;\n"
        "    Elseif c Then\n"
        "    Endif\n"
        "  Elseif d or e Then\n"
        "Endif");
    QStringList names;
    // Works on any text given to it, without the editor, and fills names as it goes.
    form->findIfCondition(nested, names);
    EXPECT_EQ(names, QStringList({qobjectTr("If Condition") + "1", elseifName(1, " Condition", 1),
                                  elseifName(1, " Logic", 1), elseifName(1, " Condition", 2)}));
    // The words come in text order and leave out b and c, which belong to the inner If.
    EXPECT_EQ(form->ifConditions().values(), QStringList({"a", "d", "or", "e"}));
    for (auto it = form->ifConditions().constBegin(); it != form->ifConditions().constEnd(); ++it) {
        // The offsets count from the start of the whole text, inner lines included: the first "a"
        // has key 3, right after "If ".
        EXPECT_EQ(nested.mid(it.key(), it.value().size()), it.value()) << it.key();
    }
    // The inner If with its Elseif and Endif all stays in the first segment. The outer "Elseif d
    // or e" is the second one, although its two blanks match neither If.
    EXPECT_EQ(form->ifSegments().size(), 2);
    EXPECT_TRUE(form->ifSegments().at(0).contains("Ifx = 1;"));
    EXPECT_TRUE(form->ifSegments().at(0).contains("    Endif\n"));
}

TEST_P(OrderFormTest, AddLogicAndDeleteConditionOnIfAndWaitCondition) {
    OrderCfgWidget* form = makeForm(false);
    select(20, 24);
    ASSERT_TRUE(form->loadChangeWidget());
    CodeComboBox* first = form->visibleCombos()[0];
    // The number names the menu entry, as if it had been chosen: 2 adds a logic word, 3 deletes a
    // condition.
    emit first->buttonClick(2);
    // Two rows are put in right behind the first, the logic word and the new comparison, and the
    // rows of the Elseif move down by two.
    EXPECT_EQ(rowNames(form).mid(0, 4),
              QStringList({qobjectTr("If Condition") + "1", qobjectTr("If Logic") + "1",
                           qobjectTr("If Condition") + "2", elseifName(1, " Condition", 1)}));
    EXPECT_FALSE(actionShown(first, "Add Logic"));
    CodeComboBox* second = form->visibleCombos()[2];
    second->setCurrentText("c1", false);
    // The logic row was not touched, so "and" is what it starts with.
    EXPECT_EQ(form->ifSegments().at(0), "If a and c1 Then\n        x = 1;\n");
    // Deleting the comparison takes its logic word along: six rows go back to four, and the text
    // loses " and c1" as a whole.
    emit second->buttonClick(3);
    EXPECT_EQ(form->visibleComboCount(), 4);
    EXPECT_EQ(rowNames(form).at(1), elseifName(1, " Condition", 1));
    // With one comparison left, the head can be extended again.
    EXPECT_TRUE(actionShown(first, "Add Logic"));
    EXPECT_EQ(form->ifSegments().at(0), "If a Then\n        x = 1;\n");

    select(4, 4);
    ASSERT_TRUE(form->loadChangeWidget());
    // The load has filled the rows for another order, so the first one is asked for again instead
    // of relying on the old pointer.
    first = form->visibleCombos()[0];
    EXPECT_TRUE(actionShown(first, "Add Logic"));
    emit first->buttonClick(2);
    EXPECT_EQ(rowNames(form), QStringList({qobjectTr("waitCondition1"), qobjectTr("waitLogic"),
                                           qobjectTr("waitCondition2"), qobjectTr("TimeMax")}));
    form->visibleCombos()[2]->setCurrentText("b", false);
    // TimeMax is shown but its box is not ticked, so it is not written.
    EXPECT_EQ(form->getOrderText(), "WaitCondition a and b;");
    emit form->visibleCombos()[2]->buttonClick(3);
    EXPECT_EQ(rowNames(form), QStringList({qobjectTr("waitCondition1"), qobjectTr("TimeMax")}));
    EXPECT_EQ(form->getOrderText(), "WaitCondition a;");
    // A null row only logs.
    form->addLogic(nullptr);
    form->deleteCondition(nullptr);
    EXPECT_EQ(form->visibleComboCount(), 2);
}

TEST_P(OrderFormTest, RowsAreReusedAndOnlyTheMissingOnesMade) {
    OrderCfgWidget* form = makeForm(true);
    select(25, 25);
    int group = 0;
    int position = 0;
    std::vector<CodeComboBox*> pool;
    struct Case {
        const char* order;
        int shown;
        int made;
    };
    // made counts the rows that exist, shown or hidden. GetValue makes 4, SetExtSys shows 2 of
    // them and keeps the rest, and ArcLStart needs 6 and so makes just 2 more.
    const Case cases[] = {{"GetValue", 4, 4}, {"SetExtSys", 2, 4}, {"ArcLStart", 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // Writes the order's place in the catalogue to group and position, which loadAddWidget()
        // takes instead of a name.
        ASSERT_TRUE(OrderModel::getInstance()->findOrder(c.order, group, position));
        form->loadAddWidget(group, position);
        EXPECT_EQ(form->orderName(), c.order);
        EXPECT_EQ(form->visibleComboCount(), c.shown);
        EXPECT_EQ(form->managedCount(), c.made);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            // Compares addresses: a row deleted and made again would pass the count but fail here.
            // In the first round the pool is empty and nothing is compared.
            EXPECT_EQ(form->managedAt(static_cast<int>(i)), pool[i]) << "row " << i << " reused";
        }
        pool.assign(form->managedWidgets().begin(), form->managedWidgets().end());
        EXPECT_EQ(form->titleLabel()->text(), qobjectTr("add :") + c.order);
    }
}

TEST_P(OrderFormTest, RegisterRowsFollowTheRegisterType) {
    OrderCfgWidget* form = makeForm(true);
    select(25, 25);
    int group = 0;
    int position = 0;
    ASSERT_TRUE(OrderModel::getInstance()->findOrder("GetValue", group, position));
    form->loadAddWidget(group, position);
    const std::vector<CodeComboBox*> rows = form->visibleCombos();
    ASSERT_EQ(rows.size(), 4u);
    rows[0]->setCurrentText("M", true);
    // The form refreshes the rows below on this signal, so it is sent by hand. Row 2 holds the
    // data type, row 3 the variable that takes the value.
    emit rows[0]->changeCurText("M");
    EXPECT_EQ(rows[2]->comboBox()->count(), 1);
    EXPECT_EQ(rows[2]->getCurrentText(), "Bool");
    EXPECT_EQ(rows[3]->getParaType(), "Bool");
    // "a" is one of the Bool variables from SetUp, so the list was filled again for the new type,
    // not just relabelled.
    EXPECT_NE(rows[3]->comboBox()->findText("a"), -1);
    // The row's own text is not set to HD here, so the refresh has to go by the text the signal
    // carries.
    emit rows[0]->changeCurText("HD");
    QStringList offered;
    for (int i = 0; i < rows[2]->comboBox()->count(); ++i) {
        offered << rows[2]->comboBox()->itemText(i);
    }
    EXPECT_EQ(offered, QStringList({"Int", "Float", "Points"}));
    // The first type offered becomes the chosen one, and the variable row follows it to Int.
    EXPECT_EQ(rows[3]->getParaType(), "Int");
    EXPECT_NE(rows[3]->comboBox()->findText("n"), -1);
}

TEST_P(OrderFormTest, TheConfirmationRefusesWhatWouldWriteABrokenOrder) {
    OrderCfgWidget* form = makeForm(true);
    // This signal is how the form hands an order on. Its count staying at 0 is the proof of a
    // refusal; a tip alone would not be.
    QSignalSpy confirmed(form, &OrderCfgWidget::buttonClick);
    const QString empty = qobjectTr("Drop down box detection is empty.");
    int group = 0;
    int position = 0;

    // An empty row.
    select(25, 25);
    ASSERT_TRUE(OrderModel::getInstance()->findOrder("WaitTime", group, position));
    form->loadAddWidget(group, position);
    // Empties the edit field of the box itself, as a user can by deleting the text.
    form->visibleCombos()[0]->comboBox()->setEditText(QString());
    form->affirmButton()->click();
    EXPECT_EQ(lastTip(), empty);
    EXPECT_EQ(tips_.back().type, 5);
    EXPECT_EQ(tips_.back().title, qobjectTr("Add Order"));
    EXPECT_EQ(confirmed.count(), 0);

    // A Call that makes no text is never handed on.
    tips_.clear();
    // Changes just the name. The rows are still those of WaitTime, so no function name is there to
    // make a Call from.
    form->setOrderName("Call");
    form->affirmButton()->click();
    EXPECT_EQ(lastTip(), empty);
    EXPECT_EQ(confirmed.count(), 0);

    // A label before every routine, then with a name that is no identifier, then a good one.
    ASSERT_TRUE(OrderModel::getInstance()->findOrder("Label", group, position));
    // The extra first line pushes "Func main()" to row 1, so the cursor on row 0 has no routine
    // above it to hold the label.
    editor_->loadCodeText("# head\n" + kOneOfEachFormModule);
    select(0, 0);
    form->loadAddWidget(group, position);
    form->affirmButton()->click();
    EXPECT_EQ(lastTip(), qobjectTr("No Func before cursor position."));
    EXPECT_EQ(confirmed.count(), 0);
    // The plain module again, where row 25 lies inside main() and a label is allowed.
    editor_->loadCodeText(kOneOfEachFormModule);
    select(25, 25);
    form->loadAddWidget(group, position);
    EXPECT_FALSE(form->labelText().isEmpty()) << "a proposed name";
    form->labelEdit()->setText("1bad");
    // Emptied so that the check below can only be met by a tip from this click.
    tips_.clear();
    form->affirmButton()->click();
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(confirmed.count(), 0);
    form->labelEdit()->setText("Tab7");
    form->affirmButton()->click();
    // The refused clicks before left no trace: this is the first signal in the whole test.
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(form->getOrderText(), "Label Tab7;");

    // A comment confirms without the row check.
    ASSERT_TRUE(OrderModel::getInstance()->findOrder("//", group, position));
    form->loadAddWidget(group, position);
    form->noteWidget()->setText("done");
    form->affirmButton()->click();
    EXPECT_EQ(confirmed.count(), 2);
    EXPECT_EQ(form->getOrderText(), "// done");
}

TEST_P(OrderFormTest, AnAddedMotionProposesAFreePointMadeOnceOnConfirming) {
    std::string why;
    // 12.5 is the mark looked for in the saved point further down; a point made from default zeros
    // would not pass.
    ASSERT_TRUE(sim_->setVariable("robCurrentPos", "[12.5, -3, 100, 1.5, 2, 3]", &why)) << why;
    setLinkState(2);
    OrderCfgWidget* form = makeForm(true);
    QSignalSpy confirmed(form, &OrderCfgWidget::buttonClick);
    select(25, 25);
    int group = 0;
    int position = 0;
    ASSERT_TRUE(OrderModel::getInstance()->findOrder("MoveJ", group, position));
    form->loadAddWidget(group, position);
    const QString proposed = form->autoPointName();
    ASSERT_TRUE(proposed.startsWith("P"));
    // So far the name is just a proposal. Nothing is in the table until the user confirms, so
    // leaving the form makes no stray point.
    EXPECT_FALSE(model_->isVarOfType(proposed, "Points"));
    CodeComboBox* point = form->visibleCombos()[0];
    EXPECT_EQ(point->getCurrentText(), proposed);
    for (const char* existing : {"P1", "P2", "P3", "P4"}) {
        EXPECT_NE(point->comboBox()->findText(existing), -1) << existing;
    }
    form->affirmButton()->click();
    // The point waits for a status read that began after the tap; a second tap meanwhile does nothing.
    form->affirmButton()->click();
    // The reply does not arrive by itself here: each round pumps the command manager until the
    // status read is in and the waiting confirmation goes out.
    ASSERT_TRUE(waitFor([&] {
        robot_->cmdMgr()->pump();
        return confirmed.count() > 0;
    }));
    // Exactly one, although the button was tapped twice: the tap during the wait must not queue a
    // second order.
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_TRUE(model_->isVarOfType(proposed, "Points"));
    // The value is a list with one entry here, itself a list of strings whose first item is the
    // first number of the robot's position.
    const QVariantList value = model_->getJsonValue({"Points", proposed, "Value"}, 0).toList();
    ASSERT_FALSE(value.isEmpty());
    EXPECT_EQ(value[0].toStringList().value(0), "12.5") << "where the robot stands";
    EXPECT_TRUE(form->getOrderText().startsWith("MoveJ " + proposed + ", "));
    // A second confirmation makes nothing more and still goes on.
    form->affirmButton()->click();
    // Counted straight after the click with no pumping: the point exists by now, so there is no
    // status read to wait for.
    EXPECT_EQ(confirmed.count(), 2);
    // An existing point makes nothing.
    form->loadAddWidget(group, position);
    // The earlier proposal is taken, so a new load proposes another name. It is kept to prove
    // below that choosing P2 instead does not create it.
    const QString next = form->autoPointName();
    form->visibleCombos()[0]->setCurrentText("P2", true);
    form->affirmButton()->click();
    EXPECT_EQ(confirmed.count(), 3);
    EXPECT_FALSE(model_->isVarOfType(next, "Points"));
}

// A class of its own so that the picture test gets its own instantiation and does not run once for
// each language.
class OrderFormGallery : public OrderFormTest {};

// One value is enough, since the test itself renders both languages.
INSTANTIATE_TEST_SUITE_P(Sheet, OrderFormGallery, ::testing::Values(false));

TEST_P(OrderFormGallery, GallerySheetOfTheOrderForm) {
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        GallerySheet sheet(qobjectTr("Edit Order"));
        struct Shot {
            bool addMode;
            const char* order;  // add mode: the catalogue's order
            int first;          // change mode: the editor's rows
            int last;
        };
        // In change mode the rows decide what is loaded, and the order text is just the caption on
        // the sheet. In add mode the order is looked up and the rows merely place the cursor.
        const Shot shots[] = {{true, "MoveJ", 25, 25}, {false, "If", 20, 24}, {false, "WaitCondition", 5, 5},
                              {true, "Label", 25, 25}, {false, "//", 11, 11}, {false, "=", 9, 9}};
        for (const Shot& shot : shots) {
            QWidget* holder = whiteHolder(host, 320, 560);
            auto* form = new OrderCfgWidget(holder, shot.addMode);
            form->setGeometry(10, 10, 300, 540);
            select(shot.first, shot.last);
            if (shot.addMode) {
                int group = 0;
                int position = 0;
                // A failed check here leaves the lambda, not the test, so the sheet of that
                // language is not saved while the other one can still be made.
                ASSERT_TRUE(OrderModel::getInstance()->findOrder(shot.order, group, position));
                form->loadAddWidget(group, position);
            } else {
                ASSERT_TRUE(form->loadChangeWidget());
            }
            sheet.add(shot.order, holder);
        }
        // The suffix keeps the sheets of the two languages apart; without it the second would
        // overwrite the first.
        EXPECT_TRUE(sheet.save("order-form" + suffix));
    });
}

}  // namespace
