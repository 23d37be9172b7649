// The nested views of the program editor's side panel, opened by touch in the real code editor page
// (its editor group, side panel and module button): the variable editor of the statement page, and
// the change form's Create Var, Edit Expr, its variable type chooser and the If structure editor.
// While one is open the editor area is hidden and only the module chooser is off; the module
// button is the way back, tapped as a finger taps it, and each tap goes back one view until the
// form or list it came from shows, the editor area is back and takes taps again.
#include <QCoreApplication>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <vector>

#include "editorhelpers.h"
#include "editorpagefixture.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/modulescombobox.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/orderexprcfgwidget.h"
#include "pages/editor/orderstructcfgwidget.h"
#include "pages/editor/procedurestatementwidget.h"
#include "pages/programdata/programdataselectwidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "tests/scenario/operatorhands.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/inputs/codecombobox.h"

namespace {

using editortests::kChangeEntry;
using editortests::kStatementEntry;

QString nestedTr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

class NestedViewsTest : public EditorPageTest {
public:
    void SetUp() override {
        EditorPageTest::SetUp();
        page_ = std::make_unique<CodeeditorWidget>(0, 1, window());
        page_->setGeometry(0, 0, 800, 480);
        page_->show();
        group_ = page_->codeEditerGroup();
        group_->setFilePath(QStringLiteral("project1"), QStringLiteral("T1"), QStringLiteral("M1"));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        page_.reset();
        EditorPageTest::TearDown();
    }

    // A tap on the row of the editor, as a finger puts the cursor there.
    void tapRow(int row) {
        CodeEditer* editor = group_->editor();
        const QRect place = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(row)));
        testsupport::tapAt(editor->viewport(), place.center() + QPoint(20, 0));
        QCoreApplication::processEvents();
    }
    void doubleTapRow(int row) {
        CodeEditer* editor = group_->editor();
        const QRect place = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(row)));
        // A finger's double tap: the first tap puts the cursor there, the second one is the double.
        testsupport::tapAt(editor->viewport(), place.center() + QPoint(20, 0));
        QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                           place.center() + QPoint(20, 0));
        QCoreApplication::processEvents();
    }
    void tapSideEntry(int entry) { hands::tap(group_->sidePanel()->buttonGroupWidget()->managedAt(entry)); }
    // The change page's form for the order in the row the cursor is on.
    ChangeOrderWidget* changeForm(int row) {
        tapRow(row);
        tapSideEntry(kChangeEntry);
        ChangeOrderWidget* change = group_->changeOrderPage();
        EXPECT_TRUE(change->orderCfg()->isVisible());
        return change;
    }
    // The menu beside a parameter of the form.
    static void chooseOnRow(ChangeOrderWidget* change, std::size_t row, const char* entry) {
        const std::vector<CodeComboBox*> rows = change->orderCfg()->visibleCombos();
        ASSERT_GT(rows.size(), row);
        MenuButton* menu = rows[row]->menuButton();
        hands::chooseFromMenu(menu, menu->menu(), nestedTr(entry));
    }
    QString titled(const QString& title) const {
        return ProgramDataModel::getInstance()->getProjectSynch() ? title : title + " *";
    }

    std::unique_ptr<CodeeditorWidget> page_;
    CodeEditerGroup* group_ = nullptr;
};

TEST_F(NestedViewsTest, TheModuleButtonLeadsOutOfEveryNestedViewToAnEditorThatTakesTaps) {
    struct View {
        const char* name;
        std::function<void(NestedViewsTest&)> open;
        const char* title;  // the module button's text while the view is open
        // What shows after each tap on the module button, the last the view the way began at.
        std::vector<std::function<bool(NestedViewsTest&)>> backs;
    };
    auto formShown = [](NestedViewsTest& t) { return t.group_->changeOrderPage()->orderCfg()->isVisible(); };
    auto exprShown = [](NestedViewsTest& t) { return t.group_->changeOrderPage()->exprCfg()->isVisible(); };
    const View views[] = {
        {"the statement page's variable editor",
         [](NestedViewsTest& t) {
             t.tapSideEntry(kStatementEntry);
             ProcedureStatementWidget* statements = t.group_->statementPage();
             ASSERT_TRUE(waitFor([statements] { return statements->buttonGroup()->managedCount() > 0; }));
             BaseButton* row = statements->buttonGroup()->managedAt(0);
             hands::tap(hands::button(
                 QCoreApplication::translate("QObject", "Compile", "row button that opens the edit dialog"),
                 row));
             EXPECT_EQ(statements->stackedWidget()->currentIndex(), 1);
             EXPECT_TRUE(statements->varEditor()->isVisible());
         },
         "ProcedureStatement",
         {[](NestedViewsTest& t) {
             ProcedureStatementWidget* statements = t.group_->statementPage();
             return statements->stackedWidget()->currentIndex() == 0 && statements->isVisible();
         }}},
        {"the change form's Create Var",
         [](NestedViewsTest& t) {
             ChangeOrderWidget* change = t.changeForm(1);
             chooseOnRow(change, 0, "Create Var");
             EXPECT_TRUE(change->varSubWidget()->isVisible());
         },
         "Create Var",
         {formShown}},
        {"the change form's Edit Expr",
         [](NestedViewsTest& t) {
             ChangeOrderWidget* change = t.changeForm(1);
             chooseOnRow(change, 0, "Edit Expr");
             EXPECT_TRUE(change->exprCfg()->isVisible());
         },
         "Edit Expr",
         {formShown}},
        {"the variable type chooser of Edit Expr",
         [](NestedViewsTest& t) {
             ChangeOrderWidget* change = t.changeForm(3);
             chooseOnRow(change, 1, "Edit Expr");
             ASSERT_TRUE(change->exprCfg()->isVisible());
             hands::tap(change->exprCfg()->changeTypeButton());
             EXPECT_TRUE(change->dataSelect()->isVisible());
         },
         "Select Var Type",
         {exprShown, formShown}},
        {"the If structure editor, opened by a double tap on the If row",
         [](NestedViewsTest& t) {
             t.doubleTapRow(2);
             ChangeOrderWidget* change = t.group_->changeOrderPage();
             ASSERT_TRUE(change->orderCfg()->isVisible()) << "the double tap opens the change form";
             hands::tap(change->orderCfg()->editStructButton());
             EXPECT_TRUE(change->structCfg()->isVisible());
         },
         "Edit If Struct",
         {formShown}},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        group_->resetSidePanel();
        view.open(*this);
        ASSERT_TRUE(group_->editorArea()->isHidden()) << "the view takes the editor area";
        EXPECT_FALSE(page_->getModulesComboBox()->isEnabled()) << "no other module opens under the view";
        EXPECT_TRUE(page_->moduleButton()->isEnabled()) << "the way back";
        EXPECT_EQ(page_->moduleButton()->text(), titled(nestedTr(view.title)));
        for (std::size_t i = 0; i < view.backs.size(); ++i) {
            SCOPED_TRACE(i);
            hands::tap(page_->moduleButton());
            EXPECT_TRUE(view.backs[i](*this));
        }
        EXPECT_TRUE(group_->editorArea()->isVisible()) << "the editor area is back";
        EXPECT_TRUE(page_->getModulesComboBox()->isEnabled());
        EXPECT_EQ(page_->moduleButton()->text(), titled("M1"));
        // It takes taps: a tap on a row puts the cursor there.
        tapRow(5);
        EXPECT_EQ(group_->editor()->textCursor().blockNumber(), 5);
        tapRow(0);
        EXPECT_EQ(group_->editor()->textCursor().blockNumber(), 0);
    }
    clearTips();
}

}  // namespace
