#pragma once
#include <string>

#include "output/Json.h"

namespace kalmor::calc {

// The JSON document of one design among several: "format", then "file".
output::Json namedDocument(const std::string& file);

}  // namespace kalmor::calc
