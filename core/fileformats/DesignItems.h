#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalmor {

// Reads the items of a text file one at a time, across commas and line ends
// (CR LF, and a lone CR or LF as well). A DOS end-of-file byte (26) ends the
// data. Reading past the last item is run-time error 62.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

    // A text item; a quoted item loses its quotes.
    std::string text();
    // A number item rounded halves to even into 16 bits (error 6 outside).
    int16_t whole();
    // A number item stored as a 32-bit float (error 6 when too large).
    float real();

private:
    long double number();
    bool atEnd() const;
    bool atLineEnd() const;
    void skipBlanks();
    void skipDelimiter();
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace kalmor
