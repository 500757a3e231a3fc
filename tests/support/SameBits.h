#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/design/Table.h"

namespace kalmor::test {

// Whether a table holds the plain copy's values, bit for bit.
template <class T>
::testing::AssertionResult sameBits(const Table<T>& table, const std::vector<T>& plain) {
    if (table.upperBound() + 1 != static_cast<int>(plain.size()))
        return ::testing::AssertionFailure() << "bound " << table.upperBound();
    for (int i = 0; i <= table.upperBound(); ++i)
        if (std::memcmp(&table[i], &plain[static_cast<std::size_t>(i)], sizeof(T)) != 0)
            return ::testing::AssertionFailure()
                   << "at " << i << ": " << +table[i] << " instead of " << +plain[static_cast<std::size_t>(i)];
    return ::testing::AssertionSuccess();
}

}  // namespace kalmor::test
