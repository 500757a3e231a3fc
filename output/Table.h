#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "output/Json.h"

namespace kalmor::output {

enum class Align { left, right };

// A column of a table: its title in text, its name in CSV, its key in JSON.
struct Column {
    std::string title;
    std::string csvName;
    std::string jsonKey;
    Align align = Align::right;
};

// A value of a table: the text that text and CSV show (empty where there is
// none) and the value JSON gives (null where there is none).
struct Cell {
    std::string text;
    Json value;
};

// A cell of a printed number (JSON reads it back as the number it shows), of
// a text, or empty.
Cell numberCell(const std::string& printed);
Cell textCell(const std::string& text);
Cell emptyCell();

struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;  // a cell per column
};

// How a table is set as text: every column `width` characters wide (the
// title and cells made up to it), or, with width 0, each as wide as its
// widest cell with `gap` between columns and no blanks at the ends of lines.
// An empty cell shows `empty`.
struct TextLayout {
    std::size_t width = 0;
    std::string gap = "  ";
    std::string empty = "-";
};

// The titles and the rows as text lines.
void writeTextTable(std::ostream& out, const Table& table, const TextLayout& layout);

// The column names, then the rows, as CSV records; each record led by the
// fields of `lead` (their names in leadNames for the header).
void writeCsvTable(std::ostream& out, const Table& table, const std::vector<std::string>& leadNames = {},
                   const std::vector<std::string>& lead = {});
void writeCsvRows(std::ostream& out, const Table& table, const std::vector<std::string>& lead = {});
void writeCsvHeader(std::ostream& out, const Table& table, const std::vector<std::string>& leadNames = {});

// The rows as a JSON array of objects, a member a column.
Json jsonRows(const Table& table);

}  // namespace kalmor::output
