#pragma once

#include "app/main/pendantkeytarget.h"

// The pendant keys' real target: the robot link, the parameter model, the program-data model
// and the Controller. Nothing here waits on the link: the controller's words a key writes or
// toggles are handed to the link thread, like its commands.
class PendantKeyActions : public PendantKeyTarget {
public:
    int robotMode() override;
    bool motorOn() override;
    bool servoShownOn() override;
    bool programRunning() override;
    int robotMechanical() override;
    int robotAxisCount() override;

    int mechanicalUnit() override;
    int coord() override;
    int axisNum() override;
    int jogMode() override;
    float jogSpeed() override;

    void setCoord(std::uint16_t coord) override;
    void setJogModeText(const QString& mode) override;
    void setJogSpeed(float speed) override;
    void setAxisNum(std::int16_t axis) override;
    void setEnableType(std::uint16_t type) override;
    bool linkUp() override;
    bool controllerPowered() override;
    void setJogRequest(int axis, int pressFlag) override;
    void programRunControl(int request) override;

    void moveCodeRow(bool up) override;
    void movePointerToMain() override;
    void addOperationLog(const QString& text) override;

    void setKeyState(int key, bool pressed) override;
    bool setIOValue(const QString& name, bool value) override;
    QStringList varNames(const QString& typeName) override;
    QString varValueText(const QString& name) override;
    bool boolValue(const QString& name) override;
    void updateAutoSyncVar() override;
    void toggleIOValue(const QString& name, bool output) override;
    CustomizeKeyInfo customizeKey(int n) override;
};
