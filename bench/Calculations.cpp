#include "bench/Calculations.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>

#include "bench/BenchError.h"
#include "bench/DesignFiles.h"
#include "bench/MeasuredProfile.h"
#include "core/calc/HollowAtEqualStiffness.h"
#include "core/calc/StressFromProfile.h"
#include "core/calc/TaperComputation.h"
#include "core/jobs/RunTogether.h"
#include "core/numbers/DecimalText.h"

namespace kalmor::bench {

void computeTaperQuietly(RodDesign& design, CalculationTables& work) {
    ProgressListener quiet;
    computeTaper(design, quiet, work);
}

std::vector<NamedRod> computedRods(FileSystem& files, const std::vector<std::string>& paths) {
    std::vector<NamedRod> rods;
    CalculationTables work;
    for (const std::string& path : paths) {
        rods.push_back({path, readDesignFile(files, path)});
        onDesignFile(path, [&] { computeTaperQuietly(rods.back().design, work); });
    }
    return rods;
}

RodDesign stressOfProfile(FileSystem& files, const std::string& path, const std::string& profileCsv,
                          CalculationTables& work) {
    RodDesign design = readDesignFile(files, path);
    onDesignFile(path, [&] { takeStressOfProfile(design, profileCsv, work); });
    return design;
}

namespace {

// Every rod's test and measures found at the same time, while the calling
// thread does `meanwhile` when there is one.
std::vector<StaticTest> testsOf(const std::vector<NamedRod>& rods, const std::function<void()>* meanwhile) {
    std::vector<StaticTest> tests(rods.size());
    std::vector<std::optional<DesignMeasures>> measures(rods.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < rods.size(); ++i) {
        const NamedRod& rod = rods[i];
        jobs.emplace_back([&, i] { tests[i] = onDesignFile(rod.fileName, [&] { return staticTest(rod.design); }); });
        // A design the measures cannot describe (a rod that cannot bend) keeps
        // its sheet without them.
        jobs.emplace_back([&, i] {
            try {
                measures[i] = designMeasures(rod.design, MeasureSettings{});
            } catch (const std::exception&) {
            }
        });
    }
    if (meanwhile) runTogether(jobs, *meanwhile);
    else runTogether(jobs);
    for (std::size_t i = 0; i < rods.size(); ++i) tests[i].measures = std::move(measures[i]);
    return tests;
}

}  // namespace

std::vector<StaticTest> staticTests(const std::vector<NamedRod>& rods) {
    return testsOf(rods, nullptr);
}

std::vector<StaticTest> staticTests(const std::vector<NamedRod>& rods, const std::function<void()>& meanwhile) {
    return testsOf(rods, &meanwhile);
}

std::string noThirdLoadReason(const StaticTest& test) {
    switch (test.missing) {
        case NoThirdLoad::noFreeLength: return "la poignée et le porte-moulinet couvrent toute la canne";
        case NoThirdLoad::cannotBend: return "la canne ne peut pas fléchir (diamètre nul)";
        case NoThirdLoad::noConvergence: return "le calcul de la flexion ne converge pas";
        case NoThirdLoad::sagsBeyondThird:
            return "sous son propre poids la canne descend déjà de " + shortNumber(test.ownWeightDrop) +
                   " cm, plus du tiers de sa longueur libre";
    }
    return {};
}

RodDesign convertedAndComputed(const RodDesign& design, const DesignChanges& changes, CalculationTables& work) {
    const int newLength = changes.rodLength.value_or(design.rodLength);
    const auto& ferrule = changes.ferrulePosition;
    if (ferrule && *ferrule > newLength)
        throw UsageError("--ferrule-position doit être entre 0 et " + std::to_string(newLength) + " cm");
    RodDesign converted = convertedDesign(design, changes);
    computeTaperQuietly(converted, work);
    return converted;
}

RodDesign hollowedAndComputed(const RodDesign& design, HollowWalls walls, bool keepStiffness, CalculationTables& work) {
    RodDesign hollow = design;
    if (!keepStiffness) {
        hollow.minWall = walls.minWall;
        hollow.maxWall = walls.maxWall;
        computeTaperQuietly(hollow, work);
        return hollow;
    }
    RodDesign solid = design;
    solid.minWall = 0;
    computeTaperQuietly(solid, work);
    const HollowedProfile thickened = hollowAtEqualStiffness(solid, walls.minWall, walls.maxWall);
    hollow = solid;
    hollow.minWall = walls.minWall;
    hollow.maxWall = walls.maxWall;
    hollow.taperProfile = thickened.profile;
    ProgressListener quiet;
    computeStressFromProfile(hollow, quiet, work);
    return hollow;
}

}  // namespace kalmor::bench
