#pragma once
// The comparison as labelled tables, in the order a reader takes them in: the dwelling, the
// measures of both packages, the results, energy per post and carrier, the costs and the
// differences. The spreadsheet export writes them as they stand and the printed report lays
// them out, so both say the same thing in the same words.

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/dutch_number.h"
#include "project/comparison.h"

namespace ravelo {

struct TTableCell {
    std::string Text;             // a text cell, or empty
    std::optional<double> Number; // a number cell, shown with Decimals decimals
    int Decimals = 0;

    static TTableCell Of(std::string text) { return {std::move(text), std::nullopt, 0}; }
    static TTableCell Of(double number, int decimals) { return {{}, number, decimals}; }
};

struct TTableRow {
    std::vector<TTableCell> Cells;  // the first one names the row
    bool Heading = false;           // a heading across the row: only its first cell
    bool Total = false;             // a total, set off in print
};

struct TComparisonTable {
    std::string Title;
    std::vector<std::string> Columns;
    std::vector<TTableRow> Rows;
};

struct TComparisonTables {
    TComparisonTable Woning, Maatregelen, Resultaten, EnergiePerPost;
    std::array<TComparisonTable, kPackageCount> EnergiePerDrager;  // per package
    TComparisonTable Kosten, Verschil;

    std::vector<TComparisonTable> InOrder() const;
};

TComparisonTables ComparisonTables(const TRaveloProject& project, const TComparison& comparison);

// The dwelling type's name, or "onbekend".
std::string DwellingTypeText(const TRaveloProject& project);

std::string CellText(const TTableCell& cell, bool grouped);

// The tables one after the other, each under its title, as a Dutch spreadsheet opens them:
// UTF-8 with a byte-order mark, ";" between fields, decimal comma, numbers ungrouped.
void WriteComparisonCsv(const std::vector<TComparisonTable>& tables, std::ostream& out);

}  // namespace ravelo
