// The reference dwelling that every new comparison starts from.

#include <gtest/gtest.h>

#include "model/project.h"
#include "project/ravelo_project.h"
#include "project/results.h"
#include "project_support.h"

namespace ravelo {
namespace {

using test::HeatGenerator;
using test::ComparableModel;
using test::FirstDifference;
using test::NewComparison;
using test::OpaquePart;
using test::TapWaterAppliance;
using test::TransparentPart;

// The expected state of one partition. Rows are matched to the zone's list by position, so their
// order must follow the model's order.
struct TPartitionRow {
    const char* Omschrijving;
    TBegrenzing Begrenzing;  // facades: from the orientation north
    std::vector<const char*> Transparent;
    // One g value per entry of Transparent, in the same order.
    std::vector<double> gGl;
    const char* Opaque;
    // The slope of the single opaque part: 0 for floors, 45 for the roof, 90 for the facades.
    int OpaqueSlope;
    TTypeBelemmering OpaqueObstruction;
    double Area;  // of the opaque part
};

// The terraced house facing north: front N, left O, rear Z, right W.
const TPartitionRow kPartitions[] = {
    {"Begane grondvloer", bgKruipruimte_10, {}, {}, "Begane vloer constructiedeel", 0, tbEVolledig_4, 46.2},
    {"Dakoppervlakte", bgBoven_8, {"Ramen dak"}, {0.6}, "Dak constructiedeel", 45, tbAMinimaal_0, 60.8},
    {"Voorgevel", bgNoord_0, {"Ramen voorgevel", "Opp. dichte deuren"}, {0.6, 0.0}, "Opp. voorgevel", 90,
     tbAMinimaal_0, 20.8},
    {"Linkergevel", bgOost_2, {"Ramen linker zijgevel"}, {0.6}, "Opp. linkergevel", 90, tbAMinimaal_0, 0.0},
    {"Achtergevel", bgZuid_4, {"Ramen achtergevel"}, {0.6}, "Opp. achtergevel", 90, tbAMinimaal_0, 16.4},
    {"Rechtergevel", bgWest_6, {"Ramen rechter zijgevel"}, {0.6}, "Opp. rechtergevel", 90, tbAMinimaal_0, 0.0},
    // Born as a floor: its partition had its boundary before the part was added.
    {"Vloer boven buitenlucht", bgOnder_9, {}, {}, "Vloer boven buitenlucht", 0, tbEVolledig_4, 0.0},
};

TEST(DwellingTemplate, BuildsTheSameModelInBothPackages) {
    const auto project = NewComparison();
    // Every check below runs on each package in turn.
    for (int p = 0; p < kPackageCount; ++p) {
        SCOPED_TRACE(testing::Message() << "package " << p);
        const TProjectData& package = project->Package(p);
        // The count is asserted before Item(0) is read, so a package without a zone stops here
        // instead of reading a missing item.
        ASSERT_EQ(package.KlimZoneLijst->Count(), 1);
        EXPECT_EQ(package.KlimZoneLijst->Item(0)->Omschrijving, "Ravelo klimtiseringszone");
        ASSERT_EQ(package.KlimZoneLijst->Item(0)->RekenzoneLijst->Count(), 1);
        const TRekenzone& zone = project->Rekenzone(p);
        EXPECT_EQ(zone.Omschrijving, "Ravelo rekenzone");
        ASSERT_EQ(zone.GebrFuncLijst->Count(), 1);
        EXPECT_EQ(zone.GebrFuncLijst->Item(0)->Omschrijving, "Ravelo gebruiksfunctie");
        EXPECT_EQ(zone.GebrFuncLijst->Item(0)->GebrFunc, gfWoning_0);
        // The usable area is compared within a few ulps; counts and flags are compared exactly.
        EXPECT_DOUBLE_EQ(zone.GebrFuncLijst->Item(0)->Ag, 124.3);
        EXPECT_EQ(zone.Nwoon, 1.0);
        EXPECT_EQ(package.Berekeningstype(), ebWoning_0);  // the type of the list is never chosen
        EXPECT_EQ(package.VerwSysLijst->Count(), 1);
        EXPECT_EQ(package.VentSysLijst->Count(), 1);
        EXPECT_EQ(package.TapwSysLijst->Count(), 1);
        // The template has no cooling system and no PV entries.
        EXPECT_EQ(package.KoelSysLijst->Count(), 0);
        EXPECT_EQ(package.PVLijst->Count(), 0);
        ASSERT_EQ(package.ZonnecollLijst->Count(), 1);
        EXPECT_EQ(package.ZonnecollLijst->Item(0)->Acol, 2.4);

        const TScheidingsConstructieLijst& partitions = *zone.TransmissieData->SchConstrLijst;
        // kPartitions must hold at least kPartitionCount rows, because the loop indexes it up to
        // that count.
        ASSERT_EQ(partitions.Count(), kPartitionCount);
        for (int n = 0; n < kPartitionCount; ++n) {
            const TPartitionRow& row = kPartitions[n];
            SCOPED_TRACE(row.Omschrijving);
            const TScheidingsConstructieData& partition = *partitions.Item(n);
            EXPECT_EQ(partition.Omschrijving, row.Omschrijving);
            EXPECT_EQ(partition.Begrenzing(), row.Begrenzing);
            // The count is asserted first, so the loop below reads only the transparent parts that
            // exist.
            ASSERT_EQ(partition.TransparanteDelen->Count(), int(row.Transparent.size()));
            for (size_t t = 0; t < row.Transparent.size(); ++t) {
                const TTransparantDeel& deel = *partition.TransparanteDelen->Item(int(t));
                EXPECT_EQ(deel.Omschrijving, row.Transparent[t]);
                EXPECT_NEAR(deel.gGl, row.gGl[t], 1e-12);  // the calculation writes it back
                // Every transparent part has minimal obstruction, whatever the obstruction of its
                // opaque part.
                EXPECT_EQ(deel.BelemmeringsData->TypeBelemmering(), tbAMinimaal_0);
            }
            ASSERT_EQ(partition.DichteDelen->Count(), 1);
            const TDichtDeel& deel = *partition.DichteDelen->Item(0);
            EXPECT_EQ(deel.Omschrijving, row.Opaque);
            EXPECT_EQ(deel.Hellingshoek, row.OpaqueSlope);
            EXPECT_EQ(deel.BelemmeringsData->TypeBelemmering(), row.OpaqueObstruction);
            // The side facades of the terraced house have area 0.
            EXPECT_DOUBLE_EQ(deel.A, row.Area);
        }
        EXPECT_EQ(OpaquePart(*project, kBeganeGrondvloer, p).Hkr, 0.5);
        EXPECT_EQ(TransparentPart(*project, kDakvlak, 0, p).Hellingshoek, 45);  // set with the roof
    }
    // FirstDifference gives "" when the comparable models agree, so every field they cover must
    // match between the packages, not just the fields checked above.
    EXPECT_EQ(FirstDifference(ComparableModel(project->Package(0)), ComparableModel(project->Package(1))), "");
}

// The default measures in words: Rc 3.5, U 1.8, insulated door, shading on the sunny side, a
// combination boiler with radiators, balanced ventilation with bypass and 95 % recovery on DC
// fans, declared tap water, no cooling, shower heat recovery, 2.4 m2 solar collector.
TEST(DwellingTemplate, AppliesTheDefaultMeasures) {
    const auto project = NewComparison();
    for (int p = 0; p < kPackageCount; ++p) {
        SCOPED_TRACE(testing::Message() << "package " << p);
        // All six opaque parts are at Rc 3.5, while the floor above outside air stays at 0.
        for (int n : {kBeganeGrondvloer, kDakvlak, kVoorgevel, kLinkergevel, kAchtergevel, kRechtergevel})
            EXPECT_EQ(OpaquePart(*project, n, p).Rc, 3.5) << n;
        EXPECT_EQ(OpaquePart(*project, kVloerBovenBuitenlucht, p).Rc, 0.0);
        for (int n : {kDakvlak, kVoorgevel, kLinkergevel, kAchtergevel, kRechtergevel})
            EXPECT_EQ(TransparentPart(*project, n, 0, p).U, 1.8) << n;
        // Transparent part 1 of the front facade is the closed doors, with their own U of 2.0.
        EXPECT_EQ(TransparentPart(*project, kVoorgevel, 1, p).U, 2.0);
        // Indexed from kVoorgevel by k, so the four facade numbers must be consecutive in the
        // order N, O, Z, W.
        const TZonwering shading[] = {zwGeen_0, zwGeen_0, zwHandmatig_2, zwHandmatig_2};  // N, O, Z, W
        for (int k = 0; k < 4; ++k) EXPECT_EQ(TransparentPart(*project, kVoorgevel + k, 0, p).Zonwering, shading[k]);

        EXPECT_EQ(HeatGenerator(*project, p).SoortVerwSysteem(), svIndivCVsysteem_0);
        EXPECT_EQ(project->HeatingSystem(p).TemperatuurNiveau, tnHT_1);
        const TVentilatieSysteemData& vent = project->VentilationSystem(p);
        EXPECT_EQ(vent.VentSysVariantEnum, 26);
        EXPECT_EQ(vent.WTWtype, wtwKwaliteit_10);
        EXPECT_EQ(vent.nWTW, 0.95);
        EXPECT_TRUE(vent.Ventilatoren->Gelijkstroom);
        EXPECT_EQ(TapWaterAppliance(*project, p).TapwToestelType(), ttKwalVerkl_12);
        // The efficiency is compared with a tolerance, since it may not come out exactly.
        EXPECT_NEAR(TapWaterAppliance(*project, p).nWGen[1], 0.725, 1e-12);
        EXPECT_TRUE(project->TapWaterSystem(p).DoucheWTWData->Aanwezig);
        // No cooling means no cooling system at all, not an empty one.
        EXPECT_EQ(project->KlimZone(p).KoelSys(), nullptr);
        EXPECT_EQ(project->Rekenzone(p).ThermCapaciteitData->Bouwtype, btTraditGemengdZwaar_0);
        EXPECT_TRUE(project->Package(p).KoudebruggenForfaitair);
        EXPECT_EQ(project->Rekenzone(p).VentilatieData->GebouwType, btTussenKap_0);
    }
}

TEST(DwellingTemplate, BothPackagesCalculateToTheSameResults) {
    const auto project = NewComparison();
    // With both packages holding the same model, each figure must come out exactly equal.
    const TPackageResult reference = PackageResult(project->Package(0));
    const TPackageResult choice = PackageResult(project->Package(1));
    EXPECT_EQ(reference.EPC, choice.EPC);
    EXPECT_EQ(reference.CO2, choice.CO2);
    EXPECT_EQ(reference.Verwarming, choice.Verwarming);
    EXPECT_EQ(reference.WarmTapwater, choice.WarmTapwater);
    EXPECT_EQ(reference.Ventilatoren, choice.Ventilatoren);
    EXPECT_EQ(reference.Geleverd, choice.Geleverd);
}

}  // namespace
}  // namespace ravelo
