#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bench/Comparison.h"
#include "core/calc/DesignAction.h"
#include "core/calc/DesignConversion.h"
#include "core/calc/LoadModel.h"
#include "core/design/RodDesign.h"
#include "platform/FileSystem.h"

namespace kalmor::bench {

// The taper and stress calculations as a front end asks for them, without a
// screen: each design's taper computed from its stress curve, or its stress
// computed from a measured profile. Failures are the program's own errors
// (ProgramError, RuntimeError) or the bench's.

// The design with its taper computed from its stress curve.
void computeTaperQuietly(RodDesign& design, CalculationTables& work);

// Every design file named, read and its taper computed, in their order.
std::vector<NamedRod> computedRods(FileSystem& files, const std::vector<std::string>& paths);

// The design of a file with a measured profile (the text of its CSV file), its
// stress computed from that profile.
RodDesign stressOfProfile(FileSystem& files, const std::string& path, const std::string& profileCsv,
                          CalculationTables& work);

// The static test of every rod, in their order.
std::vector<StaticTest> staticTests(const std::vector<NamedRod>& rods);

// The same, found while the calling thread does `meanwhile` (which may load a
// shared library); a failure of the tests is thrown before one of `meanwhile`.
std::vector<StaticTest> staticTests(const std::vector<NamedRod>& rods, const std::function<void()>& meanwhile);

// Why a static test has no third load, in French ("la poignée et le
// porte-moulinet couvrent toute la canne").
std::string noThirdLoadReason(const StaticTest& test);

// The design carried to another length or line with its stress curve, its
// taper computed. A ferrule placed beyond the new length is a UsageError.
RodDesign convertedAndComputed(const RodDesign& design, const DesignChanges& changes, CalculationTables& work);

// The walls of a hollow-built rod (mm): minWall at the hollow start growing to
// maxWall at the butt.
struct HollowWalls {
    float minWall = 0;
    float maxWall = 0;
};

// A computed design hollowed with these walls. Keeping its stiffness, the
// profile of the design computed solid is thickened at equal second moment
// (hollowAtEqualStiffness) and the stress curve of that profile stored, as the
// calculation from a profile finds it; otherwise the taper is computed again
// from the stress curve with the bore, as the program builds a hollow rod.
RodDesign hollowedAndComputed(const RodDesign& design, HollowWalls walls, bool keepStiffness, CalculationTables& work);

}  // namespace kalmor::bench
