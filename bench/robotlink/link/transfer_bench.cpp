// What gets through the pendant's link while it carries a long transfer, against the controller
// stand-in whose every reply comes 0, 20 or 300 ms late. The transfer runs on a thread of its own
// (not the link thread), as the program model's Load and download and the parameter pages do:
//   - varImageRead: the variable image read back whole (a seeded image of about 127 KB);
//   - programWrite: a download-like write of the variable image of the program area;
//   - paramBlockReload: the parameter block of the status image read whole, again and again;
//   - idle (at 300 ms replies): no transfer, the link's own figures beside the others.
// Measured:
//   - a stop command (startStop 0) and a jog release from the call until the stand-in took them,
//     longest wait over the samples as p99 (goal: p99 <= one exchange + 100 ms each);
//   - a value changed at the controller until the status image shows it, at 300 ms replies while
//     the variable image is read, and with the link idle (goal: p90 <= 1.5 s for the servo word
//     enableStatus, <= 2.5 s for a position);
//   - Load (the image read back) and download (the image written) of a small image at 300 ms
//     replies, against its request count times the reply time (goal: <= 1.2 x).
// The goals hold whatever the link carries, nothing included. Every wait has a bound (3 s; 4 s at
// 300 ms replies; 10 s for a value): a command or value that did not get through within it is
// counted as waited the bound and in timed_out, and its series stops there (a missed goal, not a
// hang). The transfers end once the series are done: the replies are made prompt again and the
// transfer finishes. A benchmark that cannot do its work (no link, no servo, a failed Load) fails.
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchrun.h"
#include "intrecords.h"

#include "program/image/program.h"
#include "program/image/programlayout.h"
#include "robotlink/axis.h"
#include "robotlink/basehighinfo.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/linklayout.h"
#include "robotlink/msgqueue.h"
#include "robotlink/programmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "robotlink/tasktimer.h"
#include "robotlink/value.h"
#include "sim/controllersim.h"
#include "tests/support/waituntil.h"

using namespace MurakRobot;
using Clock = std::chrono::steady_clock;
using testsupport::waitUntil;

namespace {

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Int variables of 11 elements, 100 bytes a record behind the type table.
void fill(Program& program, int records) {
    addIntRecords(program, records, 11);
}

// The pendant's one robot link, under the pendant's rules, with its daemon against a stand-in in
// this process that holds a variable image of about 127 KB; servo on.
struct Rig {
    Rig() {
        sim::SimOptions options;
        options.quiet = true;
        controller = std::make_unique<sim::ControllerSim>(options);
        std::string error;
        if (!controller->start(&error)) {
            why = "the stand-in did not start: " + error;
            return;
        }
        large.reset(new Program);
        fill(*large, 1270);
        large->RecaculateVarOffset();
        seed(*large);
        robot = RobotLinkHolder::getInstance().getRobot();
        robot->cmdMgr()->setRefuseStateWhileDown(true);
        robot->cmdMgr()->queue()->setExpiry(RobotLinkHolder::kDefaultCommandExpiryMs);
        IGeneralEthernet* link = robot->link();
        link->SetNetworkAddress("127.0.0.1");
        link->SetNetworkPort(controller->port());
        if (link->Init() != ResultCode::Success || link->Connect() != ResultCode::Success ||
            link->StartDaemon() != ResultCode::Success ||
            !waitUntil(
                [&] { return robot->cmdMgr()->linkUp() && robot->baseHighInfo()->getKeyBytesSize() != 0; },
                std::chrono::seconds(10))) {
            why = "the link to the stand-in did not come up";
            return;
        }
        // A digest of its own, so that the write of the large image is whole (image, size, digest).
        large->chearMD5Var();
        robot->axis()->setEnableType(1);
        if (!waitUntil([&] { return robot->axis()->getEnableStatus() == 1; }, std::chrono::seconds(10))) {
            why = "the servo did not come on";
            return;
        }
        ready = true;
    }
    ~Rig() {
        releaseTaskTimer();
        if (robot != nullptr) {
            robot->link()->Release();
        }
        controller->stop();
    }
    void seed(Program& program) {
        QByteArray image;
        program.buildVarImage(image);
        controller->seedVariableImage(std::vector<std::uint8_t>(image.begin(), image.end()));
    }
    void setReplies(int ms) {
        controller->setReplyDelay(std::chrono::milliseconds(ms));
        controller->setFault(sim::Fault::DelayReply, ms > 0);
    }

    std::unique_ptr<sim::ControllerSim> controller;
    std::unique_ptr<Program> large;
    Robot* robot = nullptr;
    bool ready = false;
    std::string why;
};

Rig* rig = nullptr;

// The rig is up and its link too (a benchmark before may have left it reconnecting).
bool rigReady(benchmark::State& state) {
    if (rig == nullptr || !rig->ready) {
        state.SkipWithError(rig == nullptr ? "no rig" : rig->why.c_str());
        return false;
    }
    rig->setReplies(0);
    if (!waitUntil([] { return rig->robot->cmdMgr()->linkUp(); }, std::chrono::seconds(10))) {
        state.SkipWithError("the link did not come back up");
        return false;
    }
    return true;
}

// None: no transfer at all, the link's own figures beside the others.
enum class Transfer { VarImageRead, ProgramWrite, ParamBlockReload, None };

// The long transfer, again and again on a thread of its own until stopped.
class TransferThread {
public:
    explicit TransferThread(Transfer kind) : kind_(kind) {
        if (kind_ == Transfer::None) {
            return;
        }
        thread_ = std::thread([this] { run(); });
        waitUntil([this] { return started_.load(); }, std::chrono::seconds(5));
    }
    ~TransferThread() { stop(); }
    // Prompt replies let the transfer under way end; then the thread is joined.
    void stop() {
        if (!thread_.joinable()) {
            return;
        }
        done_ = true;
        rig->setReplies(0);
        thread_.join();
    }
    int transfers() const { return transfers_; }
    int failures() const { return failures_; }
    // Not one transfer got through: what was measured ran beside no transfer.
    bool neverGotThrough() const { return kind_ != Transfer::None && transfers_ == failures_; }

private:
    void run() {
        Program reader;
        if (kind_ == Transfer::VarImageRead) {
            reader.setAutoSync(true);
        }
        std::string block;
        while (!done_) {
            started_ = true;
            int result = ResultCode::Success;
            switch (kind_) {
                case Transfer::VarImageRead:
                    result = reader.loadFromPLC();
                    break;
                case Transfer::ProgramWrite:
                    result = rig->large->syncVarToPLC();
                    break;
                case Transfer::None:
                    break;
                case Transfer::ParamBlockReload:
                    result = rig->robot->link()->ReadRegister(Layout::kParamBlockRegister,
                                                              Layout::kParamBlockSize, block, Layout::kArea);
                    break;
            }
            ++transfers_;
            failures_ += result == ResultCode::Success ? 0 : 1;
        }
    }

    Transfer kind_;
    std::atomic<bool> done_{false};
    std::atomic<bool> started_{false};
    std::atomic<int> transfers_{0};
    std::atomic<int> failures_{0};
    std::thread thread_;
};

// When the stand-in took the last command that set the member to the value, after a point in time.
std::optional<Clock::time_point> takenAfter(const std::string& member, const std::string& value,
                                            Clock::time_point after) {
    const auto commands = rig->controller->commands();
    for (auto it = commands.rbegin(); it != commands.rend() && it->at >= after; ++it) {
        for (const auto& entry : it->members) {
            if (entry.first == member && entry.second == value) {
                return it->at;
            }
        }
    }
    return std::nullopt;
}

double percentile(std::vector<double> ms, int percent) {
    if (ms.empty()) {
        return 0;
    }
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, ms.size() * static_cast<std::size_t>(percent) / 100)];
}

struct Series {
    std::vector<double> ms;
    int timedOut = 0;  // waited past the bound or refused at once, counted as the bound
    int refused = 0;   // of them, refused at once
    bool open() const { return timedOut == 0; }
    void missed(std::chrono::milliseconds bound) {
        ++timedOut;
        ms.push_back(static_cast<double>(bound.count()));
    }
};

int samplesAt(int replyMs) {
    return replyMs >= 300 ? 5 : replyMs >= 20 ? 10 : 20;
}

// The bound of one wait: far past the goal, short enough that a run stays within minutes.
std::chrono::milliseconds boundAt(int replyMs) {
    return std::chrono::milliseconds(replyMs >= 300 ? 4000 : 3000);
}

void stopAndRelease(benchmark::State& state, Transfer kind, int replyMs) {
    if (!rigReady(state)) {
        return;
    }
    const double goal = replyMs + 100.0;
    const auto bound = boundAt(replyMs);
    Series stops, releases;
    int transfers = 0, failures = 0;
    std::minstd_rand random(7);
    for (auto _ : state) {
        rig->setReplies(replyMs);
        TransferThread transfer(kind);
        // The transfer is under way before the first sample.
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + replyMs));
        const auto jog = [&](int pressed) {
            return rig->robot->setValues(
                {{"axisNum", Value(std::int32_t{1})}, {"pressFlag", Value(std::int32_t{pressed})}});
        };
        // A series whose wait ran past its bound takes no more samples: what it left waiting
        // could be taken for the next one. The other series goes on.
        for (int i = 0; i < samplesAt(replyMs) && (stops.open() || releases.open()); ++i) {
            if (releases.open()) {
                // A press, held a moment, then let go: the release is what must get through.
                const bool pressed = jog(1) == ResultCode::Success;
                std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 250));
                const auto given = Clock::now();
                if (!pressed || jog(0) != ResultCode::Success) {
                    ++releases.refused;
                    releases.missed(bound);
                } else if (!waitUntil([&] { return takenAfter("pressFlag", "0", given).has_value(); },
                                      bound)) {
                    releases.missed(bound);
                } else {
                    releases.ms.push_back(msBetween(given, *takenAfter("pressFlag", "0", given)));
                }
            }
            if (stops.open()) {
                // At another point of the transfer, a stop.
                std::this_thread::sleep_for(std::chrono::milliseconds(random() % (60 + replyMs)));
                const auto given = Clock::now();
                if (rig->robot->programMgr()->setStartStop(0) != ResultCode::Success) {
                    ++stops.refused;
                    stops.missed(bound);
                } else if (!waitUntil([&] { return takenAfter("startStop", "0", given).has_value(); },
                                      bound)) {
                    stops.missed(bound);
                } else {
                    stops.ms.push_back(msBetween(given, *takenAfter("startStop", "0", given)));
                }
            }
        }
        transfer.stop();
        transfers = transfer.transfers();
        failures = transfer.failures();
        if (transfer.neverGotThrough()) {
            state.SkipWithError("not one transfer got through");
        }
    }
    // Whatever waited past its bound has gone out or expired before the next benchmark starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(stops.open() && releases.open() ? 0 : 3500));
    rig->controller->clearCommands();
    // A series without a sample has no figure: its goal reads "not measured".
    if (!stops.ms.empty()) {
        state.counters["stop_p99_ms"] = percentile(stops.ms, 99);
        state.counters["stop_median_ms"] = percentile(stops.ms, 50);
    }
    if (!releases.ms.empty()) {
        state.counters["release_p99_ms"] = percentile(releases.ms, 99);
        state.counters["release_median_ms"] = percentile(releases.ms, 50);
    }
    state.counters["samples"] = static_cast<double>(stops.ms.size() + releases.ms.size());
    state.counters["timed_out"] = stops.timedOut + releases.timedOut;
    state.counters["refused"] = stops.refused + releases.refused;
    state.counters["transfers"] = transfers;
    state.counters["transfer_failures"] = failures;
    char label[160];
    std::snprintf(label, sizeof label,
                  "replies %d ms late; goal p99 <= %.0f ms; %d wait(s) past the %lld ms bound", replyMs, goal,
                  stops.timedOut + releases.timedOut, static_cast<long long>(bound.count()));
    state.SetLabel(label);
}

void BM_StopAndReleaseAt0ms(benchmark::State& state, Transfer kind) {
    stopAndRelease(state, kind, 0);
}
void BM_StopAndReleaseAt20ms(benchmark::State& state, Transfer kind) {
    stopAndRelease(state, kind, 20);
}
void BM_StopAndReleaseAt300ms(benchmark::State& state, Transfer kind) {
    stopAndRelease(state, kind, 300);
}

#define TRANSFER_CASES(function)                                              \
    BENCHMARK_CAPTURE(function, varImageRead, Transfer::VarImageRead)         \
        ->Iterations(1)                                                       \
        ->UseRealTime()                                                       \
        ->Unit(benchmark::kMillisecond);                                      \
    BENCHMARK_CAPTURE(function, programWrite, Transfer::ProgramWrite)         \
        ->Iterations(1)                                                       \
        ->UseRealTime()                                                       \
        ->Unit(benchmark::kMillisecond);                                      \
    BENCHMARK_CAPTURE(function, paramBlockReload, Transfer::ParamBlockReload) \
        ->Iterations(1)                                                       \
        ->UseRealTime()                                                       \
        ->Unit(benchmark::kMillisecond)

TRANSFER_CASES(BM_StopAndReleaseAt0ms);
BENCHRUN_GOAL(BM_StopAndReleaseAt0ms, benchrun::counterAtMost("stop_p99_ms", 100, "ms"),
              "a stop while the transfer runs (none: idle), prompt replies, p99");
BENCHRUN_GOAL(BM_StopAndReleaseAt0ms, benchrun::counterAtMost("release_p99_ms", 100, "ms"),
              "a jog release while the transfer runs (none: idle), prompt replies, p99");
TRANSFER_CASES(BM_StopAndReleaseAt20ms);
BENCHRUN_GOAL(BM_StopAndReleaseAt20ms, benchrun::counterAtMost("stop_p99_ms", 120, "ms"),
              "a stop while the transfer runs (none: idle), replies 20 ms late, p99");
BENCHRUN_GOAL(BM_StopAndReleaseAt20ms, benchrun::counterAtMost("release_p99_ms", 120, "ms"),
              "a jog release while the transfer runs (none: idle), replies 20 ms late, p99");
TRANSFER_CASES(BM_StopAndReleaseAt300ms);
BENCHMARK_CAPTURE(BM_StopAndReleaseAt300ms, idle, Transfer::None)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_StopAndReleaseAt300ms, benchrun::counterAtMost("stop_p99_ms", 400, "ms"),
              "a stop while the transfer runs (none: idle), replies 300 ms late, p99");
BENCHRUN_GOAL(BM_StopAndReleaseAt300ms, benchrun::counterAtMost("release_p99_ms", 400, "ms"),
              "a jog release while the transfer runs (none: idle), replies 300 ms late, p99");

// A value set at the controller until the status image shows it, at 300 ms replies while the
// variable image is read.
void valueToImage(benchmark::State& state, Transfer kind, const std::function<void(int)>& setAtController,
                  const std::function<bool(int)>& shown) {
    if (!rigReady(state)) {
        return;
    }
    constexpr auto kBound = std::chrono::milliseconds(10000);
    Series series;
    for (auto _ : state) {
        rig->setReplies(300);
        TransferThread transfer(kind);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // 0, 1, 0, 1, 0: each a change from what the controller held (the servo is on at first).
        for (int i = 1; i <= 5 && series.open(); ++i) {
            const int value = (i + 1) % 2;
            const auto given = Clock::now();
            setAtController(value);
            if (!waitUntil([&] { return shown(value); }, kBound)) {
                series.missed(kBound);
                break;
            }
            series.ms.push_back(msBetween(given, Clock::now()));
        }
        transfer.stop();
        if (transfer.neverGotThrough()) {
            state.SkipWithError("not one transfer got through");
        }
    }
    state.counters["p90_ms"] = percentile(series.ms, 90);
    state.counters["median_ms"] = percentile(series.ms, 50);
    state.counters["samples"] = static_cast<double>(series.ms.size());
    state.counters["timed_out"] = series.timedOut;
}

void BM_ServoWordToImageAt300ms(benchmark::State& state, Transfer kind) {
    valueToImage(
        state, kind, [](int value) { rig->controller->setNumber("enableStatus", value); },
        [](int value) { return rig->robot->axis()->getEnableStatus() == value; });
    // The servo is on again for what follows.
    rig->controller->setNumber("enableStatus", 1);
}
BENCHMARK_CAPTURE(BM_ServoWordToImageAt300ms, varImageRead, Transfer::VarImageRead)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ServoWordToImageAt300ms, idle, Transfer::None)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_ServoWordToImageAt300ms, benchrun::counterAtMost("p90_ms", 1500, "ms"),
              "enableStatus changed at the controller until the image shows it, replies 300 ms late, "
              "while the transfer runs (none: idle), p90");

void BM_PositionToImageAt300ms(benchmark::State& state, Transfer kind) {
    const auto position = [](int value) { return 100.0 + 25.0 * value; };
    valueToImage(
        state, kind, [&](int value) { rig->controller->setNumber("robCurrentPos", position(value), 0); },
        [&](int value) {
            const auto shown = rig->robot->baseHighInfo()->getRobCurrentPos();
            return !shown.empty() && std::abs(static_cast<double>(shown[0]) - position(value)) < 1e-3;
        });
}
BENCHMARK_CAPTURE(BM_PositionToImageAt300ms, varImageRead, Transfer::VarImageRead)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PositionToImageAt300ms, idle, Transfer::None)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_PositionToImageAt300ms, benchrun::counterAtMost("p90_ms", 2500, "ms"),
              "a position changed at the controller until the image shows it, replies 300 ms late, "
              "while the transfer runs (none: idle), p90");

// The requests of the program area's image (digest, size word, type table and records) since a
// point in time.
int imageRequestsSince(Clock::time_point since) {
    int count = 0;
    for (const sim::ReceivedRequest& request : rig->controller->requests()) {
        if (request.at >= since && request.area == ProgramArea::kArea &&
            request.address >= ProgramArea::kVarDigestRegister &&
            request.address < ProgramArea::kCodeDigestRegister) {
            ++count;
        }
    }
    return count;
}

// Load (read back) or download (written) of a small image of 25 records at 300 ms replies, on a
// thread of its own: its time against its requests times the reply time.
void transferTime(benchmark::State& state, bool download) {
    if (!rigReady(state)) {
        return;
    }
    constexpr int kReplyMs = 300;
    Program small;
    fill(small, 25);
    small.RecaculateVarOffset();
    rig->seed(small);
    small.chearMD5Var();
    double ms = 0;
    int requests = 0;
    int result = ResultCode::Success;
    for (auto _ : state) {
        rig->setReplies(kReplyMs);
        // The link is slow before the transfer starts, as it would be for the operator.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * kReplyMs));
        const auto begin = Clock::now();
        std::thread worker([&] {
            if (download) {
                result = small.syncVarToPLC();
            } else {
                Program reader;
                reader.setAutoSync(true);
                result = reader.loadFromPLC();
            }
        });
        worker.join();
        ms = msBetween(begin, Clock::now());
        requests = imageRequestsSince(begin);
        state.SetIterationTime(ms / 1e3);
        rig->setReplies(0);
    }
    rig->seed(*rig->large);
    if (result != ResultCode::Success || requests == 0) {
        state.SkipWithError(download ? "the download failed" : "the load failed");
        return;
    }
    state.counters["ms"] = ms;
    state.counters["requests"] = requests;
    state.counters["floor_ms"] = requests * kReplyMs;
    state.counters["x_floor"] = ms / (requests * kReplyMs);
}

void BM_LoadAt300ms(benchmark::State& state) {
    transferTime(state, false);
}
BENCHMARK(BM_LoadAt300ms)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_LoadAt300ms, benchrun::counterAtMost("x_floor", 1.2, "x"),
              "a small image read back, replies 300 ms late, against its requests x 300 ms");

void BM_DownloadAt300ms(benchmark::State& state) {
    transferTime(state, true);
}
BENCHMARK(BM_DownloadAt300ms)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_DownloadAt300ms, benchrun::counterAtMost("x_floor", 1.2, "x"),
              "a small image written, replies 300 ms late, against its requests x 300 ms");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int exit = 0;
    {
        Rig theRig;
        rig = &theRig;
        exit = benchrun::runBenchmarks(&argc, argv);
        rig = nullptr;
    }
    return exit;
}
