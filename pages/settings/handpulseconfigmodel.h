#pragma once

#include "widgets/dynamicfloatmodel.h"

// The values of the hand-wheel settings table (column 1, rows 1 to 4): a number cut to the
// model's decimals, the filter (row 1) an unsigned 16-bit integer, the steps (rows 2 to 4) above
// 0 and at most the largest step the jog rows allow; any other text leaves the cell as it was,
// and says why through `refused` (a text the cell holds already is taken without a word). The
// title row and the names are plain texts.
class HandPulseConfigModel : public DynamicFloatModel {
    Q_OBJECT
public:
    static constexpr int kFilterRow = 1;
    static constexpr int kFirstStepRow = 2;
    // Used when the parameter table has no Cartesian long-step row to read the limit from.
    static constexpr double kFallbackMaxStep = 2000;

    HandPulseConfigModel(int precision, QObject* parent);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    static bool isFilterText(const QString& text);
    // The largest travel per pulse in mm: the upper limit of the jog page's Cartesian step rows.
    static double maxStep();
    // A number that, cut to decimals, is above 0 and at most maxStep.
    static bool isStepText(const QString& text, int decimals);
    // The operator's message for a refused step text.
    static QString stepRefusal(const QString& text);
    static QString filterRefusal(const QString& label, const QString& text);
    // A value cell is named by the name beside it.
    QString cellLabel(const QModelIndex& index) const override;
};
