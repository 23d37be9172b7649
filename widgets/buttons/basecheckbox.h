#pragma once

#include <QCheckBox>
#include <QString>

#include "widgets/dynamicbase.h"

class DynamicWidget;

// The check box of a parameter row: "1" ticked, "0" otherwise. The bound form hands every change
// by the operator to its DynamicWidget; the free form (table cells, choosers) announces it with
// stateChangedBaseCheckBox. A value set from code is never handed on or announced.
class BaseCheckBox : public QCheckBox, public DynamicBase {
    Q_OBJECT
public:
    BaseCheckBox(const QString& text, DynamicWidget* owner);
    BaseCheckBox(const QString& text, QWidget* parent);

    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;
    // "1" only when fully ticked.
    QString getCurrentValue() override;

    bool isBound() const { return owner_ != nullptr; }

signals:
    void stateChangedBaseCheckBox(QString value);

private:
    void setUp();
    void onStateChanged(int state);

    bool notify_ = true;
    DynamicWidget* owner_ = nullptr;
};
