#pragma once
#include <array>

namespace kalmor {

// Code page 850 as glibc's iconv reads it, written at build time
// (cmake/Cp850Table.cpp): the character of each byte, and the byte of each
// character sorted by character.
struct Cp850Byte {
    char32_t character;
    unsigned char byte;
};
extern const std::array<char32_t, 256> cp850Characters;
extern const std::array<Cp850Byte, 256> cp850Bytes;

}  // namespace kalmor
