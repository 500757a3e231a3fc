#pragma once
#include <string>
#include <vector>

namespace kalmor {

// Lines printed together whose items stand one above the other (the guide
// labels, weights and positions; the stress values and positions). Each line
// has its head and one text per item.
struct PrinterBlockLine {
    std::string head;
    std::vector<std::string> items;
};

// The printed lines of a block, each ended by CR LF. While every line fits the
// 80 columns of the printer this is each head followed by its items. Otherwise
// the block goes on below, under blank heads of the same widths, from the first
// item that would pass column 80 on any of its lines, so that no item is cut
// and the items keep standing above one another.
std::string printerBlock(const std::vector<PrinterBlockLine>& lines);

}  // namespace kalmor
