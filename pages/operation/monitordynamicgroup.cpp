/*
 * Gives a table its timed read: on show it connects the shared tick and either reads at once or,
 * if the robot type changed meanwhile, rebuilds through updateCurRobotTypeView; on hide it drops
 * the tick. valuesOfKeys picks the texts to display out of the loaded rows.
 */
#include "pages/operation/monitordynamicgroup.h"

#include "app/core/globaltimermodel.h"

MonitorDynamicGroup::MonitorDynamicGroup(QWidget* parent)
    : BaseTableView(parent), BaseDynamicGroup(QStringList(), kRateCode) {
    setClickEdit(false);
    // What a monitor shows is the controller's of a moment ago: greyed when the link cannot say so.
    setMarksStale(true);
    followRobotType(this);
}

MonitorDynamicGroup::~MonitorDynamicGroup() = default;

// The order is that of the registers. A register without a loaded row adds nothing, so the result
// can be shorter than the list.
QStringList MonitorDynamicGroup::valuesOfKeys(const QStringList& registers) const {
    QStringList values;
    for (const QString& name : registers) {
        for (const RobotPara* row : rows_) {
            if (row->key == name) {
                values << row->value;
            }
        }
    }
    return values;
}

QString MonitorDynamicGroup::joinTexts(const QStringList& texts, const QString& separator) {
    return texts.join(separator);
}

void MonitorDynamicGroup::showStale(bool stale) {
    markStale(this, stale);
}

void MonitorDynamicGroup::startUpdateTimer() {
    // Dropped first, so that a repeated call leaves one connection.
    disconnect(GlobalTimerModel::getInstance(), nullptr, this, nullptr);
    if (!isVisible()) {
        return;
    }
    connect(GlobalTimerModel::getInstance(), tickSignal(updateRate_.value()), this,
            [this] { periodicUpdate(); });
}

void MonitorDynamicGroup::showEvent(QShowEvent* event) {
    BaseTableView::showEvent(event);
    startUpdateTimer();
    if (typeChanged_) {
        updateCurRobotTypeView();
    } else {
        periodicUpdate();
    }
}

void MonitorDynamicGroup::hideEvent(QHideEvent* event) {
    disconnect(GlobalTimerModel::getInstance(), nullptr, this, nullptr);
    BaseTableView::hideEvent(event);
}
