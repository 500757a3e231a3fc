#include "tools/kalmor-calc/DeflectCommand.h"

#include <cstdio>
#include <stdexcept>

#include "core/calc/DesignDeflection.h"
#include "core/calc/LoadModel.h"
#include "core/calc/ProfileJoin.h"
#include "core/calc/TaperComputation.h"
#include "core/deflection/DeflectionSolver.h"
#include "core/design/DesignChecks.h"
#include "platform/Cp850.h"
#include "tools/kalmor-calc/CalculationRefused.h"
#include "tools/kalmor-calc/DeflectPicture.h"
#include "tools/kalmor-calc/DeflectReport.h"
#include "tools/kalmor-calc/DesignFiles.h"
#include "tools/kalmor-calc/ProfileCsv.h"

namespace kalmor::calc {
namespace {

std::string grams(double load) {
    char text[32];
    std::snprintf(text, sizeof text, "%g g", load);
    return text;
}

// The design with its profile: computed from its stress curve as taper does,
// or measured, read and joined as stress does and used as it is, with the
// bore's start found on it.
RodDesign profiledDesign(const Options& options, FileSystem& files) {
    RodDesign design = readDesignFile(files, options.designPath);
    if (options.profilePath.empty()) {
        ProgressListener quiet;
        computeTaper(design, quiet);
        return design;
    }
    checkRodLength(design);
    design.taperProfile = joinProfilePoints(readProfileCsv(readInputFile(files, options.profilePath), design.rodLength));
    checkProfileUsable(design);
    design.hollowStart = 0;
    for (int i = 1; i <= design.rodLength; ++i) updateHollowStart(design, i);
    return design;
}

DeflectionSettings settingsOf(const Options& options, const RodDesign& design) {
    DeflectionSettings settings;
    settings.clamp = options.deflect.clamp;
    if (options.deflect.modulus) settings.modulus = *options.deflect.modulus;
    settings.selfWeight = options.deflect.selfWeight;
    const double clamp = settings.clamp.value_or(topOfGrip(design));
    if (!(clamp > 0 && clamp <= design.rodLength)) {
        const std::string length = " (la canne mesure " + std::to_string(design.rodLength) + " cm)";
        if (settings.clamp) throw UsageError("--clamp hors de la canne : " + shortNumber(clamp) + length);
        throw CalculationRefused("la poignée et le porte-moulinet couvrent toute la canne" + length +
                                 " : donner l'encastrement avec --clamp");
    }
    return settings;
}

deflection::DeflectionSolver solverOf(const RodDesign& design, const DeflectionSettings& settings) {
    try {
        return deflection::DeflectionSolver(deflectionInputOf(design, settings));
    } catch (const std::invalid_argument& error) {
        throw CalculationRefused(std::string("la canne ne peut pas fléchir : ") + error.what());
    }
}

std::string noConvergenceMessage(const deflection::NoConvergence& error, bool selfWeight) {
    if (error.load() == 0) return "pas de convergence sous le seul poids propre de la canne";
    const std::string failed = "pas de convergence sous une charge de " + grams(error.load());
    if (error.largestSolved() > 0) return failed + " : la plus grande charge résolue est de " + grams(error.largestSolved());
    return failed + ", ni sous aucune charge plus petite" +
           (selfWeight ? " : le poids propre seul courbe déjà la canne au-delà de ce que le calcul résout" : "");
}

void solveAll(const Options& options, deflection::DeflectionSolver& solver, DeflectionReport& report) {
    try {
        for (const double load : options.deflect.loads) report.shapes.push_back(solver.solve(load));
        if (options.deflect.third) {
            report.thirdLoad = solver.thirdLoad();
            report.shapes.push_back(solver.solve(*report.thirdLoad));
        }
    } catch (const deflection::NoConvergence& error) {
        throw CalculationRefused(noConvergenceMessage(error, options.deflect.selfWeight));
    } catch (const deflection::ThirdOutOfReach& error) {
        throw CalculationRefused("la canne sous son propre poids descend déjà de " + shortNumber(error.dropWithoutTipLoad()) +
                                 " cm, plus du tiers de la longueur libre : pas de charge du tiers");
    }
}

// The pictures asked for, each written whole or not at all; both are begun
// before either is finished, so that a name that cannot be written leaves
// neither.
void writePictures(const Options& options, FileSystem& files, const DeflectionReport& report) {
    std::vector<std::pair<std::unique_ptr<FileWriter>, std::string>> pictures;
    if (!options.deflect.png.empty())
        pictures.emplace_back(files.create(cp850(options.deflect.png)),
                              renderDeflection(report, ReportFormat::png, options.units, options.scale));
    if (!options.deflect.svg.empty())
        pictures.emplace_back(files.create(cp850(options.deflect.svg)),
                              renderDeflection(report, ReportFormat::svg, options.units, options.scale));
    for (auto& [writer, bytes] : pictures) writer->write(bytes);
    for (auto& picture : pictures) picture.first->commit();
}

}  // namespace

void runDeflect(const Options& options, FileSystem& files, std::ostream& out) {
    const RodDesign design = profiledDesign(options, files);
    const DeflectionSettings settings = settingsOf(options, design);
    deflection::DeflectionSolver solver = solverOf(design, settings);
    DeflectionReport report;
    report.rodName = design.rodName;
    report.modulus = settings.modulus;
    report.clamp = solver.freeLength();
    report.selfWeight = settings.selfWeight;
    solveAll(options, solver, report);

    writePictures(options, files, report);
    writeDeflectionReport(out, report, options.format);
}

}  // namespace kalmor::calc
