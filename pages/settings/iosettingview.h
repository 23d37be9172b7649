#pragma once

#include "pages/settings/mutualsettingview.h"

// The system functions of the on-board inputs (kind 1) or outputs (kind 2), as the project's DI
// and DO variables hold them.
class IOSettingView : public MutualSettingView {
    Q_OBJECT
public:
    // The "scram" row of the inputs: it always names an input.
    static constexpr int kScramCombo = 2;

    IOSettingView(int kind, const QStringList& texts, const QSet<QString>& names, QWidget* parent);

    // The factory assignment of the kind, one entry per function ("" for none).
    static QStringList defaultSelections(int kind);

public slots:
    // Shows the factory assignment and stores it at once.
    void reset() override;
    void readSelections() override;
    QStringList availableOptions(DynamicComboBox* combo) override;
};
