#pragma once

#ifndef MURAK_ROBOT_SDK

#include <atomic>
#include <cstdint>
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
    // Whether the link thread tends this link now (its daemon registered and the task thread
    // running and enabled): only then does linkState() follow the controller by itself.
    bool tended() const;
    // How the link fares: whether it is up, how old the status values are and how slow the
    // controller answers (see LinkHealth), with no exchange, so a screen can say "slow" and grey
    // out what it cannot vouch for without waiting on the link.
    LinkHealth health() const;

    // The screen's two words on the link, from health() and the bounds below, with no exchange:
    // "slow" while the link is up but its controller answers later than the slow bound, "stale"
    // while the values shown cannot be vouched for (the link down, or the status block not found
    // current within the stale bound). Once stale, values stay so until they were current for the
    // hold below, so that a slow link's values do not flicker between grey and black every cycle.
    static constexpr std::uint32_t kDefaultSlowReplyMs = 300;
    static constexpr std::uint64_t kDefaultStaleAfterMs = 1000;
    static constexpr std::uint64_t kStaleHoldMs = 2000;
    void setScreenBounds(std::uint32_t slowReplyMs, std::uint64_t staleAfterMs);
    bool linkSlow() const;
    bool valuesStale() const;
    // Whether the status values are the controller's of the last stale bound, with no hold: for
    // an action that takes a value from them (a point recorded from the robot's position).
    bool valuesCurrent() const;
    // Steady-clock ms (see linkclock.h) of the start of the last status read that went through
    // (the command manager's statusConfirmedAt); 0 before the first or without a robot. A value
    // taken for an operator's tap needs one that began after the tap.
    std::uint64_t statusConfirmedAt() const;
    std::uint64_t staleAfterMs() const { return staleAfterMs_; }

    RobotLinkHolder(const RobotLinkHolder&) = delete;
    RobotLinkHolder& operator=(const RobotLinkHolder&) = delete;

private:
    RobotLinkHolder();
    ~RobotLinkHolder();

    struct RobotDeleter {
        void operator()(Robot* robot) const;
    };
    std::unique_ptr<Robot, RobotDeleter> robot_;
    std::atomic<std::uint32_t> slowReplyMs_{kDefaultSlowReplyMs};
    std::atomic<std::uint64_t> staleAfterMs_{kDefaultStaleAfterMs};
    // Steady-clock ms at which the values were last found stale; 0 never.
    mutable std::atomic<std::uint64_t> lastStaleAt_{0};
};

}  // namespace MurakRobot

#endif  // MURAK_ROBOT_SDK
