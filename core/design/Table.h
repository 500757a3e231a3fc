#pragma once
#include <cstdint>
#include <new>
#include <vector>

#include "platform/RuntimeError.h"

namespace kalmor {

// A zero-filled table indexed from 0 to its own upper bound. An index outside
// 0..upperBound is run-time error 9, never a read or write outside memory.
template <class T>
class Table {
public:
    Table() : Table(0) {}
    explicit Table(int upperBound) { recreate(upperBound); }

    // Replaces the contents by zeros over 0..upperBound.
    void recreate(int upperBound) {
        if (upperBound < 0) throw RuntimeError(runtime_error_code::subscriptOutOfRange);
        try {
            values_.assign(static_cast<std::size_t>(upperBound) + 1, T{});
        } catch (const std::bad_alloc&) {
            throw RuntimeError(runtime_error_code::outOfMemory);
        } catch (const std::length_error&) {
            throw RuntimeError(runtime_error_code::outOfMemory);
        }
    }

    int upperBound() const { return static_cast<int>(values_.size()) - 1; }
    bool contains(long index) const { return index >= 0 && index <= upperBound(); }

    T& operator[](long index) {
        check(index);
        return values_[static_cast<std::size_t>(index)];
    }
    const T& operator[](long index) const {
        check(index);
        return values_[static_cast<std::size_t>(index)];
    }

    // The value at index, or zero where the table has no such entry.
    T valueOr0(long index) const { return contains(index) ? values_[static_cast<std::size_t>(index)] : T{}; }

private:
    void check(long index) const {
        if (!contains(index)) throw RuntimeError(runtime_error_code::subscriptOutOfRange);
    }
    std::vector<T> values_;
};

using FloatTable = Table<float>;
using IntTable = Table<int16_t>;

template <class T>
int tableUpperBound(const Table<T>& table) {
    return table.upperBound();
}

template <class T>
void recreateTable(Table<T>& table, int upperBound) {
    table.recreate(upperBound);
}

}  // namespace kalmor
