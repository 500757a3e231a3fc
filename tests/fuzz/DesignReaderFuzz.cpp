// libFuzzer target: the rod design file reader on any bytes. A file either
// reads or fails with a run-time error; a file that reads is saved again and
// that text must read back to the same text.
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
    const std::string saved = writeDesignText(design);
    RodDesign again;
    createStartupTables(again);
    readDesign(saved, again);
    if (writeDesignText(again) != saved) std::abort();
    return 0;
}
