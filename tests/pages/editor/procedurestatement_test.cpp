// The procedure statement panel over a project of its own: the project's variables by type
// without the controller's predefined names, the count under a search text, the rows following
// the program-data model, and the variable editor opened in the panel with the editor page's
// module button as its way back.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <memory>

#include "app/main/controller.h"
#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/codevariablebutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/procedurestatementwidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "program/model/programdatamodel.h"
#include "tests/support/taps.h"
#include "widgets/codeprocedurestatementscrollareawidget.h"

namespace {

// Linked: the editor page shows, and is operable only while the controller runs.
class ProcedureStatementTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        folder_ = std::make_unique<ProjectFolder>();
        folder_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        buildDataTypeTable();
        ASSERT_TRUE(folder_->open());
        model_ = ProgramDataModel::getInstance();
        // Types given out of their natural order, names of mixed case.
        struct Var {
            const char* type;
            const char* name;
            QVariant value;
        };
        const Var vars[] = {
            {"String", "s1", QVariantList{QVariantList{"<b>hello</b>"}}},
            {"Int", "countB", QVariantList{QVariantList{"7"}}},
            {"Float", "f1", QVariantList{QVariantList{"1.5"}}},
            {"Int", "countA", QVariantList{QVariantList{"3"}, QVariantList{"4"}}},
            {"Bool", "flag", QVariantList{QVariantList{"true"}}},
        };
        for (const Var& var : vars) {
            const QStringList dims{var.value.toList().size() > 1 ? "2" : "0", "0", "0"};
            ASSERT_TRUE(model_->insertVariable(var.type, var.name, 1, dims, var.value, true)) << var.name;
        }
        editor_ = new CodeEditer(window(), 0);
        ASSERT_EQ(Controller::getInstance()->getCodeEditer(), editor_);
        page_ = std::make_unique<CodeeditorWidget>(0, 1);
        // Its contents come with the first show; built now, as the page the panels belong to.
        page_->buildContents();
        page_->setModuleName("M1");
        window()->resize(500, 900);
        window()->show();
        // Shown and operable as on the pendant, where its module button leads back from a panel.
        setRights(~0ULL);
        setLinkState(2);
        page_->show();
    }
    void TearDown() override {
        page_.reset();
        LinkedTest::TearDown();
        folder_.reset();
    }
    ProcedureStatementWidget* makePanel() {
        auto* panel = new ProcedureStatementWidget(window());
        panel->setCodeeditorWidget(page_.get());
        panel->setGoBackFunction([this] { ++backs_; });
        panel->buildPanel(":/image/svg/code/order_statement.svg", "appStatement");
        panel->setGeometry(0, 0, 500, 900);
        return panel;
    }
    static QStringList column(const ProcedureStatementWidget* panel, int index) {
        QStringList texts;
        for (const QStringList& row : panel->list()->rows()) {
            texts << row.value(index);
        }
        return texts;
    }
    static QString counted(int n) { return QString::number(n) + qobjectTr("item"); }
    QString moduleButtonText() const { return page_->findChild<QPushButton*>("buttonBack")->text(); }
    static QString titled(const QString& title) {
        return ProgramDataModel::getInstance()->getProjectSynch() ? title : title + " *";
    }
    // Presses a small button of the row (0 edit, 1 copy, 2 remove) as the row reports it.
    static void pressRowFunction(ProcedureStatementWidget* panel, int row, int function) {
        emit panel->buttonGroup()->buttonSubGroup(row, function);
    }

    std::unique_ptr<ProjectFolder> folder_;
    ProgramDataModel* model_ = nullptr;
    CodeEditer* editor_ = nullptr;
    std::unique_ptr<CodeeditorWidget> page_;
    int backs_ = 0;
};

TEST_F(ProcedureStatementTest, ListsTheProjectsOwnVariablesByTypeWithTheirInitialValues) {
    ProcedureStatementWidget* panel = makePanel();
    const QStringList predefined = model_->getUsedVarTypeList(QString());
    ASSERT_FALSE(predefined.isEmpty());
    for (const QString& name : column(panel, 1)) {
        EXPECT_FALSE(predefined.contains(name)) << name.toStdString();
    }
    // Built hidden: in the natural order of the type, each type's names in their map order.
    EXPECT_EQ(column(panel, 0), QStringList({"Bool", "Float", "Int", "Int", "String"}));
    EXPECT_EQ(column(panel, 1), QStringList({"flag", "f1", "countA", "countB", "s1"}));
    QStringList values;
    for (const QStringList& row : panel->list()->rows()) {
        values << model_->getVarInitText(row.at(1), row.at(0));
    }
    EXPECT_EQ(column(panel, 2), values);
    EXPECT_EQ(column(panel, 2).at(2), "Array");
    EXPECT_EQ(panel->countLabel()->text(), counted(5));

    panel->show();
    ASSERT_TRUE(waitFor([&] { return panel->buttonGroup()->managedCount() == 5; }));
    EXPECT_EQ(panel->countLabel()->text(), counted(5));
    EXPECT_EQ(panel->stackedWidget()->currentIndex(), 0);
    // Each button reads back the name and type of its row.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(panel->variableName(i), panel->list()->rows().at(i).at(1));
        EXPECT_EQ(panel->variableType(i), panel->list()->rows().at(i).at(0));
    }
    EXPECT_TRUE(panel->variableName(5).isEmpty());
    EXPECT_TRUE(panel->variableType(-1).isEmpty());

    // A text value is shown as it stands, never as markup.
    for (QLabel* label : panel->buttonGroup()->managedAt(4)->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }

    // A finished compile lists everything again, after the list was changed behind its back.
    panel->list()->removeItem(0);
    ASSERT_EQ(panel->list()->rows().size(), 4);
    emit model_->compileDone();
    EXPECT_EQ(panel->list()->rows().size(), 5);
    EXPECT_EQ(panel->countLabel()->text(), counted(5));
}

TEST_F(ProcedureStatementTest, RowsFollowTheModelAndTheSearchTextStays) {
    ProcedureStatementWidget* panel = makePanel();
    panel->show();
    emit panel->findChangeText("count");
    EXPECT_EQ(panel->countLabel()->text(), counted(2));

    // Added: on top, and the filter still applies.
    ASSERT_TRUE(
        model_->insertVariable("Int", "countC", 1, {"0", "0", "0"}, QVariantList{QVariantList{"9"}}, true));
    EXPECT_EQ(panel->list()->rows().first(),
              QStringList({"Int", "countC", model_->getVarInitText("countC", "Int")}));
    EXPECT_EQ(panel->list()->searchText(), "count");
    EXPECT_EQ(panel->countLabel()->text(), counted(3));
    ASSERT_TRUE(
        model_->insertVariable("Float", "other", 1, {"0", "0", "0"}, QVariantList{QVariantList{"2"}}, true));
    EXPECT_EQ(panel->list()->rows().size(), 7);
    EXPECT_EQ(panel->countLabel()->text(), counted(3));

    // Changed: the row takes the new value in place.
    ASSERT_TRUE(
        model_->insertVariable("Int", "countB", 1, {"0", "0", "0"}, QVariantList{QVariantList{"11"}}, false));
    const int changed = column(panel, 1).indexOf("countB");
    ASSERT_GE(changed, 0);
    EXPECT_EQ(panel->list()->rows().at(changed),
              QStringList({"Int", "countB", model_->getVarInitText("countB", "Int")}));
    EXPECT_EQ(panel->countLabel()->text(), counted(3));

    // Removed, also quietly: every row of the name goes.
    panel->list()->addItem({"Int", "countA", "dup"}, 0);
    ASSERT_TRUE(model_->delVariable("Int", "countA", true));
    EXPECT_FALSE(column(panel, 1).contains("countA"));
    EXPECT_EQ(panel->countLabel()->text(), counted(2));
    ASSERT_TRUE(model_->delVariable("Int", "countC", false));
    EXPECT_FALSE(column(panel, 1).contains("countC"));
    EXPECT_EQ(panel->countLabel()->text(), counted(1));

    // An operation of no known kind only filters again.
    const auto before = panel->list()->rows();
    panel->onVariableOperation(7, "Int", "countB");
    EXPECT_EQ(panel->list()->rows(), before);

    emit panel->findChangeText(QString());
    EXPECT_EQ(panel->countLabel()->text(), counted(panel->list()->rows().size()));
}

TEST_F(ProcedureStatementTest, TheEditorOpensInThePanelAndTheModuleButtonLeadsBack) {
    ProcedureStatementWidget* panel = makePanel();
    panel->show();
    ASSERT_TRUE(waitFor([&] { return panel->buttonGroup()->managedCount() == 5; }));
    QSignalSpy opened(panel, &ProcedureStatementWidget::openVarEditWidget);
    QSignalSpy closed(panel, &ProcedureStatementWidget::closeVarEditWidget);
    const QString name = panel->variableName(2);
    const QString type = panel->variableType(2);

    // Copy and remove are the row's own business; an unknown function and a missing row only log.
    pressRowFunction(panel, 2, 1);
    pressRowFunction(panel, 2, 2);
    pressRowFunction(panel, 2, 5);
    pressRowFunction(panel, 5, 0);
    EXPECT_EQ(countLines("[ProcedureStatementWidget::bottomButtonClicked] Invalid funcButtonIndex=5"), 1);
    EXPECT_EQ(countLines("[ProcedureStatementWidget::bottomButtonClicked] Button is nullptr, index=5"), 1);
    EXPECT_EQ(panel->stackedWidget()->currentIndex(), 0);
    EXPECT_EQ(opened.count(), 0);

    struct Leave {
        const char* how;
        std::function<void()> act;
    };
    const Leave leaves[] = {
        {"module button", [&] { testsupport::tap(page_->findChild<QPushButton*>("buttonBack")); }},
        {"editor back", [&] { emit panel->varEditor()->backWidget(); }},
        {"edit disabled", [&] { panel->setEditEnabled(false); }},
    };
    for (const Leave& leave : leaves) {
        SCOPED_TRACE(leave.how);
        panel->setEditEnabled(true);
        pressRowFunction(panel, 2, 0);
        EXPECT_EQ(panel->selectedRow(), 2);
        EXPECT_EQ(panel->buttonGroup()->currentIndex(), 2);
        EXPECT_EQ(panel->stackedWidget()->currentIndex(), 1);
        EXPECT_EQ(panel->varEditor()->varName(), name);
        EXPECT_EQ(panel->varEditor()->varType(), type);
        EXPECT_FALSE(panel->varEditor()->isCreate());
        EXPECT_FALSE(panel->titleBar()->isVisible());
        EXPECT_FALSE(panel->searchBar()->isVisible());
        EXPECT_FALSE(panel->countLabel()->isVisible());
        EXPECT_EQ(moduleButtonText(), titled(qobjectTr("ProcedureStatement")));
        leave.act();
        EXPECT_EQ(panel->stackedWidget()->currentIndex(), 0);
        EXPECT_TRUE(panel->titleBar()->isVisible());
        EXPECT_TRUE(panel->searchBar()->isVisible());
        EXPECT_TRUE(panel->countLabel()->isVisible());
        EXPECT_EQ(moduleButtonText(), titled("M1"));
    }
    EXPECT_EQ(opened.count(), 3);
    EXPECT_EQ(closed.count(), 3);
    EXPECT_EQ(backs_, 0) << "leaving the editor stays on the panel";
    // Disabled: the rows' buttons too.
    for (BaseButton* button : panel->buttonGroup()->managedWidgets()) {
        EXPECT_FALSE(button->isEnabled());
    }
    panel->setEditEnabled(true);
    EXPECT_TRUE(panel->buttonGroup()->managedAt(0)->isEnabled());

    // The editor's own back while the panel is hidden changes nothing.
    pressRowFunction(panel, 1, 0);
    panel->hide();
    emit panel->varEditor()->backWidget();
    EXPECT_EQ(panel->stackedWidget()->currentIndex(), 1);
    // The title bar's back returns to the list and then to the side panel's pages.
    panel->show();
    panel->goBack();
    EXPECT_EQ(panel->stackedWidget()->currentIndex(), 0);
    EXPECT_EQ(backs_, 1);
    EXPECT_EQ(moduleButtonText(), titled("M1"));
}

}  // namespace
