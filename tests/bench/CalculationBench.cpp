// Times the taper calculation and the stress from a profile beside a bare loop
// doing the same number of long double multiply-adds (the moment terms), and
// prints the ratio of each calculation to the bare loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "tests/taper/DesignFixtures.h"

namespace kalmor {
namespace {

constexpr int lengths[] = {240, 2000};

// The tests' typical rod, stretched to the length, with the Garrison curve.
RodDesign benchDesign(int length) {
    RodDesign design = test::typicalDesign(static_cast<int16_t>(length));
    placeGarrisonCurve(design);
    return design;
}

// The moment terms of one calculation: j = 0..i for every i = 0..L.
long termCount(int length) { return (static_cast<long>(length) + 1) * (length + 2) / 2; }

void Taper(benchmark::State& state) {
    RodDesign design = benchDesign(static_cast<int>(state.range(0)));
    ProgressListener silent;
    for (auto _ : state) {
        computeTaper(design, silent);
        benchmark::DoNotOptimize(design.taperProfile[design.rodLength]);
    }
}

void StressFromProfile(benchmark::State& state) {
    RodDesign design = benchDesign(static_cast<int>(state.range(0)));
    ProgressListener silent;
    computeTaper(design, silent);
    for (auto _ : state) {
        computeStressFromProfile(design, silent);
        benchmark::DoNotOptimize(design.stressPerCm[design.rodLength]);
    }
}

void BareMultiplyAdd(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    std::vector<float> loads(static_cast<std::size_t>(length) + 1, 0.01f);
    const long double factor = 4;
    for (auto _ : state) {
        long double total = 0;
        for (int i = 0; i <= length; ++i) {
            long double moment = 0;
            for (int j = 0; j <= i; ++j) moment += loads[static_cast<std::size_t>(j)] * (i - j) * factor;
            total += moment;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["terms"] = static_cast<double>(termCount(length));
}

BENCHMARK(Taper)->Arg(lengths[0])->Arg(lengths[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(StressFromProfile)->Arg(lengths[0])->Arg(lengths[1])->Unit(benchmark::kMicrosecond);
BENCHMARK(BareMultiplyAdd)->Arg(lengths[0])->Arg(lengths[1])->Unit(benchmark::kMicrosecond);

// The console report, keeping each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace
}  // namespace kalmor

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kalmor::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const int length : kalmor::lengths) {
        const std::string suffix = "/" + std::to_string(length);
        const auto bare = reporter.times.find("BareMultiplyAdd" + suffix);
        if (bare == reporter.times.end() || bare->second <= 0) continue;
        for (const char* name : {"Taper", "StressFromProfile"}) {
            const auto found = reporter.times.find(name + suffix);
            if (found != reporter.times.end())
                std::printf("%s%s: %.2f times the bare loop of %ld multiply-adds\n", name, suffix.c_str(),
                            found->second / bare->second, kalmor::termCount(length));
        }
    }
    benchmark::Shutdown();
    return 0;
}
