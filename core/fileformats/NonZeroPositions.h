#pragma once
#include <vector>

#include "core/design/Table.h"

namespace kalmor {

// The positions 0 to length, in increasing order, where a table holds a value
// other than 0: the guides of the guide table, the points of the stress curve.
// A position past the table's bound counts as 0.
template <class T>
std::vector<int> nonZeroPositions(const Table<T>& table, int length) {
    std::vector<int> positions;
    for (int p = 0; p <= length; ++p)
        if (table.valueOr0(p) != 0) positions.push_back(p);
    return positions;
}

}  // namespace kalmor
