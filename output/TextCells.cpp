#include "output/TextCells.h"

namespace kalmor::output {

std::size_t characterCount(const std::string& utf8Text) {
    std::size_t count = 0;
    for (const char c : utf8Text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t count = characterCount(text);
    return count >= width ? text : std::string(width - count, ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    const std::size_t count = characterCount(text);
    return count >= width ? text : text + std::string(width - count, ' ');
}

}  // namespace kalmor::output
