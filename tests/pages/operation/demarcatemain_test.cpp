// The calibration menu and the wizard base, through the menu's factory and the tool wizard: the
// pages the factory makes, the exit question between the steps and step 0, the bar's texts by
// step, a link that stops running, the revise cycle of the parameter table, the wizard choice and
// the parameter table made at a wizard's first show.
#include <QStackedWidget>
#include <QStringList>
#include <iterator>
#include <vector>

#include "app/main/controller.h"
#include "calibrationfixture.h"
#include "pages/operation/autocaliwidget.h"
#include "pages/operation/demarcatemain.h"
#include "pages/operation/extaxiscaliwidget.h"
#include "pages/operation/partcaliwidget.h"
#include "pages/operation/toolcaliwidget.h"
#include "pages/operation/toolusertableview.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/robot.h"
#include "shell/interfacefactory.h"
#include "shell/pageplaceholder.h"
#include "widgets/basedynamicgroup.h"
#include "widgets/buttongroup.h"
#include "widgets/dynamicfloatmodel.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/labels/dottedlinelabel.h"
#include "widgets/tipwindow.h"

namespace {

class DemarcateMainTest : public CalibrationTest {
protected:
    void SetUp() override {
        CalibrationTest::SetUp();
        ASSERT_NE(buildMenu(), nullptr);
        wizard_ = toolWizard();
        ASSERT_NE(wizard_, nullptr);
        ASSERT_TRUE(wizard_->isVisible());
        drainCommands();
    }

    // Starts a calibration and walks to the step.
    void toStep(int step) {
        click(menu_->demarcateButton());
        ASSERT_EQ(wizard_->curStep(), 1);
        if (step != 1) {
            wizard_->selectStepButton(step);
        }
        ASSERT_EQ(wizard_->curStep(), step);
        drainCommands();
    }

    QString cell(int row, int column) const {
        return wizard_->paraTable()->model()->index(row, column).data().toString();
    }
    bool editCell(int row, int column, const QString& text) {
        ToolUserTableView* table = wizard_->paraTable();
        return table->model()->setData(table->model()->index(row, column), text, Qt::EditRole);
    }

    ToolCaliWidget* wizard_ = nullptr;
};

TEST(DemarcateFactoryRows, MenuAndTheFourWizardsAreReal) {
    QWidget parent;
    AbstractFactory* factory = InterfaceFactory::getInstance()->getFactory(4);
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<QWidget> tool(factory->create(4, 0, &parent));
    EXPECT_NE(qobject_cast<ToolCaliWidget*>(tool.get()), nullptr);
    std::unique_ptr<QWidget> ext(factory->create(4, 1, &parent));
    EXPECT_NE(qobject_cast<ExtAxisCaliWidget*>(ext.get()), nullptr);
    std::unique_ptr<QWidget> part(factory->create(4, 2, &parent));
    EXPECT_NE(qobject_cast<PartCaliWidget*>(part.get()), nullptr);
    std::unique_ptr<QWidget> automatic(factory->create(4, 3, &parent));
    EXPECT_NE(qobject_cast<AutoCaliWidget*>(automatic.get()), nullptr);
    const std::pair<QWidget*, const char*> exits[] = {{tool.get(), "tcpExit"},
                                                      {ext.get(), "extExit"},
                                                      {part.get(), "userExit"},
                                                      {automatic.get(), "selfExit"}};
    for (const auto& e : exits) {
        auto* wizard = qobject_cast<BaseDemarcate*>(e.first);
        ASSERT_NE(wizard, nullptr) << e.second;
        EXPECT_EQ(wizard->exitRegister(), QString::fromLatin1(e.second));
        EXPECT_EQ(qobject_cast<PlaceholderPage*>(e.first), nullptr) << e.second;
    }
    EXPECT_EQ(factory->create(4, 4, &parent), nullptr);
}

TEST_F(DemarcateMainTest, BuildsFourPagesUnderItsBarWithTheColumnHidden) {
    EXPECT_EQ(menu_->pageStack()->count(), 4);
    EXPECT_EQ(menu_->pageStack()->objectName(), QStringLiteral("SecondWidgetMain"));
    EXPECT_TRUE(menu_->buttonGroup()->isHidden());
    EXPECT_EQ(menu_->caliKindBox()->count(), 4);
    EXPECT_EQ(menu_->caliKindBox()->width(), 200);
    EXPECT_TRUE(menu_->topBar()->isVisible());
    EXPECT_FALSE(wizard_->bottomBar()->isVisible()) << "no bar on step 0";
    EXPECT_EQ(menu_->reviseButton()->text(), qobjectTr("open revise"));
    EXPECT_FALSE(menu_->affirmChangeButton()->isEnabled());
    EXPECT_TRUE(menu_->demarcateButton()->isEnabled());
    EXPECT_EQ(wizard_->paraTable()->model()->rowCount(), 19);
    EXPECT_EQ(wizard_->paraTable()->model()->columnCount(), 6);
    EXPECT_FALSE(wizard_->isTableEditable());
}

TEST_F(DemarcateMainTest, AWizardMakesItsTableAtItsFirstShowOnly) {
    for (int i = 1; i < menu_->pageStack()->count(); ++i) {
        QWidget* page = menu_->pageStack()->widget(i);
        auto* wizard = qobject_cast<BaseDemarcate*>(page);
        ASSERT_NE(wizard, nullptr) << i;
        EXPECT_FALSE(wizard->isBuilt()) << i;
        EXPECT_TRUE(page->findChildren<ToolUserTableView*>().isEmpty())
            << "no table before the first show; " << i;
    }
    menu_->caliKindBox()->setCurrentIndex(2);
    auto* part = qobject_cast<PartCaliWidget*>(menu_->pageStack()->currentWidget());
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(part->isBuilt());
    const QList<ToolUserTableView*> tables = part->findChildren<ToolUserTableView*>();
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables.first(), part->paraTable());
    EXPECT_GT(tables.first()->model()->rowCount(), 0);
}

// The left and right bar buttons by step, and where they lead.
TEST_F(DemarcateMainTest, BarButtonTextsFollowTheStep) {
    toStep(1);
    EXPECT_FALSE(menu_->topBar()->isVisible());
    EXPECT_EQ(wizard_->stepStack()->count(), 4);
    EXPECT_EQ(wizard_->stepArrows().size(), 3u);
    struct Case {
        int step;
        const char* left;
        const char* right;
    };
    const Case cases[] = {{1, "exit", "nextStep"}, {2, "lastStep", "nextStep"}, {3, "lastStep", "exit"}};
    for (const Case& c : cases) {
        wizard_->selectStepButton(c.step);
        ASSERT_EQ(wizard_->curStep(), c.step);
        EXPECT_EQ(wizard_->lastStepButton()->text(), qobjectTr(c.left)) << c.step;
        EXPECT_EQ(wizard_->nextStepButton()->text(), qobjectTr(c.right)) << c.step;
        EXPECT_EQ(wizard_->stepButtons()->managedAt(3)->isEnabled(), c.step == 3) << c.step;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(
                wizard_->stepArrows()[static_cast<std::size_t>(i)]->picturePath().endsWith("_black.svg"),
                i < c.step)
                << c.step << " " << i;
        }
    }
    // From step 2, back goes to step 1 and on to step 2 again; on step 1 back asks to exit.
    wizard_->selectStepButton(2);
    click(wizard_->lastStepButton());
    EXPECT_EQ(wizard_->curStep(), 1);
    wizard_->setResultStepEnabled(false);
    wizard_->nextStepButton()->setEnabled(true);
    click(wizard_->nextStepButton());
    EXPECT_EQ(wizard_->curStep(), 2);
    wizard_->selectStepButton(1);
    click(wizard_->lastStepButton());
    EXPECT_EQ(pendingTips(), 1);
    EXPECT_EQ(wizard_->curStep(), 1);
}

TEST_F(DemarcateMainTest, StepZeroFromStepTwoAsksCancelKeepsAffirmWritesTheExitOnce) {
    toStep(2);
    click(wizard_->stepButtons()->managedAt(0));
    ASSERT_EQ(pendingTips(), 1);
    EXPECT_EQ(wizard_->curStep(), 2);
    EXPECT_EQ(wizard_->stepStack()->currentIndex(), 2);
    ASSERT_TRUE(answerTip(false));
    EXPECT_EQ(wizard_->curStep(), 2);
    EXPECT_EQ(wizard_->stepButtons()->currentIndex(), 2);
    EXPECT_EQ(countMember(drainCommands(), "tcpExit"), 0);

    click(wizard_->stepButtons()->managedAt(0));
    ASSERT_EQ(pendingTips(), 1);
    ASSERT_TRUE(answerTip(true));
    EXPECT_EQ(pendingTips(), 0);
    EXPECT_EQ(wizard_->curStep(), 0);
    EXPECT_EQ(wizard_->stepStack()->currentIndex(), 0);
    EXPECT_FALSE(wizard_->bottomBar()->isVisible());
    EXPECT_TRUE(menu_->topBar()->isVisible());
    const std::vector<sim::AppliedCommand> sent = drainCommands();
    EXPECT_EQ(countMember(sent, "tcpExit"), 1);
    EXPECT_EQ(members(sent)["tcpExit"], "1");
}

// A link that stops running drops the wizard to step 0 and writes the exit, with no question,
// also on step 0.
TEST_F(DemarcateMainTest, LinkThatStopsRunningWritesTheExitWithoutAQuestion) {
    struct Case {
        int state;
        int step;
    };
    const Case cases[] = {{1, 2}, {0, 2}, {1, 0}};
    for (const Case& c : cases) {
        changeLink(2);
        if (c.step != 0) {
            toStep(c.step);
        }
        drainCommands();
        changeLink(c.state);
        EXPECT_EQ(pendingTips(), 0) << c.state;
        EXPECT_EQ(wizard_->curStep(), 0) << c.state;
        EXPECT_FALSE(wizard_->isEnabled()) << c.state;
        EXPECT_FALSE(menu_->buttonBox()->isEnabled()) << c.state;
        // A dropped link hands the write over; it arrives once the link is back.
        changeLink(2);
        EXPECT_GE(countMember(drainCommands(), "tcpExit"), 1) << c.state << " " << c.step;
        EXPECT_TRUE(menu_->buttonBox()->isEnabled());
    }
}

TEST_F(DemarcateMainTest, ReviseOpensTheTableAndAffirmWritesOneCommandPerArray) {
    click(menu_->reviseButton());
    EXPECT_TRUE(menu_->reviseOpen());
    EXPECT_TRUE(wizard_->isTableEditable());
    EXPECT_TRUE(menu_->affirmChangeButton()->isEnabled());
    EXPECT_FALSE(menu_->demarcateButton()->isEnabled());
    EXPECT_EQ(menu_->reviseButton()->text(), qobjectTr("colse revise"));

    ASSERT_TRUE(editCell(4, 0, QStringLiteral("12.5")));    // tool5 X, tcpCaliPara1st[24]
    ASSERT_TRUE(editCell(5, 2, QStringLiteral("-40.25")));  // tool6 Z, tcpCaliPara2nd[2]
    click(menu_->affirmChangeButton());
    EXPECT_FALSE(menu_->reviseOpen());
    EXPECT_FALSE(wizard_->isTableEditable());
    EXPECT_EQ(menu_->reviseButton()->text(), qobjectTr("open revise"));
    const std::vector<sim::AppliedCommand> sent = drainCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(commandMember(sent[0], "tcpCaliPara1st"), nullptr);
    EXPECT_NE(commandMember(sent[1], "tcpCaliPara2nd"), nullptr);
    EXPECT_DOUBLE_EQ(*sim_->number("tcpCaliPara1st", 24), 12.5);
    EXPECT_DOUBLE_EQ(*sim_->number("tcpCaliPara2nd", 2), -40.25);
    EXPECT_EQ(cell(4, 0), QStringLiteral("12.5"));

    // Not open: nothing is written.
    EXPECT_FALSE(wizard_->paraTable()->valueDynamicChange());
    EXPECT_TRUE(drainCommands().empty());
}

// The table shows two decimals; an edit of one frame sends only that frame's cell, so the others
// stay as calibrated, to the last bit of their floats, and a value the controller changed since an
// earlier confirm stays as the controller holds it.
TEST_F(DemarcateMainTest, AnEditOfOneFrameLeavesTheOthersInFullPrecision) {
    struct Case {
        const char* what;
        int wizard;  // the menu's choice
        const char* array;
    };
    const Case cases[] = {{"tool table", 0, "tcpCaliPara1st"}, {"workpiece table", 2, "userCaliPara1st"}};
    const float calibrated[] = {57.217284f, -0.528673f, -2.335314f, 0.123456f, -1.987654f, 179.999f};
    // Two confirms one after the other, each of one frame's X. Before each the controller holds
    // `held` from element `heldFrom` on, and the table shows its first value.
    struct Confirm {
        const char* what;
        int heldFrom;
        std::vector<double> held;
        int row;  // the frame edited; its X is element 6 * row
        const char* text;
        float written;
    };
    const Confirm confirms[] = {
        // Frame 2 (elements 6 to 11) as a calibration left it; frame 3 (12 to 17) is edited.
        {"first confirm", 6, std::vector<double>(std::begin(calibrated), std::end(calibrated)), 2, "12.5",
         12.5f},
        // A second confirm at once, of the next frame: the controller changed the first frame's X
        // in between, and the table shows its value. The value written here before is older than
        // the controller's and is not sent again with the next frame's.
        {"second confirm at once", 12, {57.217}, 3, "33", 33.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wizard != 0) {
            ASSERT_NE(openWizard<BaseDemarcate>(c.wizard), nullptr);
        }
        auto* wizard = qobject_cast<BaseDemarcate*>(menu_->pageStack()->currentWidget());
        ASSERT_NE(wizard, nullptr);
        ToolUserTableView* table = wizard->paraTable();
        QStringList shown;
        QObject watch;  // the connection ends with it
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, &watch,
                         [&shown](const TipDialogItem& item) { shown << item.title; });
        for (const Confirm& confirm : confirms) {
            SCOPED_TRACE(confirm.what);
            for (std::size_t i = 0; i < confirm.held.size(); ++i) {
                ASSERT_TRUE(
                    sim_->setNumber(c.array, confirm.held[i], confirm.heldFrom + static_cast<int>(i)));
            }
            tickAll();
            const int heldRow = confirm.heldFrom / 6;
            ASSERT_TRUE(waitFor([&] {
                tickAll();
                return table->model()->index(heldRow, 0).data().toString() == "57.22";
            })) << table->model()->index(heldRow, 0).data().toString().toStdString();
            drainCommands();
            shown.clear();
            click(menu_->reviseButton());
            ASSERT_TRUE(
                table->model()->setData(table->model()->index(confirm.row, 0), confirm.text, Qt::EditRole));
            click(menu_->affirmChangeButton());
            const std::vector<sim::AppliedCommand> sent = drainCommands();
            ASSERT_EQ(sent.size(), 1u);
            ASSERT_NE(commandMember(sent[0], c.array), nullptr);
            EXPECT_EQ(static_cast<float>(*sim_->number(c.array, 6 * confirm.row)), confirm.written);
            for (std::size_t i = 0; i < confirm.held.size(); ++i) {
                EXPECT_NEAR(*sim_->number(c.array, confirm.heldFrom + static_cast<int>(i)), confirm.held[i],
                            1e-4)
                    << "element " << confirm.heldFrom + static_cast<int>(i)
                    << " as the controller holds it; an older value written here is not sent again";
            }
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(static_cast<float>(*sim_->number(c.array, 6 + i)), calibrated[i])
                    << "element " << 6 + i;
            }
            // The one message says that the controller took the edit.
            ASSERT_TRUE(waitFor([] { return pendingTips() == 1; })) << pendingTips();
            EXPECT_EQ(shown, QStringList{qobjectTr("Parameters written")});
            TipWindow::getInstance()->clearDialogItems();
        }
    }
}

TEST_F(DemarcateMainTest, CloseReviseRestoresTheCellsAndBadTextsWriteNothing) {
    click(menu_->reviseButton());
    const QString before = cell(2, 1);
    ASSERT_TRUE(editCell(2, 1, QStringLiteral("77")));
    EXPECT_EQ(cell(2, 1), QStringLiteral("77"));
    click(menu_->reviseButton());
    EXPECT_EQ(cell(2, 1), before);
    EXPECT_TRUE(drainCommands().empty());

    // A text the cell cannot hold is refused with its reason, the cell named: sent, 99999999999
    // would reach the controller as 99999997952.
    click(menu_->reviseButton());
    const QString label =
        BaseDynamicGroup::rowLabel(*wizard_->paraTable()->rowOf(wizard_->paraTable()->model()->index(2, 1)));
    EXPECT_EQ(label, qobjectTr("tool3") + " " + qobjectTr("Y"));
    QStringList shown;
    QObject watch;  // the connection ends with it
    QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, &watch,
                     [&shown](const TipDialogItem& item) { shown << item.text; });
    const struct {
        const char* text;
        QString said;
    } bad[] = {
        {"abc", DynamicFloatModel::notNumberText(label, "abc")},
        {"", QString()},
        {"1e39", DynamicFloatModel::notNumberText(label, "1e39")},
        {"1e3", DynamicFloatModel::notNumberText(label, "1e3")},
        {"nan", DynamicFloatModel::notNumberText(label, "nan")},
        {"99999999999", DynamicFloatModel::precisionText(label, "99999999999")},
    };
    for (const auto& b : bad) {
        shown.clear();
        editCell(2, 1, QString::fromLatin1(b.text));
        EXPECT_EQ(cell(2, 1), before) << b.text;
        EXPECT_EQ(shown, b.said.isEmpty() ? QStringList() : QStringList{b.said}) << b.text;
    }
    TipWindow::getInstance()->clearDialogItems();
    shown.clear();
    click(menu_->affirmChangeButton());
    EXPECT_TRUE(drainCommands().empty());
    EXPECT_TRUE(shown.isEmpty()) << "nothing is reported taken";
}

TEST_F(DemarcateMainTest, LoginOrLinkDropClosesRevise) {
    click(menu_->reviseButton());
    editCell(0, 0, QStringLiteral("5"));
    emit Controller::getInstance()->update_user_login(QStringLiteral("engineer"));
    EXPECT_FALSE(menu_->reviseOpen());
    EXPECT_FALSE(wizard_->isTableEditable());
    EXPECT_EQ(menu_->reviseButton()->text(), qobjectTr("open revise"));
    EXPECT_NE(cell(0, 0), QStringLiteral("5"));

    click(menu_->reviseButton());
    ASSERT_TRUE(menu_->reviseOpen());
    changeLink(0);
    EXPECT_FALSE(menu_->reviseOpen());
    EXPECT_FALSE(menu_->buttonBox()->isEnabled());
    changeLink(2);
    EXPECT_TRUE(menu_->buttonBox()->isEnabled());
    EXPECT_FALSE(wizard_->isTableEditable());
    EXPECT_TRUE(menu_->demarcateButton()->isEnabled());
}

TEST_F(DemarcateMainTest, AutomaticWizardHidesTheButtonsOthersShowThem) {
    struct Case {
        int index;
        bool buttons;
    };
    const Case cases[] = {{3, false}, {1, true}, {2, true}, {3, false}, {0, true}};
    for (const Case& c : cases) {
        menu_->caliKindBox()->setCurrentIndex(c.index);
        EXPECT_EQ(menu_->buttonBox()->isVisible(), c.buttons) << c.index;
        EXPECT_EQ(menu_->pageStack()->currentIndex(), c.index);
    }
    EXPECT_EQ(countLines("[DemarcateMain::currentTextChanged] Serious error occurred in the menu result;"),
              0);
    // The revise state comes from the chosen wizard's table.
    click(menu_->reviseButton());
    ASSERT_TRUE(menu_->reviseOpen());
    menu_->caliKindBox()->setCurrentIndex(1);
    wizard_->setTableEditable(false);
    menu_->caliKindBox()->setCurrentIndex(0);
    EXPECT_FALSE(menu_->reviseOpen());
    EXPECT_EQ(menu_->reviseButton()->text(), qobjectTr("open revise"));
}

}  // namespace
