// The what-if table: every option the screen offers, tried without touching the comparison, gives
// what that one choice gives on the comparison itself; and the short lists of the best changes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>

#include "project/whatif.h"
#include "costs/cost_table.h"
#include "files/project_list.h"
#include "project/ravelo_project.h"
#include "support/comparison_fixtures.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// The choice package with a heat pump (tap water follows it, locked) and natural ventilation (no
// heat recovery, locked), and an own value for the facades; the reference package as the template.
std::unique_ptr<TRaveloProject> WithLockedRows(int type) {
    auto project = std::make_unique<TRaveloProject>();
    project->Initialize();
    project->ApplyDwellingType(type);
    ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::Verwarming), 1, kChoicePackage);
    ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::Ventilatie), 0, kChoicePackage);
    ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::RcGevel), 4, kChoicePackage, 7.5);
    project->CalculateBoth();
    return project;
}

class WhatIfTable : public testing::TestWithParam<int> {};

// Each reported option against the project read back from its file with that choice applied as
// the screen applies it; the package as it is against the read-back project unchanged.
TEST_P(WhatIfTable, EveryOptionIsWhatThatChoiceGivesOnACopyOfTheProject) {
    const fs::path file = fs::temp_directory_path() / ("ravelo-whatif-" + std::to_string(getpid()) + ".qvl");
    auto project = WithLockedRows(GetParam());
    project->SetProjectFile(file.string());
    project->SaveToFile();
    const std::string before = test::DocumentText(*project);
    const auto readBack = [&file] {
        auto copy = std::make_unique<TRaveloProject>();
        copy->SetProjectFile(file.string());
        EXPECT_TRUE(copy->LoadFromFile());
        return copy;
    };

    const std::array<TWhatIf, kPackageCount> tables = WhatIfBoth(*project, test::ShippedCosts());
    EXPECT_EQ(test::DocumentText(*project), before) << "the comparison itself changed";
    for (int p = 0; p < kPackageCount; ++p) {
        SCOPED_TRACE(testing::Message() << "package " << p);
        const TWhatIf& table = tables[size_t(p)];
        EXPECT_EQ(table.Package, p);
        const TPackageFigures current = PackageFigures(*readBack(), p, test::ShippedCosts());
        EXPECT_EQ(table.Current.EPC, current.EPC);
        EXPECT_EQ(table.Current.CO2, current.CO2);
        EXPECT_EQ(table.Current.KostenNetto, current.KostenNetto);

        // Exactly the rows the screen lets the adviser edit, in the grid's order.
        std::vector<const TMeasureRow*> editable;
        for (const TMeasureRow& row : MeasureRows())
            if (OnScreen(row) && CanEditMeasure(*project, row, p)) editable.push_back(&row);
        ASSERT_EQ(table.Measures.size(), editable.size());
        for (size_t m = 0; m < editable.size(); ++m) EXPECT_EQ(table.Measures[m].Row, editable[m]);
        EXPECT_EQ(table.Find(TMeasure::Tapwater) == nullptr, p == kChoicePackage);
        EXPECT_EQ(table.Find(TMeasure::WTW) == nullptr, p == kChoicePackage);
        EXPECT_EQ(table.Find(TMeasure::Deuren), nullptr);

        for (const TMeasureEffects& effects : table.Measures) {
            const TMeasureRow& row = *effects.Row;
            const std::vector<std::string> texts = OfferedOptions(*project, row, p);
            // "Eigen waarde" only where an own value is stored: the facades of the choice package.
            const bool ownValueOffered = row.OwnValue && StoredOwnValue(*project, row, p).has_value();
            EXPECT_EQ(effects.Options.size(), texts.size() - (row.OwnValue && !ownValueOffered ? 1 : 0)) << row.Key;
            EXPECT_EQ(ownValueOffered, row.Measure == TMeasure::RcGevel && p == kChoicePackage) << row.Key;
            int currents = 0;
            for (const TOptionEffect& option : effects.Options) {
                SCOPED_TRACE(testing::Message() << row.Key << "=" << option.Index);
                EXPECT_EQ(option.Text, texts.at(size_t(option.Index)));
                EXPECT_EQ(option.Current, option.Index == ShownOption(*project, row, p));
                currents += option.Current;
                auto copy = readBack();
                const std::optional<double> own =
                    option.Index == kOwnValueOption ? StoredOwnValue(*copy, row, p) : std::nullopt;
                ApplyMeasureChoice(*copy, row, option.Index, p, own);
                const TPackageFigures expected = PackageFigures(*copy, p, test::ShippedCosts());
                EXPECT_EQ(option.Figures.EPC, expected.EPC);
                EXPECT_EQ(option.Figures.CO2, expected.CO2);
                EXPECT_EQ(option.Figures.KostenNetto, expected.KostenNetto);
                EXPECT_NEAR(option.DeltaEPC, expected.EPC - current.EPC, 1e-9);
                EXPECT_NEAR(option.DeltaKosten, expected.KostenNetto - current.KostenNetto, 1e-6);
            }
            EXPECT_EQ(currents, 1) << row.Key;
        }
    }
    // The own value was tried as stored, and it differs from every listed Rc.
    const TMeasureEffects* facades = tables[kChoicePackage].Find(TMeasure::RcGevel);
    ASSERT_NE(facades, nullptr);
    EXPECT_TRUE(facades->Options.back().Current);
    EXPECT_EQ(facades->Options.back().DeltaEPC, 0);
    EXPECT_LT(facades->Options.back().Figures.CO2, facades->Options.front().Figures.CO2);
    fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(TerracedHouseAndGalleryFlat, WhatIfTable, testing::Values(0, 4),
                         [](const testing::TestParamInfo<int>& info) { return "type" + std::to_string(info.param); });

TEST(WhatIf, OneThreadAndTwoGiveTheSameTable) {
    auto project = WithLockedRows(1);
    const TWhatIf one = WhatIf(*project, kChoicePackage, test::ShippedCosts(), {.Threads = 1});
    const TWhatIf two = WhatIf(*project, kChoicePackage, test::ShippedCosts(), {.Threads = 2});
    ASSERT_EQ(one.Measures.size(), two.Measures.size());
    EXPECT_EQ(one.Current.EPC, two.Current.EPC);
    for (size_t m = 0; m < one.Measures.size(); ++m) {
        ASSERT_EQ(one.Measures[m].Options.size(), two.Measures[m].Options.size());
        for (size_t o = 0; o < one.Measures[m].Options.size(); ++o) {
            EXPECT_EQ(one.Measures[m].Options[o].Figures.EPC, two.Measures[m].Options[o].Figures.EPC);
            EXPECT_EQ(one.Measures[m].Options[o].Figures.CO2, two.Measures[m].Options[o].Figures.CO2);
            EXPECT_EQ(one.Measures[m].Options[o].Figures.KostenNetto, two.Measures[m].Options[o].Figures.KostenNetto);
        }
    }
}

// The options a package has show the package as it is: choosing them again changes nothing, not
// even the cooling that the heat generation chosen afresh would take away.
TEST(WhatIf, OwnOptionsShowThePackageAsItIs) {
    auto project = WithLockedRows(0);
    ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::Koeling), 1, kChoicePackage);
    const TPackageFigures package = PackageFigures(*project, kChoicePackage, test::ShippedCosts());
    const TWhatIf table = WhatIf(*project, kChoicePackage, test::ShippedCosts());
    int current = 0;
    for (const TMeasureEffects& effects : table.Measures)
        for (const TOptionEffect& option : effects.Options) {
            if (!option.Current) continue;
            ++current;
            EXPECT_EQ(option.Figures.EPC, package.EPC);
            EXPECT_EQ(option.Figures.KostenNetto, package.KostenNetto);
            EXPECT_EQ(option.DeltaEPC, 0);
            EXPECT_EQ(option.DeltaKosten, 0);
        }
    EXPECT_EQ(current, int(table.Measures.size()));
    EXPECT_EQ(table.Current.KostenNetto, package.KostenNetto);
}

void ExpectSameFigures(const TWhatIf& kept, const TWhatIf& fresh) {
    EXPECT_EQ(kept.Current.EPC, fresh.Current.EPC);
    EXPECT_EQ(kept.Current.KostenNetto, fresh.Current.KostenNetto);
    ASSERT_EQ(kept.Measures.size(), fresh.Measures.size());
    for (size_t m = 0; m < fresh.Measures.size(); ++m) {
        ASSERT_EQ(kept.Measures[m].Options.size(), fresh.Measures[m].Options.size());
        for (size_t o = 0; o < fresh.Measures[m].Options.size(); ++o) {
            EXPECT_EQ(kept.Measures[m].Options[o].Figures.EPC, fresh.Measures[m].Options[o].Figures.EPC);
            EXPECT_EQ(kept.Measures[m].Options[o].Figures.KostenNetto, fresh.Measures[m].Options[o].Figures.KostenNetto);
            EXPECT_EQ(kept.Measures[m].Options[o].Current, fresh.Measures[m].Options[o].Current);
        }
    }
}

// Kept tables, after each kind of change, are what both packages give made afresh.
TEST(WhatIfTables, AfterEveryChangeTheTablesOfTheProjectAsItIs) {
    auto project = WithLockedRows(0);
    TWhatIfTables tables;
    EXPECT_EQ(tables.Table(0), nullptr);
    const TCostManager free;  // no table: every price 0
    struct TStep {
        const char* Name;
        std::function<void(TRaveloProject&)> Change;
        const TCostManager* Costs;
    };
    const TStep steps[] = {
        {"first", [](TRaveloProject&) {}, &test::ShippedCosts()},
        {"a choice in the choice package",
         [](TRaveloProject& p) { ApplyMeasureChoice(p, MeasureRowOf(TMeasure::RcDak), 3, kChoicePackage); }, &test::ShippedCosts()},
        {"a choice in the reference package",
         [](TRaveloProject& p) { ApplyMeasureChoice(p, MeasureRowOf(TMeasure::Verwarming), 2, kReferencePackage); },
         &test::ShippedCosts()},
        {"nothing", [](TRaveloProject&) {}, &test::ShippedCosts()},
        {"the geometry", [](TRaveloProject& p) {
             p.SetEditable(true);
             ApplyGeometryEdit(p, TGeometry::RamenVoorGevel, 12);
         }, &test::ShippedCosts()},
        {"the dwelling type", [](TRaveloProject& p) { p.ApplyDwellingType(4); }, &test::ShippedCosts()},
        {"the prices", [](TRaveloProject&) {}, &free},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Change(*project);
        tables.Update(*project, *step.Costs);
        for (int p = 0; p < kPackageCount; ++p) {
            ASSERT_NE(tables.Table(p), nullptr);
            ExpectSameFigures(*tables.Table(p), WhatIf(*project, p, *step.Costs));
        }
    }
    EXPECT_EQ(tables.Table(kChoicePackage)->Current.KostenNetto, 0);
    tables.Clear();
    EXPECT_EQ(tables.Table(kChoicePackage), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The best single changes, from a table made by hand.

TWhatIf HandMadeTable() {
    struct TCase {
        TMeasure Measure;
        int Index;
        double DeltaEPC, DeltaKosten;
        bool Current;
    };
    const TCase cases[] = {
        {TMeasure::RcGevel, 0, 0.00, 0, true},          // the package as it is: never a change
        {TMeasure::RcGevel, 1, -0.03, 900, false},       // 3.3e-5 per euro
        {TMeasure::RcGevel, 2, -0.05, 1000, false},      // 5e-5 per euro
        {TMeasure::RcDak, 1, -0.02, 200, false},         // 1e-4 per euro: the best buy
        {TMeasure::RcDak, 2, +0.01, -500, false},        // cheaper but worse: in neither list
        {TMeasure::Orientatie, 3, -0.01, 0, false},      // free
        {TMeasure::Verwarming, 1, -0.10, -300, false},   // better and cheaper
        {TMeasure::Verwarming, 2, -0.10, -100, false},   // as good, saves less
        {TMeasure::Zonwering, 1, 0.00, 50, false},       // no gain: in neither list
        {TMeasure::Thermisch, 1, -0.01, 0.004, false},   // within half a cent of nothing: free
    };
    TWhatIf table;
    for (const TCase& c : cases) {
        if (table.Measures.empty() || table.Measures.back().Row->Measure != c.Measure)
            table.Measures.push_back({&MeasureRowOf(c.Measure), {}});
        TOptionEffect option;
        option.Index = c.Index;
        option.DeltaEPC = c.DeltaEPC;
        option.DeltaKosten = c.DeltaKosten;
        option.Current = c.Current;
        table.Measures.back().Options.push_back(option);
    }
    return table;
}

std::vector<std::pair<TMeasure, int>> Picks(const std::vector<TBestChange>& changes) {
    std::vector<std::pair<TMeasure, int>> picks;
    for (const TBestChange& change : changes) picks.emplace_back(change.Row->Measure, change.Option.Index);
    return picks;
}

TEST(BestChanges, LargestGainPerEuroAndLowerEpcWithoutExtraCost) {
    const TBestChanges best = BestChanges(HandMadeTable(), 10);
    using P = std::vector<std::pair<TMeasure, int>>;
    EXPECT_EQ(Picks(best.PerEuro), (P{{TMeasure::RcDak, 1}, {TMeasure::RcGevel, 2}, {TMeasure::RcGevel, 1}}));
    EXPECT_DOUBLE_EQ(best.PerEuro[0].GainPerEuro, 0.02 / 200);
    EXPECT_EQ(Picks(best.Cheaper), (P{{TMeasure::Verwarming, 1}, {TMeasure::Verwarming, 2}, {TMeasure::Orientatie, 3},
                                       {TMeasure::Thermisch, 1}}));
}

TEST(BestChanges, AtMostTheNumberAskedOfEach) {
    for (size_t count : {size_t(0), size_t(1), size_t(2)}) {
        const TBestChanges best = BestChanges(HandMadeTable(), count);
        EXPECT_EQ(best.PerEuro.size(), count);
        EXPECT_EQ(best.Cheaper.size(), count);
    }
    EXPECT_EQ(BestChanges(HandMadeTable(), 1).PerEuro[0].Row->Measure, TMeasure::RcDak);
}

}  // namespace
}  // namespace ravelo
