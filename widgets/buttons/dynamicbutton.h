#pragma once

#include <QPointer>
#include <QString>

#include "params/robotpara.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/dynamicbase.h"

// The push button of a command-bit row: toggled by a click (6000), held while a function runs
// (6001) or clicked to start it (6002). The row's choices are its style name and its off and on
// pictures; the selected look follows the value 1. A held button that is hidden, disabled or
// destroyed hands "0" to its row as a release would, so nothing is left running.
class DynamicButton : public BaseButton, public DynamicBase {
    Q_OBJECT
public:
    // The owner is the row's DynamicWidget; without one nothing is ever committed.
    DynamicButton(const RobotPara& row, QWidget* owner);
    ~DynamicButton() override;

    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;

    bool isHeld() const { return held_; }

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hand(const QString& text);
    void press();
    void release();
    // The release of a held button that will get no release of its own.
    void releaseIfHeld();

    QPointer<QWidget> owner_;
    bool held_ = false;
};
