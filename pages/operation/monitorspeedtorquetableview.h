#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "pages/operation/monitordynamicgroup.h"

class ObserverStringList;

// The speed and torque monitor: one row per joint, one column per pair of parameter groups
// (current, maximum), each cell "current/maximum".
class MonitorSpeedTorqueTableView : public MonitorDynamicGroup {
    Q_OBJECT
public:
    using RegisterPair = QPair<QString, QString>;  // current register, maximum register

    explicit MonitorSpeedTorqueTableView(QWidget* parent);
    ~MonitorSpeedTorqueTableView() override;

    // The groups come in (current, maximum) pairs, as many rows each as the robot has axes.
    void setMonitorKeys(const QStringList& keys, const QStringList& labels);

    const QList<RegisterPair>& registerPairs() const { return pairs_; }
    const QList<ObserverStringList*>& columnObservers() const { return observers_; }

    int refresh() override;
    bool updateCurRobotTypeView() override;

public slots:
    void showColumns();

private:
    QList<RegisterPair> pairs_;
    QList<ObserverStringList*> observers_;
};
