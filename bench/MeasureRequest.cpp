#include "bench/MeasureRequest.h"

#include <stdexcept>

#include "bench/BenchError.h"
#include "bench/DeflectionRequest.h"

namespace kalmor::bench {

MeasureReport measure(const RodDesign& design, const MeasureRequest& request) {
    MeasureSettings settings;
    settings.deflection = deflectionSettingsOf(design, request.clamp, request.modulus, request.selfWeight);
    settings.deflection.measuredProfile = request.measuredProfile;
    settings.tipMass = request.tipMass;
    MeasureReport report;
    report.rodName = design.rodName;
    report.rodLength = design.rodLength;
    report.modulus = settings.deflection.modulus;
    report.clamp = settings.deflection.clamp.value_or(topOfGrip(design));
    report.selfWeight = request.selfWeight;
    report.tipMass = request.tipMass;
    try {
        report.measures = designMeasures(design, settings);
    } catch (const std::invalid_argument& error) {
        throw CalculationRefused(std::string("la canne ne peut pas être mesurée : ") + error.what());
    }
    return report;
}

}  // namespace kalmor::bench
