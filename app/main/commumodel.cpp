/*
 * Opens and closes the pendant's link to the controller. connectcontroller sets the address,
 * connects, starts the daemon and only then stores the address in the configuration;
 * disconnectcontroller stops the daemon before it closes and releases the link. Both fetch the
 * link anew through pendantLink and call update_network on the Controller once the connection has
 * changed.
 */
#include "app/main/commumodel.h"

#include <QVariantMap>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/main/controller.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace {
// Null when the holder has no robot or the robot has no link, so callers check before use.
MurakRobot::IGeneralEthernet* pendantLink() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->link() : nullptr;
}
}  // namespace

CommuModel::CommuModel(QObject* parent) : QObject(parent) {}

std::uint16_t CommuModel::portFromText(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Text that is not a whole number gives 0. Otherwise the low 16 bits are kept: " 502 " gives
    // 502 and 70000 gives 4464.
    return ok ? static_cast<std::uint16_t>(value & 0xFFFF) : 0;
}

int CommuModel::connectcontroller(QString IP, QString port) {
    MurakRobot::IGeneralEthernet* link = pendantLink();
    if (link == nullptr) {
        return ResultCode::LinkNoContext;
    }
    // A live link keeps its address and port; new ones are taken only after a disconnect.
    if (link->IsConnected()) {
        LOG_WARN("[CommuModel::connectcontroller] You are currently connected to the controller;");
        return ResultCode::CommuAlreadyConnected;
    }
    link->SetNetworkAddress(IP.toStdString());
    link->SetNetworkPort(portFromText(port));
    // A failed context creation shows up as the connect failing.
    link->Init();
    const int ret = link->Connect();
    // A failed attempt ends here, so the daemon is not started and the configured address stays as
    // it was.
    if (ret != ResultCode::Success) {
        return ret;
    }
    link->StartDaemon();
    // Stores what the link reports, so the port goes in as a number and not as the typed text.
    setcontroller_json(QString::fromStdString(link->NetworkAddress()), link->NetworkPort());
    Controller::getInstance()->update_network();
    return ResultCode::Success;
}

int CommuModel::disconnectcontroller() {
    MurakRobot::IGeneralEthernet* link = pendantLink();
    if (link == nullptr || !link->IsConnected()) {
        return ResultCode::Success;
    }
    // The daemon reconnects a link that is down: stopped first, it cannot open the connection
    // again between the close and the release. A later connect starts it anew.
    link->StopDaemon();
    link->Disconnect();
    Controller::getInstance()->update_network();
    // Released last, after the connection is closed; connectcontroller calls Init again before it
    // connects.
    link->Release();
    return ResultCode::Success;
}

void CommuModel::setcontroller_json(const QString& address, std::uint16_t port) {
    GlobalConfig* config = GlobalConfig::getInstance();
    config->insertValue("tcp", QVariantMap{{"ipaddr", address}, {"port", port}});
    config->saveFile();
    LOG_DEBUG(
        "[CommuModel::setcontroller_json] default Controller communication parameters are updated;addr = "
        "{},port = {}",
        address, port);
}
