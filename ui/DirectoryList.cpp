#include "ui/DirectoryList.h"

#include "platform/Cp850.h"

namespace kalmor {
namespace {
constexpr int cellWidth = 18;

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The free space as a whole number in the free format (sign place, digits,
// blank): every digit, since today's disks hold more than 7 digits of bytes.
std::string freeSpaceText(std::uint64_t bytes) { return " " + std::to_string(bytes) + " "; }
}  // namespace

std::string directoryCell(const std::string& name, bool isDirectory) {
    const auto point = name.rfind('.');
    const bool hasExtension = point != std::string::npos && point > 0;
    const std::string base = hasExtension ? name.substr(0, point) : name;
    const std::string extension = hasExtension ? name.substr(point) : "";
    std::string cell = padded(base, 8) + padded(extension, 4) + (isDirectory ? "<DIR> " : "      ");
    return cell;
}

void listDirectory(Session& session, const std::string& pattern) {
    const DirectoryListing listing = session.platform.files.list(pattern);
    Console& console = session.console;
    console.write(listing.currentDirectory, true);
    const int perRow = 80 / cellWidth;
    int inRow = 0;
    for (const DirectoryEntry& entry : listing.entries) {
        std::string cell = directoryCell(entry.name, entry.isDirectory);
        // A long name of a modern file system keeps its own width; the row then holds fewer cells.
        if (cell.size() > static_cast<std::size_t>(cellWidth)) cell = padded(cell, ((cell.size() + 17) / 18) * 18);
        const int cells = static_cast<int>(cell.size() / cellWidth);
        if (inRow > 0 && inRow + cells > perRow) {
            console.write("", true);
            inRow = 0;
        }
        console.write(cell);
        inRow += cells;
        if (inRow >= perRow) {
            console.write("", true);
            inRow = 0;
        }
    }
    if (inRow > 0) console.write("", true);
    console.write(freeSpaceText(listing.freeBytes) + "octets libres", true);
}

}  // namespace kalmor
