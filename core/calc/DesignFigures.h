#pragma once
#include <cstdint>
#include <optional>

#include "core/design/LineClass.h"
#include "core/design/RodDesign.h"

namespace kalmor {

// The ferrule of a rod in pieces, as the load model carries it (a weight, on
// the rod): where it sits, the diameter across the flats of the computed taper
// there, and the size to order.
struct FerruleFigure {
    int16_t position;      // cm from the tip
    float diameter;        // cm
    int sixtyFourths;      // the ferrule is sixtyFourths/64 in
};

// The figures a rod maker asks of a computed design.
struct DesignFigures {
    long double blankWeight;         // g
    long double blankWeightOunces;
    std::optional<FerruleFigure> ferrule;  // none for a ferrule without weight or off the rod
    long double lineGrains;          // first 30 ft of the line
    std::optional<int> lineClass;    // the nearest AFTM class, none outside the table or without weight
    ClassRange lineClassRange = ClassRange::none;
};

// The weight of the blank (g) as the load model counts it, from the taper
// profile: for each centimetre the solid hexagon at its tip end and the varnish
// on its mean perimeter, less the bore from the hollow start on; plus every
// guide of the rod and the ferrule when it lies on the rod. Needs a profile of
// the rod's length (program errors 1, 4, 5, 6).
long double blankWeight(const RodDesign& design);

// All the figures of a design whose taper has been computed (program errors 1, 4, 5, 6).
DesignFigures designFigures(const RodDesign& design);

}  // namespace kalmor
