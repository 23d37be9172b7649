#pragma once

#include "widgets/dynamicfloatmodel.h"

// The values of the hand-wheel settings table (column 1, rows 1 to 4): a number cut to the
// model's decimals, the filter (row 1) an unsigned 16-bit integer; any other text leaves the
// cell as it was. The title row and the names are plain texts.
class HandPulseConfigModel : public DynamicFloatModel {
    Q_OBJECT
public:
    static constexpr int kFilterRow = 1;

    HandPulseConfigModel(int precision, QObject* parent);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    static bool isFilterText(const QString& text);
};
