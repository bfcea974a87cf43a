// The open comparison: one road from a file to the figures. What it opens is put in order as the
// screen shows it, every edit goes through it, and it alone says whether there is anything to save.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/errors.h"
#include "model/project.h"
#include "project/open_comparison.h"
#include "project/template_parts.h"
#include "project_support.h"
#include "support/comparison_fixtures.h"

namespace ravelo {
namespace {

namespace fs = std::filesystem;

class OpenComparison : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ravelo-open-" + std::to_string(getpid()));
        fs::create_directories(folder);
        document.SetCosts(test::ShippedCosts());
        document.New();
    }
    void TearDown() override { fs::remove_all(folder); }

    // A new comparison of the type, saved as a project file after `change` on its packages.
    fs::path Saved(int type, const std::function<void(TRaveloProject&)>& change, const std::string& name) {
        TOpenComparison made;
        made.New();
        made.SetDwellingType(type);
        change(const_cast<TRaveloProject&>(made.Project()));
        const fs::path file = folder / name;
        made.SaveAs(file);
        return file;
    }

    fs::path folder;
    TOpenComparison document;
};

// A file whose roof does not slope as its type's rules say is shown as the type says: the same
// figures as the comparison that never left the program.
TEST_F(OpenComparison, AFileIsPutInOrderAsTheScreenShowsIt) {
    for (int type : {0, 4}) {
        SCOPED_TRACE(type);
        const fs::path file = Saved(
            type,
            [](TRaveloProject& project) {
                for (int p = 0; p < kPackageCount; ++p) FirstOpaque(project.Partition(kDakvlak, p))->Hellingshoek = 20;
            },
            "helling.qvl");
        TOpenComparison fresh;
        fresh.SetCosts(test::ShippedCosts());
        fresh.New();
        fresh.SetDwellingType(type);
        document.Open(file);
        EXPECT_EQ(FirstOpaque(document.Project().Partition(kDakvlak, kChoicePackage))->Hellingshoek, type < 4 ? 45 : 0);
        EXPECT_FALSE(document.Modified());
        EXPECT_EQ(document.Comparison().Pakketten[1].EPC, fresh.Comparison().Pakketten[1].EPC);
        EXPECT_EQ(document.Comparison().Pakketten[1].CO2, fresh.Comparison().Pakketten[1].CO2);
        EXPECT_FALSE(document.Modified()) << "calculated results are no change of the adviser's";
    }
}

// Every option a row shows already: no change at all, in every dwelling type and both packages.
TEST_F(OpenComparison, TheShownOptionChangesNothing) {
    for (int type = 0; type < kDwellingTypeCount; ++type) {
        SCOPED_TRACE(type);
        document.New();
        document.SetDwellingType(type);
        document.SaveAs(folder / "type.qvl");
        const TObjectState before = document.State();
        const std::uint64_t generation = document.Generation();
        for (int p = 0; p < kPackageCount; ++p)
            for (const TMeasureRow& row : MeasureRows()) {
                SCOPED_TRACE(KeyName(row.Key));
                EXPECT_FALSE(document.Choose(row, ShownOption(document.Project(), row, p), p));
            }
        EXPECT_TRUE(document.State() == before);
        EXPECT_FALSE(document.Modified());
        EXPECT_EQ(document.Generation(), generation);
        // The same holds for the geometry, the type and the amounts.
        EXPECT_FALSE(document.SetDwellingType(type));
        EXPECT_FALSE(document.SetGeometryEditable(false));
        EXPECT_FALSE(document.SetExtraCosts(1, document.Project().GetFloatIndexValue(TKey::ExtraKosten, 1)));
        document.SetGeometryEditable(true);
        EXPECT_FALSE(document.SetGeometry(TGeometry::DakOpp, GeometryValue(document.Project(), TGeometry::DakOpp, 0)));
    }
}

// Modified: set by an edit, cleared by saving, and by going back to the saved state.
TEST_F(OpenComparison, ModifiedFollowsTheSavedState) {
    EXPECT_FALSE(document.Modified());
    EXPECT_TRUE(document.SaveRequired()) << "never saved";
    document.Comparison();
    const TObjectState saved = document.State();
    const TMeasureRow& roof = MeasureRowOf(TMeasure::RcDak);
    ASSERT_TRUE(document.Choose(roof, 3, kChoicePackage));
    const TObjectState edited = document.State();
    EXPECT_TRUE(document.Modified());
    document.Comparison();
    document.Restore(saved);
    EXPECT_FALSE(document.Modified()) << "back at the state nothing was done to";
    document.Restore(edited);
    EXPECT_TRUE(document.Modified());
    document.SaveAs(folder / "saved.qvl");
    EXPECT_FALSE(document.Modified());
    EXPECT_FALSE(document.SaveRequired());
    document.Restore(saved);
    EXPECT_TRUE(document.Modified()) << "the file holds the edit";
}

// An edit that is refused, or fails halfway, leaves the comparison as it was.
TEST_F(OpenComparison, ARefusedEditChangesNothing) {
    const TObjectState before = document.State();
    const std::uint64_t generation = document.Generation();
    EXPECT_THROW(document.SetGeometry(TGeometry::DakOpp, 80), EChoiceError);  // "Aanpassen geometrie" is off
    EXPECT_THROW(document.Choose(MeasureRowOf(TMeasure::RcGevel), 9, kChoicePackage), EChoiceError);
    EXPECT_THROW(document.SetOwnValue(TOwnValueList::RcGevel, 99, kChoicePackage), EChoiceError);
    EXPECT_THROW(document.SetDwellingType(6), EChoiceError);
    EXPECT_THROW(document.SetExtraCosts(0, std::numeric_limits<double>::infinity()), EChoiceError);
    EXPECT_THROW(document.ChooseAll({{TKey::RcDakIdx, 3}, {TKey::RcGevelIdx, 9}}, kChoicePackage), EChoiceError);
    EXPECT_TRUE(document.State() == before) << "the roof of the refused package came back";
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.Generation(), generation);
}

// The figures follow the edits, and are those of the comparison made along the screen's road.
TEST_F(OpenComparison, FiguresAndWhatIfFollowTheEdits) {
    const double before = document.Comparison().Pakketten[1].EPC;
    ASSERT_TRUE(document.Choose(MeasureRowOf(TMeasure::Verwarming), 1, kChoicePackage));
    const TComparison after = document.Comparison();
    EXPECT_LT(after.Pakketten[1].EPC, before);
    const auto expected = test::NewComparison();
    ApplyMeasureChoice(*expected, MeasureRowOf(TMeasure::Verwarming), 1, kChoicePackage);
    const TComparison road = Compare(*expected, test::ShippedCosts());
    EXPECT_EQ(after.Pakketten[1].EPC, road.Pakketten[1].EPC);
    EXPECT_EQ(after.MeerKosten, road.MeerKosten);
    // The what-if table is of the package as it is now.
    EXPECT_EQ(document.WhatIf(kChoicePackage).Current.EPC, after.Pakketten[1].EPC);
    EXPECT_EQ(document.WhatIf(kReferencePackage).Current.EPC, after.Pakketten[0].EPC);
    document.SetExtraCosts(kChoicePackage, 1000);
    EXPECT_NEAR(document.Comparison().MeerKosten, after.MeerKosten + 1000 * 1.19, 0.005);  // VAT on top
    EXPECT_NEAR(document.WhatIf(kChoicePackage).Current.KostenNetto, document.Comparison().Kosten.Keuze.Netto, 0.005);
}

// A file that cannot be read leaves the open comparison as it was.
TEST_F(OpenComparison, AFileThatCannotBeReadChangesNothing) {
    document.Choose(MeasureRowOf(TMeasure::RcDak), 3, kChoicePackage);
    const TObjectState before = document.State();
    const fs::path garbage = folder / "kapot.qvl";
    { std::ofstream(garbage) << "geen project"; }
    for (const fs::path& file : {garbage, folder / "bestaat-niet.qvl", folder}) {
        SCOPED_TRACE(file.string());
        EXPECT_THROW(document.Open(file), EEpgError);
        EXPECT_TRUE(document.State() == before);
        EXPECT_TRUE(document.Modified());
    }
}

// Saving where it cannot be done keeps the name and what is left to save.
TEST_F(OpenComparison, AFailedSaveKeepsNameAndChanges) {
    document.SaveAs(folder / "eerst.qvl");
    document.Choose(MeasureRowOf(TMeasure::RcDak), 3, kChoicePackage);
    EXPECT_THROW(document.SaveAs(folder / "geen-map" / "p.qvl"), EEpgError);
    EXPECT_EQ(document.FileName(), (folder / "eerst.qvl").string());
    EXPECT_TRUE(document.Modified());
    document.Save();
    TOpenComparison reopened;
    reopened.SetCosts(test::ShippedCosts());
    reopened.Open(folder / "eerst.qvl");
    EXPECT_EQ(ShownOption(reopened.Project(), MeasureRowOf(TMeasure::RcDak), kChoicePackage), 3);
    EXPECT_EQ(reopened.Comparison().Pakketten[1].EPC, document.Comparison().Pakketten[1].EPC);
}

}  // namespace
}  // namespace ravelo
