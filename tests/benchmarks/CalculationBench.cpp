// Times the taper calculation and the stress from a profile on the typical
// rod at the lengths the program accepts (240 cm, and 600, the longest) beside
// two yardsticks of the same arithmetic, and prints the ratio to each:
// - the one-at-a-time loop: the moment sums alone, the required work in the
//   required order (for every i, the terms j = 0..i added one after the other
//   and the sum stored as a float after each addition), one moment after the
//   other;
// - the fastest schedule: the whole calculation written here for speed alone,
//   from the same formulas (FastestSchedule.h); its tables are compared with
//   the program's bit for bit before anything is timed.
// A figure to read, not a test.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "tests/benchmarks/FastestSchedule.h"
#include "tests/benchmarks/RatioReporter.h"
#include "tests/support/TypicalRod.h"

namespace kalmor {
namespace {

constexpr int lengths[] = {240, maxRodLength};

// The tests' typical rod, stretched to the length, with the Garrison curve.
RodDesign benchDesign(int length) {
    RodDesign design = test::typicalDesign(static_cast<int16_t>(length));
    placeGarrisonCurve(design);
    return design;
}

// The same design with the program's taper on it, the profile for the stress.
RodDesign taperedDesign(int length) {
    RodDesign design = benchDesign(length);
    ProgressListener silent;
    computeTaper(design, silent);
    return design;
}

// The moment terms of one calculation: j = 0..i for every i = 0..L.
long termCount(int length) { return (static_cast<long>(length) + 1) * (length + 2) / 2; }

int benchLength(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void Taper(benchmark::State& state) {
    RodDesign design = benchDesign(benchLength(state));
    ProgressListener silent;
    for (auto _ : state) {
        computeTaper(design, silent);
        benchmark::DoNotOptimize(design.taperProfile[design.rodLength]);
    }
}

void StressFromProfile(benchmark::State& state) {
    RodDesign design = taperedDesign(benchLength(state));
    ProgressListener silent;
    for (auto _ : state) {
        computeStressFromProfile(design, silent);
        benchmark::DoNotOptimize(design.stressPerCm[design.rodLength]);
    }
}

void TaperFastest(benchmark::State& state) {
    RodDesign design = benchDesign(benchLength(state));
    bench::Tables tables;
    for (auto _ : state) {
        bench::fastestTaper(design, tables);
        benchmark::DoNotOptimize(design.taperProfile[design.rodLength]);
    }
}

void StressFromProfileFastest(benchmark::State& state) {
    RodDesign design = taperedDesign(benchLength(state));
    bench::Tables tables;
    for (auto _ : state) {
        bench::fastestStressFromProfile(design, tables);
        benchmark::DoNotOptimize(design.stressPerCm[design.rodLength]);
    }
}

// The one-at-a-time loop: for every i the terms j = 0..i one after the other,
// the sum stored as a float after each addition.
template <class Term>
void sumOneAtATime(std::vector<float>& moments, Term termOf) {
    for (std::size_t i = 0; i < moments.size(); ++i) {
        float moment = 0;
        for (std::size_t j = 0; j <= i; ++j) moment = static_cast<float>(moment + termOf(i, j));
        moments[i] = moment;
    }
}

std::vector<float> entries(const FloatTable& table) {
    std::vector<float> values;
    for (int i = 0; i <= table.upperBound(); ++i) values.push_back(table[i]);
    return values;
}

// The taper's terms over its final loads, the point loads with the weight of
// each centimetre of cane: (load + weight) x (i - j) x factor.
void TaperOneAtATime(benchmark::State& state) {
    RodDesign design = benchDesign(benchLength(state));
    ProgressListener silent;
    CalculationTables work;
    computeTaper(design, silent, work);
    const std::vector<float> pointLoads = entries(work.pointLoads);
    const std::vector<float> segmentWeights = entries(work.segmentWeights);
    const long double impactFactor = design.impactFactor;
    std::vector<float> moments(pointLoads.size());
    for (auto _ : state) {
        sumOneAtATime(moments, [&](std::size_t i, std::size_t j) {
            return (static_cast<long double>(pointLoads[j]) + segmentWeights[j]) * (i - j) * impactFactor;
        });
        benchmark::DoNotOptimize(moments.data());
        benchmark::ClobberMemory();
    }
}

// The terms of the stress from the profile: (i - j) x load x factor.
void StressFromProfileOneAtATime(benchmark::State& state) {
    RodDesign design = taperedDesign(benchLength(state));
    ProgressListener silent;
    CalculationTables work;
    computeStressFromProfile(design, silent, work);
    const std::vector<float> pointLoads = entries(work.pointLoads);
    const long double impactFactor = design.impactFactor;
    std::vector<float> moments(pointLoads.size());
    for (auto _ : state) {
        sumOneAtATime(moments, [&](std::size_t i, std::size_t j) {
            return static_cast<long double>(i - j) * pointLoads[j] * impactFactor;
        });
        benchmark::DoNotOptimize(moments.data());
        benchmark::ClobberMemory();
    }
}

void atBenchLengths(benchmark::internal::Benchmark* bench) {
    for (const int length : lengths) bench->Arg(length);
    bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Taper)->Apply(atBenchLengths);
BENCHMARK(TaperOneAtATime)->Apply(atBenchLengths);
BENCHMARK(TaperFastest)->Apply(atBenchLengths);
BENCHMARK(StressFromProfile)->Apply(atBenchLengths);
BENCHMARK(StressFromProfileOneAtATime)->Apply(atBenchLengths);
BENCHMARK(StressFromProfileFastest)->Apply(atBenchLengths);

template <class T>
bool sameBits(const Table<T>& program, const Table<T>& fastest) {
    if (program.upperBound() != fastest.upperBound()) return false;
    for (int i = 0; i <= program.upperBound(); ++i)
        if (std::memcmp(&program[i], &fastest[i], sizeof(T)) != 0) return false;
    return true;
}

// Whether the fastest schedules give the program's tables, bit for bit.
bool fastestSchedulesMatchTheProgram(int length) {
    ProgressListener silent;
    bench::Tables tables;
    RodDesign program = benchDesign(length);
    RodDesign fastest = program;
    CalculationTables work;
    computeTaper(program, silent, work);
    bench::fastestTaper(fastest, tables);
    const bool taperMatches = sameBits(program.taperProfile, fastest.taperProfile) &&
                              sameBits(program.stressPerCm, fastest.stressPerCm) &&
                              sameBits(work.bendingMoments, tables.bendingMoments) &&
                              program.hollowStart == fastest.hollowStart;
    computeStressFromProfile(program, silent, work);
    bench::fastestStressFromProfile(fastest, tables);
    const bool stressMatches = sameBits(program.stressPerCm, fastest.stressPerCm) &&
                               sameBits(program.stressCurve, fastest.stressCurve) &&
                               sameBits(program.taperProfile, fastest.taperProfile) &&
                               sameBits(work.bendingMoments, tables.bendingMoments);
    return taperMatches && stressMatches;
}

}  // namespace
}  // namespace kalmor

int main(int argc, char** argv) {
    for (const int length : kalmor::lengths)
        if (!kalmor::fastestSchedulesMatchTheProgram(length)) {
            std::fprintf(stderr, "The fastest schedules do not give the program's tables at %d cm.\n", length);
            return 1;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kalmor::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const int length : kalmor::lengths) {
        const std::string suffix = "/" + std::to_string(length);
        for (const std::string name : {"Taper", "StressFromProfile"}) {
            const double toLoop = reporter.ratio(name + suffix, name + "OneAtATime" + suffix);
            const double toFastest = reporter.ratio(name + suffix, name + "Fastest" + suffix);
            if (toLoop > 0)
                std::printf("%s%s: %.2f times the one-at-a-time loop of %ld terms\n", name.c_str(), suffix.c_str(),
                            toLoop, kalmor::termCount(length));
            if (toFastest > 0)
                std::printf("%s%s: %.2f times the fastest schedule\n", name.c_str(), suffix.c_str(), toFastest);
        }
    }
    benchmark::Shutdown();
    return 0;
}
