// Times the taper calculation and the stress from a profile on the typical
// rod at 240 cm and at 600, the longest the program accepts, beside two
// yardsticks of the same work, and prints the ratio to each with the noise of
// every figure:
// - the straightforward version: the plain copy of the formulas that the tests
//   compare the program with (tests/support/PlainCalculation.h), written
//   apart from the program: powl, long double throughout, every moment summed
//   on its own from the tip;
// - the one-at-a-time loop: the moment sums alone, the required work in the
//   required order (for every i, the terms j = 0..i added one after the other
//   and the sum stored as a float after each addition), one moment after the
//   other.
// The program runs on the path of this processor and, where that is the wide
// one, on the x87 as well; its tables are compared with the plain ones bit for
// bit on each path before anything is timed. A figure to read, not a test.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "tests/benchmarks/RatioReporter.h"
#include "tests/support/PlainCalculation.h"
#include "tests/support/TypicalRod.h"

namespace kalmor {
namespace {

constexpr int lengths[] = {240, maxRodLength};
constexpr int repetitions = 5;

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

void taperOn(benchmark::State& state, MomentSumPath path) {
    RodDesign design = benchDesign(benchLength(state));
    ProgressListener silent;
    CalculationTables work;
    work.sumPath = path;
    for (auto _ : state) {
        computeTaper(design, silent, work);
        benchmark::DoNotOptimize(design.taperProfile[design.rodLength]);
    }
}

void stressOn(benchmark::State& state, MomentSumPath path) {
    RodDesign design = taperedDesign(benchLength(state));
    ProgressListener silent;
    CalculationTables work;
    work.sumPath = path;
    for (auto _ : state) {
        computeStressFromProfile(design, silent, work);
        benchmark::DoNotOptimize(design.stressPerCm[design.rodLength]);
    }
}

void Taper(benchmark::State& state) { taperOn(state, momentSumPathOfThisMachine()); }
void TaperX87(benchmark::State& state) { taperOn(state, MomentSumPath::x87); }
void StressFromProfile(benchmark::State& state) { stressOn(state, momentSumPathOfThisMachine()); }
void StressFromProfileX87(benchmark::State& state) { stressOn(state, MomentSumPath::x87); }

void TaperStraightforward(benchmark::State& state) {
    const RodDesign design = benchDesign(benchLength(state));
    for (auto _ : state) {
        const test::Plain plain = test::plainTaper(design);
        benchmark::DoNotOptimize(plain.profile.back());
    }
}

void StressFromProfileStraightforward(benchmark::State& state) {
    const RodDesign design = taperedDesign(benchLength(state));
    for (auto _ : state) {
        const test::Plain plain = test::plainStressFromProfile(design);
        benchmark::DoNotOptimize(plain.stress.back());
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
    bench->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)->ReportAggregatesOnly(false);
}

BENCHMARK(Taper)->Apply(atBenchLengths);
BENCHMARK(TaperX87)->Apply(atBenchLengths);
BENCHMARK(TaperStraightforward)->Apply(atBenchLengths);
BENCHMARK(TaperOneAtATime)->Apply(atBenchLengths);
BENCHMARK(StressFromProfile)->Apply(atBenchLengths);
BENCHMARK(StressFromProfileX87)->Apply(atBenchLengths);
BENCHMARK(StressFromProfileStraightforward)->Apply(atBenchLengths);
BENCHMARK(StressFromProfileOneAtATime)->Apply(atBenchLengths);

template <class T>
bool sameBits(const Table<T>& program, const std::vector<T>& plain) {
    if (program.upperBound() + 1 != static_cast<int>(plain.size())) return false;
    return std::memcmp(&program[0], plain.data(), plain.size() * sizeof(T)) == 0;
}

// Whether the program on the path gives the plain tables, bit for bit.
bool programIsPlain(int length, MomentSumPath path) {
    ProgressListener silent;
    RodDesign design = benchDesign(length);
    CalculationTables work;
    work.sumPath = path;
    const test::Plain taper = test::plainTaper(design);
    computeTaper(design, silent, work);
    const bool taperMatches = sameBits(design.taperProfile, taper.profile) &&
                              sameBits(design.stressPerCm, taper.stress) &&
                              sameBits(work.bendingMoments, taper.moments) && design.hollowStart == taper.hollowStart;
    const test::Plain stress = test::plainStressFromProfile(design);
    computeStressFromProfile(design, silent, work);
    const bool stressMatches = sameBits(design.stressPerCm, stress.stress) &&
                               sameBits(design.stressCurve, stress.curve) &&
                               sameBits(design.taperProfile, stress.profile) &&
                               sameBits(work.bendingMoments, stress.moments);
    return taperMatches && stressMatches;
}

void printFigures(const bench::RatioReporter& reporter) {
    const char* path = momentSumPathName(momentSumPathOfThisMachine());
    std::printf("\nMoment sums on this processor: %s.\n", path);
    for (const int length : lengths) {
        const std::string at = "/" + std::to_string(length);
        for (const std::string name : {"Taper", "StressFromProfile"}) {
            const std::string program = name + at;
            std::printf("%s%s (%s): %.1f us, noise %.1f %%\n", name.c_str(), at.c_str(), path,
                        reporter.shortest(program), 100 * reporter.noise(program));
            // A yardstick left out by --benchmark_filter has no line.
            const std::string plain = name + "Straightforward" + at;
            const std::string loop = name + "OneAtATime" + at;
            if (reporter.ratio(program, plain) > 0)
                std::printf("  %.3f times the straightforward version (%.1f us, noise %.1f %%)\n",
                            reporter.ratio(program, plain), reporter.shortest(plain), 100 * reporter.noise(plain));
            if (reporter.ratio(program, loop) > 0)
                std::printf("  %.3f times the one-at-a-time loop of %ld terms (%.1f us, noise %.1f %%)\n",
                            reporter.ratio(program, loop), termCount(length), reporter.shortest(loop),
                            100 * reporter.noise(loop));
            if (momentSumPathOfThisMachine() == MomentSumPath::wide && reporter.ratio(name + "X87" + at, plain) > 0)
                std::printf("  on the x87: %.1f us, noise %.1f %%, %.3f times the straightforward version\n",
                            reporter.shortest(name + "X87" + at), 100 * reporter.noise(name + "X87" + at),
                            reporter.ratio(name + "X87" + at, plain));
        }
    }
}

}  // namespace
}  // namespace kalmor

int main(int argc, char** argv) {
    for (const int length : kalmor::lengths)
        for (const kalmor::MomentSumPath path : {kalmor::MomentSumPath::x87, kalmor::momentSumPathOfThisMachine()})
            if (!kalmor::programIsPlain(length, path)) {
                std::fprintf(stderr, "The program on the %s path does not give the plain tables at %d cm.\n",
                             kalmor::momentSumPathName(path), length);
                return 1;
            }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kalmor::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    kalmor::printFigures(reporter);
    benchmark::Shutdown();
    return 0;
}
