/*
 * Combines a caption button and a sliding switch into one on/off control whose two parts are kept
 * in step by showState and setSwitch. A tap on either arrives as the switch's sigSwitchChanged,
 * and the constructor used decides what follows: a write to the parent row, a signal to the
 * outside, or, in RobotEnableDynamicSwitch, a servo request. setDynamicValue is the way back,
 * updating caption, picture, switch and stored value together.
 */
#include "widgets/buttons/dynamicswitch.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "app/core/log.h"
#include "catalog/iconcatalog.h"
#include "params/servointent.h"
#include "robotlink/axis.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/buttons/switchbutton.h"
#include "widgets/dynamicwidget.h"
#include "widgets/embeddedicon.h"
#include "widgets/labels/elidedlabel.h"

DynamicSwitch::DynamicSwitch(QWidget* parent, const QString& name, const QString& offCaption,
                             const QString& onCaption, const bool& commitOnToggle)
    : QFrame(parent),
      captionButton_(new QPushButton(this)),
      switchButton_(new SwitchButton(this)),
      offCaption_(offCaption),
      onCaption_(onCaption) {
    setUp(name);
    // When false, a toggle has no handler from this class, which leaves a subclass free to connect
    // its own.
    if (commitOnToggle) {
        connect(switchButton_, &SwitchButton::sigSwitchChanged, this, &DynamicSwitch::commitToggle);
    }
}

DynamicSwitch::DynamicSwitch(QWidget* parent, const QString& labelText, const QString& offCaption,
                             const QString& onCaption)
    : QFrame(parent),
      captionButton_(new QPushButton(this)),
      switchButton_(new SwitchButton(this)),
      // A long caption is cut with "…" rather than pushed under the switch.
      label_(new ElidedLabel(labelText, this)),
      offCaption_(offCaption),
      onCaption_(onCaption) {
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setUp(labelText);
    // This form writes to no row: it updates its own look and passes the new state on through its
    // own signal.
    connect(switchButton_, &SwitchButton::sigSwitchChanged, this, [this](bool on) {
        showState(on);
        switchButton_->setSwitch(on);
        emit sigSwitchChanged(on);
    });
}

// Shared by both constructors and run from their bodies, because it needs label_ and the captions
// already set. The caption button does not change the state itself; it emits the switch's signal
// with the opposite state, so both parts share one path.
void DynamicSwitch::setUp(const QString& key) {
    setFixedHeight(30);
    captionButton_->setObjectName("DynamicSwitchButton");
    QStringList icons;
    // The first picture is for off, the second for on. If the lookup fails or gives fewer than
    // two, both paths stay empty and the caption button is hidden, leaving just the switch.
    if (motorIcons(key, icons) == ResultCode::Success && icons.size() >= 2) {
        offIcon_ = icons.at(0);
        onIcon_ = icons.at(1);
    }
    if (!offIcon_.isEmpty()) {
        captionButton_->setIcon(embeddedIcon(offIcon_));
        captionButton_->setText(offCaption_);
    } else {
        captionButton_->hide();
    }
    // Owned by the frame through Qt, like every layout of the program.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    if (label_ != nullptr) {
        layout->addWidget(label_);
    }
    layout->addWidget(captionButton_, 0, Qt::AlignRight);
    layout->addWidget(switchButton_);
    layout->addStretch();
    // A tap on the caption asks for the other state, as a tap on the switch does.
    connect(captionButton_, &QPushButton::clicked, this,
            [this] { emit switchButton_->sigSwitchChanged(!switchButton_->getSwitch()); });
}

// Writes to the row first and shows the new state only if the row's last value then equals it. For
// example, turning on hands over "1"; if lastValue() is still "0", the function returns without
// touching the look. Without a DynamicWidget as parent the state is taken over directly.
void DynamicSwitch::commitToggle(bool on) {
    const QString text = on ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* owner = qobject_cast<DynamicWidget*>(parent())) {
        owner->valueChange(text);
        // A refused write has put the stored state back; it stays shown.
        if (owner->lastValue() != text) {
            return;
        }
    }
    setDynamicValue(text);
}

void DynamicSwitch::showState(bool on) {
    captionButton_->setText(on ? onCaption_ : offCaption_);
    const QString& icon = on ? onIcon_ : offIcon_;
    // Without a picture for this state the current one stays.
    if (!icon.isEmpty()) {
        captionButton_->setIcon(embeddedIcon(icon));
    }
}

int DynamicSwitch::setDynamicValue(const QString& text) {
    // Only the number 1 means on; "0", "2" and an empty text all mean off.
    const bool on = text.toInt() == 1;
    showState(on);
    switchButton_->setSwitch(on);
    return DynamicBase::setDynamicValue(text);
}

QString DynamicSwitch::getShowText() {
    return switchButton_->getSwitch() ? onCaption_ : offCaption_;
}

void DynamicSwitch::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
    // The switch draws its own veil while disabled.
    switchButton_->setEnabled(enabled);
}

QString DynamicSwitch::getCurrentValue() {
    return switchButton_->getSwitch() ? QStringLiteral("1") : QStringLiteral("0");
}

bool DynamicSwitch::getSwitch() const {
    return switchButton_->getSwitch();
}

void DynamicSwitch::setSwitch(bool on) {
    // Moves the switch alone; caption, picture and stored value change only through
    // setDynamicValue.
    switchButton_->setSwitch(on);
}

RobotEnableDynamicSwitch::RobotEnableDynamicSwitch(QWidget* parent, const QString& name,
                                                   const QString& offCaption, const QString& onCaption)
    : DynamicSwitch(parent, name, offCaption, onCaption, false) {
    connect(switchButton(), &SwitchButton::sigSwitchChanged, this,
            qOverload<bool>(&RobotEnableDynamicSwitch::valueChange));
}

// The stored value and look follow only after the request succeeds; on failure both are left alone
// and the code is logged.
void RobotEnableDynamicSwitch::valueChange(bool on) {
    const int code = writeServoEnable(on ? 1 : 0);
    if (code == ResultCode::Success) {
        setDynamicValue(on ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    LOG_ERROR("[RobotEnableDynamicSwitch::valueChange] value change to={} fail, ret={}", on ? 1 : 0, code);
}

int RobotEnableDynamicSwitch::writeServoEnable(int type) {
    // Without a robot object no request is made and the caller gets a failure.
    if (MurakRobot::RobotLinkHolder::getInstance().getRobot() == nullptr) {
        return ResultCode::Failed;
    }
    // Through the servo key's own road: the status strip says "Motor on…" until the controller
    // shows it, and a refusal is reported.
    return ServoIntent::getInstance()->request(type != 0);
}
