#pragma once
#include <cstddef>

namespace kalmor {
// The files of the label fonts embedded at build time, as they were shipped.
struct EmbeddedFontFile {
    const unsigned char* data;
    std::size_t size;
};
extern const EmbeddedFontFile labelFontFiles[];
extern const std::size_t labelFontFileCount;
}
