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

template <class T>
bool sameBits(const Table<T>& program, const std::vector<T>& plain) {
    if (program.upperBound() + 1 != static_cast<int>(plain.size())) return false;
    return std::memcmp(&program[0], plain.data(), plain.size() * sizeof(T)) == 0;
}

// A calculation as the program makes it, its straightforward version and its
// one-at-a-time loop, the design each starts from, and the program's tables
// that must be the plain ones.
struct Calculation {
    const char* name;
    RodDesign (*designAt)(int length);
    void (*program)(RodDesign&, ProgressListener&, CalculationTables&);
    test::Plain (*straightforward)(const RodDesign&);
    void (*oneAtATime)(benchmark::State&);
    bool (*isPlain)(const RodDesign&, const CalculationTables&, const test::Plain&);
};

const Calculation calculations[] = {
    {"Taper", benchDesign, computeTaper, test::plainTaper, TaperOneAtATime,
     [](const RodDesign& design, const CalculationTables& work, const test::Plain& plain) {
         return sameBits(design.taperProfile, plain.profile) && sameBits(design.stressPerCm, plain.stress) &&
                sameBits(work.bendingMoments, plain.moments) && design.hollowStart == plain.hollowStart;
     }},
    {"StressFromProfile", taperedDesign, computeStressFromProfile, test::plainStressFromProfile,
     StressFromProfileOneAtATime,
     [](const RodDesign& design, const CalculationTables& work, const test::Plain& plain) {
         return sameBits(design.stressPerCm, plain.stress) && sameBits(design.stressCurve, plain.curve) &&
                sameBits(design.taperProfile, plain.profile) && sameBits(work.bendingMoments, plain.moments);
     }},
};

void programOn(benchmark::State& state, const Calculation& calculation, MomentSumPath path) {
    RodDesign design = calculation.designAt(benchLength(state));
    ProgressListener silent;
    CalculationTables work;
    work.sumPath = path;
    for (auto _ : state) {
        calculation.program(design, silent, work);
        benchmark::DoNotOptimize(design.taperProfile[design.rodLength]);
        benchmark::DoNotOptimize(design.stressPerCm[design.rodLength]);
    }
}

void straightforward(benchmark::State& state, const Calculation& calculation) {
    const RodDesign design = calculation.designAt(benchLength(state));
    for (auto _ : state) {
        const test::Plain plain = calculation.straightforward(design);
        benchmark::DoNotOptimize(plain.profile.back());
        benchmark::DoNotOptimize(plain.stress.back());
    }
}

// Each calculation: the program on this processor's path and on the x87, then
// its two yardsticks.
void registerBenchmarks() {
    for (const Calculation& calculation : calculations) {
        const std::string name = calculation.name;
        benchmark::RegisterBenchmark(name.c_str(), programOn, calculation, momentSumPathOfThisMachine())
            ->Apply(atBenchLengths);
        benchmark::RegisterBenchmark((name + "X87").c_str(), programOn, calculation, MomentSumPath::x87)
            ->Apply(atBenchLengths);
        benchmark::RegisterBenchmark((name + "Straightforward").c_str(), straightforward, calculation)
            ->Apply(atBenchLengths);
        benchmark::RegisterBenchmark((name + "OneAtATime").c_str(), calculation.oneAtATime)->Apply(atBenchLengths);
    }
}

// Whether the calculation on the path gives the plain tables, bit for bit.
bool programIsPlain(const Calculation& calculation, int length, MomentSumPath path) {
    RodDesign design = calculation.designAt(length);
    const test::Plain plain = calculation.straightforward(design);
    ProgressListener silent;
    CalculationTables work;
    work.sumPath = path;
    calculation.program(design, silent, work);
    return calculation.isPlain(design, work, plain);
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
    for (const kalmor::Calculation& calculation : kalmor::calculations)
        for (const int length : kalmor::lengths)
            for (const kalmor::MomentSumPath path : {kalmor::MomentSumPath::x87, kalmor::momentSumPathOfThisMachine()})
                if (!kalmor::programIsPlain(calculation, length, path)) {
                    std::fprintf(stderr, "%s on the %s path does not give the plain tables at %d cm.\n",
                                 calculation.name, kalmor::momentSumPathName(path), length);
                    return 1;
                }
    kalmor::registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kalmor::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    kalmor::printFigures(reporter);
    benchmark::Shutdown();
    return 0;
}
