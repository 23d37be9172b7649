#pragma once
// The run of every benchmark executable: Google Benchmark's console output, a failed exit when
// any benchmark could not do its work (it stopped with SkipWithError), so that its ctest entry
// fails instead of staying green over a benchmark that measured nothing, and at the end one line
// per benchmark run with its figure, its goal and whether the goal was met.
//
// A goal is declared beside the benchmark, at namespace scope:
//
//     BENCHMARK(BM_Tokenize)->Unit(benchmark::kMillisecond);
//     BENCHRUN_GOAL(BM_Tokenize, benchrun::timeAtMost(50), "10,000 lines with the checker");
//
// The figure is the run's wall time per iteration in ms (timeAtMost), its CPU time (cpuAtMost),
// one of its counters (counterAtMost / counterAtLeast), or a ratio to the same measure of another
// benchmark of the same run (timeRatioAtMost / counterRatioAtMost).
// A benchmark that only gives others their floor is declared a yardstick. A missed goal is
// printed, never failed: figures are noisy on a shared machine, and ctest stays green.
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace benchrun {

struct Goal {
    enum class Measure { RealTime, CpuTime, Counter };
    Measure measure = Measure::RealTime;
    std::string counter;  // the counter's name, for Measure::Counter
    std::string floor;    // when set, the figure is this ratio: the run's measure / the floor's
    double limit = 0;     // the figure must be <= limit, or >= with atLeast
    bool atLeast = false;
    std::string unit;        // printed after the figure and the limit
    bool yardstick = false;  // a floor of other benchmarks, no goal of its own
    std::string what;        // a few words on what is measured
};

// Wall time per iteration, in milliseconds.
inline Goal timeAtMost(double ms) {
    Goal goal;
    goal.limit = ms;
    goal.unit = "ms";
    return goal;
}

// CPU time of the benchmark's thread per iteration, in milliseconds.
inline Goal cpuAtMost(double ms) {
    Goal goal = timeAtMost(ms);
    goal.measure = Goal::Measure::CpuTime;
    return goal;
}

inline Goal counterAtMost(const std::string& counter, double limit, const std::string& unit) {
    Goal goal;
    goal.measure = Goal::Measure::Counter;
    goal.counter = counter;
    goal.limit = limit;
    goal.unit = unit;
    return goal;
}

inline Goal counterAtLeast(const std::string& counter, double limit, const std::string& unit) {
    Goal goal = counterAtMost(counter, limit, unit);
    goal.atLeast = true;
    return goal;
}

// The run's wall time per iteration at most ratio times that of floor.
inline Goal timeRatioAtMost(const std::string& floor, double ratio) {
    Goal goal;
    goal.floor = floor;
    goal.limit = ratio;
    goal.unit = "x";
    return goal;
}

// The run's counter at most ratio times the same counter of floor.
inline Goal counterRatioAtMost(const std::string& counter, const std::string& floor, double ratio) {
    Goal goal = counterAtMost(counter, ratio, "x");
    goal.floor = floor;
    return goal;
}

inline Goal yardstick() {
    Goal goal;
    goal.yardstick = true;
    return goal;
}

inline std::multimap<std::string, Goal>& declaredGoals() {
    static std::multimap<std::string, Goal> goals;
    return goals;
}

inline bool declare(const char* benchmarkName, Goal goal, const char* what) {
    goal.what = what;
    declaredGoals().emplace(benchmarkName, std::move(goal));
    return true;
}

#define BENCHRUN_CAT2(a, b) a##b
#define BENCHRUN_CAT(a, b) BENCHRUN_CAT2(a, b)
// Names the benchmark's function, so that a goal cannot outlive a renamed benchmark.
#define BENCHRUN_GOAL(function, goal, what)                                    \
    [[maybe_unused]] static const bool BENCHRUN_CAT(benchrunGoal_, __LINE__) = \
        (static_cast<void>(&function), ::benchrun::declare(#function, (goal), (what)))

// The figures of one run, as the reporter saw them.
struct Figures {
    std::string name;
    double realMs = 0;
    double cpuMs = 0;
    std::map<std::string, double> counters;
};

class FailureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed_.push_back(run.benchmark_name() + ": " + run.error_message);
                continue;
            }
            // With repetitions only the mean stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name != "mean" : run.repetitions > 1) {
                continue;
            }
            Figures figures;
            figures.name = run.benchmark_name();
            const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            figures.realMs = run.GetAdjustedRealTime() * toMs;
            figures.cpuMs = run.GetAdjustedCPUTime() * toMs;
            for (const auto& counter : run.counters) {
                figures.counters[counter.first] = counter.second.value;
            }
            runs_.emplace_back(run.run_name.function_name, std::move(figures));
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::vector<std::string>& failed() const { return failed_; }

    // One line per run: its figure against each goal declared for it. Returns how many missed.
    int printGoals(std::FILE* out) const {
        int met = 0, missed = 0, yardsticks = 0, undeclared = 0, unmeasured = 0;
        std::fprintf(out, "\ngoals (figure, goal, verdict):\n");
        for (const auto& [function, figures] : runs_) {
            auto range = declaredGoals().equal_range(function);
            if (range.first == range.second) {
                // BENCHMARK_CAPTURE names its function "function/capture".
                range = declaredGoals().equal_range(function.substr(0, function.find('/')));
            }
            if (range.first == range.second) {
                std::fprintf(out, "  %s: %.3g ms, no goal declared\n", figures.name.c_str(), figures.realMs);
                ++undeclared;
                continue;
            }
            for (auto it = range.first; it != range.second; ++it) {
                const Goal& goal = it->second;
                if (goal.yardstick) {
                    std::fprintf(out, "  %s: %.3g ms, a yardstick (%s)\n", figures.name.c_str(),
                                 figures.realMs, goal.what.c_str());
                    ++yardsticks;
                    continue;
                }
                double figure = 0;
                std::string why;
                if (!measureOf(goal, figures, figure, why)) {
                    std::fprintf(out, "  %s: not measured (%s), goal %s %.4g %s (%s): missed\n",
                                 figures.name.c_str(), why.c_str(), goal.atLeast ? ">=" : "<=", goal.limit,
                                 goal.unit.c_str(), goal.what.c_str());
                    ++unmeasured;
                    continue;
                }
                if (!goal.floor.empty()) {
                    const Figures* floor = floorOf(goal.floor);
                    double base = 0;
                    if (floor == nullptr || !measureOf(goal, *floor, base, why) || base <= 0) {
                        std::fprintf(out, "  %s: not measured (its floor %s %s), goal <= %.4g x: missed\n",
                                     figures.name.c_str(), goal.floor.c_str(),
                                     floor == nullptr ? "did not run" : "has no figure", goal.limit);
                        ++unmeasured;
                        continue;
                    }
                    figure /= base;
                }
                const bool ok = goal.atLeast ? figure >= goal.limit : figure <= goal.limit;
                std::fprintf(out, "  %s: %.4g %s%s%s, goal %s %.4g %s (%s): %s\n", figures.name.c_str(),
                             figure, goal.unit.c_str(), goal.floor.empty() ? "" : " of ",
                             goal.floor.empty() ? "" : goal.floor.c_str(),
                             goal.atLeast ? ">=" : "<=", goal.limit, goal.unit.c_str(), goal.what.c_str(),
                             ok ? "met" : "missed");
                ok ? ++met : ++missed;
            }
        }
        std::fprintf(out, "goals: %d met, %d missed, %d not measured, %d yardsticks, %d without a goal\n",
                     met, missed, unmeasured, yardsticks, undeclared);
        return missed + unmeasured;
    }

private:
    static bool measureOf(const Goal& goal, const Figures& figures, double& figure, std::string& why) {
        switch (goal.measure) {
            case Goal::Measure::RealTime:
                figure = figures.realMs;
                return true;
            case Goal::Measure::CpuTime:
                figure = figures.cpuMs;
                return true;
            case Goal::Measure::Counter: {
                const auto found = figures.counters.find(goal.counter);
                if (found == figures.counters.end()) {
                    why = "no counter " + goal.counter;
                    return false;
                }
                figure = found->second;
                return true;
            }
        }
        return false;
    }
    const Figures* floorOf(const std::string& function) const {
        for (const auto& [name, figures] : runs_) {
            if (name == function) {
                return &figures;
            }
        }
        return nullptr;
    }

    std::vector<std::string> failed_;
    std::vector<std::pair<std::string, Figures>> runs_;
};

// Initialises the library with the command line, runs the benchmarks it names, prints the goal
// lines and returns the exit code for main: 0 when every benchmark did its work (met or missed
// its goal), 1 otherwise (each one named).
inline int runBenchmarks(int* argc, char** argv) {
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv)) {
        return 1;
    }
    FailureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    reporter.printGoals(stdout);
    std::fflush(stdout);
    if (reporter.failed().empty()) {
        return 0;
    }
    std::fprintf(stderr, "%zu benchmark(s) could not do their work:\n", reporter.failed().size());
    for (const std::string& line : reporter.failed()) {
        std::fprintf(stderr, "  %s\n", line.c_str());
    }
    return 1;
}

}  // namespace benchrun
