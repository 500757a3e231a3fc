#include "tools/kalmor-calc/OptionValues.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "bench/BenchError.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Numbers.h"

namespace kalmor::calc {

using bench::UsageError;

int wholeNumber(const std::string& text, const std::string& option) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw UsageError("valeur incorrecte pour " + option + " : " + text);
    return value;
}

int wholeNumberBetween(const std::string& text, const std::string& option, int lowest, int highest,
                       const std::string& unit) {
    const int value = wholeNumber(text, option);
    if (value < lowest || value > highest)
        throw UsageError(option + " doit être entre " + std::to_string(lowest) + " et " + std::to_string(highest) +
                         unit);
    return value;
}

double decimalNumber(const std::string& text, const std::string& option) {
    const double value = isDecimalNumber(text) ? static_cast<double>(textToNumber(text)) : 0.0;
    if (!isDecimalNumber(text) || !std::isfinite(value)) throw UsageError("valeur incorrecte pour " + option + " : " + text);
    return value;
}

double positiveNumber(const std::string& text, const std::string& option) {
    const double value = decimalNumber(text, option);
    if (value <= 0) throw UsageError(option + " doit être positif : " + text);
    return value;
}

float lineWeight(const std::string& text, const std::string& option) {
    if (!isDecimalNumber(text)) throw UsageError("valeur incorrecte pour " + option + " : " + text);
    const long double typed = textToNumber(text);
    if (!(typed > 0) || typed > std::numeric_limits<float>::max() || storeFloat(typed) == 0)
        throw UsageError(option + " doit être un poids positif (g/cm) : " + text);
    return storeFloat(typed);
}

}  // namespace kalmor::calc
