/*
 * Keeps the process's one robot and answers the screen's questions about its link. Most answers
 * depend on the kind of link object: a NetWorkWapper keeps its own state and health record, while
 * another kind is asked directly. Without a robot the questions still have answers, namely not
 * connected, not tended and stale. The verdicts on slow and stale values come from health() and
 * the bounds set by setScreenBounds.
 */
#include "robotlink/robotlinkholder.h"

#ifndef MURAK_ROBOT_SDK

#include <cstdint>
#include <vector>

#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linkclock.h"
#include "robotlink/networkwapper.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"

namespace MurakRobot {

RobotLinkHolder& RobotLinkHolder::getInstance() {
    // The robot's constructor calls TaskTimer::getInstance, so the timer's own statics are
    // complete before this holder is and are destroyed after it. The deleter can therefore still
    // use them at process exit.
    static RobotLinkHolder holder;
    return holder;
}

RobotLinkHolder::RobotLinkHolder() : robot_(createRobot()) {
    if (robot_) {
        // The pendant's commands are the operator's hand on the robot: none of them may act
        // later than the operator meant it.
        robot_->cmdMgr()->setRefuseStateWhileDown(true);
        robot_->cmdMgr()->queue()->setExpiry(kDefaultCommandExpiryMs);
    }
}

RobotLinkHolder::~RobotLinkHolder() = default;

void RobotLinkHolder::RobotDeleter::operator()(Robot* robot) const {
    // The daemon must be gone before the objects it works on.
    releaseTaskTimer();
    destroyRobot(robot);
}

Robot* RobotLinkHolder::getRobot() const {
    return robot_.get();
}

int RobotLinkHolder::getTcpState() const {
    IGeneralEthernet* link = robot_ ? robot_->link() : nullptr;
    if (auto* wapper = dynamic_cast<NetWorkWapper*>(link)) {
        return wapper->readRunState();
    }
    if (!link || !link->IsConnected()) {
        return 0;
    }
    std::vector<std::uint8_t> coil;
    // A failed read or an empty reply counts as not connected, even though the link reported
    // itself connected just before.
    if (link->ReadCoil(NetWorkWapper::kRunStateCoil, 1, coil, NetWorkWapper::kRunStateArea) !=
            ResultCode::Success ||
        coil.empty()) {
        return 0;
    }
    return coil[0] ? 2 : 1;
}

int RobotLinkHolder::linkState() const {
    IGeneralEthernet* link = robot_ ? robot_->link() : nullptr;
    if (auto* wapper = dynamic_cast<NetWorkWapper*>(link)) {
        return wapper->runState();
    }
    // Another link object keeps no state: it is asked.
    return getTcpState();
}

bool RobotLinkHolder::tended() const {
    IGeneralEthernet* link = robot_ ? robot_->link() : nullptr;
    auto* wapper = dynamic_cast<NetWorkWapper*>(link);
    const TaskTimer* timer = TaskTimer::getInstance();
    // A timer that was just created runs but is not enabled, so it does not count as tending the
    // link.
    return wapper != nullptr && wapper->daemonRegistered() && timer != nullptr && timer->isRunning() &&
           timer->isEnabled();
}

LinkHealth RobotLinkHolder::health() const {
    IGeneralEthernet* link = robot_ ? robot_->link() : nullptr;
    if (auto* wapper = dynamic_cast<NetWorkWapper*>(link)) {
        return wapper->health();
    }
    // Another link object keeps no record of its exchanges: only whether it is connected.
    LinkHealth health;
    health.connected = link != nullptr && link->IsConnected();
    // A connected link implies a robot, so the short circuit also keeps a null robot_ from being
    // used.
    health.answering = health.connected && robot_->cmdMgr()->linkUp();
    return health;
}

// Zero selects the default: (0, 1500) gives 300 ms and 1500 ms.
void RobotLinkHolder::setScreenBounds(std::uint32_t slowReplyMs, std::uint64_t staleAfterMs) {
    slowReplyMs_ = slowReplyMs > 0 ? slowReplyMs : kDefaultSlowReplyMs;
    staleAfterMs_ = staleAfterMs > 0 ? staleAfterMs : kDefaultStaleAfterMs;
}

bool RobotLinkHolder::linkSlow() const {
    return health().slowerThan(slowReplyMs_);
}

bool RobotLinkHolder::valuesCurrent() const {
    return !health().staleAfter(staleAfterMs_);
}

std::uint64_t RobotLinkHolder::statusConfirmedAt() const {
    return robot_ ? robot_->cmdMgr()->statusConfirmedAt() : 0;
}

// The hold counts from the last call that found the values stale. If that was at 10000, a call at
// 11999 still says stale and one at 12000 no longer does, provided the values are current by then.
bool RobotLinkHolder::valuesStale() const {
    const std::uint64_t now = steadyMs();
    if (health().staleAfter(staleAfterMs_)) {
        lastStaleAt_ = now;
        return true;
    }
    // Read once, so that both tests below see the same value when another thread updates it.
    const std::uint64_t last = lastStaleAt_;
    return last != 0 && now < last + kStaleHoldMs;
}

}  // namespace MurakRobot

#endif  // MURAK_ROBOT_SDK
