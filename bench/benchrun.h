#pragma once
// The run of every benchmark executable: Google Benchmark's console output, and a failed exit
// when any benchmark could not do its work (it stopped with SkipWithError), so that its ctest
// entry fails instead of staying green over a benchmark that measured nothing.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace benchrun {

class FailureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed_.push_back(run.benchmark_name() + ": " + run.error_message);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::vector<std::string>& failed() const { return failed_; }

private:
    std::vector<std::string> failed_;
};

// Initialises the library with the command line, runs the benchmarks it names and returns the
// exit code for main: 0 when every benchmark did its work, 1 otherwise (each one named).
inline int runBenchmarks(int* argc, char** argv) {
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv)) {
        return 1;
    }
    FailureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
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
