#pragma once

#include <QString>

#include "widgets/buttons/basebutton.h"
#include "widgets/dynamicbase.h"

// An on-screen jog key: held down it jogs the robot along its signed axis number (the button's
// index; negative for the minus direction), let go it stops. It writes to the link itself. While
// one is held the pendant's membrane keys are refused, and a held membrane key refuses a press.
class MoveRobotButton : public BaseButton, public DynamicBase {
    Q_OBJECT
public:
    MoveRobotButton(const QString& text, QWidget* parent = nullptr);
    ~MoveRobotButton() override;

    int setDynamicValue(const QString& text) override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;

    // One batch {axisNum, pressFlag 1}; refused (50002) while a membrane key is held.
    int RobotMove();
    // pressFlag 0, unless a membrane key is held.
    void RobotStop();

    // The process-wide jog flag the pendant-key handling reads.
    static bool isMoving();
    // Whether this button's accepted jog still waits for its stop.
    bool isJogging() const { return jogging_; }

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A held jog whose release can no longer come stops now.
    void stopLostJog();

    bool jogging_ = false;
    static bool moving_;
};
