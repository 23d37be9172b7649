// The monitor menu from its factory: the position table with its limits and the speed and torque
// table, for six and four axes, read once a second while shown and never locked.
#include <QSignalSpy>

#include "app/core/globaltimermodel.h"
#include "iopagesfixture.h"
#include "pages/operation/monitormianwidget.h"
#include "pages/operation/monitorpositiontableview.h"
#include "pages/operation/monitorspeedtorquetableview.h"
#include "pages/operation/positionwidget.h"
#include "pages/operation/speedtorquewidget.h"
#include "params/rbparamodel.h"
#include "widgets/buttongroup.h"
#include "widgets/scrollareawidget.h"

namespace {

// Drives the monitor menu's position page and speed and torque page against the simulated
// controller. A test writes numbers into the simulator, runs a link cycle so they reach the image,
// and then either shows a page, which reads at once, or emits the one-second tick. The assertions
// compare header and cell texts, so row offsets matter: the position rows come first, then the
// joints, then the external axes. The robot type is shared by the whole process, so tests that
// change it rely on the fixture to put it back.
QStringList headers(const BaseTableView* table, Qt::Orientation orientation) {
    QStringList list;
    const QStandardItemModel* model = table->standardModel();
    const int count = orientation == Qt::Vertical ? model->rowCount() : model->columnCount();
    for (int i = 0; i < count; ++i) {
        list << model->headerData(i, orientation).toString();
    }
    return list;
}

class MonitorPagesTest : public IOPagesTest {
protected:
    // One cycle of the link (its thread makes several between two ticks), then the 1000 ms tick.
    void tick1000() {
        // The cycle has to come before the tick: the page reads the link's image, so a tick sent
        // first would still find the old value there.
        cycle();
        emit GlobalTimerModel::getInstance()->timer1000_signals();
    }
    void TearDown() override {
        // The robot type sits in a singleton that outlives the test. Without this reset a
        // four-axis test would leave its row counts to the next one.
        RbParaModel::getInstance()->changeRobotType(6, true);
        IOPagesTest::TearDown();
    }
    // ASSERT macros cannot be used in a function that returns a value, so a failed build is
    // recorded by EXPECT and handed back as null. Callers have to assert on the result before they
    // use it.
    PositionWidget* showPositionPage() {
        auto* page = qobject_cast<PositionWidget*>(buildPage(kMonitorMenu, 0));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
            // The table need not exist right after show(), so the wait tests the pointer before it
            // asks for visibility.
            EXPECT_TRUE(waitFor([page] { return page->table() != nullptr && page->table()->isVisible(); }));
        }
        return page;
    }
    SpeedTorqueWidget* showSpeedPage() {
        auto* page = qobject_cast<SpeedTorqueWidget*>(buildPage(kMonitorMenu, 1));
        EXPECT_NE(page, nullptr);
        if (page != nullptr) {
            page->show();
            EXPECT_TRUE(waitFor([page] { return page->table() != nullptr && page->table()->isVisible(); }));
        }
        return page;
    }
    void setLimits() {
        // Each axis gets its own range, so a limit shown on the wrong row is noticed: axis 0 has
        // -165 to 165, axis 5 has -160 to 160.
        for (int axis = 0; axis < 6; ++axis) {
            ASSERT_TRUE(sim_->setNumber("robMinAngle", -165 + axis, axis));
            ASSERT_TRUE(sim_->setNumber("robMaxAngle", 165 - axis, axis));
        }
        ASSERT_TRUE(sim_->setNumber("extMinTheta", -90, 0));
        ASSERT_TRUE(sim_->setNumber("extMaxTheta", 90, 0));
        ASSERT_EQ(cycle(), 50001);  // the link's cycle reads them into the image
    }
};

TEST_F(MonitorPagesTest, TheFactoryMakesTheMenuAndItsTwoUntitledPages) {
    // A second index of -1 asks for the menu itself, 0 and 1 for its pages; 2 lies past them and
    // must give null.
    auto* menu = qobject_cast<MonitorMianWidget*>(buildPage(kMonitorMenu, -1));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(buildPage(kMonitorMenu, 2), nullptr);
    PositionWidget* position = showPositionPage();
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->title(), qobjectTr("System") + qobjectTr("info"));
    EXPECT_EQ(position->tabCount(), 1);
    EXPECT_TRUE(position->tabArea()->isHidden()) << "one untitled tab";
    SpeedTorqueWidget* speed = showSpeedPage();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->title(), qobjectTr("Speed And Torque"));
    EXPECT_EQ(speed->tabCount(), 1);
}

TEST_F(MonitorPagesTest, SixAxesShowSeventeenPositionRowsWithTheirLimits) {
    setLimits();
    ASSERT_TRUE(sim_->setNumber("robCurrentAngel", 12.5, 1));
    // The cycle inside setLimits ran before the angle was set, so another one is needed. No tick
    // follows, which leaves the first show as the only chance to read it.
    ASSERT_EQ(cycle(), 50001);
    PositionWidget* page = showPositionPage();
    ASSERT_NE(page, nullptr);
    MonitorPositionTableView* table = page->table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(
        headers(table, Qt::Horizontal),
        (QStringList{PositionWidget::tr("Value"), PositionWidget::tr("Uint"), PositionWidget::tr("Limit")}));
    // Six position rows, six joints and five external axes make 17.
    ASSERT_EQ(table->rowCount(), 17);
    EXPECT_EQ(headers(table, Qt::Vertical).mid(0, 7), (QStringList{"X", "Y", "Z", "RZ", "RY", "RX", "J1"}));
    EXPECT_EQ(table->itemText(0, MonitorPositionTableView::UnitColumn), "mm");
    // Angle index 1 is J2, which is row 7 because six position rows and J1 stand above it.
    EXPECT_EQ(table->itemText(7, MonitorPositionTableView::ValueColumn), "12.5") << "read at the first show";
    const QStringList limits = table->columnTexts(MonitorPositionTableView::LimitColumn);
    // A vector of six default strings stands for six empty cells: the position rows carry no
    // limit.
    EXPECT_EQ(limits.mid(0, 6), QVector<QString>(6).toList());
    EXPECT_EQ(limits.value(6), "-165~165");
    // Row 11 is J6, axis 5: -165 + 5 gives -160 and 165 - 5 gives 160.
    EXPECT_EQ(limits.value(11), "-160~160");
    EXPECT_EQ(limits.value(12), "-90~90") << "the first external axis";
}

TEST_F(MonitorPagesTest, FourAxesShowTheirRowsAndFourEmptyLimitCells) {
    // The type is changed before the page is built, so the table comes up with four axes from the
    // start.
    RbParaModel::getInstance()->changeRobotType(4, true);
    ASSERT_EQ(RbParaModel::getInstance()->robotModel().axisCount, 4);
    setLimits();
    PositionWidget* position = showPositionPage();
    ASSERT_NE(position, nullptr);
    MonitorPositionTableView* table = position->table();
    const QStringList rows = headers(table, Qt::Vertical);
    EXPECT_EQ(rows.mid(0, 8), (QStringList{"X", "Y", "Z", "RZ", "J1", "J2", "J3", "J4"}));
    // Four position rows, four joints and five external axes make 13.
    EXPECT_EQ(rows.size(), 13) << "with the five external-axis rows";
    const QStringList limits = table->columnTexts(MonitorPositionTableView::LimitColumn);
    EXPECT_EQ(limits.mid(0, 4), QVector<QString>(4).toList());
    // With only four position rows, J1 moves up to row 4.
    EXPECT_EQ(limits.value(4), "-165~165");

    ASSERT_TRUE(sim_->setNumber("robAxisSpeed", 12, 0));
    ASSERT_TRUE(sim_->setNumber("robAxisMaxSpeed", 30, 0));
    ASSERT_EQ(cycle(), 50001);
    SpeedTorqueWidget* speed = showSpeedPage();
    ASSERT_NE(speed, nullptr);
    MonitorSpeedTorqueTableView* torque = speed->table();
    EXPECT_EQ(headers(torque, Qt::Vertical), (QStringList{"J1", "J2", "J3", "J4"}));
    // Each column is backed by a pair of registers, the present value and its maximum, which a
    // cell joins with a slash.
    ASSERT_EQ(torque->registerPairs().size(), 4);
    EXPECT_EQ(torque->registerPairs().at(0), qMakePair(QString("robAxisSpeed"), QString("robAxisMaxSpeed")));
    EXPECT_EQ(torque->registerPairs().at(3), qMakePair(QString("rbLoadRate"), QString("rbMaxLoadRate")));
    const QStringList columns = headers(torque, Qt::Horizontal);
    EXPECT_EQ(columns.value(0), SpeedTorqueWidget::tr("JointVelocity") + "\n(" + qobjectTr("°/s|mm/s") + ")");
    // The unit follows the title after a line break, so only the first section is compared.
    EXPECT_EQ(columns.value(3).section('\n', 0, 0), SpeedTorqueWidget::tr("Load Rate"));
    // Row 0 is J1, so the 12 and 30 written at index 0 appear here.
    EXPECT_EQ(torque->itemText(0, 0), "12/30");
    EXPECT_EQ(torque->itemText(3, 1), "0/0");
    EXPECT_EQ(torque->columnObservers().size(), 4);
}

TEST_F(MonitorPagesTest, ValuesAreReadOnlyWhileShownAndAnUnchangedValueRewritesNothing) {
    PositionWidget* page = showPositionPage();
    ASSERT_NE(page, nullptr);
    MonitorPositionTableView* table = page->table();
    // The spy is attached after the page has filled its table, so the first fill is not counted.
    QSignalSpy writes(table->standardModel(), &QAbstractItemModel::dataChanged);
    tick1000();
    EXPECT_EQ(writes.count(), 0) << "nothing changed";

    ASSERT_TRUE(sim_->setNumber("robCurrentAngel", 7.25, 0));
    tick1000();
    // Index 0 is J1, row 6 below the six position rows.
    EXPECT_EQ(table->itemText(6, 0), "7.25");
    EXPECT_GT(writes.count(), 0);

    page->hide();
    ASSERT_TRUE(sim_->setNumber("robCurrentAngel", 8, 0));
    tick1000();
    // The tick ran its cycle as well, so the image was refreshed; only the hidden page held back.
    EXPECT_EQ(table->itemText(6, 0), "7.25") << "hidden: nothing is read";
    page->show();
    // No tick lies between show() and this check, so showing must itself read the value.
    EXPECT_EQ(table->itemText(6, 0), "8") << "read at once when shown";

    // A new robot model rebuilds the table at once while shown, on the next show while hidden.
    RbParaModel::getInstance()->changeRobotType(4, true);
    EXPECT_EQ(table->rowCount(), 13);
    page->hide();
    RbParaModel::getInstance()->changeRobotType(6, true);
    // Still the four-axis rows: the change is kept for the next show.
    EXPECT_EQ(table->rowCount(), 13);
    page->show();
    EXPECT_EQ(table->rowCount(), 17);
}

TEST_F(MonitorPagesTest, WithoutLinkOrRightThePagesStayEnabled) {
    setRights(0);
    setLinkState(0);
    PositionWidget* position = showPositionPage();
    SpeedTorqueWidget* speed = showSpeedPage();
    ASSERT_NE(position, nullptr);
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(position->isEnabled());
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_TRUE(position->table()->isEnabled());
    // The six joint rows are there although the link is down.
    EXPECT_EQ(speed->table()->rowCount(), 6);
}

// What the monitor shows is faded while the link cannot vouch for it (here: no link), and comes
// back once the link has brought current values for a while; the jog page's position does the same.
TEST_F(MonitorPagesTest, ValuesTheLinkCannotVouchForAreFaded) {
    PositionWidget* page = showPositionPage();
    ASSERT_NE(page, nullptr);
    MonitorPositionTableView* table = page->table();
    // One tick may not be enough to count as current, so the wait keeps running cycles and ticks
    // until the fading ends.
    ASSERT_TRUE(waitFor([&] {
        tick1000();
        return !table->showsStale();
    })) << "current values are not faded";
    EXPECT_EQ(table->graphicsEffect(), nullptr);

    setLinkState(0);
    // Losing the link must show at the first tick, whereas recovery below is given time.
    tick1000();
    EXPECT_TRUE(table->showsStale());
    EXPECT_TRUE(table->property("stale").toBool());
    EXPECT_NE(table->graphicsEffect(), nullptr);

    setLinkState(2);
    ASSERT_TRUE(waitFor([&] {
        tick1000();
        return !table->showsStale();
    }));
    EXPECT_FALSE(table->property("stale").toBool());
    // The effect has to be removed altogether, not merely made weaker.
    EXPECT_EQ(table->graphicsEffect(), nullptr);
}

}  // namespace
