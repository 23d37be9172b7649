#pragma once

#include <QModelIndex>
#include <QString>

#include "widgets/datatableview.h"

// The robot's zero-point table: per axis the selection box, the current pulse count, the stored
// zero pulse and the zero angle. In single display the pulse columns show the count within one
// encoder turn; what the table writes stays the full count.
class AdvancedTableView : public DataTableView {
    Q_OBJECT
public:
    AdvancedTableView(QWidget* parent, int precision);

    void setItemText(int row, int column, const QString& text) override;
    // Ticks every selection box, or clears them all when all are ticked; one write of the column.
    void toggleSelectAll(const QModelIndex& cell);

    bool singleDisplay() const { return singleDisplay_; }
    void setSingleDisplay(bool on) { singleDisplay_ = on; }
    // The pulse count within one turn of turn pulses: 0 <= shown < turn; 0 for a turn of 0.
    static qint64 pulseWithinTurn(qint64 pulses, qint64 turn);

protected:
    // The current pulse count is the controller's reading: never sent.
    bool isWrittenRow(const RobotPara& row) const override;

private:
    bool singleDisplay_ = true;
};
