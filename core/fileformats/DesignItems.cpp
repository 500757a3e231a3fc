#include "core/fileformats/DesignItems.h"

#include "platform/RuntimeError.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Numbers.h"

namespace kalmor {
namespace {
constexpr char dosEndOfFile = 26;
// An item that is not a number where a number is expected.
constexpr int16_t typeMismatch = 13;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool ItemReader::atEnd() const { return at_ >= bytes_.size() || bytes_[at_] == dosEndOfFile; }

bool ItemReader::atLineEnd() const { return !atEnd() && (bytes_[at_] == '\r' || bytes_[at_] == '\n'); }

void ItemReader::skipBlanks() {
    while (!atEnd() && isBlank(bytes_[at_])) ++at_;
}

// Passes the comma or the line end that ends an item, and whatever was left
// of the item before it.
void ItemReader::skipDelimiter() {
    while (!atEnd() && bytes_[at_] != ',' && !atLineEnd()) ++at_;
    if (atEnd()) return;
    if (bytes_[at_] == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n') ++at_;
    ++at_;
}

std::string ItemReader::text() {
    skipBlanks();
    if (atEnd()) throw RuntimeError(runtime_error_code::inputPastEnd);
    std::string item;
    if (bytes_[at_] == '"') {
        ++at_;
        while (!atEnd() && bytes_[at_] != '"' && !atLineEnd()) item += bytes_[at_++];
    } else {
        while (!atEnd() && bytes_[at_] != ',' && !atLineEnd()) item += bytes_[at_++];
        while (!item.empty() && isBlank(item.back())) item.pop_back();
    }
    skipDelimiter();
    return item;
}

long double ItemReader::number() {
    while (!atEnd() && (isBlank(bytes_[at_]) || atLineEnd())) ++at_;
    if (atEnd()) throw RuntimeError(runtime_error_code::inputPastEnd);
    std::string item;
    while (!atEnd() && bytes_[at_] != ',' && !atLineEnd()) item += bytes_[at_++];
    while (!item.empty() && isBlank(item.back())) item.pop_back();
    skipDelimiter();
    if (item.empty()) return 0;
    if (!isDecimalNumber(item)) throw RuntimeError(typeMismatch, item);
    return textToNumber(item);
}

int16_t ItemReader::whole() { return roundToInt16(number()); }

float ItemReader::real() { return storeFloat(number()); }

}  // namespace kalmor
