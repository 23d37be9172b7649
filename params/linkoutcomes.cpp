#include "params/linkoutcomes.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>

#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

LinkOutcomes::LinkOutcomes(QObject* parent) : QObject(parent) {}

LinkOutcomes::~LinkOutcomes() {
    // The link outlives the application object: nothing may be handed to a gone one.
    if (installed_) {
        if (MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot()) {
            robot->cmdMgr()->setOutcomeHandler({});
        }
    }
}

LinkOutcomes* LinkOutcomes::getInstance() {
    static LinkOutcomes* instance = new LinkOutcomes(QCoreApplication::instance());
    return instance;
}

void LinkOutcomes::install() {
    if (installed_) {
        return;
    }
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        return;
    }
    installed_ = true;
    robot->cmdMgr()->setOutcomeHandler([this](const MurakRobot::CmdMgr::Outcome& outcome) {
        const int group = outcome.group;
        const QString names = QString::fromStdString(outcome.names);
        const int result = outcome.result;
        // Called on the link thread: the signal goes out on the GUI thread.
        QMetaObject::invokeMethod(
            this, [this, group, names, result] { emit commandNotSent(group, names, result); },
            Qt::QueuedConnection);
    });
}

QString LinkOutcomes::describe(const QString& names) {
    const QStringList list = names.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    if (list.contains(QStringLiteral("enableType"))) {
        return tr("Servo on/off");
    }
    if (list.contains(QStringLiteral("pressFlag"))) {
        return tr("Jog");
    }
    return names;
}

QString LinkOutcomes::reasonText(int result) {
    switch (result) {
        case ResultCode::LinkNotConnected:
            return tr("there is no connection to the controller");
        case ResultCode::CmdExpired:
            return tr("the controller did not take it in time");
        default:
            return tr("the controller refused it (code %1)").arg(result);
    }
}

QString LinkOutcomes::notSentText(const QString& names, int result) {
    return tr("%1 was not written: %2").arg(describe(names), reasonText(result));
}
