// The SDK flavour of the link: no batch write or live read on the robot, and a failed connect
// reported through the robot's log hook.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "fakelink.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/programmgr.h"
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

// Without a task thread (its creation fails: a child process runs with a stack limit no thread
// stack can be mapped under) StartDaemon fails and says why, instead of reporting success.
TEST(SdkLink, StartDaemonFailsWithoutATaskThread) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' runtimes do not start under the stack limit";
#else
    if (std::getenv("TOLVANE_TASK_THREAD_CHILD") != nullptr) {
        releaseTaskTimer();
        Robot* robot = createRobot();
        if (robot == nullptr || TaskTimer::getInstance() != nullptr) {
            std::_Exit(3);  // the thread could be made after all: nothing to check here
        }
        std::vector<std::string> lines;
        robot->setLogHandler([&lines](const std::string& line) { lines.push_back(line); });
        const int rc = robot->link()->StartDaemon();
        const bool said =
            lines == std::vector<std::string>{"[NetWorkWapper::StartDaemon] no task thread to start"};
        std::_Exit(rc == ResultCode::Failed && said ? 0 : 1);
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        rlimit huge{rlim_t{1} << 40, rlim_t{1} << 40};
        setrlimit(RLIMIT_STACK, &huge);
        setenv("TOLVANE_TASK_THREAD_CHILD", "1", 1);
        execl("/proc/self/exe", "robotlink_link_sdk_tests",
              "--gtest_filter=SdkLink.StartDaemonFailsWithoutATaskThread", nullptr);
        std::_Exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) {
        GTEST_SKIP() << "this machine maps thread stacks of any size";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

// The SDK's queue expiry applies to the packet of a send that broke off: once it is older than
// the expiry it is not sent again, and the next command goes.
TEST(SdkLink, AnExpiredHeldCommandIsNotSentAgain) {
    Robot* robot = createRobot();
    ASSERT_NE(robot, nullptr);
    linktest::FakeLink fake;
    IGeneralEthernet* own = robot->link();
    robot->link() = &fake;
    std::uint64_t now = 5000;
    robot->cmdMgr()->queue()->setClock([&now] { return now; });
    bool broken = false;
    fake.setHook([&broken](const linktest::FakeLink::Call& call) {
        if (call.op == 'W' && call.address == 0 && call.bytes > 2 && !broken) {
            broken = true;
            return static_cast<int>(ResultCode::LinkWriteFailed);
        }
        return static_cast<int>(ResultCode::Success);
    });
    ASSERT_EQ(robot->programMgr()->setRunSpeed(11), ResultCode::Success);
    EXPECT_EQ(robot->cmdMgr()->pump(), ResultCode::LinkWriteFailed);
    fake.setWord(0, 1);
    now += 1001;
    ASSERT_EQ(robot->programMgr()->setRunSpeed(22), ResultCode::Success);
    fake.takeCalls();
    EXPECT_EQ(robot->cmdMgr()->pump(), ResultCode::Success);
    const std::string text = fake.bytes(6, 40);
    EXPECT_NE(text.find("\"runSpeed\":22"), std::string::npos) << text;
    EXPECT_EQ(robot->cmdMgr()->queue()->size(), 0u);
    robot->link() = own;
    releaseTaskTimer();
    destroyRobot(robot);
}

// The X table as the controller lays it out in area 136: the image's size word at 21998, the
// type table from 22000 (X at 22072: count, offset of the first record), records of 82 bytes.
class SignalWalk : public ::testing::Test {
protected:
    static constexpr std::uint32_t kFirstRecord = 22138;
    static constexpr std::uint32_t kRecordBytes = 82;

    void SetUp() override {
        robot_ = createRobot();
        ASSERT_NE(robot_, nullptr);
        own_ = robot_->link();
        robot_->link() = &fake_;
        layOut({"X0", "X1", "X2"});
    }
    void TearDown() override {
        robot_->link() = own_;
        releaseTaskTimer();
        destroyRobot(robot_);
    }
    void layOut(const std::vector<std::string>& names) {
        const std::uint32_t imageBytes = (kFirstRecord - 22000) * 2 + kRecordBytes * names.size();
        fake_.setU32(21998, imageBytes);
        fake_.setU32(22072, static_cast<std::uint32_t>(names.size()));
        fake_.setU32(22074, (kFirstRecord - 22000) * 2);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::uint32_t reg = kFirstRecord + static_cast<std::uint32_t>(i) * kRecordBytes / 2;
            for (std::size_t k = 0; k < names[i].size(); k += 2) {
                const auto low = static_cast<std::uint8_t>(names[i][k]);
                const auto high = k + 1 < names[i].size() ? static_cast<std::uint8_t>(names[i][k + 1]) : 0;
                fake_.setWord(reg + static_cast<std::uint32_t>(k / 2),
                              static_cast<std::uint16_t>(low | (high << 8)));
            }
            fake_.setU32(reg + 22, i + 1 == names.size() ? 0 : kRecordBytes);
        }
    }

    linktest::FakeLink fake_{136, 25000};
    Robot* robot_ = nullptr;
    IGeneralEthernet* own_ = nullptr;
};

TEST_F(SignalWalk, RecordsAreFoundByTheirWholeName) {
    std::uint32_t reg = 0;
    EXPECT_EQ(robot_->findSignalRegister(12, "X2", reg), ResultCode::Success);
    EXPECT_EQ(reg, kFirstRecord + 2 * kRecordBytes / 2 + 28);
    EXPECT_EQ(robot_->findSignalRegister(12, "X3", reg), ResultCode::SignalNotInTable);
}

// A corrupted table (a count of 0xFFFFFFFF, records two registers apart all the way) is walked
// only as far as the image reaches, in blocks: a lookup costs a few dozen requests.
TEST_F(SignalWalk, ACorruptedTableIsWalkedOnlyInsideTheImage) {
    fake_.setU32(21998, 4000);  // the image ends at register 24000
    fake_.setU32(22072, 0xFFFFFFFFu);
    for (std::uint32_t reg = kFirstRecord + 22; reg + 1 < 24000; reg += 2) {
        fake_.setU32(reg, 4);
    }
    fake_.takeCalls();
    std::uint32_t reg = 0;
    EXPECT_EQ(robot_->findSignalRegister(12, "X9", reg), ResultCode::SignalNotInTable);
    const auto calls = fake_.takeCalls();
    std::size_t requests = 0;
    for (const auto& call : calls) {
        requests += (call.bytes + 127) / 128;  // the link sends at most 128 bytes a request
        EXPECT_LE(call.address + (call.bytes + 1) / 2, 24000u) << "read past the image";
    }
    EXPECT_LE(requests, 48u);
}

// A record read that fails gives the read's code, not "not in the table".
TEST_F(SignalWalk, AFailedRecordReadGivesItsCode) {
    fake_.setHook([](const linktest::FakeLink::Call& call) {
        return call.address >= kFirstRecord ? static_cast<int>(ResultCode::LinkReadFailed)
                                            : static_cast<int>(ResultCode::Success);
    });
    std::uint32_t reg = 0;
    EXPECT_EQ(robot_->findSignalRegister(12, "X2", reg), ResultCode::LinkReadFailed);
}

}  // namespace
