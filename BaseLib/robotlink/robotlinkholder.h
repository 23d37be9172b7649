#pragma once

#ifndef MURAK_ROBOT_SDK

#include <memory>

#include "robotlink/linkhealth.h"

namespace MurakRobot {

class Robot;

// The pendant's owner of its one Robot, created on first use and destroyed at process exit.
class RobotLinkHolder {
public:
    // How long a command may wait for the controller before it is dropped unsent, unless the
    // configuration says otherwise ("tcp"/"commandExpiryMs").
    static constexpr unsigned kDefaultCommandExpiryMs = 3000;

    static RobotLinkHolder& getInstance();

    // Null when the robot could not be built.
    Robot* getRobot() const;
    // Link state: 0 not connected, 1 connected with the controller stopped, 2 running, read from
    // the controller now (an exchange that waits for it).
    int getTcpState() const;
    // The same state as the link thread last read it (every 200 ms) or getTcpState did: no
    // exchange, so a slow or silent controller never holds up the caller (the GUI's poll).
    int linkState() const;
    // How the link fares: whether it is up, how old the status values are and how slow the
    // controller answers (see LinkHealth), with no exchange, so a screen can say "slow" and grey
    // out what it cannot vouch for without waiting on the link.
    LinkHealth health() const;

    RobotLinkHolder(const RobotLinkHolder&) = delete;
    RobotLinkHolder& operator=(const RobotLinkHolder&) = delete;

private:
    RobotLinkHolder();
    ~RobotLinkHolder();

    struct RobotDeleter {
        void operator()(Robot* robot) const;
    };
    std::unique_ptr<Robot, RobotDeleter> robot_;
};

}  // namespace MurakRobot

#endif  // MURAK_ROBOT_SDK
