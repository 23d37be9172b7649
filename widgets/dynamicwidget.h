#pragma once

#include <QFrame>
#include <QString>
#include <functional>

#include "params/robotpara.h"
#include "widgets/labels/elidedlabel.h"

class DynamicBase;
class QBoxLayout;
class QLabel;

// One parameter row as a labelled control: a copy of the row, a title label, the control its
// widget type asks for, and the commit of the control's value to the controller. The row
// layouts place the title and the control.
class DynamicWidget : public QFrame {
    Q_OBJECT
public:
    DynamicWidget(const RobotPara& row, QWidget* parent);
    ~DynamicWidget() override;

    virtual QBoxLayout* getLayout() = 0;
    // Writes the value: the motor row through the link's servo enable, every other row through
    // the parameter model. A refused write puts the control's stored value back.
    virtual void valueChange(const QString& text);

    void setText(const QString& text);
    // Shows the value and keeps it as the row's value; notify announces a real change.
    int setDynamicValue(const QString& text, bool notify);
    int restoreValue();
    int updateDynamicValue();
    int commitControl();
    QString displayValue() const;
    QString dynamicValue() const;
    void setDynamicEnabled(bool enabled, const QString& tip);
    RobotPara robotPara() const { return row_; }
    // The row is replaced, the control kept; the title follows the new row.
    bool setRobotPara(const RobotPara& row);
    int labelWidth() const;
    void setLabelWidth(int width);
    void setDecimals(int count);
    // Replaces what a commit's result code is handed to.
    void setResultAction(std::function<void(int)> action);

    DynamicBase* control() const { return control_; }
    QWidget* controlWidget() const { return controlWidget_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QString lastValue() const { return lastValue_; }

signals:
    void addtask(std::function<int()> task, std::function<void(int)> result);
    void threadSignals(int code);
    void changeDynamicValue(QString value);

protected:
    RobotPara row_;
    // Cut with "…" (the whole name its tool tip) where the row is narrower than its name.
    ElidedLabel* titleLabel_;
    DynamicBase* control_ = nullptr;
    QWidget* controlWidget_ = nullptr;
    QString lastValue_ = QStringLiteral("0");

private:
    void createControl();
    void onResult(int code);

    std::function<void(int)> result_;
};
