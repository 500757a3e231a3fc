#include <gtest/gtest.h>

#include "ui/Frame.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

TEST(ReadMenuChoice, EveryKeyWithoutAnEntryRingsAndLeavesTheMenuWaiting) {
    // Alt with a key, or Esc with a key typed right behind it: neither Esc nor
    // the key ("Alt+;" would give the formula 59 - 20 - 38 = 1, F1's entry).
    const char* refused[] = {"F6",     "F11",     "F12",    "Unknown", "Alt+a",  "Alt+1", "Alt+;",
                             "Ctrl+C", "Ctrl+\\", "Ctrl+Z", "Ctrl+S",  "Ctrl+Q", "Up",    "€"};
    for (const char* key : refused) {
        Scenario s;
        s.keys({key, "2"});
        int16_t choice = -1;
        s.run([&](Session& session) { choice = readMenuChoice(session, 4); });
        EXPECT_EQ(choice, 2) << key;
        EXPECT_EQ(s.console.bells(), 1) << key;
        EXPECT_EQ(s.console.keysLeft(), 0u) << key;
    }
}

TEST(ReadMenuChoice, EscAloneIsTheChoiceZero) {
    Scenario s;
    s.keys({"Esc"});
    int16_t choice = -1;
    s.run([&](Session& session) { choice = readMenuChoice(session, 4); });
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(s.console.bells(), 0);
}

TEST(WaitForKey, EveryKeyEndsAPauseTheControlKeysIncluded) {
    for (const char* key : {"Ctrl+C", "Ctrl+\\", "Ctrl+Z", "Ctrl+S", "Ctrl+Q", "€", "Unknown", "x"})
        for (const auto pause : {waitForKey, waitForKeyInGraph}) {
            Scenario s;
            s.keys({key, "y"});
            s.run(pause);
            EXPECT_EQ(s.console.keysLeft(), 1u) << key;  // "y" is left for what follows
            EXPECT_EQ(s.console.bells(), 0) << key;
        }
}

TEST(WaitForKey, AltWithAKeyEndsAPauseWhole) {
    Scenario s;
    s.keys({"Alt+1", "y"});
    s.run(waitForKey);
    EXPECT_EQ(s.console.keysLeft(), 1u);
}

}  // namespace
}  // namespace kalmor::test
