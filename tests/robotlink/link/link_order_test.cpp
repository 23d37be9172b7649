// The one order on the controller's connection, against the stand-in with slow replies: a stop, a
// jog release and a servo command get out while another thread's long transfer (or the parameter
// block's reload) is under way, and the transfer still arrives whole; a stop that cannot get out
// withholds the keep-alive so that the controller stops the program itself; the servo word shows
// as soon as its request is in; and another thread's transfer neither needs the daemon nor hangs
// when the daemon ends under it.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "robotlink/axis.h"
#include "robotlink/linklayout.h"
#include "robotlink/programmgr.h"
#include "robotlink/registertable.h"
#include "robotlink/value.h"
#include "simlink.h"

using namespace MurakRobot;
using namespace linktest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::uint32_t kProgramArea = ProgramArea::kArea;
constexpr std::uint32_t kImageRegister = ProgramArea::kImageRegister;
constexpr std::uint32_t kCodeRegister = ProgramArea::kCodeBlockRegister;

std::vector<std::uint8_t> patternBytes(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 31 + seed * 7 + i / 256) & 0xFF);
    }
    return bytes;
}

std::string asText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The bytes of count registers of the stand-in's area, low byte first.
std::string registerBytes(const sim::ControllerSim& controller, std::uint32_t area, std::uint32_t first,
                          std::uint32_t count) {
    std::string bytes;
    for (std::uint16_t word : controller.registers(static_cast<std::uint8_t>(area), first, count)) {
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>(word >> 8);
    }
    return bytes;
}

// A transfer on a thread of its own, as the update thread, Load or a download make theirs.
class ForeignTransfer {
public:
    explicit ForeignTransfer(std::function<int()> transfer)
        : thread_([this, transfer = std::move(transfer)] {
              result_ = transfer();
              done_ = true;
          }) {}
    ~ForeignTransfer() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    bool done() const { return done_; }
    int result() const { return result_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<int> result_{0};
    std::thread thread_;
};

class OrderOnLink : public PendantLiveLink {
protected:
    void slowReplies(std::chrono::milliseconds delay) {
        sim_->setReplyDelay(delay);
        sim_->setFault(sim::Fault::DelayReply, true);
    }
    void servoOn() {
        ASSERT_EQ(robot_->axis()->setEnableType(1), ResultCode::Success);
        ASSERT_TRUE(waitUntil([&] { return robot_->axis()->getEnableStatus() == 1; }));
    }
    std::uint16_t imageWord(const char* name) {
        const RegisterRow& row = kRegisterRows[findRegisterRow(name)];
        std::uint16_t word = 0;
        robot_->cmdMgr()->readImage(row.offset, sizeof word, &word);
        return word;
    }
    // Requests the stand-in received that touch registers first to last of the area.
    static bool touches(const sim::ReceivedRequest& r, std::uint32_t area, std::uint32_t first,
                        std::uint32_t last) {
        return r.area == area && r.address <= last && r.address + r.quantity > first;
    }
};

enum class Transfer { ImageRead, ProgramWrite, ParamReload };
enum class Command { Stop, Release, Servo };

struct OrderCase {
    Transfer transfer;
    Command command;
    const char* name;
};

class CommandDuringTransfer : public OrderOnLink, public ::testing::WithParamInterface<OrderCase> {};

// The transfer is under way when the command is given: the command reaches the stand-in within a
// few exchanges, the transfer's requests go on after it, and what the transfer carried arrives
// whole and byte-exact.
TEST_P(CommandDuringTransfer, TheCommandGetsOutBeforeTheTransferEnds) {
    const OrderCase c = GetParam();
    if (c.command == Command::Release) {
        servoOn();
        ASSERT_EQ(jog(2, 1), ResultCode::Success);
        ASSERT_TRUE(waitUntil([&] { return sim_->jogging(); }));
    }
    // Long enough that the transfer spans many exchanges after the command.
    constexpr std::size_t kBytes = 24 * 128;
    const std::vector<std::uint8_t> seeded = patternBytes(kBytes, 3);
    const std::vector<std::uint8_t> written = patternBytes(kBytes, 11);
    if (c.transfer == Transfer::ImageRead) {
        ASSERT_TRUE(sim_->seedVariableImage(seeded));
    }
    slowReplies(300ms);
    ASSERT_TRUE(waitUntil([&] { return wapper().health().slowestExchangeMs >= 250; }));

    // Which registers the transfer's requests touch, and the transfer itself.
    std::uint32_t area = kProgramArea;
    std::uint32_t first = kImageRegister;
    std::uint32_t last = kImageRegister + kBytes / 2 - 1;
    std::string readBack;
    std::optional<ForeignTransfer> foreign;
    if (c.transfer == Transfer::ImageRead) {
        foreign.emplace([&] {
            return link().ReadRegister(kImageRegister, static_cast<std::uint32_t>(kBytes), readBack,
                                       kProgramArea);
        });
    } else if (c.transfer == Transfer::ProgramWrite) {
        first = kCodeRegister;
        last = kCodeRegister + kBytes / 2 - 1;
        foreign.emplace([&] { return link().WriteRegister(kCodeRegister, asText(written), kProgramArea); });
    } else {
        area = Layout::kArea;
        first = Layout::kParamBlockRegister;
        last = Layout::kParamBlockRegister + Layout::kParamBlockSize / 2 - 1;
        // The controller changes a parameter: the cycle reads the block again.
        ASSERT_TRUE(sim_->setNumber("runSpeed", 42));
    }
    const auto transferRequests = [&] {
        std::vector<sim::ReceivedRequest> mine;
        for (const sim::ReceivedRequest& r : sim_->requests()) {
            // The parameter block's own counter read is the cycle's, not the reload's.
            if (touches(r, area, first, last) && r.quantity > 2) {
                mine.push_back(r);
            }
        }
        return mine;
    };
    sim_->clearRequests();
    ASSERT_TRUE(waitUntil([&] { return transferRequests().size() >= 3; }, 60s))
        << "the transfer did not start";

    sim_->clearCommands();
    const Clock::time_point given = Clock::now();
    const char* member = "startStop";
    if (c.command == Command::Stop) {
        ASSERT_EQ(robot_->setValues({{"startStop", Value(std::uint16_t{0})}}), ResultCode::Success);
    } else if (c.command == Command::Release) {
        member = "pressFlag";
        ASSERT_EQ(jog(2, 0), ResultCode::Success);
    } else {
        member = "enableType";
        ASSERT_EQ(robot_->axis()->setEnableType(c.transfer == Transfer::ParamReload ? 0 : 1),
                  ResultCode::Success);
    }
    ASSERT_TRUE(waitUntil([&] { return !arrivals(*sim_, member).empty(); }, 60s))
        << "the command never arrived";
    const Clock::time_point arrived = arrivals(*sim_, member).front().second;

    if (foreign) {
        ASSERT_TRUE(waitUntil([&] { return foreign->done(); }, 120s)) << "the transfer never ended";
        EXPECT_EQ(foreign->result(), ResultCode::Success);
    } else {
        ASSERT_TRUE(waitUntil([&] { return imagesAgree(); }, 120s)) << "the parameter block never came whole";
    }
    const std::vector<sim::ReceivedRequest> requests = sim_->requests();
    const auto between = std::count_if(requests.begin(), requests.end(), [&](const sim::ReceivedRequest& r) {
        return r.at >= given && r.at <= arrived;
    });
    const std::vector<sim::ReceivedRequest> mine = transferRequests();
    const auto after = std::count_if(mine.begin(), mine.end(),
                                     [&](const sim::ReceivedRequest& r) { return r.at > arrived; });
    // The command's own packet, its ready word and the mailbox reads, behind the exchange under way.
    EXPECT_LE(between, 8) << "the command waited behind the transfer";
    EXPECT_GE(after, 3) << "the transfer did not go on after the command";

    if (c.transfer == Transfer::ImageRead) {
        EXPECT_EQ(readBack, asText(seeded));
    } else if (c.transfer == Transfer::ProgramWrite) {
        EXPECT_EQ(registerBytes(*sim_, kProgramArea, kCodeRegister, kBytes / 2), asText(written));
    }
    EXPECT_TRUE(robot_->cmdMgr()->linkUp()) << "a slow link is not a lost one";
}

INSTANTIATE_TEST_SUITE_P(
    SlowReplies, CommandDuringTransfer,
    ::testing::Values(OrderCase{Transfer::ImageRead, Command::Stop, "ImageReadStop"},
                      OrderCase{Transfer::ImageRead, Command::Release, "ImageReadRelease"},
                      OrderCase{Transfer::ImageRead, Command::Servo, "ImageReadServo"},
                      OrderCase{Transfer::ProgramWrite, Command::Stop, "ProgramWriteStop"},
                      OrderCase{Transfer::ProgramWrite, Command::Release, "ProgramWriteRelease"},
                      OrderCase{Transfer::ProgramWrite, Command::Servo, "ProgramWriteServo"},
                      OrderCase{Transfer::ParamReload, Command::Stop, "ParamReloadStop"},
                      OrderCase{Transfer::ParamReload, Command::Release, "ParamReloadRelease"},
                      OrderCase{Transfer::ParamReload, Command::Servo, "ParamReloadServo"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The whole variable image as the update thread reads it, with replies a little late (so that the
// read lasts some seconds however fast the machine): a stop given while it is read goes out before
// the read ends, and the read arrives byte-exact.
TEST_F(OrderOnLink, AStopGoesOutDuringAWholeImageRead) {
    const std::vector<std::uint8_t> seeded = patternBytes(127 * 1024, 4);
    ASSERT_TRUE(sim_->seedVariableImage(seeded));
    ASSERT_TRUE(waitUntil([&] { return imagesAgree(); }));
    slowReplies(5ms);
    sim_->clearRequests();
    sim_->clearCommands();
    const auto imageRequests = [&] {
        std::vector<sim::ReceivedRequest> mine;
        for (const sim::ReceivedRequest& r : sim_->requests()) {
            if (touches(r, kProgramArea, kImageRegister, ProgramArea::kCodeDigestRegister - 1)) {
                mine.push_back(r);
            }
        }
        return mine;
    };
    std::string readBack;
    ForeignTransfer read([&] {
        return link().ReadRegister(kImageRegister, static_cast<std::uint32_t>(seeded.size()), readBack,
                                   kProgramArea);
    });
    ASSERT_TRUE(waitUntil([&] { return imageRequests().size() >= 20; }, 60s));
    ASSERT_EQ(robot_->setValues({{"startStop", Value(std::uint16_t{0})}}), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return !arrivals(*sim_, "startStop").empty(); }));
    const Clock::time_point arrived = arrivals(*sim_, "startStop").front().second;
    ASSERT_TRUE(waitUntil([&] { return read.done(); }, 120s));
    EXPECT_EQ(read.result(), ResultCode::Success);
    EXPECT_EQ(readBack, asText(seeded));
    const std::vector<sim::ReceivedRequest> mine = imageRequests();
    EXPECT_GE(std::count_if(mine.begin(), mine.end(),
                            [&](const sim::ReceivedRequest& r) { return r.at > arrived; }),
              3)
        << "the stop waited for the whole image";
}

// A fresh look at one word (as the download handshake's) from another thread goes ahead of a long
// transfer that is under way: it is over while the long one still goes on.
TEST_F(OrderOnLink, AShortReadGoesAheadOfALongTransfer) {
    constexpr std::size_t kBytes = 24 * 128;
    const std::vector<std::uint8_t> seeded = patternBytes(kBytes, 6);
    ASSERT_TRUE(sim_->seedVariableImage(seeded));
    ASSERT_TRUE(waitUntil([&] { return imagesAgree(); }));
    slowReplies(300ms);
    ASSERT_TRUE(waitUntil([&] { return wapper().health().slowestExchangeMs >= 250; }));
    sim_->clearRequests();
    std::string longRead;
    ForeignTransfer read([&] {
        return link().ReadRegister(kImageRegister, static_cast<std::uint32_t>(kBytes), longRead,
                                   kProgramArea);
    });
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto requests = sim_->requests();
            return std::count_if(requests.begin(), requests.end(), [](const sim::ReceivedRequest& r) {
                       return touches(r, kProgramArea, kImageRegister, kImageRegister + kBytes / 2 - 1);
                   }) >= 3;
        },
        60s));
    std::string word;
    ForeignTransfer poll(
        [&] { return link().ReadRegister(ProgramArea::kSizeWordRegister, 4, word, kProgramArea); });
    ASSERT_TRUE(waitUntil([&] { return poll.done(); }, 60s));
    EXPECT_FALSE(read.done()) << "the short read waited for the long one";
    EXPECT_EQ(poll.result(), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return read.done(); }, 120s));
    EXPECT_EQ(read.result(), ResultCode::Success);
    EXPECT_EQ(longRead, asText(seeded));
}

// The controller's mailbox stays busy, so the stop cannot get out: past the release bound the link
// withholds the keep-alive, and the stand-in's watchdog stops the running program, saying so. The
// link stays up, and the keep-alive flows again once the stop is out.
TEST_F(OrderOnLink, AStopThatCannotGetOutLetsTheWatchdogStopTheProgram) {
    ASSERT_EQ(robot_->setValues({{"startStop", Value(std::uint16_t{1})}}), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return sim_->integer("threadRunning") == std::optional<std::int64_t>(1); }));
    sim_->setFault(sim::Fault::MailboxNeverFreed, true);
    ASSERT_EQ(robot_->programMgr()->setRunSpeed(55), ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return sim_->commandWord() == 2; }));
    sim_->clearLogLines();
    const Clock::time_point stopped = Clock::now();
    ASSERT_EQ(robot_->setValues({{"startStop", Value(std::uint16_t{0})}}), ResultCode::Success);

    ASSERT_TRUE(sim_->waitForLogLine("program stopped: no keep-alive for 1 s", 10000ms));
    EXPECT_EQ(sim_->integer("threadRunning"), std::optional<std::int64_t>(0));
    const auto times = sim_->keepAliveTimes();
    ASSERT_FALSE(times.empty());
    EXPECT_LE(std::chrono::duration_cast<std::chrono::milliseconds>(times.back() - stopped).count(),
              static_cast<long long>(robot_->cmdMgr()->releaseBound()) + 150)
        << "a keep-alive went out while the stop waited";
    EXPECT_TRUE(robot_->cmdMgr()->linkUp());

    sim_->clearKeepAliveTimes();
    sim_->setFault(sim::Fault::MailboxNeverFreed, false);
    ASSERT_TRUE(waitUntil([&] {
        const auto stops = arrivals(*sim_, "startStop");
        return !stops.empty() && stops.back().first == "0";
    }));
    EXPECT_TRUE(sim_->waitForKeepAlives(2));
}

// The controller switches the servo on: the parameter block's first request carries the servo word,
// and the image shows it while the rest of the block is still being read.
TEST_F(OrderOnLink, TheServoWordShowsBeforeTheRestOfTheParameterBlock) {
    ASSERT_EQ(imageWord("enableStatus"), 0);
    slowReplies(300ms);
    sim_->clearRequests();
    ASSERT_TRUE(sim_->setNumber("enableStatus", 1));
    ASSERT_TRUE(waitUntil([&] { return imageWord("enableStatus") == 1; }, 60s));
    const auto blockReads = [&] {
        const std::vector<sim::ReceivedRequest> requests = sim_->requests();
        return std::count_if(requests.begin(), requests.end(), [](const sim::ReceivedRequest& r) {
            return touches(r, Layout::kArea, Layout::kParamBlockRegister,
                           Layout::kParamBlockRegister + Layout::kParamBlockSize / 2 - 1) &&
                   r.quantity > 2;
        });
    };
    const auto seen = blockReads();
    EXPECT_LT(seen, Layout::kParamBlockSize / 128) << "the servo word waited for the whole block";
    int value = 0;
    EXPECT_EQ(
        robot_->cmdMgr()->readCurrentImage(kRegisterRows[findRegisterRow("enableStatus")].offset, 2, &value),
        ResultCode::Success);
    ASSERT_TRUE(waitUntil([&] { return imagesAgree(); }, 60s));
}

// Without a running daemon another thread's transfer runs on its own thread, request by request.
TEST_F(LiveLink, AnotherThreadsTransferWorksWithoutTheDaemon) {
    robot_->cmdMgr()->setRefuseStateWhileDown(true);
    const std::vector<std::uint8_t> seeded = patternBytes(5000, 5);
    ASSERT_TRUE(sim_->seedVariableImage(seeded));
    std::string readBack;
    ForeignTransfer read([&] {
        return link().ReadRegister(kImageRegister, static_cast<std::uint32_t>(seeded.size()), readBack,
                                   kProgramArea);
    });
    ASSERT_TRUE(waitUntil([&] { return read.done(); }));
    EXPECT_EQ(read.result(), ResultCode::Success);
    EXPECT_EQ(readBack, asText(seeded));
    const std::vector<std::uint8_t> written = patternBytes(3001, 9);
    ForeignTransfer write([&] { return link().WriteRegister(kCodeRegister, asText(written), kProgramArea); });
    ASSERT_TRUE(waitUntil([&] { return write.done(); }));
    EXPECT_EQ(write.result(), ResultCode::Success);
    EXPECT_EQ(registerBytes(*sim_, kProgramArea, kCodeRegister, 1501).substr(0, written.size()),
              asText(written));
}

// The daemon ends while another thread's read waits for the link thread (held up here by an errand
// of the screen): the read returns a failure at once instead of waiting for a link thread that is
// gone, ending the daemon does not wait for it, and later transfers run directly.
TEST_F(OrderOnLink, EndingTheDaemonReleasesAWaitingTransfer) {
    const std::vector<std::uint8_t> seeded = patternBytes(8 * 128, 1);
    ASSERT_TRUE(sim_->seedVariableImage(seeded));
    std::atomic<bool> inErrand{false};
    std::atomic<bool> letGo{false};
    ASSERT_TRUE(robot_->cmdMgr()->errands().post([&](IGeneralEthernet&) {
        inErrand = true;
        waitUntil([&] { return letGo.load(); });
        return int(ResultCode::Success);
    }));
    ASSERT_TRUE(waitUntil([&] { return inErrand.load(); }));
    std::string readBack;
    ForeignTransfer read([&] {
        return link().ReadRegister(kImageRegister, static_cast<std::uint32_t>(seeded.size()), readBack,
                                   kProgramArea);
    });
    ASSERT_TRUE(waitUntil([&] { return robot_->cmdMgr()->handOver().longWaiting(); }));
    std::thread ender([&] { wapper().endDaemon(); });
    EXPECT_TRUE(waitUntil([&] { return read.done(); })) << "the transfer hangs";
    letGo = true;
    ender.join();
    EXPECT_EQ(read.result(), ResultCode::LinkNotConnected);
    std::string again;
    EXPECT_EQ(
        link().ReadRegister(kImageRegister, static_cast<std::uint32_t>(seeded.size()), again, kProgramArea),
        ResultCode::Success);
    EXPECT_EQ(again, asText(seeded));
}

}  // namespace
