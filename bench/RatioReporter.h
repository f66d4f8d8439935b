#pragma once
// A console reporter that keeps each benchmark's mean real time, for ratios printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* name, const char* over) const {
        auto a = times.find(name), b = times.find(over);
        if (a != times.end() && b != times.end() && b->second > 0)
            std::printf("%s / %s = %.2f\n", name, over, a->second / b->second);
    }

private:
    std::map<std::string, double> times;
};

// Runs the benchmarks named on the command line (all by default), then prints the given ratios.
inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<const char*, const char*>>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, over] : ratios) reporter.PrintRatio(name, over);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
