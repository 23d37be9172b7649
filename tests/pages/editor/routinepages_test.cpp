// The debug menu and the routine manager of the side panel over a project's open module: the
// routine lists they read from the program model, their searches, the debug menu's views, and
// the routine manager's changes to the module text and the model.
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <memory>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "catalog/orders/alarmlookup.h"
#include "fixture.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/debuggingprogramwidget.h"
#include "pages/editor/funcmanagementwidget.h"
#include "pages/editor/orderediterbutton.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/settings/findmodel.h"
#include "program/checker/codeparser.h"
#include "program/model/programdatamodel.h"
#include "tests/pages/editor/showndialog.h"
#include "tests/support/taps.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/tipwindow.h"

namespace {

// The routine heads are on rows 0, 3 and 6, counted from zero, which the cursor checks rely on.
// main and Mainx differ from weld in a way a search without regard to case can show, and Mainx
// calls weld, so the name "weld" occurs before its own head.
const QString kThreeRoutinesModule = QStringLiteral(
    "Func main()\n"
    "    x = 1;\n"
    "Endfunc\n"
    "Func Mainx()\n"
    "    weld();\n"
    "Endfunc\n"
    "Func weld()\n"
    "    x = 2;\n"
    "Endfunc\n");

// The labels in the group's own order, so a comparison checks the order as well as the names.
QStringList buttonTexts(const ButtonGroup* group) {
    QStringList texts;
    for (BaseButton* button : group->managedWidgets()) {
        texts << button->getText();
    }
    return texts;
}

// Reads the search results from the page's find model, whether or not the list view is visible.
QStringList findEntries(const BaseOrderEditerItem* page) {
    QStringList entries;
    for (int row = 0; row < page->findModel()->rowCount(); ++row) {
        entries << page->findModel()->index(row).data().toString();
    }
    return entries;
}

using editortests::shownDialog;

// A project whose thread T1 holds the open module M1 (shown in a registered editor) and M2.
class RoutinePagesTest : public WidgetTest {
protected:
    // The folder and its thread come first, then the editor, which is registered with the
    // controller before the module is opened. openModule needs both the folder and the editor.
    void SetUp() override {
        WidgetTest::SetUp();
        // Old messages are removed before the recording starts, because the message box is shared
        // by the whole process.
        TipWindow::getInstance()->clearDialogItems();
        // Each message of the test is kept in tips_ in order; the window as context ends the
        // connection when it is destroyed.
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { tips_.push_back(item); });
        folder_ = std::make_unique<ProjectFolder>();
        folder_->addThread("T1", true, {{"M1", kThreeRoutinesModule}, {"M2", "Func other()\nEndfunc\n"}});
        window()->resize(900, 700);
        window()->show();
        editor_ = new CodeEditer(window(), 0);
        editor_->setGeometry(320, 0, 560, 700);
        // The controller gets the same editor the tests read, so changes it makes to the text can
        // be checked there.
        Controller::getInstance()->setCodeEditer(editor_);
        openModule(kThreeRoutinesModule);
    }
    void TearDown() override {
        // Closes the dialogs a failed or unfinished test left open, one after another until none
        // is shown.
        while (CreateDialogs* dialog = shownDialog()) {
            dialog->closeDialog();
            // Runs deferred deletes now. Without an event loop here, a dialog that closes through
            // deleteLater would still exist when the loop asks for the next one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        TipWindow::getInstance()->clearDialogItems();
        TipWindow::getInstance()->hide();
        // The editor is a child of the test window, so the controller's pointer is cleared before
        // the base class takes the window down.
        Controller::getInstance()->setCodeEditer(nullptr);
        folder_.reset();
        WidgetTest::TearDown();
    }
    // The module's text on file and in the editor, compiled into the model.
    void openModule(const QString& text) {
        // File, model and editor must start from the same text, so the file is written first, the
        // project is opened from it, and the editor is loaded last.
        ASSERT_TRUE(folder_->writeModule("T1", "M1", text));
        folder_->open();
        // Names M1 as the module being worked on, which is how the pages know whose routines to
        // list.
        GlobalConfig::getInstance()->setValue({"global", "compileFile"}, QStringLiteral("M1"));
        // The editor is told the module's path as well as its text, so a save goes to the test's
        // own folder.
        editor_->setModuleInfo("T1", "M1", folder_->projectPath() + "/T1/M1");
        editor_->loadCodeText(text);
    }
    // A file that cannot be read gives a marker text, so it cannot pass for an empty module.
    QString moduleFile() const {
        QFile file(folder_->projectPath() + "/T1/M1");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<unreadable>");
    }
    // What the editor group answers: the first row starting with the text, the cursor moved there.
    void answerRows(FuncManagementWidget* page) {
        // The signal returns a value: the page asks for a row and reads the slot's result. That
        // needs a direct connection, since a queued one runs later and has nothing to give back.
        QObject::connect(
            page, &FuncManagementWidget::cursortoFunctionSignal, editor_,
            [this](const QString& text, bool move) {
                // Searches the editor's current text and not the file. The first hit counts, and
                // -1 answers when the text does not occur.
                const QVector<int> rows = CodeParser::findTextRow(editor_->toPlainText(), text, 0, -1);
                const int row = rows.isEmpty() ? -1 : rows.first();
                // With `move` false the page only asks for the row, and the cursor stays where it
                // is.
                if (move && row >= 0) {
                    editor_->setCursorRow(row);
                }
                return row;
            },
            Qt::DirectConnection);
    }
    // The names as the program model holds them for M1, independent of what a page shows.
    static QStringList modelRoutines() { return ProgramDataModel::getInstance()->getModuleFuncNames("M1"); }

    std::unique_ptr<ProjectFolder> folder_;
    CodeEditer* editor_ = nullptr;
    std::vector<TipDialogItem> tips_;
};

class DebugMenuTest : public RoutinePagesTest {
protected:
    void SetUp() override {
        RoutinePagesTest::SetUp();
        page_ = new DebuggingProgramWidget(window());
        page_->buildPanel(":/image/svg/code/order_debug.svg", qobjectTr("debugDunc"));
        // Counts how often the page asks to be left, so a step back within the page can be told
        // from a step out of it.
        page_->setGoBackFunction([this] { ++backs_; });
        page_->setGeometry(0, 0, 300, 700);
        page_->show();
    }
    // The three entries of the first view by position: main, cursor, routine.
    BaseButton* action(int index) const { return page_->buttonGroup()->managedAt(index); }

    DebuggingProgramWidget* page_ = nullptr;
    int backs_ = 0;
};

TEST_F(DebugMenuTest, ThreeActionsUnderTheirTitleAndTheRoutinesOfTheModule) {
    ASSERT_EQ(page_->buttonGroup()->managedCount(), 3);
    EXPECT_EQ(action(0)->getText(), qobjectTr("Run pointer to Main"));
    EXPECT_EQ(action(1)->getText(), qobjectTr("Run pointer to cursor"));
    EXPECT_EQ(action(2)->getText(), qobjectTr("Run pointermove to func"));
    // Only the third entry leads to another view, the routine list.
    EXPECT_NE(qobject_cast<OrderEditerButton*>(action(2)), nullptr);
    EXPECT_EQ(action(2)->height(), 40);
    auto* title = page_->buttonGroup()->findChild<QLabel*>("GridWidgetLabel");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), qobjectTr("Move program pointer"));
    // The page opens on the actions, and the search bar belongs to the routine view alone.
    EXPECT_EQ(page_->currentView(), DebuggingProgramWidget::ActionView);
    EXPECT_FALSE(page_->searchBar()->isVisible());

    // The routines appear in the order of the module, not sorted by name.
    EXPECT_EQ(buttonTexts(page_->routineList()), QStringList({"main", "Mainx", "weld"}));
    for (BaseButton* button : page_->routineList()->managedWidgets()) {
        EXPECT_EQ(button->styleName(), "generalopacity");
        EXPECT_EQ(button->height(), 40);
    }
    // A routine added meanwhile is listed on the next show.
    ASSERT_EQ(ProgramDataModel::getInstance()->addFunction("added", "M1", ProgramDataModel::AddFunctionCheck),
              50001);
    // The model changed while the page was visible. Hiding and showing it is what makes the list
    // read the model again.
    page_->hide();
    page_->show();
    EXPECT_EQ(buttonTexts(page_->routineList()), QStringList({"main", "Mainx", "weld", "added"}));
}

TEST_F(DebugMenuTest, RoutineListSearchAndWayBack) {
    // The spies record the two ways out of the page: the index of a pressed action, and the
    // routine head to go to.
    QSignalSpy toMain(page_, &BaseOrderEditerItem::buttonGroupClick);
    QSignalSpy heads(page_, &DebuggingProgramWidget::cursortoFunctionSignal);
    testsupport::tap(action(0));
    ASSERT_EQ(toMain.count(), 1);
    // Index 0 is the action for main. It is passed on to others and does not change the view.
    EXPECT_EQ(toMain.at(0).at(0).toInt(), 0);
    EXPECT_EQ(page_->currentView(), DebuggingProgramWidget::ActionView);

    testsupport::tap(action(2));
    EXPECT_EQ(page_->currentView(), DebuggingProgramWidget::RoutineView);
    EXPECT_TRUE(page_->searchBar()->isVisible());
    // Third in the list is weld.
    testsupport::tap(page_->routineList()->managedAt(2));
    ASSERT_EQ(heads.count(), 1);
    // The whole head is sent and not the bare name. A search for "weld" would stop at the call in
    // Mainx on row 4 instead of the head on row 6.
    EXPECT_EQ(heads.at(0).at(0).toString(), "Func weld()");

    // Case ignored; an empty text clears the list.
    emit page_->findChangeText("MA");
    EXPECT_EQ(findEntries(page_), QStringList({"main", "Mainx"}));
    EXPECT_TRUE(page_->findListView()->isVisible());
    // Stands for a tap on a search result, which must lead to the same signal as a tap in the
    // routine list.
    page_->itemClicked("Mainx");
    ASSERT_EQ(heads.count(), 2);
    EXPECT_EQ(heads.at(1).at(0).toString(), "Func Mainx()");
    emit page_->findChangeText("");
    EXPECT_TRUE(findEntries(page_).isEmpty());
    // An empty search hides the result list again instead of matching every routine.
    EXPECT_FALSE(page_->findListView()->isVisible());

    // Back from the routines to the actions, then out of the page.
    page_->goBack();
    EXPECT_EQ(page_->currentView(), DebuggingProgramWidget::ActionView);
    EXPECT_FALSE(page_->searchBar()->isVisible());
    // The first step back stays within the page, so the function that leaves it has not been
    // called.
    EXPECT_EQ(backs_, 0);
    page_->goBack();
    EXPECT_EQ(backs_, 1);
    testsupport::tap(action(2));
    // Returns to the actions straight from the routine view, without the step back.
    page_->showMainPage();
    EXPECT_EQ(page_->currentView(), DebuggingProgramWidget::ActionView);
    EXPECT_FALSE(page_->searchBar()->isVisible());
}

// Members are public because the case table below calls them through a RoutineManagerTest pointer
// from lambdas in the test's derived class, where protected access through the base type is not
// allowed.
class RoutineManagerTest : public RoutinePagesTest {
public:
    void SetUp() override {
        RoutinePagesTest::SetUp();
        page_ = new FuncManagementWidget(window());
        page_->buildPanel(":/image/svg/code/order_demo.svg", qobjectTr("funcAdmin"));
        // Connected before any routine is pressed: the page learns rows only through this signal
        // and does not search the editor itself.
        answerRows(page_);
        page_->setGeometry(0, 0, 300, 700);
        page_->show();
    }
    // Names and buttons share their index, so a name's position in routineNames() gives its
    // button. The result is null if the entry there is not an OrderEditerButton.
    OrderEditerButton* routine(const QString& name) const {
        const int index = page_->routineNames().indexOf(name);
        return qobject_cast<OrderEditerButton*>(page_->buttonGroup()->managedAt(index));
    }
    // Presses a routine's Compile (0) or Remove (1) button.
    void pressSub(const QString& name, int which) {
        OrderEditerButton* button = routine(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        testsupport::tap(which == 0 ? button->compileButton() : button->removeButton());
    }
    // Fills the shown dialog (an empty text keeps a row) and confirms it.
    static void confirmDialog(const QStringList& values) { editortests::confirmShownDialog(values); }
    // The rows of the shown dialog in order: the routine's name, then "1" or "0" for the error
    // part. Without a dialog the list is empty, so a comparison fails instead of reading a null
    // pointer.
    static QStringList dialogValues() {
        CreateDialogs* dialog = shownDialog();
        QStringList values;
        if (dialog != nullptr) {
            for (int i = 0; i < dialog->managedCount(); ++i) {
                values << dialog->managedAt(i)->dynamicValue();
            }
        }
        return values;
    }

    FuncManagementWidget* page_ = nullptr;
};

TEST_F(RoutineManagerTest, ListsTheRoutinesWithTheirButtonsAndFindsThem) {
    EXPECT_EQ(page_->routineNames(), QStringList({"main", "Mainx", "weld"}));
    ASSERT_NE(page_->newButton(), nullptr);
    EXPECT_EQ(page_->newButton()->styleName(), "rebooting");
    auto* label = page_->findChild<QLabel*>("ColorA5");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), qobjectTr("func list"));
    ASSERT_NE(routine("weld"), nullptr);
    EXPECT_EQ(routine("weld")->styleName(), "generalopacity");
    EXPECT_EQ(routine("weld")->height(), 40);
    EXPECT_NE(routine("weld")->compileButton(), nullptr);

    emit page_->findChangeText("MAIN");
    // "MAIN" matches the start of main and Mainx without regard to case; weld does not match.
    EXPECT_EQ(findEntries(page_), QStringList({"main", "Mainx"}));
    page_->itemClicked("weld");
    // Func weld() is on row 6 counted from zero, so the cursor stands on the head and not on the
    // call in row 4.
    EXPECT_EQ(editor_->getCurRow(), 6);

    // While the program runs nothing may change, but a routine is still shown.
    page_->setEditable(false);
    // New, Compile and Remove are what change the module, so those are disabled while the
    // routine's own button stays active.
    EXPECT_FALSE(page_->newButton()->isEnabled());
    EXPECT_FALSE(routine("main")->compileButton()->isEnabled());
    EXPECT_FALSE(routine("main")->removeButton()->isEnabled());
    testsupport::tap(routine("Mainx"));
    // The head of Mainx is on row 3. The cursor still moves although editing is off.
    EXPECT_EQ(editor_->getCurRow(), 3);
    // Buttons made later follow the state too.
    ProgramDataModel::getInstance()->addFunction("later", "M1", ProgramDataModel::AddFunctionCheck);
    // The refresh makes a button for "later" after setEditable(false) was called, so the page has
    // to apply the remembered state to it.
    page_->refreshList();
    EXPECT_FALSE(routine("later")->removeButton()->isEnabled());
    page_->setEditable(true);
    EXPECT_TRUE(page_->newButton()->isEnabled());
    // Switching back must reach the button that was made while editing was off.
    EXPECT_TRUE(routine("later")->removeButton()->isEnabled());
}

TEST_F(RoutineManagerTest, ChangesReachModelTextAndFile) {
    // Builds the text expected for a refusal: the general sentence, a line break, then the alarm
    // text for the code with the offending name filled in.
    const auto refused = [](int code, const QString& name) {
        return qobjectTr("Change function failed.") + "\n" + alarmMessage(code, name);
    };
    const struct {
        const char* name;
        QString before;
        // The operator's steps for the case. They get the fixture as an argument, so the lambdas
        // need no capture.
        std::function<void(RoutineManagerTest*)> act;
        QString after;         // the module text afterwards (the formatted text ends with a line break)
        QStringList routines;  // the model's routines afterwards
        QString message;       // the failure shown, if any
    } cases[] = {
        {"new without error part, final line break",
         kThreeRoutinesModule,
         [](RoutineManagerTest* t) {
             testsupport::tap(t->page_->newButton());
             // The proposed name is Function1, and "0" means no error part.
             EXPECT_EQ(t->dialogValues(), QStringList({"Function1", "0"}));
             // No values are given, so both proposed rows are confirmed as they stand.
             t->confirmDialog({});
         },
         kThreeRoutinesModule + "Func Function1()\n    <SMT>\nEndfunc\n",
         {"main", "Mainx", "weld", "Function1"},
         {}},
        {"new with error part, no final line break",
         "Func main()\n    x = 1;\nEndfunc",
         [](RoutineManagerTest* t) {
             // This module ends without a line break, so one has to be added before the new head
             // or it would join the last Endfunc. With "1" the new routine also gets an Errorfunc
             // part with its own placeholder line.
             testsupport::tap(t->page_->newButton());
             t->confirmDialog({"second", "1"});
         },
         "Func main()\n    x = 1;\nEndfunc\nFunc second()\n    <SMT>\nErrorfunc\n    <SMT>\nEndfunc\n",
         {"main", "second"},
         {}},
        {"rename with error part on",
         kThreeRoutinesModule,
         [](RoutineManagerTest* t) {
             t->pressSub("weld", 0);
             EXPECT_EQ(t->dialogValues(), QStringList({"weld", "0"}));
             // Renames and adds the error part in one step. The line x = 2; stays, and Errorfunc
             // goes in between it and Endfunc.
             t->confirmDialog({"seam", "1"});
         },
         QString(kThreeRoutinesModule)
             .replace("Func weld()\n    x = 2;\n", "Func seam()\n    x = 2;\nErrorfunc\n    <SMT>\n"),
         {"main", "Mainx", "seam"},
         {}},
        {"error part off",
         "Func main()\n    x = 1;\nErrorfunc\n    x = 3;\nEndfunc\n",
         [](RoutineManagerTest* t) {
             t->pressSub("main", 0);
             EXPECT_EQ(t->dialogValues(), QStringList({"main", "1"}));
             // The empty name keeps main. Turning the part off removes Errorfunc together with its
             // line x = 3;, and Endfunc stays.
             t->confirmDialog({"", "0"});
         },
         "Func main()\n    x = 1;\nEndfunc\n",
         {"main"},
         {}},
        {"error part off where there is none",
         kThreeRoutinesModule,
         [](RoutineManagerTest* t) {
             t->pressSub("Mainx", 0);
             // Nothing is there to remove, so the text must come back unchanged and no error may
             // be shown.
             t->confirmDialog({"", "0"});
         },
         kThreeRoutinesModule,
         {"main", "Mainx", "weld"},
         {}},
        {"delete with an error part",
         "Func main()\nEndfunc\nFunc weld()\n    x = 2;\nErrorfunc\n    x = 3;\nEndfunc\n",
         [](RoutineManagerTest* t) {
             t->pressSub("weld", 1);
             // Delete asks through the message box and not through the dialog. After the yes,
             // everything from the head to Endfunc goes, including the error part.
             EXPECT_TRUE(testsupport::answerTip(true));
         },
         "Func main()\nEndfunc\n",
         {"main"},
         {}},
        {"rename to a used name",
         kThreeRoutinesModule,
         [](RoutineManagerTest* t) {
             t->pressSub("weld", 0);
             // Mainx already exists in this module, so the rename is refused with 52028 and weld
             // keeps its name.
             t->confirmDialog({"Mainx", ""});
         },
         kThreeRoutinesModule,
         {"main", "Mainx", "weld"},
         refused(52028, "Mainx")},
        {"rename to 20 characters",
         kThreeRoutinesModule,
         [](RoutineManagerTest* t) {
             t->pressSub("weld", 0);
             // The name is free and consists of letters only, so its length is what gets it
             // refused, under a code of its own.
             t->confirmDialog({"abcdefghijklmnopqrst", ""});
         },
         kThreeRoutinesModule,
         {"main", "Mainx", "weld"},
         refused(52027, "abcdefghijklmnopqrst")},
        {"new named main...",
         kThreeRoutinesModule,
         [](RoutineManagerTest* t) {
             testsupport::tap(t->page_->newButton());
             // main2 is not taken, so 52026 is about a name that begins with main and not about a
             // duplicate.
             t->confirmDialog({"main2", ""});
         },
         kThreeRoutinesModule,
         {"main", "Mainx", "weld"},
         refused(52026, "main2")},
        {"rename to main... (the run pointer would find two main routines)",
         kThreeRoutinesModule,
         [](RoutineManagerTest* t) {
             t->pressSub("weld", 0);
             // The rule for new routines holds for renames too, with the same code.
             t->confirmDialog({"main2", ""});
         },
         kThreeRoutinesModule,
         {"main", "Mainx", "weld"},
         refused(52026, "main2")},
        {"main keeps its own name",
         kThreeRoutinesModule,
         [](RoutineManagerTest* t) {
             t->pressSub("main", 0);
             // Confirming the own name is no rename. Neither the rule about main nor the check for
             // used names may refuse it.
             t->confirmDialog({"main", ""});
         },
         kThreeRoutinesModule,
         {"main", "Mainx", "weld"},
         {}},
        {"rename a routine without Endfunc",
         "Func main()\n    x = 1;\nFunc weld()\n    x = 2;\nEndfunc\n",
         [](RoutineManagerTest* t) {
             t->pressSub("main", 0);
             // main has no Endfunc before the next head. Taking the first Endfunc found would
             // treat weld as part of main, so the change is refused and the text stays.
             t->confirmDialog({"renamed", "1"});
         },
         "Func main()\n    x = 1;\nFunc weld()\n    x = 2;\nEndfunc\n",
         {"main", "weld"},
         qobjectTr("Change function failed.")},
        {"delete a routine without Endfunc",
         "Func main()\n    x = 1;\nFunc weld()\n    x = 2;\nEndfunc\n",
         [](RoutineManagerTest* t) {
             t->pressSub("main", 1);
             // The question still comes and is affirmed; the failure is reported afterwards.
             // Deleting up to the next Endfunc would have removed weld as well.
             EXPECT_TRUE(testsupport::answerTip(true));
         },
         "Func main()\n    x = 1;\nFunc weld()\n    x = 2;\nEndfunc\n",
         {"main", "weld"},
         qobjectTr("Delete function failed.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts file, model and editor back to the case's own text, so no case depends on the one
        // before it.
        openModule(c.before);
        // The page stays visible between cases, so it is told to read the newly opened module.
        page_->refreshList();
        // Cleared after the module is opened, so messages from opening it do not count for the
        // case.
        tips_.clear();
        // Read before the steps run, so a refusal can be checked against the very same bytes.
        const QString fileBefore = moduleFile();
        c.act(this);
        EXPECT_EQ(editor_->toPlainText(), c.after);
        // The file is saved with each change; a refusal leaves it alone.
        EXPECT_EQ(moduleFile(), c.message.isEmpty() ? c.after : fileBefore);
        // The model and the page are compared separately: a change that reached the text but not
        // the list, or the other way round, fails here.
        EXPECT_EQ(modelRoutines(), c.routines);
        EXPECT_EQ(page_->routineNames(), c.routines);
        // A refusal says why: the name rule that refused it, in the compiler's words.
        if (c.message.isEmpty()) {
            // A delete also puts a question, so the list need not be empty after a success. The
            // last message only has to rank below Error.
            EXPECT_TRUE(tips_.empty() || tips_.back().type < TipWindow::Error);
        } else {
            // Guards back() on an empty list. The newest message must be the refusal, whatever
            // came before it.
            ASSERT_FALSE(tips_.empty());
            EXPECT_EQ(tips_.back().text, c.message);
        }
        // Removes the message from the shared box, so the next case does not answer or read an old
        // one.
        TipWindow::getInstance()->clearDialogItems();
    }
}

}  // namespace
