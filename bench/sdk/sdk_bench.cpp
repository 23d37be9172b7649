// The C interface's getter cost, and how long a change at the controller takes to reach the getter.
// Goals, as each label states them: BM_GetCurrentPos <= 10 us, a getter reads memory only;
// BM_ChangeToGetter <= 100 ms, two passes of the link.
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MurakRobotSDK.h"
#include "sim/controllersim.h"

namespace {

using Clock = std::chrono::steady_clock;

// One stand-in and one connected robot for all benchmarks of the run.
struct Session {
    Session() {
        folder = std::filesystem::temp_directory_path() / ("sdk-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);  // the connect log lands here
        sim::SimOptions options;
        options.quiet = true;
        controller = std::make_unique<sim::ControllerSim>(options);
        controller->start();
        robot = CreateRobotSDK();
        link = GetNetWork(robot);
        status = GetAttrHandle(robot);
        SetNetworkAddress(link, "127.0.0.1");
        SetNetworkPort(link, controller->port());
        connected = ConnectToPLC(link) == MURAK_SDK_SUCCESS;
    }
    ~Session() {
        DestroyRobotSDK(robot);
        controller.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<sim::ControllerSim> controller;
    MurakRobotHandle* robot = nullptr;
    MurakLinkHandle* link = nullptr;
    MurakStatusHandle* status = nullptr;
    bool connected = false;
};

Session& session() {
    static Session s;
    return s;
}

void BM_GetCurrentPos(benchmark::State& state) {
    Session& s = session();
    float pos[6];
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetCurrentPos(s.status, 6, pos));
        benchmark::ClobberMemory();
    }
    state.SetLabel("goal: <= 10 us, a getter reads memory only");
}
BENCHMARK(BM_GetCurrentPos);
BENCHRUN_GOAL(BM_GetCurrentPos, benchrun::timeAtMost(0.01), "a getter reads memory only");

// Sets a new first position at the stand-in and spins on the getter until it shows.
void BM_ChangeToGetter(benchmark::State& state) {
    Session& s = session();
    if (!s.connected) {
        state.SkipWithError("no connection to the stand-in");
        return;
    }
    std::vector<double> micros;
    float value = 1.0f;
    for (auto _ : state) {
        value += 1.0f;
        const auto start = Clock::now();
        s.controller->setNumber("robCurrentPos", value, 0);
        float pos[6] = {0};
        const auto deadline = start + std::chrono::seconds(5);
        while (pos[0] != value && Clock::now() < deadline) {
            GetCurrentPos(s.status, 1, pos);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (pos[0] != value) {
            // A run-out wait is a failure, never a latency sample.
            state.SkipWithError("the getter never showed the change within 5 s");
            break;
        }
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        micros.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_ms"] = micros[micros.size() / 2] / 1000.0;
        state.counters["p99_ms"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)] / 1000.0;
    }
    state.SetLabel("goal: <= 100 ms, two passes of the link");
}
BENCHMARK(BM_ChangeToGetter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHRUN_GOAL(BM_ChangeToGetter, benchrun::timeAtMost(100), "two passes of the link");

}  // namespace
