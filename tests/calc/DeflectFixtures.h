#pragma once
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/GarrisonCurve.h"
#include "core/fileformats/DesignFileFormat.h"
#include "tests/support/Scenario.h"
#include "tests/support/TypicalRod.h"
#include "tools/kalmor-calc/CommandLine.h"

namespace kalmor::test {

inline std::string runDeflect(Scenario& s, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "deflect");
    std::ostringstream out;
    calc::runCommand(calc::parseOptions(arguments), s.files, out);
    return out.str();
}

// Every number of a member named key in a JSON document, in the document's order.
inline void collectNumbers(const nlohmann::ordered_json& value, const std::string& key, std::vector<double>& numbers) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            if (name == key && member.is_number()) numbers.push_back(member.get<double>());
            collectNumbers(member, key, numbers);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) collectNumbers(item, key, numbers);
    }
}

inline std::vector<double> jsonNumbers(const std::string& json, const std::string& key) {
    std::vector<double> numbers;
    collectNumbers(nlohmann::ordered_json::parse(json), key, numbers);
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
