#pragma once

#include <cstdint>

#include "pages/operation/basedemarcate.h"

class DataTableView;
class DynamicComboBox;
class QPushButton;
class WorksCalibrationInterface;

// The workpiece calibration wizard: the table of the 17 user frames (step 0), the point view of
// three points (step 1) and the frame the controller computed, to be applied to a user frame
// (step 2). Index i stands for user frame i + 1; the choice is the same on every page.
class PartCaliWidget : public BaseDemarcate {
    Q_OBJECT
public:
    static constexpr int kUserCount = 17;

    PartCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);

    void initLayout() override;
    QWidget* createBottomBar() override;
    int buildStepPages() override;

    DynamicComboBox* worksBox() const { return worksBox_; }
    QPushButton* useButton() const { return useButton_; }
    QPushButton* againTeachButton() const { return againTeachButton_; }
    WorksCalibrationInterface* pointView() const { return pointView_; }
    DataTableView* resultTable() const { return resultTable_; }

public slots:
    void setCurWorksNumber(int n);
    void useToolNumberFunc();

signals:
    void changeCurWorksNumber(int number);

private:
    QWidget* buildResultPage();
    void connectPointView();

    QPushButton* useButton_ = nullptr;
    QPushButton* againTeachButton_ = nullptr;
    DynamicComboBox* worksBox_ = nullptr;
    WorksCalibrationInterface* pointView_ = nullptr;
    DataTableView* resultTable_ = nullptr;
};
