#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kalmor::output {

// A JSON value whose members keep the order they were set in and whose
// numbers are floats: a stored float is written as its shortest text that
// reads back to it.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// The version of the documents' keys, in every document as "format".
inline constexpr int jsonFormat = 2;

// An object that opens with "format": 2.
Json jsonDocument();

// The number a printed text shows ("1.60", "-0.05", "213"), read back as JSON
// keeps it: a whole number as one, else as the float nearest the text.
Json jsonNumber(const std::string& printed);

// The document as text, two blanks an indent, with a line end; text that is not
// UTF-8 is written with U+FFFD in its place.
std::string jsonText(const Json& document);

}  // namespace kalmor::output
