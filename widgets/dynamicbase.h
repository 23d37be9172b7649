#pragma once

#include <QString>

#include "robotlink/resultcode.h"

// What every parameter-bound control offers its DynamicWidget: a stored value (the value the
// control believes the controller holds), the value it shows now, and a commit.
class DynamicBase {
public:
    virtual ~DynamicBase() = default;
    // Stores the value; controls also show it and may refuse it with another code.
    virtual int setDynamicValue(const QString& text) {
        dynamicValue_ = text;
        return ResultCode::Success;
    }
    virtual QString getDynamicValue() { return dynamicValue_; }
    virtual QString getShowText() { return QString(); }
    virtual void setShowText(const QString&) {}
    virtual void setDynamicEnabled(bool enabled, const QString& tip) = 0;
    virtual QString getCurrentValue() { return getDynamicValue(); }
    // Shows the stored value again, dropping an unsaved edit.
    virtual void updateDynamicValue() { setDynamicValue(getDynamicValue()); }
    virtual void valueChange() { setDynamicValue(getCurrentValue()); }

protected:
    QString dynamicValue_;
};
