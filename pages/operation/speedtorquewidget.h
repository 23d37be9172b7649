#pragma once

#include <QString>
#include <cstdint>

#include "pages/operation/basemonitor.h"

class MonitorSpeedTorqueTableView;

// The speed and torque monitor page: per joint the current and the maximum axis speed, motor
// speed, motor torque and load rate, in one table on one untitled tab.
class SpeedTorqueWidget : public BaseMonitor {
    Q_OBJECT
public:
    SpeedTorqueWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    // Null before the first show.
    MonitorSpeedTorqueTableView* table() const { return table_; }

protected:
    void initLayout() override;

private:
    MonitorSpeedTorqueTableView* createTable();

    MonitorSpeedTorqueTableView* table_ = nullptr;
};
