#pragma once

#include <QMetaObject>
#include <QString>
#include <QWidget>

namespace MurakRobot {
class Extra;
}

class AnnotationLabel;
class GridWidget_H;
class QHBoxLayout;
class QPushButton;

// The result step of the external-axis calibration: the calibration errors, "use" and the
// positioner-to-zero button. A positioner's result is applied only at the positioner's zero
// position: the zero status is read every 200 ms while shown and taken over by "use" each time
// the step is entered.
class ExtAxisCalibratedError : public QWidget {
    Q_OBJECT
public:
    explicit ExtAxisCalibratedError(QWidget* parent = nullptr);

    void setPositionerMode(bool positioner);
    void refreshZeroStatus();

    bool zeroStatus() const { return zeroStatus_; }
    QPushButton* useButton() const { return useButton_; }
    QPushButton* toZeroButton() const { return toZeroButton_; }
    AnnotationLabel* noteLabel() const { return noteLabel_; }
    GridWidget_H* errorGrid() const { return errorGrid_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QHBoxLayout* mainLayout_;
    AnnotationLabel* noteLabel_;
    QPushButton* useButton_;
    QPushButton* toZeroButton_;
    GridWidget_H* errorGrid_;
    bool zeroStatus_ = false;
    QString rackNote_;
    QString positionerNote_;
    QMetaObject::Connection tick_;
};

// The external-axis part of the pendant's robot link; null without a robot.
MurakRobot::Extra* extAxisLinkPart();

// The positioner-to-zero request on a button: 1 while held (nothing while a program runs), 0 on
// release, hide and disable, whatever runs.
void holdPositionerToZero(QPushButton* button);
