#include "platform/real/EscapeFollowUp.h"

#include <gtest/gtest.h>

#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/KeyText.h"

namespace kalmor {
namespace {

CursesInput character(char32_t c) { return {false, c}; }
CursesInput keyCode(int code) { return {true, static_cast<char32_t>(code)}; }
constexpr std::nullopt_t noInput = std::nullopt;

struct FollowUpCase {
    const char* what;
    std::vector<std::optional<CursesInput>> inputs;  // the last one ends the key
    std::string key;
    std::optional<CursesInput> readAgain;
};

TEST(EscapeFollowUp, DecidesWhatAnEscapeStandsForFromWhatComesBehindIt) {
    const std::string esc = "\x1b";
    const FollowUpCase cases[] = {
        {"Esc alone", {noInput}, esc, std::nullopt},
        {"Esc, then F4 typed ahead", {keyCode(KEY_F(4))}, esc, keyCode(KEY_F(4))},
        {"Esc, then Esc", {character(27)}, esc, character(27)},
        // A digit typed right behind Esc: one key, which an answer keeps and a menu refuses.
        {"Esc then 2", {character(U'2')}, escapeThen('2'), std::nullopt},
        {"Esc then .", {character(U'.')}, escapeThen('.'), std::nullopt},
        {"Alt+a", {character(U'a')}, escapeThen('a'), std::nullopt},
        {"Alt+é in code page 850", {character(U'é')}, escapeThen('\x82'), std::nullopt},
        {"Alt+€, outside the code page", {character(U'€')}, unknownKey(), std::nullopt},
        {"Alt+[", {character(U'['), noInput}, escapeThen('['), std::nullopt},
        {"Alt+O", {character(U'O'), noInput}, escapeThen('O'), std::nullopt},
        {"unknown control sequence (Shift+F11 of a rxvt)",
         {character(U'['), character(U'2'), character(U'3'), character(U'$')}, unknownKey(), std::nullopt},
        {"unknown control sequence with parameters",
         {character(U'['), character(U'1'), character(U';'), character(U'5'), character(U'Q')}, unknownKey(),
         std::nullopt},
        {"cut short", {character(U'['), character(U'1'), noInput}, unknownKey(), std::nullopt},
        {"broken by a key", {character(U'['), character(U'1'), keyCode(KEY_UP)}, unknownKey(), keyCode(KEY_UP)},
        {"broken by Esc", {character(U'['), character(U'1'), character(27)}, unknownKey(), character(27)},
        {"unknown shift sequence", {character(U'O'), character(U'x')}, unknownKey(), std::nullopt},
    };
    for (const FollowUpCase& c : cases) {
        EscapeFollowUp followUp;
        for (std::size_t i = 0; i < c.inputs.size(); ++i)
            EXPECT_EQ(followUp.take(c.inputs[i]), i + 1 < c.inputs.size()) << c.what << ", input " << i;
        EXPECT_EQ(followUp.key(), c.key) << c.what;
        EXPECT_EQ(followUp.readAgain(), c.readAgain) << c.what;
    }
}

TEST(EscapeFollowUp, ASequenceThatNeverEndsIsCutAfterThirtyTwoBytes) {
    EscapeFollowUp followUp;
    EXPECT_TRUE(followUp.take(character(U'[')));
    int taken = 0;
    while (followUp.take(character(U'1'))) ASSERT_LT(++taken, 100);
    EXPECT_EQ(taken, 31);
    EXPECT_EQ(followUp.key(), unknownKey());
}

}  // namespace
}  // namespace kalmor
