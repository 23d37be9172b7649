#include "params/servointent.h"

#include <QCoreApplication>
#include <QVector>
#include <memory>

#include "app/core/log.h"
#include "params/linkoutcomes.h"
#include "params/rbparamodel.h"
#include "robotlink/axis.h"
#include "robotlink/linkclock.h"
#include "robotlink/linkhealth.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace {
// Often enough that the screen settles within a strip poll of the controller's answer.
constexpr int kActCheckMs = 200;
// The status strip reads the image into the parameter model every 500 ms: a read of the image
// counts once the strip has had a poll after it.
constexpr std::uint64_t kStripPollMs = 600;
// Cycle ends are worked out from ages read at different times: closer than this is the same end.
constexpr std::uint64_t kCycleJitterMs = 50;
}  // namespace

ServoIntent* ServoIntent::getInstance() {
    static ServoIntent* instance = new ServoIntent(QCoreApplication::instance());
    return instance;
}

ServoIntent::ServoIntent(QObject* parent) : QObject(parent) {
    setSender({});
    setServoWord({});
    connect(RbParaModel::getInstance(), &RbParaModel::changeRobotMotorSate, this, &ServoIntent::onServoWord);
    actCheck_.setInterval(kActCheckMs);
    connect(&actCheck_, &QTimer::timeout, this, &ServoIntent::checkActed);
}

void ServoIntent::setSender(Sender sender) {
    if (!sender) {
        sender = [](std::uint16_t type) {
            MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
            return robot != nullptr ? robot->axis()->setEnableType(type)
                                    : static_cast<int>(ResultCode::Failed);
        };
    }
    sender_ = std::move(sender);
}

void ServoIntent::setServoWord(ServoWord word) {
    if (!word) {
        word = [] { return RbParaModel::getInstance()->robotMotorState(); };
    }
    servoWord_ = std::move(word);
}

bool ServoIntent::shownOn() const {
    return pending_ != kNone ? pending_ == 1 : servoWord_();
}

int ServoIntent::toggle() {
    return request(!shownOn());
}

int ServoIntent::request(bool on) {
    const std::uint64_t generation = ++generation_;
    pending_ = on ? 1 : 0;
    takenAt_ = 0;
    firstCycleEnd_ = 0;
    actCheck_.stop();
    emit pendingChanged(pending_);
    auto sent = std::make_shared<int>(ResultCode::Success);
    {
        // The command's outcome comes back here, not as the shell's "not sent" message.
        LinkOutcomes::Watch watch(
            this, [this, generation, on, sent](const QVector<LinkOutcomes::NotWritten>& notWritten) {
                const bool failed = !notWritten.isEmpty();
                onWatchDone(generation, on, *sent, failed ? notWritten.first().result : 0,
                            failed && notWritten.first().linkLost, failed);
            });
        *sent = sender_(on ? 1 : 0);
    }
    LOG_INFO("[ServoIntent::request] servo {} asked; ret = {}", on ? "on" : "off", *sent);
    return *sent;
}

void ServoIntent::onWatchDone(std::uint64_t generation, bool on, int sendResult, int notWrittenResult,
                              bool linkLost, bool notWritten) {
    if (generation != generation_ || pending_ == kNone) {
        return;  // a newer request took its place, or the controller showed it already
    }
    const QString what = on ? tr("Servo on") : tr("Servo off");
    if (notWritten || sendResult != ResultCode::Success) {
        const int result = notWritten ? notWrittenResult : sendResult;
        settle();
        emit refused(LinkOutcomes::notWrittenText(what, result, linkLost));
        return;
    }
    takenAt_ = MurakRobot::steadyMs();
    firstCycleEnd_ = 0;
    if (servoWord_() == on) {
        settle();
        return;
    }
    actCheck_.start();
}

void ServoIntent::onServoWord(bool on) {
    if (pending_ != kNone && on == (pending_ == 1)) {
        settle();
    }
}

void ServoIntent::checkActed() {
    if (pending_ == kNone || takenAt_ == 0) {
        actCheck_.stop();
        return;
    }
    const bool on = pending_ == 1;
    if (servoWord_() == on) {
        settle();
        return;
    }
    // The status block is read whole within a mailbox cycle: a cycle that began after the bound
    // (it ended after a cycle that ended after the bound) has read the servo word as the
    // controller holds it since.
    const MurakRobot::LinkHealth health = MurakRobot::RobotLinkHolder::getInstance().health();
    if (health.cycleAgeMs == MurakRobot::LinkHealth::kNever) {
        return;
    }
    const std::uint64_t now = MurakRobot::steadyMs();
    const std::uint64_t cycleEnd = now > health.cycleAgeMs ? now - health.cycleAgeMs : 0;
    if (cycleEnd < takenAt_ + kActBoundMs) {
        return;
    }
    if (firstCycleEnd_ == 0) {
        firstCycleEnd_ = cycleEnd;
        return;
    }
    if (cycleEnd <= firstCycleEnd_ + kCycleJitterMs || now < cycleEnd + kStripPollMs) {
        return;
    }
    // The controller took it and its servo word, read since, says it did not act on it.
    settle();
    emit refused(on ? tr("The controller took Servo on but did not switch the servo on: it stays off.")
                    : tr("The controller took Servo off but did not switch the servo off: it stays on."));
}

void ServoIntent::settle() {
    actCheck_.stop();
    takenAt_ = 0;
    firstCycleEnd_ = 0;
    if (pending_ == kNone) {
        return;
    }
    pending_ = kNone;
    emit pendingChanged(kNone);
}

QString ServoIntent::pendingText(bool on) {
    // Short: the strip's motor button, beside its motor picture, has no room for more in English.
    return on ? tr("On...") : tr("Off...");
}

QString ServoIntent::keyText(bool on) {
    return on ? tr("Motor on...") : tr("Motor off...");
}

QString ServoIntent::stateText(bool on) {
    return on ? QCoreApplication::translate("QObject", "Motor on")
              : QCoreApplication::translate("QObject", "Motor off");
}
