// The stored choices that the cost table prices, and the extra cost the comparison gives the project.

#include <gtest/gtest.h>

#include <algorithm>

#include "costs/cost_table.h"
#include "project/cost_choices.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "project_support.h"

namespace ravelo {
namespace {

TEST(CostChoices, EachPackageIsPricedByItsOwnStoredChoices) {
    const auto project = test::NewComparison();
    project->ApplyDwellingType(kAppartementenComplex);
    const char* keys[] = {"RcVloerIdx", "RcGevelIdx", "RcDakIdx", "BeglazingIdx", "ZonweringIdx", "Opwekking",
                          "TapwaterIdx", "AfgifteIdx", "VentSysteemIdx", "VentTypeIdx", "DoucheWTWIdx", "KoelingIdx",
                          "ZonneboilerIdx", "PVSysteemIdx"};
    for (int i = 0; i < int(std::size(keys)); ++i) project->SetIndexValue(keys[i], 10 + i, 1);
    project->SetIndexValue("KoelingIndex", 99, 1);  // the line of the screen's list has no price
    project->SetFloatIndexValue("ExtraKosten", 1, 1234.5);
    project->SetFloatIndexValue("Subsidies", 1, 500);

    // Each amount takes the option of its own key; the line of the cooling list is not priced.
    const std::pair<double TPakketKosten::*, const char*> amounts[] = {
        {&TPakketKosten::Vloer, "RcVloerIdx"},       {&TPakketKosten::Gevel, "RcGevelIdx"},
        {&TPakketKosten::Dak, "RcDakIdx"},           {&TPakketKosten::Beglazing, "BeglazingIdx"},
        {&TPakketKosten::Zonwering, "ZonweringIdx"}, {&TPakketKosten::Verwarming, "Opwekking"},
        {&TPakketKosten::Tapwater, "TapwaterIdx"},   {&TPakketKosten::Afgifte, "AfgifteIdx"},
        {&TPakketKosten::Ventilatie, "VentTypeIdx"}, {&TPakketKosten::DoucheWTW, "DoucheWTWIdx"},
        {&TPakketKosten::Koeling, "KoelingIdx"},     {&TPakketKosten::Zonneboiler, "ZonneboilerIdx"},
        {&TPakketKosten::PVPanelen, "PVSysteemIdx"}};
    const TPakketKeuzes k = PackageCostChoices(*project, 1);
    EXPECT_EQ(k.BuildingType, kAppartementenComplex);
    ASSERT_EQ(k.Keuzes.size(), std::size(amounts));
    for (const auto& [amount, key] : amounts) {
        SCOPED_TRACE(key);
        const auto item = std::find_if(k.Keuzes.begin(), k.Keuzes.end(),
                                       [amount](const TGeprijsdeKeuze& g) { return g.Bedrag == amount; });
        ASSERT_NE(item, k.Keuzes.end());
        const int index = int(std::find_if(std::begin(keys), std::end(keys),
                                           [key](const char* k) { return std::string_view(k) == key; }) -
                              std::begin(keys));
        EXPECT_EQ(item->Optie, 10 + index);
        // A ventilation system outside the two known ones has no block of prices.
        EXPECT_EQ(item->Blok.has_value(), amount != &TPakketKosten::Ventilatie);
    }
    EXPECT_EQ(k.ExtraKosten, 1234.5);
    EXPECT_EQ(k.Subsidies, 500);

    const TPakketKeuzes reference = PackageCostChoices(*project, 0);
    const auto option = [&reference](double TPakketKosten::*amount) {
        for (const TGeprijsdeKeuze& g : reference.Keuzes)
            if (g.Bedrag == amount) return g.Optie;
        return -1;
    };
    EXPECT_EQ(option(&TPakketKosten::Tapwater), 1);
    EXPECT_EQ(option(&TPakketKosten::Zonwering), 1);
    EXPECT_EQ(reference.ExtraKosten, 0);
}

TEST(CostChoices, TheComparisonGivesTheProjectItsExtraCost) {
    // Without prices: the choice package's extra 1000 is 1190 with VAT; the reference's subsidy of
    // 500 lowers its net cost and so raises the difference.
    const auto project = test::NewComparison();
    const TCostManager empty;
    project->SetFloatIndexValue("ExtraKosten", 1, 1000);
    EXPECT_DOUBLE_EQ(CompareCosts(empty, *project).MeerKosten, 1190.0);
    EXPECT_DOUBLE_EQ(project->MeerKosten(), 1190.0);
    project->SetFloatIndexValue("Subsidies", 0, 500);
    CompareCosts(empty, *project);
    EXPECT_DOUBLE_EQ(project->MeerKosten(), 1690.0);
}

TEST(CostChoices, BetterMeasuresCostMore) {
    TCostManager costs;
    TStreamMessages warnings(std::cerr);
    costs.LoadFromFile(FindCostTable(), warnings);
    ASSERT_GT(costs.getItemCount(), 0);
    const std::pair<TMeasure, int> better[] = {{TMeasure::RcGevel, 3},   {TMeasure::RcDak, 3},
                                               {TMeasure::RcVloer, 3},   {TMeasure::Beglazing, 3},
                                               {TMeasure::Verwarming, 1}, {TMeasure::PV, 3}};
    for (const auto& [measure, option] : better) {
        SCOPED_TRACE(MeasureRowOf(measure).Key);
        const auto project = test::NewComparison();
        ApplyMeasureChoice(*project, MeasureRowOf(measure), option, kChoicePackage);
        EXPECT_GT(CompareCosts(costs, *project).MeerKosten, 0);
        // The reference package chosen alike costs the same again.
        ApplyMeasureChoice(*project, MeasureRowOf(measure), option, kReferencePackage);
        EXPECT_EQ(CompareCosts(costs, *project).MeerKosten, 0);
    }
}

}  // namespace
}  // namespace ravelo
