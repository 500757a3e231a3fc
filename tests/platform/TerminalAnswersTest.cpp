#include "platform/TerminalAnswers.h"

#include <gtest/gtest.h>

namespace kalmor {
namespace {

struct ReplyCase {
    std::string bytes;
    bool complete;
    bool sixel;
    std::string otherBytes;
};

TEST(TerminalAnswers, DeviceAttributesAreReadForAttributeFour) {
    const ReplyCase cases[] = {
        {"\033[?62;4;22c", true, true, ""},                  // a VT220-class terminal with sixel
        {"\033[?64;1;2;6;9;15;18;21;22c", true, false, ""},  // xterm without sixel
        {"\033[?4c", true, true, ""},
        {"\033[?1;2c", true, false, ""},                     // tmux
        {"\033[?62;14;44c", true, false, ""},                // 14 and 44 are not 4
        {"\033[?62;4", false, false, ""},                    // not all there yet
        {"", false, false, ""},
        {"ab\033[?62;4c", true, true, "ab"},                 // keys typed before the answer
        {"x\033[?1;2cy", true, false, "xy"},
        {"typed", false, false, "typed"},
    };
    for (const ReplyCase& c : cases) {
        TerminalAnswerScanner scanner;
        const std::string keys = scanner.scan(c.bytes);
        EXPECT_EQ(scanner.answers().deviceAttributes > 0, c.complete) << c.bytes.substr(1);
        EXPECT_EQ(scanner.answers().sixel, c.sixel) << c.bytes.substr(1);
        EXPECT_EQ(keys, c.otherBytes) << c.bytes.substr(1);
    }
}

TEST(TerminalAnswers, WindowReportsGiveTheTextAreaAndTheCellInPixels) {
    TerminalAnswerScanner scanner;
    EXPECT_EQ(scanner.scan("\033[4;325;480t\033[6;13;6t\033[?63;4c"), "");
    EXPECT_EQ(scanner.answers().textArea, (PixelSize{480, 325}));
    EXPECT_EQ(scanner.answers().cell, (PixelSize{6, 13}));
    EXPECT_EQ(scanner.answers().deviceAttributes, 1);
    EXPECT_TRUE(scanner.answers().sixel);
}

TEST(TerminalAnswers, TheCursorPositionReportGivesTheRowAndColumn) {
    TerminalAnswerScanner scanner;
    EXPECT_EQ(scanner.scan("a\033[12;3Rb\033[?1;2c"), "ab");
    EXPECT_EQ(scanner.answers().cursor, (CursorPosition{12, 3}));
    TerminalAnswerScanner partial;
    EXPECT_EQ(partial.scan("\033[1;"), "");
    EXPECT_FALSE(partial.answers().cursor);
    EXPECT_EQ(partial.scan("2R"), "");
    EXPECT_EQ(partial.answers().cursor, (CursorPosition{1, 2}));
    TerminalAnswerScanner malformed;  // taken out, but no position
    EXPECT_EQ(malformed.scan("\033[5Rx\033[0;4R"), "x");
    EXPECT_FALSE(malformed.answers().cursor);
}

TEST(TerminalAnswers, ReportsOutOfRangeAreTakenOutButGiveNoSize) {
    TerminalAnswerScanner scanner;
    EXPECT_EQ(scanner.scan("\033[4;0;480t\033[6;99999999999;6tk\033[4;1t\033[8;25;80t"), "k");
    EXPECT_FALSE(scanner.answers().textArea);
    EXPECT_FALSE(scanner.answers().cell);
}

TEST(TerminalAnswers, KeysAroundAndBetweenAnswersKeepTheirOrder) {
    TerminalAnswerScanner scanner;
    // Up, F1 (ESC O P), ctrl+right, a lone Esc before a letter, an accented letter in UTF-8.
    const std::string keys = "\033[A\033OP\033[1;5C\033x\xc3\xa9";
    EXPECT_EQ(scanner.scan("\033[A\033[6;16;8t\033OP\033[1;5C\033[?62;4c\033x\xc3\xa9"), keys);
    EXPECT_EQ(scanner.answers().cell, (PixelSize{8, 16}));
    EXPECT_TRUE(scanner.answers().sixel);
}

TEST(TerminalAnswers, AnAnswerSplitAcrossReadsIsHeldBackUntilItEnds) {
    TerminalAnswerScanner scanner;
    EXPECT_EQ(scanner.scan("a\033"), "a");
    EXPECT_EQ(scanner.scan("[4;3"), "");
    EXPECT_EQ(scanner.scan("00;400tb\033[?62"), "b");
    EXPECT_EQ(scanner.answers().textArea, (PixelSize{400, 300}));
    EXPECT_EQ(scanner.answers().deviceAttributes, 0);
    EXPECT_EQ(scanner.scan(";4c"), "");
    EXPECT_EQ(scanner.answers().deviceAttributes, 1);
}

TEST(TerminalAnswers, WhatIsHeldBackIsGivenUpAsKeys) {
    TerminalAnswerScanner scanner;
    EXPECT_EQ(scanner.scan("q\033[1;5"), "q");
    EXPECT_EQ(scanner.release(), "\033[1;5");
    EXPECT_EQ(scanner.release(), "");
    EXPECT_EQ(scanner.scan("\033"), "");  // Esc alone: perhaps an answer's first byte
    EXPECT_EQ(scanner.release(), "\033");
}

TEST(TerminalAnswers, AnEndlessRunOfDigitsIsNoAnswer) {
    TerminalAnswerScanner scanner;
    const std::string bytes = "\033[" + std::string(60, '1');
    EXPECT_EQ(scanner.scan(bytes), bytes);
    EXPECT_EQ(scanner.release(), "");
}

}  // namespace
}  // namespace kalmor
