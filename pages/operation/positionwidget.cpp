/*
 * Sets up the position monitor page. When the layout is initialised it creates the table, hands it
 * its keys and registers, and adds it as the single tab before the base class finishes the layout.
 */
#include "pages/operation/positionwidget.h"

#include <QCoreApplication>

#include "app/core/qobjecttr.h"
#include "pages/operation/monitorpositiontableview.h"

PositionWidget::PositionWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                               QWidget* parent)
    : BaseMonitor(firstID, secondID, title, parent) {}

MonitorPositionTableView* PositionWidget::createTable() {
    auto* table = new MonitorPositionTableView(this);
    // Three value registers face two entries in each limit list, since the target position has no
    // limits. The minimum registers come before the maximum ones, as setMonitorKeys expects lower
    // before upper.
    table->setMonitorKeys(
        {qtr("SpacePosition2"), qtr("JointPosition2"), qtr("EJointPosition"), qtr("JointMaxRange"),
         qtr("JointMinRange"), qtr("positive limit"), qtr("negative limit")},
        {QStringLiteral("robTargetPos"), QStringLiteral("robCurrentAngel"),
         QStringLiteral("extAxisFeedbackTheta")},
        {QStringLiteral("robMinAngle"), QStringLiteral("extMinTheta")},
        {QStringLiteral("robMaxAngle"), QStringLiteral("extMaxTheta")},
        {tr("Value"), tr("Uint"), tr("Limit")});
    return table;
}

void PositionWidget::initLayout() {
    table_ = createTable();
    addPage(QStringLiteral("Panel"), QString(), table_);
    BaseSetWidget::initLayout();
}
