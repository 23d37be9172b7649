#pragma once

#include "pages/operation/basecalibrationinterface.h"

class DynamicComboBox;
class QVBoxLayout;

// The point view of the tool calibration: 4 to 7 points by method and posture, each with its
// picture, and the tool number the wizard calibrates. Every record also sends the method and
// posture the points are for.
class ToolCalibrationInterface : public BaseCalibrationInterface {
    Q_OBJECT
public:
    static constexpr int kToolCount = 19;

    explicit ToolCalibrationInterface(QWidget* parent = nullptr);

    DynamicComboBox* numberBox() const { return numberBox_; }
    int caliMethod() const { return caliMethod_; }
    int posture() const { return posture_; }

public slots:
    void recordPoint(int row) override;
    void selectNumber(int n);
    // Method 0 four-point, 1 five-point; posture 0 to 3. Any other pair changes nothing.
    void updatePointPictures(int method, int posture);

signals:
    void changeCurToolNumber(int toolNumber);

private:
    QVBoxLayout* viewLayout_;
    DynamicComboBox* numberBox_;
    int caliMethod_ = -1;
    int posture_ = -1;
};

// The numbered texts "<source>1" to "<source><count>" translated, as in "tool%1".
QStringList numberedTexts(const char* source, int count);
