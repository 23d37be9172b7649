#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "program/project/widgetmgr.h"
#include "widgets/gridcursor.h"

class GridWidget;
class QGridLayout;

// The grids of a list of parameter groups, one GridWidget_V each, three to a row.
class MyMultiInterface : public QWidget, public WidgetMgr<GridWidget> {
    Q_OBJECT
public:
    static constexpr int kColumns = 3;

    MyMultiInterface(const std::vector<QString>& groups, QWidget* parent);

    // One built grid per group, in order.
    bool createGridWidgets();
    // Puts the widget in the next free cell; a grid is also managed. False for none.
    bool addGridWidget(QWidget* widget);

    QGridLayout* gridLayout() const { return gridLayout_; }
    const std::vector<QString>& groups() const { return groups_; }

private:
    std::vector<QString> groups_;
    QGridLayout* gridLayout_;
    int columns_ = kColumns;
    GridCursor cursor_;
};
