#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "output/Table.h"

namespace kalmor::output {
namespace {

Table twoRods() {
    return {{{"pos cm", "position_cm", "positionCm"}, {"nom", "name", "rodName", Align::left}, {"d mm", "d_mm", "dMm"}},
            {{numberCell("0"), textCell("Évidée, \"7\""), numberCell("1.60")},
             {numberCell("210"), textCell("a"), emptyCell()}}};
}

TEST(Table, FixedWidthTextMakesUpEveryCellToTheWidth) {
    std::ostringstream out;
    writeTextTable(out, twoRods(), {8});
    EXPECT_EQ(out.str(),
              "  pos cmnom         d mm\n"
              "       0Évidée, \"7\"    1.60\n"
              "     210a              -\n");
}

TEST(Table, FittedTextIsAsWideAsEachColumnNeedsWithoutTrailingBlanks) {
    std::ostringstream out;
    writeTextTable(out, twoRods(), {});
    EXPECT_EQ(out.str(),
              "pos cm  nom          d mm\n"
              "     0  Évidée, \"7\"  1.60\n"
              "   210  a               -\n");
}

TEST(Table, CsvHasTheNamesThenTheRowsEachLedByTheLead) {
    std::ostringstream out;
    writeCsvTable(out, twoRods(), {"file"}, {"x,y.klr"});
    EXPECT_EQ(out.str(),
              "file,position_cm,name,d_mm\n"
              "\"x,y.klr\",0,\"Évidée, \"\"7\"\"\",1.60\n"
              "\"x,y.klr\",210,a,\n");
}

TEST(Table, JsonRowsAreObjectsWithNullWhereACellIsEmpty) {
    EXPECT_EQ(jsonRows(twoRods()).dump(),
              "[{\"positionCm\":0,\"rodName\":\"Évidée, \\\"7\\\"\",\"dMm\":1.6},"
              "{\"positionCm\":210,\"rodName\":\"a\",\"dMm\":null}]");
}

}  // namespace
}  // namespace kalmor::output
