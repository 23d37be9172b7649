#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "program/variables/customizekeyinfo.h"

// Everything the pendant keys read and write outside the application object: the robot's
// status and jog variables, the parameter model, the program data and the Controller. The
// application object talks to this interface only, so that its key tables can be driven
// against a recording stand-in.
class PendantKeyTarget {
public:
    virtual ~PendantKeyTarget() = default;

    // Robot status (parameter model)
    virtual int robotMode() = 0;  // 2 is Auto
    virtual bool motorOn() = 0;
    virtual bool programRunning() = 0;
    virtual int robotMechanical() = 0;  // non-zero: the external axis is the jog target
    virtual int robotAxisCount() = 0;
    // Whether the controller answers: no jog while it does not.
    virtual bool linkUp() { return true; }
    // Whether the controller reports itself powered (its run state): no jog while it does not.
    virtual bool controllerPowered() { return true; }

    // Jog variables of the status image
    virtual int mechanicalUnit() = 0;
    virtual int coord() = 0;
    virtual int axisNum() = 0;
    virtual int jogMode() = 0;
    virtual float jogSpeed() = 0;

    // Writes to the controller
    virtual void setCoord(std::uint16_t coord) = 0;
    virtual void setJogModeText(const QString& mode) = 0;
    virtual void setJogSpeed(float speed) = 0;
    virtual void setAxisNum(std::int16_t axis) = 0;
    virtual void setEnableType(std::uint16_t type) = 0;
    // The servo state the operator sees, a command on its way included: the servo key switches it.
    virtual bool servoShownOn() { return motorOn(); }
    virtual void setJogRequest(int axis, int pressFlag) = 0;
    virtual void programRunControl(int request) = 0;

    // Program editors and the operation log
    virtual void moveCodeRow(bool up) = 0;
    virtual void movePointerToMain() = 0;
    virtual void addOperationLog(const QString& text) = 0;

    // Program data
    // The held state of a pendant key, read back as the value of its TPDI variable.
    virtual void setKeyState(int key, bool pressed) = 0;
    virtual bool setIOValue(const QString& name, bool value) = 0;
    virtual QStringList varNames(const QString& typeName) = 0;
    virtual QString varValueText(const QString& name) = 0;
    virtual bool boolValue(const QString& name) = 0;
    virtual void updateAutoSyncVar() = 0;
    // Writes the negation of the variable's value as the controller holds it (an output's value
    // text, or a Bool's value): refreshed from the controller first.
    virtual void toggleIOValue(const QString& name, bool output) {
        updateAutoSyncVar();
        setIOValue(name, output ? varValueText(name) != QLatin1String("1") : !boolValue(name));
    }
    virtual CustomizeKeyInfo customizeKey(int n) = 0;
};
