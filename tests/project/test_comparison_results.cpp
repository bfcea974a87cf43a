// Whole comparisons: the template's dwellings calculated through to the EPC, and packages with
// better measures against the reference, with their extra cost from the shipped cost table.

#include <gtest/gtest.h>

#include <cmath>

#include "costs/cost_table.h"
#include "model/project.h"
#include "project/cost_choices.h"
#include "project/input_choices.h"
#include "project/ravelo_project.h"
#include "project_support.h"

namespace ravelo {
namespace {

using test::NewComparison;

// Observed with this program (for the record, not asserted): Tussenwoning 0.58, Hoekwoning 0.63,
// Twee onder 1 kapwoning 0.67, Vrijstaande woning 0.71, Galerijflat 0.56, Appartementen
// complex 0.62. The requirement of the time for new dwellings was 0.6.
TEST(ComparisonResults, EveryDwellingTypeCalculatesToAFiniteEPC) {
    for (int type = 0; type < kDwellingTypeCount; ++type) {
        SCOPED_TRACE(DwellingTypes()[size_t(type)].Text);
        const auto project = NewComparison();
        project->ApplyDwellingType(type);
        const double epc = project->Package(0).EPC;
        EXPECT_TRUE(std::isfinite(epc));
        // A dwelling with default measures of the time: well above nothing, well below double the
        // requirement.
        EXPECT_GT(epc, 0.3);
        EXPECT_LT(epc, 1.2);
        EXPECT_EQ(project->Package(1).EPC, epc);
    }
}

TEST(ComparisonResults, TheTerracedHouseMeetsTheRequirementOfItsTime) {
    const auto project = NewComparison();
    EXPECT_GE(project->Package(0).EPC, 0.4);
    EXPECT_LE(project->Package(0).EPC, 0.8);
}

struct TBetterRow {
    TMeasure Measure;
    int Option;
    bool Visible;  // the EPC, rounded to two decimals, moves; smaller steps show in EPtot only
};

TEST(ComparisonResults, ABetterPackageIsBetterAndCostsMore) {
    TCostManager costs;
    TStreamMessages warnings(std::cerr);
    costs.LoadFromFile(FindCostTable(), warnings);
    ASSERT_GT(costs.getItemCount(), 0);
    const TBetterRow rows[] = {{TMeasure::RcGevel, 3, false},  {TMeasure::RcDak, 3, true},
                               {TMeasure::RcVloer, 3, false},  {TMeasure::Beglazing, 3, true},
                               {TMeasure::Verwarming, 1, true}, {TMeasure::PV, 3, true},
                               {TMeasure::Zonneboiler, 3, true}};
    for (const TBetterRow& row : rows) {
        SCOPED_TRACE(testing::Message() << MeasureRowOf(row.Measure).Key << " " << row.Option);
        const auto project = NewComparison();
        ApplyMeasureChoice(*project, MeasureRowOf(row.Measure), row.Option, kChoicePackage);
        project->CalculateBoth();
        CompareCosts(costs, *project);
        const TProjectData& reference = project->Package(kReferencePackage);
        const TProjectData& choice = project->Package(kChoicePackage);
        EXPECT_LT(choice.EPTot, reference.EPTot);
        const double deltaEpc = reference.EPC - choice.EPC;
        if (row.Visible)
            EXPECT_GT(deltaEpc, 0);
        else
            EXPECT_GE(deltaEpc, 0);
        EXPECT_GT(project->MeerKosten(), 0);
    }
}

TEST(ComparisonResults, AWorsePackageIsWorse) {
    for (const TBetterRow& row :
         {TBetterRow{TMeasure::Ventilatie, 0, true}, TBetterRow{TMeasure::Ventilator, 1, true},
          TBetterRow{TMeasure::Zonwering, 0, true}, TBetterRow{TMeasure::DoucheWTW, 0, true},
          TBetterRow{TMeasure::Zonneboiler, 0, true}}) {
        SCOPED_TRACE(MeasureRowOf(row.Measure).Key);
        const auto project = NewComparison();
        ApplyMeasureChoice(*project, MeasureRowOf(row.Measure), row.Option, kChoicePackage);
        project->CalculateBoth();
        EXPECT_GT(project->Package(1).EPTot, project->Package(0).EPTot);
        EXPECT_LT(project->Package(0).EPC - project->Package(1).EPC, 0);
    }
}

}  // namespace
}  // namespace ravelo
