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
    // The calibrate write, followed to the controller's mailbox.
    void accomplishCalibration() override;
    void selectNumber(int n);
    // Method 0 four-point, 1 five-point; posture 0 to 3. Any other pair changes nothing.
    void updatePointPictures(int method, int posture);

signals:
    void changeCurToolNumber(int toolNumber);
    // A point was asked to be recorded: the controller's points are no longer the ones of an
    // earlier result.
    void pointRecorded();
    // "accomplish" is about to ask the controller to calibrate.
    void calibrationAsked();
    // What became of that request: taken by the controller's mailbox, or not written at all.
    void calibrationTaken(bool taken);

private:
    QVBoxLayout* viewLayout_;
    DynamicComboBox* numberBox_;
    int caliMethod_ = -1;
    int posture_ = -1;
};

// The numbered texts "<source>1" to "<source><count>" translated, as in "tool%1".
QStringList numberedTexts(const char* source, int count);
