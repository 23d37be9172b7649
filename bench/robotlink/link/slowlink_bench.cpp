// The pendant's link under the operator's hand, against the controller stand-in:
//  - the interval between keep-alives the stand-in sees while every reply comes 300 ms late
//    (goal: p99 <= 500 ms; the stand-in's watch of the keep-alive must never starve);
//  - a jog key's press and its release until the stand-in has taken the command, with the
//    pendant idle (goal: p99 <= 60 ms each).
// Each iteration is one interval or one press and release; the counters give the median and the
// 99th percentile in ms, and the label says the goal and whether it was met. A wait that runs
// out fails the benchmark. For numbers over many samples run e.g.
//   robotlink_slowlink_bench --benchmark_min_time=30

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "robotlink/value.h"
#include "sim/controllersim.h"

using namespace MurakRobot;
using Clock = std::chrono::steady_clock;

namespace {

template <typename F>
bool waitFor(F condition, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const auto end = Clock::now() + deadline;
    while (!condition()) {
        if (Clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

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
                  link->StartDaemon() == ResultCode::Success && waitFor([&] {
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
    state.SetLabel("goal: p99 <= " + std::to_string(static_cast<int>(goalMs)) + " ms, " +
                   (p99 <= goalMs ? "met" : "MISSED"));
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
        if (!waitFor([&] { return bench.controller->keepAliveTimes().size() > seen; })) {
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

}  // namespace
