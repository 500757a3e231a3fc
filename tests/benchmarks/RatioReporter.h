#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kalmor::bench {

// The console report, keeping each benchmark's shortest time per iteration
// (over repetitions too) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const auto [slot, added] = times.try_emplace(run.benchmark_name(), run.GetAdjustedRealTime());
            if (!added) slot->second = std::min(slot->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratio of two benchmarks' times, or 0 when either did not run.
    double ratio(const std::string& name, const std::string& yardstick) const {
        const auto found = times.find(name);
        const auto base = times.find(yardstick);
        if (found == times.end() || base == times.end() || base->second <= 0) return 0;
        return found->second / base->second;
    }

private:
    std::map<std::string, double> times;
};

}  // namespace kalmor::bench
