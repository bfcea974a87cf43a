/*
 * Lays out text for the terminal. DisplayWidth counts UTF-8 characters instead of bytes so that
 * accented Dutch text lines up, and OneLine folds multi-line error messages into one line.
 * TTextTable gathers a header, rows and headings and only computes column widths when printed, so
 * every row counts. PrintComparisonTable feeds a comparison table into it, right-aligning the
 * columns that hold figures.
 */
#include "cli/text_table.h"

#include <algorithm>
#include <ostream>

#include "project/comparison_tables.h"

namespace ravelo {

// "één" is five bytes but three columns: only bytes that do not match 10xxxxxx start a character.
size_t DisplayWidth(const std::string& text) {
    // Continuation bytes of UTF-8 take no place of their own.
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A run of line breaks becomes one space, none at the start or end and none after an existing
// space: "a\r\nb" gives "a b" and "\nx" gives "x".
std::string OneLine(const std::string& text) {
    std::string line;
    bool pendingBreak = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            pendingBreak = true;
            continue;
        }
        if (pendingBreak && !line.empty() && line.back() != ' ') line += ' ';
        pendingBreak = false;
        line += c;
    }
    return line;
}

TTextTable::TTextTable(std::vector<std::string> header, std::vector<bool> rightAligned)
    : FRightAligned(std::move(rightAligned)) {
    FLines.push_back({std::move(header), false});
}

void TTextTable::AddRow(std::vector<std::string> cells) { FLines.push_back({std::move(cells), false}); }

void TTextTable::AddHeading(std::string text) { FLines.push_back({{std::move(text)}, true}); }

void TTextTable::Print(std::ostream& out) const {
    std::vector<size_t> widths;
    // Widths come from the header and rows only; headings are printed on their own line, so they
    // never widen a column.
    for (const TLine& line : FLines) {
        if (line.Heading) continue;
        if (widths.size() < line.Cells.size()) widths.resize(line.Cells.size());
        for (size_t c = 0; c < line.Cells.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(line.Cells[c]));
    }
    for (const TLine& line : FLines) {
        if (line.Heading) {
            out << "\n";
            if (!line.Cells.front().empty()) out << line.Cells.front() << "\n";
            continue;
        }
        std::string text;
        for (size_t c = 0; c < line.Cells.size(); ++c) {
            // Each width is the largest in its column, so this subtraction never goes below zero.
            const std::string padding(widths[c] - DisplayWidth(line.Cells[c]), ' ');
            // Columns beyond the alignment flags are left-aligned.
            const bool right = c < FRightAligned.size() && FRightAligned[c];
            if (c > 0) text += "  ";
            text += right ? padding + line.Cells[c] : line.Cells[c] + padding;
        }
        // Drops the padding of a last left-aligned cell; a line of only spaces becomes empty,
        // since npos + 1 is 0.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << "\n";
    }
}

void PrintComparisonTable(const TComparisonTable& table, std::ostream& out) {
    // A column is right-aligned when any row holds a figure in it; the first column always stays
    // left-aligned.
    std::vector<bool> numbers(table.Columns.size(), false);
    for (const TTableRow& row : table.Rows)
        for (size_t c = 1; c < row.Cells.size() && c < numbers.size(); ++c)
            if (row.Cells[c].Figure) numbers[c] = true;
    if (!table.Title.empty()) out << table.Title << "\n";
    TTextTable text(table.Columns, numbers);
    for (const TTableRow& row : table.Rows) {
        if (row.Heading) {
            // A heading row without cells becomes an empty heading, which prints as just a blank
            // line.
            text.AddHeading(row.Cells.empty() ? std::string() : row.Cells[0].Text);
            continue;
        }
        std::vector<std::string> cells;
        for (const TTableCell& cell : row.Cells) cells.push_back(CellText(cell, true));
        text.AddRow(std::move(cells));
    }
    text.Print(out);
}

}  // namespace ravelo
