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
    bool Figure = false;          // a text made of figures ("0,47 (−0,10)"), aligned as numbers are

    static TTableCell Of(std::string text) { return {std::move(text), std::nullopt, 0, false}; }
    static TTableCell Of(double number, int decimals) { return {{}, number, decimals, true}; }
    static TTableCell OfFigure(std::string text) { return {std::move(text), std::nullopt, 0, true}; }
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

struct TWhatIf;
// The best single changes of a package: under a heading per kind (the largest EPC gain per euro;
// a lower EPC without extra cost) at most `count` changes, "(geen)" where there are none. A
// figure after a change is followed by its difference to the package as it is, in brackets.
TComparisonTable BestChangesTable(const TWhatIf& table, size_t count);
// "0,47 (−0,10)": a figure with its difference, which cannot be read the other way.
std::string WithDifference(double value, double difference, int decimals);

// The dwelling type's name, or "onbekend".
std::string DwellingTypeText(const TRaveloProject& project);

std::string CellText(const TTableCell& cell, bool grouped);

// The tables one after the other, each under its title, as a Dutch spreadsheet opens them:
// UTF-8 with a byte-order mark, ";" between fields, decimal comma, numbers ungrouped.
void WriteComparisonCsv(const std::vector<TComparisonTable>& tables, std::ostream& out);

}  // namespace ravelo
