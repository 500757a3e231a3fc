#include "core/calc/DesignFigures.h"

#include "core/calc/LoadModel.h"
#include "core/design/DesignChecks.h"
#include "core/design/FerruleSize.h"
#include "core/design/LineClass.h"

namespace kalmor {
namespace {

constexpr long double gramsPerOunce = 28.349523125L;

bool carriesFerrule(const RodDesign& design) {
    return design.ferruleWeight != 0 && design.ferrulePosition >= 0 && design.ferrulePosition <= design.rodLength;
}

std::optional<FerruleFigure> ferruleOf(const RodDesign& design) {
    if (!carriesFerrule(design)) return std::nullopt;
    const int16_t position = design.ferrulePosition;
    const float diameter = design.taperProfile[position];
    return FerruleFigure{position, diameter, ferruleSixtyFourths(diameter)};
}

}  // namespace

long double blankWeight(const RodDesign& design) {
    checkProfileUsable(design);
    const int length = design.rodLength;
    long double weight = 0;
    for (int i = 1; i <= length; ++i) {
        const SegmentWeight segment = segmentWeight(design, i);
        weight += segment.solid + segment.varnish;
        if (design.hollowStart != 0 && i >= design.hollowStart) weight -= segment.bore;
    }
    for (int i = 0; i <= length; ++i) weight += design.guideLoads.valueOr0(i);
    if (carriesFerrule(design)) weight += design.ferruleWeight;
    return weight;
}

DesignFigures designFigures(const RodDesign& design) {
    DesignFigures figures{};
    figures.blankWeight = blankWeight(design);
    figures.blankWeightOunces = figures.blankWeight / gramsPerOunce;
    figures.ferrule = ferruleOf(design);
    const LineClass line = lineClassOf(design.lineWeight);
    figures.lineGrains = line.grains;
    if (line.number != 0) figures.lineClass = line.number;
    figures.lineClassRange = line.range;
    return figures;
}

}  // namespace kalmor
