#include "core/fileformats/PrinterBlock.h"

#include <algorithm>

namespace kalmor {
namespace {
constexpr std::size_t printerColumns = 80;
}

std::string printerBlock(const std::vector<PrinterBlockLine>& lines) {
    std::size_t itemCount = 0;
    for (const PrinterBlockLine& line : lines) itemCount = std::max(itemCount, line.items.size());

    std::string out;
    std::vector<std::string> texts;
    for (const PrinterBlockLine& line : lines) texts.push_back(line.head);
    auto flush = [&] {
        for (std::string& text : texts) out += text + "\r\n";
    };
    bool startOfPiece = true;
    for (std::size_t i = 0; i < itemCount; ++i) {
        bool fits = true;
        for (std::size_t l = 0; l < lines.size(); ++l)
            if (i < lines[l].items.size() && texts[l].size() + lines[l].items[i].size() > printerColumns) fits = false;
        // An item too wide even for a fresh line is printed alone on its piece.
        if (!fits && !startOfPiece) {
            flush();
            for (std::size_t l = 0; l < lines.size(); ++l) texts[l] = std::string(lines[l].head.size(), ' ');
        }
        for (std::size_t l = 0; l < lines.size(); ++l)
            if (i < lines[l].items.size()) texts[l] += lines[l].items[i];
        startOfPiece = false;
    }
    flush();
    return out;
}

}  // namespace kalmor
