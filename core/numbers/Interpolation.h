#pragma once
#include <cmath>
#include <concepts>

namespace kalmor {

// The value at a position along samples taken at every whole position: the
// sample itself at a whole position, the straight line between the two samples
// around any other. sampleAt(i) gives the sample at whole position i.
template <std::floating_point Real, class SampleAt>
Real linearBetweenSamples(const SampleAt& sampleAt, Real position) {
    const Real below = std::floor(position);
    const auto index = static_cast<long>(below);
    const Real low = sampleAt(index);
    if (below == position) return low;
    const Real high = sampleAt(index + 1);
    return low + (high - low) * (position - below);
}

}  // namespace kalmor
