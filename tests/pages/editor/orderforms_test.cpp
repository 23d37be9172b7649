// The order forms against the checker: a line read into the change page's form comes back as it
// stood (string constants holding ", ", single arguments with blanks), and what the add page's
// form proposes for "=" and WaitTime is code the checker takes: writable targets, a whole-number
// keypad where the checker wants a whole number, the types the form shows allowed.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "catalog/datatypecatalog.h"
#include "catalog/orders/ordermodel.h"
#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediteritem.h"
#include "pages/programdata/programdataselectwidget.h"
#include "program/checker/codeparser.h"
#include "program/model/programdatamodel.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/tipwindow.h"

namespace {

class FormPanel : public OrderEditerItem {
public:
    FormPanel(QWidget* parent, std::int32_t addMode) : OrderEditerItem(parent, addMode) {}
    void reloadOrder() override {}
};

// Row numbers are the editor's rows.
const QString kQuotedCommasModule = QStringLiteral(
    "Func main()\n"                                                                   // 0
    "    Print \"a, b\";\n"                                                           // 1
    "    Error \"bad, part\";\n"                                                      // 2
    "    AskQuestion n, \"Ready, go?\", \"Yes, go\", \"No\", \"A\", \"B\", \"C\";\n"  // 3
    "    WaitTime n + 1;\n"                                                           // 4
    "    Print \"with some blanks\";\n"                                               // 5
    "    AskQuestion n, \"a b\", \"c, d\", \"e\", \"f\", \"g\", \"h\", TimeMax 5;\n"  // 6
    "    Error \"one, two, three\";\n"                                                // 7
    "    <SMT>\n"                                                                     // 8
    "Endfunc");                                                                       // 9

using editortests::rowTexts;

// The checker's errors for the line put into a routine of its own in the motion thread's module;
// empty when the checker takes it.
QString checkedLine(const QString& line) {
    static int routine = 0;
    CodeParser parser(
        QStringLiteral("Func probe%1()\n    ").arg(++routine) + line + QStringLiteral("\nEndfunc\n"),
        QStringLiteral("T1"), QStringLiteral("M1"));
    return parser.checkBlocks().values().join(QLatin1Char('\n'));
}

class OrderFormsTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        buildDataTypeTable();
        folder_ = std::make_unique<ProjectFolder>();
        folder_->addThread("T1", true, {{"M1", kQuotedCommasModule}});
        folder_->open();
        model_ = ProgramDataModel::getInstance();
        ASSERT_TRUE(model_->insertVariable("Int", "n", 1, {"0", "0", "0"},
                                           QVariantList{QVariant(QStringList{"0"})}, true));
        TipWindow::getInstance()->clearDialogItems();
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { tips_.push_back(item); });
        editor_ = new CodeEditer(window(), 0);
        GlobalConfig::getInstance()->setValue({"global", "compileFile"}, "M1");
        editor_->loadCodeText(kQuotedCommasModule);
        ASSERT_EQ(Controller::getInstance()->getCodeEditer(), editor_);
        window()->show();
    }
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        folder_.reset();
        LinkedTest::TearDown();
    }
    void select(int row) {
        editor_->setCursorRow(row);
        editor_->setSelectRows({row}, false);
    }
    FormPanel* makePanel(std::int32_t addMode) {
        auto* panel = new FormPanel(window(), addMode);
        panel->buildPanel(":/image/svg/code/neworder.svg", "panel");
        panel->resize(320, 560);
        panel->show();
        return panel;
    }
    // The add page's form on the catalogue's order, the cursor on the module's placeholder.
    OrderCfgWidget* addForm(FormPanel* panel, const char* order) {
        select(8);
        int group = 0;
        int position = 0;
        EXPECT_TRUE(OrderModel::getInstance()->findOrder(order, group, position)) << order;
        panel->orderCfg()->loadAddWidget(group, position);
        EXPECT_EQ(panel->orderCfg()->orderName(), order);
        return panel->orderCfg();
    }
    // The keys typed into the row's line edit with keyboard entry on, from an empty field.
    static QString typed(CodeComboBox* row, const QString& keys) {
        row->setOpenEdit(true);
        QLineEdit* edit = row->comboBox()->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, keys);
        return edit->text();
    }

    std::unique_ptr<ProjectFolder> folder_;
    ProgramDataModel* model_ = nullptr;
    CodeEditer* editor_ = nullptr;
    std::vector<TipDialogItem> tips_;
};

TEST_F(OrderFormsTest, LinesComeBackFromTheChangePageAsTheyStood) {
    FormPanel* panel = makePanel(0);
    OrderCfgWidget* form = panel->orderCfg();
    const struct {
        int row;
        QStringList values;  // the shown rows' texts from the first on
    } cases[] = {
        {1, {"\"a, b\""}},
        {2, {"\"bad, part\""}},
        {3, {"n", "\"Ready, go?\"", "\"Yes, go\"", "\"No\"", "\"A\"", "\"B\"", "\"C\""}},
        {4, {"n + 1"}},
        {5, {"\"with some blanks\""}},
        {6, {"n", "\"a b\"", "\"c, d\"", "\"e\"", "\"f\"", "\"g\"", "\"h\"", "5"}},
        {7, {"\"one, two, three\""}},
    };
    for (const auto& c : cases) {
        const QString line = editor_->getRowsText(c.row, c.row).trimmed();
        SCOPED_TRACE(line.toStdString());
        select(c.row);
        ASSERT_TRUE(form->loadChangeWidget());
        EXPECT_EQ(rowTexts(form).mid(0, c.values.size()), c.values);
        EXPECT_EQ(form->getOrderText(), line);
    }
}

TEST_F(OrderFormsTest, AnAssignmentOffersOnlyWritableTargetsAndItsOutputPassesTheChecker) {
    FormPanel* panel = makePanel(2);
    OrderCfgWidget* form = addForm(panel, "=");
    ASSERT_EQ(form->visibleComboCount(), 2);
    CodeComboBox* target = form->visibleCombos()[0];
    EXPECT_EQ(form->dataTypeButton()->text(), "Int");
    EXPECT_FALSE(target->comboBox()->findText("ErrNo") >= 0) << "a predefined variable is no target";
    EXPECT_EQ(target->getCurrentText(), "n");
    const QString text = form->getOrderText();
    EXPECT_EQ(checkedLine(text).toStdString(), "") << text.toStdString();

    // The type the form shows is a type the chooser takes; one the program got after the panel was
    // made is taken too.
    ASSERT_TRUE(model_->insertVariable("Float", "f", 1, {"0", "0", "0"},
                                       QVariantList{QVariant(QStringList{"0"})}, true));
    for (const char* type : {"Int", "Float"}) {
        SCOPED_TRACE(type);
        tips_.clear();
        emit form->buttonClick(4);
        emit panel->dataSelect()->apply(type);
        EXPECT_TRUE(tips_.empty()) << tips_.back().text.toStdString();
        EXPECT_EQ(form->dataType(), type);
        const QString assigned = form->getOrderText();
        EXPECT_EQ(checkedLine(assigned).toStdString(), "") << assigned.toStdString();
        EXPECT_FALSE(form->visibleCombos()[0]->comboBox()->findText("ErrNo") >= 0);
    }
    // The source of an Int takes whole numbers from the keypad, of a Float decimals too.
    EXPECT_EQ(typed(form->visibleCombos()[1], "1.5"), "1.5");
    emit form->buttonClick(4);
    emit panel->dataSelect()->apply("Int");
    EXPECT_EQ(typed(form->visibleCombos()[1], "-1.5"), "-15");
}

TEST_F(OrderFormsTest, AWaitIsAWholeNumberOfMillisecondsTheCheckerTakes) {
    FormPanel* panel = makePanel(2);
    OrderCfgWidget* form = addForm(panel, "WaitTime");
    ASSERT_EQ(form->visibleComboCount(), 1);
    CodeComboBox* row = form->visibleCombos()[0];
    EXPECT_EQ(row->label()->text(), qobjectTr("%1 (%2)").arg(qobjectTr("waitTime"), qobjectTr("ms")) + ":");
    EXPECT_EQ(row->getParaName(), qobjectTr("waitTime")) << "the rules still see the parameter's name";
    EXPECT_FALSE(row->comboBox()->findText("ErrNo") >= 0) << "no error number as a time";
    EXPECT_EQ(form->getOrderText(), "WaitTime 1000;");
    EXPECT_EQ(checkedLine(form->getOrderText()).toStdString(), "");
    // The keypad takes no decimal point and no sign: the checker refuses both.
    EXPECT_EQ(typed(row, "1.5"), "15");
    EXPECT_EQ(typed(row, "-2"), "2");
    EXPECT_EQ(checkedLine(form->getOrderText()).toStdString(), "") << form->getOrderText().toStdString();

    // A row reused for another order loses the unit and the keypad's rule; Velset takes decimals.
    form = addForm(panel, "Velset");
    ASSERT_EQ(form->visibleCombos()[0], row);
    EXPECT_EQ(row->label()->text(), qobjectTr("Number") + ":");
    EXPECT_EQ(typed(row, "1.5"), "1.5");
    EXPECT_EQ(checkedLine(form->getOrderText()).toStdString(), "") << form->getOrderText().toStdString();
}

}  // namespace
