// The road of an order through the code editor page of the code menu: picked on the page's own add
// page, its point taken where the stand-in's robot stands, put into the module and compiled; an order
// row changed on the page's own change page, confirmed or not.
#include <QFile>
#include <QSignalSpy>
#include <QStackedWidget>
#include <functional>
#include <memory>

#include "app/main/controller.h"
#include "app/main/myapplication.h"
#include "editorpagefixture.h"
#include "pages/editor/addorderwidget.h"
#include "pages/editor/changeorderwidget.h"
#include "pages/editor/codeeditorwidget.h"
#include "pages/editor/codemain.h"
#include "pages/editor/ordercfgwidget.h"
#include "pages/editor/orderediter.h"
#include "pages/editor/orderediterbuttongroup.h"
#include "params/rbparamodel.h"
#include "robotlink/robotlinkholder.h"
#include "shell/interfacefactory.h"
#include "tests/program/filesizelimit.h"
#include "tests/support/taps.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/inputs/codecombobox.h"

namespace {

// The side panel's entries.
constexpr int kAddEntry = 2;
constexpr int kChangeEntry = 3;

class OrderRoadTest : public EditorPageTest {
protected:
    void SetUp() override {
        EditorPageTest::SetUp();
        project_->addThread("T2", false, {{"M2", "Func main2()\nEndfunc\n"}});
        RobotRaskModel::getInstance()->reloadProConfig();
        ASSERT_TRUE(project_->open());
        menu_.reset(
            qobject_cast<CodeMain*>(InterfaceFactory::getInstance()->createInterface(0, -1, window())));
        ASSERT_NE(menu_, nullptr);
        // The menu clears the flag until the main window shows; a shown main window sets it.
        MyApplication::loadMainWidget = true;
        // The window holds the whole menu, so that the side panel's entries are on the screen.
        window()->resize(1000, 700);
        menu_->resize(1000, 650);
        menu_->show();
        for (int i = 0; i < menu_->pageStack()->count() && page_ == nullptr; ++i) {
            page_ = qobject_cast<CodeeditorWidget*>(menu_->pageStack()->widget(i));
        }
        ASSERT_NE(page_, nullptr);
        menu_->openModule("project1", "T1", "M1");
        group_ = page_->codeEditerGroup();
        ASSERT_EQ(group_->editor()->toPlainText(), editorpage::kMovesAndIfModule);
        ASSERT_TRUE(waitFor([this] { return page_->isEnabled(); }));
        QObject::connect(tips(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { asked_.push_back(item); });
    }
    void TearDown() override {
        menu_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyApplication::loadMainWidget = true;
        EditorPageTest::TearDown();
    }
    // The cursor put into the row as a tap there puts it, the refresh it announces run.
    void onRow(int row) {
        touch(group_, row, 4);
        QCoreApplication::processEvents();
    }
    bool openEntry(int entry) {
        return testsupport::tap(group_->sidePanel()->buttonGroupWidget()->managedAt(entry));
    }
    QString moduleText() const { return group_->editor()->toPlainText(); }
    QString savedText() const {
        QFile file(group_->modulePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The add page on the order of the catalogue, picked from its class as a finger picks it.
    AddOrderWidget* pickOrder(const QString& name) {
        AddOrderWidget* add = group_->addOrderPage();
        int classIndex = -1;
        int position = -1;
        EXPECT_TRUE(OrderModel::getInstance()->findOrder(name, classIndex, position)) << name.toStdString();
        // The entry is on the panel's list; a panel still on the add page (a change that was not
        // saved leaves it there) is picked from at once.
        if (group_->sidePanel()->stackedWidget()->currentWidget() != add) {
            EXPECT_TRUE(openEntry(kAddEntry));
        }
        EXPECT_EQ(group_->sidePanel()->stackedWidget()->currentWidget(), add);
        testsupport::tap(add->tabRow()->managedAt(1));
        testsupport::tap(add->classList()->managedAt(classIndex));
        testsupport::tap(add->managedAt(classIndex)->managedAt(position));
        return add;
    }
    // The module with `row` put in front of row `at`.
    static QString withRow(int at, const QString& row) {
        QStringList rows = editorpage::kMovesAndIfModule.split('\n');
        rows.insert(at, row);
        return rows.join('\n');
    }
    static QString withRowReplaced(int at, const QString& row) {
        QStringList rows = editorpage::kMovesAndIfModule.split('\n');
        rows[at] = row;
        return rows.join('\n');
    }

    std::unique_ptr<CodeMain> menu_;
    CodeeditorWidget* page_ = nullptr;
    CodeEditerGroup* group_ = nullptr;
    std::vector<TipDialogItem> asked_;
};

TEST_F(OrderRoadTest, AMoveAddedFromTheAddPageTakesTheRobotsPointAndCompiles) {
    ASSERT_TRUE(sim_->setVariable("robCurrentPos", "[410.5, -20, 300.25, 180, 0, 90]"));
    ASSERT_EQ(cycle(), 50001);  // the link's cycle reads it into the image
    onRow(5);
    AddOrderWidget* add = pickOrder("MoveJ");
    ASSERT_EQ(add->stackedWidget()->currentIndex(), 2) << "the form";
    OrderCfgWidget* form = add->orderCfg();
    ASSERT_EQ(form->orderName(), "MoveJ");
    ASSERT_EQ(form->getOrderText(), "MoveJ P3, V5, Zone0, Tool0;") << "a new point proposed";
    ASSERT_TRUE(testsupport::tap(form->affirmButton()));
    // The point takes the position of a status read that began after the tap.
    const QString expected = withRow(6, "    MoveJ P3, V5, Zone0, Tool0;");
    ASSERT_TRUE(testsupport::waitFor([&] {
        cycle();
        return moduleText() == expected;
    })) << moduleText().toStdString();
    EXPECT_EQ(moduleText(), expected);
    EXPECT_EQ(savedText(), expected);
    EXPECT_TRUE(asked_.empty()) << "below a row that is no block's head: no question";
    EXPECT_EQ(add->stackedWidget()->currentIndex(), 0) << "back to the page's lists";
    EXPECT_EQ(ProgramDataModel::getInstance()
                  ->getJsonValue({"Points", "P3", "Value"}, 0)
                  .toList()
                  .value(0)
                  .toStringList(),
              QStringList({"410.5", "-20", "300.25", "180", "0", "90", "0", "0", "0", "0", "0", "0", "0", "0",
                           "0", "0", "0", "0"}));

    // The project compiles from what was saved, the new point with it.
    QSignalSpy compiled(ProgramDataModel::getInstance(), &ProgramDataModel::compileDone);
    EXPECT_TRUE(ProgramDataModel::getInstance()->compileCode(ProgramDataModel::CompileShowErrors));
    EXPECT_EQ(compiled.count(), 1);
    EXPECT_FALSE(ProgramDataModel::getInstance()->getCodeChange());
}

TEST_F(OrderRoadTest, BelowABlocksHeadTheOperatorIsAskedWhere) {
    const struct {
        const char* answer;
        int row;  // the cursor's row
        bool below;
        int at;  // where the order lands
    } cases[] = {
        {"above the first order", 1, false, 1},
        {"below the first order", 1, true, 2},
        {"above the If's body", 3, false, 3},
        {"below the If's body", 3, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(project_->writeModule("T1", "M1", editorpage::kMovesAndIfModule));
        menu_->openModule("project1", "T1", "M1");
        asked_.clear();
        onRow(c.row);
        pickOrder("Retry");
        ASSERT_EQ(asked_.size(), 1u);
        EXPECT_EQ(asked_[0].text, qobjectTr("Add order above or below?"));
        EXPECT_EQ(moduleText(), editorpage::kMovesAndIfModule) << "nothing before the answer";
        ASSERT_TRUE(testsupport::answerTip(c.below));
        const QString indent = c.row == 3 ? "        " : "    ";
        EXPECT_EQ(moduleText(), withRow(c.at, indent + "Retry;"));
        EXPECT_EQ(savedText(), moduleText());
    }
}

// "Above" is one of the two answers, not a way out: when the program clears the open question (the
// link drops, the robot's mode changes) the order goes nowhere and nothing is written or sent. The
// servo key clears nothing: the question stays for its answer, and nothing is added meanwhile.
TEST_F(OrderRoadTest, AQuestionTheProgramClearsAddsNothing) {
    const struct {
        const char* what;
        std::function<void()> clear;
        bool clears;
    } cases[] = {
        {"link drop", [] { emit Controller::getInstance()->update_network_status(TCPState_NotConnect); },
         true},
        {"robot mode", [] { emit RbParaModel::getInstance()->changeRobotMode(RobotModeManual); }, true},
        {"motor state", [] { emit RbParaModel::getInstance()->changeRobotMotorSate(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(project_->writeModule("T1", "M1", editorpage::kMovesAndIfModule));
        menu_->openModule("project1", "T1", "M1");
        asked_.clear();
        onRow(1);
        pickOrder("Retry");
        ASSERT_EQ(asked_.size(), 1u);
        ASSERT_EQ(asked_[0].text, qobjectTr("Add order above or below?"));
        ASSERT_TRUE(tips()->isVisible());
        sim_->clearCommands();
        c.clear();
        QCoreApplication::processEvents();
        if (c.clears) {
            EXPECT_EQ(tips()->dialogCount(), 0) << "the question is gone";
        } else {
            EXPECT_EQ(tips()->dialogCount(), 1) << "the question stays";
            EXPECT_TRUE(tips()->isVisible());
        }
        EXPECT_EQ(moduleText(), editorpage::kMovesAndIfModule);
        EXPECT_EQ(savedText(), editorpage::kMovesAndIfModule) << "the module file as it was";
        EXPECT_EQ(commandsAfterIdleCycles(), 0u) << "nothing sent";
        tips()->clearDialogItems();
    }
}

TEST_F(OrderRoadTest, TheChangePageReplacesExactlyItsRowOnlyWhenAffirmed) {
    onRow(1);
    ASSERT_TRUE(openEntry(kChangeEntry));
    ChangeOrderWidget* change = group_->changeOrderPage();
    ASSERT_EQ(group_->sidePanel()->stackedWidget()->currentWidget(), change);
    OrderCfgWidget* form = change->orderCfg();
    ASSERT_EQ(form->orderName(), "MoveL");
    // While the form is shown it follows the cursor, once the refresh has returned.
    onRow(5);
    EXPECT_EQ(form->orderName(), "MoveC");
    onRow(1);
    ASSERT_EQ(form->orderName(), "MoveL");
    ASSERT_FALSE(form->visibleCombos().empty());
    form->visibleCombos().front()->setCurrentText("P2", true);

    for (const bool affirm : {false, true}) {
        SCOPED_TRACE(affirm);
        asked_.clear();
        ASSERT_TRUE(testsupport::tap(form->affirmButton()));
        ASSERT_EQ(asked_.size(), 1u);
        EXPECT_EQ(asked_[0].type, 4);
        EXPECT_EQ(asked_[0].title, qobjectTr("Change") + qobjectTr("Order"));
        EXPECT_EQ(asked_[0].text, qobjectTr("Are you sure to modify the instruction?"));
        EXPECT_EQ(moduleText(), editorpage::kMovesAndIfModule) << "nothing before the answer";
        ASSERT_TRUE(testsupport::answerTip(affirm));
        QCoreApplication::processEvents();
    }
    const QString expected = withRowReplaced(1, "    MoveL P2, V200, Zone0, Tool0;");
    EXPECT_EQ(moduleText(), expected);
    EXPECT_EQ(savedText(), expected);
    EXPECT_EQ(group_->sidePanel()->stackedWidget()->currentIndex(), 0) << "the panel's list again";
}

TEST_F(OrderRoadTest, APositionTheControllerRefusesAddsNothing) {
    onRow(5);
    OrderCfgWidget* form = pickOrder("MoveJ")->orderCfg();
    ASSERT_EQ(form->orderName(), "MoveJ");
    // The controller refuses every exchange for longer than the bound within which the link
    // vouches for the position it holds.
    MurakRobot::RobotLinkHolder& holder = MurakRobot::RobotLinkHolder::getInstance();
    holder.setScreenBounds(MurakRobot::RobotLinkHolder::kDefaultSlowReplyMs, 100);
    sim_->setFault(sim::Fault::ExceptionReply, true);
    ASSERT_TRUE(cycleUntil([&holder] { return !holder.valuesCurrent(); }));
    ASSERT_TRUE(testsupport::tap(form->affirmButton()));
    // No status read goes through after the tap within the bound: the point is refused.
    ASSERT_TRUE(testsupport::waitFor([&] {
        cycle();
        return !asked_.empty();
    }));
    sim_->setFault(sim::Fault::ExceptionReply, false);
    holder.setScreenBounds(0, 0);
    ASSERT_EQ(cycle(), 50001);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].type, 5);
    EXPECT_EQ(moduleText(), editorpage::kMovesAndIfModule);
    EXPECT_EQ(savedText(), editorpage::kMovesAndIfModule);
    EXPECT_FALSE(ProgramDataModel::getInstance()->getJsonValue({"Points", "P3"}, 0).isValid());
    EXPECT_EQ(group_->addOrderPage()->stackedWidget()->currentIndex(), 2) << "the form kept";
    // Once the controller answers, the same form adds the order.
    ASSERT_TRUE(testsupport::answerTip(true));
    ASSERT_TRUE(testsupport::tap(form->affirmButton()));
    ASSERT_TRUE(testsupport::waitFor([&] {
        cycle();
        return moduleText() == withRow(6, "    MoveJ P3, V5, Zone0, Tool0;");
    })) << moduleText().toStdString();
    EXPECT_TRUE(ProgramDataModel::getInstance()->getJsonValue({"Points", "P3"}, 0).isValid());
}

TEST_F(OrderRoadTest, AnOrderTheDiskCannotTakeIsReported) {
    onRow(5);
    {
        FileSizeLimit full(editorpage::kMovesAndIfModule.toUtf8().size() + 4);
        pickOrder("Retry");
    }
    const QString shown = withRow(6, "    Retry;");
    EXPECT_EQ(moduleText(), shown);
    EXPECT_EQ(savedText(), editorpage::kMovesAndIfModule) << "the module on file kept whole";
    ASSERT_EQ(asked_.size(), 1u) << "the operator is told";
    EXPECT_EQ(asked_[0].type, 5);
    EXPECT_EQ(asked_[0].title, qobjectTr("Save module file"));
    EXPECT_EQ(asked_[0].text, qobjectTr("Save module file fail; the change is not on file."));
    ASSERT_TRUE(testsupport::answerTip(true));
    // With room again the next change saves the whole text.
    pickOrder("Retry");
    EXPECT_EQ(moduleText(), withRow(6, "    Retry;\n    Retry;"));
    EXPECT_EQ(savedText(), moduleText());
    EXPECT_EQ(asked_.size(), 1u);
}

}  // namespace
