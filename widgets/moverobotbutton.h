#pragma once

#include <QPushButton>

// An on-screen jog button. While one is held the pendant keys are refused.
class MoveRobotButton : public QPushButton {
    Q_OBJECT
public:
    explicit MoveRobotButton(const QString& text, QWidget* parent = nullptr);
    ~MoveRobotButton() override;

    static bool isMoving();

private:
    static int held_;
    bool holding_ = false;
};
