#pragma once

#include <QString>
#include <cstdint>

#include "pages/operation/basemonitor.h"

class MonitorPositionTableView;

// The position monitor page: the target position, the joint angles and the external axes with
// their limits, in one table on one untitled tab.
class PositionWidget : public BaseMonitor {
    Q_OBJECT
public:
    PositionWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    // Null before the first show.
    MonitorPositionTableView* table() const { return table_; }

protected:
    void initLayout() override;

private:
    MonitorPositionTableView* createTable();

    MonitorPositionTableView* table_ = nullptr;
};
