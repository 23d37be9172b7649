#pragma once

#include <QString>
#include <QStringList>

#include "widgets/buttongroup.h"
#include "widgets/dynamicbase.h"

// A row of buttons for a choice row, one per choice (or one per direction picture pair), the
// value being the chosen button's position. Immediate (2000): a click writes at once. Deferred
// (2010): a click only marks the choice ("temporary"); the owner's confirm writes it.
class DynamicButtonGroup : public ButtonGroup_H, public DynamicBase {
    Q_OBJECT
public:
    DynamicButtonGroup(const QString& styleName, const QString& name, const QStringList& options,
                       QWidget* owner, bool deferredCommit);

    void buttonclicked(int index) override;

    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;
    // Deferred: the marked choice. Immediate: the current button's position (-1 for none).
    QString getCurrentValue() override;
    // Hands the marked choice to the row widget when it differs from the stored value.
    void valueChange() override;

    int pendingIndex() const { return pendingIndex_; }
    bool deferredCommit() const { return deferredCommit_; }

private:
    int pendingIndex_ = -1;
    bool deferredCommit_;
};
