#pragma once
// For the widget benchmarks against controller-sim: configuration and database in a temporary
// folder, the pendant's link connected to a stand-in in this process that reports itself running,
// and the Controller made.
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "app/core/globalconfig.h"
#include "app/core/logmanager.h"
#include "app/core/sqlpath.h"
#include "app/main/controller.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "shippedconfig.h"
#include "sim/controllersim.h"

class StandInSetup {
public:
    StandInSetup() {
        SQLPath::getInstance()->initSQLPathIn(dir_.path(), "User.sqlite", ":/sqlite/User.sqlite");
        loadShippedConfigIn(dir_);
        LogManager::getInstance()->init(0);
        LogManager::getInstance()->setLevel(4);
        sim::SimOptions options;
        options.quiet = true;
        sim_ = std::make_unique<sim::ControllerSim>(options);
        std::string error;
        ok_ = sim_->start(&error);
        MurakRobot::IGeneralEthernet* link = MurakRobot::RobotLinkHolder::getInstance().getRobot()->link();
        link->SetNetworkAddress("127.0.0.1");
        link->SetNetworkPort(sim_->port());
        ok_ = ok_ && link->Init() == ResultCode::Success && link->Connect() == ResultCode::Success;
        sim_->setRunState(true);
        Controller::getInstance();
    }
    StandInSetup(const StandInSetup&) = delete;
    StandInSetup& operator=(const StandInSetup&) = delete;
    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<sim::ControllerSim> sim_;
    bool ok_ = false;
};
