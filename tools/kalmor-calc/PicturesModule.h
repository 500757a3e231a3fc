#pragma once
#include "tools/kalmor-calc/Pictures.h"

namespace kalmor::calc {

// The pictures module's one entry: its drawn pictures, which live as long as
// the module.
inline constexpr const char* picturesModuleFile = "kalmor-calc-pictures.so";
inline constexpr const char* picturesModuleEntry = "kalmorCalcPictures";
using PicturesModuleEntry = Pictures* (*)();

}  // namespace kalmor::calc
