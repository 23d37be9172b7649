#pragma once

#include <QMap>

#include "widgets/datatableview.h"

class QCheckBox;

// The external axes' zero-point table: EJ1, EJ2, GT, EJ3 and EJ4 with their selection box,
// their position and its unit. EJ1/EJ2 and EJ3/EJ4 are never selected together; GT is free.
class ExtAdvancedTableView : public DataTableView {
    Q_OBJECT
public:
    static constexpr int kAxisRows = 5;

    ExtAdvancedTableView(QWidget* parent, int precision);
    ~ExtAdvancedTableView() override;

    // Unticks and locks the boxes of the group the ticked boxes exclude; true when a box was
    // unticked. With both groups ticked (only a controller can report that) EJ1/EJ2 keep theirs.
    bool applyAxisExclusion();

private:
    void onSelectChanged();
    QMap<int, QCheckBox*> selectBoxes() const;
};
