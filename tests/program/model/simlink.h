#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linklayout.h"
#include "robotlink/registermap.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"
#include "tests/support/linkedstandin.h"

// The process-wide robot link connected to a controller-sim of its own for one test; check
// `connected` before use.
struct SimLink {
    SimLink() : controller(testsupport::quietOptions()) {
        std::string error;
        if (!controller.start(&error)) {
            ADD_FAILURE() << error;
            return;
        }
        link = testsupport::pointPendantLink(controller);
        connected = link != nullptr && link->Init() == 50001 && link->Connect() == 50001;
        // The pendant sends state commands only to a controller that has answered: one read,
        // as the link thread's first cycle would make.
        std::string word;
        connected = connected && link->ReadRegister(0, 1, word, 128) == 50001;
        // And the status image that cycle reads: the pendant's model reads its words there.
        connected =
            connected && MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr()->pump() == 50001;
    }
    ~SimLink() {
        if (link != nullptr) {
            link->Release();
        }
        controller.stop();
    }

    sim::ControllerSim controller;
    MurakRobot::IGeneralEthernet* link = nullptr;
    bool connected = false;
};

// Stands in for the link thread while the model waits in a nested loop: every millisecond the
// queued commands go to the stand-in, so a poll sees everything sent before it, and every 10 ms
// a cycle reads the status image, so a poll sees the stand-in's answers. (Not more often: the
// stand-in keeps the last 4096 requests only.)
class LinkPump {
public:
    LinkPump() {
        timer_.setInterval(1);
        sinceCycle_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (sinceCycle_.elapsed() >= 10) {
                sinceCycle_.restart();
                if (refresh() != 50001) {
                    return;
                }
            }
            drain();
        });
        timer_.start();
    }
    void stop() { timer_.stop(); }
    // Sends every queued command now.
    static void drain() {
        for (int i = 0; i < 64 && mailbox()->queue()->size() > 0; ++i) {
            if (mailbox()->pump() != 50001) {
                return;
            }
        }
    }
    // One mailbox cycle: the status image the link holds shows the stand-in's.
    static int refresh() { return mailbox()->pump(); }

private:
    static MurakRobot::CmdMgr* mailbox() {
        return MurakRobot::RobotLinkHolder::getInstance().getRobot()->cmdMgr();
    }
    QTimer timer_;
    QElapsedTimer sinceCycle_;
};

// The register of a controller variable in area 128.
inline uint32_t variableRegister(const std::string& name) {
    bool array = false;
    MurakRobot::ValueType type{};
    int offset = 0;
    int size = 0;
    MurakRobot::registerInfo(name, array, type, offset, size);
    return static_cast<uint32_t>(MurakRobot::Layout::registerOfOffset(offset));
}

// What reached the stand-in, in order: each command taken from the mailbox as its members
// ("plcRunStop=1"), each write into the program area as the part written ("image", "size",
// "digest", "block 0" to "block 4", "code digest"; a part written in several requests counts once).
inline std::vector<std::string> appliedOrder(const sim::ControllerSim& controller) {
    const std::vector<sim::AppliedCommand> commands = controller.commands();
    std::vector<std::string> order;
    std::size_t next = 0;
    for (const sim::ReceivedRequest& request : controller.requests()) {
        if (request.refused || request.function != 33) {
            continue;
        }
        std::string label;
        if (request.area == MurakRobot::Layout::kArea &&
            request.address == MurakRobot::Layout::kCommandRegister && request.quantity == 1) {
            if (next >= commands.size()) {
                continue;  // the ready word of a command the log no longer holds
            }
            for (const auto& member : commands[next++].members) {
                label += (label.empty() ? "" : ",") + member.first + "=" + member.second;
            }
        } else if (request.area == 136 && request.address >= 21982) {
            const uint32_t a = request.address;
            label = a < 21998    ? "digest"
                    : a < 22000  ? "size"
                    : a < 99984  ? "image"
                    : a < 100000 ? "code digest"
                                 : "block " + std::to_string((a - 100000) / 20000);
            if (!order.empty() && order.back() == label) {
                continue;
            }
        } else {
            continue;
        }
        order.push_back(label);
    }
    return order;
}
