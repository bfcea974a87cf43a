// The comparison as tables, and those tables as a CSV file for a Dutch spreadsheet.

#include <gtest/gtest.h>

#include <sstream>

#include "core/numbers.h"
#include "costs/cost_table.h"
#include "project/comparison.h"
#include "project/comparison_tables.h"
#include "project/input_choices.h"
#include "project/presentation.h"
#include "project/ravelo_project.h"

namespace ravelo {
namespace {

// The expected text spells out the writer's rules. Each table opens with its title line and then
// its column line, fields are joined by semicolons and every line ends in CR LF. A field holding a
// semicolon or a quote is quoted, with inner quotes doubled. Numbers take a decimal comma and the
// cell's decimals, so 1234.5 with 2 becomes 1234,50 and -2 with 0 becomes -2. The flagged "Kop"
// row writes its one cell. One empty line separates tables, and a table without rows still writes
// its title and columns.
TEST(ComparisonCsv, ByteOrderMarkSemicolonsQuotesAndOneTitleLinePerTable) {
    const std::vector<TComparisonTable> tables = {
        {"Eerste", {"Naam", "Bedrag"},
         {{{TTableCell::Of("Vloer; begane grond"), TTableCell::Of(1234.5, 2)}},
          {{TTableCell::Of("Kop")}, true},
          {{TTableCell::Of("Zeg \"ja\""), TTableCell::Of(-2, 0)}}}},
        {"Tweede", {"A"}, {}},
    };
    std::ostringstream out;
    WriteComparisonCsv(tables, out);
    EXPECT_EQ(out.str(),
              "\xEF\xBB\xBF"
              "Eerste\r\nNaam;Bedrag\r\n\"Vloer; begane grond\";1234,50\r\nKop\r\n\"Zeg \"\"ja\"\"\";-2\r\n"
              "\r\nTweede\r\nA\r\n");
}

// Every expected amount here comes only from the choice package's extra cost, because the cost
// table is complete and all its prices are zero.
class ComparisonTablesOf : public testing::Test {
protected:
    void SetUp() override {
        // Adding kCostTableRows empty items makes the table count as complete, so
        // IncompletePricesText gives "" for it in the last test, while every price stays 0.
        for (int row = 0; row < kCostTableRows; ++row) costs.AddCost({});
        project.Initialize();
        ApplyMeasureChoice(project, *FindMeasureRow("Opwekking"), 1, kChoicePackage);
        project.SetFloatIndexValue(TKey::ExtraKosten, kChoicePackage, 1000);
        // Compare runs after the choices and the extra cost are set, and the tables are built from
        // that result; in the other order they would show the untouched project.
        comparison = Compare(project, costs);
        tables = ComparisonTables(project, comparison);
    }
    // Returns the first row whose caption cell matches. On a miss it records a non-fatal failure
    // and hands back the table's first row, so the remaining checks still run.
    static const TTableRow& Row(const TComparisonTable& table, const std::string& caption) {
        for (const TTableRow& row : table.Rows)
            if (row.Cells[0].Text == caption) return row;
        ADD_FAILURE() << caption << " ontbreekt in " << table.Title;
        return table.Rows.front();
    }
    TRaveloProject project;
    TCostManager costs;  // every row there, every price 0
    TComparison comparison;
    TComparisonTables tables;
};

// The first column holds the plain caption, the second the reference package's option and the
// third the choice package's. Rows follow MeasureRows with off-screen rows skipped: at() fails on
// too few rows and the size check after the loop catches extra ones.
TEST_F(ComparisonTablesOf, MeasuresAsTheScreenShowsThemWithoutTheDoor) {
    const TComparisonTable& measures = tables.Maatregelen;
    ASSERT_EQ(measures.Columns.size(), 3u);
    size_t shown = 0;
    for (const TMeasureRow& row : MeasureRows()) {
        if (!OnScreen(row)) continue;
        const TTableRow& line = measures.Rows.at(shown++);
        EXPECT_EQ(line.Cells[0].Text, PlainCaption(row.Caption));
        EXPECT_EQ(line.Cells[1].Text, ShownOptionText(project, row, 0));
        EXPECT_EQ(line.Cells[2].Text, ShownOptionText(project, row, 1));
    }
    EXPECT_EQ(measures.Rows.size(), shown);
    // Option 1 of "Opwekking", set on the choice package in SetUp, shows here as the heat pump
    // text.
    EXPECT_EQ(Row(measures, "Verwarming").Cells[2].Text, "Warmtepomp (bodem als bron)");
    // Numbers in the options take the decimal comma.
    EXPECT_EQ(Row(measures, "Zonneboiler").Cells[2].Text, "Collector 2,4 m²");
}

TEST_F(ComparisonTablesOf, ResultsCostsAndDifferencesAreTheComparisons) {
    const TTableRow& epc = Row(tables.Resultaten, "EPC");
    EXPECT_EQ(*epc.Cells[1].Number, comparison.Pakketten[0].EPC);
    EXPECT_EQ(*epc.Cells[2].Number, comparison.Pakketten[1].EPC);
    EXPECT_EQ(epc.Cells[1].Decimals, 2);
    // An extra cost of 1000 with every price 0: bruto 1000, netto 1190.
    const TTableRow& netto = Row(tables.Kosten, "Kosten netto, incl. subsidie en BTW");
    EXPECT_DOUBLE_EQ(*netto.Cells[2].Number, 1190.0);
    EXPECT_DOUBLE_EQ(*netto.Cells[3].Number, 1190.0);
    EXPECT_TRUE(netto.Total);
    EXPECT_DOUBLE_EQ(*Row(tables.Verschil, "Meerkosten incl. BTW [€]").Cells[1].Number, 1190.0);
    // The difference is rounded to two decimals after subtracting, not taken from two rounded
    // cells.
    EXPECT_DOUBLE_EQ(*Row(tables.Verschil, "∆EPC (referentie − keuze)").Cells[1].Number,
                     AfrondenDecimalen(comparison.Pakketten[0].EPC - comparison.Pakketten[1].EPC, 2));
    // EnergiePerDrager holds one table per package, and index 1 is the choice package. Its
    // "Totaal" row has one cell per energy carrier after the caption.
    const TTableRow& total = Row(tables.EnergiePerDrager[1], "Totaal");
    for (size_t e = 0; e < kEnergiedragerCount; ++e)
        EXPECT_EQ(*total.Cells[e + 1].Number, comparison.Pakketten[1].Geleverd[e]);
    EXPECT_EQ(tables.InOrder().size(), 8u);
}

// Amounts from a cost table that lacks rows are no prices, and a package that was not calculated
// has no figures: the tables say "--" where a zero would read as a price or a perfect dwelling.
TEST_F(ComparisonTablesOf, NoFigureWhereThereIsNone) {
    // Holding one price row out of the full count makes PrijzenVolledig false.
    TCostManager partial;
    partial.AddCost({});
    TRaveloProject empty;
    empty.Initialize();
    // A heated floor area of 0 in both packages leaves them uncalculated, which the "--" checks
    // below rely on.
    for (int p = 0; p < kPackageCount; ++p) empty.SetGebruiksOpp(p, 0);  // as a file may hold it
    const TComparison none = Compare(empty, partial);
    ASSERT_FALSE(none.PrijzenVolledig);
    const TComparisonTables shown = ComparisonTables(empty, none);
    for (const char* caption : {"Kosten netto, incl. subsidie en BTW", "Gevel", "Kosten bouwkundig"}) {
        const TTableRow& row = Row(shown.Kosten, caption);
        // With its second argument true, CellText shows "--" in every amount column, not 0.
        for (size_t c = 1; c < row.Cells.size(); ++c) EXPECT_EQ(CellText(row.Cells[c], true), "--") << caption;
    }
    EXPECT_NE(shown.Kosten.Title.find("onvolledig"), std::string::npos);
    EXPECT_EQ(CellText(Row(shown.Verschil, "Meerkosten incl. BTW [€]").Cells[1], true), "--");
    for (const char* caption : {"EPC", "CO2 [kg]"}) {
        const TTableRow& row = Row(shown.Resultaten, caption);
        for (size_t c = 1; c < row.Cells.size(); ++c) EXPECT_EQ(CellText(row.Cells[c], true), "--") << caption;
    }
    EXPECT_EQ(CellText(Row(shown.Verschil, "∆EPC (referentie − keuze)").Cells[1], true), "--");
    EXPECT_NE(NotCalculatedText(none).find("Referentiepakket: geen verwarmde gebruiksoppervlakte"), std::string::npos);
    // The message counts the priced rows against the full number of rows.
    EXPECT_NE(IncompletePricesText(partial).find("1 van de 72 prijsregels"), std::string::npos);
    EXPECT_EQ(IncompletePricesText(costs), "");
}

}  // namespace
}  // namespace ravelo
