// The side-panel pages that add and change orders, over a project of their own with the code
// editor registered: the add page's lists, search, favourites and motion-thread rule, the orders
// it puts in at once or through the form, and its way back from each view; the change page opening on any
// row, following the cursor while its form is shown, its way back from each view, and the confirmed change
// replacing exactly its row.
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <memory>

#include "app/main/controller.h"
#include "catalog/datatypecatalog.h"
#include "catalog/orders/ordermodel.h"
#include "fixture.h"
#include "pages/editor/addorderwidget.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/procedurestatementwidget.h"
#include "pages/settings/findmodel.h"
#include "program/model/programdatamodel.h"
#include "tests/support/taps.h"
#include "widgets/tipwindow.h"

namespace {

// Rows count from 0: the note is row 1, MoveJ row 2, Print row 3 and Endfunc row 4. The tests pass
// these numbers to selectRow, so a line added in the middle shifts what they select.
const QString kNoteMovePrintModule = QStringLiteral(
    "Func main()\n"
    "    # a note\n"
    "    MoveJ p1, v100, z50, tool0;\n"
    "    Print \"x\";\n"
    "Endfunc");

// The panels get raw pointers to page_ and editor_, so both must stay alive as long as a panel can
// still call them. Tests vary the panel and the selected row; the module text starts out the same
// for each.
class OrderPagesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        folder_ = std::make_unique<ProjectFolder>();
        // The module in the project is only an empty routine. The rows the tests work on come from
        // loadCodeText below, so the project's M1 and the editor's text differ on purpose.
        folder_->addThread("T1", true, {{"M1", "Func main()\nEndfunc\n"}});
        buildDataTypeTable();
        ASSERT_TRUE(folder_->open());
        TipWindow::getInstance()->clearDialogItems();
        editor_ = new CodeEditer(window(), 0);
        editor_->loadCodeText(kNoteMovePrintModule);
        // Nothing here has registered the editor by hand up to this point, so this checks that
        // creating and loading it did so. The page built next takes that registration over, which
        // is why it is set again afterwards.
        ASSERT_EQ(Controller::getInstance()->getCodeEditer(), editor_);
        // Never shown: a shown page is enabled only while the controller runs.
        page_ = std::make_unique<CodeeditorWidget>(0, 1);
        // Its contents come with the first show; built now, as the page the panels belong to.
        page_->buildContents();
        // The page's own editor group registers its editor; the panels here work on the test's.
        Controller::getInstance()->setCodeEditer(editor_);
        // The name ends up on the module button, whose text the way-back tests compare with
        // titled("M1").
        page_->setModuleName("M1");
        window()->resize(800, 900);
        window()->show();
    }
    // The page is released only after the base teardown, because the panels were handed its raw
    // pointer. The project folder goes last, after everything that was opened on it.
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
        // Counts the times a panel hands control back to the side panel. A step back between the
        // panel's own views must leave backs_ as it was, so the tests check it for both cases.
        panel->setGoBackFunction([this] { ++backs_; });
        panel->buildPanel(icon, qobjectTr(key));
        QObject::connect(panel, &OrderEditerItem::addInstruction, editor_, &CodeEditer::addInstruction);
        panel->setGeometry(300, 0, 300, 900);
        return panel;
    }
    // The cursor on the row and the row selected, as the editor group does on a cursor move.
    void selectRow(int row) {
        editor_->setCursorRow(row);
        editor_->setSelectRows({row}, false);
    }
    // The button is looked up by its object name among the page's children, so it exists only
    // because SetUp called buildContents() without showing the page.
    QString moduleButtonText() const { return page_->findChild<QPushButton*>("buttonBack")->text(); }
    // The title carries a mark while the project is not in synch: "M1" becomes "M1 *". The state
    // is read at the moment of the comparison, so a test need not know whether its steps changed
    // the project.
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
    // The offset is the number of views in front of the five order pages. Here it is 0, so the
    // form is view 0; on the add page it is 2, which makes the form view 2 and the total 7.
    EXPECT_EQ(panel->stackedWidgetOffset(), 0);
    EXPECT_EQ(panel->stackedWidget()->count(), 5);
    EXPECT_EQ(panel->searchBar(), nullptr);
    EXPECT_FALSE(panel->orderCfg()->addMode());
    // A note row holds no order: the form stays empty, the page opens all the same.
    selectRow(1);
    // A name is planted first, so that the empty name afterwards shows that opening cleared the
    // form and not merely that it was never filled.
    panel->orderCfg()->setOrderName("Stop");
    EXPECT_TRUE(panel->aboutToOpen());
    EXPECT_TRUE(panel->orderCfg()->orderName().isEmpty());
    EXPECT_EQ(panel->orderCfg()->visibleComboCount(), 0);
}

TEST_F(OrderPagesTest, TheChangePageFollowsTheCursorOnlyWhileItsFormIsShown) {
    auto* panel = makePage<ChangeOrderWidget>(":/image/svg/code/order_change.svg", "changeOrder");
    selectRow(1);
    struct Case {
        const char* when;
        bool shown;
        int view;
        bool reloads;
    };
    // The cursor stays on the note row, so a reload empties the form and a skipped one leaves the
    // planted "Stop". Only a visible panel on view 0 may reload; the first two cases each break
    // one of these two conditions.
    const Case cases[] = {{"hidden", false, 0, false},
                          {"on the variable page", true, 1, false},
                          {"on the form", true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        panel->setVisible(c.shown);
        panel->stackedWidget()->setCurrentIndex(c.view);
        // Planted anew in each pass, since a pass that reloads wipes it and the check below needs
        // a name to lose.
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
        // Only this spy is cleared in each pass, so its count is per view. The hidden spy keeps
        // adding up over the loop.
        shown.clear();
        panel->setBaseCurrentIndex(view);
        EXPECT_FALSE(panel->titleBar()->isVisible());
        panel->goBack();
        EXPECT_EQ(shown.count(), 1);
        EXPECT_EQ(panel->stackedWidget()->currentIndex(), 0);
        EXPECT_TRUE(panel->titleBar()->isVisible());
        EXPECT_EQ(moduleButtonText(), titled("M1"));
    }
    // One hide for each of the four views opened, and going back adds none.
    EXPECT_EQ(hidden.count(), 4);
    EXPECT_EQ(backs_, 0);
    // From the form: the form forgets its order and the side panel returns to its pages.
    panel->orderCfg()->setOrderName("Stop");
    // The same call that led to the form from views 1 to 4 now leaves the panel, because the form
    // is the change page's first view.
    panel->goBack();
    EXPECT_EQ(backs_, 1);
    EXPECT_TRUE(panel->orderCfg()->orderName().isEmpty());
}

TEST_F(OrderPagesTest, AConfirmedChangeReplacesExactlyItsRow) {
    auto* panel = makePage<ChangeOrderWidget>(":/image/svg/code/order_change.svg", "changeOrder");
    panel->show();
    selectRow(3);
    // Opening on the Print row loads that order into the form. The name set next stands in for the
    // operator's edit, while the row to replace remains row 3.
    ASSERT_TRUE(panel->aboutToOpen());
    // The form holds the new order as the operator left it.
    panel->orderCfg()->setOrderName("Stop");
    // Taken before the confirmation, because going back afterwards empties the form and the text
    // could no longer be read from it.
    const QString order = panel->orderCfg()->getOrderText();
    ASSERT_FALSE(order.isEmpty());
    // Button 1 asks before it changes anything. The first round answers no and must leave both
    // text and view alone, so the same button can be pressed again for the second round.
    emit panel->orderCfg()->buttonClick(1);
    ASSERT_TRUE(testsupport::answerTip(false));
    EXPECT_EQ(editor_->toPlainText(), kNoteMovePrintModule) << "cancelled";
    EXPECT_EQ(backs_, 0);
    emit panel->orderCfg()->buttonClick(1);
    ASSERT_TRUE(testsupport::answerTip(true));
    QString expected = kNoteMovePrintModule;
    // The form's text has no indentation of its own, so the four blanks expected here are the ones
    // the editor keeps for the row. The searched line occurs once in the module, so only row 3
    // changes.
    expected.replace("    Print \"x\";", "    " + order);
    EXPECT_EQ(editor_->toPlainText(), expected);
    EXPECT_EQ(backs_, 1);
}

// The add page over the catalogue, with the favourites it starts from restored afterwards.
class AddOrderPageTest : public OrderPagesTest {
protected:
    void SetUp() override {
        OrderPagesTest::SetUp();
        orders_ = OrderModel::getInstance();
        // Read before any test touches the favourites. They live in the shared order model, not in
        // the panel, so without the restore in TearDown they would carry over into later tests.
        saved_ = orders_->collectionOrders(true);
        ASSERT_GE(orders_->orderGroups().size(), 3);
        panel_ = makePage<AddOrderWidget>(":/image/svg/code/neworder.svg", "addOrder");
        // A second receiver next to the editor's own slot from makePage: the text still goes into
        // the editor, and the record keeps what was sent before the editor indents it.
        QObject::connect(panel_, &OrderEditerItem::addInstruction, window(),
                         [this](const QString& text, int rowType) {
                             inserted_.push_back({text, rowType});
                         });
        panel_->show();
    }
    void TearDown() override {
        setFavourites(saved_);
        OrderPagesTest::TearDown();
    }
    // The favourites exactly these, the first one newest.
    void setFavourites(const QStringList& names) {
        for (const QString& name : orders_->collectionOrders(true)) {
            int group = -1;
            int position = -1;
            // A favourite the catalogue does not know is skipped when clearing, whereas an unknown
            // name to be added below fails the test.
            if (orders_->findOrder(name, group, position)) {
                orders_->changeCollectionOrder(group, position, false);
            }
        }
        // Each order added goes to the front, so the names are added from last to first. For
        // {motion, other} the calls add other, then motion, and the list reads motion, other.
        for (auto it = names.crbegin(); it != names.crend(); ++it) {
            int group = -1;
            int position = -1;
            ASSERT_TRUE(orders_->findOrder(*it, group, position)) << it->toStdString();
            orders_->changeCollectionOrder(group, position, true);
        }
    }
    QStringList shownFavourites() const {
        QStringList names;
        for (BaseButton* button : panel_->buttonGroup()->managedWidgets()) {
            // isHidden() looks at the button's own flag, not at its parents. The list can
            // therefore be read while another tab or view covers it, where isVisible() would be
            // false for every button.
            if (!button->isHidden()) {
                names << button->getText();
            }
        }
        return names;
    }
    QStringList found() const { return panel_->findModel()->stringList(); }
    // The row type tells where the text goes relative to the selected row: 2 is below it, 0 above
    // it.
    struct Insertion {
        QString text;
        int rowType;
    };
    OrderModel* orders_ = nullptr;
    QStringList saved_;
    AddOrderWidget* panel_ = nullptr;
    std::vector<Insertion> inserted_;
};

TEST_F(AddOrderPageTest, ListsEveryClassAndTheFavouritesInFrontOfTheOrderPages) {
    EXPECT_EQ(panel_->addMode(), 2);
    EXPECT_EQ(panel_->stackedWidgetOffset(), 2);
    ASSERT_EQ(panel_->stackedWidget()->count(), 7);
    EXPECT_EQ(panel_->stackedWidget()->widget(0), panel_->listStack());
    EXPECT_EQ(panel_->stackedWidget()->widget(1), panel_->classStack());
    EXPECT_EQ(panel_->stackedWidget()->widget(2), panel_->orderCfg());
    const auto groups = orders_->orderGroups();
    EXPECT_EQ(panel_->classList()->managedCount(), groups.size());
    EXPECT_EQ(panel_->managedCount(), groups.size());
    EXPECT_EQ(panel_->classStack()->count(), groups.size());
    EXPECT_EQ(panel_->tabRow()->currentIndex(), 0);
    EXPECT_EQ(shownFavourites(), orders_->collectionOrders(true));
    // Every order has its place; a name in two classes keeps the later one.
    for (int g = 0; g < groups.size(); ++g) {
        for (int p = 0; p < groups[g].orders.size(); ++p) {
            // For a name that stands in classes 0 and 2, the index holds class 2. The check at g =
            // 0 then passes with 2 >= 0 and skips the position, which is compared only when g
            // reaches 2.
            const auto place = panel_->orderIndex().value(groups[g].orders[p]);
            EXPECT_GE(place.first, g);
            if (place.first == g) {
                EXPECT_EQ(place.second, p);
            }
        }
    }

    // A class button, on the classes tab, opens that class; back returns to the lists.
    testsupport::tap(panel_->tabRow()->managedAt(1));
    testsupport::tap(panel_->classList()->managedAt(2));
    EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 1);
    EXPECT_EQ(panel_->classStack()->currentIndex(), 2);
    // The first step back stays inside the panel and goes from the class to the lists. Only the
    // second, made from the lists, reaches the go-back function.
    panel_->goBack();
    EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 0);
    EXPECT_EQ(backs_, 0);
    panel_->goBack();
    EXPECT_EQ(backs_, 1);
}

TEST_F(AddOrderPageTest, AModuleOfAnotherThreadOffersNoMotionOrders) {
    const QString motion = orders_->orderGroups().at(0).orders.value(0);
    const QString other = orders_->orderGroups().at(2).orders.value(0);
    ASSERT_FALSE(other.isEmpty());
    // One favourite from a motion class and one from class 2, so the rule has something to hide
    // and something to keep. Classes 0 and 1 are the ones it hides.
    setFavourites({motion, other});
    testsupport::tap(panel_->tabRow()->managedAt(0));
    EXPECT_EQ(shownFavourites(), QStringList({motion, other}));
    QSignalSpy cleared(panel_, &BaseOrderEditerItem::clearText);

    // Takes effect without a tap: the favourites, the class buttons and the search all leave out
    // the motion orders from here on.
    panel_->setMotionThread(false);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(shownFavourites(), QStringList({other}));
    EXPECT_TRUE(panel_->classList()->managedAt(0)->isHidden());
    EXPECT_TRUE(panel_->classList()->managedAt(1)->isHidden());
    EXPECT_FALSE(panel_->classList()->managedAt(2)->isHidden());
    panel_->findChangeView("move");
    EXPECT_TRUE(found().isEmpty());
    // Setting the same value again must not clear the search text, so the count stays at 1.
    panel_->setMotionThread(false);
    EXPECT_EQ(cleared.count(), 1) << "unchanged: nothing happens";

    testsupport::tap(panel_->tabRow()->managedAt(1));
    panel_->setMotionThread(true);
    EXPECT_EQ(panel_->listStack()->currentIndex(), 1) << "the class list shown afresh";
    EXPECT_FALSE(panel_->classList()->managedAt(0)->isHidden());
    testsupport::tap(panel_->tabRow()->managedAt(0));
    EXPECT_EQ(shownFavourites(), QStringList({motion, other}));
    panel_->findChangeView("move");
    const QStringList moves = found();
    EXPECT_TRUE(moves.contains("MoveJ"));
    // The matches come in alphabetical order and not in the catalogue's, so they are compared with
    // a sorted copy of themselves.
    QStringList sorted = moves;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(moves, sorted);
    EXPECT_LT(moves.indexOf("MoveC"), moves.indexOf("MoveJ"));
    EXPECT_LT(moves.indexOf("MoveJ"), moves.indexOf("MoveL"));
    for (const QString& name : moves) {
        EXPECT_TRUE(name.contains("move", Qt::CaseInsensitive));
    }
    // An empty search text gives an empty result and not the whole catalogue.
    panel_->findChangeView(QString());
    EXPECT_TRUE(found().isEmpty());
}

TEST_F(AddOrderPageTest, AStarSetInAClassComesFirstAmongTheFavourites) {
    // One favourite is left in place, so that the newly starred order has something to come in
    // front of.
    setFavourites({orders_->orderGroups().at(2).orders.value(0)});
    const QString name = orders_->orderGroups().at(3).orders.value(0);
    auto* group = panel_->managedAt(3);
    ASSERT_NE(group, nullptr);
    // The first number is the order's position in its class, the second whether the star is set: 1
    // adds the order to the favourites, and 0, used further down, drops it.
    emit group->buttonSubGroup(0, 1);
    EXPECT_EQ(orders_->collectionOrders(true).value(0), name);
    // The model has the new favourite at once, but the buttons stay as they were until the tab is
    // tapped.
    EXPECT_NE(shownFavourites().value(0), name) << "rebuilt only when chosen again";
    testsupport::tap(panel_->tabRow()->managedAt(0));
    EXPECT_EQ(shownFavourites().value(0), name);
    // Dropped from the favourites list itself.
    emit panel_->buttonGroup()->buttonSubGroup(0, 0);
    EXPECT_FALSE(orders_->collectionOrders(true).contains(name));
    // Not from a button list: refused.
    panel_->changeCollectionOrder(0, 1);
    // Called directly, the method has no sending button list to tell it which class position 0
    // belongs to, so it logs this instead of changing a favourite.
    EXPECT_EQ(countLines("[AddOrderWidget::changeCollectionOrder] buttonGroup is nullptr"), 1);
}

TEST_F(AddOrderPageTest, AnOrderWithoutParametersGoesInAtOnceAnyOtherOpensTheForm) {
    int group = -1;
    int position = -1;
    ASSERT_TRUE(orders_->findOrder("Retry", group, position));
    ASSERT_TRUE(orders_->orderParameters("Retry").isEmpty());
    selectRow(3);
    panel_->insertOrder(group, position);
    ASSERT_EQ(inserted_.size(), 1u);
    EXPECT_EQ(inserted_[0].text, "Retry;");
    EXPECT_EQ(inserted_[0].rowType, 2);
    // The Print row is row 3, so an order put in below it becomes row 4 and Endfunc moves down to
    // row 5. The text is trimmed because the editor indents it.
    EXPECT_EQ(editor_->document()->findBlockByNumber(4).text().trimmed(), "Retry;");
    EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 0);

    // Where both places make sense the operator is asked, each answer taken.
    for (const bool below : {false, true}) {
        SCOPED_TRACE(below);
        inserted_.clear();
        // The module is not reloaded between the passes, so the second pass starts from a text
        // that already holds the first answer's Retry.
        selectRow(1);
        panel_->itemClicked("Retry");
        ASSERT_TRUE(testsupport::answerTip(below));
        ASSERT_EQ(inserted_.size(), 1u);
        EXPECT_EQ(inserted_[0].rowType, below ? 2 : 0);
    }
    panel_->itemClicked("NoSuchOrder");
    EXPECT_EQ(countLines("[AddOrderWidget::viewClick] Instruction matching error;text = NoSuchOrder"), 1);

    // MoveJ opens the form with a row per parameter, the lists' bars hidden.
    inserted_.clear();
    ASSERT_TRUE(orders_->findOrder("MoveJ", group, position));
    // Sent as the signal a class list would send, to cover the connection as well as insertOrder
    // itself.
    emit panel_->insertPackageOrder(group, position);
    EXPECT_TRUE(inserted_.empty());
    // View 2 is the form: the add page's offset of 2 plus the form's own number 0.
    EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 2);
    EXPECT_EQ(panel_->orderCfg()->orderName(), "MoveJ");
    EXPECT_EQ(panel_->orderCfg()->visibleComboCount(), orders_->orderParameters("MoveJ").size());
    EXPECT_FALSE(panel_->tabRow()->isVisible());
    EXPECT_FALSE(panel_->searchBar()->isVisible());
}

TEST_F(AddOrderPageTest, GoesBackByItsView) {
    int group = -1;
    int position = -1;
    ASSERT_TRUE(orders_->findOrder("MoveJ", group, position));
    QSignalSpy shown(panel_, &OrderEditerItem::showEditerWidget);
    // From the variable page to the form, the editor shown again.
    panel_->insertOrder(group, position);
    panel_->setBaseCurrentIndex(1);
    // Base numbers leave out the two list views, so page 1 is view 1 + 2 = 3.
    ASSERT_EQ(panel_->stackedWidget()->currentIndex(), 3);
    panel_->goBack();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 2);
    EXPECT_FALSE(panel_->tabRow()->isVisible());
    EXPECT_EQ(moduleButtonText(), titled("M1"));
    // From the chooser to the expression it was opened from; from the others to the form.
    panel_->setBaseCurrentIndex(4);
    panel_->goBack();
    // The chooser is page 4, view 6. Its way back leads to page 3, view 5, and not to the form; a
    // step back from page 3 itself, in the loop below, does reach the form.
    EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 5);
    for (const int number : {2, 3}) {
        panel_->setBaseCurrentIndex(number);
        panel_->goBack();
        EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 2) << number;
    }
    // From the form to the lists, the form emptied.
    panel_->goBack();
    EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 0);
    EXPECT_TRUE(panel_->orderCfg()->orderName().isEmpty());
    EXPECT_TRUE(panel_->tabRow()->isVisible());
    EXPECT_TRUE(panel_->searchBar()->isVisible());
    // Unlike on the change page, the form is not the first view here. Leaving it ends at the
    // lists, and the go-back function is not called.
    EXPECT_EQ(backs_, 0);
    // Shown again on the form: the bars stay hidden; the main page shows the lists.
    panel_->insertOrder(group, position);
    // Hiding and showing must not bring the bars back by itself: whether they show depends on the
    // current view, which is still the form.
    panel_->hide();
    panel_->show();
    EXPECT_FALSE(panel_->tabRow()->isVisible());
    panel_->showMainPage();
    EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 0);
    EXPECT_TRUE(panel_->tabRow()->isVisible());
}

TEST_F(AddOrderPageTest, TheBlockWordsGoInAsTheirSkeletons) {
    struct Case {
        const char* order;
        const char* text;
    };
    // The skeletons go in with their <EXP> and <SMT> placeholders unfilled. The four blanks on the
    // inner rows are relative to the block's first row, as the text is recorded before the editor
    // places it.
    const Case cases[] = {
        {"If", "If <EXP> Then\n    <SMT>\nEndif"},
        {"While", "While <EXP> Do\n    <SMT>\nEndwhile"},
        {"For", "For <EXP> From <EXP> To <EXP> Step 1 Do\n    <SMT>\nEndfor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        int group = -1;
        int position = -1;
        ASSERT_TRUE(orders_->findOrder(c.order, group, position));
        inserted_.clear();
        // The module keeps the blocks of the earlier cases. They went in below row 3, so row 3 is
        // still the Print row in each pass.
        selectRow(3);
        panel_->insertOrder(group, position);
        ASSERT_EQ(inserted_.size(), 1u);
        EXPECT_EQ(inserted_[0].text, c.text);
        EXPECT_EQ(inserted_[0].rowType, 2);
        EXPECT_EQ(panel_->stackedWidget()->currentIndex(), 0) << "no form";
    }
}

TEST_F(AddOrderPageTest, TheFormFollowsTheCursorBetweenRowsThatTakeAnOrderAndOthers) {
    int group = -1;
    int position = -1;
    ASSERT_TRUE(orders_->findOrder("MoveJ", group, position));
    selectRow(2);
    panel_->insertOrder(group, position);
    // The log line is the sign that the form was loaded. The count runs over the whole test, so 1
    // here and 2 further down mean one load for each order row and none for the end row between
    // them.
    EXPECT_EQ(countLines("[OrderCfgWidget::loadAddWidget] Instruction parameter list;Package_index = " +
                         std::to_string(group) + ", order_index = " + std::to_string(position)),
              1);
    ASSERT_EQ(panel_->stackedWidget()->currentIndex(), 2);
    ASSERT_EQ(panel_->orderCfg()->pageStack()->currentIndex(), 0);
    // The routine's end row takes no order: the form's second view; back on an order row the
    // order is loaded again.
    selectRow(4);
    panel_->reloadOrder();
    // This is the form's own inner stack. The panel's stack stays on the form, so the page can
    // return to the order once the cursor moves on.
    EXPECT_EQ(panel_->orderCfg()->pageStack()->currentIndex(), 1);
    selectRow(3);
    panel_->reloadOrder();
    EXPECT_EQ(panel_->orderCfg()->pageStack()->currentIndex(), 0);
    EXPECT_EQ(panel_->orderCfg()->orderName(), "MoveJ");
    EXPECT_EQ(countLines("[OrderCfgWidget::loadAddWidget] Instruction parameter list;Package_index = " +
                         std::to_string(group) + ", order_index = " + std::to_string(position)),
              2);
    // Hidden, the page does not follow.
    selectRow(4);
    panel_->hide();
    panel_->reloadOrder();
    // The cursor is on the end row again, where a visible page would have switched to 1. Staying
    // at 0 shows that the hidden page ignored the reload.
    EXPECT_EQ(panel_->orderCfg()->pageStack()->currentIndex(), 0);
}

TEST_F(OrderPagesTest, TheChangePageLoadsTheCursorsOrderAndFollowsIt) {
    auto* panel = makePage<ChangeOrderWidget>(":/image/svg/code/order_change.svg", "changeOrder");
    panel->show();
    selectRow(2);
    ASSERT_TRUE(panel->aboutToOpen());
    EXPECT_EQ(panel->orderCfg()->orderName(), "MoveJ");
    EXPECT_GT(panel->orderCfg()->visibleComboCount(), 0);
    selectRow(3);
    // The change page takes the order from the row it lands on, so MoveJ gives way to Print. The
    // add page keeps its chosen order in the same situation.
    panel->reloadOrder();
    EXPECT_EQ(panel->orderCfg()->orderName(), "Print");
    selectRow(1);
    panel->reloadOrder();
    EXPECT_TRUE(panel->orderCfg()->orderName().isEmpty());
}

TEST_F(OrderPagesTest, GallerySheetOfTheAddAndChangePages) {
    // Both variables go in once, outside the lambda, because the lambda runs once for each
    // language and would otherwise insert the same names twice.
    ASSERT_TRUE(ProgramDataModel::getInstance()->insertVariable("Float", "speed1", 1, {"0", "0", "0"},
                                                                QVariantList{QVariantList{"1.5"}}, true));
    ASSERT_TRUE(ProgramDataModel::getInstance()->insertVariable("Int", "count", 1, {"0", "0", "0"},
                                                                QVariantList{QVariantList{"3"}}, true));
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        GallerySheet sheet("AddOrderWidget, ChangeOrderWidget, ProcedureStatementWidget");
        // These panels get neither the go-back function nor the connection to the editor that
        // makePage adds, so what is done with them for the pictures leaves the module text alone.
        const auto place = [&](BaseOrderEditerItem* panel, const char* icon, const char* key) {
            panel->setCodeeditorWidget(page_.get());
            panel->buildPanel(icon, qobjectTr(key));
            panel->setFixedSize(320, 560);
        };
        auto* favourites = new AddOrderWidget(host);
        place(favourites, ":/image/svg/code/neworder.svg", "addOrder");
        sheet.add("AddOrderWidget: common", favourites);
        auto* oneClass = new AddOrderWidget(host);
        place(oneClass, ":/image/svg/code/neworder.svg", "addOrder");
        oneClass->show();
        testsupport::tap(oneClass->tabRow()->managedAt(1));
        testsupport::tap(oneClass->classList()->managedAt(0));
        sheet.add("AddOrderWidget: a class", oneClass);
        auto* form = new AddOrderWidget(host);
        place(form, ":/image/svg/code/neworder.svg", "addOrder");
        int group = -1;
        int position = -1;
        ASSERT_TRUE(OrderModel::getInstance()->findOrder("MoveL", group, position));
        // Relies on the Print row of the note module, which is why that text is loaded again after
        // the If block below. Without this, row 3 would be Endif in the second language's pass.
        selectRow(3);
        form->insertOrder(group, position);
        sheet.add("AddOrderWidget: the MoveL form", form);

        editor_->loadCodeText(
            QStringLiteral("Func main()\n    If a == 1 Then\n        <SMT>\n    Endif\nEndfunc"));
        // Row 1 is now the If line, so the change page opens on a block and not on a single-line
        // order.
        selectRow(1);
        auto* change = new ChangeOrderWidget(host);
        place(change, ":/image/svg/code/order_change.svg", "changeOrder");
        change->aboutToOpen();
        sheet.add("ChangeOrderWidget: an If block", change);
        editor_->loadCodeText(kNoteMovePrintModule);

        auto* statements = new ProcedureStatementWidget(host);
        place(statements, ":/image/svg/code/order_statement.svg", "appStatement");
        sheet.add("ProcedureStatementWidget: the list", statements);
        // The suffix differs by language, which keeps the second sheet from overwriting the first.
        EXPECT_TRUE(sheet.save("add-change-order" + suffix));
    });
}

}  // namespace
