// The live link at its own pace (the 50 ms task thread) against the controller stand-in:
//  - from a setter call until the stand-in has applied the command;
//  - from a change in the stand-in until a getter shows it;
//  - CPU time of the link thread per second while nothing changes.
// Each iteration is one change; the counters give the median and the 99th percentile in ms.
// ctest runs one iteration each; for numbers over a few hundred changes run e.g.
//   robotlink_link_bench --benchmark_min_time=30
// Goals, as each label states them: BM_SetterUntilControllerApplied p99 <= 100 ms, two 50 ms
// passes; BM_ControllerChangeUntilGetterSees p99 <= 100 ms, two 50 ms passes;
// BM_IdleLinkThreadCpuPerSecond <= 20 ms of CPU per second (2 %).

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchrun.h"

#include "robotlink/basehighinfo.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/programmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/tasktimer.h"
#include "sim/controllersim.h"
#include "tests/support/linkdoubles.h"

using namespace MurakRobot;
using Clock = std::chrono::steady_clock;

namespace {

// Passes everything to the robot's own link object and remembers the thread that pumps.
class WatchedLink : public testsupport::ForwardingLink {
public:
    explicit WatchedLink(IGeneralEthernet& real) : ForwardingLink(real) {}
    int ReadRegister(std::uint32_t a, std::uint32_t n, std::string& out, std::uint32_t area) override {
        if (!seen_.exchange(true)) {
            thread_ = pthread_self();
            known_ = true;
        }
        return real_.ReadRegister(a, n, out, area);
    }
    bool known() const { return known_; }
    pthread_t thread() const { return thread_; }

private:
    std::atomic<bool> seen_{false};
    std::atomic<bool> known_{false};
    pthread_t thread_{};
};

// A robot whose daemon runs against a stand-in.
struct Bench {
    Bench() {
        sim::SimOptions options;
        options.quiet = true;
        controller = std::make_unique<sim::ControllerSim>(options);
        controller->start();
        robot = createRobot();
        own = robot->link();
        watched = std::make_unique<WatchedLink>(*own);
        robot->link() = watched.get();
        own->SetNetworkAddress("127.0.0.1");
        own->SetNetworkPort(controller->port());
        own->Init();
        own->Connect();
        own->StartDaemon();
        // Steady: the first reload is in.
        waitFor([&] { return robot->baseHighInfo()->getKeyBytesSize() != 0; });
    }
    ~Bench() {
        releaseTaskTimer();
        robot->link() = own;
        destroyRobot(robot);
        controller->stop();
    }
    // Whether the condition came true within 10 s; polled finely, since the benchmarks time it.
    template <typename F>
    static bool waitFor(F condition) {
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (Clock::now() >= end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        return true;
    }

    std::unique_ptr<sim::ControllerSim> controller;
    Robot* robot = nullptr;
    IGeneralEthernet* own = nullptr;
    std::unique_ptr<WatchedLink> watched;
};

void report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["changes"] = static_cast<double>(ms.size());
}

// A change at a random point of the link's 50 ms pass, not always just after one.
void offPace(std::minstd_rand& random) {
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 50000));
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SetterUntilControllerApplied(benchmark::State& state) {
    Bench bench;
    std::vector<double> ms;
    std::uint16_t speed = 1;
    std::minstd_rand random(1);
    for (auto _ : state) {
        state.PauseTiming();
        offPace(random);
        state.ResumeTiming();
        bench.controller->clearCommands();
        const auto start = Clock::now();
        bench.robot->programMgr()->setRunSpeed(speed++);
        // A wait that runs out is a failure, never a latency sample.
        if (!bench.controller->waitForCommands(1)) {
            state.SkipWithError("the controller never applied the setter");
            break;
        }
        ms.push_back(msSince(start));
    }
    report(state, ms);
    state.SetLabel("goal: p99 <= 100 ms, two 50 ms passes");
}
BENCHMARK(BM_SetterUntilControllerApplied)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_SetterUntilControllerApplied, benchrun::counterAtMost("p99_ms", 100, "ms"),
              "p99, two 50 ms passes");

void BM_ControllerChangeUntilGetterSees(benchmark::State& state) {
    Bench bench;
    std::vector<double> ms;
    double position = 0.5;
    std::minstd_rand random(2);
    for (auto _ : state) {
        state.PauseTiming();
        offPace(random);
        state.ResumeTiming();
        position += 1.0;
        const float expected = static_cast<float>(position);
        const auto start = Clock::now();
        bench.controller->setNumber("robCurrentPos", position, 0);
        if (!Bench::waitFor([&] { return bench.robot->baseHighInfo()->getRobCurrentPos()[0] == expected; })) {
            state.SkipWithError("the getter never showed the change");
            break;
        }
        ms.push_back(msSince(start));
    }
    report(state, ms);
    state.SetLabel("goal: p99 <= 100 ms, two 50 ms passes");
}
BENCHMARK(BM_ControllerChangeUntilGetterSees)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ControllerChangeUntilGetterSees, benchrun::counterAtMost("p99_ms", 100, "ms"),
              "p99, two 50 ms passes");

double threadCpuMs(pthread_t thread) {
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0) {
        return 0;
    }
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// One iteration is one second of an idle link.
void BM_IdleLinkThreadCpuPerSecond(benchmark::State& state) {
    Bench bench;
    Bench::waitFor([&] { return bench.watched->known(); });
    std::vector<double> ms;
    for (auto _ : state) {
        const double before = threadCpuMs(bench.watched->thread());
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ms.push_back((threadCpuMs(bench.watched->thread()) - before) / seconds);
    }
    report(state, ms);
    state.counters["cpu_ms_per_s"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.SetLabel("goal: <= 20 ms of CPU per second (2 %)");
}
BENCHMARK(BM_IdleLinkThreadCpuPerSecond)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_IdleLinkThreadCpuPerSecond, benchrun::counterAtMost("cpu_ms_per_s", 20, "ms"),
              "CPU of the idle link thread per second");

}  // namespace
