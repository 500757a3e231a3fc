#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kalmor::output {

// A text as a CSV field (RFC 4180): quoted, its quotes doubled, when it holds
// a comma, a quote, a carriage return or a line feed; as it is otherwise.
std::string csvField(const std::string& text);

// A record: the fields quoted as they need, separated by commas, with a line end.
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace kalmor::output
