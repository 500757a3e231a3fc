#pragma once
#include <cstddef>

namespace kalmor {
// The raw bytes of the PSF console font embedded at build time.
extern const unsigned char consoleFontPsf[];
extern const std::size_t consoleFontPsfSize;
}
