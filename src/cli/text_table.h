#pragma once
// A plain-text table for the terminal: columns as wide as their widest cell, counted in
// characters rather than bytes, so that "m²" and "ë" keep the columns straight.

#include <iosfwd>
#include <string>
#include <vector>

namespace ravelo {

class TTextTable {
public:
    // Right alignment per column; columns beyond the list align left.
    explicit TTextTable(std::vector<std::string> header, std::vector<bool> rightAligned = {});
    void AddRow(std::vector<std::string> cells);
    // A line of its own between the rows.
    void AddHeading(std::string text);
    void Print(std::ostream& out) const;

private:
    struct TLine {
        std::vector<std::string> Cells;
        bool Heading = false;
    };
    std::vector<TLine> FLines;
    std::vector<bool> FRightAligned;
};

struct TComparisonTable;
// A table of the comparison under its title: headings as lines of their own, columns of numbers
// aligned right.
void PrintComparisonTable(const TComparisonTable& table, std::ostream& out);

// Characters of a UTF-8 text.
size_t DisplayWidth(const std::string& text);

// Error texts may span lines (the importer lists its reasons); the command line shows one.
std::string OneLine(const std::string& text);

}  // namespace ravelo
