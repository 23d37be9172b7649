#include "widgets/moverobotbutton.h"

int MoveRobotButton::held_ = 0;

MoveRobotButton::MoveRobotButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    connect(this, &QPushButton::pressed, this, [this] {
        if (!holding_) {
            holding_ = true;
            ++held_;
        }
    });
    connect(this, &QPushButton::released, this, [this] {
        if (holding_) {
            holding_ = false;
            --held_;
        }
    });
}

MoveRobotButton::~MoveRobotButton() {
    if (holding_) {
        --held_;
    }
}

bool MoveRobotButton::isMoving() {
    return held_ > 0;
}
