#pragma once
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "core/fileformats/DesignFileFormat.h"
#include "tests/support/Scenario.h"
#include "tests/support/TypicalRod.h"
#include "tools/kalmor-calc/Commands.h"

namespace kalmor::test {

inline std::string runDeflect(Scenario& s, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "deflect");
    std::ostringstream out;
    calc::runCommand(calc::parseOptions(arguments), s.files, out);
    return out.str();
}

// Every number that follows "key": in a JSON text, in order.
inline std::vector<double> jsonNumbers(const std::string& json, const std::string& key) {
    std::vector<double> numbers;
    const std::string marker = "\"" + key + "\": ";
    for (auto at = json.find(marker); at != std::string::npos; at = json.find(marker, at + 1))
        numbers.push_back(std::strtod(json.c_str() + at + marker.size(), nullptr));
    return numbers;
}

// The tests' typical rod with the Garrison curve, a 20 cm handle and a 10 cm
// reel seat, saved as rod.klr.
inline RodDesign writeTypicalRod(Scenario& s, int16_t length = 228) {
    RodDesign design = typicalDesign(length);
    design.handleLength = 20;
    design.reelSeatLength = 10;
    placeGarrisonCurve(design);
    s.writeFile("rod.klr", writeDesignText(design));
    return design;
}

}  // namespace kalmor::test
