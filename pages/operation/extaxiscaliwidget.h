#pragma once

#include <cstdint>

#include "pages/operation/basedemarcate.h"

class BaseButton;
class DynamicComboBox;
class ExtAxisCalibratedError;
class ExtaxisCalibrationInterface;
class GridWidget_H;
class MurakBackLoadWidget;
class ObserverInt;
class QLayout;
class QPushButton;

// The external-axis calibration wizard: the system frames sys1/sys2 with the preset parameters,
// the positioner-to-zero button and the accuracy verification (step 0), the method (step 1), the
// point view of the method (step 2) and the errors with "use" (step 3). The method is index 0
// (ground rack) to 4; the controller holds it plus one in postionerMethod.
class ExtAxisCaliWidget : public BaseDemarcate {
    Q_OBJECT
public:
    ExtAxisCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);

    void initLayout() override;
    int buildStepPages() override;
    void refreshTable() override;
    void setTableEditable(bool editable) override;
    QWidget* createBottomBar() override;

    GridWidget_H* presetGrid() const { return presetGrid_; }
    BaseButton* paraToZeroButton() const { return paraToZeroButton_; }
    BaseButton* precisionButton() const { return precisionButton_; }
    DynamicComboBox* methodBox() const { return methodBox_; }
    BaseButton* methodToZeroButton() const { return methodToZeroButton_; }
    ExtaxisCalibrationInterface* pointView() const { return pointView_; }
    ExtAxisCalibratedError* resultView() const { return resultView_; }
    ObserverInt* dataTableViewRow() const { return dataTableViewRow_; }

public slots:
    void changeCurWidget(int index, bool clear) override;
    void tableSelectionChanged(int row, int column) override;

signals:
    void calibrationMethodUpdate(int method);

private:
    QLayout* createParaPage();
    void refreshParaPage();
    QLayout* createMethodPage();
    void refreshMethodPage();
    QWidget* createPointView();
    BaseButton* createToZeroButton(QWidget* parent);

    GridWidget_H* presetGrid_;
    ObserverInt* dataTableViewRow_;
    MurakBackLoadWidget* paraPage_ = nullptr;
    MurakBackLoadWidget* methodPage_ = nullptr;
    BaseButton* paraToZeroButton_ = nullptr;
    BaseButton* precisionButton_ = nullptr;
    DynamicComboBox* methodBox_ = nullptr;
    BaseButton* methodToZeroButton_ = nullptr;
    ExtaxisCalibrationInterface* pointView_ = nullptr;
    ExtAxisCalibratedError* resultView_ = nullptr;
};
