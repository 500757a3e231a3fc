#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "output/Csv.h"

namespace kalmor::output {
namespace {

// RFC 4180: a field with a comma, a quote, CR or LF is quoted, its quotes doubled.
TEST(Csv, QuotesAFieldOnlyWhenItMust) {
    const std::pair<std::string, std::string> cases[] = {
        {"essai.klr", "essai.klr"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"dit \"x\"", "\"dit \"\"x\"\"\""},
        {"\"", "\"\"\"\""},
        {"une\nligne", "\"une\nligne\""},
        {"cr\rlf", "\"cr\rlf\""},
        {"Évidée \\ 7 ft", "Évidée \\ 7 ft"},
        {" blancs ", " blancs "},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
}

TEST(Csv, ARecordIsItsFieldsSeparatedByCommasWithALineEnd) {
    std::ostringstream out;
    writeCsvRecord(out, {"a", "b,c", "", "d\"e"});
    EXPECT_EQ(out.str(), "a,\"b,c\",,\"d\"\"e\"\n");
}

}  // namespace
}  // namespace kalmor::output
