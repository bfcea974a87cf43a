// Dwelling type and geometry.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "model/project.h"
#include "project/catalogues.h"
#include "project/ravelo_project.h"
#include "project_support.h"

namespace ravelo {
namespace {

using test::InEachPackage;
using test::NewComparison;
using test::NoSetup;
using test::OpaquePart;
using test::TransparentPart;

// Expected outcome of ApplyDwellingType for one type, checked in every package by ExpectType.
// Areas is compared position by position with the array that Areas() builds, so the order in the
// field comment and the order of the getters there must stay the same.
struct TTypeRow {
    // Used three ways: passed to ApplyDwellingType, expected from both GetBuildingType and
    // GetWoningType, and used as the index into DwellingTypes() for the trace text.
    int Type;
    double Ag;
    double Areas[13];  // ground floor, roof, front, rear, left, right, roof/front/rear/left/right windows,
                       // floor above outside air, doors
    int Slope;
    // Also the expected Aantal of the one solar collector object, since that object stands for one
    // collector per dwelling.
    int Dwellings;
    TEPBerekeningsType Berekeningstype;
    TGebrFuncEnum GebrFunc;
    // A partition listed here must carry tbCOverstek_2 on every dense and transparent part. Every
    // partition not listed must carry tbAMinimaal_0, so an empty list means no overhang anywhere.
    std::vector<int> Overhang;  // partitions whose parts have the overhang obstruction
};

// Rows for types 0 to 5 in order. The test that goes back to the terraced house reads kTypeRows[0]
// directly. Rows 0 to 3 are single dwellings with a 45 degree roof. Rows 4 and 5 have a flat roof,
// 36 and 27 dwellings, and the building calculation type and use function.
const TTypeRow kTypeRows[] = {
    {0, 124.3, {46.2, 60.8, 20.8, 16.4, 0.0, 0.0, 1.4, 8.0, 14.8, 0.0, 0.0, 0.0, 2.4}, 45, 1, ebWoning_0, gfWoning_0, {}},
    {1, 124.3, {46.2, 60.8, 20.8, 16.4, 71.9, 0.0, 1.4, 8.0, 14.8, 1.2, 0.0, 0.0, 2.4}, 45, 1, ebWoning_0, gfWoning_0, {}},
    {2, 147.7, {57.1, 69.9, 26.1, 25.3, 5.2, 70.1, 1.7, 9.2, 7.8, 2.3, 0.0, 0.0, 6.9}, 45, 1, ebWoning_0, gfWoning_0, {}},
    {3, 169.5, {62.2, 81.5, 41.3, 35.2, 61.3, 53.7, 1.7, 7.5, 13.6, 7.4, 11.6, 0.0, 2.4}, 45, 1, ebWoning_0, gfWoning_0,
     {}},
    {4, 3267.3, {652.2, 653.8, 549.1, 329.9, 156.9, 159.3, 0.0, 199.8, 434.4, 0.0, 0.0, 0.0, 185.2}, 0, 36,
     ebWoongebouw_1, gfWoongebouw_1, {kVoorgevel, kAchtergevel}},
    {5, 3034.8, {642.4, 667.9, 110.9, 255.6, 210.9, 167.2, 0.0, 82.3, 213.5, 183.2, 229.0, 29.0, 45.0}, 0, 27,
     ebWoongebouw_1, gfWoongebouw_1, {kLinkergevel, kAchtergevel, kRechtergevel}},
};

// Reads the 13 areas of package p in the order of TTypeRow::Areas. The facades come from their
// dense-part getters and the windows from separate getters, so a window area never counts towards
// its facade here.
std::array<double, 13> Areas(const TRaveloProject& project, int p) {
    return {project.GetGrondVloerOpp(p),   project.GetDakOpp(p),
            project.GetVoorgevelDichteDelen(p), project.GetAchtergevelDichteDelen(p),
            project.GetLinkergevelDichteDelen(p), project.GetRechtergevelDichteDelen(p),
            project.GetRamenDak(p),        project.GetRamenVoorGevel(p),
            project.GetRamenAchterGevel(p), project.GetRamenLinksGevel(p),
            project.GetRamenRechtsGevel(p), project.GetVloerBuiten(p),
            project.GetDeurenOpp(p)};
}

// Runs every check in every package, with the package number in the trace. A type that reaches
// only one package therefore fails with that package named.
void ExpectType(const TRaveloProject& project, const TTypeRow& row) {
    for (int p = 0; p < kPackageCount; ++p) {
        SCOPED_TRACE(testing::Message() << "package " << p);
        EXPECT_EQ(project.GetBuildingType(p), row.Type);
        EXPECT_EQ(project.GetWoningType(p), row.Type);
        EXPECT_DOUBLE_EQ(project.GetAg(p), row.Ag);
        const std::array<double, 13> areas = Areas(project, p);
        // The streamed index tells which of the 13 positions differs. For example, 12 is the door
        // area and 6 is the roof windows.
        for (int i = 0; i < 13; ++i) EXPECT_DOUBLE_EQ(areas[size_t(i)], row.Areas[i]) << i;
        // Both the opaque roof part and its first transparent part must take the row's slope, for
        // example 0 for the two building rows.
        EXPECT_EQ(OpaquePart(project, kDakvlak, p).Hellingshoek, row.Slope);
        EXPECT_EQ(TransparentPart(project, kDakvlak, 0, p).Hellingshoek, row.Slope);
        EXPECT_EQ(project.GetAantalWoningen(p), row.Dwellings);
        EXPECT_EQ(project.Package(p).Berekeningstype(), row.Berekeningstype);
        EXPECT_EQ(project.Rekenzone(p).GebrFuncLijst->Item(0)->GebrFunc, row.GebrFunc);
        for (int n = 0; n < kPartitionCount; ++n) {
            // Works for any position in Overhang. A partition number is only tested for
            // membership, so order and duplicates do not matter.
            const bool overhang = std::count(row.Overhang.begin(), row.Overhang.end(), n) > 0;
            const TScheidingsConstructieData& partition = project.Partition(n, p);
            // An empty part list checks nothing, so a partition without windows passes on its
            // dense parts alone.
            for (int i = 0; i < partition.DichteDelen->Count(); ++i)
                EXPECT_EQ(partition.DichteDelen->Item(i)->BelemmeringsData->TypeBelemmering(),
                          overhang ? tbCOverstek_2 : tbAMinimaal_0) << n;
            for (int i = 0; i < partition.TransparanteDelen->Count(); ++i)
                EXPECT_EQ(partition.TransparanteDelen->Item(i)->BelemmeringsData->TypeBelemmering(),
                          overhang ? tbCOverstek_2 : tbAMinimaal_0) << n;
        }
        // The choices that depend on the type follow it.
        EXPECT_EQ(project.Rekenzone(p).VentilatieData->GebouwType, DwellingDimensions(row.Type).GebouwType);
        EXPECT_NEAR(test::TapWaterAppliance(project, p).nWGen[0], TapWaterEfficiency(row.Type), 1e-12);
        // The zone's first tap water link must carry the row's usable area, so the area reaches
        // the hot water calculation as well.
        EXPECT_EQ(project.Rekenzone(p).TapwaterData->TapwSysLijst->Item(0)->AgZiSi, row.Ag);
        // The template's solar water heater: one collector per dwelling, in one object.
        ASSERT_EQ(project.Package(p).ZonnecollLijst->Count(), 1);
        EXPECT_EQ(project.Package(p).ZonnecollLijst->Item(0)->Aantal, row.Dwellings);
    }
}

// Roof option 2 is chosen in package 1 before the type is applied. The two checks after it show
// that the type leaves this unrelated choice alone: the index still reads 2 and the roof part
// keeps Rc 4.5.
TEST(DwellingTypeChoice, AppliesGeometryAndTypeDependentChoicesToBothPackages) {
    for (const TTypeRow& row : kTypeRows) {
        SCOPED_TRACE(DwellingTypes()[size_t(row.Type)].Text);
        // A fresh comparison for each row, so no row inherits another type's leftovers.
        const auto project = NewComparison();
        project->SetRcDak(2, 1);
        project->ApplyDwellingType(row.Type);
        ExpectType(*project, row);
        EXPECT_EQ(project->GetRcDak(1), 2);  // other choices stay
        EXPECT_EQ(OpaquePart(*project, kDakvlak, 1).Rc, 4.5);
    }
}

// Applying kGalerijflat and then type 0 must give exactly row 0. Building-only values such as the
// dwelling count, the calculation type and the overhangs on the facades must be undone, not left
// behind.
TEST(DwellingTypeChoice, GoingBackToTheTerracedHouseUndoesTheBuilding) {
    const auto project = NewComparison();
    project->ApplyDwellingType(kGalerijflat);
    project->ApplyDwellingType(0);
    ExpectType(*project, kTypeRows[0]);
}

TEST(DwellingTypeChoice, ADetachedHouseTurnsItsFacades) {
    const auto project = NewComparison();
    // Orientation option 6 is set in package 0 only. The two packages then end with different
    // front orientations, so the detached type works from each package's own stored orientation.
    project->SetOrientatie(6, 0);
    project->ApplyDwellingType(kVrijstaandeWoning);
    EXPECT_EQ(OpaquePart(*project, kVoorgevel, 0).Orientatie, orNoord_0);
    EXPECT_EQ(OpaquePart(*project, kVoorgevel, 1).Orientatie, orOost_2);  // package 1 kept north
}

// One area setter, with the partition and part that it alone must write.
struct TAreaRow {
    const char* Name;
    // Pointer to member, called as (project.*Set)(package, area).
    void (TRaveloProject::*Set)(int, double);
    int Partition;
    int Transparent;  // -1: the opaque part
};

// Exactly one row per position of Areas(). The doors are transparent part 1 of the front facade,
// next to its windows at part 0.
const TAreaRow kAreaRows[] = {
    {"GrondVloerOpp", &TRaveloProject::SetGrondVloerOpp, kBeganeGrondvloer, -1},
    {"DakOpp", &TRaveloProject::SetDakOpp, kDakvlak, -1},
    {"RamenDak", &TRaveloProject::SetRamenDak, kDakvlak, 0},
    {"VoorgevelOpp", &TRaveloProject::SetVoorgevelOpp, kVoorgevel, -1},
    {"RamenVoorGevel", &TRaveloProject::SetRamenVoorGevel, kVoorgevel, 0},
    {"DeurenOpp", &TRaveloProject::SetDeurenOpp, kVoorgevel, 1},
    {"LinkergevelOpp", &TRaveloProject::SetLinkergevelOpp, kLinkergevel, -1},
    {"RamenLinksGevel", &TRaveloProject::SetRamenLinksGevel, kLinkergevel, 0},
    {"AchtergevelOpp", &TRaveloProject::SetAchtergevelOpp, kAchtergevel, -1},
    {"RamenAchterGevel", &TRaveloProject::SetRamenAchterGevel, kAchtergevel, 0},
    {"RechtergevelOpp", &TRaveloProject::SetRechtergevelOpp, kRechtergevel, -1},
    {"RamenRechtsGevel", &TRaveloProject::SetRamenRechtsGevel, kRechtergevel, 0},
    {"VloerBuiten", &TRaveloProject::SetVloerBuiten, kVloerBovenBuitenlucht, -1},
};

// Writes 33.3 through each setter in turn. It then demands that the named part holds it and that
// exactly one of the 13 areas reads 33.3, which catches a setter that also writes a neighbour's
// part. This only works while no template area is 33.3.
TEST(GeometryChoices, EachAreaSetterWritesItsOwnPart) {
    for (const TAreaRow& row : kAreaRows) {
        SCOPED_TRACE(row.Name);
        InEachPackage(
            NoSetup, [&](TRaveloProject& project, int p) { (project.*row.Set)(p, 33.3); },
            [&](TRaveloProject& project, int p) {
                // The cast gives both branches of the conditional the common base type, so one
                // reference can hold either part.
                const TConstructieDeel& part = row.Transparent < 0
                                                   ? static_cast<const TConstructieDeel&>(OpaquePart(project, row.Partition, p))
                                                   : TransparentPart(project, row.Partition, row.Transparent, p);
                EXPECT_EQ(part.A, 33.3);
                int changed = 0;
                // The comparison yields 0 or 1, so changed counts the matching positions.
                for (double area : Areas(project, p)) changed += area == 33.3;
                EXPECT_EQ(changed, 1);
            });
    }
}

// One call to SetGebruiksOpp must change both GetAg and the AgZiSi of the zone's tap water link,
// here both to 150.0.
TEST(GeometryChoices, UsableAreaAlsoReachesTheHotWaterLink) {
    InEachPackage(
        NoSetup, [](TRaveloProject& project, int p) { project.SetGebruiksOpp(p, 150.0); },
        [](TRaveloProject& project, int p) {
            EXPECT_EQ(project.GetAg(p), 150.0);
            EXPECT_EQ(project.Rekenzone(p).TapwaterData->TapwSysLijst->Item(0)->AgZiSi, 150.0);
        });
}

TEST(GeometryChoices, DwellingCountBringsItsCollectors) {
    InEachPackage(
        [](TRaveloProject& project) {
            // Setup for every package: the building type and solar option 2, so there is a
            // collector object to scale.
            project.ApplyDwellingType(kGalerijflat);
            for (int p = 0; p < kPackageCount; ++p) project.SetZonneBoilerSysteem(2, p);
        },
        [](TRaveloProject& project, int p) { project.SetAantalWoningen(12, p); },
        [](TRaveloProject& project, int p) {
            EXPECT_EQ(project.Rekenzone(p).Nwoon, 12.0);
            ASSERT_EQ(project.Package(p).ZonnecollLijst->Count(), 1);
            EXPECT_EQ(project.Package(p).ZonnecollLijst->Item(0)->Aantal, 12);
            // The per-collector area stays at option 2's 4.8; only the count follows the 12
            // dwellings.
            EXPECT_EQ(project.Package(p).ZonnecollLijst->Item(0)->Acol, 4.8);
        });
}

TEST(GeometryChoices, AreaPerLossAreaIsZeroUntilThereIsALossArea) {
    const auto project = NewComparison();
    project->Package(1).ALsWoon = 0;
    // With no loss area the ratio is reported as 0 instead of dividing by zero.
    EXPECT_EQ(project->GetAgAvRatio(1), 0.0);
    project->Package(1).ALsWoon = 248.6;
    EXPECT_DOUBLE_EQ(project->GetAgAvRatio(1), 0.5);  // 124.3 / 248.6
    EXPECT_EQ(project->GetAls(1), 248.6);
}

}  // namespace
}  // namespace ravelo
