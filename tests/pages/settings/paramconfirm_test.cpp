// "affirm change" on the operating-parameter page tells what became of the write once the
// controller answered: the rows it took, or the rows it did not take and why. The page then shows
// what the controller holds, and the stand-in holds the new value only when it was taken; rows the
// operator did not touch stay as they were in every case.
#include <QSignalSpy>
#include <QStackedWidget>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "pages/settings/operatwidget.h"
#include "params/linkoutcomes.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linklayout.h"
#include "robotlink/msgqueue.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "settingsfixture.h"
#include "widgets/basedynamicgroup.h"
#include "widgets/buttongroup.h"
#include "widgets/datatableview.h"
#include "widgets/tipwindow.h"

namespace {

std::uint64_t steadyMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class ParamConfirmTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // Commands age by this clock, so that a test can pass the age limit without waiting for it.
        robot_->cmdMgr()->queue()->setClock([this] { return steadyMs() + agedMs_; });
        QObject::connect(TipWindow::getInstance(), &TipWindow::tipWidgetChange, window(),
                         [this](const TipDialogItem& item) { shown_.push_back(item); });
    }
    void TearDown() override {
        sim_->setFault(sim::Fault::ExceptionReply, false);
        sim_->clearRefusals();
        robot_->cmdMgr()->queue()->setClock({});
        SettingsTest::TearDown();
    }

    // One pass of the link's cycle, as the link thread makes it, then the GUI's turn.
    void cycle() {
        robot_->cmdMgr()->pump();
        QCoreApplication::processEvents();
    }
    bool cycleUntil(const std::function<bool()>& condition) {
        return waitFor([&] {
            cycle();
            return condition();
        });
    }
    const TipDialogItem* lastShown() const { return shown_.empty() ? nullptr : &shown_.back(); }

    std::uint64_t agedMs_ = 0;
    std::vector<TipDialogItem> shown_;
};

TEST_F(ParamConfirmTest, AffirmChangeShowsWhatTheControllerTookOrWhyItDidNot) {
    auto* page = qobject_cast<OperatWidget*>(buildPage(4));
    ASSERT_NE(page, nullptr);
    page->show();
    clickTab(page, OperatWidget::JointTab);
    DataTableView* table = page->table(OperatWidget::JointTab);
    ASSERT_NE(table, nullptr);

    const auto ageBeyondLimit = [this] { agedMs_ = robot_->cmdMgr()->queue()->expiry() + 1000; };
    struct Case {
        const char* name;
        std::function<void()> fault;   // after the edit, before the tap
        std::function<void()> during;  // while the test waits for the answer
        std::function<void()> heal;
        int result;             // 50001: taken; else the reason shown
        bool atOnce;            // known at the tap: the write could not even be queued
        bool linkLost = false;  // the reason is the link that went, not a refusal
    };
    const Case cases[] = {
        {"the controller takes it", [] {}, [] {}, [] {}, ResultCode::Success, false},
        // The tap itself asks the controller nothing (the array under the edited row comes from the
        // link's image): a controller that refuses everything from then on lets the write expire.
        {"every request refused with exception 2",
         [this] {
             sim_->setExceptionCode(2);
             sim_->setFault(sim::Fault::ExceptionReply, true);
         },
         ageBeyondLimit, [this] { sim_->setFault(sim::Fault::ExceptionReply, false); },
         ResultCode::CmdExpired, false},
        {"the command mailbox refuses the packet",
         [this] {
             sim_->refuseWrites(
                 MurakRobot::Layout::kArea, MurakRobot::Layout::kCommandRegister,
                 MurakRobot::Layout::kCommandRegister + MurakRobot::Layout::kCommandMailboxSize / 2 - 1, 0);
         },
         [] {}, [this] { sim_->clearRefusals(); }, ResultCode::LinkWriteFailed, false},
        // Dropped just before the tap, before the screen's watch has seen it and locked the page.
        {"the link is down at the tap", [this] { link_->Release(); }, [] {}, [this] { setLinkState(2); },
         ResultCode::LinkNotConnected, true},
        {"the link drops before it is sent and stays down", [] {},
         [this, ageBeyondLimit] {
             setLinkState(0);
             ageBeyondLimit();
         },
         [this] { setLinkState(2); }, ResultCode::LinkNotConnected, false},
        {"the link drops and is back within the age limit", [] {},
         [this] {
             setLinkState(0);
             setLinkState(2);
         },
         [] {}, ResultCode::Success, false},
        {"every request refused after the tap, past the age limit", [] {},
         [this, ageBeyondLimit] {
             sim_->setExceptionCode(2);
             sim_->setFault(sim::Fault::ExceptionReply, true);
             ageBeyondLimit();
         },
         [this] { sim_->setFault(sim::Fault::ExceptionReply, false); }, ResultCode::CmdExpired, false},
        // Queued at the tap, the write finds the link gone and waits for it past the age limit.
        {"the controller drops the connection at the tap",
         [this] { sim_->setFault(sim::Fault::DropConnection, true); }, [] {},
         [this] {
             sim_->setFault(sim::Fault::DropConnection, false);
             setLinkState(2);
         },
         ResultCode::LinkNotConnected, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agedMs_ = 0;
        const QModelIndex cell = table->standardModel()->index(row % 6, row / 6);
        ++row;
        RobotPara* edited = table->rowOf(cell);
        ASSERT_NE(edited, nullptr);
        // The table shows what the stand-in holds; every row's value there is kept to compare.
        ASSERT_TRUE(waitFor([&] { return table->periodicUpdate() == ResultCode::Success; }));
        std::vector<double> before;
        for (const RobotPara* r : table->rows()) {
            before.push_back(sim_->number(r->key.toStdString(), r->index).value_or(-1e300));
        }
        const double old = sim_->number(edited->key.toStdString(), edited->index).value_or(-1);
        // A value within the row's limits, other than the one held.
        const double low = edited->minValue.toDouble();
        const double high = edited->maxValue.trimmed().isEmpty() ? low + 100 : edited->maxValue.toDouble();
        double typed = std::round((low + high) / 2);
        if (std::abs(typed - old) < 1e-3) {
            typed = std::round(low + (high - low) / 4);
        }
        table->standardModel()->setData(cell, QString::number(typed), Qt::EditRole);
        ASSERT_NEAR(table->itemText(cell.row(), cell.column()).toDouble(), typed, 1e-3);
        sim_->clearCommands();
        shown_.clear();
        TipWindow::getInstance()->clearDialogItems();

        c.fault();
        ASSERT_TRUE(click(buttonText(page->tabStack()->currentWidget(), "affirm change")));
        // Queued is not written: nothing is reported before the controller answered (a write
        // that could not even be queued is told at once).
        QCoreApplication::processEvents();
        if (!c.atOnce) {
            EXPECT_EQ(lastShown(), nullptr) << lastShown()->text.toStdString();
        }
        c.during();
        ASSERT_TRUE(cycleUntil([&] { return lastShown() != nullptr; })) << "no outcome shown";
        const TipDialogItem shown = *lastShown();
        const QString label = BaseDynamicGroup::rowLabel(*edited);
        EXPECT_TRUE(shown.text.contains(label)) << shown.text.toStdString() << " / " << label.toStdString();
        if (c.result == ResultCode::Success) {
            EXPECT_EQ(shown.type, TipWindow::Information);
            EXPECT_EQ(shown.title, qobjectTr("Parameters written"));
        } else {
            EXPECT_EQ(shown.type, TipWindow::Error);
            EXPECT_EQ(shown.title, qobjectTr("Parameter not written"));
            EXPECT_TRUE(shown.text.contains(LinkOutcomes::reasonText(c.result, c.linkLost)))
                << shown.text.toStdString();
            if (c.linkLost) {
                EXPECT_TRUE(shown.text.contains(
                    QCoreApplication::translate("LinkOutcomes", "the link to the controller was lost")))
                    << shown.text.toStdString();
            }
        }
        EXPECT_EQ(shown_.size(), 1u) << "one message for the confirm";

        c.heal();
        // Whatever was not taken is not sent later either.
        for (int i = 0; i < 5; ++i) {
            cycle();
        }
        const double expected = c.result == ResultCode::Success ? typed : old;
        EXPECT_NEAR(sim_->number(edited->key.toStdString(), edited->index).value_or(-1), expected, 1e-4);
        for (int i = 0; i < table->rows().size(); ++i) {
            const RobotPara* r = table->rows()[i];
            if (r == edited) {
                continue;
            }
            EXPECT_EQ(sim_->number(r->key.toStdString(), r->index).value_or(-1e300), before[i])
                << r->key.toStdString() << "[" << r->index << "] was not touched";
        }
        // The page shows what the controller holds, not a value it did not take.
        ASSERT_TRUE(waitFor([&] {
            table->periodicUpdate();
            return std::abs(table->itemText(cell.row(), cell.column()).toDouble() - expected) < 1e-3;
        })) << table->itemText(cell.row(), cell.column()).toStdString();
        TipWindow::getInstance()->clearDialogItems();
    }
}

}  // namespace
