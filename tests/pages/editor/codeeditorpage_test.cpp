// The code editor page in the code menu over a project: its module chooser following the code
// tree, the module it opens and names on its module button, its way back, its enabled state, and
// the gallery sheet of the page with its three side pages.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <vector>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "catalog/orders/ordermodel.h"
#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/addorderwidget.h"
#include "pages/editor/baseorderediteritem.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/codeediterhighlight.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/codemain.h"
#include "pages/editor/debuggingprogramwidget.h"
#include "pages/editor/editprogramwidget.h"
#include "pages/editor/funcmanagementwidget.h"
#include "pages/editor/modulescombobox.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/procedurestatementwidget.h"
#include "pages/editor/robotrasklistwidget.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "shell/interfacefactory.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/fullscreendialog.h"
#include "widgets/taskmodulescrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

using editortests::kCodeMenu;
// Three rows that the tests count from zero: the routine's head is row 0, the move row 1, Endfunc
// row 2. The text is also compared whole with what the editor shows, so its spaces and last line
// break count.
const QString kM1 = QStringLiteral("Func main()\n    MoveJ p1, v100, z50, tool0;\nEndfunc\n");

// Keeps order and duplicates, so a comparison also catches a name listed twice or moved to the
// end.
QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
    }
    return texts;
}

// Sets up a project of two threads and a code menu over it. The models and the tip window are
// singletons that outlive a test, so SetUp brings them to a known state before the menu is built,
// and TearDown drops the menu while the project still exists. A test that needs other module texts
// or a menu never shown calls dropMenu() and then builds its own.
class CodeEditorPageTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        MyApplication::loadMainWidget = true;
        setRights(~0ULL);
        setLinkState(2);
        // The controller announces only changes of the state it saw last; an earlier test may have
        // left it at another state, and the link going down here would then announce nothing.
        Controller::getInstance()->update_network();
        folder_ = std::make_unique<ProjectFolder>();
        // T1 and T2 both hold a module M1, which gives the chooser its duplicate name and lets the
        // tests see which thread a name opens. T1 is the motion thread, T2 a plain one.
        folder_->addThread("T1", true, {{"M1", kM1}, {"Weld", "Func weld()\nEndfunc\n"}});
        folder_->addThread("T2", false, {{"M1", "Func other()\nEndfunc\n"}});
        // The threads must be on disk before the reload, and the reload comes before the project
        // is opened. The run pointer test repeats this order when it rewrites the modules.
        RobotRaskModel::getInstance()->reloadProConfig();
        folder_->open();
        // The tests count the notices, so one left by an earlier test would spoil dialogCount().
        TipWindow::getInstance()->clearDialogItems();
        window()->resize(1000, 700);
        window()->show();
        // Comes last, so that the menu is built over the opened project and the link state set
        // above.
        buildMenu();
    }
    void TearDown() override {
        // The menu goes before the folder whose modules its editor shows.
        dropMenu();
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        FullscreenDialog::getInstance()->release();
        folder_.reset();
        LinkedTest::TearDown();
        MyApplication::loadMainWidget = true;
    }
    // The code menu with its code editor page, made in the language set at the time.
    void buildMenu() {
        menu_ = qobject_cast<CodeMain*>(
            InterfaceFactory::getInstance()->createInterface(kCodeMenu, -1, window()));
        ASSERT_NE(menu_, nullptr);
        // Building the code menu clears the flag until the main window shows; till then the
        // editor paints no text.
        MyApplication::loadMainWidget = true;
        menu_->resize(1000, 650);
        menu_->show();
        page_ = nullptr;
        // Finds the editor page by its type, so the fixture does not depend on its place in the
        // stack.
        for (int i = 0; i < menu_->pageStack()->count() && page_ == nullptr; ++i) {
            page_ = qobject_cast<CodeeditorWidget*>(menu_->pageStack()->widget(i));
        }
        ASSERT_NE(page_, nullptr);
        // Starts counting after the page is made, so what the chooser announces while it is built
        // is not counted. Each buildMenu() starts again from zero.
        chosen_ = std::make_unique<QSignalSpy>(page_->getModulesComboBox(), &QComboBox::currentTextChanged);
    }
    // May run twice, as it does when a test has dropped the menu and TearDown drops it again: the
    // pointers are null after the first run, and deleting null does nothing.
    void dropMenu() {
        // The spy goes before the chooser it watches.
        chosen_.reset();
        delete menu_;
        menu_ = nullptr;
        page_ = nullptr;
        // Carries out pending deleteLater() calls now; without a turn of the event loop they would
        // still be waiting when the next menu is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString buttonText() const { return page_->moduleButton()->text(); }
    ModulesComboBox* chooser() const { return page_->getModulesComboBox(); }

    std::unique_ptr<ProjectFolder> folder_;
    CodeMain* menu_ = nullptr;
    CodeeditorWidget* page_ = nullptr;
    std::unique_ptr<QSignalSpy> chosen_;
};

// Sends the code tree's change signal by hand, without changing the tree, and checks what the
// chooser makes of it. The cases run on one chooser and build on each other, so each expected list
// starts from the one before it: a case cannot be moved or left out alone. Renaming Weld to Seam
// turns M1, Weld, M1, Spot into M1, M1, Spot, Seam, as the new name goes to the end. Deleting
// "spot" removes nothing, because case counts, and deleting M1 removes one of the two.
TEST_F(CodeEditorPageTest, ChooserFollowsTheModulesOfTheCodeTree) {
    EXPECT_EQ(items(chooser()), QStringList({"M1", "Weld", "M1"}));
    const struct {
        CodeType type;
        CodeOperation operation;
        const char* name;
        const char* oldName;
        QStringList after;
    } cases[] = {
        {CodeType_Module, CodeOperation_Add, "Spot", "", {"M1", "Weld", "M1", "Spot"}},
        {CodeType_Module, CodeOperation_Rename, "Seam", "Weld", {"M1", "M1", "Spot", "Seam"}},
        {CodeType_Module, CodeOperation_Delete, "spot", "", {"M1", "M1", "Spot", "Seam"}},
        {CodeType_Module, CodeOperation_Delete, "Spot", "", {"M1", "M1", "Seam"}},
        {CodeType_Module, CodeOperation_Rename, "Arc", "None", {"M1", "M1", "Seam", "Arc"}},
        {CodeType_Module, CodeOperation_Cover, "Arc", "", {"M1", "M1", "Seam", "Arc"}},
        {CodeType_Thread, CodeOperation_Add, "T9", "", {"M1", "M1", "Seam", "Arc"}},
        {CodeType_Function, CodeOperation_Delete, "Arc", "", {"M1", "M1", "Seam", "Arc"}},
        {CodeType_Module, CodeOperation_Delete, "M1", "", {"M1", "Seam", "Arc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        emit ProgramDataModel::getInstance()->changeComponent(c.type, c.operation, c.name, c.oldName);
        EXPECT_EQ(items(chooser()), c.after);
    }
    // Covers all the cases at once. A change of the chooser's text opens a module, so keeping the
    // list up to date must not announce one.
    EXPECT_EQ(chosen_->count(), 0);
}

TEST_F(CodeEditorPageTest, OpensModulesAndNamesThemOnTheModuleButton) {
    // No module yet: the plain word, synchronised or not.
    ProgramDataModel::getInstance()->setCodeSynch(true);
    EXPECT_EQ(buttonText(), qobjectTr("module"));
    // Sends the signal alone; the model still holds the true set above. With no module open the
    // button has no name to mark either way.
    emit ProgramDataModel::getInstance()->changeCodeSynch(false);
    EXPECT_EQ(buttonText(), qobjectTr("module"));

    menu_->openModule("project1", "T1", "M1");
    EXPECT_EQ(page_->codeEditerGroup()->threadName(), "T1");
    EXPECT_EQ(page_->codeEditerGroup()->moduleName(), "M1");
    EXPECT_EQ(page_->codeEditerGroup()->editor()->toPlainText(), kM1);
    EXPECT_EQ(chooser()->currentText(), "M1");
    EXPECT_EQ(chosen_->count(), 0) << "opening selects the name without opening it again";
    EXPECT_EQ(menu_->pageStack()->currentWidget(), page_);
    // The synch state after opening is not fixed by this test, so the expected text is taken from
    // the model: "M1" when synchronised, "M1 *" when not. The lines below then set the state and
    // check the plain name.
    EXPECT_EQ(buttonText(), ProgramDataModel::getInstance()->getProjectSynch() ? "M1" : "M1 *");
    ProgramDataModel::getInstance()->setCodeSynch(true);
    emit ProgramDataModel::getInstance()->changeCodeSynch(true);
    EXPECT_EQ(buttonText(), "M1");

    // Chosen in the chooser: opened in the thread that holds it; of two, the first.
    chooser()->setCurrentText("Weld");
    EXPECT_EQ(page_->codeEditerGroup()->moduleName(), "Weld");
    EXPECT_EQ(buttonText(), "Weld");
    // Index 2 is the M1 that came from T2, yet the module is looked up by its name, so T1's M1
    // opens. Weld was current before, so the text does change and the choice is announced.
    chooser()->setCurrentIndex(2);
    EXPECT_EQ(page_->codeEditerGroup()->threadName(), "T1");
    EXPECT_EQ(page_->codeEditerGroup()->editor()->toPlainText(), kM1);
    // A name the code tree does not know opens nothing.
    chooser()->addItem("Ghost");
    chooser()->setCurrentText("Ghost");
    EXPECT_EQ(page_->codeEditerGroup()->moduleName(), "M1");
}

// Without a back function the module button leads to the manager page. A function set with
// setBackFunc() runs in place of that, and an empty one brings the default back.
TEST_F(CodeEditorPageTest, ModuleButtonRunsTheBackFunction) {
    menu_->openModule("project1", "T1", "M1");
    ASSERT_EQ(menu_->pageStack()->currentWidget(), page_);
    testsupport::tap(page_->moduleButton());
    EXPECT_EQ(menu_->pageStack()->currentWidget(), Controller::getInstance()->getRobotRaskListWidget());

    // The tap above left the editor page, so the module is opened again before the lent function
    // is tried.
    menu_->openModule("project1", "T1", "M1");
    int lent = 0;
    page_->setBackFunc([&] { ++lent; });
    testsupport::tap(page_->moduleButton());
    EXPECT_EQ(lent, 1);
    // The lent function just counts, so the page still being current shows that the default way
    // back did not run as well.
    EXPECT_EQ(menu_->pageStack()->currentWidget(), page_);
    page_->setBackFunc({});
    testsupport::tap(page_->moduleButton());
    EXPECT_EQ(lent, 1);
    EXPECT_EQ(menu_->pageStack()->currentWidget(), Controller::getInstance()->getRobotRaskListWidget());
}

// Link state 0 is down and 2 is up. Setting the state announces nothing by itself:
// update_network() makes the Controller compare it with the one it saw last. The page may follow
// later, hence the waits.
TEST_F(CodeEditorPageTest, DisabledWhileTheLinkIsDown) {
    menu_->openModule("project1", "T1", "M1");
    ASSERT_TRUE(waitFor([&] { return page_->isEnabled(); }));
    setLinkState(0);
    Controller::getInstance()->update_network();
    EXPECT_TRUE(waitFor([&] { return !page_->isEnabled(); }));
    setLinkState(2);
    Controller::getInstance()->update_network();
    EXPECT_TRUE(waitFor([&] { return page_->isEnabled(); }));
}

// Taps the debug page's button in three projects and reads the pointer back from the model. The
// move needs exactly one main module in the thread and one main routine in that module; main2
// counts as a main beside main, sub2 does not. When refused, the pointer stays and a notice says
// why.
TEST_F(CodeEditorPageTest, RunPointerToMainFromTheDebugMenu) {
    const QString kSub = QStringLiteral("Func sub2()\nEndfunc\n");
    const struct {
        const char* name;
        const char* open;     // the module shown when the action is chosen
        QString main;         // M1 of T1
        QString second;       // the further module M2 of T1
        const char* refused;  // the notice; empty: the pointer moves
        int row;
    } cases[] = {
        {"two main modules", "M1", kM1, "Func main2()\nEndfunc\n",
         "Current thread's number of Main-Module != 1.", 0},
        {"two main routines", "M1", "Func main()\nEndfunc\nFunc main2()\nEndfunc\n", kSub,
         "Current module's number of Main-Func != 1.", 0},
        {"main in a module not shown", "Weld", kM1, kSub, "", 1},
    };
    ProgramDataModel* model = ProgramDataModel::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu is dropped before its modules are rewritten and built again after the project
        // is reopened, so that no editor or chooser carries over the former case.
        dropMenu();
        ASSERT_TRUE(folder_->writeModule("T1", "M1", c.main));
        ASSERT_TRUE(folder_->writeModule("T1", "M2", c.second));
        RobotRaskModel::getInstance()->reloadProConfig();
        folder_->open();
        buildMenu();
        menu_->openModule("project1", "T1", c.open);
        // A starting place that no successful move ends at: a refused case must still read Weld,
        // row 2, and a moved one M1, row 1.
        model->setRunPointer("T1", "Weld", 2);
        CodeEditerGroup* group = page_->codeEditerGroup();
        // Entry 5 is the last of the side panel's list and opens the debug page.
        ASSERT_TRUE(group->sidePanel()->selectItem(5));
        ASSERT_EQ(group->sidePanel()->stackedWidget()->currentWidget(), group->debugPage());
        BaseButton* toMain =
            group->debugPage()->buttonGroup()->managedAt(DebuggingProgramWidget::RunPointerToMain);
        // The button is fetched by its index, so its text is checked too, lest the tap land on
        // another action.
        ASSERT_EQ(toMain->getText(), qobjectTr("Run pointer to Main"));
        TipWindow::getInstance()->clearDialogItems();
        ASSERT_TRUE(testsupport::tap(toMain));

        QString module;
        int row = 0;
        // Fills module and row from the model, which holds the pointer whether or not its module
        // is shown.
        ASSERT_TRUE(model->getThreadRunPointer("T1", module, row));
        if (*c.refused != '\0') {
            ASSERT_EQ(TipWindow::getInstance()->dialogCount(), 1);
            EXPECT_EQ(TipWindow::getInstance()->findChild<QLabel*>("MyCommonLabelF18Bold")->text(),
                      qobjectTr("Set run pointer"));
            EXPECT_EQ(TipWindow::getInstance()->findChild<QTextEdit*>("MyCommonLabelF16")->toPlainText(),
                      qobjectTr(c.refused));
            EXPECT_EQ(module, "Weld");
            EXPECT_EQ(row, 2);
            // A refused case ends here; its row in the table is not read.
            continue;
        }
        EXPECT_EQ(TipWindow::getInstance()->dialogCount(), 0);
        EXPECT_EQ(module, "M1");
        // Main's head is row 0 of M1, and the pointer lands on row 1, the first row inside the
        // routine.
        EXPECT_EQ(row, c.row);
        // The editor marks the run row just for the module it shows. With Weld open and the
        // pointer in M1 it stays 0, although the model says row 1.
        EXPECT_EQ(group->runRow(), QString(c.open) == "M1" ? c.row : 0);
    }
}

TEST_F(CodeEditorPageTest, GallerySheetOfThePageAndItsSidePages) {
    renderInBothLanguages([&](QWidget* host, const QString& suffix) {
        // Made anew in each language: the side panel names its pages once, when it is built.
        dropMenu();
        buildMenu();
        menu_->openModule("project1", "T1", "M1");
        GallerySheet sheet("CodeeditorWidget");
        // The gallery shows the page at its real size rather than the one buildMenu() gave it.
        menu_->resize(realPageSize());
        QCoreApplication::processEvents();
        // The edit state the page gives a stopped program, as every show and link change gives it:
        // the editor's text and its line numbers in one face.
        page_->updateEnabled();
        page_->codeEditerGroup()->editor()->highlighter()->rehighlight();
        sheet.add("CodeeditorWidget on M1", menu_);
        QWidget* holder = whiteHolder(host, 920, 620);
        auto* layout = new QHBoxLayout(holder);
        // The three side pages stand alone here, with no editor group behind them, so each gets
        // its icon and title by hand. They belong to the holder and go with it.
        auto* edit = new EditProgramWidget(holder);
        edit->buildPanel(":/image/svg/code/order_compile.svg", qobjectTr("compileFunc"));
        auto* debug = new DebuggingProgramWidget(holder);
        debug->buildPanel(":/image/svg/code/order_debug.svg", qobjectTr("debugDunc"));
        auto* routines = new FuncManagementWidget(holder);
        routines->buildPanel(":/image/svg/code/order_demo.svg", qobjectTr("funcAdmin"));
        for (QWidget* side : std::initializer_list<QWidget*>{edit, debug, routines}) {
            side->setFixedWidth(300);
            layout->addWidget(side);
        }
        // With no editor to report to the edit page, the paste state and the current row's text
        // are given to it directly.
        edit->setPasteEnabled(true);
        edit->setCurRowText("# x = 1;");
        sheet.add("EditProgramWidget, DebuggingProgramWidget, FuncManagementWidget", holder);
        EXPECT_TRUE(sheet.save("code-editor-page" + suffix));
    });
}

// ---- The pages built late ----

TEST_F(CodeEditorPageTest, TheCodeMenuBuildsAPageWhenItFirstShowsWithWhatItWasToldBefore) {
    // SetUp's menu was built in a shown window. This test needs one that has never been shown, so
    // it makes its own in a hidden host, which owns it and deletes it at the end of the test.
    dropMenu();
    auto host = std::make_unique<QWidget>();
    host->resize(1000, 650);
    auto* menu =
        qobject_cast<CodeMain*>(InterfaceFactory::getInstance()->createInterface(kCodeMenu, -1, host.get()));
    ASSERT_NE(menu, nullptr);
    MyApplication::loadMainWidget = true;
    auto* manager = qobject_cast<RobotRaskListWidget*>(menu->pageStack()->widget(0));
    auto* editorPage = qobject_cast<CodeeditorWidget*>(menu->pageStack()->widget(1));
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(editorPage, nullptr);
    // Nothing of either page is made with the menu; the manager is known to the Controller.
    EXPECT_FALSE(manager->isBuilt());
    EXPECT_FALSE(editorPage->isBuilt());
    // findChildren() searches the whole tree below the menu, so an editor group or chooser nested
    // at any depth would be found.
    EXPECT_TRUE(menu->findChildren<CodeEditerGroup*>().isEmpty());
    EXPECT_TRUE(menu->findChildren<QComboBox*>().isEmpty());
    EXPECT_EQ(Controller::getInstance()->getRobotRaskListWidget(), manager);
    // What the models announce meanwhile reaches no control.
    ProgramDataModel* model = ProgramDataModel::getInstance();
    emit model->changeComponent(CodeType_Module, CodeOperation_Add, "Spot", "");
    emit model->changeComponent(CodeType_Project, CodeOperation_Add, "project1", "");
    emit model->changeCodeSynch(false);
    emit RobotRaskModel::getInstance()->changeProjetcName("project1");
    EXPECT_FALSE(editorPage->isBuilt());

    // A module opened before the editor page ever showed is the one it shows.
    model->setCodeSynch(true);
    // The page is still unbuilt here: it must keep the thread and module and open them once it is
    // built.
    menu->openModule("project1", "T1", "Weld");
    host->show();
    menu->show();
    ASSERT_TRUE(waitFor([&] { return editorPage->isVisible(); }));
    CodeEditerGroup* group = editorPage->codeEditerGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->threadName(), "T1");
    EXPECT_EQ(group->moduleName(), "Weld");
    EXPECT_EQ(group->editor()->toPlainText(), "Func weld()\nEndfunc\n");
    // Spot, announced above but never written to the project, is missing: the chooser fills itself
    // from the code tree when it is built, not from signals sent before.
    EXPECT_EQ(items(editorPage->getModulesComboBox()), QStringList({"M1", "Weld", "M1"}));
    EXPECT_EQ(editorPage->getModulesComboBox()->currentText(), "Weld");
    EXPECT_EQ(editorPage->moduleButton()->text(), "Weld");
    EXPECT_EQ(group->groupOperationRow()->parentWidget(), editorPage);
    // The manager never showed: still unbuilt, until the way back shows it with the project's threads.
    EXPECT_FALSE(manager->isBuilt());
    testsupport::tap(editorPage->moduleButton());
    ASSERT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->taskListWidget()->rows().size(), 2);
}

// ---- The side panel built late ----

// What the side panel's panels show: the edit page's buttons and note text, the list entries,
// the add-order page's thread kind and lists, the routine, statement and debug pages.
QStringList panelState(CodeEditerGroup* group) {
    // Gives each fact a line of its own, so that a failed comparison names the control that
    // differs. Asking the group for a page makes that page if it is not there yet, so a call also
    // builds the panels it reads.
    QStringList state;
    auto enabled = [group](QWidget* widget) {
        // Measured up to the group and no further, so a disabled window above it does not change
        // the answer. A missing button reads "none" instead of being dereferenced.
        return widget == nullptr ? QStringLiteral("none") : widget->isEnabledTo(group) ? "on" : "off";
    };
    EditProgramWidget* edit = group->editPage();
    for (int i = 0; i < EditProgramWidget::ButtonCount; ++i) {
        state << QStringLiteral("edit %1 %2").arg(i).arg(enabled(edit->buttonGroup()->managedAt(i)));
    }
    state << "note text " + edit->buttonGroup()->managedAt(EditProgramWidget::Note)->getText();
    state << QStringLiteral("paste %1, range %2").arg(edit->isPasteEnabled()).arg(edit->isSelectRangeOn());
    OrderEditerButtonGroup* entries = group->sidePanel()->buttonGroupWidget();
    for (int i = 0; i < entries->managedCount(); ++i) {
        state << QStringLiteral("entry %1 %2").arg(i).arg(enabled(entries->managedAt(i)));
    }
    AddOrderWidget* add = group->addOrderPage();
    state << QStringLiteral("motion %1").arg(add->motionThread());
    for (int i = 0; i < add->classList()->managedCount(); ++i) {
        // isHidden() reads the button's own hidden state, not whether its parents are on screen,
        // so the class list can be read while another panel is open.
        state << QStringLiteral("class %1 hidden %2").arg(i).arg(add->classList()->managedAt(i)->isHidden());
    }
    QStringList favourites;
    for (BaseButton* button : add->buttonGroup()->managedWidgets()) {
        if (!button->isHidden()) {
            favourites << button->getText();
        }
    }
    state << "favourites " + favourites.join(',');
    state << QStringLiteral("add view %1").arg(add->stackedWidget()->currentIndex());
    state << QStringLiteral("routines editable %1: %2")
                 .arg(group->routinePage()->isEditable())
                 .arg(group->routinePage()->routineNames().join(','));
    for (BaseButton* row : group->statementPage()->buttonGroup()->managedWidgets()) {
        state << "statement " + row->getText() + " " + enabled(row);
    }
    DebuggingProgramWidget* debug = group->debugPage();
    for (int i = 0; i < debug->buttonGroup()->managedCount(); ++i) {
        state << QStringLiteral("debug %1 %2").arg(i).arg(enabled(debug->buttonGroup()->managedAt(i)));
    }
    state << QStringLiteral("side panel page %1").arg(group->sidePanel()->stackedWidget()->currentIndex());
    return state;
}

// Follows the side panel from the menu's construction through the page's first show to the first
// request for a panel, checking at each stage what exists.
TEST_F(CodeEditorPageTest, TheCodeMenuLeavesTheSidePanelUnbuiltUntilTheEditorPageShows) {
    CodeEditerGroup* group = page_->codeEditerGroup();
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu_->isVisible());
    EXPECT_FALSE(page_->isVisible());
    EXPECT_FALSE(group->isSidePanelBuilt());
    EXPECT_TRUE(group->findChildren<BaseOrderEditerItem*>().isEmpty());
    // A module opened before the page shows still builds nothing.
    group->setFilePath("project1", "T1", "M1");
    EXPECT_FALSE(group->isSidePanelBuilt());
    menu_->openwidget(1);
    ASSERT_TRUE(page_->isVisible());
    EXPECT_TRUE(group->isSidePanelBuilt());
    OrderEditer* panel = group->sidePanel();
    QStackedWidget* stack = panel->stackedWidget();
    // The entry list is page 0 and the six entries follow, so entry n sits at index n + 1: the
    // edit page, entry 4, at 5, and the add-order page, entry 2, at 3.
    ASSERT_EQ(stack->count(), 7);
    // The list and the edit page, whose buttons the row of group operations stands for, are made
    // with the page; every other panel waits for its first open, its place in the stack kept.
    EXPECT_EQ(group->findChildren<BaseOrderEditerItem*>().size(), 1);
    EXPECT_EQ(stack->widget(5), group->editPage());
    // Entry 4 is left out because the edit page is already made.
    for (int entry : {0, 1, 2, 3, 5}) {
        EXPECT_FALSE(panel->isItemMade(entry)) << entry;
    }
    // Asked for, a panel is made in its own place.
    AddOrderWidget* add = group->addOrderPage();
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(panel->isItemMade(2));
    EXPECT_EQ(stack->widget(3), add);
    // Still seven: the new panel took over its reserved place and shifted none of the others.
    EXPECT_EQ(stack->count(), 7);
    // The list shows with the page, without waiting for the event loop.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(group->sidePanel()->buttonGroupWidget()->managedAt(i)->isVisible()) << i;
    }
    // The row of group operations stands for the edit page's buttons.
    ASSERT_NE(group->groupOperationRow(), nullptr);
    EXPECT_EQ(group->groupOperationRow()->parentWidget(), page_) << "made where it stays";
}

// Opens panels by tapping their entries, as a user does, and checks that one tap both makes and
// shows the panel. A round must end at the list again, since the next one taps a button there and
// expects index 0.
TEST_F(CodeEditorPageTest, EachSidePanelPageIsMadeAtItsFirstOpenFromTheList) {
    menu_->openwidget(1);
    ASSERT_TRUE(page_->isVisible());
    CodeEditerGroup* group = page_->codeEditerGroup();
    group->setFilePath("project1", "T1", "M1");
    OrderEditer* panel = group->sidePanel();
    QStackedWidget* stack = panel->stackedWidget();
    // The list shows every entry in its order, whether its panel is made or not.
    const char* const keys[] = {"appStatement", "funcAdmin",   "addOrder",
                                "changeOrder",  "compileFunc", "debugDunc"};
    ASSERT_EQ(panel->buttonGroupWidget()->managedCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(panel->buttonGroupWidget()->managedAt(i)->getText(), qobjectTr(keys[i])) << i;
    }
    // Entry 4 has no first open to test, being made with the page.
    for (int entry : {0, 1, 2, 5}) {
        SCOPED_TRACE(entry);
        ASSERT_FALSE(panel->isItemMade(entry));
        ASSERT_EQ(stack->currentIndex(), 0);
        ASSERT_TRUE(testsupport::tap(panel->buttonGroupWidget()->managedAt(entry)));
        EXPECT_TRUE(panel->isItemMade(entry));
        EXPECT_EQ(stack->currentIndex(), entry + 1) << "opened by the tap that made it";
        auto* opened = qobject_cast<BaseOrderEditerItem*>(stack->currentWidget());
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(stack->count(), 7);
        group->resetSidePanel();
        // The entry's button can be seen again, so the list is really back in front.
        EXPECT_TRUE(panel->buttonGroupWidget()->managedAt(entry)->isVisible());
    }
    // Made once: a second open shows the same panel.
    BaseOrderEditerItem* routines = panel->item(1);
    ASSERT_TRUE(testsupport::tap(panel->buttonGroupWidget()->managedAt(1)));
    // Compares the pointers, so an equal panel made anew would fail; the count below also finds a
    // second one left elsewhere in the group.
    EXPECT_EQ(stack->currentWidget(), routines);
    EXPECT_EQ(group->findChildren<FuncManagementWidget*>().size(), 1);
}

// Runs the same steps on two groups, one with its panels made beforehand and one with none, and
// expects equal states. A panel made late hears no earlier signal, so it must take over the thread
// kind, cursor row, range and editable state from the group when it is made.
TEST_F(CodeEditorPageTest, PanelsBuiltLateShowWhatPanelsBuiltFirstShow) {
    // Done before either group exists, so both draw on the same set of orders.
    OrderModel::getInstance()->buildOrders();
    const auto touch = [](int row, int column) {
        return [row, column](CodeEditerGroup* group) {
            QTextCursor cursor(group->editor()->document()->findBlockByNumber(row));
            // A block's position counts from the start of the document. In kM1 row 1 starts at 12,
            // after the eleven characters of "Func main()" and the line break, so touch(1, 5) sets
            // 17, inside the word MoveJ.
            cursor.setPosition(cursor.position() + column);
            group->editor()->setTextCursor(cursor);
        };
    };
    using Step = std::function<void(CodeEditerGroup*)>;
    const auto open = [](const char* thread) {
        return [thread](CodeEditerGroup* group) { group->setFilePath("project1", thread, "M1"); };
    };
    const struct {
        const char* name;
        // The steps take the group as an argument, so that one list can be played on both.
        std::vector<Step> steps;
    } cases[] = {
        {"nothing opened", {}},
        {"a motion thread's move row", {open("T1"), touch(1, 5)}},
        {"a plain thread's module", {open("T1"), open("T2")}},
        {"back to the motion thread", {open("T2"), open("T1"), touch(0, 1)}},
        {"not editable, reset", {open("T2"), [](CodeEditerGroup* g) { g->setEditable(false, true); }}},
        {"editable again",
         {open("T1"), [](CodeEditerGroup* g) { g->setEditable(false, true); },
          [](CodeEditerGroup* g) { g->setEditable(true, false); }, touch(1, 5)}},
        {"a range", {open("T1"), touch(0, 1), [](CodeEditerGroup* g) { g->openSelectRange(); }, touch(1, 5)}},
        {"a range ended",
         {open("T1"), touch(1, 5), [](CodeEditerGroup* g) { g->openSelectRange(); }, touch(2, 2),
          touch(1, 5)}},
        {"undo and redo",
         {open("T1"),
          [](CodeEditerGroup* g) {
              // Sent without a real edit, as the test is about what the panels make of the
              // signals.
              emit g->editor()->revokeModifySignals(true);
              emit g->editor()->cancelRevokeModifySignals(true);
          }}},
        {"a compile",
         {open("T1"), [](CodeEditerGroup*) { emit ProgramDataModel::getInstance()->compileDone(); }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each group gets a parent of its own, hidden until show() below. Both are locals, so the
        // groups are gone before the next case.
        QWidget first(window());
        QWidget late(window());
        auto* built = new CodeEditerGroup(&first, 0);
        // Every panel made before the steps: each one then follows them as they come.
        built->buildSidePanel();
        // The result is dropped: the call is made because reading the state makes the panels that
        // buildSidePanel() leaves for their first open.
        panelState(built);
        auto* unbuilt = new CodeEditerGroup(&late, 0);
        for (CodeEditerGroup* group : {built, unbuilt}) {
            group->resize(900, 500);
            for (const Step& step : c.steps) {
                step(group);
            }
        }
        // Checked before the state is read, as reading it builds the panels. Had a step built them
        // already, the comparison would no longer test late building.
        ASSERT_FALSE(unbuilt->isSidePanelBuilt());
        EXPECT_EQ(panelState(unbuilt), panelState(built)) << "built on demand";
        // And shown: the page's own refresh on top.
        first.show();
        late.show();
        EXPECT_EQ(panelState(unbuilt), panelState(built)) << "shown";
    }
}

}  // namespace
