#pragma once

#include <QString>
#include <QStringList>

#include "widgets/basedynamicgroup.h"
#include "widgets/basetableview.h"

// The base of the read-only monitor tables: parameter rows read once a second while the table is
// shown, never on a tap, and a rebuild when the robot model changes (at once while shown, else on
// the next show).
class MonitorDynamicGroup : public BaseTableView, public BaseDynamicGroup {
    Q_OBJECT
public:
    static constexpr int kRateCode = 3;

    explicit MonitorDynamicGroup(QWidget* parent);
    ~MonitorDynamicGroup() override;

    // The value texts of the loaded rows held by the registers, register by register.
    QStringList valuesOfKeys(const QStringList& registers) const;
    static QString joinTexts(const QStringList& texts, const QString& separator);

    const QStringList& headerLabels() const { return headerLabels_; }

    bool isModified() override { return false; }
    bool cancel() override { return true; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Drops the shared-tick connection and, while shown, connects the periodic read by the rate.
    void startUpdateTimer();
    // Greyed through the style sheet (property "stale").
    void showStale(bool stale) override;

    QStringList headerLabels_;
};
