// The code menu and its project manager, built by the page factory over the real store and
// program model on a program folder of the test's own, with controller-sim in the same process:
// the lists and their loader, navigation, the enable rule, the thread and module actions with
// their outcomes and refusals, the enable switch, save as and the project manager dialog.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "../../program/filesizelimit.h"
#include "app/core/globalconfig.h"
#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "editorhelpers.h"
#include "fixture.h"
#include "pages/editor/codemain.h"
#include "pages/editor/projectscombobox.h"
#include "pages/editor/robotrasklisttableview.h"
#include "pages/editor/robotrasklistwidget.h"
#include "params/rbparamodel.h"
#include "printers.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "shell/interfacefactory.h"
#include "tests/pages/editor/showndialog.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/baseradiobutton.h"
#include "widgets/buttons/dynamicradiobutton.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/findlineedit.h"
#include "widgets/taskmodulescrollareawidget.h"
#include "widgets/tipwindow.h"

namespace {

using editortests::kCodeMenu;
const char* const kMain = "Func main1()\nEndfunc\n";

// Reads `rows()`, which holds all rows of the list whether or not a filter hides some of them.
// `value(0)` gives an empty text for an empty row where `at(0)` would be out of range.
QStringList itemTexts(const TaskModuleScrollAreaWidget* list) {
    QStringList names;
    for (const QStringList& row : list->rows()) {
        names << row.value(0);
    }
    return names;
}

using editortests::shownDialog;

// Gives null when the row's control is not a radio button group. In the thread dialog, row 1 is
// the type and row 2 the run time.
DynamicRadioButton* radio(CreateDialogs* dialog, int row) {
    return qobject_cast<DynamicRadioButton*>(dialog->managedAt(row)->controlWidget());
}

// Builds the code menu through the factory for each test, on a project with two threads: T1
// without motion, holding Module1 and Weld, and T2, the motion thread, holding Motion1. Most tests
// act by tapping rows and buttons, then compare three things: the rows of the page, the files on
// disk and the messages collected in `shown_`.
class ProjectManagerTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        setRights(~0ULL);
        setLinkState(2);
        folder_ = std::make_unique<ProjectFolder>();
        ASSERT_TRUE(QFile::copy(":/config/dataDefault.json", folder_->projectPath() + "/Data.json"));
        // A file copied out of Qt's resources arrives read-only. Write permission is given back so
        // that the project's data file can be changed and replaced like an ordinary one.
        QFile::setPermissions(folder_->projectPath() + "/Data.json", QFile::ReadOwner | QFile::WriteOwner);
        folder_->addThread("T1", false, {{"Module1", kMain}, {"Weld", "Func weld()\nEndfunc\n"}});
        folder_->addThread("T2", true, {{"Motion1", "Func main2()\nEndfunc\n"}});
        // The threads were added by the test folder, so the store reads the table again before the
        // page is built from it.
        RobotRaskModel::getInstance()->reloadProConfig();
        // Status rows 1 and 5 decide whether editing is locked. The model is a singleton, so both
        // are set to the unlocked state here and again in TearDown.
        RbParaModel::getInstance()->updateRobotStatus(1, "0");
        RbParaModel::getInstance()->updateRobotStatus(5, "0");
        TipWindow::getInstance()->clearDialogItems();
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { shown_.push_back(item); });
        window()->resize(1000, 700);
        window()->show();
        menu_ = qobject_cast<CodeMain*>(
            InterfaceFactory::getInstance()->createInterface(kCodeMenu, -1, window()));
        ASSERT_NE(menu_, nullptr);
        // Building the code menu (index 0) clears the flag, as the start-up's build does; the
        // main window's show sets it again, and the operator's taps reach the menu after it.
        MyApplication::loadMainWidget = true;
        menu_->resize(1000, 650);
        menu_->show();
        // The page is fetched after `createInterface`, since building the menu is what hands the
        // page to the Controller. The check below confirms that it is the page the menu shows
        // first.
        page_ = Controller::getInstance()->getRobotRaskListWidget();
        ASSERT_NE(page_, nullptr);
        ASSERT_EQ(menu_->pageStack()->currentWidget(), page_);
    }
    // The order matters: open dialogs go first, then the menu, then the deletions Qt has queued,
    // and only then the program folder that the page and store work on. `menu_` may be null here,
    // when a test has deleted it itself; deleting null does nothing.
    void TearDown() override {
        closeDialogs();
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        FullscreenDialog::getInstance()->release();
        delete menu_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RbParaModel::getInstance()->updateRobotStatus(1, "0");
        RbParaModel::getInstance()->updateRobotStatus(5, "0");
        folder_.reset();
        LinkedTest::TearDown();
        // A test that builds a code menu of its own clears the flag again; the tests after run as
        // if the window showed.
        MyApplication::loadMainWidget = true;
    }
    // Queued deletions are run after each close, so that a dialog which deletes itself later is
    // gone before `shownDialog()` looks again; the loop ends when it finds none.
    static void closeDialogs() {
        while (CreateDialogs* dialog = shownDialog()) {
            dialog->closeDialog();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static RobotRaskModel* store() { return RobotRaskModel::getInstance(); }
    TaskModuleScrollAreaWidget* threads() const { return page_->taskListWidget(); }
    TaskModuleScrollAreaWidget* modules() const { return page_->moduleListWidget(); }
    // The index counts the items on screen. `rowOf` counts among all rows, so the two agree only
    // while no filter is set; under a filter, `shownItem` finds the item by its text instead.
    TaskModuleButton* row(TaskModuleScrollAreaWidget* list, int index) const {
        return qobject_cast<TaskModuleButton*>(list->containerWidget()->managedAt(index));
    }
    int rowOf(TaskModuleScrollAreaWidget* list, const QString& name) const {
        return itemTexts(list).indexOf(name);
    }
    // An unknown name makes `rowOf` give -1, and the test then stops with the name in the message.
    // As the ASSERT sits in a helper, it ends only the helper and the calling test goes on.
    void clickRow(TaskModuleScrollAreaWidget* list, const QString& name) {
        TaskModuleButton* item = row(list, rowOf(list, name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        testsupport::tap(item);
    }
    // Presses a row's edit (0) or remove (1) button.
    void pressAction(TaskModuleScrollAreaWidget* list, const QString& name, int action) {
        TaskModuleButton* item = row(list, rowOf(list, name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        testsupport::tap(item->managedAt(action));
    }
    // Presses one of the page's operation buttons by position: the tests use 0 for a new thread or
    // module, depending on the list shown, 1 for save as, 4 for load and 5 for down.
    void pressOperation(int index) { testsupport::tap(page_->operationGroup()->managedAt(index)); }
    // Fills the shown dialog's rows (an empty text keeps a row) and confirms it.
    void confirmDialog(const QStringList& values) { editortests::confirmShownDialog(values); }
    void affirmTip() { ASSERT_TRUE(testsupport::answerTip(true)); }
    // Joins title and text with a bar so that one comparison covers both, as in "new thread|new
    // thread fail". Empty when nothing was shown since the last clearing.
    QString lastTip() const {
        return shown_.empty() ? QString() : shown_.back().title + "|" + shown_.back().text;
    }
    // The enable flag of a thread as the table on disk holds it; -1 when it holds none.
    int storedEnable(const QString& thread) const {
        // Reads the file directly and not through the store, so it shows what was really written.
        // A missing file, table or thread leads to an empty object at some step of the chain and
        // so to -1, which cannot be confused with a stored 0.
        QFile file(folder_->projectPath() + "/proConfig.json");
        if (!file.open(QIODevice::ReadOnly)) {
            return -1;
        }
        const QJsonObject entry = QJsonDocument::fromJson(file.readAll())
                                      .object()
                                      .value("ThreadInfo")
                                      .toObject()
                                      .value(thread)
                                      .toObject();
        return entry.contains("enable") ? entry.value("enable").toInt() : -1;
    }
    // Has the store load the table from disk first, so the result is what was saved and not what
    // the store still held in memory. A thread becomes one text of name, type, run time and
    // enable: "T2,1,1,1" is an enabled motion thread that runs after start.
    QStringList threadTable() const {
        QVector<QStringList> rows;
        store()->reloadProConfig();
        store()->getThreadInfoList(rows);
        QStringList texts;
        for (const QStringList& r : rows) {
            texts << r.join(',');
        }
        return texts;
    }

    std::unique_ptr<ProjectFolder> folder_;
    CodeMain* menu_ = nullptr;
    RobotRaskListWidget* page_ = nullptr;
    std::vector<TipDialogItem> shown_;
};

TEST_F(ProjectManagerTest, TheLoaderSortsNamesNaturallyAndSkipsShortRecords) {
    // Records as a damaged table could give them.
    QObject::connect(page_, &RobotRaskListWidget::getThreadsInfo, page_, [](QVector<QStringList>& records) {
        records = {{"T10", "0", "1", "1"}, {"T2", "1", "0", "0"}, {"Tx", "7", "9", "1"}, {"s", "0", "0"}};
        return 50001;
    });
    // The names returned keep the order of the records; only the rows below are sorted. The record
    // "s" has three fields and four are needed, so it appears in neither and is logged once.
    EXPECT_EQ(page_->updateWidget(QString()), QStringList({"T10", "T2", "Tx"}));
    // Natural order puts T2 before T10, where a plain text comparison would do the opposite. Type
    // 7 and run time 9 have no text, so Tx keeps its row with two empty columns.
    EXPECT_EQ(threads()->rows(),
              (DynamicScrollAreaWidget::Rows{{"T2", "motion thread", "run boot", "0"},
                                             {"T10", "No motion thread", "run after start", "1"},
                                             {"Tx", "", "", "1"}}));
    EXPECT_EQ(countLines("[RobotRaskListWidget::updateWidget] Thread info's size < 4."), 1);
    EXPECT_EQ(page_->countLabel()->text(), "3item");
    EXPECT_EQ(row(threads(), 1)->switchButton()->getSwitch(), true);
    EXPECT_EQ(row(threads(), 0)->switchButton()->getSwitch(), false);
}

TEST_F(ProjectManagerTest, ThreadsOpenTheirModulesAndAModuleOpensTheEditor) {
    EXPECT_EQ(itemTexts(threads()), QStringList({"T1", "T2"}));
    EXPECT_EQ(page_->countLabel()->text(), "2item");
    EXPECT_EQ(page_->titleLabel()->text(), "thread table");
    EXPECT_TRUE(page_->backButton()->isHidden());
    // The second pass catches a page that ignores a tap on the thread it opened last, since going
    // back must clear the current thread name.
    for (int pass = 0; pass < 2; ++pass) {  // the current thread opens again
        clickRow(threads(), "T1");
        ASSERT_EQ(page_->stackedWidget()->currentIndex(), 1) << pass;
        EXPECT_EQ(page_->curThreadName(), "T1");
        EXPECT_EQ(page_->titleLabel()->text(), "T1:modules table");
        EXPECT_EQ(page_->backButton()->text(), "T1");
        EXPECT_FALSE(page_->backButton()->isHidden());
        EXPECT_EQ(page_->newButton()->getText(), "new module");
        EXPECT_EQ(modules()->rows(),
                  (DynamicScrollAreaWidget::Rows{{"Module1", "main module"}, {"Weld", "program module"}}));
        EXPECT_EQ(page_->countLabel()->text(), "2item");
        testsupport::tap(page_->backButton());
        EXPECT_EQ(page_->stackedWidget()->currentIndex(), 0);
        EXPECT_EQ(page_->titleLabel()->text(), "thread table");
        EXPECT_EQ(page_->newButton()->getText(), "new thread");
        EXPECT_TRUE(page_->curThreadName().isEmpty());
    }
    // The literal is split before the 0 on purpose: a hex escape takes in as many hex digits as
    // follow it, so "\x8c0" would be read as one number. The count is 2, one for each pass above.
    EXPECT_EQ(countLines("[RobotRaskListWidget::openTask] Click Open to enter a task\xef\xbc\x8c"
                         "0"),
              2);

    // The filter works on the list shown only.
    clickRow(threads(), "T1");
    // The lower-case text finds "Weld", so the filter ignores case. It takes effect some time
    // after the text changes, hence the wait and not a direct check.
    page_->findLineEdit()->setText("we");
    QTRY_COMPARE_WITH_TIMEOUT(modules()->filteredCount(), 1, 20000);
    EXPECT_EQ(threads()->searchText(), "");
    // Returning from the editor reloads the list shown, with its count.
    ASSERT_TRUE(folder_->writeModule("T1", "Extra", "Func extra()\nEndfunc\n"));
    // With the filter cleared, the list still has two rows although a third module is now on disk.
    // Only `refreshList()` brings it in, which the next lines show.
    page_->findLineEdit()->setText("");
    QTRY_COMPARE_WITH_TIMEOUT(modules()->filteredCount(), 2, 20000);
    page_->refreshList();
    EXPECT_EQ(itemTexts(modules()), QStringList({"Extra", "Module1", "Weld"}));
    EXPECT_EQ(page_->countLabel()->text(), "3item");

    QSignalSpy editor(menu_, &CodeMain::openCodeEditor);
    clickRow(modules(), "Weld");
    ASSERT_EQ(editor.count(), 1);
    EXPECT_EQ(menu_->pageStack()->currentIndex(), 1);
    EXPECT_EQ(menu_->getProjectName(), "project1");
    EXPECT_EQ(menu_->getThreadName(), "T1");
    EXPECT_EQ(menu_->getModuleName(), "Weld");
    EXPECT_EQ(menu_->getFilePath(), store()->getModulePath("project1", "T1", "Weld"));
    // The editor's own chooser passes no project: the one kept stays.
    menu_->openModule("", "T2", "Motion1");
    // The empty project name passed to `openModule` is not stored, so the path is still formed
    // from project1, now with the other thread and module.
    EXPECT_EQ(menu_->getProjectName(), "project1");
    EXPECT_EQ(menu_->getFilePath(), store()->getModulePath("project1", "T2", "Motion1"));
    EXPECT_EQ(editor.count(), 2);

    // Another project made current: the manager and its thread list come back.
    ASSERT_EQ(store()->createProject("Other"), 50001);
    store()->setCurProject("Other");
    EXPECT_EQ(menu_->pageStack()->currentIndex(), 0);
    EXPECT_EQ(page_->stackedWidget()->currentIndex(), 0);
    // The new project has no threads, so the empty list and "0item" show that the rows of project1
    // were cleared and not kept.
    EXPECT_TRUE(threads()->rows().isEmpty());
    EXPECT_EQ(page_->countLabel()->text(), "0item");
    EXPECT_EQ(page_->projectComboBox()->currentText(), "Other");
    EXPECT_EQ(page_->curProjectName(), "Other");
}

TEST_F(ProjectManagerTest, BuiltOnItsFirstShowTheManagerListsTheProjectCurrentThen) {
    // The menu from SetUp already showed its page, so this test drops it and builds another in a
    // host that is not visible yet. `menu_` is set to null so that TearDown does not delete it a
    // second time.
    delete menu_;
    menu_ = nullptr;
    auto host = std::make_unique<QWidget>();
    host->resize(1000, 650);
    auto* menu =
        qobject_cast<CodeMain*>(InterfaceFactory::getInstance()->createInterface(kCodeMenu, -1, host.get()));
    ASSERT_NE(menu, nullptr);
    MyApplication::loadMainWidget = true;
    auto* page = Controller::getInstance()->getRobotRaskListWidget();
    // The Controller now hands out the new page, not the one from SetUp, and that page has no
    // child widgets until it is shown.
    ASSERT_EQ(menu->pageStack()->widget(0), page);
    EXPECT_FALSE(page->isBuilt());
    EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty());
    // Another project made current, in a running program's auto mode, before the first show.
    ASSERT_EQ(store()->createProject("Other"), 50001);
    store()->setCurProject("Other");
    RbParaModel::getInstance()->updateRobotStatus(1, "2");
    EXPECT_FALSE(page->isBuilt());
    // Through the Controller's connections the store answers before the page is built.
    QStringList names = emit page->getPathNumber(store()->getRootPath());
    EXPECT_TRUE(names.contains("Other"));

    // The first show builds the page. It must then read the project and the robot state as they
    // are now, because the changes made above came before it had a combo box or lists to update.
    host->show();
    ASSERT_TRUE(page->isVisible());
    EXPECT_TRUE(page->isBuilt());
    // Made in its first show, the page's controls show with it.
    EXPECT_TRUE(waitFor(
        [page] { return page->stackedWidget()->isVisible() && page->projectComboBox()->isVisible(); }));
    EXPECT_TRUE(page->backButton()->isHidden());
    EXPECT_EQ(page->projectComboBox()->currentText(), "Other");
    EXPECT_EQ(page->curProjectName(), "Other");
    EXPECT_TRUE(page->taskListWidget()->rows().isEmpty());
    EXPECT_EQ(page->countLabel()->text(), "0item");
    EXPECT_FALSE(page->operationGroup()->isEnabled()) << "locked in auto mode";
    // Leaving auto mode after the build must unlock the buttons, which shows that the page follows
    // the robot state from its first show on.
    RbParaModel::getInstance()->updateRobotStatus(1, "0");
    EXPECT_TRUE(page->operationGroup()->isEnabled());
}

TEST_F(ProjectManagerTest, EditingLocksWhileAProgramRunsOrInAutoAndOnlyWhileShown) {
    // True only when the operation buttons, the project box and the edit, remove and switch
    // controls of both lists are all usable; one locked control makes it false. Module rows have
    // no switch, so a null one is passed over. `isEnabledTo` looks only as far as the given
    // parent, so a disabled widget further up does not count.
    const auto unlocked = [this] {
        bool all =
            page_->operationGroup()->isEnabledTo(page_) && page_->projectComboBox()->isEnabledTo(page_);
        for (TaskModuleScrollAreaWidget* list : {threads(), modules()}) {
            for (int i = 0; i < list->containerWidget()->managedCount(); ++i) {
                TaskModuleButton* item = row(list, i);
                all = all && item->managedAt(0)->isEnabledTo(item) && item->managedAt(1)->isEnabledTo(item) &&
                      (item->switchButton() == nullptr || item->switchButton()->getEnabled());
            }
        }
        return all;
    };
    RbParaModel* robot = RbParaModel::getInstance();
    clickRow(threads(), "T1");
    EXPECT_TRUE(unlocked());
    // The steps run on from each other, because the lock depends on both status rows together.
    // After row 1 is set to "2" while row 5 is "1", clearing row 5 alone keeps the lock; only
    // setting row 1 to "0" ends it. Row 1 at "1" does not lock.
    const struct {
        int row;
        const char* value;
        bool unlocked;
    } steps[] = {{1, "2", false}, {1, "1", true},  {5, "1", false},
                 {1, "2", false}, {5, "0", false}, {1, "0", true}};
    for (const auto& s : steps) {
        robot->updateRobotStatus(s.row, s.value);
        EXPECT_EQ(unlocked(), s.unlocked) << s.row << "=" << s.value;
    }
    // Rows opened while locked are locked; opening threads and modules still works.
    robot->updateRobotStatus(5, "1");
    testsupport::tap(page_->backButton());
    clickRow(threads(), "T2");
    EXPECT_EQ(page_->curThreadName(), "T2");
    EXPECT_FALSE(unlocked());
    robot->updateRobotStatus(5, "0");
    EXPECT_TRUE(unlocked());

    // Hidden, the page no longer follows; shown again, it reads the state afresh.
    page_->hide();
    robot->updateRobotStatus(1, "2");
    // The state is now a locking one, but the hidden page still has its controls enabled. The show
    // that follows has to catch up without a further status change.
    EXPECT_TRUE(unlocked());
    page_->show();
    EXPECT_FALSE(unlocked());
}

TEST_F(ProjectManagerTest, ChoosingTheManagerEntryOpensTheTableAndChangesNoProject) {
    ASSERT_EQ(store()->createProject("Weld"), 50001);
    // The new project was made behind the page, so the box is filled again before an entry is
    // chosen.
    page_->reloadProject();
    ProJectsComboBox* box = page_->projectComboBox();
    QSignalSpy changed(store(), &RobotRaskModel::changeProjetcName);
    box->setCurrentText(ProJectsComboBox::kMoreEntry);
    // The manager entry is an item of the project box but no project. Choosing it must neither
    // switch the store nor stay as the box's text; it only opens the dialog.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(box->currentText(), "project1");
    CreateDialogs* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    auto* table = dialog->findChild<RobotRaskListTableView*>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnTexts(1), QStringList({"project1", "Weld"}));
    EXPECT_EQ(table->rowTexts(1), RobotRaskListWidget::getProjectInfo("Weld"));
    ButtonGroup* group = nullptr;
    // The dialog contains more than one kind of button group, and none is looked up by name here.
    // The one wanted is recognised by its seven buttons, so adding an operation means changing
    // this number and the two arrays below.
    for (auto* g : dialog->findChildren<ButtonGroup*>()) {
        if (g->managedCount() == 7) {
            group = g;
        }
    }
    ASSERT_NE(group, nullptr);
    // In the order of the tips: Paste and Del start disabled, since nothing has been copied and no
    // row is selected.
    const bool enabledAtStart[] = {true, true, true, false, false, true, true};
    const char* tips[] = {"Sort", "New", "Copy", "Paste", "Del", "Load", "Down"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(group->managedAt(i)->isEnabled(), enabledAtStart[i]) << i;
        EXPECT_EQ(group->managedAt(i)->toolTip(), tips[i]) << i;
        EXPECT_EQ(group->managedAt(i)->objectName(), "GroupOperation");
    }
    // Del follows the selection; Paste follows what is copied, also when it is deleted.
    table->selectCell(1, 1);
    // Row 1 is Weld, as the column check above shows. It is then copied and deleted, so that the
    // copied project is the one that disappears.
    EXPECT_TRUE(group->managedAt(4)->isEnabled());
    testsupport::tap(group->managedAt(2));
    EXPECT_TRUE(group->managedAt(3)->isEnabled());
    testsupport::tap(group->managedAt(4));
    EXPECT_TRUE(group->managedAt(3)->isEnabled()) << "asked, not yet deleted";
    affirmTip();
    EXPECT_FALSE(QFileInfo::exists(store()->getRootPath() + "/Weld"));
    // Paste would have no source now that Weld is gone, so it is disabled again. It stayed enabled
    // while the question was open, because the operator could still have declined.
    EXPECT_FALSE(group->managedAt(3)->isEnabled());
    table->clearSelection();
    EXPECT_FALSE(group->managedAt(4)->isEnabled());

    // Another project chosen in the box becomes current.
    ASSERT_EQ(store()->createProject("Seam"), 50001);
    dialog->closeDialog();
    page_->reloadProject();
    box->setCurrentText("Seam");
    EXPECT_EQ(store()->getCurProjectName(), "Seam");
    // One change in the whole test: opening the manager, deleting Weld and creating Seam did not
    // switch the current project.
    EXPECT_EQ(changed.count(), 1);
}

// What the page does with each answer of the store: the row changes only on success.
TEST_F(ProjectManagerTest, EveryActionShowsItsOutcomeAndChangesRowsOnlyOnSuccess) {
    struct Action {
        const char* name;
        std::function<void()> start;
        QStringList values;
        std::function<QMetaObject::Connection(int code)> answer;
        const char* failure;  // title|text of the failure message
        const char* attributeFailure;
    };
    // The page asks the store through signals that return a value. The store is disconnected from
    // that signal first, so that the fake's code is the only answer and the real store changes
    // nothing on disk. The connection is returned so that the caller can take the fake out again.
    const auto replace = [this](auto signal, auto fake) {
        QObject::disconnect(page_, signal, store(), nullptr);
        return QObject::connect(page_, signal, page_, fake);
    };
    const char* attribute =
        "compile thread|Thread attribute set error,The moving thread property cannot be run on startup;";
    std::vector<Action> actions = {
        {"new thread",
         [this] { pressOperation(0); },
         {"T3", "0", "1"},
         [&](int code) {
             return replace(&RobotRaskListWidget::createThread,
                            [code](QString, QStringList, bool) { return code; });
         },
         "new thread|new thread fail",
         nullptr},
        {"edit thread",
         [this] { pressAction(threads(), "T1", 0); },
         {"T9", "0", "1"},
         [&](int code) {
             return replace(&RobotRaskListWidget::changePath,
                            [code](QString, QStringList, bool) { return code; });
         },
         "compile thread|compile thread fail",
         attribute},
        {"new module",
         [this] {
             clickRow(threads(), "T1");
             pressOperation(0);
         },
         {"Seam"},
         [&](int code) {
             return replace(&RobotRaskListWidget::createModule,
                            [code](QString, QString, QString, QString, bool) { return code; });
         },
         "new module|new module fail",
         nullptr},
        {"rename module",
         [this] {
             clickRow(threads(), "T1");
             pressAction(modules(), "Weld", 0);
         },
         {"Seam"},
         [&](int code) {
             return replace(&RobotRaskListWidget::changeFile,
                            [code](QString, QString, QString) { return code; });
         },
         "compile module|compile module fail",
         nullptr},
        {"remove module",
         [this] {
             clickRow(threads(), "T1");
             pressAction(modules(), "Weld", 1);
             affirmTip();
         },
         {},
         [&](int code) {
             return replace(&RobotRaskListWidget::delModuleFile,
                            [code](QString, QString, QString, bool) { return code; });
         },
         "remove module|remove module fail",
         nullptr},
    };
    for (const Action& action : actions) {
        // The success code comes last, after the three failures. As the fakes write nothing,
        // `reloadProject()` at the start of each round brings the rows back to those of the real
        // project, so a row added for one action is gone before the next.
        for (int code : {50668, 50662, 52027, 50001}) {
            SCOPED_TRACE(std::string(action.name) + " " + std::to_string(code));
            page_->reloadProject();
            const DynamicScrollAreaWidget::Rows threadsBefore = threads()->rows();
            const QMetaObject::Connection fake = action.answer(code);
            shown_.clear();
            action.start();
            // Taken after `start`, because for the module actions it is `start` that opens T1 and
            // fills the module list.
            const DynamicScrollAreaWidget::Rows modulesBefore = modules()->rows();
            // Removing a module has no dialog to fill; its question was already answered inside
            // `start`.
            if (!action.values.isEmpty()) {
                confirmDialog(action.values);
            }
            // Without this, the next round's fake would be added beside this one and both would be
            // called for the same signal.
            QObject::disconnect(fake);
            if (code != 50001) {
                ASSERT_FALSE(shown_.empty());
                // Code 50668 gets the attribute message only for editing a thread. The other
                // actions answer it with their general failure, like the other two failing codes.
                EXPECT_EQ(lastTip(), code == 50668 && action.attributeFailure ? action.attributeFailure
                                                                              : action.failure);
                EXPECT_EQ(threads()->rows(), threadsBefore);
                EXPECT_EQ(modules()->rows(), modulesBefore);
                continue;
            }
            // Held as a std::string so that the comparisons below look at the characters;
            // comparing two `const char*` would compare addresses.
            const std::string name = action.name;
            if (name == "new thread") {
                // The new row goes on top and is put together from the dialog's values: type "0"
                // and run time "1" become their texts, and the enable column starts as "1".
                EXPECT_EQ(threads()->rows().first(),
                          (QStringList{"T3", "No motion thread", "run after start", "1"}));
                EXPECT_EQ(page_->countLabel()->text(), "3item");
            } else if (name == "edit thread") {
                EXPECT_EQ(threads()->rows().first(),
                          (QStringList{"T9", "No motion thread", "run after start", "1"}));
            } else if (name == "new module") {
                EXPECT_EQ(modules()->rows().first(), (QStringList{"Seam", "program module"}));
                EXPECT_EQ(page_->countLabel()->text(), "3item");
            } else if (name == "rename module") {
                // A renamed module keeps its place, the second row, while a new one is put first.
                // Sorting happens when the list is loaded again.
                EXPECT_EQ(modules()->rows().at(1), (QStringList{"Seam", "program module"}));
            } else {
                EXPECT_EQ(itemTexts(modules()), QStringList({"Module1"}));
                EXPECT_EQ(page_->countLabel()->text(), "1item");
            }
        }
    }
}

TEST_F(ProjectManagerTest, ThreadsAndModulesAreMadeRenamedAndRemovedOnDisk) {
    pressOperation(0);
    CreateDialogs* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->managedAt(0)->dynamicValue(), ProgramDataModel::getInstance()->getAutoName("Thread"));
    // The empty second value leaves the type as the dialog proposed it, which is why the table
    // afterwards reads "Seam,0,1,1" with type 0.
    confirmDialog({"Seam", "", "1"});
    EXPECT_EQ(itemTexts(threads()), QStringList({"Seam", "T1", "T2"})) << "on top until reloaded";
    EXPECT_TRUE(threadTable().contains("Seam,0,1,1"));
    EXPECT_FALSE(store()->listFiles(folder_->projectPath() + "/Seam").isEmpty()) << "with its first module";

    // A case-only rename counts as a change; the same name does not.
    QSignalSpy edits(page_, &RobotRaskListWidget::changePath);
    pressAction(threads(), "T1", 0);
    confirmDialog({"t1"});
    // The row is now found under "t1", so the list already carries the new case. Confirming with
    // no values sends the same name again, to compare the flag of the two requests.
    pressAction(threads(), "t1", 0);
    confirmDialog({});
    ASSERT_EQ(edits.count(), 2);
    // The third argument of the signal tells whether the name changed. It has to be true for T1 to
    // t1, so the comparison behind it must not ignore case.
    EXPECT_TRUE(edits.at(0).at(2).toBool());
    EXPECT_FALSE(edits.at(1).at(2).toBool());
    EXPECT_TRUE(QFileInfo(folder_->projectPath() + "/t1").isDir());
    EXPECT_EQ(threads()->rows().at(1).value(0), "t1");

    clickRow(threads(), "t1");
    pressAction(modules(), "Module1", 0);
    confirmDialog({"Renamed"});
    EXPECT_EQ(modules()->rows().first(), (QStringList{"Renamed", "main module"})) << "its kind kept";
    EXPECT_TRUE(QFileInfo::exists(folder_->projectPath() + "/t1/Renamed"));

    // The first tap only asks. The folder is checked after `affirmTip()`, when the deletion is
    // carried out.
    pressAction(modules(), "Weld", 1);
    ASSERT_FALSE(shown_.empty());
    EXPECT_EQ(lastTip(),
              "remove module|This action is irrevocable and any unsaved changes will be lost,click Confirm "
              "Delete.");
    EXPECT_EQ(shown_.back().cancelText, "cancel");
    affirmTip();
    EXPECT_FALSE(QFileInfo::exists(folder_->projectPath() + "/t1/Weld"));
    EXPECT_EQ(itemTexts(modules()), QStringList({"Renamed"}));

    testsupport::tap(page_->backButton());
    pressAction(threads(), "t1", 1);
    affirmTip();
    EXPECT_FALSE(QFileInfo::exists(folder_->projectPath() + "/t1"));
    EXPECT_EQ(itemTexts(threads()), QStringList({"Seam", "T2"}));
    EXPECT_EQ(page_->countLabel()->text(), "2item");
    EXPECT_EQ(countLines("[ButtonGroup::buttonSubGroup] delPath succeed;"), 1);
}

TEST_F(ProjectManagerTest, TheThreadDialogKeepsOneMotionThreadNeverRunAtBoot) {
    // T2 is the project's motion thread: a new one cannot be.
    pressOperation(0);
    CreateDialogs* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    // Option 1 of the type row is "motion thread". It is disabled because T2 already is one.
    EXPECT_FALSE(radio(dialog, 1)->managedAt(1)->isEnabled());
    dialog->closeDialog();
    // Editing T2 keeps the choice, and its attribute cannot be "run boot".
    pressAction(threads(), "T2", 0);
    dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(radio(dialog, 1)->managedAt(1)->isEnabled());
    EXPECT_FALSE(radio(dialog, 2)->managedAt(0)->isEnabled());
    // Not motion: boot allowed again; motion while at boot: moved to after start.
    testsupport::tap(radio(dialog, 1)->managedAt(0));
    EXPECT_TRUE(radio(dialog, 2)->managedAt(0)->isEnabled());
    // Sets up the forbidden pair step by step: with the type set to no motion, boot may be chosen;
    // switching the type back to motion must then move the run time from "0" to "1" by itself, or
    // the dialog could save a motion thread that runs at boot.
    testsupport::tap(radio(dialog, 2)->managedAt(0));
    EXPECT_EQ(dialog->managedAt(2)->dynamicValue(), "0");
    testsupport::tap(radio(dialog, 1)->managedAt(1));
    EXPECT_EQ(dialog->managedAt(2)->dynamicValue(), "1");
    EXPECT_FALSE(radio(dialog, 2)->managedAt(0)->isEnabled());
    dialog->save();
    EXPECT_TRUE(threadTable().contains("T2,1,1,1"));

    // A run time of 2 opens as 2, which neither option stands for.
    ASSERT_EQ(store()->changePath(folder_->projectPath() + "/T1", {"T1", "0", "2", "1"}, false), 50001);
    // The run time of 2 was written straight into the store, since the dialog offers only 0 and 1.
    // The page is reloaded so that the dialog opens on the stored value.
    page_->reloadProject();
    EXPECT_EQ(threads()->rows().first().value(2), "operating condition");
    pressAction(threads(), "T1", 0);
    dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    QStringList values;
    // The values are read at the moment of the signal, since the dialog may be closing by the time
    // `save()` returns. With the dialog as context, the connection ends together with it.
    QObject::connect(dialog, &CreateDialogs::affirm, dialog,
                     [&values, dialog] { values = dialog->getValues(); });
    dialog->save();
    EXPECT_EQ(values, QStringList({"T1", "0", "2"}));
    // Saving without touching the run time must not turn the 2 into one of the two options,
    // although neither radio button is chosen for it.
    EXPECT_TRUE(threadTable().contains("T1,0,2,1")) << "kept as it was";
}

TEST_F(ProjectManagerTest, TheEnableSwitchWritesTheTableAndTurnsBackWhenItCannot) {
    SwitchButton* toggle = row(threads(), 0)->switchButton();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->getSwitch());
    // The signal is sent by hand, without a tap, so the switch has not moved by itself. That it
    // reads off afterwards shows that the page sets it from the result.
    emit toggle->sigSwitchChanged(false);
    EXPECT_EQ(storedEnable("T1"), 0);
    EXPECT_EQ(threads()->rows().first().value(3), "0");
    EXPECT_FALSE(toggle->getSwitch());

    // The thread folder gone: the record cannot be written; the switch shows what is stored.
    ASSERT_TRUE(QDir().rename(folder_->projectPath() + "/T1", folder_->projectPath() + "/Gone"));
    emit toggle->sigSwitchChanged(true);
    // The write failed because T1's folder was renamed away, so switch, row and file must all
    // still say disabled, as the first half of the test left them.
    EXPECT_FALSE(toggle->getSwitch());
    EXPECT_EQ(threads()->rows().first().value(3), "0");
    EXPECT_EQ(storedEnable("T1"), 0);
    EXPECT_EQ(lastTip(), "compile thread|compile thread fail");
    EXPECT_EQ(countLines(
                  "[RobotRaskListWidget::threadEnable] Description Failed to modify the enable status of the "
                  "thread."),
              1);
}

TEST_F(ProjectManagerTest, ARunningThreadIsNeitherEditedNorRemoved) {
    ASSERT_TRUE(folder_->open());
    ProgramDataModel::getInstance()->setCodeSynch(true);
    // Takes the running state the way it normally travels: the simulator's number, one pump of the
    // link, then the model's update. The last check makes sure that it arrived, so a refusal
    // further down cannot be missed because the thread was never seen as running.
    const auto setRunning = [this](bool on) {
        ASSERT_TRUE(sim_->setNumber("threadRunning", on ? 31 : 0));
        robot_->cmdMgr()->pump();
        RbParaModel::getInstance()->updateThreadRunState();
        ASSERT_EQ(ProgramDataModel::getInstance()->checkThreadIsRunning("T1"), on);
    };
    setRunning(true);
    const struct {
        std::function<void()> act;
        const char* tip;
    } refused[] = {
        {[this] { pressAction(threads(), "T1", 0); }, "compile thread|This thread is running, can not edit."},
        {[this] { pressAction(threads(), "T1", 1); },
         "Remove thread|This thread is running, can not remove."},
        {[this] {
             clickRow(threads(), "T1");
             pressOperation(0);
         },
         "new module|This thread is running, can not create module."},
        {[this] {
             clickRow(threads(), "T1");
             pressAction(modules(), "Weld", 0);
         },
         "compile module|This thread is running, can not edit module."},
        {[this] {
             clickRow(threads(), "T1");
             pressAction(modules(), "Weld", 1);
         },
         "remove module|This thread is running, can not remove module."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.tip);
        page_->reloadProject();
        shown_.clear();
        c.act();
        // Exactly one message, the refusal itself. A question shown first would make it two, and
        // an opened dialog is ruled out below.
        ASSERT_EQ(shown_.size(), 1u) << "refused before any question";
        EXPECT_EQ(lastTip(), c.tip);
        EXPECT_EQ(shown_.back().type, TipWindow::Warning);
        EXPECT_EQ(shownDialog(), nullptr);
        TipWindow::getInstance()->clearDialogItems();
    }
    // Asked while stopped, confirmed once it runs: its files stay.
    setRunning(false);
    page_->reloadProject();
    pressAction(threads(), "T1", 1);
    // The thread starts after the question was shown but before it is answered. The running state
    // therefore has to be checked again when the answer comes; a check made only at the tap would
    // let the files be deleted under a running thread.
    setRunning(true);
    affirmTip();
    EXPECT_TRUE(QFileInfo::exists(folder_->projectPath() + "/T1/Module1"));
    EXPECT_EQ(itemTexts(threads()), QStringList({"T1", "T2"}));
    EXPECT_EQ(lastTip(), "Remove thread|This thread is running, can not remove.");
}

TEST_F(ProjectManagerTest, SaveAsCopiesUnderAValidNameOnly) {
    pressOperation(1);
    CreateDialogs* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->managedAt(0)->dynamicValue(), "project2") << "a name no project has";
    const QStringList before = store()->listSubDirs(store()->getRootPath());
    // The first two names contain a path separator and the first would also lead out of the root;
    // the last is only a blank. All three must be refused by name before a folder is made.
    for (const char* bad : {"../x", "a/b", " "}) {
        SCOPED_TRACE(bad);
        shown_.clear();
        pressOperation(1);
        confirmDialog({bad});
        EXPECT_EQ(lastTip(),
                  QString("NewProject|Project (%1) failed, project already exists, or project name is not "
                          "standardized!")
                      .arg(bad));
        EXPECT_EQ(store()->listSubDirs(store()->getRootPath()), before);
        // This is where a copy named "../x" would have landed: next to the root, outside the
        // listing compared above.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(store()->getRootPath()).absolutePath() + "/x"));
        EXPECT_EQ(store()->getCurProjectName(), "project1");
    }
    // A disk too full for the copy says so, and leaves no copy, whole or half, anywhere.
    QFile large(store()->getRootPath() + "/project1/T1/Large");
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(QByteArray(8192, 'x'));
    large.close();
    // Listed with hidden entries, and beside the root as well as in it, so a temporary copy kept
    // next to the projects would be found.
    const QStringList beside = QDir(QFileInfo(store()->getRootPath()).absolutePath())
                                   .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    shown_.clear();
    pressOperation(1);
    {
        // The limit covers only the copy started by the confirmation: the dialog is opened before
        // it, and the 8192-byte file was written earlier. The checks that follow run with the
        // limit lifted.
        FileSizeLimit full(4096);
        confirmDialog({"Full1"});
    }
    EXPECT_EQ(
        lastTip(),
        "NewProject|Project (Full1) failed, its copy could not be written whole (the disk may be full); "
        "nothing was changed!");
    EXPECT_EQ(store()->listSubDirs(store()->getRootPath()), before);
    EXPECT_EQ(QDir(QFileInfo(store()->getRootPath()).absolutePath())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              beside);
    EXPECT_EQ(store()->getCurProjectName(), "project1");
    // Takes the test's own large file away again, so that the successful copy below starts from
    // the project as SetUp made it.
    ASSERT_TRUE(QFile::remove(store()->getRootPath() + "/project1/T1/Large"));

    pressOperation(1);
    confirmDialog({"Copy1"});
    EXPECT_EQ(store()->getCurProjectName(), "Copy1");
    EXPECT_TRUE(QFileInfo::exists(store()->getRootPath() + "/Copy1/T1/Module1"));
    EXPECT_EQ(page_->projectComboBox()->currentText(), "Copy1");
    // Only the last save as logs the success code; the refused names and the full disk must not
    // have added such a line.
    EXPECT_EQ(countLines("[RobotRaskListWidget::saveCopy] save Project As;ret = 50001;"), 1);
}

TEST_F(ProjectManagerTest, DownSendsTheProjectAndLoadAsksFirst) {
    ProgramDataModel* model = ProgramDataModel::getInstance();
    model->init();
    // The digest of the simulator's program is noted before the download, so that a different one
    // afterwards shows that code really arrived there.
    const std::string emptyDigest = sim_->codeDigest();
    QTimer pump;
    // The transfer needs many exchanges with the simulator. The timer pumps the link each
    // millisecond while `waitFor` runs the event loop, so the test does not depend on how many are
    // needed.
    QObject::connect(&pump, &QTimer::timeout, [this] { robot_->cmdMgr()->pump(); });
    pump.start(1);
    pressOperation(5);
    // The tap only asks for the download; the shared timer's signal is sent by hand here so that
    // the test need not wait for the real one.
    emit GlobalTimerModel::getInstance()->timer100_signals();
    EXPECT_TRUE(waitFor([&] { return model->getProjectSynch(); }));
    EXPECT_NE(sim_->codeDigest(), emptyDigest);
    // The stand-in saw the download's start request.
    bool requested = false;
    for (const sim::AppliedCommand& command : sim_->commands()) {
        if (const std::string* value = commandMember(command, "plcRunStop")) {
            // Bit 0 of the value is the start request. The flag is kept once set, because a later
            // command may carry the same member without that bit.
            requested = requested || (std::stoi(*value) & 1) != 0;
        }
    }
    EXPECT_TRUE(requested);
    // Stopped before the next part, so that nothing further is exchanged while the load question
    // is checked.
    pump.stop();

    shown_.clear();
    // Load would replace the project on the pendant, so the tap must end in a question. It is left
    // unanswered here, and TearDown clears it.
    pressOperation(4);
    ASSERT_FALSE(shown_.empty());
    EXPECT_EQ(shown_.back().text, "Do you want to LoadProject?");
}

TEST_F(ProjectManagerTest, GalleryShowsBothListsADialogAndTheManagerTable) {
    renderInBothLanguages([this](QWidget* host, const QString& suffix) {
        GallerySheet sheet(qobjectTr("thread table"));
        // A second menu, beside the one from SetUp, is built for each language, so that its texts
        // are made in the language being rendered. An ASSERT in this lambda ends only the lambda,
        // not the whole test.
        auto* menu =
            qobject_cast<CodeMain*>(InterfaceFactory::getInstance()->createInterface(kCodeMenu, -1, host));
        ASSERT_NE(menu, nullptr);
        // The menu shows the page at the pendant's page size, as the program does.
        menu->resize(realPageSize());
        menu->show();
        MyApplication::loadMainWidget = true;  // the build cleared it; the window's show sets it
        auto* page = Controller::getInstance()->getRobotRaskListWidget();
        // Lets the pending layout and show events run before the first picture is taken.
        QCoreApplication::processEvents();
        sheet.add(qobjectTr("thread table"), menu);
        testsupport::tap(page->taskListWidget()->containerWidget()->managedAt(0));
        sheet.add(qobjectTr("modules table"), menu);
        testsupport::tap(page->backButton());
        page->operationClicked(0);
        CreateDialogs* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        sheet.add(qobjectTr("new thread"), dialog);
        dialog->closeDialog();
        page->openProjectManage();
        dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        sheet.add(qobjectTr("Project") + qobjectTr("Manage"), dialog);
        dialog->closeDialog();
        EXPECT_TRUE(sheet.save("project-manager" + suffix));
        // The menu is removed before the next language is rendered, and its queued deletions are
        // run at once so that no widget of it lives on.
        delete menu;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // Each build above registered its own page with the Controller, and those pages are deleted by
    // now. The page from SetUp is put back so that the Controller does not hold a dangling
    // pointer.
    Controller::getInstance()->setRobotRaskListWidget(page_);
}

// The item on screen that shows a row's name (under a filter its position is not the row's).
TaskModuleButton* shownItem(TaskModuleScrollAreaWidget* list, const QString& name) {
    // Searches the items and not the rows, and gives null when the filter hides the name.
    ButtonGroup* group = list->containerWidget();
    for (int i = 0; i < group->managedCount(); ++i) {
        if (group->managedAt(i)->getText() == name) {
            return qobject_cast<TaskModuleButton*>(group->managedAt(i));
        }
    }
    return nullptr;
}

DynamicScrollAreaWidget::Rows sortedRows(DynamicScrollAreaWidget::Rows rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Each row action under a filter acts on the row it shows; afterwards the list holds what the
// store holds, and the items show the filtered rows.
TEST_F(ProjectManagerTest, RowActionsUnderAFilterActOnTheRowTheyShow) {
    // Seam sorts first: under the filter "T2" the one item shown is not the first row.
    const auto setUpThreads = [this] {
        // Brings the project back to a fixed start for each case: all thread folders go and the
        // table is emptied on disk. The store then has to reload, as it does not know of these
        // writes, before the three threads are added.
        QDir project(folder_->projectPath());
        for (const QString& name : project.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir(project.filePath(name)).removeRecursively();
        }
        QFile table(folder_->projectPath() + "/proConfig.json");
        ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        table.write("{\"ThreadInfo\": {}}");
        table.close();
        store()->reloadProConfig();
        folder_->addThread("T1", false, {{"Module1", kMain}, {"Weld", "Func weld()\nEndfunc\n"}});
        folder_->addThread("T2", true, {{"Motion1", "Func main2()\nEndfunc\n"}});
        folder_->addThread("Seam", false, {{"Arc", "Func arc()\nEndfunc\n"}});
    };
    QSignalSpy editor(menu_, &CodeMain::openCodeEditor);
    const QString project = folder_->projectPath();
    const QStringList table = {"Seam,0,1,1", "T1,0,1,1", "T2,1,1,1"};
    // Each case names what must be on disk afterwards, the whole thread table and T1's modules, so
    // an action that hit a hidden row by its position would show up as a wrong entry there and not
    // only as a missing change.
    const struct {
        const char* name;
        const char* thread;  // the module list of this thread; none: the thread list
        const char* filter;
        const char* target;
        std::function<void(TaskModuleButton*)> act;
        QStringList threadTable;  // after the action
        QStringList t1Modules;    // after the action
    } cases[] = {
        {"edit thread",
         nullptr,
         "T2",
         "T2",
         [this](TaskModuleButton* item) {
             testsupport::tap(item->managedAt(0));
             confirmDialog({"T7"});
         },
         {"Seam,0,1,1", "T1,0,1,1", "T7,1,1,1"},
         {"Module1", "Weld"}},
        {"remove thread",
         nullptr,
         "T2",
         "T2",
         [this](TaskModuleButton* item) {
             testsupport::tap(item->managedAt(1));
             affirmTip();
         },
         {"Seam,0,1,1", "T1,0,1,1"},
         {"Module1", "Weld"}},
        {"enable switch",
         nullptr,
         "T2",
         "T2",
         [](TaskModuleButton* item) { emit item->switchButton()->sigSwitchChanged(false); },
         {"Seam,0,1,1", "T1,0,1,1", "T2,1,1,0"},
         {"Module1", "Weld"}},
        {"rename module",
         "T1",
         "We",
         "Weld",
         [this](TaskModuleButton* item) {
             testsupport::tap(item->managedAt(0));
             confirmDialog({"Bead"});
         },
         table,
         {"Bead", "Module1"}},
        {"remove module",
         "T1",
         "We",
         "Weld",
         [this](TaskModuleButton* item) {
             testsupport::tap(item->managedAt(1));
             affirmTip();
         },
         table,
         {"Module1"}},
        {"tap module",
         "T1",
         "We",
         "Weld",
         [](TaskModuleButton* item) { testsupport::tap(item); },
         table,
         {"Module1", "Weld"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpThreads();
        // The filter is cleared before the reload, so that `clickRow` below finds its item by
        // position among all rows.
        page_->findLineEdit()->setText("");
        page_->reloadProject();
        ASSERT_EQ(threadTable(), table);
        if (c.thread != nullptr) {
            clickRow(threads(), c.thread);
        }
        TaskModuleScrollAreaWidget* list = c.thread != nullptr ? modules() : threads();
        page_->findLineEdit()->setText(c.filter);
        QTRY_COMPARE_WITH_TIMEOUT(list->searchText(), QString(c.filter), 20000);
        TaskModuleButton* item = shownItem(list, c.target);
        ASSERT_NE(item, nullptr);
        // Guards the case itself. With the rows Seam, T1 and T2 and the filter "T2", the item is
        // number 0 on screen but its row is number 2. Were the two equal, code that mixed them up
        // would pass unnoticed.
        ASSERT_NE(list->rows().indexOf(item->getTextList()), list->containerWidget()->managedIndex(item))
            << "the case must show the row away from its place among all rows";
        const int opened = editor.count();
        c.act(item);

        EXPECT_EQ(threadTable(), c.threadTable);
        EXPECT_EQ(store()->listFiles(project + "/T1"), c.t1Modules);
        // A row left over from a removed or renamed thread would name a folder that no longer
        // exists.
        for (const QStringList& row : threads()->rows()) {
            EXPECT_TRUE(QFileInfo(project + "/" + row.value(0)).isDir()) << row.value(0).toStdString();
        }
        if (std::string(c.name) == "tap module") {
            ASSERT_EQ(editor.count(), opened + 1);
            EXPECT_EQ(menu_->getModuleName(), "Weld");
            EXPECT_TRUE(QFileInfo(menu_->getFilePath()).isFile());
            menu_->pageStack()->setCurrentIndex(0);
        } else {
            EXPECT_EQ(editor.count(), opened);
        }
        // The items show the rows the filter lets through, in order.
        const DynamicScrollAreaWidget::Rows passing =
            DynamicScrollAreaWidget::columnFilter(0)(list->rows(), list->searchText());
        // The expected items are worked out from the rows with the list's own kind of filter on
        // the first column, so a renamed row that no longer matches must vanish from the screen.
        // T2 renamed to T7 under the filter "T2" leaves no item.
        ASSERT_EQ(list->containerWidget()->managedCount(), passing.size());
        for (int i = 0; i < passing.size(); ++i) {
            // An item may hold empty texts past its row's (a module row has two).
            const QStringList texts = list->containerWidget()->managedAt(i)->getTextList();
            EXPECT_EQ(texts.mid(0, passing.at(i).size()), passing.at(i)) << i;
            EXPECT_TRUE(texts.mid(passing.at(i).size()).join(QString()).isEmpty()) << i;
        }
        // The rows are what the store holds: the page's own loader reads them back the same.
        const DynamicScrollAreaWidget::Rows kept = list->rows();
        page_->findLineEdit()->setText("");
        QTRY_COMPARE_WITH_TIMEOUT(list->searchText(), QString(), 20000);
        page_->refreshList();
        // Compared after sorting, because a renamed row keeps its place until the list is loaded
        // again: Module1, Bead becomes Bead, Module1. The content must agree even though the order
        // may not.
        EXPECT_EQ(sortedRows(list->rows()), sortedRows(kept));
        EXPECT_EQ(page_->countLabel()->text(), QString::number(kept.size()) + "item");
    }
}

// Confirming the dialog with the name unchanged is something an operator does easily. It must be
// silent and leave the file in place, and must not be refused because a module of that name
// exists.
TEST_F(ProjectManagerTest, RenamingAModuleToItsOwnNameIsNoFailure) {
    clickRow(threads(), "T1");
    shown_.clear();
    pressAction(modules(), "Weld", 0);
    confirmDialog({"Weld"});
    EXPECT_TRUE(shown_.empty()) << lastTip().toStdString();
    EXPECT_EQ(itemTexts(modules()), QStringList({"Module1", "Weld"}));
    EXPECT_TRUE(QFileInfo::exists(folder_->projectPath() + "/T1/Weld"));
}

// Save as proposes a name no project has, makes the copy it made current, and neither replaces
// another project nor asks about a "flash drive".
TEST_F(ProjectManagerTest, SaveAsProposesAFreeNameAndNeverReplacesAProject) {
    QStringList questions;
    RobotRaskModel::setQuestionSink(
        [&questions](int, const QString&, const QString& text, const QString&, const QString&) {
            // The sink records the question and agrees to it. Were save as ever to ask, the
            // project would really be replaced, and the marker files below would show it.
            questions << text;
            return true;
        });
    const QString root = store()->getRootPath();
    // The second case has a gap: Copy1 and Copy3 exist, so the free name is Copy2. The proposal is
    // therefore the first free number and not the current one plus one, which would be Copy4.
    const struct {
        const char* current;
        QStringList others;  // projects made first, each with a marker file
        const char* proposed;
    } cases[] = {
        {"project1", {}, "project2"},
        {"Copy3", {"Copy1", "Copy3"}, "Copy2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        for (const QString& other : c.others) {
            if (!QFileInfo::exists(root + "/" + other)) {
                ASSERT_EQ(store()->createProject(other), 50001);
            }
            // The marker holds the project's own name. If one project were overwritten by a copy
            // of another, its marker would be missing or carry the wrong name.
            QFile marker(root + "/" + other + "/marker");
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
            marker.write(other.toUtf8());
        }
        store()->setCurProject(c.current);
        // Cleared after the project switch, which can show notices of its own, so that the check
        // below covers little beyond the save as.
        shown_.clear();
        pressOperation(1);
        CreateDialogs* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->managedAt(0)->dynamicValue(), c.proposed);
        confirmDialog({});
        for (const TipDialogItem& tip : shown_) {  // the opening's compile notice is no refusal
            EXPECT_NE(tip.type, TipWindow::Error) << tip.text.toStdString();
            EXPECT_NE(tip.type, TipWindow::Warning) << tip.text.toStdString();
        }
        EXPECT_EQ(store()->getCurProjectName(), c.proposed) << "the copy made is current";
        EXPECT_EQ(page_->projectComboBox()->currentText(), c.proposed);
        EXPECT_TRUE(QFileInfo::exists(root + "/" + c.proposed + "/Data.json"));

        // The current name and another project's name are refused; nothing is replaced.
        const QStringList projects = store()->listSubDirs(root);
        // By now the copy is the current project, so the two names tried are the current one and
        // the project it was copied from. Both must be refused, with the list of projects
        // unchanged.
        for (const QString& taken : QStringList{c.proposed, c.current}) {
            shown_.clear();
            pressOperation(1);
            confirmDialog({taken});
            EXPECT_EQ(lastTip(), QString("NewProject|Project (%1) failed, project already exists, or project "
                                         "name is not standardized!")
                                     .arg(taken));
            EXPECT_EQ(store()->getCurProjectName(), c.proposed);
            EXPECT_EQ(store()->listSubDirs(root), projects);
        }
        for (const QString& other : c.others) {
            QFile marker(root + "/" + other + "/marker");
            ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
            EXPECT_EQ(marker.readAll(), other.toUtf8()) << other.toStdString();
        }
    }
    EXPECT_TRUE(questions.isEmpty()) << questions.join('\n').toStdString();
    // The sink refers to the local list `questions`, so it is removed before that list goes out of
    // scope.
    RobotRaskModel::setQuestionSink({});
}

}  // namespace
