#pragma once

#ifndef MURAK_ROBOT_SDK

#include <memory>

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
    // Link state: 0 not connected, 1 connected with the controller stopped, 2 running.
    int getTcpState() const;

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
