// The side-panel pages that add and change orders, over a project of their own with the code
// editor registered: the change page opening on any row, following the cursor while its form is
// shown, its way back from each view, and the confirmed change replacing exactly its row.
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <memory>

#include "app/main/controller.h"
#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/ordercfgwidget.h"
#include "program/model/programdatamodel.h"
#include "tests/pages/pagetaps.h"
#include "widgets/tipwindow.h"

namespace {

const QString kModule = QStringLiteral(
    "Func main()\n"
    "    # a note\n"
    "    MoveJ p1, v100, z50, tool0;\n"
    "    Print \"x\";\n"
    "Endfunc");

class OrderPagesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        folder_ = std::make_unique<ProjectFolder>();
        folder_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        buildDataTypeTable();
        ASSERT_TRUE(folder_->open());
        TipWindow::getInstance()->clearDialogItems();
        editor_ = new CodeEditer(window(), 0);
        editor_->loadCodeText(kModule);
        ASSERT_EQ(Controller::getInstance()->getCodeEditer(), editor_);
        // Never shown: a shown page is enabled only while the controller runs.
        page_ = std::make_unique<CodeeditorWidget>(0, 1);
        page_->setModuleName("M1");
        window()->resize(800, 900);
        window()->show();
    }
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        WidgetTest::TearDown();
        page_.reset();
        folder_.reset();
    }
    // Wired as the editor group wires it: the text goes into the registered editor.
    template <typename Page>
    Page* makePage(const char* icon, const char* key) {
        auto* panel = new Page(window());
        panel->setCodeeditorWidget(page_.get());
        panel->setGoBackFunction([this] { ++backs_; });
        panel->buildPanel(icon, qobjectTr(key));
        QObject::connect(panel, &OrderEditerItem::addInstruction, editor_, &CodeEditer::addInstruction);
        panel->setGeometry(300, 0, 300, 900);
        return panel;
    }
    QString moduleButtonText() const { return page_->findChild<QPushButton*>("buttonBack")->text(); }
    static QString titled(const QString& title) {
        return ProgramDataModel::getInstance()->getProjectSynch() ? title : title + " *";
    }

    std::unique_ptr<ProjectFolder> folder_;
    CodeEditer* editor_ = nullptr;
    std::unique_ptr<CodeeditorWidget> page_;
    int backs_ = 0;
};

TEST_F(OrderPagesTest, TheChangePageOpensOnAnyRowAndHasNoSearch) {
    auto* panel = makePage<ChangeOrderWidget>(":/image/svg/code/order_change.svg", "changeOrder");
    EXPECT_EQ(panel->addMode(), 0);
    EXPECT_EQ(panel->stackedWidgetOffset(), 0);
    EXPECT_EQ(panel->stackedWidget()->count(), 5);
    EXPECT_EQ(panel->searchBar(), nullptr);
    EXPECT_FALSE(panel->orderCfg()->addMode());
    // A note row holds no order: the form stays empty, the page opens all the same.
    editor_->setCursorRow(1);
    panel->orderCfg()->setOrderName("Stop");
    EXPECT_TRUE(panel->aboutToOpen());
    EXPECT_TRUE(panel->orderCfg()->orderName().isEmpty());
    EXPECT_EQ(panel->orderCfg()->visibleComboCount(), 0);
}

TEST_F(OrderPagesTest, TheChangePageFollowsTheCursorOnlyWhileItsFormIsShown) {
    auto* panel = makePage<ChangeOrderWidget>(":/image/svg/code/order_change.svg", "changeOrder");
    editor_->setCursorRow(1);
    struct Case {
        const char* when;
        bool shown;
        int view;
        bool reloads;
    };
    const Case cases[] = {{"hidden", false, 0, false},
                          {"on the variable page", true, 1, false},
                          {"on the form", true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        panel->setVisible(c.shown);
        panel->stackedWidget()->setCurrentIndex(c.view);
        panel->orderCfg()->setOrderName("Stop");
        panel->reloadOrder();
        EXPECT_EQ(panel->orderCfg()->orderName().isEmpty(), c.reloads);
    }
}

TEST_F(OrderPagesTest, TheChangePageGoesBackByItsView) {
    auto* panel = makePage<ChangeOrderWidget>(":/image/svg/code/order_change.svg", "changeOrder");
    panel->show();
    QSignalSpy shown(panel, &OrderEditerItem::showEditerWidget);
    QSignalSpy hidden(panel, &OrderEditerItem::hideEditerWidget);
    // From each order page: the editor shown again and the form, with the module button given back.
    for (int view = 1; view <= 4; ++view) {
        SCOPED_TRACE(view);
        shown.clear();
        panel->setBaseCurrentIndex(view);
        EXPECT_FALSE(panel->titleBar()->isVisible());
        panel->goBack();
        EXPECT_EQ(shown.count(), 1);
        EXPECT_EQ(panel->stackedWidget()->currentIndex(), 0);
        EXPECT_TRUE(panel->titleBar()->isVisible());
        EXPECT_EQ(moduleButtonText(), titled("M1"));
    }
    EXPECT_EQ(hidden.count(), 4);
    EXPECT_EQ(backs_, 0);
    // From the form: the form forgets its order and the side panel returns to its pages.
    panel->orderCfg()->setOrderName("Stop");
    panel->goBack();
    EXPECT_EQ(backs_, 1);
    EXPECT_TRUE(panel->orderCfg()->orderName().isEmpty());
}

TEST_F(OrderPagesTest, AConfirmedChangeReplacesExactlyItsRow) {
    auto* panel = makePage<ChangeOrderWidget>(":/image/svg/code/order_change.svg", "changeOrder");
    panel->show();
    editor_->setCursorRow(3);
    // As the editor group does on a cursor move: the order's rows selected.
    editor_->setSelectRows({3}, false);
    ASSERT_TRUE(panel->aboutToOpen());
    // The form holds the new order as the operator left it.
    panel->orderCfg()->setOrderName("Stop");
    const QString order = panel->orderCfg()->getOrderText();
    ASSERT_FALSE(order.isEmpty());
    emit panel->orderCfg()->buttonClick(1);
    ASSERT_TRUE(pagetaps::answerTip(false));
    EXPECT_EQ(editor_->toPlainText(), kModule) << "cancelled";
    EXPECT_EQ(backs_, 0);
    emit panel->orderCfg()->buttonClick(1);
    ASSERT_TRUE(pagetaps::answerTip(true));
    QString expected = kModule;
    expected.replace("    Print \"x\";", "    " + order);
    EXPECT_EQ(editor_->toPlainText(), expected);
    EXPECT_EQ(backs_, 1);
}

}  // namespace
