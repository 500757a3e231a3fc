// libFuzzer target: the rod design file reader on any bytes. A file either
// reads or fails with a run-time error. A file that reads is saved, and what
// the file format promises is checked: the saved text reads, and saved again
// it gives a text that stays the same from then on. The first save need not
// come back exactly: a float is written in 7 digits, and a value written
// "1E+28" reads back as its neighbour 9.99999944E+27, written "9.999999E+27".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/fileformats/DesignFileFormat.h"
#include "platform/RuntimeError.h"

namespace {

// Texts that the file form cannot carry: a double quote or a line end inside
// a quoted item, or the DOS end-of-file byte.
bool fileFormCarries(const std::string& text) {
    return text.find_first_of("\"\r\n\x1a") == std::string::npos;
}

// The design that a file text reads to, saved again. A saved text that does
// not read is a fault: the exception ends the run.
std::string savedAgain(const std::string& text) {
    kalmor::RodDesign design;
    kalmor::createStartupTables(design);
    kalmor::readDesign(text, design);
    return kalmor::writeDesignText(design);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalmor;
    RodDesign design;
    createStartupTables(design);
    try {
        readDesign(std::string(reinterpret_cast<const char*>(data), size), design);
    } catch (const RuntimeError&) {
        return 0;
    }
    if (!fileFormCarries(design.rodName) || !fileFormCarries(design.swellMode)) return 0;
    const std::string second = savedAgain(writeDesignText(design));
    if (savedAgain(second) != second) std::abort();
    return 0;
}
