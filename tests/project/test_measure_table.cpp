// The declared measure table is the only list of measures: everything a measure needs is
// reachable through its row, so that adding a measure is adding a row.

#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "core/format_settings.h"
#include "costs/cost_table.h"
#include "support/comparison_fixtures.h"
#include "project/comparison.h"
#include "project/cost_choices.h"
#include "project/input_choices.h"
#include "project_support.h"

namespace ravelo {
namespace {

// The states that decide what a row offers: the two ventilation systems and the heat generations.
std::vector<TPackageChoices> States() {
    std::vector<TPackageChoices> states;
    for (int system = 0; system < 2; ++system)
        for (int generation = 0; generation < 4; ++generation) {
            TPackageChoices c = test::NewComparison()->Choices(0);
            c.Set(TKey::VentSysteemIdx, system);
            c.Set(TKey::Opwekking, generation);
            states.push_back(c);
        }
    return states;
}

TEST(MeasureTable, EveryRowReachesItsOptionsTextsOwnValueDefaultAndPrice) {
    const auto project = test::NewComparison();
    std::set<TKey> keys;
    std::set<int> gridRows;
    for (const TMeasureRow& row : MeasureRows()) {
        SCOPED_TRACE(row.Key);
        EXPECT_TRUE(keys.insert(row.Key).second) << "a key of two rows";
        if (OnScreen(row)) {
            EXPECT_TRUE(gridRows.insert(GridRow(row)).second) << "a grid row of two measures";
        }
        EXPECT_FALSE(PlainCaption(row.Caption).empty());
        EXPECT_EQ(FindMeasureRow(KeyName(row.Key)), &row);
        EXPECT_EQ(&MeasureRowOf(row.Measure), &row);
        ASSERT_NE(row.Set, nullptr);
        ASSERT_NE(row.Offered, nullptr);
        ASSERT_NE(row.All, nullptr);
        EXPECT_NE(row.Optimiser, TOptimiserRole::Unset);

        size_t mostOptions = 0;
        for (const TPackageChoices& state : States()) {
            const TCatalogue offered = row.Offered(state);
            const TCatalogue all = row.All(state);
            ASSERT_FALSE(offered.empty());
            EXPECT_LE(offered.size(), all.size());
            for (const TCatalogueOption& option : all) EXPECT_FALSE(option.Text.empty());
            mostOptions = std::max(mostOptions, all.size());
            // A row locked in some state says why.
            if (row.Editable && !row.Editable(state)) {
                EXPECT_FALSE(row.Locked.empty());
            }
        }

        if (row.OwnValue) {
            const TOwnValueInfo& info = OwnValueInfo(*row.OwnValue);
            EXPECT_EQ(info.IndexKey, row.Key);
            EXPECT_EQ(row.All(project->Choices(0)).size(), size_t(kOwnValueOption + 1));
            EXPECT_LT(info.Minimum, info.Maximum);
        }

        // The new comparison holds the row's default, in both packages.
        for (int p = 0; p < kPackageCount; ++p) EXPECT_EQ(ShownOption(*project, row, p), row.TemplateDefault);

        if (row.Cost) {
            // Every option the row can hold has a row of the cost table, and a price there.
            const std::optional<TCostBlock> block = row.Cost->Block(project->Choices(0));
            ASSERT_TRUE(block.has_value());
            const size_t options = row.Cost->OptionKey == row.Key ? mostOptions : block->Options;
            EXPECT_EQ(size_t(block->Options), options);
            EXPECT_LE(block->FirstRow + block->Options, kCostTableRows);
            double highest = 0;
            for (int i = 0; i < block->Options; ++i) highest = std::max(highest, test::ShippedCosts().getPrijs(*block, i, 0));
            EXPECT_GT(highest, 0);
        }
    }
    EXPECT_EQ(keys.size(), MeasureRows().size());
}

// The grid is laid out from the rows' sections: the headings and rows where the screen has always
// had them, the door not on it.
TEST(MeasureTable, GridRowsFollowFromTheSections) {
    std::vector<int> headings;
    for (const TGridHeading& heading : GridHeadings()) headings.push_back(heading.Row);
    EXPECT_EQ(headings, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(GridRowCount(), 23);
    EXPECT_EQ(GridRow(MeasureRowOf(TMeasure::Orientatie)), 2);
    EXPECT_EQ(GridRow(MeasureRowOf(TMeasure::Detaillering)), 9);
    EXPECT_EQ(GridRow(MeasureRowOf(TMeasure::Verwarming)), 11);
    EXPECT_EQ(GridRow(MeasureRowOf(TMeasure::Koeling)), 19);
    EXPECT_EQ(GridRow(MeasureRowOf(TMeasure::PV)), 22);
    EXPECT_EQ(GridRow(MeasureRowOf(TMeasure::Deuren)), 0);
    for (const TMeasureRow& row : MeasureRows())
        if (OnScreen(row)) {
            EXPECT_EQ(MeasureAtGridRow(GridRow(row)), &row);
        }
    for (int heading : headings) EXPECT_EQ(MeasureAtGridRow(heading), nullptr);
}

// An own value is priced as the option its row names: the cost table's own-value line repeats
// that option's price for every dwelling type.
TEST(MeasureTable, OwnValuesArePricedAsTheOptionTheRowNames) {
    const auto project = test::NewComparison();
    for (const TMeasureRow& row : MeasureRows()) {
        if (!row.OwnValue || !row.Cost) {
            EXPECT_FALSE(row.OwnValuePricedAs.has_value());
            continue;
        }
        SCOPED_TRACE(row.Key);
        ASSERT_TRUE(row.OwnValuePricedAs.has_value());
        const TCostBlock block = *row.Cost->Block(project->Choices(0));
        for (int type = 0; type < kDwellingTypeCount; ++type)
            EXPECT_EQ(test::ShippedCosts().getPrijs(block, kOwnValueOption, type),
                      test::ShippedCosts().getPrijs(block, *row.OwnValuePricedAs, type));
    }
}

// A measure's price reaches the package's cost through its row alone: choosing its dearest
// option changes exactly its own amount.
TEST(MeasureTable, EachPricedRowFillsItsOwnAmount) {
    for (const TMeasureRow& row : MeasureRows()) {
        if (!row.Cost || !OnScreen(row)) continue;
        SCOPED_TRACE(row.Key);
        const auto project = test::NewComparison();
        const TPakketKosten before = BerekenPakketKosten(test::ShippedCosts(), PackageCostChoices(*project, 1));
        bool changed = false;
        const int options = int(row.Offered(project->Choices(1)).size());
        for (int i = 0; i < options && !changed; ++i) {
            if (i == row.TemplateDefault || !CanEditMeasure(*project, row, 1)) continue;
            ApplyMeasureChoice(*project, row, i, 1);
            const TPakketKosten after = BerekenPakketKosten(test::ShippedCosts(), PackageCostChoices(*project, 1));
            changed = after.*row.Cost->Bedrag != before.*row.Cost->Bedrag;
        }
        EXPECT_TRUE(changed);
    }
}

// The six dwelling types as a new comparison shows them, recorded: EPC, CO2 in kg and the net
// cost in euro of the reference package (the choice package is the same).
struct TRecordedType {
    int Type;
    double EPC;
    long CO2;
    double KostenNetto;
};

TEST(MeasureTable, TheSixDwellingTypesGiveTheirRecordedFigures) {
    const TRecordedType recorded[] = {
        {0, 0.58, 1933, 23680.76},  {1, 0.63, 2258, 26133.95},  {2, 0.67, 2753, 26597.21},
        {3, 0.71, 3475, 34978.38},  {4, 0.56, 49627, 701890.32}, {5, 0.62, 48444, 607983.97},
    };
    for (const TRecordedType& r : recorded) {
        SCOPED_TRACE(r.Type);
        const auto project = test::NewComparison();
        project->ApplyDwellingType(r.Type);
        const TComparison c = Compare(*project, test::ShippedCosts());
        for (int p = 0; p < kPackageCount; ++p) {
            EXPECT_EQ(c.Pakketten[size_t(p)].EPC, r.EPC);
            EXPECT_EQ(long(RoundHalfEven(c.Pakketten[size_t(p)].CO2)), r.CO2);
        }
        EXPECT_EQ(c.Kosten.Referentie.Netto, r.KostenNetto);
        EXPECT_EQ(c.Kosten.Keuze.Netto, r.KostenNetto);
    }
}

// The cost table prices the template dwelling; an edited area scales the envelope rows that
// follow it, and nothing else.
struct TScaledArea {
    const char* Edit;
    TGeometry Cell;
    double Value;
    double TPakketKosten::*Bedrag;
    double Ratio;  // of the template's area, worked from docs/kosten.md's table
};

TEST(MeasureTable, EnvelopeCostsFollowTheEditedAreas) {
    // Terraced house: facade 37.2, ground floor 46.2, roof 60.8, windows 24.2 of which 22.8 in facades.
    const TScaledArea cases[] = {
        {"ground floor doubled", TGeometry::GrondVloerOpp, 92.4, &TPakketKosten::Vloer, 2.0},
        {"roof halved", TGeometry::DakOpp, 30.4, &TPakketKosten::Dak, 0.5},
        {"rear facade to nothing", TGeometry::AchtergevelOpp, 0.0, &TPakketKosten::Gevel, -1},
        {"roof window added to 1.4 + 2.4", TGeometry::RamenDak, 3.8, &TPakketKosten::Beglazing, 26.6 / 24.2},
        {"roof window: no sun shading", TGeometry::RamenDak, 3.8, &TPakketKosten::Zonwering, 1.0},
        {"usable area: no envelope row", TGeometry::GebruiksOpp, 200, &TPakketKosten::Gevel, 1.0},
    };
    for (const TScaledArea& c : cases) {
        SCOPED_TRACE(c.Edit);
        const auto project = test::NewComparison();
        const TPakketKosten before = BerekenPakketKosten(test::ShippedCosts(), PackageCostChoices(*project, 0));
        const double rear = project->GetAchtergevelDichteDelen(0);
        project->SetEditable(true);
        ApplyGeometryEdit(*project, c.Cell, c.Value);
        const TPakketKosten after = BerekenPakketKosten(test::ShippedCosts(), PackageCostChoices(*project, 0));
        const double ratio = c.Ratio >= 0 ? c.Ratio : (37.2 - rear) / 37.2;
        EXPECT_NEAR(after.*c.Bedrag, before.*c.Bedrag * ratio, 0.006);
        EXPECT_EQ(after.Verwarming, before.Verwarming);
        EXPECT_EQ(after.Ventilatie, before.Ventilatie);
    }
}

}  // namespace
}  // namespace ravelo
