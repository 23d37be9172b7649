#pragma once

#include <QString>
#include <cstdint>

#include "pages/settings/basesetwidget.h"

class DataTableView;
class GridWidget_H;

// The trajectory limits: maximum speed, acceleration and jerk of the joints, of the Cartesian
// space and of the external axes, and the trajectory-planning rows, all built at the first show;
// the trajectory tab is searchable only from then on.
class OperatWidget : public BaseSetWidget {
    Q_OBJECT
public:
    enum Tab { JointTab, SpaceTab, ExtAxisTab, TrajectoryPlanTab };
    static constexpr int kTableCount = 3;

    OperatWidget(std::int32_t firstID, std::int32_t secondID, const QString& title, QWidget* parent);

    // Builds the page first when it is not built.
    DataTableView* table(int index);
    // Null before the first show.
    GridWidget_H* trajectoryGrid() const { return trajectoryGrid_; }

protected:
    void initLayout() override;

private:
    DataTableView* tables_[kTableCount] = {};
    GridWidget_H* trajectoryGrid_ = nullptr;
};
