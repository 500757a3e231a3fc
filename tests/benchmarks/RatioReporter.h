#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace kalmor::bench {

// The console report, keeping each benchmark's times per iteration (one a
// repetition) for the ratios, which take the shortest, and for the noise.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[nameOf(run)].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratio of two benchmarks' shortest times, or 0 when either did not run.
    double ratio(const std::string& name, const std::string& yardstick) const {
        const double time = shortest(name);
        const double base = shortest(yardstick);
        return time > 0 && base > 0 ? time / base : 0;
    }
    // The spread of a benchmark's repetitions: their standard deviation over
    // their mean, 0 with fewer than two.
    double noise(const std::string& name) const {
        const auto found = times.find(name);
        if (found == times.end() || found->second.size() < 2) return 0;
        const std::vector<double>& all = found->second;
        const double mean = std::accumulate(all.begin(), all.end(), 0.0) / all.size();
        double squares = 0;
        for (const double time : all) squares += (time - mean) * (time - mean);
        return std::sqrt(squares / (all.size() - 1)) / mean;
    }
    double shortest(const std::string& name) const {
        const auto found = times.find(name);
        if (found == times.end()) return 0;
        return *std::min_element(found->second.begin(), found->second.end());
    }

private:
    // The benchmark's name and arguments, without its repetitions.
    static std::string nameOf(const Run& run) {
        const std::string& args = run.run_name.args;
        return run.run_name.function_name + (args.empty() ? "" : "/" + args);
    }
    std::map<std::string, std::vector<double>> times;
};

}  // namespace kalmor::bench
