#include <gtest/gtest.h>

#include "platform/CellScreen.h"
#include "platform/RuntimeError.h"

namespace kalmor {
namespace {

TEST(CellScreen, WritingTheLastCellDoesNotScroll) {
    CellScreen screen;
    screen.locate(1, 1);
    screen.write("top", false);
    screen.locate(25, 80);
    screen.write("x", false);
    EXPECT_EQ(screen.rowText(1).substr(0, 3), "top");
    EXPECT_EQ(screen.at(25, 80).character, 'x');
}

TEST(CellScreen, ALineEndOnTheBottomRowScrolls) {
    CellScreen screen;
    screen.locate(1, 1);
    screen.write("first", true);
    screen.write("second", false);
    screen.locate(25, 1);
    screen.write("bottom", true);
    EXPECT_EQ(screen.rowText(1).substr(0, 6), "second");
    EXPECT_EQ(screen.rowText(24).substr(0, 6), "bottom");
    EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(CellScreen, TextPastColumnEightyGoesOnAtTheNextRow) {
    CellScreen screen;
    screen.locate(3, 78);
    screen.write("abcde", false);
    EXPECT_EQ(screen.rowText(3).substr(77), "abc");
    EXPECT_EQ(screen.rowText(4).substr(0, 2), "de");
}

TEST(CellScreen, ACursorOffTheScreenIsIllegalFunctionCall) {
    CellScreen screen;
    for (const auto& [row, column] : {std::pair{1, 81}, std::pair{0, 1}, std::pair{26, 1}, std::pair{1, 0}}) {
        try {
            screen.locate(row, column);
            FAIL() << row << "," << column;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code(), 5);
        }
    }
}

TEST(CellScreen, ReverseVideoMarksTheCellsWritten) {
    CellScreen screen;
    screen.locate(2, 2);
    screen.setReverse(true);
    screen.write("ab", false);
    screen.setReverse(false);
    screen.write("c", false);
    EXPECT_TRUE(screen.at(2, 2).reverse);
    EXPECT_TRUE(screen.at(2, 3).reverse);
    EXPECT_FALSE(screen.at(2, 4).reverse);
}

}  // namespace
}  // namespace kalmor
