#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "pages/settings/basesetwidget.h"

class DataTableView;
class GridWidget_H;

// The jog parameters: speed, acceleration and stop time of the joints, of the Cartesian space and
// of the external axes, one tab each, every table above the step lengths of its jog; the tabs are
// built at the page's first show.
class ManualWidget : public BaseSetWidget {
    Q_OBJECT
public:
    enum Tab { JointTab, SpaceTab, ExtAxisTab };
    static constexpr int kTableCount = 3;

    // The list of group names is part of the factory's call and not used by the page.
    ManualWidget(std::int32_t firstID, std::int32_t secondID, const QStringList& names, QWidget* parent);

    GridWidget_H* createStepGrid(QWidget* page, const QString& group);
    QWidget* createTableWithSteps(QWidget* page, DataTableView* table, GridWidget_H* steps);

    // Both build the page first when it is not built.
    DataTableView* table(int index);
    GridWidget_H* stepGrid(int index);

protected:
    void initLayout() override;

private:
    DataTableView* tables_[kTableCount] = {};
    GridWidget_H* stepGrids_[kTableCount] = {};
};
