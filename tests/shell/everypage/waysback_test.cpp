// The ways back of the views the every-page check opens: every page of every first-level menu, the
// code menu's module list, its dialogs and the program editor with each panel of its side panel and
// the nested views of the change form and the statement page, the variable page of the program
// data, the control panel and the event log's detail. Each is opened by taps in the real main
// window and left by its way back (the module button, a back arrow, a dialog's close, the Home
// button, a tab's close), tapped as a finger taps it. Afterwards a page that takes taps is back:
// shown and enabled, no box, dialog or veil over it, and a control of it is what a finger there
// reaches. A view without a way back (none shown, one disabled or covered, one that leaves the view
// open) fails the check.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../scenario/operatorhands.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "catalog/alarmcatalog.h"
#include "catalog/datatypecatalog.h"
#include "catalog/orders/ordermodel.h"
#include "fixture.h"
#include "pages/editor/baseorderediteritem.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/codemain.h"
#include "pages/editor/modulescombobox.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/orderexprcfgwidget.h"
#include "pages/editor/orderstructcfgwidget.h"
#include "pages/editor/procedurestatementwidget.h"
#include "pages/editor/projectscombobox.h"
#include "pages/editor/robotrasklistwidget.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/demarcatemain.h"
#include "pages/operation/detaillogitem.h"
#include "pages/operation/eventlogmian.h"
#include "pages/operation/eventlogwidget.h"
#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "pages/programdata/programdatavarvaluewidget.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "shell/mainwindow.h"
#include "shell/sysmenu.h"
#include "shell/toolsbar.h"
#include "store/eventlogmodel.h"
#include "store/loglevel.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/alarmsinkbutton.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/buttons/tabbarbutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/inputs/dimensionlineedit.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/taskmodulescrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

// Rows: 0 main's head, 1 a linear move, 2..4 an If block, 5 the end.
const QString kWaysModule = QStringLiteral(
    "Func main()\n"
    "    MoveL P1, V200, Zone0, Tool0;\n"
    "    If n == 1 Then\n"
    "        n = 2;\n"
    "    Endif\n"
    "Endfunc\n");

constexpr int kCodeTile = 0;
constexpr int kProgramDataTile = 1;
constexpr int kStatementEntry = 0;
constexpr int kChangeEntry = 3;

QString waysTr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

std::string named(const QWidget* widget) {
    if (widget == nullptr) {
        return "-";
    }
    return std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString();
}

class WaysBackTest : public LinkedTest {
public:
    void SetUp() override {
        LinkedTest::SetUp();
        ASSERT_TRUE(applyProgramStyleSheet());
        setLinkState(2);
        setRights(~0ULL);
        buildAlarmTable();
        buildDataTypeTable();
        OrderModel::getInstance()->buildOrders();
        project_ = std::make_unique<ProjectFolder>();
        // The module's variables come after the project is open; it compiles once they are there.
        project_->addThread("T1", true, {{"M1", kWaysModule}});
        project_->open();
        QStringList zeros;
        for (int i = 0; i < 18; ++i) {
            zeros << QStringLiteral("0");
        }
        ProgramDataModel* model = ProgramDataModel::getInstance();
        ASSERT_TRUE(model->insertVariable("Points", "P1", 1, {"0", "0", "0"}, QVariantList{zeros}, true));
        ASSERT_TRUE(
            model->insertVariable("Int", "n", 1, {"0", "0", "0"}, QVariantList{QStringList{"1"}}, true));
        ASSERT_TRUE(project_->open());
        OrderModel::getInstance()->setOperandTyping(model);
        RbParaModel::getInstance()->changeRobotType(6, true);
        window_ = new MainWindow(testApp());
        window_->show();
        ASSERT_TRUE(waitFor([this] { return window_->isVisible(); }));
    }
    void TearDown() override {
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        FullscreenDialog::getInstance()->release();
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
        project_.reset();
        qApp->setStyleSheet(QString());
        LinkedTest::TearDown();
    }

    // What a finger reaches at the middle of the widget: the widget itself or one of its children.
    bool reachable(QWidget* widget) const {
        if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) {
            return false;
        }
        QWidget* window = widget->window();
        QWidget* hit = window->childAt(widget->mapTo(window, widget->rect().center()));
        return hit == widget || (hit != nullptr && widget->isAncestorOf(hit));
    }

    // The page is back and takes taps: shown, enabled, nothing over it, a control of it in reach.
    void expectTakesTaps(QWidget* page, const std::string& where) {
        ASSERT_NE(page, nullptr) << where;
        EXPECT_TRUE(page->isVisible()) << where << ": " << named(page) << " is not shown";
        EXPECT_TRUE(page->isEnabledTo(window_) && window_->isEnabled()) << where << ": " << named(page);
        EXPECT_FALSE(TipWindow::getInstance()->isVisible())
            << where << ": " << hands::boxMessage().toStdString();
        EXPECT_FALSE(FullscreenDialog::getInstance()->isVisible()) << where << ": a veil is left";
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window_ && top->isVisible() && qobject_cast<QDialog*>(top) != nullptr) {
                ADD_FAILURE() << where << ": " << named(top) << " is left open";
            }
        }
        // A page whose controls are made on its first show has them a moment later.
        const bool inReach = waitFor([this, page] {
            for (QAbstractButton* control : page->findChildren<QAbstractButton*>()) {
                if (reachable(control)) {
                    return true;
                }
            }
            return false;
        });
        EXPECT_TRUE(inReach) << where << ": no control of " << named(page) << " is in a finger's reach";
        EXPECT_TRUE(reachable(window_->homeButton())) << where << ": the Home button is out of reach";
    }

    // Home, then a tile of the home menu: the first-level page it shows.
    MiddleWidgetBase* openMenu(int tile) {
        hands::tap(window_->homeButton());
        if (!hands::tap(window_->menuPage()->sysMenu()->managedAt(tile))) {
            return nullptr;
        }
        return qobject_cast<MiddleWidgetBase*>(window_->currentPage());
    }
    // A second-level page as its menu offers it: the calibration menu in its drop-down, the others
    // in their column.
    static bool openSecond(MiddleWidgetBase* page, int second) {
        if (auto* demarcate = qobject_cast<DemarcateMain*>(page)) {
            return demarcate->caliKindBox()->currentIndex() == second ||
                   hands::pick(demarcate->caliKindBox(), second);
        }
        if (page->pageStack()->currentIndex() == second) {
            return true;
        }
        BaseButton* entry = page->buttonGroup() != nullptr ? page->buttonGroup()->managedAt(second) : nullptr;
        if (entry == nullptr || !entry->isVisible() || !entry->isEnabled()) {
            return false;
        }
        return hands::tap(entry);
    }
    // The tab of the first-level page in the main tab bar; null when it has none.
    TabBarButton* tabOf(MiddleWidgetBase* page) const {
        const auto& tabs = Controller::getInstance()->tabBarModel()->openTabs();
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            if (tabs[i].page == page) {
                return qobject_cast<TabBarButton*>(window_->buttonGroup()->managedAt(static_cast<int>(i)));
            }
        }
        return nullptr;
    }

    // The project manager of the code menu.
    RobotRaskListWidget* projectManager() {
        MiddleWidgetBase* code = openMenu(kCodeTile);
        EXPECT_NE(code, nullptr);
        return code != nullptr ? qobject_cast<RobotRaskListWidget*>(code->managedAt(0)) : nullptr;
    }
    // The program editor with M1 of T1 open, opened from the module list.
    CodeeditorWidget* openEditor() {
        RobotRaskListWidget* manager = projectManager();
        EXPECT_NE(manager, nullptr);
        if (manager == nullptr) {
            return nullptr;
        }
        if (manager->stackedWidget()->currentIndex() != 1) {
            hands::tap(manager->taskListWidget()->containerWidget()->managedAt(0));
        }
        hands::tap(manager->moduleListWidget()->containerWidget()->managedAt(0));
        auto* code = qobject_cast<CodeMain*>(window_->currentPage());
        EXPECT_NE(code, nullptr);
        auto* editor =
            code != nullptr ? qobject_cast<CodeeditorWidget*>(code->pageStack()->currentWidget()) : nullptr;
        EXPECT_NE(editor, nullptr) << "the module opens in the program editor";
        return editor;
    }
    void tapRow(CodeEditerGroup* group, int row) {
        CodeEditer* editor = group->editor();
        const QRect place = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(row)));
        testsupport::tapAt(editor->viewport(), place.center() + QPoint(20, 0));
        QCoreApplication::processEvents();
    }
    // The back arrow of a side panel page's title bar.
    static QAbstractButton* titleBack(BaseOrderEditerItem* item) {
        QWidget* bar = item->titleBar();
        const QList<BaseButton*> buttons =
            bar != nullptr ? bar->findChildren<BaseButton*>() : QList<BaseButton*>();
        return buttons.isEmpty() ? nullptr : buttons.first();
    }
    // A dialog's close button in its title bar.
    static QAbstractButton* closeOf(QWidget* dialog) {
        QWidget* bar = dialog != nullptr ? dialog->findChild<QWidget*>("CloseLabel") : nullptr;
        return bar != nullptr ? bar->findChild<QToolButton*>() : nullptr;
    }

    std::unique_ptr<ProjectFolder> project_;
    MainWindow* window_ = nullptr;
};

// Every page of every first-level menu: Home brings back the home menu, which takes taps and opens
// the page again where it was; the tab's close takes the page away and leaves a page that takes taps.
TEST_F(WaysBackTest, EveryPageOfEveryMenuIsLeftByHomeAndByItsTab) {
    SysMenu* menu = window_->menuPage()->sysMenu();
    ASSERT_GT(menu->managedCount(), 3);
    int pages = 0;
    for (int tile = 0; tile < menu->managedCount(); ++tile) {
        if (!reachable(menu->managedAt(tile))) {
            continue;
        }
        MiddleWidgetBase* first = openMenu(tile);
        if (first == nullptr) {
            continue;
        }
        const std::string menuName = first->menuName().toStdString();
        for (int second = 0; second < first->managedCount(); ++second) {
            if (!openSecond(first, second)) {
                continue;
            }
            const std::string where = menuName + " / " + first->secondNames().value(second).toStdString();
            QWidget* page = first->pageStack()->currentWidget();
            expectTakesTaps(page, where);
            ++pages;
            // Home: the home menu takes taps, and its tile opens the page as it was left.
            hands::tap(window_->homeButton());
            EXPECT_EQ(window_->currentPage(), window_->menuPage()) << where << ": Home did not lead home";
            expectTakesTaps(window_->menuPage(), where + " / Home");
            hands::tap(menu->managedAt(tile));
            EXPECT_EQ(window_->currentPage(), first) << where;
            EXPECT_EQ(first->pageStack()->currentWidget(), page) << where;
        }
        // The tab's close: the page goes, the page shown then takes taps.
        TabBarButton* tab = tabOf(first);
        ASSERT_NE(tab, nullptr) << menuName << ": no tab";
        hands::tap(tab->closeButton());
        // The closed tab's button goes once the tap is handled, as the event loop deletes it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(tabOf(first), nullptr) << menuName << ": the tab stays";
        EXPECT_NE(window_->currentPage(), first) << menuName;
        expectTakesTaps(window_->currentPage(), menuName + " / tab closed");
    }
    EXPECT_GT(pages, 20) << "the menus' pages were not reached";
}

// The code menu's views: the module list, the dialogs of the project manager, the program editor and
// its side panel's pages with their nested views, each left by its own way back.
TEST_F(WaysBackTest, TheCodeMenusViewsAreLeftByTheirWaysBack) {
    // The module list: the back arrow leads to the threads.
    RobotRaskListWidget* manager = projectManager();
    ASSERT_NE(manager, nullptr);
    hands::tap(manager->taskListWidget()->containerWidget()->managedAt(0));
    ASSERT_EQ(manager->stackedWidget()->currentIndex(), 1);
    hands::tap(manager->backButton());
    EXPECT_EQ(manager->stackedWidget()->currentIndex(), 0) << "the module list's back arrow";
    expectTakesTaps(manager, "module list / back");

    // The new thread form and the project table: their close buttons.
    struct Dialog {
        const char* name;
        std::function<void()> open;
    };
    const Dialog dialogs[] = {
        {"new thread", [&] { hands::tap(manager->operationGroup()->managedAt(0)); }},
        {"project table",
         [&] {
             ProJectsComboBox* projects = manager->projectComboBox();
             hands::pick(projects, projects->count() - 1);
         }},
    };
    for (const Dialog& d : dialogs) {
        d.open();
        CreateDialogs* dialog = nullptr;
        ASSERT_TRUE(waitFor([&] { return (dialog = hands::newest<CreateDialogs>()) != nullptr; })) << d.name;
        QAbstractButton* close = closeOf(dialog);
        ASSERT_NE(close, nullptr) << d.name << ": no way to close it";
        hands::tap(close);
        EXPECT_TRUE(waitFor([] { return hands::newest<CreateDialogs>() == nullptr; })) << d.name;
        expectTakesTaps(manager, std::string(d.name) + " / close");
    }

    // The program editor: the module button leads back to the project manager.
    CodeeditorWidget* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    CodeEditerGroup* group = editor->codeEditerGroup();
    expectTakesTaps(editor, "program editor");
    hands::tap(editor->moduleButton());
    EXPECT_EQ(qobject_cast<CodeMain*>(window_->currentPage())->pageStack()->currentWidget(), manager)
        << "the module button of the editor";
    expectTakesTaps(manager, "program editor / module button");

    // Each page of the side panel: its title bar's back arrow leads to the panel's list.
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    group = editor->codeEditerGroup();
    OrderEditer* side = group->sidePanel();
    for (int entry = 0; entry < side->buttonGroupWidget()->managedCount(); ++entry) {
        group->resetSidePanel();
        tapRow(group, 1);
        BaseButton* button = side->buttonGroupWidget()->managedAt(entry);
        if (!reachable(button)) {
            continue;
        }
        hands::tap(button);
        auto* item = qobject_cast<BaseOrderEditerItem*>(side->stackedWidget()->currentWidget());
        if (item == nullptr || side->stackedWidget()->currentIndex() == 0) {
            continue;
        }
        const std::string where = "side panel / " + button->getText().toStdString();
        QAbstractButton* back = titleBack(item);
        ASSERT_NE(back, nullptr) << where << ": no back arrow";
        hands::tap(back);
        EXPECT_EQ(side->stackedWidget()->currentIndex(), 0) << where << ": the back arrow left it open";
        expectTakesTaps(editor, where + " / back");
    }

    // The nested views: the module button goes back one view at a time, the editor area returns.
    struct Nested {
        const char* name;
        std::function<void()> open;
        int backs;
    };
    ChangeOrderWidget* change = group->changeOrderPage();
    auto changeForm = [&](int row) {
        group->resetSidePanel();
        tapRow(group, row);
        hands::tap(side->buttonGroupWidget()->managedAt(kChangeEntry));
        EXPECT_TRUE(change->orderCfg()->isVisible());
    };
    auto chooseOnRow = [&](std::size_t row, const char* entry) {
        const std::vector<CodeComboBox*> rows = change->orderCfg()->visibleCombos();
        ASSERT_GT(rows.size(), row);
        MenuButton* menuButton = rows[row]->menuButton();
        hands::chooseFromMenu(menuButton, menuButton->menu(), waysTr(entry));
    };
    const Nested nested[] = {
        {"the statement page's variable editor",
         [&] {
             group->resetSidePanel();
             hands::tap(side->buttonGroupWidget()->managedAt(kStatementEntry));
             ProcedureStatementWidget* statements = group->statementPage();
             ASSERT_TRUE(waitFor([statements] { return statements->buttonGroup()->managedCount() > 0; }));
             hands::tap(hands::button(
                 QCoreApplication::translate("QObject", "Compile", "row button that opens the edit dialog"),
                 statements->buttonGroup()->managedAt(0)));
         },
         1},
        {"Create Var",
         [&] {
             changeForm(1);
             chooseOnRow(0, "Create Var");
         },
         1},
        {"Edit Expr",
         [&] {
             changeForm(1);
             chooseOnRow(0, "Edit Expr");
         },
         1},
        {"the type chooser of Edit Expr",
         [&] {
             changeForm(3);
             chooseOnRow(1, "Edit Expr");
             hands::tap(change->exprCfg()->changeTypeButton());
         },
         2},
        {"the If structure",
         [&] {
             changeForm(2);
             hands::tap(change->orderCfg()->editStructButton());
         },
         1},
    };
    for (const Nested& n : nested) {
        n.open();
        ASSERT_TRUE(group->editorArea()->isHidden()) << n.name << " did not open";
        for (int i = 0; i < n.backs; ++i) {
            hands::tap(editor->moduleButton());
        }
        EXPECT_TRUE(group->editorArea()->isVisible()) << n.name << ": the module button left it open";
        expectTakesTaps(editor, std::string(n.name) + " / module button");
    }
    // Last, the editor's own way: back to the project manager.
    hands::tap(editor->moduleButton());
    expectTakesTaps(manager, "program editor / module button again");
}

// The program data's variable pages (a new variable, the edit of one, an element of a point): the
// back arrow of the title leads back one view at a time, to the list of the type's variables.
TEST_F(WaysBackTest, TheProgramDataVariablePagesAreLeftByTheirBackArrow) {
    struct Case {
        const char* type;
        const char* name;
        bool create;
        bool element;
    };
    for (const Case& c : {Case{"Points", "", true, false}, Case{"Int", "n", false, false},
                          Case{"Points", "P1", false, true}}) {
        const std::string where = std::string("program data / ") + c.type + " " + c.name;
        auto* menu = qobject_cast<ProgramDataMain*>(openMenu(kProgramDataTile));
        ASSERT_NE(menu, nullptr);
        menu->openVarWidget(c.type, c.name, c.create);
        ProgramDataVarSubWidget* sub = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (ProgramDataVarSubWidget* candidate : menu->findChildren<ProgramDataVarSubWidget*>()) {
                if (candidate->isVisible()) {
                    sub = candidate;
                }
            }
            return sub != nullptr;
        })) << where
            << " did not open";
        expectTakesTaps(sub, where);
        int backs = 1;
        if (c.element) {
            testsupport::tap(sub->tabGroup()->managedAt(1));
            DimensionLineedit* field = sub->initialPart()->valueWidget()->usedFields().value(0);
            ASSERT_NE(field, nullptr) << where;
            hands::tap(field->editButton());
            expectTakesTaps(sub, where + " / element");
            backs = 2;
        }
        for (int i = 0; i < backs; ++i) {
            ASSERT_TRUE(reachable(sub->backButton())) << where << ": the back arrow is out of reach";
            hands::tap(sub->backButton());
        }
        EXPECT_EQ(menu->pageStack()->currentIndex(), 1) << where << ": the back arrow left it open";
        expectTakesTaps(menu->pageStack()->currentWidget(), where + " / back");
    }
}

// The views outside the menus: the control panel beside the page, the event log and the detail of a
// record, each left by its own way back, and Home from each.
TEST_F(WaysBackTest, TheControlPanelAndTheEventLogsDetailAreLeftByTheirWaysBack) {
    // The control panel opens and closes from the right tool bar.
    hands::tap(window_->homeButton());
    hands::tap(window_->rightToolsBar()->moreButton());
    ASSERT_EQ(window_->currentPage(), window_->controlPanel());
    expectTakesTaps(window_->controlPanel(), "control panel");
    hands::tap(window_->rightToolsBar()->moreButton());
    EXPECT_NE(window_->currentPage(), window_->controlPanel()) << "the tool bar's button closes it";
    expectTakesTaps(window_->currentPage(), "control panel / closed");
    hands::tap(window_->rightToolsBar()->moreButton());
    hands::tap(window_->homeButton());
    EXPECT_EQ(window_->currentPage(), window_->menuPage());
    expectTakesTaps(window_->menuPage(), "control panel / Home");

    // The event log's detail: its back arrow leads to the list.
    EventLogModel::getInstance()->addLog(LOGLEVEL_ERROR, 1008);
    hands::tap(window_->leftToolsBar()->logButton());
    ASSERT_EQ(window_->currentPage(), window_->eventLogPage());
    EventLogWidget* list = window_->eventLogPage()->listPage();
    ASSERT_TRUE(waitFor([list] { return list->rowButtons()->managedCount() > 0; }));
    hands::tap(list->rowButtons()->managedAt(0));
    DetailLogItem* detail = window_->eventLogPage()->detailPage();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isVisible()) << "the record's detail opens";
    hands::tap(detail->backButton());
    EXPECT_TRUE(list->isVisible()) << "the detail's back arrow";
    expectTakesTaps(list, "event log / detail / back");
    hands::tap(window_->homeButton());
    EXPECT_EQ(window_->currentPage(), window_->menuPage());
    expectTakesTaps(window_->menuPage(), "event log / Home");
}

}  // namespace
