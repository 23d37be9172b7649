#pragma once

#include <QApplication>
#include <map>
#include <memory>

#include "app/core/mainwidgetstate.h"

class LinuxMatrixKey;
class PendantKeyTarget;

// The program's application object. It holds input back until the main window is ready, hides
// the on-screen keyboards and the floating editor on clicks outside them, writes plain button
// clicks to the operation log, and turns the pendant's membrane keys into robot actions.
class MyApplication : public QApplication {
    Q_OBJECT
public:
    MyApplication(int& argc, char** argv);
    ~MyApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    LinuxMatrixKey* matrixKey() const { return matrixKey_; }

    // Operation-log switch := "global"/"debugLog" of the configuration.
    void loadDebugLog();
    bool isOperationLogOn() const;
    void setOperationLog(bool on) { operationLog_ = on; }

    // The robot, models and Controller the keys act on; the real ones unless replaced.
    void setKeyTarget(std::unique_ptr<PendantKeyTarget> target);
    PendantKeyTarget& keyTarget();

    void matrixKeyPress(int key);
    void matrixKeyRelease(int key);
    void customizeKeyFunc(int n, bool pressed);
    bool applyKeyToOutput(int func, const QString& name, bool pressed);
    void inchFunc(int key);
    void optionalBearings(int axis);
    void setJogKeyState(bool positive, bool pressed, int axis);
    // The press of a combined jog key: selects the axis its axis key names and starts the jog,
    // both in one write.
    void jogCombinedKey(int axisKey, bool positive);
    bool hideKeyboardOnOutsideClick(QObject* receiver);
    bool closeFloatingEditor(QObject* receiver, bool atOnce);

    // True while the main window is shown and idle; gates keys, input and the shared tick.
    // The flag itself lives in the core so that the shared tick can read it.
    static inline bool& loadMainWidget = MainWidgetState::loadMainWidget;
    // Code of the key being held, 0 when none.
    static int matrixKeyIndex_;
    // Pressed state of every key seen so far.
    static std::map<int, bool> keyStates_;
    // Whether a jog press went out whose release has not: that release goes whatever the state.
    bool jogPressSent_ = false;

private:
    bool jogReady();
    // The axis that axis key 5 to 10 jogs on this robot: mapped, then kept within its axes.
    int jogAxisOfKey(int key);

    LinuxMatrixKey* matrixKey_;
    bool operationLog_ = false;
    std::unique_ptr<PendantKeyTarget> target_;
};
