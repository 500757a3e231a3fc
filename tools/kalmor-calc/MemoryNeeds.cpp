#include "tools/kalmor-calc/MemoryNeeds.h"

#include <cstddef>

#include "platform/real/AddressSpace.h"

namespace kalmor::calc {
namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20;
// Beyond what the program holds when it starts (about 25 MiB with its libraries).
constexpr std::size_t pageNeed = 192 * mebibyte;     // report: up to six rods on a page, any format
constexpr std::size_t pictureNeed = 128 * mebibyte;  // deflect's drawing in PNG and SVG

}  // namespace

void checkMemoryFor(const Options& options) {
    if (isSubcommand(options, "report")) requireAddressSpace(pageNeed, "report");
    if (isSubcommand(options, "deflect") && (!options.deflectPng.empty() || !options.deflectSvg.empty()))
        requireAddressSpace(pictureNeed, "deflect");
}

}  // namespace kalmor::calc
