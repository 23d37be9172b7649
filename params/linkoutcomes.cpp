/*
 * Carries the fate of queued commands from the link thread to the GUI thread and words it for the
 * operator. install() hooks two handlers into the command manager; both post queued calls, so
 * onOutcome() and onTaken() run on the thread of this object and pending_ needs no lock. A Watch
 * collects tickets while it lives and hands them to follow() when it is destroyed. settle()
 * strikes reported tickets off and calls the watcher back once its list is empty. An outcome that
 * no watch claims goes out as commandNotSent, unless the command was merely replaced.
 */
#include "params/linkoutcomes.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>
#include <algorithm>

#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

// The header only forward-declares this type. The unique_ptr in Watch therefore needs the
// constructor and destructor of Watch to be defined here, where the type is complete.
struct WatchTickets {
    MurakRobot::CmdMgr::Collector collector;
};

LinkOutcomes::LinkOutcomes(QObject* parent) : QObject(parent) {}

LinkOutcomes::Watch::Watch(QObject* context, WatchDone done)
    : context_(context), done_(std::move(done)), tickets_(std::make_unique<WatchTickets>()) {
    // Hooked before the caller queues anything, so that the reports of this watch's tickets find
    // the handlers in place.
    LinkOutcomes::getInstance()->install();
}

LinkOutcomes::Watch::~Watch() {
    std::vector<std::uint64_t> tickets = tickets_->collector.tickets();
    // The tickets were copied out above because the collector goes here, before follow() or the
    // callback runs.
    tickets_.reset();
    if (!tickets.empty()) {
        LinkOutcomes::getInstance()->follow(std::move(tickets), context_, std::move(done_));
    } else if (context_ != nullptr && done_) {
        // With no ticket no report will ever come, so done runs right inside the destructor with
        // an empty list.
        done_({});
    }
}

void LinkOutcomes::follow(std::vector<std::uint64_t> tickets, QPointer<QObject> context, WatchDone done) {
    // The link reports through queued calls, so no report of these tickets was handled yet.
    pending_.push_back(Pending{std::move(tickets), {}, std::move(context), std::move(done)});
}

bool LinkOutcomes::settle(std::uint64_t ticket, const NotWritten* notWritten) {
    if (ticket == 0) {
        return false;
    }
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        auto open = std::find(it->open.begin(), it->open.end(), ticket);
        if (open == it->open.end()) {
            continue;
        }
        // For a watch of tickets 7 and 8, a taken 7 leaves {8}; a refused 8 then adds one entry
        // and empties the list, which ends the watch.
        it->open.erase(open);
        if (notWritten != nullptr) {
            it->notWritten.append(*notWritten);
        }
        if (it->open.empty()) {
            // Moved out and erased before the callback runs: the callback may use a Watch of its
            // own, whose follow() appends to pending_ and would invalidate the iterator.
            Pending done = std::move(*it);
            pending_.erase(it);
            if (done.context != nullptr && done.done) {
                done.done(done.notWritten);
            }
        }
        return true;
    }
    return false;
}

void LinkOutcomes::onOutcome(int group, const QString& names, int result, std::uint64_t ticket,
                             bool linkLost) {
    const NotWritten notWritten{names, result, linkLost};
    // A command that a newer one of its group replaced is news only to a caller that follows it.
    if (!settle(ticket, &notWritten) && result != ResultCode::CmdReplaced) {
        emit commandNotSent(group, names, result);
    }
}

void LinkOutcomes::onTaken(std::uint64_t ticket) {
    // A null entry means the command arrived: the ticket is struck off and nothing is added to
    // what was not written.
    settle(ticket, nullptr);
}

LinkOutcomes::~LinkOutcomes() {
    // The link outlives the application object: nothing may be handed to a gone one.
    if (installed_) {
        if (MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
            // Both handlers capture this object, so empty ones take their place before it is gone.
            robot->cmdMgr()->setOutcomeHandler({});
            robot->cmdMgr()->setTakenHandler({});
        }
    }
}

LinkOutcomes* LinkOutcomes::getInstance() {
    // As a child of the application object the instance is deleted together with it, which is what
    // runs the unhooking in the destructor.
    static LinkOutcomes* instance = new LinkOutcomes(QCoreApplication::instance());
    return instance;
}

void LinkOutcomes::install() {
    if (installed_) {
        return;
    }
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        // installed_ stays false here, so the next Watch or install() tries again once there is a
        // robot.
        return;
    }
    installed_ = true;
    robot->cmdMgr()->setOutcomeHandler([this, robot](const MurakRobot::CmdMgr::Outcome& outcome) {
        // The fields are copied because the queued call runs after this handler has returned, when
        // the reference may no longer hold.
        const int group = outcome.group;
        const QString names = QString::fromStdString(outcome.names);
        const int result = outcome.result;
        const std::uint64_t ticket = outcome.ticket;
        // Right after the exchange that failed, on the link thread: whether it took the link down.
        const bool lost = isLinkLoss(result, robot->link() != nullptr && robot->link()->IsConnected());
        // Called on the link thread: the signal goes out on the GUI thread.
        QMetaObject::invokeMethod(
            this,
            [this, group, names, result, ticket, lost] { onOutcome(group, names, result, ticket, lost); },
            Qt::QueuedConnection);
    });
    robot->cmdMgr()->setTakenHandler([this](std::uint64_t ticket) {
        QMetaObject::invokeMethod(
            this, [this, ticket] { onTaken(ticket); }, Qt::QueuedConnection);
    });
}

QString LinkOutcomes::describe(const QString& names) {
    const QStringList list = names.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    // Whole names are compared, not parts of them, and a command that names both variables reads
    // as the servo one.
    if (list.contains(QStringLiteral("enableType"))) {
        return tr("Servo on/off");
    }
    if (list.contains(QStringLiteral("pressFlag"))) {
        return tr("Jog");
    }
    return names;
}

bool LinkOutcomes::isLinkLoss(int result, bool connected) {
    switch (result) {
        case ResultCode::LinkNoContext:
        case ResultCode::LinkContextCreateFailed:
        case ResultCode::LinkConnectFailed:
            return true;
        // A read or write the controller answered with an exception leaves the link up: that one
        // it refused.
        case ResultCode::LinkReadFailed:
        case ResultCode::LinkWriteFailed:
            return !connected;
        default:
            return false;
    }
}

QString LinkOutcomes::reasonText(int result, bool linkLost) {
    // Tested ahead of the code: a failed read or write that took the link down would otherwise be
    // worded as a refusal by the controller.
    if (linkLost) {
        return tr("the link to the controller was lost");
    }
    switch (result) {
        case ResultCode::LinkNotConnected:
            return tr("there is no connection to the controller");
        case ResultCode::CmdExpired:
            return tr("the controller did not take it in time");
        case ResultCode::CmdReplaced:
            return tr("a newer command took its place before it was sent");
        default:
            return tr("the controller refused it (code %1)").arg(result);
    }
}

QString LinkOutcomes::notSentText(const QString& names, int result) {
    return notWrittenText(describe(names), result);
}

QString LinkOutcomes::notWrittenText(const QString& what, int result, bool linkLost) {
    // The two-argument form of arg() fills both markers in one pass, so a "%2" inside the caller's
    // text is not replaced.
    return tr("%1 was not written: %2").arg(what, reasonText(result, linkLost));
}
