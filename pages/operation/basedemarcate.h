#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "widgets/basesecond.h"

class BaseButton;
class BaseCalibrationInterface;
class ButtonGroup_H;
class DottedLineLabel;
class QStackedWidget;
class QVBoxLayout;
class ToolUserTableView;

// Base of the calibration wizards: a row of numbered steps over a stack of step pages, with a
// bottom bar (exit / previous step, the step buttons, next step / exit). Step 0 is the wizard's
// parameter page, shown without the bar; the later steps are built when a calibration starts.
// Leaving the steps for step 0 asks whether to exit and clear the calibration, and on consent
// writes 1 to the wizard's exit variable; a link that stops running drops the wizard to step 0
// with the same write and no question.
class BaseDemarcate : public BaseSecond {
    Q_OBJECT
public:
    // The automatic wizard's form: no parameter table.
    struct WithoutTable {};

    // With the parameter table (two decimals, whole-row selection).
    BaseDemarcate(std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);
    BaseDemarcate(WithoutTable, std::int32_t firstID, std::int32_t secondID, QWidget* parent = nullptr);
    ~BaseDemarcate() override;

    void initLayout() override;
    void updateEnabled() override;

    // Adds the step pages after step 0, once; answers the number of step pages.
    virtual int buildStepPages() = 0;
    virtual void refreshTable();
    virtual void setTableEditable(bool on);
    virtual QWidget* createBottomBar();

    bool isTableEditable() const;
    // Null for the form without a table; made at the first call.
    ToolUserTableView* paraTable();
    // Builds the later steps and opens step 1.
    void startCalibration();
    void addStepButton(const QString& objectName, const QString& text, bool isLast);

    int curStep() const { return curStep_; }
    QString exitRegister() const { return exitRegister_; }
    // Each builds the wizard first.
    ButtonGroup_H* stepButtons() const;
    QStackedWidget* stepStack() const;
    BaseButton* lastStepButton() const;
    BaseButton* nextStepButton() const;
    const std::vector<DottedLineLabel*>& stepArrows() const;
    QWidget* bottomBar() const;

    // A row of "<text>:", the widget and a stretch.
    static QWidget* createLabeledWidget(QWidget* parent, QWidget* widget, const QString& text);

public slots:
    // Clicks the step's button; the step already shown is deselected first, so it runs again.
    virtual void selectStepButton(int index);
    virtual void changeCurWidget(int index, bool clear);
    virtual void tableSelectionChanged(int row, int column);
    void setResultStepEnabled(bool on);
    void lastStepClicked();
    void nextStepClicked();

signals:
    void changeCurWidbet(int index);
    void isShowbottomControlWidget(bool isShow);

protected:
    void setExitRegister(const QString& name) { exitRegister_ = name; }
    QVBoxLayout* mainLayout() const { return mainLayout_; }
    // The point view's step requests and results: its exit selects a step, its accomplishment
    // enables (and opens) the result step, and while it shows, the result step and the next-step
    // button are off; when it hides the next-step button comes back if `nextBackOnHide`.
    void followPointView(BaseCalibrationInterface* view, bool nextBackOnHide);
    // A new step page (not yet in the step stack) holding the parameter table, one row group per
    // frame, named "<prefix>1" … "<prefix><count>" as the parameter table translates them, without
    // edits by click; answers the page's layout, for what follows the table.
    QVBoxLayout* createParaTablePage(const QString& groupPrefix, int count);

private:
    void setUp();
    void writeExit();
    void askExit();

    // The step row, the step stack and the bar's buttons are made by the build.
    ButtonGroup_H* stepButtons_ = nullptr;
    QVBoxLayout* mainLayout_;
    bool withTable_ = false;
    ToolUserTableView* paraTable_ = nullptr;
    QStackedWidget* stepStack_ = nullptr;
    BaseButton* lastStepButton_ = nullptr;
    BaseButton* nextStepButton_ = nullptr;
    std::vector<DottedLineLabel*> stepArrows_;
    QString exitRegister_;
    std::int32_t curStep_ = 0;
    QWidget* bottomBar_ = nullptr;
    // Set once the exit was written because the controller does not run; the next time it runs
    // clears it, so a page that checks the state on a tick writes the exit once, not on every tick.
    bool stoppedExitWritten_ = false;
};

// Writes the names with their values as uint16 in one batch through the pendant's robot link and
// answers the link's result (a refusal when there is no robot). Most callers read the controller's
// state back instead of looking at it. Empty names are left out.
int writeCalibrationValues(const std::map<std::string, std::uint16_t>& values);

// Tells the operator what came of applying a calibrated frame: what is the translated name of the
// frame with its number ("tool 3"), result the link's answer to the request.
void showApplyResult(const QString& what, int result);
