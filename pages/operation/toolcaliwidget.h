#pragma once

#include <cstdint>

#include "pages/operation/basedemarcate.h"

class DynamicComboBox;
class GridWidget_H;
class QPushButton;
class ToolCalibrationInterface;

// The tool calibration wizard: the table of the 19 tool frames (step 0), method, posture and tool
// (step 1), the point view (step 2) and the result with its errors, "use" and "againTeach" (step
// 3). Tool index i stands for tool number i + 1; the tool choice is the same on every page.
class ToolCaliWidget : public BaseDemarcate {
    Q_OBJECT
public:
    static constexpr int kToolCount = 19;

    ToolCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);

    void initLayout() override;
    QWidget* createBottomBar() override;
    int buildStepPages() override;

    DynamicComboBox* methodBox() const { return methodBox_; }
    DynamicComboBox* postureBox() const { return postureBox_; }
    DynamicComboBox* curToolBox() const { return curToolBox_; }
    DynamicComboBox* useToolBox() const { return useToolBox_; }
    QPushButton* useButton() const { return useButton_; }
    QPushButton* againTeachButton() const { return againTeachButton_; }
    ToolCalibrationInterface* pointView() const { return pointView_; }
    GridWidget_H* errorGrid() const { return errorGrid_; }

public slots:
    void changeCurWidget(int index, bool clear) override;
    void setCurToolNumber(int n);

signals:
    void changeCurToolNumber(int toolNumber);
    void upadtePaint(int method, int posture);

private:
    QWidget* buildParameterPage();
    QWidget* buildMethodPage();
    QWidget* buildResultPage();
    void connectPointView();

    DynamicComboBox* methodBox_ = nullptr;
    DynamicComboBox* postureBox_ = nullptr;
    DynamicComboBox* curToolBox_ = nullptr;
    QPushButton* useButton_ = nullptr;
    QPushButton* againTeachButton_ = nullptr;
    DynamicComboBox* useToolBox_ = nullptr;
    ToolCalibrationInterface* pointView_ = nullptr;
    GridWidget_H* errorGrid_ = nullptr;
};
