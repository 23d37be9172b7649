#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/logmanager.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "tests/support/logcapture.h"
#include "tests/support/qtwait.h"

class MyApplication;

// The application object of the test executable.
MyApplication* testApp();

// The pendant's own link object; null before the robot is made.
inline MurakRobot::IGeneralEthernet* pendantLink() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->link() : nullptr;
}

// Waits for a condition with the event loop running, to the tests' one deadline.
using testsupport::waitFor;

// Captures the log lines (the message only) written while it lives, from any thread.
using testsupport::LogCapture;
