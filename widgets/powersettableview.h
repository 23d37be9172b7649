#pragma once

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "widgets/basetableview.h"
#include "widgets/dynamicbase.h"

// The rights table of the operation-permission page: one row per right, a column per user level
// (operator, engineer), a check box in every cell. Row r stands for bit r below the excluded bit
// and for bit r + 1 from it on; the excluded bit has no row and is always written as 0.
class PowerSetTableView : public BaseTableView {
    Q_OBJECT
public:
    static constexpr int kMaskBits = 64;

    PowerSetTableView(QWidget* parent, quint16 excludedBit);

    // Fills the table from the two masks, operator first.
    void loadWidget(const QStringList& rowLabels, const QStringList& columnLabels,
                    const std::vector<std::uint64_t>& masks);
    // The two masks of the ticks, operator first, remembered as the loaded state; then stored for
    // the two users through the Controller. The store's result code.
    int applyValues();
    // Gives every box its remembered value back.
    void resetEditors();
    void setRowEnabled(int row, bool enabled);

    // The two masks the boxes' stored values make, operator first; cellTexts_ becomes them.
    std::vector<std::uint64_t> takeMasks();
    const QMap<QModelIndex, DynamicBase*>& cellEditors() const { return cellEditors_; }
    quint16 excludedBit() const { return excludedBit_; }

private:
    quint16 excludedBit_;
    QMap<QModelIndex, QString> cellTexts_;
    QMap<QModelIndex, DynamicBase*> cellEditors_;
};
