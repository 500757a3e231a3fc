#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Console.h"
#include "core/design/StressPoints.h"

namespace kalmor {

// The one way the stress screens (entry, values, file opening) list the points
// of a stress curve. Each point is a column of three numbers in the free format:
// "O" (thousands of oz/in2) on a band's first row, "K" (kg/cm2) on the row below
// and "P" (position, cm) below that, 5 columns apart from column 5.
//
// More points than fit: a band holds 15 points (columns 5 to 79, inside the
// frame). A screen names the first rows of its bands, top to bottom; a page
// fills them in turn (points 0-14 on the first band, 15-29 on the second ...),
// and the points that do not fit on one page go on to the next page, listed on
// the same bands. A screen may instead show any run of consecutive bands (the
// entry screen keeps the band of its entry cell last). The values screen uses
// the bands at rows 11, 17 and 21 and shows further pages after a key; the file
// opening screen has the one band at row 21 and does the same:
//     constexpr int rows[] = {21};
//     for (int page = 0; page < stressPageCount(points.size(), rows); ++page) {
//         if (page > 0) waitForKey(session);
//         listStressPage(console, points, rows, page);
//     }
// Trailing blanks stop at column 79, the frame; only the last digit of a
// five-character value in the last place reaches column 80, never beyond.

inline constexpr int stressPointsPerBand = 15;
inline constexpr int firstStressPointColumn = 5;
inline constexpr int stressPointWidth = 5;

// The column of a point in its band: band b holds the points 15b to 15b + 14.
int stressPointColumn(std::size_t index);

// Pages that count points take on the bands (at least one, even with no point).
int stressPageCount(std::size_t count, std::span<const int> bandRows);

// Blanks the three rows of every band from column 5 to 79, then lists on them
// the points of the given page (page p starts with band p x the band count).
// The first band's "O", "K" and "P" are the screen's own fixed texts; a further
// band gets them at column 3 while it holds a point, and loses them when not.
void listStressPage(Console& console, const std::vector<StressPoint>& points, std::span<const int> bandRows,
                    int page);
// The same from any band on: the first band row shows band firstBand.
void listStressBands(Console& console, const std::vector<StressPoint>& points, std::span<const int> bandRows,
                     std::size_t firstBand);

// Writes "O", "K" and "P" at column 3 of the band starting at row.
void labelStressBand(Console& console, int row);

}  // namespace kalmor
