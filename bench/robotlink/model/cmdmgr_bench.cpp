// Cost of turning one write into a queued packet: build the text, frame it, post it. The packet
// is popped again so that the queue stays one deep.
// Goals, as each label states them: BM_OneVariable <= 50 us, a jog key's write; BM_FloatArray60 <=
// 200 us.
#include <benchmark/benchmark.h>

#include "benchrun.h"

#include <string>
#include <vector>

#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"

using namespace MurakRobot;

namespace {

void queueOne(benchmark::State& state, CmdMgr& mgr, int group, const CmdMgr::Fill& fill) {
    std::string text;
    std::string packet;
    std::string taken;
    for (auto _ : state) {
        if (CmdMgr::buildCommand(text, group, fill) != ResultCode::Success ||
            CmdMgr::framePacket(packet, text) != ResultCode::Success) {
            state.SkipWithError("build failed");
            break;
        }
        mgr.post(group, packet);
        mgr.queue()->pop(taken);
        benchmark::DoNotOptimize(taken.data());
    }
    state.counters["bytes"] = static_cast<double>(packet.size());
}

void BM_OneVariable(benchmark::State& state) {
    CmdMgr mgr(nullptr);
    const std::string name = "startStop";
    const std::uint16_t value = 1;
    queueOne(state, mgr, 1003, [&](JsonDocument* doc, JsonValue* args) {
        return CmdMgr::addUInt16Member(doc, args, name.c_str(), value);
    });
    state.SetLabel("goal: <= 50 us, a jog key's write");
}
BENCHMARK(BM_OneVariable);
BENCHRUN_GOAL(BM_OneVariable, benchrun::timeAtMost(0.05), "a jog key's write");

void BM_FloatArray60(benchmark::State& state) {
    CmdMgr mgr(nullptr);
    const std::string name = "tcpCaliPara1st";
    std::vector<float> values(60);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = 0.1f * static_cast<float>(i) - 3.0f;
    }
    queueOne(state, mgr, 1004, [&](JsonDocument* doc, JsonValue* args) {
        return CmdMgr::addFloatArrayMember(doc, args, name.c_str(), values);
    });
    state.SetLabel("goal: <= 200 us");
}
BENCHMARK(BM_FloatArray60);
BENCHRUN_GOAL(BM_FloatArray60, benchrun::timeAtMost(0.2), "sixty floats written");

}  // namespace
