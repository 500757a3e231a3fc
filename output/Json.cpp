#include "output/Json.h"

#include <charconv>

namespace kalmor::output {

Json jsonDocument() {
    Json document = Json::object();
    document["format"] = jsonFormat;
    return document;
}

Json jsonNumber(const std::string& printed) {
    const char* const first = printed.data();
    const char* const last = first + printed.size();
    const char* const start = first != last && *first == '+' ? first + 1 : first;
    std::int64_t whole = 0;
    if (const auto [end, error] = std::from_chars(start, last, whole); error == std::errc{} && end == last) return whole;
    float number = 0;
    if (const auto [end, error] = std::from_chars(start, last, number); error == std::errc{} && end == last) return number;
    return nullptr;
}

std::string jsonText(const Json& document) {
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace kalmor::output
