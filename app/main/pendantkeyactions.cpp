/*
 * Forwards key requests to the singletons that own the data: status comes from the parameter
 * model, jog variables from the robot link's axis object, and variables from the program-data
 * model. Nothing is cached here, so every call sees the current robot. Without an axis object the
 * jog readers return 0 and the jog writers do nothing, which spares callers their own null checks.
 */
#include "app/main/pendantkeyactions.h"

#include <map>
#include <string>

#include "app/main/controller.h"
#include "params/rbparamodel.h"
#include "params/servointent.h"
#include "program/model/programdatamodel.h"
#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/controll.h"
#include "robotlink/programmgr.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/statemgr.h"
#include "robotlink/value.h"

namespace {
// Either the robot or its axis object may be null, so the result has to be tested at each use.
MurakRobot::Axis* axis() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->axis() : nullptr;
}
}  // namespace

int PendantKeyActions::robotMode() {
    return RbParaModel::getInstance()->robotMode();
}

bool PendantKeyActions::motorOn() {
    return RbParaModel::getInstance()->robotMotorState();
}

// Key 19 decides from this value, and setEnableType() sends its request to the same object, so
// reading and switching stay consistent.
bool PendantKeyActions::servoShownOn() {
    return ServoIntent::getInstance()->shownOn();
}

bool PendantKeyActions::programRunning() {
    return RbParaModel::getInstance()->robotMoveThread();
}

int PendantKeyActions::robotMechanical() {
    return RbParaModel::getInstance()->robotMechanical();
}

int PendantKeyActions::robotAxisCount() {
    return RbParaModel::getInstance()->robotModel().axisCount;
}

int PendantKeyActions::mechanicalUnit() {
    MurakRobot::Axis* a = axis();
    return a != nullptr ? a->getMechanicalUnit() : 0;
}

// Callers cannot tell the fallback 0 from a real coordinate 0. Without an axis object, key 11
// reads 0 and asks for 5, and setCoord() then drops that write for the same reason.
int PendantKeyActions::coord() {
    MurakRobot::Axis* a = axis();
    return a != nullptr ? a->getCoord() : 0;
}

int PendantKeyActions::axisNum() {
    MurakRobot::Axis* a = axis();
    return a != nullptr ? a->getAxisNum() : 0;
}

int PendantKeyActions::jogMode() {
    MurakRobot::Axis* a = axis();
    return a != nullptr ? a->getJogMode() : 0;
}

float PendantKeyActions::jogSpeed() {
    MurakRobot::Axis* a = axis();
    return a != nullptr ? a->getJogSpeed() : 0.0f;
}

void PendantKeyActions::setCoord(std::uint16_t coord) {
    if (MurakRobot::Axis* a = axis()) {
        a->setCoord(coord);
    }
}

// Jog mode is written as text to a row of the parameter model, although jogMode() reads it from
// the axis object.
void PendantKeyActions::setJogModeText(const QString& mode) {
    RbParaModel::getInstance()->setOneData(RbParaModel::kJogModeRow, mode);
}

void PendantKeyActions::setJogSpeed(float speed) {
    if (MurakRobot::Axis* a = axis()) {
        a->setJogSpeed(speed);
    }
}

void PendantKeyActions::setAxisNum(std::int16_t axisNumber) {
    if (MurakRobot::Axis* a = axis()) {
        a->setAxisNum(axisNumber);
    }
}

bool PendantKeyActions::linkUp() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    // A missing robot counts as a link that is down, which makes jogReady() false.
    return robot != nullptr && robot->cmdMgr()->linkUp();
}

// Only link state 2 counts as powered; every other value blocks jogging.
bool PendantKeyActions::controllerPowered() {
    // The state the link thread last read: no exchange here.
    return MurakRobot::RobotLinkHolder::getInstance().linkState() == 2;
}

// Any non-zero type requests servo on, and 0 requests off.
void PendantKeyActions::setEnableType(std::uint16_t type) {
    // The screen says "Motor on…" until the controller shows it or refuses it.
    ServoIntent::getInstance()->request(type != 0);
}

// The sign of the axis carries the direction: starting axis 3 in the negative direction sends
// axisNum -3 with pressFlag 1. Without a robot the request is dropped and not kept for later.
void PendantKeyActions::setJogRequest(int axisNumber, int pressFlag) {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        return;
    }
    // One batch, so the controller sees the axis and the press flag in one command.
    std::map<std::string, MurakRobot::Value> values;
    values["axisNum"] = MurakRobot::Value(static_cast<std::int32_t>(axisNumber));
    values["pressFlag"] = MurakRobot::Value(static_cast<std::int32_t>(pressFlag));
    robot->setValues(values);
}

void PendantKeyActions::programRunControl(int request) {
    RbParaModel::getInstance()->programRunControl(request, nullptr);
}

void PendantKeyActions::moveCodeRow(bool up) {
    Controller::getInstance()->moveCodeRow(up);
}

void PendantKeyActions::movePointerToMain() {
    Controller::getInstance()->movePointerToMain();
}

void PendantKeyActions::addOperationLog(const QString& text) {
    Controller::getInstance()->addOperationLog(text);
}

void PendantKeyActions::setKeyState(int key, bool pressed) {
    ProgramDataModel::getInstance()->setKeyState(key, pressed);
}

// The write is only posted, so the result does not prove that the controller already holds the
// value.
bool PendantKeyActions::setIOValue(const QString& name, bool value) {
    return ProgramDataModel::getInstance()->postIOValue(name, value);
}

// Replaces the base class sequence of refresh, read and write with a single post. The output flag
// is not needed, as Bool variables and outputs take the same route.
void PendantKeyActions::toggleIOValue(const QString& name, bool) {
    // Read and written on the link thread: the key never waits for the controller's answer.
    ProgramDataModel::getInstance()->postIOToggle(name);
}

QStringList PendantKeyActions::varNames(const QString& typeName) {
    return ProgramDataModel::getInstance()->getVarNames(typeName, 0);
}

QString PendantKeyActions::varValueText(const QString& name) {
    return ProgramDataModel::getInstance()->getVarValueText(name);
}

bool PendantKeyActions::boolValue(const QString& name) {
    return ProgramDataModel::getInstance()->getBoolValue(name);
}

void PendantKeyActions::updateAutoSyncVar() {
    ProgramDataModel::getInstance()->updateAutoSyncVar();
}

// The pendant keys pass n from 1 to 4, for key codes 13 to 16.
CustomizeKeyInfo PendantKeyActions::customizeKey(int n) {
    return ProgramDataModel::getInstance()->getCustomizeKeys(n);
}
