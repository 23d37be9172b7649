// The SDK flavour of the link: no batch write or live read on the robot, and a failed connect
// reported through the robot's log hook.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"

using namespace MurakRobot;

namespace {

template <typename R, typename = void>
struct HasBatchWrite : std::false_type {};
template <typename R>
struct HasBatchWrite<R, std::void_t<decltype(&R::setValues)>> : std::true_type {};
template <typename R, typename = void>
struct HasLiveRead : std::false_type {};
template <typename R>
struct HasLiveRead<R, std::void_t<decltype(&R::readValue)>> : std::true_type {};

static_assert(!HasBatchWrite<Robot>::value, "the SDK's robot has no batch write");
static_assert(!HasLiveRead<Robot>::value, "the SDK's robot has no live read");

// A loopback port that nobody listens on.
std::uint16_t closedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t length = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    close(fd);
    return ntohs(addr.sin_port);
}

TEST(SdkLink, FailedConnectIsLogged) {
    Robot* robot = createRobot();
    ASSERT_NE(robot, nullptr);
    std::vector<std::string> lines;
    robot->setLogHandler([&lines](const std::string& line) { lines.push_back(line); });
    IGeneralEthernet& link = *robot->link();
    EXPECT_EQ(link.Connect(), ResultCode::LinkNoContext);
    link.SetNetworkAddress("127.0.0.1");
    link.SetNetworkPort(closedPort());
    ASSERT_EQ(link.Init(), ResultCode::Success);
    EXPECT_EQ(link.Connect(), ResultCode::LinkConnectFailed);
    EXPECT_EQ(lines, (std::vector<std::string>{"[NetWorkWapper::Connect] Disconnect failed. ret:50100",
                                               "[NetWorkWapper::Connect] modbus_connect failed. ret:-1"}));
    releaseTaskTimer();
    destroyRobot(robot);
}

}  // namespace
