#include "platform/PrinterText.h"

#include "platform/Cp850.h"

namespace kalmor {
namespace {
constexpr char carriageReturn = 13;
constexpr char lineFeed = 10;
constexpr char escape = 27;
constexpr char formFeed = 12;
}  // namespace

std::string printerTextOfSheet(std::string_view cp850Text) {
    std::string text;
    std::string line;  // code page 850 bytes of the line being built
    bool afterFormFeed = false;
    const auto endLine = [&](std::string_view ending) {
        text += utf8FromCp850(line);
        text += ending;
        line.clear();
    };
    for (std::size_t i = 0; i < cp850Text.size(); ++i) {
        const char byte = cp850Text[i];
        if (byte == escape) continue;
        if (byte == carriageReturn || byte == lineFeed) {
            if (byte == carriageReturn && i + 1 < cp850Text.size() && cp850Text[i + 1] == lineFeed) ++i;
            if (afterFormFeed && line.empty()) afterFormFeed = false;
            else endLine("\n");
            continue;
        }
        afterFormFeed = false;
        if (byte == formFeed) {
            endLine("\f");
            afterFormFeed = true;
            continue;
        }
        if (line.size() == printerLineWidth) endLine("\n");
        line += byte;
    }
    if (!line.empty()) endLine("\n");
    return text;
}

}  // namespace kalmor
