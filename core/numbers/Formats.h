#pragma once
#include <cstdint>
#include <string>

namespace kalmor {

// The free number format: a sign place, the digits, one trailing blank.
// Floats keep 7 significant digits and drop the 0 before the point (.08).
std::string formatFree(int16_t value);
std::string formatFree(float value);
// The same without the trailing blank.
std::string formatFreeText(int16_t value);
std::string formatFreeText(float value);
// The file form: no sign place for a positive value, no trailing blank.
std::string formatFile(int16_t value);
std::string formatFile(float value);

// A picture of "#" digit places with at most one "."; other characters are
// copied. The value is taken at 7 significant digits and rounded to the
// picture's decimals, a half upwards in magnitude. A value too wide is written
// in full after "%".
std::string formatPicture(const std::string& picture, long double value);

// Blanks that carry a printer line on to the next print zone (a multiple of 14),
// at least one.
void nextZone(std::string& line);

}  // namespace kalmor
