/*
 * Turns holding a button into a jog command for the robot and makes sure a stop follows. The
 * pressed signal runs RobotMove, which checks the membrane key and the link before it sets the
 * flags and sends; the released signal runs RobotStop. When the button is hidden, disabled or
 * destroyed in mid-hold, the stop is sent from there instead. moving_ is shared by all these
 * buttons, while jogging_ belongs to one button and tells whether it still owes a stop.
 */
#include "widgets/moverobotbutton.h"

#include <QEvent>
#include <map>
#include <string>

#include "app/core/log.h"
#include "app/main/myapplication.h"
#include "robotlink/axis.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/value.h"

namespace {
constexpr int kControllerRunning = 2;
void writePressFlagZero() {
    if (MurakRobot::Robot* r = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
        r->axis()->setPressFlag(0);
    }
}
}  // namespace

bool MoveRobotButton::moving_ = false;

MoveRobotButton::MoveRobotButton(const QString& text, QWidget* parent)
    : BaseButton(QStringLiteral("MoveRobotButton"), text, parent) {
    connect(this, &QPushButton::pressed, this, &MoveRobotButton::RobotMove);
    connect(this, &QPushButton::released, this, &MoveRobotButton::RobotStop);
}

MoveRobotButton::~MoveRobotButton() {
    moving_ = false;
    // Destroyed while held: no release will come.
    if (jogging_) {
        jogging_ = false;
        writePressFlagZero();
    }
}

int MoveRobotButton::setDynamicValue(const QString& text) {
    return DynamicBase::setDynamicValue(text);
}

void MoveRobotButton::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
}

int MoveRobotButton::RobotMove() {
    if (MyApplication::matrixKeyIndex_ != 0) {
        LOG_WARN("[MoveRobotButton::RobotMove] MyApplication::matrixKeyIndex_ = {}",
                 MyApplication::matrixKeyIndex_);
        return ResultCode::Failed;
    }
    MurakRobot::RobotLinkHolder& holder = MurakRobot::RobotLinkHolder::getInstance();
    MurakRobot::Robot* r = holder.getRobot();
    if (r == nullptr) {
        return ResultCode::Failed;
    }
    // A press without a link is refused, not queued: sent on the reconnect it would move the
    // robot with no key held. A controller that reports itself not powered takes no jog either.
    const int state = holder.linkState();
    if (state != kControllerRunning) {
        LOG_WARN("[MoveRobotButton::RobotMove] {}; the jog of axis {} is refused",
                 state == 0 ? "no link to the controller" : "the controller is not powered on", getIndex());
        return ResultCode::Failed;
    }
    // Both flags are set before the send and stay set whatever setValues returns, so a jog that
    // was reported as failed still gets its stop on release or hide.
    moving_ = true;
    jogging_ = true;
    // Axis and press flag travel in one call: a button with index -3 sends axisNum -3 together
    // with pressFlag 1.
    const std::map<std::string, MurakRobot::Value> values{
        {"axisNum", MurakRobot::Value(static_cast<std::int32_t>(getIndex()))},
        {"pressFlag", MurakRobot::Value(static_cast<std::int32_t>(1))}};
    return r->setValues(values);
}

void MoveRobotButton::RobotStop() {
    if (MyApplication::matrixKeyIndex_ != 0) {
        LOG_WARN("[MoveRobotButton::RobotStop] MyApplication::matrixKeyIndex_ = {}",
                 MyApplication::matrixKeyIndex_);
        return;
    }
    moving_ = false;
    jogging_ = false;
    // Also without a link: a stop waiting for the reconnect is harmless.
    writePressFlagZero();
}

bool MoveRobotButton::isMoving() {
    return moving_;
}

void MoveRobotButton::stopLostJog() {
    // A button that holds no jog must not write, as pressFlag 0 would also end a jog held on
    // another button.
    if (!jogging_) {
        return;
    }
    LOG_WARN("[MoveRobotButton::stopLostJog] the held jog of axis {} is stopped", getIndex());
    jogging_ = false;
    moving_ = false;
    setDown(false);
    writePressFlagZero();
}

void MoveRobotButton::hideEvent(QHideEvent* event) {
    stopLostJog();
    BaseButton::hideEvent(event);
}

void MoveRobotButton::changeEvent(QEvent* event) {
    BaseButton::changeEvent(event);
    // EnabledChange also arrives when a parent widget is disabled, so locking the whole page stops
    // the jog too.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        stopLostJog();
    }
}
