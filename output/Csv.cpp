#include "output/Csv.h"

namespace kalmor::output {

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
    std::string record;  // written whole, the stream called once for it
    for (std::size_t i = 0; i < fields.size(); ++i) record.append(i ? "," : "").append(csvField(fields[i]));
    record += '\n';
    out << record;
}

}  // namespace kalmor::output
