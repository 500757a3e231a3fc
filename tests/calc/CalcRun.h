#pragma once
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/design/RodDesign.h"
#include "core/fileformats/DesignFileFormat.h"
#include "platform/real/CommandLineFiles.h"
#include "tests/support/DesignOf.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TextLines.h"
#include "tests/support/Scenario.h"
#include "tools/kalmor-calc/CommandLine.h"
#include "tools/kalmor-calc/OutputChecks.h"

namespace kalmor::test {

// One kalmor-calc command run in the scenario's directory, its outputs checked
// first as the program does; its standard output.
inline std::string runCalc(Scenario& s, const std::vector<std::string>& arguments) {
    std::ostringstream out;
    CommandLineFiles files(s.directory().string());
    const calc::Options options = calc::parseOptions(arguments);
    calc::checkOutputs(options, files);
    calc::runCommand(options, files, out);
    return out.str();
}

// A JSON output read back; a document that is not JSON fails the test.
inline nlohmann::json parsedJson(const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        ADD_FAILURE() << error.what() << "\n" << text.substr(0, 400);
        return nullptr;
    }
}

}  // namespace kalmor::test
