#pragma once

#include <QFrame>
#include <QString>

#include "widgets/dynamicbase.h"

class QLabel;
class QPushButton;
class SwitchButton;

// The on/off control of a parameter row: a caption button (shown only for keys with motor
// pictures) in front of the animated switch. Its value is "1" or "0". The factory form commits a
// toggle through its row widget; the labelled form, for table cells and pages, only announces it.
class DynamicSwitch : public QFrame, public DynamicBase {
    Q_OBJECT
public:
    // The factory form: parent is the row's DynamicWidget; name is the key of the motor pictures.
    DynamicSwitch(QWidget* parent, const QString& name, const QString& offCaption, const QString& onCaption,
                  const bool& commitOnToggle);
    // The labelled form: a label in front; a toggle is announced with sigSwitchChanged.
    DynamicSwitch(QWidget* parent, const QString& labelText, const QString& offCaption,
                  const QString& onCaption);

    int setDynamicValue(const QString& text) override;
    QString getShowText() override;
    void setDynamicEnabled(bool enabled, const QString& tip) override;
    QString getCurrentValue() override;

    bool getSwitch() const;
    // The switch's state only; the captions stay.
    void setSwitch(bool on);

    QPushButton* captionButton() const { return captionButton_; }
    SwitchButton* switchButton() const { return switchButton_; }
    QLabel* label() const { return label_; }
    QString offIcon() const { return offIcon_; }
    QString onIcon() const { return onIcon_; }

signals:
    void sigSwitchChanged(bool onoff);

protected:
    // Shows the caption (and picture) of the state.
    void showState(bool on);

private:
    void setUp(const QString& key);
    void commitToggle(bool on);

    QPushButton* captionButton_;
    SwitchButton* switchButton_;
    QLabel* label_ = nullptr;
    QString offCaption_;
    QString onCaption_;
    QString offIcon_;
    QString onIcon_;
};

// The motor on/off switch: a toggle goes straight to the link's servo enable, and the new state
// shows only when the link took the write.
class RobotEnableDynamicSwitch : public DynamicSwitch {
    Q_OBJECT
public:
    RobotEnableDynamicSwitch(QWidget* parent, const QString& name, const QString& offCaption,
                             const QString& onCaption);

    using DynamicBase::valueChange;

public slots:
    void valueChange(bool on);

protected:
    // The link's servo-enable write; its result code.
    virtual int writeServoEnable(int type);
};
