#pragma once

#include "pages/operation/basecalibrationinterface.h"

class DynamicComboBox;
class QVBoxLayout;

// The point view of the workpiece (user frame) calibration: three points and the user frame the
// wizard calibrates.
class WorksCalibrationInterface : public BaseCalibrationInterface {
    Q_OBJECT
public:
    static constexpr int kUserCount = 17;

    explicit WorksCalibrationInterface(QWidget* parent = nullptr);

    DynamicComboBox* numberBox() const { return numberBox_; }

public slots:
    void selectNumber(int n);

signals:
    void changeCurWorksNumber(int workNumber);

private:
    QVBoxLayout* viewLayout_;
    DynamicComboBox* numberBox_;
};
