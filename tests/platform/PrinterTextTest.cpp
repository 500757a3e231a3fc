#include "platform/PrinterText.h"

#include <gtest/gtest.h>

#include "platform/Cp850.h"

namespace kalmor {
namespace {

struct TextCase {
    std::string sheet;  // code page 850
    std::string text;   // UTF-8
};

TEST(PrinterText, LineEndsControlBytesAndAccents) {
    const TextCase cases[] = {
        {"KALMOR V 3.40\r\n\r\nMa canne\r\n", "KALMOR V 3.40\n\nMa canne\n"},
        {cp850("Densité du bambou    :\r\n"), "Densité du bambou    :\n"},
        {"fin\r\n\r\n\x1b\x0c\r\n", "fin\n\n\f"},       // ESC dropped, the form feed ends the page
        {"a\x0c\r\nb\r\n", "a\fb\n"},
        {"a\rb\nc", "a\nb\nc\n"},                     // lone CR or LF end a line too
        {"", ""},
        {"\r\n", "\n"},
        {std::string(1, static_cast<char>(201)) + std::string(3, static_cast<char>(205)) + "\r\n", "╔═══\n"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(printerTextOfSheet(c.sheet), c.text) << utf8FromCp850(c.sheet);
}

TEST(PrinterText, LongLinesBreakAfterTheirEightiethCharacter) {
    const std::string eighty(80, 'x');
    EXPECT_EQ(printerTextOfSheet(eighty + "\r\n"), eighty + "\n");
    EXPECT_EQ(printerTextOfSheet(eighty + "y\r\n"), eighty + "\ny\n");
    EXPECT_EQ(printerTextOfSheet(eighty + eighty + "\r\n"), eighty + "\n" + eighty + "\n");
    // Characters are counted before conversion: 80 accented letters are 160 bytes of UTF-8.
    const std::string accents(81, static_cast<char>(0x82));
    std::string expected;
    for (int i = 0; i < 80; ++i) expected += "é";
    EXPECT_EQ(printerTextOfSheet(accents + "\r\n"), expected + "\né\n");
}

}  // namespace
}  // namespace kalmor
