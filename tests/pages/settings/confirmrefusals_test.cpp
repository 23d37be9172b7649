// A confirm on a settings or welding page that changes nothing says why, in the operator's
// language, naming what it is about: the welding pages without a variable of their type or on a
// full disk, the hand wheel's untouched affirm, its write the controller refused and its write
// under a dropped link, the power page's choice boxes on the virtual pendant, the controller
// clock refused. In every case the
// stand-in and the disk keep what they held, and what the page shows is what is stored.
#include <QFile>
#include <QStackedWidget>
#include <QTextEdit>
#include <functional>

#include "app/core/globalconfig.h"
#include "pages/settings/adjustwidget.h"
#include "pages/settings/handpulseconfigmodel.h"
#include "pages/settings/handpulseconfigview.h"
#include "pages/settings/handpulsewidget.h"
#include "pages/settings/powerwidget.h"
#include "pages/settings/timeandlanguage.h"
#include "pages/settings/weldparatableview.h"
#include "params/linkoutcomes.h"
#include "processfixture.h"
#include "program/model/programdatamodel.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/linklayout.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "sim/controllersim.h"
#include "tests/program/filesizelimit.h"
#include "widgets/dialogs/createdialogs.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/inputs/templatelineedit.h"
#include "widgets/tipwindow.h"

namespace {

constexpr int kHandWheelPage = 9;
constexpr int kTimePage = 6;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ConfirmRefusalsTest : public ProcessPagesTest {
protected:
    void TearDown() override {
        sim_->clearRefusals();
        ProcessPagesTest::TearDown();
    }

    // One pass of the link's cycle, as the link thread makes it, then the GUI's turn.
    bool cycleUntil(const std::function<bool()>& condition) {
        return waitFor([&] {
            robot_->cmdMgr()->pump();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    // The command mailbox answers every write with an exception: the controller refuses.
    void refuseCommands() {
        sim_->refuseWrites(
            MurakRobot::Layout::kArea, MurakRobot::Layout::kCommandRegister,
            MurakRobot::Layout::kCommandRegister + MurakRobot::Layout::kCommandMailboxSize / 2 - 1, 0);
    }
    QString dataFile() const { return project_->projectPath() + "/Data.json"; }

    AdjustWidget* weldPage() {
        auto* page = qobject_cast<AdjustWidget*>(buildWeldPage(0));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
        }
        return page;
    }
    HandPulseWidget* handWheelPage() {
        robot_->cmdMgr()->pump();
        auto* page = qobject_cast<HandPulseWidget*>(buildPage(kHandWheelPage));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
            page->selectTab(HandPulseWidget::PulseTab);
            QCoreApplication::processEvents();
            drainCommands();
            sim_->clearCommands();
        }
        return page;
    }
    static void edit(QAbstractItemModel* model, int row, int column, const QString& text) {
        model->setData(model->index(row, column), text, Qt::EditRole);
    }
    static QPushButton* pageButton(BaseSetWidget* page, const char* text) {
        return buttonText(page->tabStack()->currentWidget(), text);
    }
};

// What each confirm says, and that neither the stand-in nor the disk saw anything of it.
TEST_F(ConfirmRefusalsTest, AConfirmThatChangesNothingSaysWhy) {
    struct Case {
        const char* name;
        // What the project holds before the page opens.
        std::function<void()> prepare;
        // Makes the confirm as the operator does and returns the message it must show.
        std::function<QString()> confirm;
        // What the page shows afterwards is what is stored.
        std::function<void()> shown;
    };
    AdjustWidget* weld = nullptr;
    HandPulseWidget* wheel = nullptr;
    // The hand wheel's filter changed and affirmed while `fault` stands, mended once the message
    // is up; the message of a write that did not land.
    const auto wheelWriteFails = [&](std::function<void()> fault, std::function<void()> mend, bool linkLost) {
        return [&, fault, mend, linkLost] {
            wheel = handWheelPage();
            edit(wheel->configView()->configModel(), HandPulseConfigModel::kFilterRow, 1, "12");
            fault();
            EXPECT_TRUE(click(pageButton(wheel, "affirm change")));
            EXPECT_TRUE(cycleUntil([] { return pendingTips() > 0; }));
            mend();
            return LinkOutcomes::notWrittenText(HandPulseWidget::settingsName(), ResultCode::LinkWriteFailed,
                                                linkLost);
        };
    };
    // A choice of the power page on the virtual pendant: taken back, and the caption named.
    const auto powerBoxCase = [this](const char* name, DynamicComboBox* (PowerWidget::*boxOf)() const,
                                     QString (*caption)()) {
        return Case{name, [] {},
                    [this, boxOf, caption] {
                        auto* power = new PowerWidget(window());
                        power->show();
                        DynamicComboBox* box = (power->*boxOf)();
                        const QString inForce = box->currentText();
                        box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
                        EXPECT_EQ(box->currentText(), inForce) << "taken back";
                        return PowerWidget::refusalText() + "\n" +
                               qobjectTr("The %1 stays at %2.").arg(caption(), inForce);
                    },
                    [] {}};
    };
    const Case cases[] = {
        {"weld: affirm without a variable of the type", [] {},
         [&] {
             weld = weldPage();
             WeldParaTableView* table = weld->table(AdjustWidget::WeldKind);
             edit(table->model(), 0, WeldParaTableView::CurrentColumn, "12");
             EXPECT_TRUE(click(pageButton(weld, "affirm change")));
             return table->noVariableText();
         },
         [&] {
             WeldParaTableView* table = weld->table(AdjustWidget::WeldKind);
             EXPECT_EQ(table->itemText(0, 1), "12") << "the typed value stays";
             EXPECT_EQ(table->model()->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(),
                       QColor(Qt::red))
                 << "marked as not stored";
         }},
        {"weld: restore default without a variable of the type", [] {},
         [&] {
             weld = weldPage();
             EXPECT_TRUE(click(pageButton(weld, "restore default")));
             return qobjectTr("There is no %1 variable whose values could be restored; nothing was changed.")
                 .arg("Welddata");
         },
         [&] {
             EXPECT_EQ(weld->table(AdjustWidget::WeldKind)->columnValues(1), (QStringList{"", "", "", "0"}))
                 << "no defaults shown as if stored";
         }},
        {"weld: restore default on a full disk",
         [&] {
             EXPECT_TRUE(addVariable("Welddata", "wd1", {"10", "100", "1", "2"}));
         },
         [&] {
             weld = weldPage();
             EXPECT_TRUE(click(pageButton(weld, "restore default")));
             EXPECT_EQ(
                 newestTipText(),
                 qobjectTr("Do you want to restore the initial value of variable %1 to its default settings?")
                     .arg("wd1"));
             const FileSizeLimit full(64);
             EXPECT_TRUE(answerTip(true));
             return qobjectTr(
                        "The values of %1 were not stored: the project's file of %2 variables could not "
                        "be written.")
                 .arg("wd1", "Welddata");
         },
         [&] {
             EXPECT_EQ(weld->table(AdjustWidget::WeldKind)->columnValues(1),
                       (QStringList{"10", "100", "1", "2"}))
                 << "the stored values, not the defaults";
             EXPECT_EQ(model_->getVarInitValueList("wd1", "Welddata"), (QStringList{"10", "100", "1", "2"}));
         }},
        {"weld: affirm on a full disk",
         [&] {
             if (!model_->isVarOfType("wd1", "Welddata")) {
                 EXPECT_TRUE(addVariable("Welddata", "wd1", {"10", "100", "1", "2"}));
             }
         },
         [&] {
             weld = weldPage();
             WeldParaTableView* table = weld->table(AdjustWidget::WeldKind);
             edit(table->model(), 0, WeldParaTableView::CurrentColumn, "12");
             const FileSizeLimit full(64);
             EXPECT_TRUE(click(pageButton(weld, "affirm change")));
             return qobjectTr(
                        "The values of %1 were not stored: the project's file of %2 variables could not "
                        "be written.")
                 .arg("wd1", "Welddata");
         },
         [&] {
             WeldParaTableView* table = weld->table(AdjustWidget::WeldKind);
             EXPECT_EQ(table->itemText(0, 1), "12") << "the typed value stays";
             EXPECT_EQ(table->model()->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(),
                       QColor(Qt::red))
                 << "marked as not stored";
             EXPECT_EQ(model_->getVarInitValueList("wd1", "Welddata"), (QStringList{"10", "100", "1", "2"}));
         }},
        {"hand wheel: affirm without a change", [] {},
         [&] {
             wheel = handWheelPage();
             EXPECT_TRUE(click(pageButton(wheel, "affirm change")));
             return qobjectTr("No value was changed; nothing was written.");
         },
         [] {}},
        {"hand wheel: a write the controller refuses", [] {},
         wheelWriteFails([&] { refuseCommands(); }, [] {}, false),
         [&] {
             EXPECT_TRUE(wheel->configView()->valueCache().isEmpty());
             EXPECT_EQ(wheel->configView()->shownValues().value(0), "7") << "the controller's filter again";
         }},
        {"hand wheel: the link drops at the tap", [] {},
         wheelWriteFails([&] { sim_->setFault(sim::Fault::DropConnection, true); },
                         [&] { sim_->setFault(sim::Fault::DropConnection, false); }, true),
         [&] {
             setLinkState(2);
             EXPECT_TRUE(wheel->configView()->valueCache().isEmpty());
             EXPECT_TRUE(cycleUntil([&] { return wheel->configView()->shownValues().value(0) == "7"; }))
                 << "the controller's filter again";
         }},
        powerBoxCase("power: the screen-time box on the virtual pendant", &PowerWidget::screenTimeBox,
                     PowerWidget::screenTimeCaption),
        powerBoxCase("power: a screen box on the virtual pendant", &PowerWidget::luminanceBox,
                     PowerWidget::luminanceCaption),
        {"time: the controller refuses its clock", [] {},
         [&] {
             auto* page = qobject_cast<TimeAndLanguage*>(buildPage(kTimePage));
             page->show();
             EXPECT_TRUE(click(page->changeTimeButton()));
             refuseCommands();
             page->timeDialog()->save();
             EXPECT_TRUE(cycleUntil([] { return pendingTips() > 0; }));
             return qobjectTr("The controller clock could not be set.") + "\n" +
                    LinkOutcomes::reasonText(ResultCode::LinkWriteFailed);
         },
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sim_->setNumber("handWheelFilter", 7));
        ASSERT_TRUE(sim_->setVariable("handWheelStep", "[0.2,0.3,0.4]"));
        c.prepare();
        const QByteArray data = fileBytes(dataFile());
        const QByteArray config = fileBytes(GlobalConfig::getInstance()->filePath());
        TipWindow::getInstance()->clearDialogItems();
        sim_->clearCommands();
        const QString said = c.confirm();
        ASSERT_EQ(pendingTips(), 1) << "one message, and no question before it";
        EXPECT_EQ(newestTipText().toStdString(), said.toStdString());
        sim_->clearRefusals();
        c.shown();
        for (int i = 0; i < 5; ++i) {
            robot_->cmdMgr()->pump();
        }
        EXPECT_TRUE(sim_->commands().empty())
            << "the stand-in took " << sim_->commands().size() << " commands";
        EXPECT_EQ(sim_->number("handWheelFilter").value_or(-1), 7);
        EXPECT_EQ(fileBytes(dataFile()), data) << "Data.json is as it was";
        EXPECT_EQ(fileBytes(GlobalConfig::getInstance()->filePath()), config) << "config.json is as it was";
        TipWindow::getInstance()->clearDialogItems();
        delete weld;
        weld = nullptr;
        delete wheel;
        wheel = nullptr;
    }
}

// The hand wheel's affirm writes what the operator changed and the rest exactly as the
// controller holds it: a step of 0.125 shown as 0.13 goes back as 0.125, a step of 0 from the
// controller is no refused entry when its editor closes untouched.
TEST_F(ConfirmRefusalsTest, TheHandWheelSendsItsUntouchedValuesAsTheControllerHoldsThem) {
    ASSERT_TRUE(sim_->setNumber("handWheelFilter", 7));
    ASSERT_TRUE(sim_->setVariable("handWheelStep", "[0.125,0,0.4]"));
    HandPulseWidget* page = handWheelPage();
    ASSERT_NE(page, nullptr);
    HandPulseConfigView* view = page->configView();
    EXPECT_EQ(view->shownValues(), (QStringList{"7", "0.13", "0", "0.4"}));
    TipWindow::getInstance()->clearDialogItems();
    edit(view->configModel(), 3, 1, "0");  // the editor of the 0 step closed as it was
    EXPECT_EQ(pendingTips(), 0);
    edit(view->configModel(), HandPulseConfigModel::kFilterRow, 1, "12");
    ASSERT_TRUE(click(pageButton(page, "affirm change")));
    drainCommands();
    EXPECT_EQ(sim_->number("handWheelFilter").value_or(-1), 12);
    EXPECT_FLOAT_EQ(static_cast<float>(sim_->number("handWheelStep", 0).value_or(-1)), 0.125f);
    EXPECT_EQ(sim_->number("handWheelStep", 1).value_or(-1), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(sim_->number("handWheelStep", 2).value_or(-1)), 0.4f);
    EXPECT_EQ(pendingTips(), 0) << "the table shows what was written";
}

}  // namespace
