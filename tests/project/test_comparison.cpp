// The comparison entry point and scratch packages: a copy to try choices on that gives what the
// same choice gives on the comparison itself, and goes back to exactly what it was.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "core/stored_form.h"
#include "costs/cost_table.h"
#include "support/comparison_fixtures.h"
#include "files/project_list.h"
#include "project/comparison.h"
#include "project/input_choices.h"
#include "project_support.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

// A comparison in a state with locked follow-up rows: a heat pump (tap water follows it) and
// natural ventilation (no heat recovery) in the choice package; a flat for the other.
struct TState {
    const char* Name;
    int Type;
    bool Locked;
};
const TState kStates[] = {{"terraced house, defaults", 0, false},
                          {"terraced house, heat pump and natural ventilation", 0, true},
                          {"gallery flat, heat pump and natural ventilation", 4, true}};

std::unique_ptr<TRaveloProject> InState(const TState& state) {
    auto project = test::NewComparison();
    project->ApplyDwellingType(state.Type);
    if (state.Locked) {
        ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::Verwarming), 1, kChoicePackage);
        ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::Ventilatie), 0, kChoicePackage);
        ApplyMeasureChoice(*project, MeasureRowOf(TMeasure::RcGevel), 4, kChoicePackage, 7.5);
    }
    project->CalculateBoth();
    return project;
}

TEST(Comparison, TheEntryPointGivesWhatEachPackageAndTheCostTableGive) {
    auto project = InState(kStates[1]);
    const TComparison c = Compare(*project, test::ShippedCosts());
    for (int p = 0; p < kPackageCount; ++p) {
        const TPackageFigures figures = PackageFigures(*project, p, test::ShippedCosts());
        EXPECT_EQ(c.Pakketten[size_t(p)].EPC, figures.EPC) << p;
        EXPECT_EQ(c.Pakketten[size_t(p)].CO2, figures.CO2) << p;
    }
    EXPECT_EQ(c.Kosten.Referentie.Netto, PackageFigures(*project, 0, test::ShippedCosts()).KostenNetto);
    EXPECT_EQ(c.Kosten.Keuze.Netto, PackageFigures(*project, 1, test::ShippedCosts()).KostenNetto);
    EXPECT_NE(c.Pakketten[0].EPC, c.Pakketten[1].EPC);
    EXPECT_DOUBLE_EQ(c.VerschilEPC, c.Pakketten[0].EPC - c.Pakketten[1].EPC);
    EXPECT_EQ(c.MeerKosten, c.Kosten.Verschil.Netto);
    EXPECT_NEAR(c.MeerKosten, c.Kosten.Keuze.Netto - c.Kosten.Referentie.Netto, 0.005);
    EXPECT_EQ(project->MeerKosten(), c.MeerKosten);
}

TEST(ScratchComparison, IsTheSameDocumentAndLeavesTheSourceAlone) {
    for (const TState& state : kStates) {
        SCOPED_TRACE(state.Name);
        auto project = InState(state);
        const std::string before = test::DocumentText(*project);
        TScratchComparison scratch(*project);
        EXPECT_EQ(test::DocumentText(scratch.Project()), before);
        scratch.Try(MeasureRowOf(TMeasure::RcDak), 3, kChoicePackage, test::ShippedCosts());
        EXPECT_NE(test::DocumentText(scratch.Project()), before);
        EXPECT_EQ(test::DocumentText(*project), before);
        scratch.Reset(kChoicePackage);
        EXPECT_EQ(test::DocumentText(scratch.Project()), before);
    }
}

// Every option of every row the screen lets the adviser choose, in each package: the scratch gives
// what the project read back from its file gives with that one choice, and goes back exactly.
TEST(ScratchComparison, EveryTriedOptionIsWhatTheChoiceGivesOnTheComparison) {
    const fs::path file = fs::temp_directory_path() / ("ravelo-scratch-" + std::to_string(getpid()) + ".qvl");
    for (const TState& state : kStates) {
        SCOPED_TRACE(state.Name);
        auto project = InState(state);
        project->SetProjectFile(file.string());
        project->SaveToFile();
        TScratchComparison scratch(*project);
        const TStoredSnapshot original = TStoredSnapshot::Of(project->RefProjectLijst());
        int tried = 0;
        for (int p = 0; p < kPackageCount; ++p)
            for (const TMeasureRow& row : MeasureRows()) {
                if (!OnScreen(row) || !CanEditMeasure(*project, row, p)) continue;
                const int options = int(row.Offered(project->Choices(p)).size());
                for (int i = 0; i < options; ++i) {
                    SCOPED_TRACE(testing::Message() << "package " << p << " " << row.Key << "=" << i);
                    const TPackageFigures tried_ = scratch.Try(row, i, p, test::ShippedCosts());
                    TRaveloProject copy;
                    copy.SetProjectFile(file.string());
                    ASSERT_TRUE(copy.LoadFromFile());
                    ApplyMeasureChoice(copy, row, i, p);
                    const TPackageFigures expected = PackageFigures(copy, p, test::ShippedCosts());
                    EXPECT_EQ(tried_.EPC, expected.EPC);
                    EXPECT_EQ(tried_.CO2, expected.CO2);
                    EXPECT_EQ(tried_.KostenNetto, expected.KostenNetto);
                    ++tried;
                }
                scratch.Reset(p);
                EXPECT_TRUE(original.Matches(scratch.Project().RefProjectLijst()));
            }
        EXPECT_GT(tried, 60);
        EXPECT_TRUE(original.Matches(project->RefProjectLijst()));
    }
    fs::remove(file);
}

}  // namespace
}  // namespace ravelo
