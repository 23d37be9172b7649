#pragma once

#include <QMetaObject>
#include <cstdint>

#include "pages/operation/basedemarcate.h"

class AutoCalibrationInterface;
class ButtonGroup_V;
class GridWidget_H;
class QLabel;
class QPushButton;

// The automatic calibration wizard of a six-axis arm: the body parameters, or the refusal when the
// arm or its tool cannot be calibrated (step 0), fifteen points in three groups (step 1) and the
// result with "use", "calculate" and "toZero" (step 2). While body parameters are edited and not
// yet written or cancelled, or while the tool is not valid, the wizard stays on step 0.
class AutoCaliWidget : public BaseDemarcate {
    Q_OBJECT
public:
    enum ResultButton { UseButton = 0, CalculateButton = 1, ToZeroButton = 2 };

    AutoCaliWidget(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);

    void initLayout() override;
    bool isOperable() override;
    void updateEnabled() override;
    int buildStepPages() override;
    QWidget* createBottomBar() override;

    // A six-axis model and a tool (the given one, or the current one when negative) other than 0
    // with at least one non-zero value.
    bool checkValidToolNumber(int toolNumber);
    // Every joint within 0.1 degree of 0, -90, 0, 0, 0, 0 on a six-axis model.
    static bool isAtZeroPosture();

    bool openModify() const { return openModify_; }
    QStackedWidget* paraStack() const { return paraStack_; }
    GridWidget_H* connectRodGrid() const { return connectRodGrid_; }
    GridWidget_H* ratioGrid() const { return ratioGrid_; }
    GridWidget_H* errorGrid() const { return errorGrid_; }
    QPushButton* writeButton() const { return writeButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    ButtonGroup_V* resultButtons() const { return resultButtons_; }
    AutoCalibrationInterface* pointView() const { return pointView_; }

public slots:
    void changeCurWidget(int index, bool clear) override;
    void toolNumberChanged(int toolNumber);
    void updateOpenModifyWidget(bool lock);
    void resultButtonGroupClick(int index);
    void resultButtonGroupPress(int index);
    void resultButtonGroupRelease(int index);
    void writeRealityPara();

signals:
    void changeOpenModify(bool openModify);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* createParaPage();
    QWidget* createResultPage();
    // The column of "use", "calculate" and the held "toZero" on the result page.
    ButtonGroup_V* createResultButtons(QWidget* page);
    void setOpenModify();
    void clearOpenModify();

    QStackedWidget* paraStack_ = nullptr;
    GridWidget_H* connectRodGrid_ = nullptr;
    GridWidget_H* ratioGrid_ = nullptr;
    GridWidget_H* errorGrid_ = nullptr;
    QPushButton* writeButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    ButtonGroup_V* resultButtons_ = nullptr;
    AutoCalibrationInterface* pointView_ = nullptr;
    bool openModify_ = false;
    QMetaObject::Connection motorConnection_;
    QMetaObject::Connection tickConnection_;
    QMetaObject::Connection toolConnection_;
};
