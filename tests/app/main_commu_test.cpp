// The communication model against the stand-in: a connect stores the endpoint (the whole "tcp"
// object), a connect while connected is refused, a failed connect leaves the configuration.
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

#include "app/core/globalconfig.h"
#include "app/main/commumodel.h"
#include "app/main/controller.h"
#include "main_fixture.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"

namespace {

TEST(CommuModel, ConnectStoresTheEndpointAndRefusesASecond) {
    sim::SimOptions options;
    options.quiet = true;
    sim::ControllerSim controller(options);
    ASSERT_TRUE(controller.start());

    QTemporaryDir dir;
    const QString path = dir.filePath("config.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"tcp\": {\"ipaddr\": \"0.0.0.0\", \"port\": 0, \"extra\": 1}}");
    file.close();
    GlobalConfig::getInstance()->load(path);

    CommuModel* model = Controller::getInstance()->commuModel();
    pendantLink()->Release();

    // Nothing listens on a port the stand-in has given back.
    int closedPort = 0;
    {
        sim::ControllerSim probe(options);
        ASSERT_TRUE(probe.start());
        closedPort = probe.port();
    }
    EXPECT_EQ(model->connectcontroller("127.0.0.1", QString::number(closedPort)), 50107);
    EXPECT_EQ(GlobalConfig::loadJson(path).value("tcp").toObject().value("extra").toInt(), 1);

    EXPECT_EQ(model->connectcontroller("127.0.0.1", QString::number(controller.port())), 50001);
    const QJsonObject tcp = GlobalConfig::loadJson(path).value("tcp").toObject();
    EXPECT_EQ(tcp.value("ipaddr").toString(), "127.0.0.1");
    EXPECT_EQ(tcp.value("port").toInt(), controller.port());
    EXPECT_FALSE(tcp.contains("extra"));
    // The link thread reads the run state; until it has, the connection that answers is connecting,
    // never down, and the connect did not wait for it.
    const int right = Controller::getInstance()->tcpState();
    EXPECT_TRUE(right == TCPState_Connecting || right == TCPState_Run) << right;
    EXPECT_TRUE(waitFor(
        [] {
            Controller::getInstance()->watchNetwork();
            return Controller::getInstance()->tcpState() == TCPState_Run;
        },
        20000))
        << "the stand-in is powered from its start";

    EXPECT_EQ(model->connectcontroller("127.0.0.2", "1"), 50502);
    EXPECT_EQ(pendantLink()->NetworkAddress(), "127.0.0.1");

    EXPECT_EQ(model->disconnectcontroller(), 50001);
    EXPECT_FALSE(pendantLink()->IsConnected());
    EXPECT_EQ(Controller::getInstance()->tcpState(), 0);
    EXPECT_EQ(model->disconnectcontroller(), 50001);
    pendantLink()->StopDaemon();
}

}  // namespace
