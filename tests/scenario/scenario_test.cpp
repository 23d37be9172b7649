// The operator's job as one story, on the pendant program as it starts: the start-up sequence of
// main (configuration, log, style sheet, shipped font, translation, link, project, parameters) in
// a program folder of the test's own, the main window as main builds it, linked through the real
// link and its thread to controller-sim in this process. Every step is done with taps and typing
// on the screen's own widgets, and each checks what reached the stand-in and what the screen shows.
// The steps build on each other and run in the order written.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "app/main/globalmgr.h"
#include "app/main/myapplication.h"
#include "catalog/orders/ordermodel.h"
#include "operatorhands.h"
#include "pages/editor/addorderwidget.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/codemain.h"
#include "pages/editor/debuggingprogramwidget.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "pages/editor/projectscombobox.h"
#include "pages/editor/robotrasklisttableview.h"
#include "pages/editor/robotrasklistwidget.h"
#include "pages/operation/basecalibrationinterface.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/demarcatemain.h"
#include "pages/operation/eventlogmian.h"
#include "pages/operation/eventlogwidget.h"
#include "pages/operation/inchingwidget.h"
#include "pages/operation/toolcalibrationinterface.h"
#include "pages/operation/toolcaliwidget.h"
#include "pages/operation/toolusertableview.h"
#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdataselectvartypewidget.h"
#include "pages/programdata/programdataselectvarwidget.h"
#include "pages/programdata/programdataselectwidget.h"
#include "pages/settings/backupssetwidget.h"
#include "pages/settings/manualwidget.h"
#include "pages/settings/settingmain.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "shell/errorcodewidget.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "shell/simulationwidget.h"
#include "shell/sysmenu.h"
#include "shell/toolsbar.h"
#include "sim/controllersim.h"
#include "sim/simrobot.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/alarmsinkbutton.h"
#include "widgets/buttons/baseradiobutton.h"
#include "widgets/buttons/dynamicradiobutton.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/datatableview.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dialogs/inputdialog.h"
#include "widgets/dynamicwidget.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/gridwidget.h"
#include "widgets/gridwidget_axis.h"
#include "widgets/inputs/codecombobox.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/logincombobox.h"
#include "widgets/inputs/loginlineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/moverobotbutton.h"
#include "widgets/programdataselectvartypescrollareawidget.h"
#include "widgets/taskmodulescrollareawidget.h"
#include "widgets/tipwindow.h"

using hands::button;
using hands::named;
using hands::newest;
using hands::tap;
using hands::waitFor;

namespace {

// The program as main starts it, in a folder of its own, with the stand-in it is pointed at.
struct Pendant {
    QTemporaryDir folder;
    std::unique_ptr<sim::ControllerSim> sim;
    MainWindow* window = nullptr;
};
Pendant* g_pendant = nullptr;

sim::ControllerSim& standIn() {
    return *g_pendant->sim;
}
MainWindow* window() {
    return qobject_cast<MainWindow*>(Controller::getInstance()->getMainWindow());
}
QString tr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}

class PendantStart : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "scenario_tests";
        static char* argv[] = {name, nullptr};
        // Left alive to the end, as main leaves it: process-wide objects hold widgets.
        auto* application = new MyApplication(argc, argv);
        g_pendant = new Pendant;
        const QString folder = g_pendant->folder.path();
        // A program folder: the translations beside the program, and a configuration in English
        // so that the story reads in the texts of the source.
        for (const char* qm : {"Tolvane_zh_CN.qm", "Tolvane_en_tr.qm"}) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_PROGRAM_DIR "/") + qm, folder + "/" + qm)) << qm;
        }
        QFile defaults(":/config/config.json");
        ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
        QJsonObject config = QJsonDocument::fromJson(defaults.readAll()).object();
        QJsonObject global = config.value("global").toObject();
        global["language"] = 2;
        config["global"] = global;
        ASSERT_TRUE(QDir().mkpath(folder + "/config"));
        QFile written(folder + "/config/config.json");
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(QJsonDocument(config).toJson());
        written.close();

        sim::SimOptions options;
        options.quiet = true;
        g_pendant->sim = std::make_unique<sim::ControllerSim>(options);
        std::string error;
        ASSERT_TRUE(g_pendant->sim->start(&error)) << error;

        // main's sequence, with the program folder and the controller given as a test gives them.
        RobotRaskModel::setDefaultProgramFolder(folder);
        GlobalMgr* mgr = GlobalMgr::getInstance();
        mgr->setProgramFolder(folder);
        mgr->installEarlyTranslation(application);
        mgr->loadEarlyFont();
        mgr->setControllerOverride(QStringLiteral("127.0.0.1"), g_pendant->sim->port());
        ASSERT_TRUE(mgr->global_initial(application));
        g_pendant->window = new MainWindow(application);
        g_pendant->window->show();
        ASSERT_TRUE(waitFor([] { return g_pendant->window->isVisible(); }));
    }
    void TearDown() override {
        GlobalMgr::getInstance()->global_release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pendant->sim->stop();
    }
};
::testing::Environment* const g_start = ::testing::AddGlobalTestEnvironment(new PendantStart);

// ---- What the operator looks at ----

TipWindow* tips() {
    return TipWindow::getInstance();
}
// The newest message's title and text; empty while none is on screen.
QString message() {
    return hands::boxMessage();
}
// Taps affirm (or cancel) on the newest message once a person has read it: after the box's own
// work has ended and a second more.
bool answer(bool affirm) {
    return hands::answerBox(affirm);
}
// Before a step that shows a box: the steps before left none (a notice of their work goes with
// it), so the box the step looks at is its own.
void expectNoBox() {
    EXPECT_TRUE(hands::waitFor([] { return tips()->dialogCount() == 0 && !tips()->isVisible(); }))
        << "a box is left: " << message().toStdString();
}

// The home button, a tile of the home menu, then a page of its column: the page shown.
QWidget* openPage(int tile, int entry) {
    tap(window()->homeButton());
    SysMenu* menu = window()->menuPage()->sysMenu();
    if (!tap(menu->managedAt(tile))) {
        return nullptr;
    }
    auto* first = qobject_cast<MiddleWidgetBase*>(window()->currentPage());
    EXPECT_NE(first, nullptr);
    if (first == nullptr) {
        return nullptr;
    }
    // The code menu shows no column: it opens on its project manager.
    if (entry >= 0 && first->pageStack()->currentIndex() != entry) {
        tap(first->buttonGroup()->managedAt(entry));
    }
    return first->pageStack()->currentWidget();
}

// The rows' names of a thread or module list.
template <class List>
QStringList names(List* list) {
    QStringList all;
    for (const QStringList& row : list->rows()) {
        all << row.value(0);
    }
    return all;
}
TaskModuleButton* rowNamed(TaskModuleScrollAreaWidget* list, const QString& name) {
    return qobject_cast<TaskModuleButton*>(list->containerWidget()->managedAt(names(list).indexOf(name)));
}

// The program editor as the code menu shows it, and its parts.
CodeeditorWidget* editorPage() {
    auto* code = qobject_cast<CodeMain*>(window()->currentPage());
    return code == nullptr ? nullptr : qobject_cast<CodeeditorWidget*>(code->pageStack()->currentWidget());
}
CodeEditerGroup* editorGroup() {
    CodeeditorWidget* page = editorPage();
    return page == nullptr ? nullptr : page->codeEditerGroup();
}
QString editorText() {
    return editorGroup()->editor()->toPlainText();
}
// A tap on a row of the program text, near its start.
void tapRow(int row) {
    CodeEditer* editor = editorGroup()->editor();
    QTextCursor cursor(editor->document()->findBlockByNumber(row));
    const int length = cursor.block().length();
    cursor.setPosition(cursor.position() + std::min(6, std::max(0, length - 1)));
    const QRect place = editor->cursorRect(cursor);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->textCursor().blockNumber(), row);
}
int rowOf(const QString& start) {
    const QStringList rows = editorText().split('\n');
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).trimmed().startsWith(start)) {
            return i;
        }
    }
    return -1;
}
// Picks an order on the side panel's add page, by its class list, as a finger picks it.
AddOrderWidget* pickOrder(const QString& name) {
    CodeEditerGroup* group = editorGroup();
    AddOrderWidget* add = group->addOrderPage();
    // Where the page lists the order (a name in two classes is listed in the later one).
    const auto place = add->orderIndex().value(name, {-1, -1});
    const int classIndex = place.first;
    const int position = place.second;
    EXPECT_GE(classIndex, 0) << name.toStdString();
    // The row above the program: its Add opens the side panel's add page.
    tap(button(tr("Add"), editorPage()));
    EXPECT_EQ(group->sidePanel()->stackedWidget()->currentWidget(), add);
    tap(add->tabRow()->managedAt(1));
    tap(add->classList()->managedAt(classIndex));
    EXPECT_TRUE(add->managedAt(classIndex)->isVisible()) << "the class page";
    tap(add->managedAt(classIndex)->managedAt(position));
    return add;
}
QJsonObject storedVariable(const QString& type, const QString& name);
QString savedModule(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Chooses an entry of a drop-down with the keys, as the operator does on the pendant.
void choose(QComboBox* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    const int wanted = box->findText(text);
    ASSERT_GE(wanted, 0) << text.toStdString();
    box->setFocus();
    while (box->currentIndex() != wanted) {
        const int before = box->currentIndex();
        QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(box->currentIndex(), before) << "the drop-down does not move";
    }
}
// ---- The story ----

TEST(OperatorScenario, LogsInAsEngineer) {
    ASSERT_NE(window(), nullptr);
    // The link came up in the start-up: the banner names no fault.
    EXPECT_TRUE(waitFor([] { return standIn().clientCount() > 0; }));
    tap(window()->rightToolsBar()->moreButton());
    ASSERT_EQ(window()->currentPage(), window()->controlPanel());
    tap(window()->controlPanel()->tabRow()->managedAt(ControlPanel::LogoutTab));
    tap(window()->controlPanel()->loginButton());
    LoginWidget* login = nullptr;
    ASSERT_TRUE(waitFor([&] { return (login = newest<LoginWidget>()) != nullptr; }));
    choose(login->userChooser()->comboBox(), tr("engineer"));
    QTest::keyClicks(login->passwordField()->lineEdit(), "123456");
    tap(login->loginButton());
    ASSERT_TRUE(waitFor([] { return window() != nullptr && window()->isVisible(); }));
    EXPECT_EQ(GlobalConfig::getInstance()->getValue({"cur_user", "name"}).toString(), "engineer");
    EXPECT_EQ(window()->controlPanel()->userLabel()->text(), tr("CurUser-%1").arg(tr("engineer")));
}

TEST(OperatorScenario, MakesAProjectAThreadAndAModule) {
    QWidget* shownPage = openPage(0, 0);
    auto* manager = qobject_cast<RobotRaskListWidget*>(shownPage);
    ASSERT_NE(manager, nullptr);
    const QString root = g_pendant->folder.path() + "/project";

    // The project: the box's last entry opens the project table, whose New asks for a name.
    ProJectsComboBox* projects = manager->projectComboBox();
    projects->setFocus();
    hands::whenAsked([] { return newest<InputDialog>() != nullptr; },
                     [] {
                         InputDialog* dialog = newest<InputDialog>();
                         hands::type(newest<QLineEdit>(dialog), "Weld");
                         tap(button(tr("affirm"), dialog));
                     });
    // Its last entry opens the table (and the box shows the current project again).
    for (int i = 0; i < projects->count() && newest<CreateDialogs>() == nullptr; ++i) {
        QTest::keyClick(projects, Qt::Key_Down);
    }
    CreateDialogs* table = newest<CreateDialogs>();
    ASSERT_NE(table, nullptr);
    tap(button(tr("New"), table));
    ASSERT_TRUE(waitFor([&] { return QDir(root + "/Weld").exists(); }));
    auto* rows = table->findChild<RobotRaskListTableView*>();
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->columnTexts(1).contains("Weld"));
    tap(button(tr("Confirm"), table));
    ASSERT_TRUE(waitFor([] { return newest<CreateDialogs>() == nullptr; }));
    // Chosen in the box, it becomes the project worked on.
    projects->setFocus();
    choose(projects, "Weld");
    EXPECT_EQ(RobotRaskModel::getInstance()->getCurProjectName(), "Weld");
    // The project is checked as it opens; its message goes by itself when the check is done.
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    EXPECT_EQ(message(), QCoreApplication::translate("ProgramDataModel", "Compile Project") + "|" +
                             QCoreApplication::translate("ProgramDataModel", "Project is compiling......"));
    ASSERT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();
    // A project without a thread does not pass: the window shows why; its confirm goes back.
    ASSERT_TRUE(waitFor([] { return window()->currentPage() == window()->errorCodePage(); }));
    ErrorCodeWidget* errors = window()->errorCodePage();
    EXPECT_TRUE(errors->compileShown());
    EXPECT_TRUE(errors->labelText(ErrorCodeWidget::CompileMessage)
                    .contains(QCoreApplication::translate("ProgramDataModel", "No thread exists.")))
        << errors->labelText(ErrorCodeWidget::CompileMessage).toStdString();
    tap(errors->confirmButton());
    ASSERT_TRUE(waitFor([&] { return manager->isVisible(); }));
    EXPECT_TRUE(manager->taskListWidget()->rows().isEmpty());

    // The motion thread, made with its main module.
    tap(manager->operationGroup()->managedAt(0));
    CreateDialogs* threadForm = newest<CreateDialogs>();
    ASSERT_NE(threadForm, nullptr);
    tap(button(tr("motion thread"), threadForm));
    tap(button(tr("use"), threadForm));
    ASSERT_EQ(manager->taskListWidget()->rows().size(), 1);
    const QString thread = names(manager->taskListWidget()).value(0);
    EXPECT_EQ(manager->taskListWidget()->rows().value(0).value(1), tr("motion thread"));
    EXPECT_TRUE(QDir(root + "/Weld/" + thread).exists());
    QFile threadTable(root + "/Weld/proConfig.json");
    ASSERT_TRUE(threadTable.open(QIODevice::ReadOnly));
    const QJsonObject entry = QJsonDocument::fromJson(threadTable.readAll())
                                  .object()
                                  .value("ThreadInfo")
                                  .toObject()
                                  .value(thread)
                                  .toObject();
    EXPECT_FALSE(entry.isEmpty()) << thread.toStdString();

    // A second module in it.
    tap(rowNamed(manager->taskListWidget(), thread));
    ASSERT_EQ(manager->stackedWidget()->currentIndex(), 1);
    const QStringList before = names(manager->moduleListWidget());
    ASSERT_EQ(before.size(), 1) << "the main module came with the thread";
    tap(manager->operationGroup()->managedAt(0));
    CreateDialogs* moduleForm = newest<CreateDialogs>();
    ASSERT_NE(moduleForm, nullptr);
    tap(button(tr("use"), moduleForm));
    const QStringList after = names(manager->moduleListWidget());
    ASSERT_EQ(after.size(), 2);
    for (const QString& module : after) {
        EXPECT_TRUE(QFile::exists(root + "/Weld/" + thread + "/" + module)) << module.toStdString();
    }
}

TEST(OperatorScenario, OpensTheMainModuleInTheProgramEditor) {
    // The main module of the thread opens in the program editor.
    auto* manager = qobject_cast<RobotRaskListWidget*>(openPage(0, 0));
    ASSERT_NE(manager, nullptr);
    if (manager->stackedWidget()->currentIndex() != 1) {
        tap(manager->taskListWidget()->containerWidget()->managedAt(0));
    }
    TaskModuleButton* mainModule = nullptr;
    for (const QString& module : names(manager->moduleListWidget())) {
        TaskModuleButton* row = rowNamed(manager->moduleListWidget(), module);
        if (row->getTextList().value(1) == tr("main module")) {
            mainModule = row;
        }
    }
    ASSERT_NE(mainModule, nullptr);
    tap(mainModule);
    ASSERT_NE(editorGroup(), nullptr);
    ASSERT_TRUE(waitFor([] { return editorPage()->isEnabled(); })) << "enabled while the controller runs";
    ASSERT_EQ(rowOf("Func"), 0) << editorText().toStdString();
    EXPECT_EQ(savedModule(editorGroup()->modulePath()), editorText());
}

TEST(OperatorScenario, WritesTheProgram) {
    ASSERT_NE(editorGroup(), nullptr);
    EXPECT_TRUE(editorGroup()->isMotionThread()) << "the page knows the module's thread moves the robot";
    const QString path = editorGroup()->modulePath();

    // A MoveJ to a new point, taken where the robot stands.
    ASSERT_TRUE(standIn().setVariable("robCurrentPos", "[410.5, -20, 300.25, 180, 0, 90]"));
    // An order goes on the body's placeholder row (or below an order), not on the Func line.
    ASSERT_EQ(rowOf("<SMT>"), 1) << editorText().toStdString();
    tapRow(1);
    AddOrderWidget* add = pickOrder("MoveJ");
    OrderCfgWidget* form = add->orderCfg();
    ASSERT_EQ(add->stackedWidget()->currentWidget(), form);
    const QString moveJ = form->getOrderText();
    EXPECT_TRUE(moveJ.startsWith("MoveJ P")) << moveJ.toStdString();
    tap(form->affirmButton());
    ASSERT_TRUE(waitFor([&] { return rowOf("MoveJ") == 1; })) << editorText().toStdString();

    // A MoveL below it, the If block below that, a WaitTime in the If's body.
    tapRow(1);
    pickOrder("MoveL");
    expectNoBox();
    tap(add->orderCfg()->affirmButton());
    // Next to the Func line the page asks where the order goes: below the MoveJ.
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    EXPECT_EQ(message(), tr("Add Order") + "|" + tr("Add order above or below?"));
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(waitFor([&] { return rowOf("MoveL") == 2; })) << editorText().toStdString();
    tapRow(2);
    pickOrder("If");
    ASSERT_TRUE(waitFor([&] { return rowOf("If") == 3; })) << editorText().toStdString();
    tapRow(4);
    pickOrder("WaitTime");
    tap(add->orderCfg()->affirmButton());
    ASSERT_TRUE(waitFor([&] { return rowOf("WaitTime") >= 4; })) << editorText().toStdString();
    EXPECT_EQ(savedModule(path), editorText()) << "each order is saved as it goes in";
    // The MoveJ's new point holds where the robot stood.
    const QString point =
        editorText().split('\n').value(rowOf("MoveJ")).trimmed().section(' ', 1, 1).chopped(1);
    const QJsonArray stored = storedVariable("Points", point).value("Value").toArray().at(0).toArray();
    const double where[6] = {410.5, -20, 300.25, 180, 0, 90};
    ASSERT_GE(stored.size(), 6) << point.toStdString();
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(stored.at(i).toString().toDouble(), where[i], 0.01) << point.toStdString() << " " << i;
    }
}

// The If went in with the placeholder <EXP> as its condition, which the check refuses: the
// change page gives it one; then the check passes and the download reaches the stand-in.
TEST(OperatorScenario, ChangesTheIfChecksAndDownloadsIt) {
    ASSERT_NE(editorPage(), nullptr);
    // The If's condition, given on the change page: from the add page back to the side panel's
    // list, its "Change order" on the If row, the condition chosen, and the change confirmed.
    CodeEditerGroup* group = editorGroup();
    OrderEditer* side = group->sidePanel();
    AddOrderWidget* add = group->addOrderPage();
    if (side->stackedWidget()->currentWidget() == add) {
        tap(button(tr("Add order"), add));
    }
    ASSERT_TRUE(waitFor([&] { return side->buttonGroupWidget()->isVisible(); }));
    const int ifRow = rowOf("If");
    tapRow(ifRow);
    tap(button(tr("Change order"), side->buttonGroupWidget()));
    ChangeOrderWidget* change = group->changeOrderPage();
    ASSERT_TRUE(waitFor([&] { return change->isVisible(); }));
    QComboBox* condition = newest<CodeParaComboBox>(change);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->currentText(), "<EXP>");
    choose(condition, "true");
    expectNoBox();
    tap(change->orderCfg()->affirmButton());
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    EXPECT_EQ(message(), tr("ChangeOrder") + "|" + tr("Are you sure to modify the instruction?"));
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(waitFor([&] { return editorText().split('\n').value(ifRow).trimmed() == "If true Then"; }))
        << editorText().toStdString() << message().toStdString();
    EXPECT_EQ(savedModule(editorGroup()->modulePath()), editorText());

    // Checked: the tool column's check compiles the project and names no error.
    expectNoBox();
    tap(editorGroup()->toolButtons()->managedAt(CodeEditerGroup::Compile));
    const QString compiling = QCoreApplication::translate("ProgramDataModel", "Compile Project") + "|" +
                              QCoreApplication::translate("ProgramDataModel", "Project is compiling......");
    ASSERT_TRUE(waitFor([&] { return !message().isEmpty() && message() != compiling; }))
        << message().toStdString() << " on " << window()->currentPage()->metaObject()->className() << ": "
        << window()->errorCodePage()->labelText(ErrorCodeWidget::CompileMessage).toStdString();
    EXPECT_EQ(message(),
              QCoreApplication::translate("ProgramDataModel", "Compile Project") + "|" +
                  QCoreApplication::translate("ProgramDataModel", "The project compiled without errors."));
    ASSERT_NE(editorPage(), nullptr) << "the editor stays: no compile error is shown";
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();

    // Downloaded: the stand-in holds the code block and the digests of what was sent.
    const std::string codeBefore = standIn().codeDigest();
    tap(button(tr("Down"), editorPage()));
    ASSERT_TRUE(waitFor([&] { return standIn().codeDigest() != codeBefore; }));
    EXPECT_FALSE(standIn().variableDigest().empty());
    // The code block holds the module's orders as written, the If with its new condition.
    std::string code;
    for (uint16_t word : standIn().registers(136, 100000, 2000)) {
        code += {static_cast<char>(word & 0xff), static_cast<char>(word >> 8)};
    }
    for (const char* order : {"MoveJ", "MoveL", "If true Then", "WaitTime"}) {
        const QString row = editorText().split('\n').value(rowOf(order)).trimmed();
        EXPECT_NE(code.find(row.toStdString()), std::string::npos) << row.toStdString();
    }
    EXPECT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();
}

// The pendant's own keys beside the screen: a press and a release, as a finger gives them.
void pressKey(std::uint16_t code) {
    hands::pressDrawnKey(window()->simulation()->button(code));
}
constexpr std::uint16_t kStartKey = 1;
constexpr std::uint16_t kStopKey = 2;
constexpr std::uint16_t kMotorKey = 19;

// Opens the control panel from the right tool bar on the tab.
ControlPanel* openControlPanel(int tab) {
    ControlPanel* panel = window()->controlPanel();
    if (window()->currentPage() != panel) {
        tap(window()->rightToolsBar()->moreButton());
    }
    EXPECT_EQ(window()->currentPage(), panel);
    tap(panel->tabRow()->managedAt(tab));
    return panel;
}
void closeControlPanel() {
    if (window()->currentPage() == window()->controlPanel()) {
        tap(window()->rightToolsBar()->moreButton());
    }
}
long long stood(const char* name, int index = 0) {
    return standIn().integer(name, index).value_or(-1);
}

TEST(OperatorScenario, RunsFromMainStepsAndStops) {
    ControlPanel* panel = openControlPanel(ControlPanel::RunTab);
    // The run pointer to main: the panel's reset asks first.
    expectNoBox();
    tap(panel->operationButtons()->managedAt(1));
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    EXPECT_TRUE(message().startsWith(tr("reset procedure"))) << message().toStdString();
    answer(true);

    // Servo on with the motor key.
    pressKey(kMotorKey);
    ASSERT_TRUE(waitFor([] { return stood("enableStatus") == 1; }));

    // Start: the program runs. The operator looks at the event log and begins to clear it; with
    // its question open the drawn stop key beside the screen still stops the program.
    tap(panel->operationButtons()->managedAt(0));
    ASSERT_TRUE(waitFor([] { return stood("threadRunning") == 1; })) << message().toStdString();
    EXPECT_EQ(stood("startStop"), 1);
    tap(window()->leftToolsBar()->logButton());
    ASSERT_EQ(window()->currentPage(), window()->eventLogPage());
    tap(window()->eventLogPage()->listPage()->toolRow()->managedAt(2));
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    EXPECT_TRUE(message().startsWith(QCoreApplication::translate("EventLogWidget", "delete")))
        << message().toStdString();
    pressKey(kStopKey);
    ASSERT_TRUE(waitFor([] { return stood("threadRunning") == 0; }));
    // The question stays for its answer: the operator keeps the log and goes back.
    if (!message().isEmpty()) {
        ASSERT_TRUE(answer(false));
    }
    EXPECT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();
    EXPECT_EQ(stood("threadRunning"), 0);
    tap(window()->leftToolsBar()->logButton());
    panel = openControlPanel(ControlPanel::RunTab);

    // Single step: each start takes one row.
    auto* mode = qobject_cast<QComboBox*>(panel->runModeControl()->controlWidget());
    ASSERT_TRUE(waitFor([&] { return mode != nullptr && mode->isEnabled(); }));
    choose(mode, tr("single step"));
    ASSERT_TRUE(waitFor([] { return stood("runMode") == 0; }));
    const long long row = stood("prgRow");
    pressKey(kStartKey);
    ASSERT_TRUE(waitFor([&] { return stood("prgRow") == row + 1; }));
    EXPECT_EQ(stood("threadRunning"), 0);

    // Back to a cycle, and stop.
    choose(mode, tr("cycle"));
    ASSERT_TRUE(waitFor([] { return stood("runMode") == 1; }));
    tap(panel->operationButtons()->managedAt(2));
    ASSERT_TRUE(waitFor([] { return stood("startStop") == 0; }));
    EXPECT_TRUE(standIn().powered()) << "the controller stays powered";
}

MoveRobotButton* jogKey(InchingWidget* page, int grid, int axis) {
    for (MoveRobotButton* key : page->jogGrid(grid)->jogButtons()) {
        if (key->getIndex() == axis) {
            return key;
        }
    }
    return nullptr;
}
double shownValue(GridWidget* grid, int position) {
    return grid->dynamicWidgetAt(position)->displayValue().toDouble();
}
// Holds the jog key until the stand-in's axis moved, then lets go: the shown value follows what
// the stand-in reports in robCurrentPos, the position in the frame the jog uses.
void jog(InchingWidget* page, int grid, int axis, const char* moving, bool checkShown = true) {
    MoveRobotButton* key = jogKey(page, grid, axis);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(waitFor([&] { return key->isEnabled(); })) << "jog keys unlock with the servo on";
    GridWidget* shown = page->positionGrid(grid);
    const int index = axis - 1;
    const double held = standIn().number(moving, index).value_or(0);
    // A press the link cannot send within its bound is dropped, not sent late (a busy machine can
    // hold it up that long): the operator then lets go and presses again.
    bool moved = false;
    for (int press = 0; press < 3 && !moved; ++press) {
        QTest::mousePress(key, Qt::LeftButton);
        moved = waitFor([&] { return standIn().number(moving, index).value_or(0) > held + 0.5; },
                        testsupport::kDeadlineMs / 4);
        QTest::mouseRelease(key, Qt::LeftButton);
        if (!moved) {
            ASSERT_TRUE(waitFor([] { return stood("pressFlag") == 0; }));
        }
    }
    ASSERT_TRUE(moved) << moving;
    ASSERT_TRUE(waitFor([&] { return stood("robMoving") == 0 && stood("pressFlag") == 0; }));
    const double reported = standIn().number("robCurrentPos", index).value_or(0);
    EXPECT_NEAR(reported, standIn().number(moving, index).value_or(0), 1e-3)
        << "robCurrentPos reports the jogged frame";
    if (!checkShown) {
        return;
    }
    EXPECT_TRUE(waitFor([&] { return std::abs(shownValue(shown, index) - reported) < 0.01; }))
        << moving << ": shown " << shownValue(shown, index) << ", reported " << reported;
}

// The jog page's coordinate drop-down.
QComboBox* coordinateBox(InchingWidget* page) {
    DynamicWidget* coordinate = page->settingsGrid()->dynamicWidgetById(InchingWidget::kCoordinateRow);
    return coordinate == nullptr ? nullptr : qobject_cast<QComboBox*>(coordinate->controlWidget());
}

TEST(OperatorScenario, JogsX) {
    ControlPanel* panel = openControlPanel(ControlPanel::InchingTab);
    InchingWidget* page = panel->inchingPage();
    // The servo on with the motor key unlocks the jog keys.
    if (stood("enableStatus") != 1) {
        pressKey(kMotorKey);
    }
    ASSERT_TRUE(waitFor([] { return stood("enableStatus") == 1; }));
    choose(coordinateBox(page), tr("base coordinates"));
    ASSERT_TRUE(waitFor([&] { return page->pageStack()->currentIndex() == InchingWidget::PosePage; }));
    jog(page, InchingWidget::PosePage, 1, "robCurrentPos");
    closeControlPanel();
}

TEST(OperatorScenario, JogsJ1) {
    ControlPanel* panel = openControlPanel(ControlPanel::InchingTab);
    InchingWidget* page = panel->inchingPage();
    choose(coordinateBox(page), tr("joint"));
    ASSERT_TRUE(waitFor([&] { return page->pageStack()->currentIndex() == InchingWidget::JointPage; }));
    // The jog moves the frame the stand-in took: the choice has reached it first.
    ASSERT_TRUE(waitFor([] { return stood("coord") == sim::SimRobot::kJointCoordinate; }));
    jog(page, InchingWidget::JointPage, 1, "robCurrentAngel");
    choose(coordinateBox(page), tr("base coordinates"));
    closeControlPanel();
}

// The project's stored variable of the type and name, as Data.json holds it.
QJsonObject storedVariable(const QString& type, const QString& name) {
    QFile file(g_pendant->folder.path() + "/project/" + RobotRaskModel::getInstance()->getCurProjectName() +
               "/Data.json");
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object().value(type).toObject().value(name).toObject();
}
// The list of variables of a type, opened from the program data menu's type list.
ProgramDataSelectVarWidget* openVariables(const QString& type) {
    openPage(1, 0);
    auto* data = qobject_cast<ProgramDataMain*>(window()->currentPage());
    EXPECT_NE(data, nullptr);
    auto* types = qobject_cast<ProgramDataSelectVarTypeWidget*>(data->pageStack()->currentWidget());
    EXPECT_NE(types, nullptr);
    if (types == nullptr) {
        return nullptr;
    }
    ProgramDataSelectWidget* list = types->selectWidget();
    const int row = static_cast<int>(list->itemArea()->rows().indexOf(QStringList{type}));
    EXPECT_GE(row, 0) << type.toStdString();
    tap(list->itemGroup()->managedAt(row));
    return qobject_cast<ProgramDataSelectVarWidget*>(data->pageStack()->currentWidget());
}
TaskModuleButton* variableRow(ProgramDataSelectVarWidget* page, const QString& name) {
    for (BaseButton* row : page->selectWidget()->itemGroup()->managedWidgets()) {
        if (row->getText() == name) {
            return qobject_cast<TaskModuleButton*>(row);
        }
    }
    return nullptr;
}
constexpr int kRecordAction = 2;
constexpr int kMoveAction = 3;

TEST(OperatorScenario, RecordsThePositionIntoAPointAndMovesToIt) {
    // The point the MoveJ made, recorded where the robot stands now.
    ProgramDataSelectVarWidget* points = openVariables("Points");
    ASSERT_NE(points, nullptr);
    QCoreApplication::processEvents();
    const QStringList listed = names(points->selectWidget()->itemArea());
    ASSERT_FALSE(listed.isEmpty());
    const QString point = listed.value(0);
    TaskModuleButton* row = variableRow(points, point);
    ASSERT_NE(row, nullptr);
    std::vector<double> here;
    for (int i = 0; i < 6; ++i) {
        here.push_back(standIn().number("robCurrentPos", i).value_or(0));
    }
    expectNoBox();
    tap(row->managedAt(kRecordAction));
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    answer(true);
    // The position is taken from a status read that began after the tap: its message says when.
    ASSERT_TRUE(waitFor([&] {
        return message().contains(tr("The robot's position was recorded in %1.").arg(point));
    })) << message().toStdString();
    const QJsonArray stored = storedVariable("Points", point).value("Value").toArray().at(0).toArray();
    ASSERT_GE(stored.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(stored.at(i).toString().toDouble(), here[static_cast<std::size_t>(i)], 0.01) << i;
    }
    // The page says the recording is done and when the controller gets it; the operator takes
    // note of it.
    const QString recorded = tr("Record") + tr("Point") + "|" +
                             tr("The robot's position was recorded in %1.").arg(point) + "\n" +
                             tr("The controller takes the new position at the next download.");
    ASSERT_TRUE(waitFor([&] { return message() == recorded; })) << message().toStdString();
    answer(true);
    EXPECT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();
    // The list shows the recorded value; where it has read the controller's value of the point it
    // shows that one, which stays the downloaded point until the next download.
    const QString recordedText = "[" + stored.at(0).toString() + "," + stored.at(1).toString() + ",";
    const QString downloadedText = "[410.5,-20,";
    EXPECT_TRUE(waitFor([&] {
        const QString shown = row->getTextList().value(1);
        const bool online = !ProgramDataModel::getInstance()->getVarRecord(point, {}, "Points").empty();
        return shown.contains(online ? downloadedText : recordedText) &&
               shown.startsWith(online ? tr("OnlineValue:%1").arg(QString())
                                       : tr("InitValue:%1").arg(QString()));
    })) << row->getTextList().value(1).toStdString();

    // Away from it, then the move to it: the stand-in takes the record at its target address and
    // the robot goes there while the move runs.
    ASSERT_TRUE(standIn().setVariable("robCurrentPos", "[520, 40, 280, 180, 0, 90]"));
    ASSERT_EQ(stood("enableStatus"), 1) << "the servo is on since the jog";
    tap(row->managedAt(kMoveAction));
    CreateDialogs* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (dialog = newest<CreateDialogs>()) != nullptr; }));
    tap(button(tr("use"), dialog));
    ASSERT_TRUE(waitFor([] { return standIn().pointTarget().has_value(); })) << message().toStdString();
    const sim::PointTarget target = *standIn().pointTarget();
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(target.axes[static_cast<std::size_t>(i)], here[static_cast<std::size_t>(i)], 0.01) << i;
    }
    EXPECT_TRUE(waitFor([&] {
        for (int i = 0; i < 6; ++i) {
            if (std::abs(standIn().number("robCurrentPos", i).value_or(0) -
                         here[static_cast<std::size_t>(i)]) > 0.01) {
                return false;
            }
        }
        return !standIn().movingToPoint();
    })) << "at x "
        << standIn().number("robCurrentPos", 0).value_or(0);
    EXPECT_TRUE(message().isEmpty()) << message().toStdString();
}

TEST(OperatorScenario, CalibratesTool1WithFourPoints) {
    openPage(4, 0);
    auto* menu = qobject_cast<DemarcateMain*>(window()->currentPage());
    ASSERT_NE(menu, nullptr);
    auto* wizard = qobject_cast<ToolCaliWidget*>(menu->pageStack()->currentWidget());
    ASSERT_NE(wizard, nullptr);
    tap(menu->demarcateButton());
    ASSERT_EQ(wizard->curStep(), 1) << "the method";
    tap(wizard->nextStepButton());
    ToolCalibrationInterface* view = wizard->pointView();
    ASSERT_EQ(wizard->curStep(), 2) << "the points";
    ASSERT_EQ(view->pointTable()->rowCount(), 4);

    // Four poses of the flange that hold the tool's point t on the same spot q: the robot is
    // brought there (here the stand-in is put there), and each pose recorded on its row.
    const double t[3] = {0, 0, 100};
    const double q[3] = {500, 0, 300};
    const double poses[4][3] = {{0, 0, 180}, {0, 35, 180}, {90, 35, 180}, {0, -20, 145}};  // rz, ry, rx
    for (int row = 0; row < 4; ++row) {
        const double rz = poses[row][0] * M_PI / 180, ry = poses[row][1] * M_PI / 180,
                     rx = poses[row][2] * M_PI / 180;
        // R = Rz * Ry * Rx
        const double r[3][3] = {{std::cos(rz) * std::cos(ry),
                                 std::cos(rz) * std::sin(ry) * std::sin(rx) - std::sin(rz) * std::cos(rx),
                                 std::cos(rz) * std::sin(ry) * std::cos(rx) + std::sin(rz) * std::sin(rx)},
                                {std::sin(rz) * std::cos(ry),
                                 std::sin(rz) * std::sin(ry) * std::sin(rx) + std::cos(rz) * std::cos(rx),
                                 std::sin(rz) * std::sin(ry) * std::cos(rx) - std::cos(rz) * std::sin(rx)},
                                {-std::sin(ry), std::cos(ry) * std::sin(rx), std::cos(ry) * std::cos(rx)}};
        for (int i = 0; i < 3; ++i) {
            const double p = q[i] - (r[i][0] * t[0] + r[i][1] * t[1] + r[i][2] * t[2]);
            ASSERT_TRUE(standIn().setNumber("robCurrentPos", p, i));
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(standIn().setNumber("robCurrentPos", poses[row][i], 3 + i));
        }
        ASSERT_TRUE(waitFor([&] { return view->pointTable()->currentRow() == row; }));
        tap(view->operatingButtons()->managedAt(BaseCalibrationInterface::RecordButton));
        ASSERT_TRUE(waitFor([&] { return stood("tcpPotStatus") == (1 << (row + 1)) - 1; })) << row;
        EXPECT_TRUE(waitFor([&] { return view->pointTable()->itemText(row, 1) == tr("recorded"); })) << row;
    }
    BaseButton* accomplish = view->operatingButtons()->managedAt(BaseCalibrationInterface::AccomplishButton);
    ASSERT_TRUE(waitFor([&] { return accomplish->isEnabled(); }));
    tap(accomplish);
    ASSERT_TRUE(waitFor([&] { return wizard->curStep() == 3; }));
    ASSERT_TRUE(waitFor([] { return stood("tcpCaliEnable") == 0; }));
    EXPECT_LT(standIn().number("tcpError", 0).value_or(1), 0.01) << "the fitted point's largest error";
    // The result step takes the errors once the controller's answer has been read.
    ASSERT_TRUE(waitFor([&] { return wizard->useButton()->isEnabled(); }));
    EXPECT_TRUE(wizard->errorGrid()->isVisible());

    // Applied to tool 1: the stand-in's tool table holds the tool's point.
    choose(wizard->useToolBox(), tr("tool%1").arg(1));
    expectNoBox();
    tap(wizard->useButton());
    ASSERT_TRUE(
        waitFor([] { return std::abs(standIn().number("tcpCaliPara1st", 2).value_or(0) - 100) < 1e-3; }));
    EXPECT_NEAR(standIn().number("tcpCaliPara1st", 0).value_or(1), 0, 1e-3);
    EXPECT_NEAR(standIn().number("tcpCaliPara1st", 1).value_or(1), 0, 1e-3);
    // The page says where the result went; the operator takes note of it.
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    EXPECT_EQ(message(),
              tr("use") + "|" + tr("%1 has been sent to the controller for use.").arg(tr("tool%1").arg(1)));
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();

    // Leaving asks first, clears the stand-in's points, and the table shows tool 1's new point.
    tap(wizard->nextStepButton());
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    answer(true);
    ASSERT_TRUE(waitFor([] { return stood("tcpPotStatus") == 0; }));
    EXPECT_TRUE(waitFor([&] { return wizard->paraTable()->itemText(0, 2) == "100"; }))
        << wizard->paraTable()->itemText(0, 2).toStdString();
}

// A settings page by its place in the settings menu's column.
template <class Page>
Page* openSettings(int entry) {
    openPage(2, entry);
    auto* menu = qobject_cast<MiddleWidgetBase*>(window()->currentPage());
    return menu == nullptr ? nullptr : qobject_cast<Page*>(menu->pageStack()->currentWidget());
}
constexpr int kJogSettings = 1;
constexpr int kBackupSettings = 5;

TEST(OperatorScenario, ChangesAJogParameterAndConfirmsIt) {
    auto* page = openSettings<ManualWidget>(kJogSettings);
    ASSERT_NE(page, nullptr);
    tap(page->tabRow()->managedAt(ManualWidget::JointTab));
    DataTableView* table = page->table(ManualWidget::JointTab);
    const QModelIndex cell = table->standardModel()->index(0, 0);
    RobotPara* row = table->rowOf(cell);
    ASSERT_NE(row, nullptr);
    const std::string key = row->key.toStdString();
    // The table shows what the stand-in holds.
    ASSERT_TRUE(waitFor([&] {
        return std::abs(table->itemText(0, 0).toDouble() - standIn().number(key, row->index).value_or(-1)) <
               1e-3;
    })) << table->itemText(0, 0).toStdString();
    const QString edited = table->itemText(0, 0).toDouble() > 40 ? "35.5" : "45.5";
    // What the stand-in holds for every other cell of the table: the confirm writes them all.
    struct Kept {
        std::string key;
        int index;
        double value;
    };
    std::vector<Kept> others;
    for (int r = 0; r < table->standardModel()->rowCount(); ++r) {
        for (int c = 0; c < table->standardModel()->columnCount(); ++c) {
            RobotPara* other = table->rowOf(table->standardModel()->index(r, c));
            if ((r != 0 || c != 0) && other != nullptr && !other->key.isEmpty()) {
                const std::string otherKey = other->key.toStdString();
                others.push_back(
                    {otherKey, other->index, standIn().number(otherKey, other->index).value_or(-1)});
            }
        }
    }
    ASSERT_FALSE(others.empty());

    // A tap selects the cell, a second tap on it opens its editor.
    const QPoint middle = table->visualRect(cell).center();
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        QCoreApplication::processEvents();
    }
    QLineEdit* editor = nullptr;
    ASSERT_TRUE(waitFor([&] { return (editor = newest<QLineEdit>(table->viewport())) != nullptr; }));
    hands::type(editor, edited);
    ASSERT_TRUE(waitFor([&] { return table->itemText(0, 0) == edited; }))
        << table->itemText(0, 0).toStdString();
    EXPECT_NE(standIn().number(key, row->index).value_or(-1), edited.toDouble())
        << "nothing before the confirm";

    expectNoBox();
    tap(button(tr("affirm change"), page->tabStack()->currentWidget()));
    ASSERT_TRUE(waitFor([&] {
        return std::abs(standIn().number(key, row->index).value_or(-1) - edited.toDouble()) < 1e-3;
    })) << key
        << " " << message().toStdString();
    // Once the controller took the write, the page says so, and the operator acknowledges it.
    ASSERT_TRUE(waitFor([] { return message().startsWith(tr("Parameters written")); }))
        << message().toStdString();
    EXPECT_TRUE(answer(true));
    ASSERT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();
    EXPECT_EQ(table->itemText(0, 0), edited);
    for (const Kept& other : others) {
        EXPECT_NEAR(standIn().number(other.key, other.index).value_or(-1), other.value, 1e-3)
            << other.key << "[" << other.index << "] was not touched";
    }
}

// Answers the folder dialog of an import or export with the folder, typed into its name field and
// taken with a tap on its choose button.
void chooseFolderWhenAsked(const QString& folder) {
    hands::whenAsked([] { return newest<QFileDialog>() != nullptr; },
                     [folder] { hands::chooseInFileDialog(newest<QFileDialog>(), folder); });
}
QStringList filesBelow(const QString& folder) {
    QStringList list;
    QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (info.isDir()) {
            for (const QString& inner : filesBelow(info.filePath())) {
                list << info.fileName() + "/" + inner;
            }
        } else if (info.fileName() != "Data.json") {  // the data table is rewritten when a project opens
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            list << info.fileName() + " " + QString::number(qHash(file.readAll()));
        }
    }
    list.sort();
    return list;
}

TEST(OperatorScenario, ExportsTheProjectAndImportsItAgain) {
    auto* page = openSettings<BackupsSetWidget>(kBackupSettings);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->projectPage() != nullptr && page->projectPage()->isLoaded(); }));
    const QString project = RobotRaskModel::getInstance()->getCurProjectName();
    const QString root = g_pendant->folder.path() + "/project";
    QTemporaryDir usb;
    ASSERT_TRUE(usb.isValid());

    // What an export cut short on this disk left: a half copy, and an older backup moved aside
    // whose folder is gone.
    for (const QString& left : {"." + project + ".partial/T1", QString(".Lost.old/T1")}) {
        ASSERT_TRUE(QDir().mkpath(usb.path() + "/" + left));
    }
    for (const char* table : {"/.Lost.old/Data.json", "/.Lost.old/proConfig.json"}) {
        QFile file(usb.path() + table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }

    expectNoBox();
    chooseFolderWhenAsked(usb.path());
    tap(page->exportButton());
    ASSERT_TRUE(waitFor([&] { return QFileInfo(usb.path() + "/" + project + "/proConfig.json").exists(); }));
    const QStringList exported = filesBelow(usb.path() + "/" + project);
    EXPECT_EQ(exported, filesBelow(root + "/" + project));
    // The export put right what the cut left: the older backup back under its name, no half copy.
    EXPECT_EQ(QDir(usb.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"Lost", project}));
    // The page says where the backup went; the operator takes note of it.
    ASSERT_TRUE(waitFor([] { return !message().isEmpty(); }));
    EXPECT_TRUE(message().contains(project) && message().contains(usb.path())) << message().toStdString();
    ASSERT_TRUE(answer(true));
    EXPECT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();

    // The project here is renamed; its backup comes back under its own name and is current.
    GeneralLineEdit* name = page->nameEdit();
    tap(name);
    hands::type(newest<QLineEdit>(name), "Cell");
    tap(button(tr("affirm change"), page));
    ASSERT_TRUE(waitFor([] { return RobotRaskModel::getInstance()->getCurProjectName() == "Cell"; }));
    chooseFolderWhenAsked(usb.path() + "/" + project);
    tap(page->importButton());
    ASSERT_TRUE(waitFor([&] { return RobotRaskModel::getInstance()->getCurProjectName() == project; }));
    EXPECT_EQ(filesBelow(root + "/" + project), exported);
    EXPECT_EQ(filesBelow(usb.path() + "/" + project), exported) << "the backup is only read";
    EXPECT_EQ(page->nameEdit()->getText(), project);
    // The page names the project that became current; the operator takes note of it.
    ASSERT_TRUE(waitFor([&] { return message().contains(project); })) << message().toStdString();
    ASSERT_TRUE(answer(true));
    EXPECT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();
}

// The longest time the GUI thread went without running its event loop, in ms, while it lives:
// a timer of its own ticks every 5 ms and keeps the widest gap between two of its ticks.
class GuiGaps {
public:
    GuiGaps() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (clock_.isValid()) {
                longest_ = std::max(longest_, clock_.restart());
            } else {
                clock_.start();
            }
        });
        timer_.start();
    }
    qint64 longest() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// Every exchange with the stand-in below takes 800 ms at least, so a GUI thread that made one, or
// waited on the link for one, would stand still for more than half of it. A busy machine can hold
// the thread back 100 ms or more by itself; the screen's own goal (50 ms) is the benchmark's.
constexpr qint64 kLongestGuiGapMs = 400;

// Every reply of the stand-in comes 800 ms late. The state strip says so, and with the tool bar,
// the jog page and then a settings page shown the screen goes on: the GUI thread never waits on
// the link, and what the pages show follows the stand-in as fast as the link brings it.
TEST(OperatorScenario, KeepsTheScreenLiveOnASlowController) {
    ControlPanel* panel = openControlPanel(ControlPanel::InchingTab);
    InchingWidget* page = panel->inchingPage();
    standIn().setReplyDelay(std::chrono::milliseconds(800));
    standIn().setFault(sim::Fault::DelayReply, true);
    RightToolsBar* strip = window()->rightToolsBar();
    ASSERT_TRUE(waitFor([&] { return strip->linkSlow(); }));
    EXPECT_TRUE(
        strip->runStateLabel()->text().contains(QCoreApplication::translate("RightToolsBar", "Slow link")))
        << strip->runStateLabel()->text().toStdString();

    const double speed = standIn().number("jogSpeed").value_or(0);
    const double changed = speed > 50 ? speed - 7 : speed + 7;
    {
        GuiGaps gaps;
        ASSERT_TRUE(standIn().setNumber("jogSpeed", changed));
        DynamicWidget* shown = page->settingsGrid()->dynamicWidgetById(9);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(
            waitFor([&] { return std::abs(shown->displayValue().toDouble() - changed) < 0.01; }, 60000))
            << "the jog page shows " << shown->displayValue().toStdString();
        EXPECT_LE(gaps.longest(), kLongestGuiGapMs) << "the GUI thread stalled on the jog page";
    }
    closeControlPanel();

    auto* settings = openSettings<ManualWidget>(kJogSettings);
    ASSERT_NE(settings, nullptr);
    tap(settings->tabRow()->managedAt(ManualWidget::JointTab));
    DataTableView* table = settings->table(ManualWidget::JointTab);
    RobotPara* row = table->rowOf(table->standardModel()->index(0, 0));
    ASSERT_NE(row, nullptr);
    const std::string key = row->key.toStdString();
    const double held = standIn().number(key, row->index).value_or(0);
    {
        GuiGaps gaps;
        ASSERT_TRUE(standIn().setNumber(key, held + 1, row->index));
        EXPECT_TRUE(
            waitFor([&] { return std::abs(table->itemText(0, 0).toDouble() - (held + 1)) < 1e-3; }, 60000))
            << "the settings page shows " << table->itemText(0, 0).toStdString();
        EXPECT_LE(gaps.longest(), kLongestGuiGapMs) << "the GUI thread stalled on the settings page";
    }
    standIn().setFault(sim::Fault::DelayReply, false);
    ASSERT_TRUE(standIn().setNumber(key, held, row->index));
    ASSERT_TRUE(standIn().setNumber("jogSpeed", speed));
    EXPECT_TRUE(waitFor([&] { return !strip->linkSlow() && !strip->valuesStale(); }));
}

// Every reply comes 300 ms late, then 800 ms. The operator holds the jog key beside the screen and
// lets go: the stand-in stands at once after (by the release, or by its dead-man while the release
// cannot get through), and a press that could not go out in time is not sent late.
TEST(OperatorScenario, JogsWithTheKeyOnASlowControllerAndStopsWhenLetGo) {
    ControlPanel* panel = openControlPanel(ControlPanel::InchingTab);
    if (stood("enableStatus") != 1) {
        pressKey(kMotorKey);
    }
    ASSERT_TRUE(waitFor([] { return stood("enableStatus") == 1; }));
    InchingWidget* page = panel->inchingPage();
    ASSERT_TRUE(waitFor([&] { return page->jogGrid(page->pageStack()->currentIndex())->isEnabled(); }));
    QPushButton* key = window()->simulation()->button(10005);
    ASSERT_NE(key, nullptr);
    using Clock = std::chrono::steady_clock;
    for (const int delay : {300, 800}) {
        SCOPED_TRACE(std::to_string(delay) + " ms replies");
        standIn().setReplyDelay(std::chrono::milliseconds(delay));
        standIn().setFault(sim::Fault::DelayReply, true);
        ASSERT_TRUE(waitFor([&] { return window()->rightToolsBar()->linkSlow(); }));
        // At 300 ms a press gets through, perhaps the second or third one as the operator presses
        // again; at 800 ms none is sent within its bound.
        bool moved = false;
        for (int attempt = 0; attempt < 6 && !moved; ++attempt) {
            standIn().clearCommands();
            hands::holdDrawnKey(key);
            const Clock::time_point pressed = Clock::now();
            moved = waitFor([] { return standIn().jogging(); }, 2500);
            // The operator holds the key two seconds whatever it did.
            waitFor([&] { return Clock::now() >= pressed + std::chrono::seconds(2); });
            hands::letGoDrawnKey(key);
            const Clock::time_point released = Clock::now();
            ASSERT_TRUE(waitFor([] { return stood("robMoving") == 0 && !standIn().jogging(); }, 5000))
                << "the stand-in jogs on after the key was let go";
            EXPECT_LE(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - released).count(),
                      1500)
                << "the stand-in stood too late";
            // A press dropped unsent was reported on screen as it went (long before the key was let
            // go); the operator reads it and closes it.
            if (!message().isEmpty()) {
                ASSERT_TRUE(answer(true));
                EXPECT_TRUE(waitFor([] { return message().isEmpty(); })) << message().toStdString();
            }
            if (delay == 800) {
                break;
            }
        }
        if (delay == 300) {
            EXPECT_TRUE(moved) << "no press got through in six";
        }
        // Standing it stays: no press arrives late.
        const double at = standIn().number("robCurrentPos").value_or(0);
        const std::size_t keepAlives = standIn().keepAliveTimes().size();
        ASSERT_TRUE(waitFor([&] { return standIn().keepAliveTimes().size() >= keepAlives + 4; }));
        EXPECT_FALSE(standIn().jogging());
        EXPECT_NEAR(standIn().number("robCurrentPos").value_or(0), at, 1e-6);
        standIn().setFault(sim::Fault::DelayReply, false);
        ASSERT_TRUE(waitFor([] { return !window()->rightToolsBar()->linkSlow(); }));
    }
    closeControlPanel();
}
}  // namespace
