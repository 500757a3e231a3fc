#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "output/Json.h"

namespace kalmor::output {
namespace {

TEST(Json, EveryDocumentOpensWithItsFormat) {
    Json document = jsonDocument();
    document["rodName"] = "Essai";
    EXPECT_EQ(jsonText(document), "{\n  \"format\": 2,\n  \"rodName\": \"Essai\"\n}\n");
}

// Texts with quotes, backslashes, control characters, accents, commas and line
// ends read back as they were, each escaped as JSON asks.
TEST(Json, TextsReadBackAsTheyWere) {
    const std::string texts[] = {"dit \"x\"", "a\\b", std::string("\x01\x1f", 2), "Évidée, 7 ft", "une\nligne\r",
                                 std::string("nul\0fin", 7), "\x7f"};
    for (const std::string& text : texts) {
        Json document = jsonDocument();
        document["name"] = text;
        const std::string written = jsonText(document);
        EXPECT_EQ(Json::parse(written)["name"].get<std::string>(), text) << written;
        for (const char c : written.substr(0, written.size() - 1)) {
            if (c == '\n') continue;
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << written;  // no raw control character
        }
    }
    EXPECT_EQ(jsonText(Json("\x1f\\\"")), "\"\\u001f\\\\\\\"\"\n");
}

TEST(Json, TextThatIsNotUtf8IsWrittenWithTheReplacementCharacter) {
    EXPECT_EQ(jsonText(Json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"\n");
}

// The significant digits of a number's text: "0.0630" and "6.3e-02" have 2.
std::size_t significantDigits(const std::string& text) {
    std::string digits;
    for (const char c : text.substr(0, text.find_first_of("eE")))
        if (c >= '0' && c <= '9') digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits.size();
}

// A stored float is written with digits that read back to it, never more than
// the nine a float may need, and almost always the fewest: nlohmann's Grisu2
// now and then gives a digit or two more than the shortest.
TEST(Json, FloatsAreWrittenAsTheirShortestTextThatReadsBack) {
    std::mt19937 random(20);
    std::uniform_int_distribution<std::uint32_t> bits;
    int longer = 0;
    for (int i = 0; i < 100000; ++i) {
        float value = std::bit_cast<float>(bits(random));
        if (!std::isfinite(value)) continue;
        const std::string text = Json(value).dump();
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, value) << text;
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
        ASSERT_LE(significantDigits(text), 9u) << text;
        longer += significantDigits(text) > significantDigits(std::string(shortest, end.ptr));
    }
    EXPECT_LT(longer, 1000) << "of 100000";
    EXPECT_EQ(Json(0.16f).dump(), "0.16");
    EXPECT_EQ(Json(1.1442f).dump(), "1.1442");
}

TEST(Json, APrintedNumberIsTheNumberItShows) {
    EXPECT_EQ(jsonNumber("213"), Json(213));
    EXPECT_EQ(jsonNumber("-3"), Json(-3));
    EXPECT_EQ(jsonNumber("+0.12").get<float>(), 0.12f);
    EXPECT_EQ(jsonNumber("0.0630").dump(), "0.063");
    EXPECT_EQ(jsonNumber("1.60").dump(), "1.6");
    EXPECT_TRUE(jsonNumber("").is_null());
    EXPECT_TRUE(jsonNumber("7 ft").is_null());
}

}  // namespace
}  // namespace kalmor::output
