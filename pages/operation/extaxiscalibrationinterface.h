#pragma once

#include <QMap>
#include <QString>

#include "pages/operation/basecalibrationinterface.h"

class GridWidget_H;
class QLabel;
class QVBoxLayout;

// The point view of the external-axis calibration: the points of the chosen method (a ground
// rack or one or two positioners), each record telling the method, and "extMove", which writes the
// rotation angles before it drives to the selected point while held.
class ExtaxisCalibrationInterface : public BaseCalibrationInterface {
    Q_OBJECT
public:
    static constexpr int kMethodCount = 5;

    explicit ExtaxisCalibrationInterface(QWidget* parent = nullptr);

    QLabel* methodLabel() const { return methodLabel_; }
    GridWidget_H* angleGrid() const { return angleGrid_; }
    int method() const { return method_; }
    // The method's name; the pictures of its points.
    static QString methodNameOf(int method);
    static QStringList picturesOf(int method);

public slots:
    void updateMethod(int method);
    void pressTarget(bool held) override;
    void baseCalibrationInterfaceUpdate() override;
    void recordPoint(int row) override;
    void accomplishCalibration() override;

private:
    QVBoxLayout* viewLayout_;
    QLabel* methodLabel_;
    GridWidget_H* angleGrid_;
    QMap<int, int> pointCounts_;
    QMap<int, QString> methodNames_;
    int method_ = 0;
};
