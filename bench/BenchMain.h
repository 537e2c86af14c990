#pragma once
// A benchmark that meets an error fails its program: its figures are missing, and a run that
// printed the others and exited 0 would pass for a whole one.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <exception>
#include <vector>

namespace vx::bench {

// Runs `work` for a benchmark's fixture or iteration; an exception stops that benchmark with
// its message (and fails the program, see runBenchmarks) instead of aborting every figure after it.
template <class F>
bool orSkip(benchmark::State &state, F &&work)
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return false;
    }
}

// The console output of Google Benchmark, remembering whether any benchmark stopped with an error.
class FailingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal (a file or a pipe gets plain text).
    FailingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            failed = failed || r.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed = false;
};

// The program's main: every benchmark, then a non-zero exit when one of them failed.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FailingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.failed)
        std::fprintf(stderr, "A benchmark stopped with an error: its figures are missing.\n");
    return reporter.failed ? 1 : 0;
}

} // namespace vx::bench
