#pragma once
#include <cstdint>
#include <string>

namespace kalmor {

// The French messages of the error screen, UTF-8; empty for an unknown number.
std::string runtimeErrorMessage(int16_t code);
std::string programErrorMessage(int16_t code);

}  // namespace kalmor
