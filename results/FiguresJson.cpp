#include "results/FiguresJson.h"

#include "core/design/FerruleSize.h"
#include "core/numbers/DecimalText.h"
#include "core/numbers/Units.h"

namespace kalmor::results {

const char* lineClassRangeName(ClassRange range) {
    switch (range) {
        case ClassRange::within: return "within";
        case ClassRange::below: return "below";
        case ClassRange::above: return "above";
        case ClassRange::none: break;
    }
    return "none";
}

namespace {

}  // namespace

output::Json figuresJson(const DesignFigures& figures) {
    output::Json json = output::Json::object();
    json["blankWeightG"] = output::jsonNumber(fixedDecimals(figures.blankWeight, 4));
    json["blankWeightOz"] = output::jsonNumber(fixedDecimals(figures.blankWeightOunces, 4));
    json["ferrule"] = nullptr;
    if (const auto& ferrule = figures.ferrule)
        json["ferrule"] = {{"positionCm", ferrule->position},
                           {"diameterMm", output::jsonNumber(fixedDecimals(ferrule->diameter * 10.0L, 2))},
                           {"diameterIn", output::jsonNumber(fixedDecimals(ferrule->diameter / centimetresPerInch, 4))},
                           {"size64ths", ferrule->sixtyFourths},
                           {"sizeIn", ferruleSizeText(ferrule->sixtyFourths)}};
    json["line30ftGrains"] = output::jsonNumber(fixedDecimals(figures.lineGrains, 1));
    json["lineClass"] = nullptr;
    if (figures.lineClass) json["lineClass"] = *figures.lineClass;
    json["lineClassRange"] = lineClassRangeName(figures.lineClassRange);
    return json;
}

}  // namespace kalmor::results
