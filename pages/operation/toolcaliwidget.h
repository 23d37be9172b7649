#pragma once

#include <QMetaObject>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "pages/operation/basedemarcate.h"

class AnnotationLabel;
class DynamicComboBox;
class GridWidget_H;
class QPushButton;
class ToolCalibrationInterface;

// The tool calibration wizard: the table of the 19 tool frames (step 0), method, posture and tool
// (step 1), the point view (step 2) and the result with its errors, "use" and "againTeach" (step
// 3). Tool index i stands for tool number i + 1; the tool choice is the same on every page.
// The result step shows the errors, and lets "use" apply them, only once the controller computed
// them for this "accomplish": after it took the request, the errors must have changed (or still be
// the ones of the last result, no point recorded since) and read no refusal (-1).
class ToolCaliWidget : public BaseDemarcate {
    Q_OBJECT
public:
    static constexpr int kToolCount = 19;
    // What the controller's tcpError reads after it refused a calibration: no distance is negative.
    static constexpr double kRefusedError = -1.0;

    // Where the result of the last "accomplish" stands.
    enum class ResultState { None, Waiting, Received, Missing };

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
    AnnotationLabel* resultNote() const { return resultNote_; }
    ResultState resultState() const { return resultState_; }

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
    // The controller's tcpError as the image holds it; empty when the image cannot vouch for it.
    static QStringList readErrors();
    void calibrationAsked();
    void calibrationTaken(bool taken);
    void checkResult();
    void setResultState(ResultState state);
    void forgetResult();

    DynamicComboBox* methodBox_ = nullptr;
    DynamicComboBox* postureBox_ = nullptr;
    DynamicComboBox* curToolBox_ = nullptr;
    QPushButton* useButton_ = nullptr;
    QPushButton* againTeachButton_ = nullptr;
    DynamicComboBox* useToolBox_ = nullptr;
    ToolCalibrationInterface* pointView_ = nullptr;
    GridWidget_H* errorGrid_ = nullptr;
    AnnotationLabel* resultNote_ = nullptr;
    ResultState resultState_ = ResultState::None;
    QStringList errorsBefore_;
    // The errors of the last result received, while the controller's points are still its points.
    std::optional<QStringList> heldErrors_;
    bool taken_ = false;
    std::uint64_t cyclesAtTaking_ = 0;
    QMetaObject::Connection resultTick_;
};
