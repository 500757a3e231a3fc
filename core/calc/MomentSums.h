#pragma once
#include <algorithm>
#include <array>
#include <span>

#include "core/design/Table.h"

namespace kalmor {

// The bending moments of neighbouring centimetres summed side by side. Each
// moment still adds its terms j = 0, 1, ... in that order and is stored as a
// float after each addition, so it gets the value accumulateMoment gives it.
// One sum has to wait for each rounded addition before the next; the sums of
// different centimetres do not wait for one another, so the processor works
// on several of them at once.

// Enough moments to keep the processor busy while one addition and its float
// store complete.
inline constexpr int momentsSideBySide = 8;

// The partial moments of the centimetres first .. first + count - 1.
struct MomentGroup {
    int first = 0;
    int count = 0;
    std::array<float, momentsSideBySide> sums{};
};

// Whether no partial sum of any moment of a rod of this length can leave the
// float range, so that the sums need no check: a moment has at most L + 1
// terms, each at most L x largestLoad x |impactFactor| (to a rounding of the
// long double), and each stored sum exceeds the previous one and the term by a
// relative rounding of at most 2^-23; half the float range leaves room for it
// all. False for a load or factor that is not a finite number.
bool momentSumsStayInFloatRange(int length, long double largestLoad, long double impactFactor);

// Adds to each moment i of the group the terms j = from .. to - 1 that are not
// beyond it (j <= i), in that order: load(j) x (i - j) x impactFactor, stored as
// a float after each addition. The sums are not checked: the loads must be
// ones that momentSumsStayInFloatRange accepts.
template <class Load>
void addTermsSideBySide(MomentGroup& group, int from, int to, Load loadAt, long double impactFactor) {
    // A copy of the sums that no load can alias, so that each stays where its
    // additions are made.
    std::array<float, momentsSideBySide> sums = group.sums;
    const bool fullGroup = group.count == momentsSideBySide;
    for (int j = from; j < to; ++j) {
        const long double load = loadAt(j);
        const int lever = group.first - j;  // of the group's first moment; k cm more for the k-th
        if (fullGroup && lever >= 0) {
            for (int k = 0; k < momentsSideBySide; ++k)
                sums[k] = static_cast<float>(sums[k] + load * (lever + k) * impactFactor);
        } else {
            for (int k = std::max(0, -lever); k < group.count; ++k)
                sums[k] = static_cast<float>(sums[k] + load * (lever + k) * impactFactor);
        }
    }
    group.sums = sums;
}

// The entries of a table for a loop that stays within 0..upperBound by its own
// bounds, without a check at each access.
inline std::span<const float> entriesOf(const FloatTable& table) {
    return {&table[0], static_cast<std::size_t>(table.upperBound()) + 1};
}

}  // namespace kalmor
