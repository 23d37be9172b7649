// The user and I/O container pages and the user operation page with its read-only module viewer,
// over a project folder of the test's own and controller-sim.
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "app/core/globalconfig.h"
#include "app/main/controller.h"
#include "fixture.h"
#include "modules.h"
#include "pages/editor/codeediter.h"
#include "pages/editor/codeeditergroup.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "shell/interfacefactory.h"
#include "shell/userpages.h"
#include "tests/support/statusrows.h"
#include "tests/support/taps.h"
#include "tests/support/tipbox.h"
#include "threadrows.h"
#include "widgets/buttongroup.h"
#include "widgets/fullscreendialog.h"
#include "widgets/tipwindow.h"

namespace {

using shelltests::kMain;
const QString kMain2 = QStringLiteral("Func main2()\nEndfunc\n");

using testsupport::shownTitle;
using testsupport::tips;

QString readOnlyTitle(const QString& thread, const QString& module) {
    return thread + "/" + module + qobjectTr("(read only)");
}

class UserPageTest : public LinkedTest {
protected:
    void SetUp() override {
        LinkedTest::SetUp();
        clearTips();
        setLinkState(2);
        setRights(~0ULL);
        RbParaModel::getInstance()->updateRobotStatus(statusrows::kMoveThreadRow, "0");
        project_ = std::make_unique<ProjectFolder>();
    }
    void TearDown() override {
        delete page_;
        RbParaModel::getInstance()->updateRobotStatus(statusrows::kMoveThreadRow, "0");
        clearTips();
        project_.reset();
        LinkedTest::TearDown();
    }
    static void clearTips() {
        tips()->clearDialogItems();
        tips()->hide();
        FullscreenDialog::getInstance()->release();
    }
    // The motion thread T1 with its main module M1 beside thread T2 with N2; compiled.
    void openTwoThreads() {
        project_->addThread("T1", true, {{"M1", kMain}});
        project_->addThread("T2", false, {{"N2", kMain2}});
        ASSERT_TRUE(project_->open());
    }
    void showPage() {
        if (page_ == nullptr) {
            page_ = new UserOperation(5, 0, window());
            // At the size it has on the pendant's screen: left at its own, it reached past the window.
            page_->resize(realPageSize());
        }
        window()->show();
        page_->show();
        // The viewer, built during the first show, follows from the event loop.
        ASSERT_TRUE(waitFor([this] { return page_->isVisible() && page_->viewer()->isVisible(); }));
    }
    // The controller thread index of T1 and the first row of a module of it in the thread's code
    // text as the controller gets it; -1 when not found.
    static int threadT1() { return threadrows::indexOfT1(); }
    static int firstRowOf(const QString& module) { return threadrows::firstRowOf(module); }
    BaseButton* button(int index) const { return page_->operationGroup()->managedAt(index); }
    bool enabled(int index) const { return button(index)->isEnabledTo(page_); }

    std::unique_ptr<ProjectFolder> project_;
    QPointer<UserOperation> page_;
};

TEST_F(UserPageTest, ThePageShowsTheRunThreadsMainModuleReadOnly) {
    openTwoThreads();
    showPage();
    CodeEditerGroup* viewer = page_->viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->kind(), 2);
    EXPECT_TRUE(viewer->isEnabled());
    EXPECT_TRUE(viewer->editor()->isReadOnly());
    EXPECT_EQ(viewer->editor()->toPlainText(), kMain);
    EXPECT_EQ(page_->titleLabel()->text(), readOnlyTitle("T1", "M1"));
    EXPECT_TRUE(viewer->isMotionThread());
    EXPECT_EQ(GlobalConfig::getInstance()->getValue({"global", "compileFile"}).toString(), "M1");

    // Typing into the viewer changes nothing.
    viewer->editor()->setFocus();
    QTest::keyClicks(viewer->editor(), "x");
    EXPECT_EQ(viewer->editor()->toPlainText(), kMain);

    // The column: its title, three underline buttons 260 wide, each named for the style sheet.
    ButtonGroup_V* column = page_->operationGroup();
    EXPECT_EQ(column->width(), 260);
    EXPECT_EQ(column->objectName(), "SecondWidgetMain");
    ASSERT_EQ(column->managedCount(), 3);
    const QString texts[] = {qobjectTr("start"), qobjectTr("pointer reset"), qobjectTr("stop")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(button(i)->objectName(), "userButton") << i;
        EXPECT_EQ(button(i)->getText(), texts[i]) << i;
    }
    EXPECT_NE(column->findChild<QLabel*>(), nullptr);

    // The run module moves to the other thread: the next show opens it.
    page_->hide();
    RobotRaskModel* store = RobotRaskModel::getInstance();
    ASSERT_EQ(store->delThreadFromJson(project_->projectPath(), "T1"), 50001);
    ASSERT_EQ(store->delThreadFromJson(project_->projectPath(), "T2"), 50001);
    ASSERT_EQ(store->addThreadToJson(project_->projectPath(), {"T1", "0", "1", "1"}), 50001);
    ASSERT_EQ(store->addThreadToJson(project_->projectPath(), {"T2", "1", "1", "1"}), 50001);
    ASSERT_TRUE(project_->open());
    showPage();
    EXPECT_EQ(page_->titleLabel()->text(), readOnlyTitle("T2", "N2"));
    EXPECT_EQ(viewer->editor()->toPlainText(), kMain2);
    EXPECT_EQ(tips()->dialogCount(), 0);
}

TEST_F(UserPageTest, WithoutASingleMainModuleTheViewerIsDisabled) {
    const struct {
        const char* name;
        QList<QPair<QString, QString>> modules;  // of the motion thread; none: nothing compiled
    } cases[] = {
        {"no project opened", {}},
        {"two main modules", {{"M1", kMain}, {"M2", kMain2}}},
    };
    for (const auto& c : cases) {
        project_ = std::make_unique<ProjectFolder>();
        if (!c.modules.isEmpty()) {
            project_->addThread("T1", true, c.modules);
            EXPECT_FALSE(project_->open()) << c.name;
        }
        delete page_;
        clearTips();
        const int errors = countLines(
            "[UserOperation::updateUserOperation] mainModule in motionThread not find, or number>1.");
        showPage();
        EXPECT_FALSE(page_->viewer()->isEnabled()) << c.name;
        EXPECT_EQ(page_->titleLabel()->text(), readOnlyTitle(QString(), QString())) << c.name;
        EXPECT_EQ(page_->viewer()->editor()->toPlainText(), QString()) << c.name;
        EXPECT_EQ(countLines("[UserOperation::updateUserOperation] mainModule in motionThread not find, or "
                             "number>1."),
                  errors + 1)
            << c.name;
        // No message box: the page says it in a line of its own, and again on the next show.
        EXPECT_EQ(tips()->dialogCount(), 0) << c.name;
        EXPECT_TRUE(page_->noticeLabel()->isVisible()) << c.name;
        page_->hide();
        showPage();
        EXPECT_EQ(tips()->dialogCount(), 0) << c.name;
        EXPECT_TRUE(page_->noticeLabel()->isVisible()) << c.name;
    }
}

// A module that cannot be opened is reported once, not on every show of the page.
TEST_F(UserPageTest, AModuleThatCannotBeOpenedIsReportedOnce) {
    openTwoThreads();
    ASSERT_TRUE(QFile::remove(RobotRaskModel::getInstance()->getModulePath("project1", "T1", "M1")));
    showPage();
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), qobjectTr("Open module file"));
    clearTips();
    for (int i = 0; i < 3; ++i) {
        page_->hide();
        showPage();
        EXPECT_EQ(tips()->dialogCount(), 0) << "show " << i;
    }
    // The module back in its place is opened on the next show.
    ASSERT_TRUE(project_->writeModule("T1", "M1", kMain));
    page_->hide();
    showPage();
    EXPECT_EQ(tips()->dialogCount(), 0);
    EXPECT_EQ(page_->viewer()->editor()->toPlainText(), kMain);
}

TEST_F(UserPageTest, TheRunStateTogglesStartAndPointerResetWhileShown) {
    openTwoThreads();
    RbParaModel* params = RbParaModel::getInstance();
    const struct {
        const char* step;
        bool running;
    } steps[] = {{"started", true}, {"stopped", false}, {"started again", true}};
    showPage();
    EXPECT_TRUE(enabled(UserOperation::Start) && enabled(UserOperation::PointerReset));
    for (const auto& s : steps) {
        params->updateRobotStatus(statusrows::kMoveThreadRow, s.running ? "1" : "0");
        EXPECT_EQ(enabled(UserOperation::Start), !s.running) << s.step;
        EXPECT_EQ(enabled(UserOperation::PointerReset), !s.running) << s.step;
        EXPECT_TRUE(enabled(UserOperation::Stop)) << s.step;
    }

    // Hidden, the page does not follow; its next show takes the state as it stands.
    page_->hide();
    params->updateRobotStatus(statusrows::kMoveThreadRow, "0");
    EXPECT_FALSE(enabled(UserOperation::Start));
    showPage();
    EXPECT_TRUE(enabled(UserOperation::Start));
    page_->hide();
    params->updateRobotStatus(statusrows::kMoveThreadRow, "1");
    showPage();
    EXPECT_FALSE(enabled(UserOperation::PointerReset));
}

TEST_F(UserPageTest, EachButtonReachesTheRunControl) {
    openTwoThreads();
    showPage();
    ProgramDataModel::getInstance()->setCodeSynch(false);
    const struct {
        int index;
        QString title;  // of the question the run control asks; empty: none
    } cases[] = {
        {UserOperation::Start, RbParaModel::tr("start") + RbParaModel::tr("Run")},
        {UserOperation::PointerReset, RbParaModel::tr("reset procedure")},
        {UserOperation::Stop, QString()},
    };
    for (const auto& c : cases) {
        clearTips();
        sim_->clearCommands();
        testsupport::tap(button(c.index));
        EXPECT_EQ(countLines("[UserOperation::operationButtonGroup] index = " + std::to_string(c.index)), 1);
        if (c.title.isEmpty()) {
            ASSERT_TRUE(deliver(1)) << c.index;
            // The commands are kept: the member found points into them.
            const std::vector<sim::AppliedCommand> commands = sim_->commands();
            const std::string* value = commandMember(commands.front(), "startStop");
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(*value, "0");
            EXPECT_EQ(tips()->dialogCount(), 0);
        } else {
            ASSERT_EQ(tips()->dialogCount(), 1) << c.index;
            EXPECT_EQ(shownTitle(), c.title);
        }
    }

    // The reset's affirm puts the run pointer on the main routine's first row, in the viewer too;
    // a second click on the same button is handled again.
    clearTips();
    testsupport::tap(button(UserOperation::PointerReset));
    ASSERT_TRUE(testsupport::answerTip(true));
    EXPECT_EQ(page_->viewer()->runRow(), 1);
    QString module;
    int row = 0;
    ASSERT_TRUE(ProgramDataModel::getInstance()->getThreadRunPointer("T1", module, row));
    EXPECT_EQ(module, "M1");
    EXPECT_EQ(row, 1);
    ProgramDataModel::getInstance()->setCodeSynch(true);
}

// The viewer's own rules: a module that is not there leaves the open one in place; the motion
// pointer shows only inside the open module of the run thread.
TEST_F(UserPageTest, TheViewerKeepsItsModuleAndPlacesTheMotionPointer) {
    project_->addThread(
        "T1", true,
        {{"M1", kMain + "Func sub1()\nEndfunc\nFunc sub2()\nEndfunc\n"}, {"M9", "Func sub9()\nEndfunc\n"}});
    ASSERT_TRUE(project_->open());
    showPage();
    CodeEditerGroup* viewer = page_->viewer();
    const QString text = viewer->editor()->toPlainText();

    viewer->setFilePath("project1", "T1", "Gone");
    ASSERT_EQ(tips()->dialogCount(), 1);
    EXPECT_EQ(shownTitle(), qobjectTr("Open module file"));
    EXPECT_EQ(viewer->moduleName(), "M1");
    EXPECT_EQ(viewer->editor()->toPlainText(), text);
    const QString path = RobotRaskModel::getInstance()->getModulePath("project1", "T1", "Gone");
    EXPECT_EQ(
        countLines("[CodeEditerGroup::setFilePath] Open module file fail;The module does not exist,or no "
                   "module is selected;filePath = " +
                   path.toStdString()),
        1);

    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int firstOfM1 = firstRowOf("M1");
    const int firstOfM9 = firstRowOf("M9");
    ASSERT_GE(firstOfM1, 0);
    ASSERT_GE(firstOfM9, 0);
    const struct {
        const char* name;
        int controllerRow;
        int shown;
    } cases[] = {
        {"row 3 of the open module", firstOfM1 + 3, 3},
        {"a row of the other module", firstOfM9 + 1, 0},
        {"no motion row", 0, 0},
    };
    for (const auto& c : cases) {
        model->setMotionRow(c.controllerRow);
        emit model->changedMotionPointer();
        EXPECT_EQ(viewer->motionRow(), c.shown) << c.name;
    }
    page_->hide();
    model->setMotionRow(firstOfM1 + 2);
    emit model->changedMotionPointer();
    EXPECT_EQ(viewer->motionRow(), 0) << "a hidden viewer does not follow";
    viewer->updateRunPointer();
    EXPECT_EQ(viewer->motionRow(), 2) << "the run-pointer update takes the motion pointer too";
}

// While a program runs the viewer reads both pointers from the controller on the shared tick;
// when it stops the refresh goes off after one more read.
TEST_F(UserPageTest, TheViewerFollowsTheControllersPointersWhileAProgramRuns) {
    project_->addThread("T1", true, {{"M1", kMain + "Func sub1()\nEndfunc\nFunc sub2()\nEndfunc\n"}});
    ASSERT_TRUE(project_->open());
    ProgramDataModel* model = ProgramDataModel::getInstance();
    const int thread = threadT1();
    ASSERT_GE(thread, 0);
    ASSERT_LT(thread, 5);
    const int first = firstRowOf("M1");
    auto setControllerRows = [&](int run, int motion) {
        QStringList rows{"0", "0", "0", "0", "0"};
        rows[thread] = QString::number(first + run);
        ASSERT_TRUE(sim_->setVariable("prgRow", ("[" + rows.join(",") + "]").toStdString()));
        ASSERT_TRUE(sim_->setNumber("sportRow", first + motion));
        // The pendant's image of the controller's values takes them on the next cycle.
        ASSERT_EQ(robot_->cmdMgr()->pump(), 50001);
    };
    setControllerRows(3, 2);
    showPage();
    CodeEditerGroup* viewer = page_->viewer();
    EXPECT_FALSE(viewer->isPointerRealTime());

    RbParaModel::getInstance()->updateRobotStatus(statusrows::kMoveThreadRow, "1");
    EXPECT_TRUE(viewer->isPointerRealTime());
    EXPECT_TRUE(waitFor([&] { return viewer->runRow() == 3 && viewer->motionRow() == 2; }));
    setControllerRows(5, 4);
    EXPECT_TRUE(waitFor([&] { return viewer->runRow() == 5 && viewer->motionRow() == 4; }));
    viewer->changeTimerSignals(true);
    EXPECT_EQ(countLines("[CodeEditerGroup::changeTimerSignals] connect pointerRealTime = true; "
                         "m_pointerRealTime = false"),
              1)
        << "switched on once";

    // The stop: the model holds the run pointer it was handed, the controller's motion row is
    // read once more and kept in the model.
    setControllerRows(6, 1);
    model->setRunPointer("T1", "M1", 6);
    RbParaModel::getInstance()->updateRobotStatus(statusrows::kMoveThreadRow, "0");
    EXPECT_FALSE(viewer->isPointerRealTime());
    EXPECT_EQ(viewer->runRow(), 6);
    EXPECT_EQ(viewer->motionRow(), 1);
    EXPECT_EQ(model->getMotionRow(), first + 1);

    // Running again, then hidden: the refresh goes off with the page.
    RbParaModel::getInstance()->updateRobotStatus(statusrows::kMoveThreadRow, "1");
    EXPECT_TRUE(viewer->isPointerRealTime());
    page_->hide();
    EXPECT_FALSE(viewer->isPointerRealTime());
}

TEST_F(UserPageTest, TheFactoryRowsBuildTheContainerPagesWithoutAColumn) {
    auto* io = qobject_cast<IOMian*>(InterfaceFactory::getInstance()->createInterface(3, -1, window()));
    auto* user = qobject_cast<UserMain*>(InterfaceFactory::getInstance()->createInterface(5, -1, window()));
    auto* single =
        qobject_cast<UserOperation*>(InterfaceFactory::getInstance()->createInterface(5, 0, window()));
    ASSERT_NE(io, nullptr);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(single, nullptr);
    delete single;
    ASSERT_EQ(user->pageStack()->count(), 1);
    EXPECT_NE(qobject_cast<UserOperation*>(user->pageStack()->widget(0)), nullptr);
    EXPECT_EQ(io->pageStack()->count(), 1);

    window()->show();
    EXPECT_TRUE(io->buttonGroup()->isHidden());
    EXPECT_EQ(io->buttonGroup()->managedCount(), 1) << "kept, with its entry";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(user->buttonGroup(), nullptr) << "deleted";
    EXPECT_EQ(user->pageStack()->currentIndex(), 0);
    clearTips();
}

}  // namespace
