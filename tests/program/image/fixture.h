#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/image/program.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"
#include "tests/support/logcapture.h"

namespace programtest {

// "01 00 ff" as bytes.
QByteArray hex(const char* text);
QByteArray bytesOf(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> vectorOf(const QByteArray& bytes);

// A header as the hand-over fills it (attribute 1, Dim 0, 0, 0), links left to the offsets.
MurakRobot::VarHeader makeHeader(int type, const QByteArray& name, int elements);
// Encodes each element's fields and stores the variable; fails the test on a refusal.
void storeVariable(MurakRobot::Program& program, int type, const QByteArray& name,
                   const std::vector<QStringList>& elements);

// Log lines at every level, captured for the test.
using testsupport::LogCapture;

// A quiet stand-in started in-process with the pendant's own link connected to it; null (the
// test failed) when either does not come up.
std::unique_ptr<sim::ControllerSim> startLinkedStandIn(MurakRobot::IGeneralEthernet*& link);

// The stand-in and the connected link for one test: start() in SetUp, stop() (or the end of the
// holder) releases the link and stops the stand-in.
class LinkedStandIn {
public:
    ~LinkedStandIn() { stop(); }
    bool start() {
        controller_ = startLinkedStandIn(link_);
        return controller_ != nullptr;
    }
    void stop() {
        if (link_ != nullptr) {
            link_->Release();
            link_ = nullptr;
        }
        if (controller_ != nullptr) {
            controller_->stop();
        }
    }
    sim::ControllerSim* operator->() const { return controller_.get(); }
    // One cycle of the link, as its thread would make: the status image then shows the
    // stand-in's values, which the pendant's reads take from there.
    int cycle() const { return MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr()->pump(); }

private:
    std::unique_ptr<sim::ControllerSim> controller_;
    MurakRobot::IGeneralEthernet* link_ = nullptr;
};

// A stand-in started in-process and the pendant's own link connected to it; each test works on
// a Program of its own.
class LinkedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A refused request marks the link down, as a broken one would: connect again.
    void reconnect();
    // Register requests the controller received since the last clear.
    std::vector<sim::ReceivedRequest> requests() const { return controller->requests(); }
    std::vector<sim::ReceivedRequest> writes() const;
    QByteArray area136(uint32_t reg, size_t bytes) const;

    std::unique_ptr<sim::ControllerSim> controller;
    MurakRobot::IGeneralEthernet* link = nullptr;
    MurakRobot::Program program;
    LogCapture log;
};

}  // namespace programtest
