#include <gtest/gtest.h>

#include "platform/RuntimeError.h"
#include "ui/Frame.h"
#include "ui/LineInput.h"
#include "tests/support/Scenario.h"

namespace kalmor::test {
namespace {

TEST(ParseAnswer, TrimsBlanksAndHonoursQuotes) {
    EXPECT_EQ(parseAnswer("  \t1.6  "), "1.6");
    EXPECT_EQ(parseAnswer(""), "");
    EXPECT_EQ(parseAnswer("\"  a, b \""), "  a, b ");
    EXPECT_EQ(parseAnswer("\"open"), "open");
    EXPECT_EQ(parseAnswer("1,6"), std::nullopt);
    EXPECT_EQ(parseAnswer("\"open  "), "open");
    EXPECT_EQ(parseAnswer("\"a\" b"), "a");
    EXPECT_EQ(parseAnswer("\"a\" ,b"), std::nullopt);
    EXPECT_EQ(parseAnswer("Garrison 212   "), "Garrison 212");
}

TEST(ReadLine, EchoesAtTheCursorAndMovesToTheNextRow) {
    Scenario s;
    s.keys({"abc", "Enter"});
    std::string answer;
    s.run([&](Session& session) {
        session.console.locate(5, 10);
        answer = readLine(session.console, "?? ");
    });
    EXPECT_EQ(answer, "abc");
    EXPECT_EQ(s.text(5, 10, 6), "?? abc");
    EXPECT_EQ(s.console.cursorRow(), 6);
    EXPECT_EQ(s.console.cursorColumn(), 1);
}

TEST(ReadLine, BackspaceErasesTheLastCharacter) {
    Scenario s;
    s.keys({"12", "Backspace", "Backspace", "Backspace", "7", "Enter"});
    std::string answer;
    s.run([&](Session& session) {
        session.console.locate(3, 3);
        answer = readLine(session.console, "");
    });
    EXPECT_EQ(answer, "7");
    EXPECT_EQ(s.text(3, 3, 3), "7  ");
}

TEST(ReadLine, ACommaIsRefusedAndAskedAgainOnTheNextRows) {
    Scenario s;
    s.keys({"250,5", "Enter", "250", "Enter"});
    std::string answer;
    s.run([&](Session& session) {
        session.console.locate(6, 68);
        answer = readLine(session.console, "> ");
    });
    EXPECT_EQ(answer, "250");
    EXPECT_EQ(s.text(7, 1, 27), "Recommencer depuis le début") << s.dump();
    EXPECT_EQ(s.text(8, 1, 5), "> 250");
}

TEST(ReadLine, EchoStopsAtTheRightEdgeAndKeysBeyondStillCount) {
    Scenario s;
    s.keys({"12345678901234567890", "Backspace", "x", "Enter"});
    std::string answer;
    s.run([&](Session& session) {
        drawFrame(session);
        session.console.locate(6, 68);
        answer = readLine(session.console, "");
    });
    EXPECT_EQ(answer, "1234567890123456789x");
    EXPECT_EQ(s.text(6, 68, 13), "1234567890123") << s.dump();
    EXPECT_EQ(s.row(7), "║" + std::string(78, ' ') + "║");
    EXPECT_EQ(s.console.cursorRow(), 7);
}

TEST(ReadLine, BackspaceFromBeyondTheEdgeErasesTheLastShownCharacter) {
    Scenario s;
    s.keys({"12345678901234", "Backspace", "Backspace", "y", "Backspace", "Backspace", "z", "Enter"});
    std::string answer;
    s.run([&](Session& session) {
        session.console.locate(25, 68);
        answer = readLine(session.console, "");
    });
    EXPECT_EQ(answer, "12345678901z");
    EXPECT_EQ(s.text(25, 68, 13), "12345678901z ") << s.dump();
    EXPECT_EQ(s.text(24, 1, 5), "     ");
}

TEST(ReadLine, ARefusalNearTheBottomNeverScrollsTheScreen) {
    Scenario s;
    s.keys({"o,k", "Enter", "1,2", "Enter", "n", "Enter"});
    std::string answer;
    s.run([&](Session& session) {
        drawFrame(session);
        session.console.locate(23, 60);
        answer = readLine(session.console, " ");
    });
    EXPECT_EQ(answer, "n");
    EXPECT_EQ(s.text(1, 1, 2), "╔═") << s.dump();
    EXPECT_EQ(s.text(23, 60, 4), " o,k");
    EXPECT_EQ(s.text(24, 1, 27), "Recommencer depuis le début");
    // Refused again on the bottom row: the message and the answer stay on that row.
    EXPECT_EQ(s.text(25, 1, 4), " nco");
    EXPECT_EQ(s.console.cursorRow(), 25);
    EXPECT_EQ(s.console.cursorColumn(), 1);
}

TEST(ReadWhole, RoundsHalvesToEvenAndRefusesNonNumbers) {
    Scenario s;
    s.keys({"abc", "Enter", "250.5", "Enter", "251.5", "Enter", "", "Enter", "40000", "Enter"});
    std::vector<int> values;
    int overflow = 0;
    s.run([&](Session& session) {
        session.console.locate(2, 1);
        values.push_back(readWhole(session.console, ""));
        values.push_back(readWhole(session.console, ""));
        values.push_back(readWhole(session.console, ""));
        try {
            readWhole(session.console, "");
        } catch (const RuntimeError& error) {
            overflow = error.code();
        }
    });
    EXPECT_EQ(values, (std::vector<int>{250, 252, 0}));
    EXPECT_EQ(s.text(3, 1, 27), "Recommencer depuis le début");
    EXPECT_EQ(overflow, 6);
}

struct TypedKeysCase {
    std::initializer_list<std::string> keys;
    const char* answer;
};

TEST(ReadLine, KeepsTheKeyTypedRightBehindEscAndIgnoresControlKeys) {
    const TypedKeysCase cases[] = {
        // Esc with a key right behind it comes as one key: the key is kept.
        {{"Alt+2", "50", "Enter"}, "250"},
        {{"Alt+.", "35", "Enter"}, ".35"},
        {{"Esc", "250", "Enter"}, "250"},
        {{"Alt+a", "Alt+b", "Enter"}, "ab"},
        {{"12", "Alt+\b", "Enter"}, "1"},
        // The terminal's old signal and flow-control keys, and keys of no use, are ignored.
        {{"Ctrl+C", "1", "Ctrl+\\", "Ctrl+Z", "2", "Ctrl+S", "Ctrl+Q", "Enter"}, "12"},
        {{"F11", "3", "F12", "Unknown", "Up", "Enter"}, "3"},
    };
    for (const TypedKeysCase& c : cases) {
        Scenario s;
        s.keys(c.keys);
        std::string answer = "not read";
        s.run([&](Session& session) {
            session.console.locate(6, 68);
            answer = readLine(session.console, "");
        });
        EXPECT_EQ(answer, c.answer) << s.dump();
        EXPECT_EQ(s.text(6, 68, 4), (std::string(c.answer) + "    ").substr(0, 4));
        EXPECT_EQ(s.console.bells(), 0);
    }
}

TEST(ReadLine, ACharacterOutsideTheCodePageRingsTheBellAndIsNotTaken) {
    Scenario s;
    s.keys({"c", "œ", "ur", "€", "Enter"});
    std::string answer;
    s.run([&](Session& session) {
        session.console.locate(4, 3);
        answer = readLine(session.console, "");
    });
    EXPECT_EQ(answer, "cur");
    EXPECT_EQ(s.text(4, 3, 4), "cur ");
    EXPECT_EQ(s.console.bells(), 2);
}

TEST(ReadNumber, EscThenDigitsTypedAheadGiveTheWholeNumber) {
    Scenario s;
    s.keys({"Alt+2", "50", "Enter"});
    long double value = 0;
    s.run([&](Session& session) { value = readNumber(session.console, ""); });
    EXPECT_EQ(value, 250);
}

}  // namespace
}  // namespace kalmor::test
