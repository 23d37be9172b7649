#pragma once

#include <QString>

#include "widgets/buttons/sinkbutton.h"

class QLabel;

// The log button: a red badge at the top right while the robot reports an error code.
class AlarmSinkButton : public SinkButton {
    Q_OBJECT
public:
    AlarmSinkButton(const QString& iconPath, const QString& text, QWidget* parent = nullptr);
    ~AlarmSinkButton() override = default;

    QLabel* badge() const { return badge_; }
    int errorCode() const { return errorCode_; }
    int errorCount() const { return errorCount_; }

public slots:
    void updateErrorCode(int code);

private:
    QLabel* badge_;
    int errorCode_ = 0;
    // Non-zero codes received since the last 0.
    int errorCount_ = 0;
};
