// The program image's costs: laying out and building a 150 KB variable image, and reading a full
// image back from the stand-in over loopback, which the update thread does every 600 ms.
// Goals, as each label states them: BM_RecalculateAndBuild150KB <= 50 ms;
// BM_ReadFullImageFromStandIn <= 60 ms, a tenth of its 600 ms period.
#include <benchmark/benchmark.h>

#include "benchrun.h"
#include "intrecords.h"

#include <QCoreApplication>
#include <chrono>
#include <string>

#include "program/image/program.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "sim/controllersim.h"

namespace {

using MurakRobot::Program;

// 1,500 Int variables of 11 elements: 150,000 bytes of records behind the type table.
void fill(Program& program, int records = 1500) {
    addIntRecords(program, records, 11);
}

void BM_RecalculateAndBuild150KB(benchmark::State& state) {
    Program program;
    fill(program);
    for (auto _ : state) {
        QByteArray image;
        const bool fits = program.RecaculateVarOffset();
        program.buildVarImage(image);
        benchmark::DoNotOptimize(fits);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * program.varImageSize());
    state.SetLabel("goal: <= 50 ms");
}
BENCHMARK(BM_RecalculateAndBuild150KB)->Unit(benchmark::kMicrosecond);
BENCHRUN_GOAL(BM_RecalculateAndBuild150KB, benchrun::timeAtMost(50),
              "the image of 150 KB recalculated and built");

void BM_ReadFullImageFromStandIn(benchmark::State& state) {
    sim::SimOptions options;
    options.quiet = true;
    sim::ControllerSim controller(options);
    std::string error;
    if (!controller.start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Program source;
    fill(source);
    source.RecaculateVarOffset();
    QByteArray image;
    source.buildVarImage(image);
    controller.seedVariableImage(std::vector<uint8_t>(image.begin(), image.end()));

    MurakRobot::IGeneralEthernet* link = MurakRobot::RobotLinkHolder::getInstance().getRobot()->link();
    link->SetNetworkAddress("127.0.0.1");
    link->SetNetworkPort(controller.port());
    if (link->Init() != 50001 || link->Connect() != 50001) {
        state.SkipWithError("no link to the stand-in");
        return;
    }
    Program program;
    program.loadFromPLC();
    program.setAutoSync(true);
    // Each request is a round trip between this thread and the stand-in's: the wall time follows how
    // soon a busy machine wakes them, the requests per read do not.
    std::size_t requests = 0;
    double wallUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.clearRequests();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        if (program.readVarImage() != 50001) {
            state.SkipWithError("read failed");
            break;
        }
        wallUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        requests = controller.requests().size();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * image.size());
    state.counters["records"] = program.recordCount();
    state.counters["requests"] = static_cast<double>(requests);
    if (requests > 0 && state.iterations() > 0) {
        state.counters["us_per_request"] =
            wallUs / (static_cast<double>(requests) * static_cast<double>(state.iterations()));
    }
    link->Release();
    controller.stop();
    state.SetLabel("goal: <= 60 ms, a tenth of its 600 ms period");
}
BENCHMARK(BM_ReadFullImageFromStandIn)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ReadFullImageFromStandIn, benchrun::timeAtMost(60), "a tenth of its 600 ms period");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return benchrun::runBenchmarks(&argc, argv);
}
