#pragma once
#include <string>

namespace kalmor {

// The ferrule to order for a diameter across the flats of the profile (cm):
// the smallest whole number n of 64ths of an inch not below it (0.255 in gives
// 17, 0.25 in 16). n/64 in is compared as the profile holds a diameter, a float
// in centimetres, so that a diameter of exactly n/64 in is not taken for one a
// hair above it. Run-time error 6 beyond 32767 64ths or for a diameter that
// is not a number.
int ferruleSixtyFourths(float diameter);

// A ferrule size as rod makers order it: "17/64".
std::string ferruleSizeText(int sixtyFourths);

}  // namespace kalmor
