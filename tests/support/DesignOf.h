#pragma once
#include <string>

#include "core/design/RodDesign.h"
#include "core/fileformats/DesignFileFormat.h"

namespace kalmor::test {

// The design a design file holds, read as the program opens one.
inline RodDesign designOf(const std::string& text) {
    RodDesign design;
    createStartupTables(design);
    readDesign(text, design);
    return design;
}

}  // namespace kalmor::test
