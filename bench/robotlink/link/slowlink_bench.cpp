// The pendant's link under the operator's hand, against the controller stand-in:
//  - the interval between keep-alives the stand-in sees while every reply comes 300 ms late
//    (goal: p99 <= 500 ms; the stand-in's watch of the keep-alive must never starve);
//  - a jog key's press and its release until the stand-in has taken the command, with the
//    pendant idle (goal: p99 <= 60 ms each);
//  - a jog key let go after a hold until the stand-in has taken the release, while every reply
//    comes 300 ms late (goal: p99 <= 700 ms, about two exchanges: the one under way and the
//    packet's). TOLVANE_RELEASE_SAMPLES releases (40 by hand; ctest takes a few); presses_dropped
//    counts the presses that waited past the bound and were pressed again.
//  - another thread's long read of the variable image while every reply comes 300 ms late, with a
//    program stop given once it is under way: the read's time over its requests times the reply
//    time (goal: at most 1.2, five of every six exchanges go to it) and the stop's time until the
//    stand-in took it (stop_ms, about two exchanges). TOLVANE_TRANSFER_REQUESTS requests (100
//    by hand; ctest takes fewer).
// Each iteration is one interval or one press and release; the counters give the median and the
// 99th percentile in ms, and the label says the goal and whether it was met. A wait that runs
// out fails the benchmark. For numbers over many samples run e.g.
//   robotlink_slowlink_bench --benchmark_min_time=30

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linklayout.h"
#include "robotlink/networkwapper.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "robotlink/value.h"
#include "sim/controllersim.h"
#include "tests/support/waituntil.h"

using namespace MurakRobot;
using Clock = std::chrono::steady_clock;

namespace {

// Waits for what the daemon or the stand-in brings about, to the tests' one deadline.
using testsupport::waitUntil;

// A robot under the pendant's rules whose daemon runs against a stand-in.
struct PendantLink {
    PendantLink() {
        sim::SimOptions options;
        options.quiet = true;
        controller = std::make_unique<sim::ControllerSim>(options);
        started = controller->start();
        robot = createRobot();
        robot->cmdMgr()->setRefuseStateWhileDown(true);
        robot->cmdMgr()->queue()->setExpiry(3000);
        IGeneralEthernet* link = robot->link();
        link->SetNetworkAddress("127.0.0.1");
        link->SetNetworkPort(controller->port());
        started = started && link->Init() == ResultCode::Success && link->Connect() == ResultCode::Success &&
                  link->StartDaemon() == ResultCode::Success && waitUntil([&] {
                      return robot->cmdMgr()->linkUp() && robot->baseHighInfo()->getKeyBytesSize() != 0;
                  });
    }
    ~PendantLink() {
        releaseTaskTimer();
        destroyRobot(robot);
        controller->stop();
    }

    std::unique_ptr<sim::ControllerSim> controller;
    Robot* robot = nullptr;
    bool started = false;
};

void report(benchmark::State& state, std::vector<double>& ms, double goalMs) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = p99;
    state.counters["goal_p99_ms"] = goalMs;
    state.counters["samples"] = static_cast<double>(ms.size());
    state.SetLabel("goal: p99 <= " + std::to_string(static_cast<int>(goalMs)) + " ms, p99 " +
                   std::to_string(static_cast<int>(p99 + 0.5)) + " ms, " +
                   (p99 <= goalMs ? "met" : "missed"));
}

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void BM_KeepAliveIntervalUnder300msReplies(benchmark::State& state) {
    PendantLink bench;
    if (!bench.started) {
        state.SkipWithError("the link to the stand-in did not come up");
        return;
    }
    bench.controller->setReplyDelay(std::chrono::milliseconds(300));
    bench.controller->setFault(sim::Fault::DelayReply, true);
    // The delay is on every exchange from here on; the first interval starts at the next one.
    bench.controller->clearKeepAliveTimes();
    if (!bench.controller->waitForKeepAlives(1)) {
        state.SkipWithError("no keep-alive under a 300 ms reply delay");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const std::size_t seen = bench.controller->keepAliveTimes().size();
        if (!waitUntil([&] { return bench.controller->keepAliveTimes().size() > seen; })) {
            state.SkipWithError("the keep-alive stopped under a 300 ms reply delay");
            break;
        }
        const auto times = bench.controller->keepAliveTimes();
        ms.push_back(msBetween(times[times.size() - 2], times.back()));
    }
    if (!bench.robot->link()->IsConnected()) {
        state.SkipWithError("the link went down under a 300 ms reply delay");
    }
    bench.controller->setFault(sim::Fault::DelayReply, false);
    report(state, ms, 500);
}
BENCHMARK(BM_KeepAliveIntervalUnder300msReplies)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_KeepAliveIntervalUnder300msReplies, benchrun::counterAtMost("p99_ms", 500, "ms"),
              "keep-alive interval under 300 ms replies, p99");

void BM_JogPressAndReleaseToStandIn(benchmark::State& state) {
    PendantLink bench;
    if (!bench.started) {
        state.SkipWithError("the link to the stand-in did not come up");
        return;
    }
    std::vector<double> ms;
    std::minstd_rand random(3);
    for (auto _ : state) {
        for (const int pressed : {1, 0}) {
            state.PauseTiming();
            // At a random point of the link thread's pass, not always just after one.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 50000));
            bench.controller->clearCommands();
            state.ResumeTiming();
            const auto start = Clock::now();
            const int queued = bench.robot->setValues(
                {{"axisNum", Value(std::int32_t{1})}, {"pressFlag", Value(std::int32_t{pressed})}});
            if (queued != ResultCode::Success || !bench.controller->waitForCommands(1)) {
                state.SkipWithError(pressed ? "the stand-in never took the press"
                                            : "the stand-in never took the release");
                report(state, ms, 60);
                return;
            }
            ms.push_back(msBetween(start, Clock::now()));
        }
    }
    report(state, ms, 60);
}
BENCHMARK(BM_JogPressAndReleaseToStandIn)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_JogPressAndReleaseToStandIn, benchrun::counterAtMost("p99_ms", 60, "ms"),
              "a jog press and release to the stand-in, p99");

int releaseSamples() {
    const char* text = std::getenv("TOLVANE_RELEASE_SAMPLES");
    const int samples = text != nullptr ? std::atoi(text) : 0;
    return samples > 0 ? samples : 40;
}

void BM_JogReleaseUnder300msReplies(benchmark::State& state) {
    PendantLink bench;
    if (!bench.started) {
        state.SkipWithError("the link to the stand-in did not come up");
        return;
    }
    sim::ControllerSim& controller = *bench.controller;
    bench.robot->axis()->setEnableType(1);
    if (!waitUntil([&] { return bench.robot->axis()->getEnableStatus() == 1; })) {
        state.SkipWithError("the servo did not come on");
        return;
    }
    controller.setReplyDelay(std::chrono::milliseconds(300));
    controller.setFault(sim::Fault::DelayReply, true);
    auto* wapper = dynamic_cast<NetWorkWapper*>(bench.robot->link());
    if (wapper == nullptr || !waitUntil([&] { return wapper->slowestExchangeMs() >= 280; })) {
        state.SkipWithError("the replies did not come late");
        return;
    }
    const auto released = [&] {
        const auto commands = controller.commands();
        for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
            for (const auto& member : it->members) {
                if (member.first == "pressFlag") {
                    return member.second == "0" ? std::optional<Clock::time_point>(it->at) : std::nullopt;
                }
            }
        }
        return std::optional<Clock::time_point>();
    };
    const auto jog = [&](int pressed) {
        return bench.robot->setValues(
            {{"axisNum", Value(std::int32_t{1})}, {"pressFlag", Value(std::int32_t{pressed})}});
    };
    const int samples = releaseSamples();
    std::vector<double> ms;
    int dropped = 0;
    std::minstd_rand random(5);
    for (auto _ : state) {
        for (int i = 0; i < samples && ms.size() == static_cast<std::size_t>(i); ++i) {
            // The operator pauses between taps, and presses again when the robot does not move: a
            // press that could not go out within the bound is dropped.
            bool moving = false;
            for (int tries = 0; tries < 10 && !moving; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 400));
                controller.clearCommands();
                if (jog(1) != ResultCode::Success) {
                    state.SkipWithError("the press was refused");
                    break;
                }
                moving = waitUntil([&] { return controller.jogging(); }, std::chrono::seconds(3));
                dropped += moving ? 0 : 1;
            }
            if (!moving) {
                state.SkipWithError("no press reached the stand-in in ten tries");
                break;
            }
            // The operator holds the key for a while; the release comes at any point of a cycle.
            std::this_thread::sleep_for(std::chrono::milliseconds(400 + random() % 800));
            const auto given = Clock::now();
            std::optional<Clock::time_point> applied;
            if (jog(0) != ResultCode::Success ||
                !waitUntil([&] { return (applied = released()).has_value(); }, std::chrono::seconds(15))) {
                state.SkipWithError("the stand-in never took the release");
                break;
            }
            ms.push_back(msBetween(given, *applied));
            // The next press starts from a robot at rest.
            if (!waitUntil(
                    [&] { return controller.integer("robMoving") == std::optional<std::int64_t>(0); })) {
                state.SkipWithError("the robot did not come to rest");
                break;
            }
        }
    }
    controller.setFault(sim::Fault::DelayReply, false);
    state.counters["presses_dropped"] = dropped;
    report(state, ms, 700);
}
BENCHMARK(BM_JogReleaseUnder300msReplies)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHRUN_GOAL(BM_JogReleaseUnder300msReplies, benchrun::counterAtMost("p99_ms", 700, "ms"),
              "a jog release under 300 ms replies, p99");

int transferRequests() {
    const char* text = std::getenv("TOLVANE_TRANSFER_REQUESTS");
    const int requests = text != nullptr ? std::atoi(text) : 0;
    return requests > 0 ? requests : 100;
}

void BM_LongTransferAndStopUnder300msReplies(benchmark::State& state) {
    PendantLink bench;
    if (!bench.started) {
        state.SkipWithError("the link to the stand-in did not come up");
        return;
    }
    sim::ControllerSim& controller = *bench.controller;
    const int requests = transferRequests();
    std::vector<std::uint8_t> image(static_cast<std::size_t>(requests) * NetWorkWapper::kChunk);
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<std::uint8_t>(i * 13 + i / 128);
    }
    if (!controller.seedVariableImage(image)) {
        state.SkipWithError("the stand-in did not take the image");
        return;
    }
    constexpr double kReplyMs = 300;
    controller.setReplyDelay(std::chrono::milliseconds(static_cast<int>(kReplyMs)));
    controller.setFault(sim::Fault::DelayReply, true);
    auto* wapper = dynamic_cast<NetWorkWapper*>(bench.robot->link());
    if (wapper == nullptr || !waitUntil([&] { return wapper->slowestExchangeMs() >= 280; })) {
        state.SkipWithError("the replies did not come late");
        return;
    }
    // The seeded image moved the parameter block: the read starts once the link has it again.
    const auto imagesAgree = [&] {
        const auto mine = bench.robot->baseHighInfo()->statusImage();
        const auto theirs = controller.image();
        return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
    };
    if (!waitUntil(imagesAgree, std::chrono::seconds(60))) {
        state.SkipWithError("the status image did not follow the stand-in");
        return;
    }
    const auto stopTaken = [&] {
        for (const auto& command : controller.commands()) {
            for (const auto& member : command.members) {
                if (member.first == "startStop" && member.second == "0") {
                    return std::optional<Clock::time_point>(command.at);
                }
            }
        }
        return std::optional<Clock::time_point>();
    };
    // One read alone, one with a stop and one with the servo switched on, each given once the read
    // is under way: the reads' times over the requests times the reply time, the stop's time until
    // the stand-in took it, and the servo's until the pendant's image shows it on.
    enum Phase { Alone, WithStop, WithServo };
    double ratio = 0;
    double stoppedRatio = 0;
    double stopMs = 0;
    double servoMs = 0;
    const auto readRequests = [&] {
        const auto all = controller.requests();
        return std::count_if(all.begin(), all.end(), [](const sim::ReceivedRequest& r) {
            return r.area == ProgramArea::kArea && r.address >= ProgramArea::kImageRegister;
        });
    };
    for (auto _ : state) {
        for (const Phase phase : {Alone, WithStop, WithServo}) {
            const bool withStop = phase == WithStop;
            controller.clearCommands();
            controller.clearRequests();
            std::string read;
            int result = 0;
            const auto begun = Clock::now();
            std::thread reader([&] {
                result = bench.robot->link()->ReadRegister(ProgramArea::kImageRegister,
                                                           static_cast<std::uint32_t>(image.size()), read,
                                                           ProgramArea::kArea);
            });
            std::optional<Clock::time_point> given;
            std::optional<Clock::time_point> taken;
            if (withStop) {
                waitUntil([&] { return readRequests() >= 5; }, std::chrono::seconds(60));
                given = Clock::now();
                bench.robot->setValues({{"startStop", Value(std::uint16_t{0})}});
                waitUntil([&] { return (taken = stopTaken()).has_value(); }, std::chrono::seconds(60));
            } else if (phase == WithServo) {
                waitUntil([&] { return readRequests() >= 5; }, std::chrono::seconds(60));
                given = Clock::now();
                bench.robot->axis()->setEnableType(1);
                if (waitUntil([&] { return bench.robot->axis()->getEnableStatus() == 1; },
                              std::chrono::seconds(60))) {
                    servoMs = msBetween(*given, Clock::now());
                }
            }
            reader.join();
            const auto ended = Clock::now();
            if (result != ResultCode::Success || read.size() != image.size() ||
                !std::equal(image.begin(), image.end(), read.begin(),
                            [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); })) {
                state.SkipWithError("the read did not come whole");
                break;
            }
            if (withStop && !taken) {
                state.SkipWithError("the stand-in never took the stop");
                break;
            }
            if (phase != WithServo) {
                (withStop ? stoppedRatio : ratio) = msBetween(begun, ended) / (requests * kReplyMs);
            }
            if (withStop) {
                stopMs = msBetween(*given, *taken);
            }
        }
    }
    controller.setFault(sim::Fault::DelayReply, false);
    state.counters["transfer_ratio"] = ratio;
    // The stop makes the controller change its parameter block, which the link reads again first.
    state.counters["stopped_transfer_ratio"] = stoppedRatio;
    state.counters["stop_ms"] = stopMs;
    state.counters["servo_shown_ms"] = servoMs;
    state.counters["requests"] = requests;
    state.SetLabel("goal: transfer <= 1.2 x requests x reply, " + std::to_string(ratio).substr(0, 4) + ", " +
                   (ratio <= 1.2 ? "met" : "missed") + "; stop " + std::to_string(static_cast<int>(stopMs)) +
                   " ms");
}
BENCHMARK(BM_LongTransferAndStopUnder300msReplies)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHRUN_GOAL(BM_LongTransferAndStopUnder300msReplies, benchrun::counterAtMost("transfer_ratio", 1.2, ""),
              "another thread's long read under 300 ms replies, over requests x reply time");

}  // namespace
