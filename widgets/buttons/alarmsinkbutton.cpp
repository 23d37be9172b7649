/*
 * Shows on a button how many alarm reports have arrived since the last clear, driven by the robot
 * error code signal.
 */
#include "widgets/buttons/alarmsinkbutton.h"

#include <QLabel>

#include "params/rbparamodel.h"

AlarmSinkButton::AlarmSinkButton(const QString& iconPath, const QString& text, QWidget* parent)
    : SinkButton(iconPath, text, parent), badge_(new QLabel(this)) {
    badge_->setObjectName("ErrorNumLabel");
    badge_->setAlignment(Qt::AlignCenter);
    badge_->hide();
    connect(RbParaModel::getInstance(), &RbParaModel::changeRobotErrorCode, this,
            &AlarmSinkButton::updateErrorCode);
}

void AlarmSinkButton::updateErrorCode(int code) {
    errorCode_ = code;
    // Codes 5, 5, 0 give the counts 1, 2, 0: a repeated code counts again.
    errorCount_ = code != 0 ? errorCount_ + 1 : 0;
    if (errorCount_ >= 1) {
        // The count of alarms since the last clear, in a badge sized to it.
        badge_->setText(QString::number(errorCount_));
        badge_->show();
        // Must precede the move, which uses the new width to align right.
        badge_->adjustSize();
        badge_->move(width() - badge_->width(), 6);
    } else {
        badge_->hide();
    }
}
