// The main window over a program folder of the test's own, linked to controller-sim (the link's
// mailbox cycles pumped as its thread would): the flows that show a notice of work under way and
// then a question or a result, answered as a person does, only once the notice's own work is over
// and a second more; and the drawn pendant keys beside the screen, which act under every box.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../scenario/operatorhands.h"
#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "app/main/keyboardmodel.h"
#include "app/main/myapplication.h"
#include "catalog/datatypecatalog.h"
#include "fixture.h"
#include "keyboard/ikeyboardfactory.h"
#include "modules.h"
#include "pages/editor/projectscombobox.h"
#include "pages/editor/robotrasklisttableview.h"
#include "pages/editor/robotrasklistwidget.h"
#include "pages/operation/controlpanel.h"
#include "pages/operation/demarcatemain.h"
#include "pages/operation/eventlogmian.h"
#include "pages/operation/eventlogwidget.h"
#include "pages/operation/toolcalibrationinterface.h"
#include "pages/operation/toolcaliwidget.h"
#include "pages/settings/backupssetwidget.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "shell/simulationwidget.h"
#include "shell/sysmenu.h"
#include "shell/toolsbar.h"
#include "sim/calibrationsolver.h"
#include "tests/support/tipbox.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/alarmsinkbutton.h"
#include "widgets/buttons/menubutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dialogs/inputdialog.h"
#include "widgets/fullscreendialog.h"
#include "widgets/inputs/generallineedit.h"
#include "widgets/inputs/logincombobox.h"
#include "widgets/inputs/loginlineedit.h"
#include "widgets/inputs/mylineedit.h"
#include "widgets/middlewidgetbase.h"
#include "widgets/murakbackloadwidget.h"
#include "widgets/tipwindow.h"

namespace {

constexpr int kCodeTile = 0;
constexpr int kSettingsTile = 2;
constexpr int kCalibrationTile = 4;
constexpr int kBackupSettings = 5;
// The project manager's operation row and the project table's buttons.
constexpr int kSaveAs = 1;
constexpr int kManagerLoad = 4;
constexpr int kTableNew = 1;
constexpr int kTableCopy = 2;
constexpr int kTablePaste = 3;
constexpr int kTableLoad = 5;
constexpr int kTableDown = 6;
constexpr int kClearLog = 2;
constexpr int kExportLog = 1;
constexpr std::uint16_t kStartKey = 1;
constexpr std::uint16_t kStopKey = 2;
constexpr std::uint16_t kServoKey = 19;
constexpr std::uint16_t kJogKey = 10005;

using shelltests::kMain;

QString tr(const char* text) {
    return QCoreApplication::translate("QObject", text);
}
QString trModel(const char* text) {
    return QCoreApplication::translate("ProgramDataModel", text);
}
using testsupport::tips;
// The newest message's title and text; empty while none is on screen.
QString message() {
    return hands::boxMessage();
}
void resetDialogs() {
    tips()->clearDialogItems();
    tips()->hide();
    FullscreenDialog::getInstance()->release();
}
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
// Every file below the folder with its bytes' hash, but the variable table a project's opening
// rewrites.
QStringList filesBelow(const QString& folder) {
    QStringList list;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (info.isDir()) {
            for (const QString& inner : filesBelow(info.filePath())) {
                list << info.fileName() + "/" + inner;
            }
        } else if (info.fileName() != "Data.json") {
            list << info.fileName() + " " + QString::number(qHash(readFile(info.filePath())));
        }
    }
    list.sort();
    return list;
}
// The code text of the controller's thread slot 0 as the stand-in holds it.
std::string codeBlock(const sim::ControllerSim& sim) {
    std::string code;
    for (uint16_t word : sim.registers(136, 100000, 2000)) {
        code += {static_cast<char>(word & 0xff), static_cast<char>(word >> 8)};
    }
    return code;
}

// A project of the store with one motion thread holding its main module, of the given text.
void makeProject(const QString& root, const QString& name, const QString& thread, const QString& text) {
    if (!QDir(root + "/" + name).exists()) {
        ASSERT_EQ(RobotRaskModel::getInstance()->createProject(name), 50001) << name.toStdString();
    }
    const QString path = root + "/" + name;
    QFile::remove(path + "/Data.json");
    ASSERT_TRUE(QFile::copy(":/config/dataDefault.json", path + "/Data.json"));
    QFile::setPermissions(path + "/Data.json", QFile::ReadOwner | QFile::WriteOwner);
    // The thread table written as the store writes it: the store's own entry point edits the
    // current project's table.
    ASSERT_TRUE(
        writeFile(path + "/proConfig.json",
                  QStringLiteral("{\"ThreadInfo\": {\"%1\": {\"type\": 1, \"runTime\": 1, \"enable\": 1}}}")
                      .arg(thread)
                      .toUtf8()));
    ASSERT_TRUE(writeFile(path + "/" + thread + "/Main", text.toUtf8()));
}

// The main window as the pendant shows it, over project1 (T1/Main) and project2 (T2/Main with a
// routine of its own); project1 is downloaded, so the stand-in holds it. The link's mailbox cycles
// run every few milliseconds, as its thread would run them.
// The file dialog's cancel button.
QPushButton* cancelOf(QFileDialog* dialog) {
    auto* buttons = dialog != nullptr ? dialog->findChild<QDialogButtonBox*>() : nullptr;
    EXPECT_NE(buttons, nullptr);
    return buttons != nullptr ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
}

class PendantFlows : public LinkedTest {
public:
    // Whether the stand-in's command log holds a command with the member at the value.
    bool commandLogHolds(const std::string& member, const std::string& value) {
        for (const sim::AppliedCommand& command : sim_->commands()) {
            const std::string* found = commandMember(command, member);
            if (found != nullptr && *found == value) {
                return true;
            }
        }
        return false;
    }
    void SetUp() override {
        LinkedTest::SetUp();
        language_ = GlobalConfig::getInstance()->getValue({"global", "language"}, 1);
        menu_ = GlobalConfig::getInstance()->getValue({"menu_path"}, QString());
        ASSERT_TRUE(usePendantLanguage(chinese_));
        ASSERT_EQ(tr("affirm") != QLatin1String("affirm"), chinese_)
            << "the boxes speak the pendant's language";
        setLinkState(2);
        resetDialogs();
        // The robot language's data types, as the program builds them with its language.
        buildDataTypeTable();
        folder_ = std::make_unique<ProjectFolder>();
        root_ = QFileInfo(folder_->projectPath()).absolutePath();
        // The I/O variables shared by the projects, as the program's first start leaves them.
        ASSERT_TRUE(QFile::copy(":/config/IODefault.json", root_ + "/IOData.json"));
        QFile::setPermissions(root_ + "/IOData.json", QFile::ReadOwner | QFile::WriteOwner);
        makeProject(root_, "project1", "T1", kMain);
        makeProject(root_, "project2", "T2", kMain + "Func p2work()\nEndfunc\n");
        QObject::connect(&pump_, &QTimer::timeout, [this] { robot_->cmdMgr()->pump(); });
        pump_.start(2);
        ProgramDataModel* model = ProgramDataModel::getInstance();
        model->init();
        ASSERT_EQ(model->downProject(-1, false), 50001) << "the stand-in holds project1";
        Controller::getInstance()->update_network();
        // An engineer's rights: every page and button of these flows is the operator's to tap.
        setRights(~0ULL);
        // The robot type's parameter table: the status strip reads the servo and run states by it.
        RbParaModel::getInstance()->changeRobotType(6, true);
        window_ = new MainWindow(testApp());
        window_->show();
        ASSERT_TRUE(waitFor([this] { return window_->isVisible(); }));
        // The parameter model has taken the controller's state: no change of it clears a box later.
        ASSERT_TRUE(waitFor([this] {
            RbParaModel* params = RbParaModel::getInstance();
            return params->robotMode() == sim_->integer("operateMode").value_or(-1) &&
                   params->robotMotorState() == (sim_->integer("enableStatus").value_or(-1) == 1) &&
                   params->robotMoveThread() == (sim_->integer("startStop").value_or(-1) == 1);
        }));
        resetDialogs();
    }
    void TearDown() override {
        RobotRaskListWidget::setFolderChooser({});
        resetDialogs();
        Controller::getInstance()->closeMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
        pump_.stop();
        folder_.reset();
        usePendantLanguage(false);
        loadChinese(false);
        GlobalConfig::getInstance()->setValue({"global", "language"}, language_);
        GlobalConfig::getInstance()->setValue({"menu_path"}, menu_);
        MiddleWidgetBase::clearMenuCache();
        LinkedTest::TearDown();
    }

    sim::ControllerSim& standIn() { return *sim_; }

    // The home button, a tile, then an entry of its column: the page shown.
    QWidget* openPage(int tile, int entry) {
        hands::tap(window_->homeButton());
        if (!hands::tap(window_->menuPage()->sysMenu()->managedAt(tile))) {
            return nullptr;
        }
        auto* first = qobject_cast<MiddleWidgetBase*>(window_->currentPage());
        EXPECT_NE(first, nullptr);
        if (first == nullptr) {
            return nullptr;
        }
        if (entry >= 0 && first->pageStack()->currentIndex() != entry) {
            hands::tap(first->buttonGroup()->managedAt(entry));
        }
        return first->pageStack()->currentWidget();
    }
    RobotRaskListWidget* projectManager() {
        return qobject_cast<RobotRaskListWidget*>(openPage(kCodeTile, 0));
    }
    BackupsSetWidget* backups() {
        auto* page = qobject_cast<BackupsSetWidget*>(openPage(kSettingsTile, kBackupSettings));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            EXPECT_TRUE(waitFor(
                [page] { return page->projectPage() != nullptr && page->projectPage()->isLoaded(); }));
        }
        return page;
    }
    // The project table, opened by the project drop-down's last entry, chosen with the keys.
    CreateDialogs* projectTable() {
        RobotRaskListWidget* manager = projectManager();
        EXPECT_NE(manager, nullptr);
        if (manager == nullptr) {
            return nullptr;
        }
        // A tap opens the drop-down's list, a tap on its last entry the table.
        ProJectsComboBox* projects = manager->projectComboBox();
        EXPECT_EQ(projects->itemText(projects->count() - 1), ProJectsComboBox::kMoreEntry);
        hands::pick(projects, projects->count() - 1);
        EXPECT_TRUE(waitFor([] { return hands::newest<CreateDialogs>() != nullptr; }));
        return hands::newest<CreateDialogs>();
    }
    // A tap on the table's row of the project.
    void selectRow(CreateDialogs* table, const QString& name) {
        auto* rows = table->findChild<RobotRaskListTableView*>();
        ASSERT_NE(rows, nullptr);
        const int row = rows->columnTexts(1).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        testsupport::tapAt(rows->viewport(), rows->visualRect(rows->model()->index(row, 1)).center());
        ASSERT_EQ(rows->currentRow(), row);
    }
    void tapTableButton(CreateDialogs* table, int index) {
        auto* group = table->findChild<ButtonGroup_H*>();
        ASSERT_NE(group, nullptr);
        hands::tap(group->managedAt(index));
    }
    void closeTable() {
        if (CreateDialogs* table = hands::newest<CreateDialogs>()) {
            hands::tap(hands::button(tr("Confirm"), table));
            EXPECT_TRUE(waitFor([] { return hands::newest<CreateDialogs>() == nullptr; }));
        }
    }

    void pressDrawnKey(std::uint16_t code) { hands::pressDrawnKey(window_->simulation()->button(code)); }
    // The servo on with the drawn servo key, as the operator switches it.
    void servoOn() {
        // The servo key switches what the pendant last read: the read has caught up first.
        ASSERT_TRUE(waitFor([this] {
            return RbParaModel::getInstance()->robotMotorState() ==
                   (sim_->integer("enableStatus").value_or(-1) == 1);
        }));
        if (sim_->integer("enableStatus").value_or(-1) != 1) {
            pressDrawnKey(kServoKey);
        }
        ASSERT_TRUE(waitFor([this] { return sim_->integer("enableStatus").value_or(-1) == 1; }));
        ASSERT_TRUE(waitFor([] { return RbParaModel::getInstance()->robotMotorState(); }));
    }
    // A program run from the drawn start key, the servo on first; it runs at the stand-in.
    void startProgram() {
        servoOn();
        pressDrawnKey(kStartKey);
        ASSERT_TRUE(waitFor([this] { return sim_->integer("threadRunning").value_or(-1) == 1; }))
            << message().toStdString();
        ASSERT_TRUE(waitFor([] { return RbParaModel::getInstance()->robotMoveThread(); }));
        resetDialogs();
    }

    // Nothing is left in the operator's way: no box, no dialog, no veil, the page takes taps.
    void expectNothingLeft(const char* flow) {
        EXPECT_TRUE(waitFor([] { return tips()->dialogCount() == 0; }))
            << flow << ": " << message().toStdString();
        EXPECT_FALSE(tips()->isVisible()) << flow;
        EXPECT_FALSE(FullscreenDialog::getInstance()->isVisible()) << flow << ": a veil is left";
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window_ && top->isVisible() && qobject_cast<QDialog*>(top) != nullptr) {
                ADD_FAILURE() << flow << ": " << top->metaObject()->className() << " is left open";
            }
        }
        ASSERT_NE(window_->currentPage(), nullptr);
        EXPECT_TRUE(window_->currentPage()->isEnabled()) << flow << ": the page is left disabled";
        EXPECT_TRUE(window_->homeButton()->isEnabled()) << flow;
    }

    std::unique_ptr<ProjectFolder> folder_;
    QString root_;
    QStringList projectsBefore_;
    // The language the pendant shows, set before the window is made.
    bool chinese_ = false;
    QVariant language_;
    QVariant menu_;
    QTimer pump_;
    MainWindow* window_ = nullptr;
};

// One flow: the operator's taps up to the first box; the boxes it then shows, each answered by a
// tap on its affirm button once read; what the flow's action left on disk or at the stand-in.
struct Flow {
    const char* name;
    std::function<void(PendantFlows&)> start;
    // A part of each message's text, in the order shown, in the language of the moment.
    std::function<std::vector<QString>()> answered;
    std::function<void(PendantFlows&)> check;
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

// A flow in a language: English or Chinese.
class NoticeFlows : public PendantFlows, public ::testing::WithParamInterface<std::tuple<Flow, bool>> {
public:
    NoticeFlows() { chinese_ = std::get<1>(GetParam()); }
};

TEST_P(NoticeFlows, AreAnsweredAtAPersonsSpeedAndLeaveNothingInTheWay) {
    const Flow& flow = std::get<0>(GetParam());
    flow.start(*this);
    for (const QString& part : flow.answered()) {
        ASSERT_TRUE(hands::readBeforeAnswering([&part] {
            return hands::boxAsks() && message().contains(part);
        })) << flow.name
            << ": \"" << part.toStdString() << "\" was not shown to the end; the box shows \""
            << message().toStdString() << "\"";
        hands::tap(tips()->findChild<QPushButton*>("AffirmButton"));
    }
    // The flow's own work (a load or download that the answer started) ends with its notice.
    ASSERT_TRUE(waitFor([] { return hands::boxWorkDone(); }, 20000)) << flow.name;
    closeTable();
    flow.check(*this);
    expectNothingLeft(flow.name);
}

const Flow kFlows[] = {
    {"import on the backups page",
     [](PendantFlows& t) {
         static QTemporaryDir usb;
         const QString source = usb.path() + "/Cell";
         QDir(source).removeRecursively();
         // A project on the disk: project2's files under another name.
         const QString from = t.root_ + "/project2";
         for (const QString& entry : {QString("proConfig.json"), QString("Data.json"), QString("T2/Main")}) {
             ASSERT_TRUE(writeFile(source + "/" + entry, readFile(from + "/" + entry)));
         }
         BackupsSetWidget* page = t.backups();
         ASSERT_NE(page, nullptr);
         // The folder is typed into the pendant's file dialog and taken with its choose button.
         hands::whenAsked([] { return hands::newest<QFileDialog>() != nullptr; },
                          [source] { hands::chooseInFileDialog(hands::newest<QFileDialog>(), source); });
         hands::tap(page->importButton());
     },
     [] {
         return std::vector<QString>{
             tr("Project (%1) has been imported and is now the current project.").arg("Cell")};
     },
     [](PendantFlows& t) {
         EXPECT_EQ(RobotRaskModel::getInstance()->getCurProjectName(), "Cell");
         EXPECT_EQ(filesBelow(t.root_ + "/Cell"), filesBelow(t.root_ + "/project2"));
         EXPECT_EQ(readFile(t.root_ + "/project1/T1/Main"), kMain.toUtf8()) << "project1 untouched";
     }},
    {"Load in the project table",
     [](PendantFlows& t) {
         CreateDialogs* table = t.projectTable();
         ASSERT_NE(table, nullptr);
         t.selectRow(table, "project2");
         t.tapTableButton(table, kTableLoad);
     },
     [] {
         return std::vector<QString>{trModel("Do you want to %1?").arg(trModel("Load") + trModel("Project"))};
     },
     [](PendantFlows& t) {
         EXPECT_EQ(RobotRaskModel::getInstance()->getCurProjectName(), "project2");
         // The controller's program (project1's) now stands in project2.
         EXPECT_EQ(RobotRaskModel::getInstance()->listSubDirs(t.root_ + "/project2"), QStringList{"T1"});
         EXPECT_EQ(readFile(t.root_ + "/project2/T1/Main"), kMain.toUtf8());
         EXPECT_EQ(readFile(t.root_ + "/project1/T1/Main"), kMain.toUtf8()) << "project1 untouched";
     }},
    {"Load of the current project in the project table",
     [](PendantFlows& t) {
         // The module differs from the controller's: the load brings the controller's back.
         ASSERT_TRUE(writeFile(t.root_ + "/project1/T1/Main", (kMain + "Func extra()\nEndfunc\n").toUtf8()));
         CreateDialogs* table = t.projectTable();
         ASSERT_NE(table, nullptr);
         t.selectRow(table, "project1");
         t.tapTableButton(table, kTableLoad);
     },
     [] {
         return std::vector<QString>{trModel("Do you want to %1?").arg(trModel("Load") + trModel("Project"))};
     },
     [](PendantFlows& t) {
         EXPECT_EQ(RobotRaskModel::getInstance()->getCurProjectName(), "project1");
         EXPECT_TRUE(waitFor([&t] { return readFile(t.root_ + "/project1/T1/Main") == kMain.toUtf8(); }))
             << "the controller's module again: " << readFile(t.root_ + "/project1/T1/Main").toStdString();
         EXPECT_EQ(RobotRaskModel::getInstance()->listSubDirs(t.root_ + "/project2"), QStringList{"T2"})
             << "project2 untouched";
     }},
    {"copy and paste in the project table",
     [](PendantFlows& t) {
         t.projectsBefore_ = RobotRaskModel::getInstance()->listSubDirs(t.root_);
         CreateDialogs* table = t.projectTable();
         ASSERT_NE(table, nullptr);
         t.selectRow(table, "project2");
         t.tapTableButton(table, kTableCopy);
         t.tapTableButton(table, kTablePaste);
     },
     [] { return std::vector<QString>{}; },
     [](PendantFlows& t) {
         QStringList added = RobotRaskModel::getInstance()->listSubDirs(t.root_);
         for (const QString& old : t.projectsBefore_) {
             added.removeAll(old);
         }
         ASSERT_EQ(added.size(), 1) << added.join(", ").toStdString();
         EXPECT_EQ(filesBelow(t.root_ + "/" + added.first()), filesBelow(t.root_ + "/project2"));
         EXPECT_EQ(RobotRaskModel::getInstance()->getCurProjectName(), "project1") << "a copy is not opened";
     }},
    {"Down in the project table",
     [](PendantFlows& t) {
         CreateDialogs* table = t.projectTable();
         ASSERT_NE(table, nullptr);
         t.selectRow(table, "project2");
         t.tapTableButton(table, kTableDown);
     },
     [] { return std::vector<QString>{}; },
     [](PendantFlows& t) {
         EXPECT_TRUE(waitFor([&t] { return codeBlock(t.standIn()).find("p2work") != std::string::npos; }))
             << "the stand-in holds project2";
         EXPECT_TRUE(ProgramDataModel::getInstance()->getProjectSynch());
     }},
    {"Save As in the project manager",
     [](PendantFlows& t) {
         RobotRaskListWidget* manager = t.projectManager();
         ASSERT_NE(manager, nullptr);
         hands::tap(manager->operationGroup()->managedAt(kSaveAs));
         CreateDialogs* form = hands::newest<CreateDialogs>();
         ASSERT_NE(form, nullptr);
         auto* name = form->findChild<GeneralLineEdit*>();
         ASSERT_NE(name, nullptr);
         hands::tap(name);
         hands::type(hands::newest<QLineEdit>(name), "Copy1");
         hands::tap(hands::button(tr("use"), form));
     },
     [] { return std::vector<QString>{}; },
     [](PendantFlows& t) {
         EXPECT_EQ(RobotRaskModel::getInstance()->getCurProjectName(), "Copy1");
         EXPECT_EQ(filesBelow(t.root_ + "/Copy1"), filesBelow(t.root_ + "/project1"));
     }},
    {"export onto a backup of the same name",
     [](PendantFlows& t) {
         static QTemporaryDir usb;
         ASSERT_TRUE(writeFile(usb.path() + "/project1/T1/Main", "stale"));
         RobotRaskListWidget::setFolderChooser([] { return usb.path(); });
         BackupsSetWidget* page = t.backups();
         ASSERT_NE(page, nullptr);
         // The overwrite question waits for its answer in a loop of its own.
         hands::whenAsked(
             [] {
                 return hands::boxAsks() &&
                        message().contains(tr("%1: flash drive has a file with the same name, which will be "
                                              "overwritten!")
                                               .section(QStringLiteral("%1"), 1));
             },
             [] { hands::tap(tips()->findChild<QPushButton*>("AffirmButton")); });
         hands::tap(page->exportButton());
     },
     [] {
         return std::vector<QString>{
             tr("Project (%1) has been exported to %2.").section(QStringLiteral("%2"), 0, 0).arg("project1")};
     },
     [](PendantFlows& t) {
         const QString usb = RobotRaskListWidget::lastExportFolder();
         EXPECT_EQ(filesBelow(usb + "/project1"), filesBelow(t.root_ + "/project1"));
     }},
    {"new project in the project table",
     [](PendantFlows& t) {
         CreateDialogs* table = t.projectTable();
         ASSERT_NE(table, nullptr);
         hands::whenAsked([] { return hands::newest<InputDialog>() != nullptr; },
                          [] {
                              InputDialog* dialog = hands::newest<InputDialog>();
                              hands::type(hands::newest<QLineEdit>(dialog), "Fresh");
                              hands::tap(hands::button(tr("affirm"), dialog));
                          });
         t.tapTableButton(table, kTableNew);
     },
     [] { return std::vector<QString>{}; },
     [](PendantFlows& t) {
         EXPECT_TRUE(QFileInfo(t.root_ + "/Fresh/proConfig.json").exists());
         EXPECT_EQ(RobotRaskModel::getInstance()->getCurProjectName(), "project1")
             << "a new project is not opened";
     }},
    {"load-back in the project manager",
     [](PendantFlows& t) {
         ASSERT_TRUE(writeFile(t.root_ + "/project1/T1/Main", (kMain + "Func extra()\nEndfunc\n").toUtf8()));
         RobotRaskListWidget* manager = t.projectManager();
         ASSERT_NE(manager, nullptr);
         hands::tap(manager->operationGroup()->managedAt(kManagerLoad));
     },
     [] {
         return std::vector<QString>{trModel("Do you want to %1?").arg(trModel("Load") + trModel("Project"))};
     },
     [](PendantFlows& t) {
         EXPECT_TRUE(waitFor([&t] { return readFile(t.root_ + "/project1/T1/Main") == kMain.toUtf8(); }))
             << "the module is the controller's again: "
             << readFile(t.root_ + "/project1/T1/Main").toStdString();
     }},
    {"use of a tool calibration",
     [](PendantFlows& t) {
         t.openPage(kCalibrationTile, 0);
         auto* menu = qobject_cast<DemarcateMain*>(t.window_->currentPage());
         ASSERT_NE(menu, nullptr);
         auto* wizard = qobject_cast<ToolCaliWidget*>(menu->pageStack()->currentWidget());
         ASSERT_NE(wizard, nullptr);
         hands::tap(menu->demarcateButton());
         hands::tap(wizard->nextStepButton());
         ToolCalibrationInterface* view = wizard->pointView();
         ASSERT_TRUE(t.standIn().setNumber("enableStatus", 1));
         // Four poses of the flange that hold the tool's point on one spot, each recorded on its
         // row: the controller computes the tool, and "use" is the step's to tap then.
         const sim::Vector3 tip{0, 0, 100};
         const sim::Vector3 spot{500, 0, 300};
         const sim::FlangePose orientations[4] = {
             {0, 0, 0, 0, 0, 180}, {0, 0, 0, 0, 35, 180}, {0, 0, 0, 90, 35, 180}, {0, 0, 0, 0, -20, 145}};
         for (int row = 0; row < 4; ++row) {
             const auto r = sim::poseRotation(orientations[row]);
             const double pose[6] = {spot[0] - (r[0][0] * tip[0] + r[0][1] * tip[1] + r[0][2] * tip[2]),
                                     spot[1] - (r[1][0] * tip[0] + r[1][1] * tip[1] + r[1][2] * tip[2]),
                                     spot[2] - (r[2][0] * tip[0] + r[2][1] * tip[1] + r[2][2] * tip[2]),
                                     orientations[row].rz,
                                     orientations[row].ry,
                                     orientations[row].rx};
             for (int i = 0; i < 6; ++i) {
                 ASSERT_TRUE(t.standIn().setNumber("robCurrentPos", pose[i], i));
             }
             ASSERT_TRUE(hands::waitFor([&] { return view->pointTable()->currentRow() == row; }));
             hands::tap(view->operatingButtons()->managedAt(BaseCalibrationInterface::RecordButton));
             ASSERT_TRUE(hands::waitFor([&] {
                 return t.standIn().integer("tcpPotStatus").value_or(0) == (1 << (row + 1)) - 1;
             })) << row;
         }
         BaseButton* accomplish =
             view->operatingButtons()->managedAt(BaseCalibrationInterface::AccomplishButton);
         ASSERT_TRUE(hands::waitFor([&] { return accomplish->isEnabled(); }));
         hands::tap(accomplish);
         ASSERT_TRUE(hands::waitFor([&] { return wizard->useButton()->isEnabled(); }));
         wizard->useToolBox()->setCurrentIndex(1);
         t.standIn().clearCommands();
         hands::tap(wizard->useButton());
     },
     [] {
         return std::vector<QString>{
             tr("%1 has been sent to the controller for use.").arg(tr("tool%1").arg(2))};
     },
     [](PendantFlows& t) {
         EXPECT_TRUE(t.standIn().waitUntil([&t] {
             return t.standIn().integer("tcpAppToolNum").value_or(0) == 2;
         })) << "the stand-in took tool 2";
     }},
};

INSTANTIATE_TEST_SUITE_P(Pendant, NoticeFlows,
                         ::testing::Combine(::testing::ValuesIn(kFlows), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Flow, bool>>& info) {
                             std::string name;
                             for (const char* c = std::get<0>(info.param).name; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name + (std::get<1>(info.param) ? "_zh" : "_en");
                         });

// The drawn stop key beside the screen, with a program the operator started with the drawn servo
// and start keys running at the stand-in, and each kind of box open: a question, the notice of a
// real flow's work under way, the full-screen file dialog, an open drop-down list. Its press is
// given through the window as a finger gives it, and the key lies on no box or veil.
TEST_F(PendantFlows, TheDrawnStopKeyStopsAProgramUnderEveryKindOfBox) {
    auto openLog = [this] {
        if (window_->currentPage() != window_->eventLogPage()) {
            hands::tap(window_->leftToolsBar()->logButton());
        }
        return window_->eventLogPage()->listPage();
    };
    auto stopped = [this] { return sim_->integer("threadRunning").value_or(-1) == 0; };
    struct Case {
        const char* name;
        std::function<void()> openAndStop;
    };
    const Case cases[] = {
        {"the event log's clear question",
         [&] {
             EventLogWidget* log = openLog();
             hands::tap(log->toolRow()->managedAt(kClearLog));
             ASSERT_TRUE(hands::boxAsks()) << "the question is open";
             pressDrawnKey(kStopKey);
             EXPECT_TRUE(waitFor(stopped));
         }},
        {"the file dialog of the event log's export",
         [&] {
             EventLogWidget* log = openLog();
             hands::whenAsked([] { return hands::newest<QFileDialog>() != nullptr; },
                              [&] {
                                  pressDrawnKey(kStopKey);
                                  EXPECT_TRUE(waitFor(stopped));
                                  hands::tap(cancelOf(hands::newest<QFileDialog>()));
                              });
             hands::tap(log->toolRow()->managedAt(kExportLog));
             EXPECT_EQ(hands::newest<QFileDialog>(), nullptr) << "cancelled by its button";
         }},
        {"the event log's module list, open",
         [&] {
             QComboBox* modules = openLog()->moduleBox();
             ASSERT_NE(modules, nullptr);
             hands::tap(modules);
             ASSERT_TRUE(waitFor([modules] { return modules->view()->isVisible(); }));
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list takes every press";
             pressDrawnKey(kStopKey);
             EXPECT_TRUE(waitFor(stopped));
             EXPECT_FALSE(modules->view()->isVisible()) << "the list closed";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetDialogs();
        startProgram();
        sim_->clearCommands();
        c.openAndStop();
        EXPECT_EQ(sim_->integer("startStop").value_or(-1), 0) << "stopped at the stand-in";
        EXPECT_TRUE(commandLogHolds("startStop", "0")) << "the stand-in's command log holds the stop";
    }
    resetDialogs();
}

// While a program runs every flow that shows a notice of work under way is locked (and a change of
// the run state clears the box), so the stop key goes under the notice of a real flow with the
// program stopped: the press still reaches the stand-in, the load goes on and its notice goes.
TEST_F(PendantFlows, TheDrawnStopKeyActsUnderTheNoticeOfALoad) {
    const QString loading = trModel("Project is loading......");
    // The notice stands until the load's tick; a try whose tick came at once is made again.
    bool pressed = false;
    for (int attempt = 0; attempt < 5 && !pressed; ++attempt) {
        RobotRaskListWidget* manager = projectManager();
        ASSERT_NE(manager, nullptr);
        hands::tap(manager->operationGroup()->managedAt(kManagerLoad));
        ASSERT_TRUE(hands::answerBox(true));
        if (tips()->isVisible() && message().contains(loading)) {
            sim_->clearCommands();
            pressDrawnKey(kStopKey);
            pressed = true;
        }
        ASSERT_TRUE(waitFor([] { return hands::boxWorkDone(); }));
    }
    ASSERT_TRUE(pressed) << "the notice never stood for the press";
    EXPECT_TRUE(waitFor([this] { return commandLogHolds("startStop", "0"); }))
        << "the stand-in's command log holds the stop";
    // The load's own result, if it shows one (a load the stop broke off may say why it failed), is
    // read and answered as the operator would.
    for (int box = 0; box < 3 && waitFor([] { return hands::boxWorkDone(); }) && tips()->dialogCount() > 0;
         ++box) {
        ASSERT_TRUE(hands::answerBox(true)) << message().toStdString();
    }
    expectNothingLeft("the load under the stop");
}

// The login frame opened from the control panel while a program runs: it takes the screen only,
// and the drawn stop key beside it stops the program at the stand-in. Escape then closes the frame.
TEST_F(PendantFlows, TheDrawnStopKeyStopsAProgramUnderTheLoginFrame) {
    startProgram();
    hands::tap(window_->rightToolsBar()->moreButton());
    ASSERT_EQ(window_->currentPage(), window_->controlPanel());
    hands::tap(window_->controlPanel()->tabRow()->managedAt(ControlPanel::LogoutTab));
    hands::tap(window_->controlPanel()->loginButton());
    LoginWidget* login = nullptr;
    ASSERT_TRUE(waitFor([&] { return (login = hands::newest<LoginWidget>()) != nullptr; }));
    ASSERT_TRUE(window_->isVisible());
    const QRect frame(login->mapToGlobal(QPoint(0, 0)), login->size());
    const QRect keys(window_->simulation()->mapToGlobal(QPoint(0, 0)), window_->simulation()->size());
    EXPECT_FALSE(frame.intersects(keys)) << "the frame leaves the drawn keys in sight";
    EXPECT_EQ(sim_->integer("threadRunning").value_or(-1), 1) << "the program still runs";

    sim_->clearCommands();
    pressDrawnKey(kStopKey);
    EXPECT_TRUE(waitFor([this] { return sim_->integer("threadRunning").value_or(-1) == 0; }));
    EXPECT_EQ(sim_->integer("startStop").value_or(-1), 0) << "stopped at the stand-in";
    EXPECT_TRUE(commandLogHolds("startStop", "0")) << "the stand-in's command log holds the stop";
    EXPECT_TRUE(login->isVisible()) << "the frame stays up";

    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == login || login->isAncestorOf(focus)) << "the keys go to the frame";
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([login] { return login->isHidden(); })) << "Escape closes the frame";
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->currentPage(), window_->menuPage());
    expectNothingLeft("the login frame closed");
}

// The full keyboard that a tap on a field opens lies on the pendant's screen and leaves the
// field and the buttons that end the input in sight: the login frame's password with its Login,
// the new project's name with its affirm.
TEST_F(PendantFlows, TheKeyboardLeavesTheFieldAndTheButtonThatEndsTheInputInSight) {
    const QRect screen(window_->mapToGlobal(window_->screenArea().topLeft()), window_->screenArea().size());
    auto expectInSight = [&screen](QLineEdit* field, const QList<QWidget*>& buttons) {
        Murak::IKeyboardFactory* keyboard =
            KeyboardModel::getInstance()->getKeyboard(KeyboardModel::kFullKeyboard);
        ASSERT_TRUE(waitFor([keyboard] { return keyboard->isVisible(); })) << "the tap opened the keyboard";
        const QRect at = keyboard->frameGeometry();
        EXPECT_TRUE(screen.contains(at)) << "the keyboard lies on the screen";
        QList<QWidget*> kept = buttons;
        kept.prepend(field);
        for (QWidget* widget : kept) {
            const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            EXPECT_TRUE(screen.contains(place)) << widget->metaObject()->className();
            EXPECT_FALSE(at.intersects(place)) << "the keyboard covers " << widget->metaObject()->className()
                                               << " " << widget->objectName().toStdString();
        }
    };

    // The login frame: a user with a password chosen, a tap on the password field.
    hands::tap(window_->rightToolsBar()->moreButton());
    hands::tap(window_->controlPanel()->tabRow()->managedAt(ControlPanel::LogoutTab));
    hands::tap(window_->controlPanel()->loginButton());
    LoginWidget* login = nullptr;
    ASSERT_TRUE(waitFor([&] { return (login = hands::newest<LoginWidget>()) != nullptr; }));
    ASSERT_TRUE(hands::pick(login->userChooser()->comboBox(), 1));
    ASSERT_TRUE(login->passwordField()->editEnabled());
    ASSERT_TRUE(hands::tap(login->passwordField()->lineEdit()));
    expectInSight(login->passwordField()->lineEdit(), {login->loginButton()});
    hands::tap(login->closeButton());
    ASSERT_TRUE(waitFor([login] { return login->isHidden(); }));

    // The new project's name, asked by the project table's New.
    CreateDialogs* table = projectTable();
    ASSERT_NE(table, nullptr);
    bool asked = false;
    hands::whenAsked(
        [] { return hands::newest<InputDialog>() != nullptr; },
        [&] {
            InputDialog* dialog = hands::newest<InputDialog>();
            auto* field = hands::newest<QLineEdit>(dialog);
            ASSERT_NE(field, nullptr);
            ASSERT_TRUE(hands::tap(field));
            expectInSight(field, {hands::button(tr("affirm"), dialog), hands::button(tr("cancel"), dialog)});
            asked = true;
            hands::tap(hands::button(tr("cancel"), dialog));
        });
    tapTableButton(table, kTableNew);
    EXPECT_TRUE(asked);
    closeTable();
    expectNothingLeft("the keyboards' fields");
}

// A new project's name that is not an identifier, typed and affirmed: the box names the rule, and
// no project is made, neither under that name nor under the default the dialog showed.
TEST_F(PendantFlows, ANewProjectNameThatIsNotAnIdentifierIsRefusedWithTheRule) {
    CreateDialogs* table = projectTable();
    ASSERT_NE(table, nullptr);
    auto* rows = table->findChild<RobotRaskListTableView*>();
    ASSERT_NE(rows, nullptr);
    const QStringList before = rows->columnTexts(1);
    const QStringList folders = RobotRaskModel::getInstance()->listSubDirs(root_);
    QString proposed;
    hands::whenAsked([] { return hands::newest<InputDialog>() != nullptr; },
                     [&] {
                         InputDialog* dialog = hands::newest<InputDialog>();
                         QLineEdit* field = hands::newest<QLineEdit>(dialog);
                         ASSERT_NE(field, nullptr);
                         proposed = field->text();
                         hands::type(field, "1bad");
                         EXPECT_EQ(field->text(), "1bad") << "the field keeps what was typed";
                         hands::tap(hands::button(tr("affirm"), dialog));
                     });
    tapTableButton(table, kTableNew);
    ASSERT_FALSE(proposed.isEmpty());
    ASSERT_TRUE(hands::readBeforeAnswering([] {
        return hands::boxAsks() &&
               message().contains(
                   tr("Project (%1) failed: a project name starts with a letter or _ and holds "
                      "only letters, digits and _, at most 19 characters!")
                       .arg("1bad"));
    })) << message().toStdString();
    ASSERT_TRUE(hands::answerBox(true));
    EXPECT_EQ(rows->columnTexts(1), before) << "the table as it was";
    EXPECT_EQ(RobotRaskModel::getInstance()->listSubDirs(root_), folders) << "no folder made";
    EXPECT_FALSE(QDir(root_ + "/" + proposed).exists()) << "nor one under the default name";
    closeTable();
    expectNothingLeft("the refused name");
}

// The drawn servo key and a jog key held and let go act under each kind of box: the stand-in
// jogs while the key is held, stops with its release, and takes the servo key's switch.
TEST_F(PendantFlows, TheDrawnServoAndJogKeysActUnderEveryKindOfBox) {
    auto openLog = [this] {
        if (window_->currentPage() != window_->eventLogPage()) {
            hands::tap(window_->leftToolsBar()->logButton());
        }
        return window_->eventLogPage()->listPage();
    };
    auto stood = [this](const char* name) { return sim_->integer(name).value_or(-1); };
    // Under whatever is open: a jog held and let go, then the servo switched off.
    auto jogAndServo = [&] {
        hands::holdDrawnKey(window_->simulation()->button(kJogKey));
        EXPECT_TRUE(waitFor([&] { return stood("pressFlag") == 1; })) << "the jog starts";
        hands::letGoDrawnKey(window_->simulation()->button(kJogKey));
        EXPECT_TRUE(waitFor([&] { return stood("pressFlag") == 0; })) << "its release stops it";
        pressDrawnKey(kServoKey);
        EXPECT_TRUE(waitFor([&] { return stood("enableStatus") == 0; })) << "the servo goes off";
    };
    struct Case {
        const char* name;
        std::function<void()> openAndAct;
    };
    const Case cases[] = {
        {"the event log's clear question",
         [&] {
             hands::tap(openLog()->toolRow()->managedAt(kClearLog));
             ASSERT_TRUE(hands::boxAsks());
             const QString asked = message();
             const int rows = openLog()->rowCount();
             jogAndServo();
             // The servo's change answers nothing: the question stays for the operator, who
             // declines it, and the log keeps its rows.
             ASSERT_TRUE(waitFor([] { return RbParaModel::getInstance()->robotMotorState() == false; }));
             EXPECT_TRUE(hands::boxAsks()) << "the question is still open";
             EXPECT_EQ(message(), asked);
             ASSERT_TRUE(hands::answerBox(false));
             EXPECT_EQ(openLog()->rowCount(), rows);
         }},
        {"the file dialog of the event log's export",
         [&] {
             EventLogWidget* log = openLog();
             hands::whenAsked([] { return hands::newest<QFileDialog>() != nullptr; },
                              [&] {
                                  jogAndServo();
                                  hands::tap(cancelOf(hands::newest<QFileDialog>()));
                              });
             hands::tap(log->toolRow()->managedAt(kExportLog));
         }},
        {"the project drop-down's open list",
         [&] {
             RobotRaskListWidget* manager = projectManager();
             ASSERT_NE(manager, nullptr);
             hands::tap(manager->projectComboBox());
             ASSERT_TRUE(waitFor([manager] { return manager->projectComboBox()->view()->isVisible(); }));
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list takes every press";
             jogAndServo();
             EXPECT_FALSE(manager->projectComboBox()->view()->isVisible()) << "the list closed";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetDialogs();
        servoOn();
        sim_->clearCommands();
        c.openAndAct();
        EXPECT_TRUE(commandLogHolds("pressFlag", "0")) << "the stand-in's command log holds the jog's end";
        expectNothingLeft(c.name);
    }
}

// Every box and dialog sits on the pendant's screen, beside the column of drawn keys, and the
// veil behind it covers the screen only.
TEST_F(PendantFlows, BoxesDialogsAndTheVeilLeaveTheDrawnKeysUncovered) {
    const QRect screen(window_->mapToGlobal(window_->screenArea().topLeft()), window_->screenArea().size());
    const QRect keys(window_->simulation()->mapToGlobal(QPoint(0, 0)), window_->simulation()->size());
    ASSERT_FALSE(screen.intersects(keys));
    auto expectOnScreen = [&](QWidget* dialog, const char* what) {
        ASSERT_NE(dialog, nullptr) << what;
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
            << what << ": " << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
            << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height() << " on "
            << screen.x() << "," << screen.y() << " " << screen.width() << "x" << screen.height();
        EXPECT_FALSE(dialog->frameGeometry().intersects(keys)) << what;
        FullscreenDialog* veil = FullscreenDialog::getInstance();
        EXPECT_TRUE(veil->isVisible()) << what;
        EXPECT_EQ(QRect(veil->mapToGlobal(QPoint(0, 0)), veil->size()), screen) << what;
    };
    tips()->addDialogItem(TipWindow::Question, "question", "text", {}, "cancel", "affirm");
    expectOnScreen(tips(), "the message box");
    resetDialogs();
    CreateDialogs* table = projectTable();
    expectOnScreen(table, "the project table");
    closeTable();
    hands::whenAsked([] { return hands::newest<QFileDialog>() != nullptr; },
                     [&] {
                         QFileDialog* dialog = hands::newest<QFileDialog>();
                         expectOnScreen(dialog, "the file dialog");
                         dialog->reject();
                     });
    hands::tap(window_->leftToolsBar()->logButton());
    hands::tap(window_->eventLogPage()->listPage()->toolRow()->managedAt(kExportLog));
    expectNothingLeft("the file dialog");
}

// A menu, a drop-down's list and a field's completions opened at the screen's edge next to the
// drawn keys open on the screen beside them, and a tap on an entry of the menu or the list picks
// it: none covers a key, where a tap is the key's.
TEST_F(PendantFlows, PopUpsOpenOnTheScreenBesideTheDrawnKeys) {
    ASSERT_NE(projectManager(), nullptr);
    QWidget* page = window_->currentPage();
    ASSERT_NE(page, nullptr);
    // The window's left part out of the display, so that the display's own edge lies beyond the
    // keys and keeps no pop-up off them.
    window_->move(-300, 0);
    ASSERT_TRUE(waitFor([this] { return window_->mapToGlobal(QPoint(0, 0)).x() < -200; }));
    const QRect screen(window_->mapToGlobal(window_->screenArea().topLeft()), window_->screenArea().size());
    const QRect keys(window_->simulation()->mapToGlobal(QPoint(0, 0)), window_->simulation()->size());
    auto expectBeside = [&](const QRect& at, const char* what) {
        EXPECT_FALSE(at.intersects(keys)) << what << ": " << at.x() << "," << at.y() << " " << at.width()
                                          << "x" << at.height() << "; keys from " << keys.x();
        EXPECT_TRUE(screen.contains(at))
            << what << ": " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    };
    const QString wide = QStringLiteral("An entry as wide as a long translation of it");

    // The menu of a row's menu button at the page's right edge: it opens at the finger.
    auto* button = new MenuButton(page);
    button->setGeometry(page->width() - 40, 60, 36, 36);
    button->show();
    button->raise();
    button->addMenuAction(QStringLiteral("first"), QString());
    QAction* entry = button->addMenuAction(wide, QString());
    QAction* chosen = nullptr;
    QObject::connect(button, &MenuButton::chooseAction, [&chosen](QAction* action) { chosen = action; });
    QRect menuAt;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (button->menu()->isVisible()) {
            menuAt = button->menu()->frameGeometry();
        }
    });
    look.start();
    ASSERT_TRUE(hands::chooseFromMenu(button, button->menu(), wide));
    look.stop();
    ASSERT_FALSE(menuAt.isNull()) << "the menu opened";
    expectBeside(menuAt, "the menu");
    EXPECT_EQ(chosen, entry) << "the tap on the entry picked it";

    // A drop-down's list wider than its box, at the page's right edge.
    auto* box = new QComboBox(page);
    box->addItems({QStringLiteral("one"), wide});
    box->view()->setMinimumWidth(420);
    box->setGeometry(page->width() - 80, 120, 76, 32);
    box->show();
    box->raise();
    ASSERT_TRUE(hands::tap(box));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(waitFor([list] { return list->isVisible(); }));
    expectBeside(list->window()->frameGeometry(), "the drop-down's list");
    const QPoint at = list->visualRect(box->model()->index(1, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    testsupport::tapAt(list->viewport(), at);
    EXPECT_TRUE(waitFor([list] { return !list->isVisible(); }));
    EXPECT_EQ(box->currentIndex(), 1) << "the tap on the entry picked it";

    // The completions of a field at the page's right edge.
    auto* field = new QLineEdit(page);
    auto* completer = new QCompleter(QStringList{wide, wide + QStringLiteral(" too")}, field);
    completer->popup()->setMinimumWidth(420);
    field->setCompleter(completer);
    field->setGeometry(page->width() - 120, 180, 116, 32);
    field->show();
    field->raise();
    window_->activateWindow();
    field->setFocus();
    QTest::keyClicks(field, "An");
    ASSERT_TRUE(waitFor([completer] { return completer->popup()->isVisible(); }));
    expectBeside(completer->popup()->window()->frameGeometry(), "the completions");
    delete field;
    delete box;
    delete button;
}

// The on-screen keyboards are dragged as far as a finger takes them: they stay on the pendant's
// screen and never come over the drawn keys beside it.
TEST_F(PendantFlows, TheOnScreenKeyboardsStayOffTheDrawnKeys) {
    RobotRaskListWidget* manager = projectManager();
    ASSERT_NE(manager, nullptr);
    auto* field = hands::newest<QLineEdit>(window_);
    ASSERT_NE(field, nullptr);
    const QRect screen(window_->mapToGlobal(window_->screenArea().topLeft()), window_->screenArea().size());
    const QRect keys(window_->simulation()->mapToGlobal(QPoint(0, 0)), window_->simulation()->size());
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        KeyboardModel::getInstance()->showKeyboard(kind, field);
        Murak::IKeyboardFactory* keyboard = KeyboardModel::getInstance()->getKeyboard(kind);
        ASSERT_TRUE(waitFor([keyboard] { return keyboard->isVisible(); }));
        for (const QPoint& drag : {QPoint(900, 0), QPoint(900, 700), QPoint(-900, -700), QPoint(300, 50)}) {
            // A finger on the keyboard's edge, drawn across the screen.
            const QPoint from(4, 4);
            QTest::mousePress(keyboard->windowHandle(), Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(keyboard->windowHandle(), from + drag / 2);
            QTest::mouseMove(keyboard->windowHandle(), from + drag);
            QTest::mouseRelease(keyboard->windowHandle(), Qt::LeftButton, Qt::NoModifier, from + drag);
            QCoreApplication::processEvents();
            const QRect at = keyboard->frameGeometry();
            EXPECT_TRUE(screen.contains(at))
                << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " on " << screen.x()
                << "," << screen.y() << " " << screen.width() << "x" << screen.height() << "; keys from "
                << keys.x();
            EXPECT_FALSE(at.intersects(keys)) << at.x() << "," << at.y();
        }
        KeyboardModel::getInstance()->hideKeyboard();
    }
}

}  // namespace
