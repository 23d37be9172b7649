// The I/O page from the I/O menu's factory: the panel, extended and pendant-key tables, forcing and
// simulating through taps, notes cut to what the controller keeps, the locked state, the filter and
// the pendant keys, over the real program-data model and the stand-in.
#include <QBrush>
#include <QIcon>
#include <QSignalSpy>
#include <QTextEdit>
#include <functional>

#include "app/core/globaltimermodel.h"
#include "app/main/linuxmatrixkey.h"
#include "app/main/myapplication.h"
#include "iopagesfixture.h"
#include "params/rbparamodel.h"
#include "program/image/program.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "tests/support/taps.h"
#include "widgets/buttongroup.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/inputs/dynamiccombobox.h"
#include "widgets/tipwindow.h"

namespace {

QStringList names(const IOTableView* table) {
    return table->columnTexts(IOTableView::NameColumn);
}

QStringList sequence(const QString& prefix, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << prefix + QString::number(i, 8);
    }
    return list;
}

void tick500() {
    emit GlobalTimerModel::getInstance()->timer500_signals();
}

class IOPageTest : public IOPagesTest {
protected:
    // Cycles the link, as its thread would, with the event loop turning for the results the link
    // hands back, until the condition holds; false when it did not by the shared deadline.
    bool forceSettles(const std::function<bool()>& condition) {
        return cycleUntil([&condition] {
            QCoreApplication::processEvents();
            return condition();
        });
    }
};

TEST_F(IOPageTest, OnlyThePanelTableIsBuiltAtFirstAndEachTableHasItsRows) {
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tabRow()->managedCount(), 3);
    EXPECT_EQ(page->managedCount(), 1);
    EXPECT_EQ(page->tableOfTab(IOAdminWidget::ExtendTab), nullptr);
    EXPECT_EQ(page->tableOfTab(IOAdminWidget::SystemTab), nullptr);

    IOTableView* panel = page->tableOfTab(IOAdminWidget::RealityTab);
    EXPECT_EQ(panel->rowCount(), 30);
    EXPECT_EQ(names(panel), sequence("X", 14) + sequence("Y", 16));
    EXPECT_EQ(names(panel).mid(8, 6), (QStringList{"X10", "X11", "X12", "X13", "X14", "X15"}));
    EXPECT_EQ(names(panel).last(), "Y17");
    EXPECT_EQ(panel->managedCount(), 14);
    EXPECT_NE(panel->switchOfRow(13), nullptr);
    EXPECT_EQ(panel->switchOfRow(14), nullptr) << "outputs have no emulate switch";
    EXPECT_EQ(panel->itemText(14, IOTableView::TypeColumn), IOTableView::tr("DO"));
    EXPECT_EQ(panel->standardModel()->columnCount(), 5);

    IOTableView* system = openTab(page, IOAdminWidget::SystemTab);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(page->tableOfTab(IOAdminWidget::ExtendTab), nullptr);
    EXPECT_EQ(system->standardModel()->columnCount(), 4);
    ASSERT_EQ(system->rowCount(), 21);
    EXPECT_EQ(system->itemText(0, 0), "TPDI1");
    EXPECT_EQ(system->itemText(20, 0), "TPDI21");
    EXPECT_FALSE(system->standardModel()->item(20, 0)->icon().isNull());
    EXPECT_EQ(system->managedCount(), 0);
    EXPECT_EQ(system->standardModel()->item(3, 1)->textAlignment(), Qt::AlignCenter);

    IOTableView* extended = openTab(page, IOAdminWidget::ExtendTab);
    ASSERT_NE(extended, nullptr);
    EXPECT_EQ(extended->rowCount(), 0) << "the stand-in reports no modules";
}

TEST_F(IOPageTest, ExtendedRowsFollowTheControllersModulesAndResetTheFilter) {
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    IOTableView* extended = openTab(page, IOAdminWidget::ExtendTab);
    ASSERT_NE(extended, nullptr);
    page->filter()->setCurrentIndex(IOAdminWidget::InputFilter);

    RbParaModel* params = RbParaModel::getInstance();
    params->updateExtendedIO(0);  // the model's list starts as the stand-in's: none

    // Module 1: 8 inputs and 8 outputs; module 2: 16 inputs.
    ASSERT_TRUE(sim_->setVariable("externIO", "[526336,4096,0]"));
    ASSERT_TRUE(waitFor([this, params] {
        robot_->cmdMgr()->pump();
        return params->readExtendedIO().size() == 2;
    }));
    ASSERT_TRUE(params->updateExtendedIO(0));
    EXPECT_EQ(names(extended), sequence("X1_", 8) + sequence("X2_", 16) + sequence("Y1_", 8));
    EXPECT_EQ(names(extended).value(16), "X2_10");
    EXPECT_EQ(extended->inSignalNum(), 24);
    EXPECT_EQ(extended->managedCount(), 24);
    EXPECT_EQ(page->filter()->currentIndex(), IOAdminWidget::AllFilter)
        << "a new module list resets the filter";

    // The same totals over other modules change nothing.
    extended->changeExtendedIO({{1, 16, 0}, {2, 8, 8}});
    EXPECT_EQ(names(extended).value(8), "X2_0");
    extended->changeExtendedIO({});
    EXPECT_EQ(extended->rowCount(), 0);
    EXPECT_EQ(extended->managedCount(), 0);
    ASSERT_TRUE(sim_->setVariable("externIO", "[0]"));
    robot_->cmdMgr()->pump();
    params->updateExtendedIO(0);
}

// Taps on value cells: only a second tap on the same cell toggles it, an input only while it is
// simulated, a pendant key never.
TEST_F(IOPageTest, ASecondTapOnTheSameValueCellForcesIt) {
    // The signals are known to the controller, so a force is a write it takes.
    ASSERT_EQ(model_->syncVariableBaseInfo(-1), 50001);
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    IOTableView* panel = page->tableOfTab(IOAdminWidget::RealityTab);
    IOTableView* system = openTab(page, IOAdminWidget::SystemTab);
    ASSERT_NE(system, nullptr);
    struct Case {
        const char* what;
        int tab;
        QVector<int> taps;  // rows whose value cell is tapped, in order
        int row;
        const char* shown;
        int emitted;
    };
    const Case cases[] = {
        {"first tap", IOAdminWidget::RealityTab, {20}, 20, "false", 0},
        {"second tap on it", IOAdminWidget::RealityTab, {21, 21}, 21, "true", 1},
        {"third tap toggles back", IOAdminWidget::RealityTab, {22, 22, 22}, 22, "false", 2},
        {"another cell between", IOAdminWidget::RealityTab, {23, 24, 23}, 23, "false", 0},
        {"input not simulated", IOAdminWidget::RealityTab, {1, 1}, 1, "false", 0},
        {"pendant key", IOAdminWidget::SystemTab, {4, 4}, 4, "false", 0},
    };
    for (const Case& c : cases) {
        IOTableView* table = openTab(page, c.tab);
        ASSERT_NE(table, nullptr);
        tapCell(table, 0, IOTableView::NoteColumn);  // a neutral tap first
        QSignalSpy spy(table, &IOTableView::changeIOValue);
        for (int row : c.taps) {
            tapCell(table, row, IOTableView::ValueColumn);
        }
        EXPECT_EQ(table->itemText(c.row, IOTableView::ValueColumn), c.shown) << c.what;
        EXPECT_EQ(spy.count(), c.emitted) << c.what;
    }
    EXPECT_EQ(panel->standardModel()->item(21, 1)->foreground().color(), QColor(Qt::green));

    // Simulated, an input can be forced.
    openTab(page, IOAdminWidget::RealityTab);
    QSignalSpy simulated(panel, &IOTableView::clickSimulatedSwitch);
    testsupport::tap(panel->switchOfRow(1));
    ASSERT_EQ(simulated.count(), 1);
    EXPECT_EQ(simulated.at(0).at(0).toString(), "X1");
    EXPECT_TRUE(simulated.at(0).at(1).toBool());
    EXPECT_TRUE(panel->switchOfRow(1)->getSwitch());
    EXPECT_EQ(model_->getIOValueList("X1").value(3), "1");
    tapCell(panel, 2, IOTableView::ValueColumn);
    tapCell(panel, 1, IOTableView::ValueColumn);
    tapCell(panel, 1, IOTableView::ValueColumn);
    EXPECT_EQ(panel->itemText(1, IOTableView::ValueColumn), "true");
    // The file's row follows once the link thread's write went through.
    EXPECT_TRUE(forceSettles([this] { return model_->getIOValueList("X1").value(0) == "1"; }));
}

TEST_F(IOPageTest, AForcedOutputReachesTheControllerAndTheThirdTickShowsItsValue) {
    ASSERT_EQ(model_->syncVariableBaseInfo(-1), 50001);
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    IOTableView* panel = page->tableOfTab(IOAdminWidget::RealityTab);
    const int y3 = 14 + 3;
    tapCell(panel, y3, IOTableView::ValueColumn);
    tapCell(panel, y3, IOTableView::ValueColumn);
    EXPECT_EQ(panel->skipRefreshCount(), 2);
    EXPECT_TRUE(forceSettles([this] { return sim_->signalValue(sim::SignalKind::Y, "Y3") == 1; }));

    // The controller turns it off again.
    ASSERT_TRUE(sim_->setSignalValue(sim::SignalKind::Y, "Y3", 0));
    MurakRobot::Program::getInstance()->readVarImage();
    for (int tick = 1; tick <= 2; ++tick) {
        tick500();
        EXPECT_EQ(panel->itemText(y3, IOTableView::ValueColumn), "true") << "tick " << tick << " is skipped";
    }
    tick500();
    EXPECT_EQ(panel->itemText(y3, IOTableView::ValueColumn), "false");

    // A write the controller refuses: the cell keeps the controller's value and the operator is
    // told which signal was not forced.
    sim_->refuseWrites(136, 0, 0xFFFFFF, 0);
    TipWindow* tip = TipWindow::getInstance();
    tip->clearDialogItems();
    tapCell(panel, y3, IOTableView::ValueColumn);
    ASSERT_TRUE(forceSettles([tip] { return tip->dialogCount() > 0; }));
    EXPECT_EQ(panel->itemText(y3, IOTableView::ValueColumn), "false");
    EXPECT_EQ(sim_->signalValue(sim::SignalKind::Y, "Y3"), 0);
    ASSERT_EQ(tip->dialogCount(), 1);
    const QString shown = tip->findChild<QTextEdit*>()->toPlainText();
    EXPECT_TRUE(shown.contains("Y3")) << shown.toStdString();
    EXPECT_EQ(shown, trIn("IOTableView", "%1 was not forced: %2")
                         .arg("Y3", trIn("IOTableView", "the controller did not take the write")));
    tip->clearDialogItems();
    for (int tick = 0; tick < 3; ++tick) {
        tick500();
    }
    EXPECT_EQ(panel->itemText(y3, IOTableView::ValueColumn), "false");
}

// The force is the link thread's errand: the tap returns before any exchange (no link thread runs
// here, so the write waits for the next cycle), the cell shows the value asked for meanwhile, and
// the value lands at the controller with that cycle. A force the link loses on the way puts the
// cell back and says why.
TEST_F(IOPageTest, AForceReturnsBeforeItsExchangeAndLandsWithTheNextCycle) {
    ASSERT_EQ(model_->syncVariableBaseInfo(-1), 50001);
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    IOTableView* panel = page->tableOfTab(IOAdminWidget::RealityTab);
    const int y4 = 14 + 4;
    const int y5 = 14 + 5;
    ASSERT_EQ(sim_->signalValue(sim::SignalKind::Y, "Y4"), 0);
    ASSERT_EQ(sim_->signalValue(sim::SignalKind::Y, "Y5"), 0);
    tapCell(panel, y4, IOTableView::ValueColumn);
    tapCell(panel, y4, IOTableView::ValueColumn);
    EXPECT_EQ(panel->itemText(y4, IOTableView::ValueColumn), "true");
    EXPECT_EQ(robot_->cmdMgr()->errands().waiting(), 1u) << "handed to the link thread, not written here";
    EXPECT_EQ(sim_->signalValue(sim::SignalKind::Y, "Y4"), 0);
    ASSERT_TRUE(forceSettles([this] { return sim_->signalValue(sim::SignalKind::Y, "Y4") == 1; }));
    EXPECT_EQ(sim_->signalValue(sim::SignalKind::Y, "Y5"), 0) << "what the operator did not touch";

    // Posted, then the link goes before the write is made.
    TipWindow* tip = TipWindow::getInstance();
    tip->clearDialogItems();
    tapCell(panel, y5, IOTableView::ValueColumn);
    tapCell(panel, y5, IOTableView::ValueColumn);
    EXPECT_EQ(panel->itemText(y5, IOTableView::ValueColumn), "true");
    link_->Disconnect();
    ASSERT_TRUE(waitFor([tip] { return tip->dialogCount() > 0; }));
    EXPECT_EQ(panel->itemText(y5, IOTableView::ValueColumn), "false");
    EXPECT_EQ(tip->findChild<QTextEdit*>()->toPlainText(),
              IOTableView::forceFailedText("Y5", ResultCode::LinkNotConnected));
    EXPECT_TRUE(tip->findChild<QTextEdit*>()->toPlainText().contains(
        trIn("LinkOutcomes", "there is no connection to the controller")));
    EXPECT_EQ(sim_->signalValue(sim::SignalKind::Y, "Y5"), 0);
    tip->clearDialogItems();
}

// A signal tapped again before its force came back has two forces under way; the outcomes come
// back one by one (here given by hand; no link cycle runs): the first went through, the second
// did not. The failure is not lost behind the success: the cell shows the first force's value and
// the operator is told.
TEST_F(IOPageTest, AFailedForceIsToldWhileAnEarlierForceOfTheSignalWentThrough) {
    ASSERT_EQ(model_->syncVariableBaseInfo(-1), 50001);
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    IOTableView* panel = page->tableOfTab(IOAdminWidget::RealityTab);
    const int y6 = 14 + 6;
    TipWindow* tip = TipWindow::getInstance();
    tip->clearDialogItems();
    QSignalSpy forces(panel, &IOTableView::changeIOValue);
    for (int tap = 0; tap < 3; ++tap) {
        tapCell(panel, y6, IOTableView::ValueColumn);
    }
    ASSERT_EQ(forces.count(), 2);
    ASSERT_EQ(panel->itemText(y6, IOTableView::ValueColumn), "false");

    emit model_->ioForceDone("Y6", true, ResultCode::Success);
    EXPECT_EQ(tip->dialogCount(), 0);
    emit model_->ioForceDone("Y6", false, ResultCode::LinkWriteFailed);
    ASSERT_TRUE(waitFor([tip] { return tip->dialogCount() > 0; }));
    EXPECT_EQ(tip->findChild<QTextEdit*>()->toPlainText(),
              IOTableView::forceFailedText("Y6", ResultCode::LinkWriteFailed));
    EXPECT_EQ(panel->itemText(y6, IOTableView::ValueColumn), "true");
    EXPECT_EQ(panel->skipRefreshCount(), 0) << "the next refresh shows what the controller holds";
    tip->clearDialogItems();
}

TEST_F(IOPageTest, NotesAreCutToNineteenBytesWithoutSplittingACharacter) {
    const QString e = QString::fromUtf8("\xC3\xA9");             // two bytes
    const QString han = QString::fromUtf8("\xE6\xB3\xA8");       // three bytes
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // four bytes
    const QString degree = QString::fromUtf8("\xC2\xB0");
    struct Case {
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {QString(25, 'a'), QString(19, 'a')},
        {han.repeated(7), han.repeated(6)},
        {QString(19, 'b'), QString(19, 'b')},
        {QString(17, 'c') + degree, QString(17, 'c') + degree},
        {"ab" + e.repeated(9), "ab" + e.repeated(8)},
        {QString(17, 'd') + face, QString(17, 'd')},
        {QString(15, 'f') + face, QString(15, 'f') + face},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IOTableView::cutNote(c.typed), c.kept) << c.typed.toStdString();
    }

    // Through the table: the cell shows the kept note, the model stores it.
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    IOTableView* panel = page->tableOfTab(IOAdminWidget::RealityTab);
    QSignalSpy spy(panel, &IOTableView::changeIRemark);
    panel->standardModel()->setData(panel->standardModel()->index(2, IOTableView::NoteColumn),
                                    han.repeated(7), Qt::EditRole);
    EXPECT_EQ(panel->itemText(2, IOTableView::NoteColumn), han.repeated(6));
    ASSERT_EQ(spy.count(), 1) << "one report per edit";
    EXPECT_EQ(model_->getIOValueList("X2").value(1), han.repeated(6));

    // A forced redraw that brings another note reports it as an edit would.
    ASSERT_TRUE(model_->setIORemark("X3", "door"));
    emit model_->forceUpdateIO();
    EXPECT_EQ(panel->itemText(3, IOTableView::NoteColumn), "door");
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(IOPageTest, WithoutTheRightNothingIsChangedButTabsAndTheFilterWork) {
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    IOTableView* panel = page->tableOfTab(IOAdminWidget::RealityTab);
    const QStringList before = model_->getIOValueList("X0");
    const QStringList y4 = model_->getIOValueList("Y4");
    setRights(0);
    page->updateEnabled();
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(panel->isEditable());
    EXPECT_FALSE(panel->switchOfRow(0)->isEnabled());
    EXPECT_FALSE(panel->standardModel()->item(0, IOTableView::NoteColumn)->isEditable());
    testsupport::tapDisabled(panel->switchOfRow(0));
    tapCell(panel, 20, IOTableView::ValueColumn);
    tapCell(panel, 20, IOTableView::ValueColumn);
    EXPECT_EQ(panel->itemText(20, IOTableView::ValueColumn), "false");
    EXPECT_EQ(model_->getIOValueList("X0"), before);
    EXPECT_EQ(model_->getIOValueList("Y4"), y4);

    // The filter acts on the shown table only, a tab change sets it back.
    IOTableView* system = openTab(page, IOAdminWidget::SystemTab);
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->isEditable()) << "a table built later is locked at once";
    openTab(page, IOAdminWidget::RealityTab);
    page->filter()->setCurrentIndex(IOAdminWidget::InputFilter);
    EXPECT_FALSE(panel->isRowHidden(13));
    EXPECT_TRUE(panel->isRowHidden(14));
    page->filter()->setCurrentIndex(IOAdminWidget::OutputFilter);
    EXPECT_TRUE(panel->isRowHidden(13));
    EXPECT_FALSE(panel->isRowHidden(29));
    openTab(page, IOAdminWidget::SystemTab);
    EXPECT_EQ(page->filter()->currentIndex(), IOAdminWidget::AllFilter);
    EXPECT_FALSE(panel->isRowHidden(13));
    page->filter()->setCurrentIndex(IOAdminWidget::OutputFilter);
    EXPECT_TRUE(system->isRowHidden(0));
    EXPECT_FALSE(panel->isRowHidden(0)) << "the hidden tab's table keeps its rows";
}

TEST_F(IOPageTest, PendantKeysShowOnTheSystemTableWhileHeld) {
    LinuxMatrixKey* keys = testApp()->matrixKey();
    ASSERT_NE(keys, nullptr);
    IOAdminWidget* page = showIOPage();
    ASSERT_NE(page, nullptr);
    emit keys->MykeyPress(14);
    EXPECT_EQ(countLines("[IOAdminWidget::systemHardwarePress] systemView is nullptr"), 1);
    emit keys->MykeyRelease(14);
    EXPECT_EQ(countLines("[IOAdminWidget::systemHardwareRelease] systemView is nullptr"), 1);

    IOTableView* system = openTab(page, IOAdminWidget::SystemTab);
    ASSERT_NE(system, nullptr);
    openTab(page, IOAdminWidget::RealityTab);
    ASSERT_FALSE(system->isVisible());
    emit keys->MykeyPress(14);
    EXPECT_EQ(system->itemText(13, IOTableView::ValueColumn), "true");
    EXPECT_EQ(system->standardModel()->item(13, 1)->foreground().color(), QColor(Qt::green));
    emit keys->MykeyRelease(14);
    EXPECT_EQ(system->itemText(13, IOTableView::ValueColumn), "false");

    struct Case {
        int key;
        int row;  // -1: no row
    };
    for (const Case& c : {Case{0, -1}, Case{22, -1}, Case{10003, 2}}) {
        emit keys->MykeyPress(c.key);
        const QStringList values = system->columnTexts(IOTableView::ValueColumn);
        EXPECT_EQ(values.count("true"), c.row < 0 ? 0 : 1) << c.key;
        if (c.row >= 0) {
            EXPECT_EQ(values.value(c.row), "true") << c.key;
        }
        emit keys->MykeyRelease(c.key);
    }
    page->hide();
    emit keys->MykeyPress(5);
    EXPECT_EQ(system->itemText(4, IOTableView::ValueColumn), "true") << "also while the page is hidden";
    emit keys->MykeyRelease(5);
}

}  // namespace
