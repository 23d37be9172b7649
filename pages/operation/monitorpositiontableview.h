#pragma once

#include <QStringList>

#include "app/core/observerstringlist.h"
#include "pages/operation/monitordynamicgroup.h"

// The position monitor: one row per value row (target position, joint angles, external axes) with
// its value, its unit and, for the joints and the external axes, the lower and upper limit.
class MonitorPositionTableView : public MonitorDynamicGroup {
    Q_OBJECT
public:
    enum Column { ValueColumn = 0, UnitColumn = 1, LimitColumn = 2 };

    explicit MonitorPositionTableView(QWidget* parent);

    void setMonitorKeys(const QStringList& keys, const QStringList& valueRegisters,
                        const QStringList& lowerRegisters, const QStringList& upperRegisters,
                        const QStringList& labels);

    const ObserverStringList& monitorValues() const { return monitorValues_; }
    const ObserverStringList& limitValues() const { return LimitValues_; }

    int refresh() override;
    bool updateCurRobotTypeView() override;

public slots:
    void showValues(const QStringList& values);
    void showLimits(const QStringList& limits);

private:
    int valueColumn_ = ValueColumn;
    int limitColumn_ = LimitColumn;
    QStringList valueRegisters_;
    QStringList lowerRegisters_;
    QStringList upperRegisters_;
    ObserverStringList monitorValues_;
    ObserverStringList LimitValues_;
};
