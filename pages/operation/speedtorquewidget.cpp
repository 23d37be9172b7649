/*
 * Sets up the speed and torque monitor page: it creates the table with its parameter groups and
 * adds it as the single tab before the base class finishes the layout.
 */
#include "pages/operation/speedtorquewidget.h"

#include <QCoreApplication>

#include "app/core/qobjecttr.h"
#include "pages/operation/monitorspeedtorquetableview.h"

SpeedTorqueWidget::SpeedTorqueWidget(std::int32_t firstID, std::int32_t secondID, const QString& title,
                                     QWidget* parent)
    : BaseMonitor(firstID, secondID, title, parent) {}

MonitorSpeedTorqueTableView* SpeedTorqueWidget::createTable() {
    auto* table = new MonitorSpeedTorqueTableView(this);
    // The order matters: the keys alternate current and maximum, so the eight groups make four
    // columns, one for each label.
    table->setMonitorKeys(
        {qtr("CurAxisSpeed"), qtr("MaxAxisSpeed"), qtr("CurMotorSpeed"), qtr("MaxMotorSpeed"),
         qtr("CurMotorTorque"), qtr("MaxMotorTorque"), qtr("CurLoadRate"), qtr("MaxLoadRate")},
        {tr("JointVelocity"), tr("Motor") + tr("Speed"), tr("Motor") + tr("Torque"), tr("Load Rate")});
    return table;
}

void SpeedTorqueWidget::initLayout() {
    table_ = createTable();
    addPage(QStringLiteral("Panel"), QString(), table_);
    BaseSetWidget::initLayout();
}
