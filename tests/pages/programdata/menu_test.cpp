// The program-data menu as the factory builds it, on the real models over a project of its own
// downloaded into controller-sim: the navigation between its three pages, the variable actions
// answered on the real message box, and the move target written through the real link.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "pages/programdata/movetargetpoint.h"
#include "pages/programdata/programdatamain.h"
#include "pages/programdata/programdataselectvartypewidget.h"
#include "pages/programdata/programdataselectvarwidget.h"
#include "pages/programdata/programdataselectwidget.h"
#include "pages/programdata/programdatavarinitialwidget.h"
#include "pages/programdata/programdatavarsubwidget.h"
#include "pages/programdata/programdatavarwidget.h"
#include "params/rbparamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/statemgr.h"
#include "shell/interfacefactory.h"
#include "syncedproject.h"
#include "tests/program/filesizelimit.h"
#include "tests/support/taps.h"
#include "valuetexts.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/taskmodulebutton.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/dynamicwidgetlayouts.h"
#include "widgets/programdataselectvartypescrollareawidget.h"

namespace {

// Drives the whole program-data menu as an operator would, against the real models, a project on
// disk and a simulated controller. The fixture inserts two points and an Int, builds the menu and
// keeps pointers to its three pages; its helpers tap item actions, collect the messages shown and
// confirm the move dialog. Most checks look at two ends: what the operator is told, and what ended
// up in the project file, the model or the controller's registers. Values set at the simulator
// count only once a link cycle or a pump has read them. Messages pile up in one list, so tests
// empty it between steps.
constexpr int kProgramDataMenu = 1;

using valuetexts::pointTexts;

std::vector<uint16_t> recordWords(const QByteArray& bytes) {
    // Joins each pair of bytes into one register word, low byte first: 0x34, 0x12 becomes 0x1234.
    // A single byte left over at the end is dropped by the loop condition.
    std::vector<uint16_t> words;
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        words.push_back(static_cast<uint16_t>(static_cast<uint8_t>(bytes.at(i)) |
                                              (static_cast<uint8_t>(bytes.at(i + 1)) << 8)));
    }
    return words;
}

// Each test starts on the type page with full rights and no lock from the status values. SetUp
// fills the model before the menu is made, so the lists find the variables in place.
class MenuTest : public SyncedProjectTest {
protected:
    void SetUp() override {
        SyncedProjectTest::SetUp();
        // The parameter model is a singleton, so both status values the enable rule looks at are
        // set to a known "0".
        RbParaModel::getInstance()->updateRobotStatus(1, "0");
        RbParaModel::getInstance()->updateRobotStatus(5, "0");
        ASSERT_TRUE(model_->insertVariable("Points", "p1", 1, {"0", "0", "0"},
                                           QVariantList{QVariant(pointTexts({"1.5", "2", "3"}))}, true));
        ASSERT_TRUE(model_->insertVariable("Points", "p2", 0, {"0", "0", "0"},
                                           QVariantList{QVariant(pointTexts({}))}, true));
        ASSERT_TRUE(model_->insertVariable("Int", "n1", 1, {"0", "0", "0"}, textValues({"4"}), true));
        // The window is the context object of the connection, so the lambda that writes into this
        // fixture is cut off once the window is destroyed.
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { shown_.push_back(item); });
        setRights(~0ULL);
        setLinkState(2);
        window()->resize(1000, 700);
        window()->show();
        menu_ = qobject_cast<ProgramDataMain*>(
            InterfaceFactory::getInstance()->createInterface(kProgramDataMenu, -1, window()));
        ASSERT_NE(menu_, nullptr);
        // The page order is fixed as types, variables, editor; the casts below and the indexes
        // compared with current() rely on it.
        ASSERT_EQ(menu_->managedCount(), 3);
        types_ = qobject_cast<ProgramDataSelectVarTypeWidget*>(menu_->managedAt(0));
        vars_ = qobject_cast<ProgramDataSelectVarWidget*>(menu_->managedAt(1));
        edit_ = qobject_cast<ProgramDataVarWidget*>(menu_->managedAt(2));
        ASSERT_TRUE(types_ != nullptr && vars_ != nullptr && edit_ != nullptr);
        menu_->resize(1000, 650);
        menu_->show();
    }
    void TearDown() override {
        // Dialogs are gathered first and deleted afterwards. The guarded pointers turn null if a
        // dialog goes away together with another one, and deleting null does nothing.
        std::vector<QPointer<CreateDialogs>> dialogs;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CreateDialogs*>(widget)) {
                dialogs.emplace_back(dialog);
            }
        }
        for (const QPointer<CreateDialogs>& dialog : dialogs) {
            delete dialog.data();
        }
        // The menu goes before the base tears down the things it works on; if SetUp stopped early
        // the pointer is null and this does nothing.
        delete menu_;
        // A test may fail while a lock is set, so the shared status is put back here for whichever
        // test runs next.
        RbParaModel::getInstance()->updateRobotStatus(1, "0");
        RbParaModel::getInstance()->updateRobotStatus(5, "0");
        SyncedProjectTest::TearDown();
    }

    int current() const { return menu_->pageStack()->currentIndex(); }
    ProgramDataSelectWidget* list() const { return vars_->selectWidget(); }
    // Takes the first column of each list row, in the order the page lists them.
    QStringList names() const {
        QStringList out;
        for (const QStringList& row : list()->itemArea()->rows()) {
            out << row.value(0);
        }
        return out;
    }
    // Finds the item by its shown text and gives null when the list has no such name, so callers
    // that are not certain must check.
    TaskModuleButton* item(const QString& name) const {
        for (BaseButton* button : list()->itemGroup()->managedWidgets()) {
            if (button->getText() == name) {
                return qobject_cast<TaskModuleButton*>(button);
            }
        }
        return nullptr;
    }
    // Taps the item's action button (0 copy, 1 remove, 2 record, 3 move).
    void action(const QString& name, int index) {
        // Pending events are handled first, since a row's action buttons may not be laid out until
        // then and the tap needs their final place.
        QCoreApplication::processEvents();
        TaskModuleButton* row = item(name);
        ASSERT_NE(row, nullptr) << name.toStdString();
        // A hidden action would make the tap meaningless, so visibility is required before it.
        ASSERT_TRUE(row->managedAt(index)->isVisible());
        ASSERT_TRUE(testsupport::tap(row->managedAt(index)));
    }
    void openType(const QString& type) {
        // Goes straight to the variable list without a tap on the type page; the type must exist,
        // or the page stays where it was and the assertion fails.
        menu_->openSelectVarWidget(type);
        ASSERT_EQ(current(), 1);
        // A page built on its first show lays out its bars on the next pass.
        QCoreApplication::processEvents();
    }
    // Hands over the title and text of each message since the last call and empties the list.
    // Calling it without using the result is how a test skips a question it has already checked
    // elsewhere.
    std::vector<std::pair<QString, QString>> takeMessages() {
        std::vector<std::pair<QString, QString>> out;
        for (const TipDialogItem& tip : shown_) {
            out.emplace_back(tip.title, tip.text);
        }
        shown_.clear();
        return out;
    }
    // Looks among the application's top-level widgets, because the menu gives out no pointer to
    // the dialog it opens. A hidden dialog does not count, so null also means that the dialog was
    // closed.
    static CreateDialogs* openDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CreateDialogs*>(widget)) {
                if (dialog->isVisible()) {
                    return dialog;
                }
            }
        }
        return nullptr;
    }
    // Sets status values at the stand-in and pumps until the image holds them.
    void setStatus(const std::vector<std::pair<const char*, double>>& values) {
        for (const auto& value : values) {
            ASSERT_TRUE(sim_->setNumber(value.first, value.second)) << value.first;
        }
        // The robot pointer is copied to a local so that the lambda captures it by value rather
        // than through the fixture.
        MurakRobot::Robot* robot = robot_;
        const auto holds = [robot, values] {
            // Each try pumps the link once and then compares, so the values are given time to
            // arrive over several rounds.
            robot->cmdMgr()->pump();
            for (const auto& value : values) {
                const std::string name = value.first;
                // A name that matches none of the branches stays 0 and would never equal a
                // non-zero value, so a new status name needs its own branch here.
                double now = 0;
                if (name == "robMoving") {
                    now = robot->baseHighInfo()->getRobMoving();
                } else if (name == "rbPointAddr") {
                    now = robot->stateMgr()->getRbPointAddr();
                } else if (name == "rbPointDataType") {
                    now = robot->stateMgr()->getRbPointDataType();
                }
                if (now != value.second) {
                    return false;
                }
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(holds(), 10000);
    }
    // Opens the move dialog of the point, sets the way and confirms.
    void move(const QString& point, int way) {
        action(point, 3);
        CreateDialogs* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // With -1 or 0 the box is left alone and the dialog's preset way, MoveJ, is sent.
        if (way > 0) {
            auto* box = qobject_cast<QComboBox*>(dialog->managedAt(1)->controlWidget());
            ASSERT_NE(box, nullptr);
            box->setCurrentIndex(way);
        }
        auto* use = dialog->findChild<QPushButton*>("dynamicAffirm");
        ASSERT_NE(use, nullptr);
        ASSERT_TRUE(testsupport::tap(use));
        // Confirming may take a while because the write goes over the link; the dialog's
        // disappearance marks the end, whether the move succeeded or not.
        QTRY_VERIFY_WITH_TIMEOUT(openDialog() == nullptr, 20000);
    }

    ProgramDataMain* menu_ = nullptr;
    ProgramDataSelectVarTypeWidget* types_ = nullptr;
    ProgramDataSelectVarWidget* vars_ = nullptr;
    ProgramDataVarWidget* edit_ = nullptr;
    std::vector<TipDialogItem> shown_;
};

TEST_F(MenuTest, NavigationBetweenThePages) {
    EXPECT_FALSE(menu_->property("pageClass").isValid());
    EXPECT_EQ(current(), 0);
    EXPECT_FALSE(types_->titleButton()->isEnabled());
    EXPECT_EQ(types_->titleButton()->objectName(), "rebootingF22");
    EXPECT_EQ(types_->currentTitle(), "Used");
    // View 2 lists all types, and the title has to follow; the tap on view 0 then leaves that view
    // again.
    testsupport::tap(types_->selectWidget()->viewGroup()->managedAt(2));
    EXPECT_EQ(types_->currentTitle(), "All");
    testsupport::tap(types_->selectWidget()->viewGroup()->managedAt(0));

    // Each announcement reaches its slot while the old page is still current.
    std::vector<std::pair<std::string, int>> seen;
    QObject::connect(menu_, &ProgramDataMain::openedSelectVarWidget, window(),
                     [&](const QString& type) { seen.emplace_back(type.toStdString(), current()); });
    QObject::connect(menu_, &ProgramDataMain::openedVarWidget, window(),
                     [&](const QString& type, const QString& name, bool create) {
                         // An edit is noted as "Points/p2"; a create has no name and a plus sign,
                         // which gives "Points/+". The page index is read at the moment of the
                         // signal.
                         seen.emplace_back(
                             type.toStdString() + "/" + name.toStdString() + (create ? "+" : ""), current());
                     });
    ButtonGroup* typeItems = types_->selectWidget()->itemGroup();
    // The row's position in the list is used as the item's index in the button group, so both must
    // keep the same order.
    const int points =
        static_cast<int>(types_->selectWidget()->itemArea()->rows().indexOf(QStringList{"Points"}));
    ASSERT_GE(points, 0);
    ASSERT_TRUE(testsupport::tap(typeItems->managedAt(points)));
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(vars_->backButton()->text(), "Program Data:Points");
    EXPECT_EQ(names(), QStringList({"p1", "p2"}));
    EXPECT_EQ(vars_->currentTitle(), "Used");
    ASSERT_TRUE(testsupport::tap(vars_->backButton()));
    EXPECT_EQ(current(), 0);
    ASSERT_TRUE(testsupport::tap(typeItems->managedAt(points)));  // the same type again
    EXPECT_EQ(current(), 1);

    ASSERT_TRUE(testsupport::tap(item("p2")));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(edit_->varSubWidget()->varName(), "p2");
    EXPECT_FALSE(edit_->currentTitle().isEmpty());
    // The editor's request to go back is emitted directly; the menu must answer it by returning to
    // the list, not to the type page.
    emit edit_->varSubWidget()->backWidget();
    EXPECT_EQ(current(), 1);
    ASSERT_TRUE(testsupport::tap(vars_->createButton()));
    EXPECT_EQ(current(), 2);
    EXPECT_TRUE(edit_->varSubWidget()->isCreate());
    // Choosing a type is announced with page 0 still current, and opening the editor with page 1.
    // Choosing Points twice gives two entries, so a repeated type is not swallowed.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                        {"Points", 0}, {"Points", 0}, {"Points/p2", 1}, {"Points/+", 1}}));

    // Empty and unknown types go nowhere; a project change brings back the type page, silently.
    menu_->openVarWidget("", "p1", false);
    menu_->openSelectVarWidget("");
    EXPECT_EQ(current(), 2);
    menu_->openwidget(0);
    // The request comes from the type page itself, so the check for an unknown type and its log
    // line are both exercised.
    types_->selectWidget()->clickedVarType("NoSuchType");
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(
        countLines("[ProgramDataSelectVarTypeWidget::openSelectVarWidget] varType=NoSuchType Not Exist"), 1);
    // The editor is made current first, so that the return to page 0 on the project change can be
    // seen.
    menu_->openwidget(2);
    emit RobotRaskModel::getInstance()->changeProjetcName("project1");
    EXPECT_EQ(current(), 0);
    // The count is still four: neither the refused calls nor the project change announced
    // anything.
    EXPECT_EQ(seen.size(), 4u);
}

// The variable page is made with the menu, its widgets only when a variable is first opened.
TEST_F(MenuTest, TheVariablePageIsFilledWhenFirstOpened) {
    ProgramDataVarSubWidget* page = edit_->varSubWidget();
    // The page object exists from the start, but its parts must not be touched until it is built.
    EXPECT_FALSE(page->isBuilt());
    menu_->openVarWidget("Int", "n1", false);
    EXPECT_EQ(current(), 2);
    ASSERT_TRUE(page->isBuilt());
    // The first opening has to build the parts and also fill them, so name and value are both
    // checked right away.
    EXPECT_EQ(page->initialPart()->getVarName(), "n1");
    EXPECT_EQ(page->initialPart()->getValue().toList(), textValues({"4"}));
}

TEST_F(MenuTest, CreateButtonAndTheEnableRule) {
    // The flag says whether variables of that type can be created from the list; for the first
    // five types the button is hidden, not just greyed.
    const std::pair<const char*, bool> types[] = {{"DI", false},   {"DO", false},     {"TPDI", false},
                                                  {"Tool", false}, {"User", false},   {"Points", true},
                                                  {"Int", true},   {"SignalGo", true}};
    for (const auto& type : types) {
        openType(type.first);
        EXPECT_EQ(vars_->createButton()->isVisible(), type.second) << type.first;
    }
    openType("Points");
    ASSERT_TRUE(vars_->createButton()->isEnabled());
    // Either value alone is enough to lock the page: status 5 at "1", or status 1 at "2". Each is
    // set and taken back separately, so neither can hide behind the other.
    const std::pair<int, const char*> locks[] = {{5, "1"}, {1, "2"}};
    for (const auto& lock : locks) {
        RbParaModel::getInstance()->updateRobotStatus(lock.first, lock.second);
        EXPECT_FALSE(vars_->createButton()->isEnabled()) << lock.first;
        EXPECT_FALSE(item("p1")->managedAt(0)->isEnabled()) << lock.first;
        RbParaModel::getInstance()->updateRobotStatus(lock.first, "0");
        EXPECT_TRUE(vars_->createButton()->isEnabled()) << lock.first;
        EXPECT_TRUE(item("p1")->managedAt(3)->isEnabled()) << lock.first;
    }
    // Hidden, the page follows nothing.
    menu_->openwidget(0);
    // The lock arrives while the type page is current, and the hidden list keeps its enabled
    // button. TearDown resets the status.
    RbParaModel::getInstance()->updateRobotStatus(5, "1");
    EXPECT_TRUE(vars_->createButton()->isEnabled());
}

TEST_F(MenuTest, CopyRemoveAndRecordOnTheMessageBox) {
    openType("Points");
    action("p1", 0);
    // The automatic name is asked for before the answer, while it is still free; afterwards the
    // model would have to offer another one.
    const QString copy = model_->getAutoName("p1");
    EXPECT_EQ(takeMessages(),
              (std::vector<std::pair<QString, QString>>{
                  {"CopyVar",
                   "Do you want to Copy the variable named: p1 ?The new variable named: " + copy + "."}}));
    ASSERT_TRUE(testsupport::answerTip(true));
    // The new copy stands at the top of the list.
    EXPECT_EQ(names().value(0), copy);
    EXPECT_EQ(storedVar("Points", copy).value("Value"), storedVar("Points", "p1").value("Value"));
    EXPECT_EQ(storedVar("Points", copy).value("Attribute").toArray().at(0).toString(), "1");

    // The source is gone by the answer: nothing is made.
    action("p2", 0);
    const QString lost = model_->getAutoName("p2");
    // The point is deleted between the question and the answer, so the copy finds no source when
    // it is confirmed.
    ASSERT_TRUE(model_->delVariable("Points", "p2", true));
    // Drops the question, so that the next comparison sees just the failure message.
    takeMessages();
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_EQ(takeMessages(), (std::vector<std::pair<QString, QString>>{{"CopyVar", "Copy variable fail!"}}));
    // The name reserved for the copy must not turn up in the stored data either.
    EXPECT_TRUE(storedVar("Points", lost).isEmpty());
    // The failure box itself needs an answer, or it would still be open when the next action asks
    // its question.
    ASSERT_TRUE(testsupport::answerTip(true));

    // A running thread that uses the point keeps it.
    model_->addModuleRowRange(0, "T1", "M1", 0, 10);
    // Registers p1 as used in module M1 of thread T1, which is what the removal looks up together
    // with the thread's run state.
    model_->addVarUse("p1", "M1", "T1");
    // The run state takes three steps to get through: it is set at the simulator, read by a link
    // cycle and then taken over by the parameter model.
    ASSERT_TRUE(sim_->setVariable("threadRunning", "1"));
    ASSERT_EQ(cycle(), 50001);  // the link's cycle reads it
    RbParaModel::getInstance()->updateThreadRunState();
    action("p1", 1);
    EXPECT_EQ(takeMessages(), (std::vector<std::pair<QString, QString>>{
                                  {"Remove Var", "The thread=T1 using variable is running"}}));
    EXPECT_FALSE(testsupport::answerTip(false)) << "only affirm is offered";
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_FALSE(storedVar("Points", "p1").isEmpty());
    // The thread is stopped again in the same three steps, so the removals below are not refused.
    ASSERT_TRUE(sim_->setVariable("threadRunning", "0"));
    ASSERT_EQ(cycle(), 50001);
    RbParaModel::getInstance()->updateThreadRunState();
    // The copy is asked about twice: cancel must keep it, and affirm must take it from both the
    // list and the stored data.
    action(copy, 1);
    EXPECT_EQ(takeMessages(),
              (std::vector<std::pair<QString, QString>>{
                  {"RemoveVar", "Do you want to Remove the variable named: " + copy + " ?"}}));
    ASSERT_TRUE(testsupport::answerTip(false));
    EXPECT_TRUE(names().contains(copy)) << "cancel keeps it";
    action(copy, 1);
    takeMessages();
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_FALSE(names().contains(copy));
    EXPECT_TRUE(storedVar("Points", copy).isEmpty());

    // Record: the stand-in's position lands in Data.json.
    std::string why;
    // The simulated position differs from the 1.5, 2, 3 that p1 was stored with, so an unchanged
    // value cannot pass for a recorded one.
    ASSERT_TRUE(sim_->setVariable("robCurrentPos", "[10, 20, 30, 1, 2, 3]", &why)) << why;
    ASSERT_EQ(cycle(), 50001);
    action("p1", 2);
    EXPECT_EQ(takeMessages(), (std::vector<std::pair<QString, QString>>{
                                  {"RecordPoint", "Do you want to Record the variable named: p1 ?"}}));
    ASSERT_TRUE(testsupport::answerTip(true));
    // The position of a status read that began after the tap.
    ASSERT_TRUE(testsupport::waitFor([&] {
        cycle();
        return storedVar("Points", "p1").value("Value").toArray().at(0).toArray().at(0).toString() == "10";
    }));
    const QJsonArray stored = storedVar("Points", "p1").value("Value").toArray().at(0).toArray();
    EXPECT_EQ(stored.at(0).toString(), "10");
    EXPECT_EQ(stored.at(2).toString(), "30");
    // It says it is done, and when the controller gets the point.
    EXPECT_EQ(
        takeMessages(),
        (std::vector<std::pair<QString, QString>>{
            {"RecordPoint", qobjectTr("The robot's position was recorded in %1.").arg("p1") + "\n" +
                                qobjectTr("The controller takes the new position at the next download.")}}));
}

// The question before a variable goes says where the program uses it: every row of a module that
// names it as an operand, not a note or a string that happens to hold the name.
TEST_F(MenuTest, TheRemoveQuestionSaysWhereTheVariableIsUsed) {
    // Counting rows from 1, p1 is an operand in rows 2, 5, 7 and 8. Row 3 is a note, row 4 a
    // string and row 6 names p2, so they do not count.
    ASSERT_TRUE(project_->writeModule("T1", "M1",
                                      "Func main()\n"
                                      "    MoveJ p1, V100, Zone0, Tool0;\n"
                                      "    // p1 is the start\n"
                                      "    Print \"p1\";\n"
                                      "    MoveL OffsetC(p1, 0, 0, 10), V100, Zone0, Tool0;\n"
                                      "    MoveJ p2, V100, Zone0, Tool0;\n"
                                      "    p2 = p1;\n"
                                      "    MoveJ p1, V100, Zone0, Tool0;\n"
                                      "Endfunc\n"));
    const QString file = project_->projectPath() + "/T1/M1";
    const auto bytes = [&file] {
        QFile module(file);
        return module.open(QIODevice::ReadOnly) ? module.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    openType("Points");
    action("p1", 1);
    const QString head = "Do you want to Remove the variable named: p1 ?\n";
    // Three places are written out and the rest are summed up: of the four uses, rows 2, 5 and 7
    // are named and row 8 becomes "and 1 more".
    EXPECT_EQ(takeMessages(), (std::vector<std::pair<QString, QString>>{
                                  {"RemoveVar", head + "It is used in: T1/M1 line 2, T1/M1 line 5, "
                                                       "T1/M1 line 7, and 1 more"}}));
    ASSERT_TRUE(testsupport::answerTip(false));
    EXPECT_TRUE(names().contains("p1")) << "cancel keeps it";
    // The module's bytes are compared with those read before the question, so even a rewrite that
    // changes just the spacing would be noticed.
    EXPECT_EQ(bytes(), before) << "asking reads the module, it writes nothing";

    // A variable no module names is asked about as before.
    ASSERT_TRUE(model_->insertVariable("Points", "p9", 1, {"0", "0", "0"},
                                       QVariantList{QVariant(pointTexts({}))}, true));
    // The type is opened again so that the list takes in p9, which was inserted directly into the
    // model.
    openType("Points");
    action("p9", 1);
    EXPECT_EQ(takeMessages(), (std::vector<std::pair<QString, QString>>{
                                  {"RemoveVar", "Do you want to Remove the variable named: p9 ?"}}));
    ASSERT_TRUE(testsupport::answerTip(false));
}

TEST_F(MenuTest, ACopyOnAFullDiskMakesNothing) {
    openType("Points");
    // The name the copy would get is noted beforehand, so that its absence can be checked after
    // the failure.
    const QString copy = model_->getAutoName("p1");
    action("p1", 0);
    {
        // The limit object lives for this block alone, so it covers the answer and the write it
        // causes, while the checks after it run without it.
        FileSizeLimit full(1);
        // The question is dropped here, inside the block, which leaves the failure as the one
        // message to compare.
        takeMessages();
        ASSERT_TRUE(testsupport::answerTip(true));
    }
    EXPECT_EQ(takeMessages(), (std::vector<std::pair<QString, QString>>{{"CopyVar", "Copy variable fail!"}}));
    EXPECT_FALSE(names().contains(copy));
    EXPECT_TRUE(storedVar("Points", copy).isEmpty());
    EXPECT_FALSE(storedVar("Points", "p1").isEmpty()) << "the source survives";
}

TEST_F(MenuTest, ARemovalOnAFullDiskKeepsTheVariableAndSaysSo) {
    openType("Points");
    QFile file(project_->projectPath() + "/Data.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is kept as bytes, so that a shortened or half-written result would show up as
    // a difference.
    const QByteArray before = file.readAll();
    file.close();
    action("p1", 1);
    {
        FileSizeLimit full(1);
        takeMessages();
        ASSERT_TRUE(testsupport::answerTip(true));
    }
    EXPECT_EQ(takeMessages(),
              (std::vector<std::pair<QString, QString>>{{"RemoveVar", "Remove variable fail!"}}));
    EXPECT_TRUE(names().contains("p1")) << "the list keeps it";
    // List and model are checked apart from each other, because a removal that fails to reach the
    // disk must leave both as they were.
    EXPECT_TRUE(model_->getVarNames("Points").contains("p1")) << "the model keeps it";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the file is as it was";
    file.close();
    // Closes the failure box, so that the second attempt starts with its own question.
    ASSERT_TRUE(testsupport::answerTip(true));

    // With room again the removal goes through.
    action("p1", 1);
    takeMessages();
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_FALSE(names().contains("p1"));
    EXPECT_TRUE(storedVar("Points", "p1").isEmpty());
}

TEST_F(MenuTest, MoveDialogFieldsFollowTheWay) {
    openType("Points");
    action("p2", 3);
    CreateDialogs* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The rows are the target, the way and three more that matter just for some ways.
    ASSERT_EQ(dialog->managedCount(), 5);
    auto* target = qobject_cast<QComboBox*>(dialog->managedAt(0)->controlWidget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->currentText(), "p2");
    auto* way = qobject_cast<QComboBox*>(dialog->managedAt(1)->controlWidget());
    ASSERT_NE(way, nullptr);
    EXPECT_EQ(way->currentText(), "MoveJ");
    // Reads the visibility of rows 2 to 4 together, so one comparison shows whether all three
    // change as a group.
    const auto archShown = [dialog] {
        return std::vector<bool>{dialog->managedAt(2)->isVisible(), dialog->managedAt(3)->isVisible(),
                                 dialog->managedAt(4)->isVisible()};
    };
    EXPECT_EQ(archShown(), std::vector<bool>(3, false));
    // The way is stepped through indexes 4, 1 and 2, which show, hide and show the rows again. A
    // dialog that could only reveal them would fail at 1.
    way->setCurrentIndex(4);
    EXPECT_EQ(archShown(), std::vector<bool>(3, true));
    way->setCurrentIndex(1);
    EXPECT_EQ(archShown(), std::vector<bool>(3, false));
    way->setCurrentIndex(2);
    EXPECT_EQ(archShown(), std::vector<bool>(3, true));
    // A point outside the offered list chooses none.
    delete dialog;
    // The dialog is created directly because the list has no item of this name to tap; index -1 is
    // how a combo box says that nothing is chosen.
    CreateDialogs* none = vars_->createMoveDialog("elsewhere");
    EXPECT_EQ(qobject_cast<QComboBox*>(none->managedAt(0)->controlWidget())->currentIndex(), -1);
    delete none;
}

TEST_F(MenuTest, MoveWritesTheRecordAtTheControllersAddress) {
    // The project goes to the controller before the moves are tried.
    download();
    openType("Points");
    // The stored texts of p1 are the input for the expected record, so the test builds it from the
    // same values the page sends.
    const QStringList p1 = model_->getVarInitValueList("p1", "Points");
    struct Case {
        double dataType;
        uint8_t area;
        int way;  // -1 the untouched MoveJ
        int16_t sent;
    };
    // Data type 1 leads to area 136 and data type 0 to area 128. The way number sent is the box
    // index plus one: index 4 is sent as 5, and the untouched MoveJ at index 0 as 1.
    const Case cases[] = {{1, 136, -1, 1}, {0, 128, 4, 5}};
    for (const Case& c : cases) {
        // Free registers in both areas, below the message block.
        const uint32_t address = 4900;
        // All 36 words get a pattern first, so any word the move leaves unwritten would still show
        // 0xabcd.
        ASSERT_TRUE(sim_->setRegisters(c.area, address, std::vector<uint16_t>(36, 0xabcd)));
        // The address and data type must have reached the link's image before the move, because
        // they decide where the record is written.
        setStatus({{"rbPointAddr", address}, {"rbPointDataType", c.dataType}, {"robMoving", 0}});
        move("p1", c.way);
        // The registers are compared with the 72 bytes of the expected record, word by word, so
        // length and byte order are covered too.
        EXPECT_EQ(sim_->registers(c.area, address, 36),
                  recordWords(MoveTargetPoint(p1, c.sent, 0, 0, 0).bytes()))
            << c.area;
        // A move that works stays silent; a message would mean it was refused.
        EXPECT_TRUE(takeMessages().empty());
    }
}

TEST_F(MenuTest, RefusedMovesWriteNothing) {
    download();
    // Its second text is not a number, so the point can be stored and listed but cannot be turned
    // into a target record.
    ASSERT_TRUE(model_->insertVariable("Points", "bad", 1, {"0", "0", "0"},
                                       QVariantList{QVariant(pointTexts({"1", "x"}))}, true));
    openType("Points");
    const uint32_t address = 4900;
    const std::vector<uint16_t> before(36, 0xabcd);
    struct Case {
        const char* what;
        const char* point;
        double moving;
        double address;
        bool stopSim;
        QString cause;  // the line under the failure; for a write, how it starts
    };
    // Each case breaks one condition and leaves the others in order, so the message can be tied to
    // its cause. The stopped simulator has to come last, since it is not started again.
    const Case cases[] = {
        {"robot moving", "p1", 1, address, false, "The robot is moving."},
        {"a point that does not convert", "bad", 0, address, false,
         "The point bad does not hold a whole position."},
        {"no target address", "p1", 0, 0, false, "The controller names no target address."},
        {"stand-in stopped", "p1", 0, address, true, "The controller did not take the target (code 501"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sim_->setRegisters(136, address, before));
        // Register 0 is filled as well: in the case without a target address, a move that took 0
        // as a real address would write there.
        ASSERT_TRUE(sim_->setRegisters(136, 0, before));
        setStatus({{"rbPointAddr", c.address}, {"rbPointDataType", 1}, {"robMoving", c.moving}});
        // The simulator stops only after the status has arrived, so the move passes the earlier
        // checks and fails at the write itself.
        if (c.stopSim) {
            sim_->stop();
        }
        move(c.point, -1);
        const auto messages = takeMessages();
        // Exactly one message is expected, so a refusal that is reported twice would fail too.
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0].first, "MotionPoint") << c.what;
        // Just the beginning is compared, because the text after the write's error code is not
        // fixed here.
        EXPECT_TRUE(messages[0].second.startsWith("Motion variable fail!\n" + c.cause))
            << c.what << ": " << messages[0].second.toStdString();
        ASSERT_TRUE(testsupport::answerTip(true));
        // With the simulator stopped there is no register check; in the other cases both patterns
        // must be untouched.
        if (!c.stopSim) {
            EXPECT_EQ(sim_->registers(136, address, 36), before) << c.what;
            EXPECT_EQ(sim_->registers(136, 0, 36), before) << c.what;
        }
    }
}

TEST_F(MenuTest, AMoveWithoutATargetSaysWhyInBothLanguages) {
    download();
    openType("Points");
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        // The language changes while the menu is open, so the message has to be translated when it
        // is shown.
        ASSERT_TRUE(loadChinese(chinese));
        // The stand-in names no target address.
        setStatus({{"rbPointAddr", 0}, {"rbPointDataType", 1}, {"robMoving", 0}});
        move("p1", -1);
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        // The expected text is put together through the same translation function and so follows
        // the language of the pass.
        EXPECT_EQ(messages[0].second, qobjectTr("%1 variable fail!").arg(qobjectTr("Motion")) + "\n" +
                                          qobjectTr("The controller names no target address."));
        // The comparison above would also hold if no translation were loaded; looking for the
        // Chinese words shows that they appear in the Chinese pass and not in the English one.
        EXPECT_EQ(messages[0].second.contains(QStringLiteral("目标地址")), chinese);
        ASSERT_TRUE(testsupport::answerTip(true));
    }
    // The translation applies to the whole application, so English is put back for the tests that
    // follow.
    ASSERT_TRUE(loadChinese(false));
}

}  // namespace
