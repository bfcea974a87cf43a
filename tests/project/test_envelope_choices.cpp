// Envelope choices: each option index against the model values it writes, in either package.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "model/project.h"
#include "project/ravelo_project.h"
#include "project_support.h"

namespace ravelo {
namespace {

using test::InEachPackage;
using test::NoSetup;
using test::OpaquePart;
using test::TransparentPart;

// Facade partitions in the order front, left, rear, right, the order of the four-entry arrays in
// TOrientationRow and in the shading options further down.
constexpr int kFacades[] = {kVoorgevel, kLinkergevel, kAchtergevel, kRechtergevel};
// H and G keep the rows of the tables below short.
constexpr TZonwering H = zwHandmatig_2;
constexpr TZonwering G = zwGeen_0;

// One expected outcome for a dwelling type and an orientation option X.
struct TOrientationRow {
    int Type;
    int X;
    TOrientatie Facade[4];  // front, left, rear, right
    TOrientatie Roof;       // roof and floor above outside air
    TZonwering Shading[4];  // with sun shading present: on from south-east round to west
};

// For types 0 and 4 the option number is added to each facade's orientation, modulo 8. Option 2
// turns the front from north (0) to east (2), and option 7 turns it to north-west. For type 3 the
// sum gets 2 more, so option 6 gives (0+6+2) mod 8 = 0, north again. The roof row follows the
// front facade. Shading is manual exactly on facades from south-east (3) to west (6): option 2
// puts south and west on left and rear, giving G,H,H,G.
const TOrientationRow kOrientationRows[] = {
    {0, 0, {orNoord_0, orOost_2, orZuid_4, orWest_6}, orNoord_0, {G, G, H, H}},
    {0, 7, {orNoordWest_7, orNoordOost_1, orZuidOost_3, orZuidWest_5}, orNoordWest_7, {G, G, H, H}},
    {0, 2, {orOost_2, orZuid_4, orWest_6, orNoord_0}, orOost_2, {G, H, H, G}},
    {4, 4, {orZuid_4, orWest_6, orNoord_0, orOost_2}, orZuid_4, {H, H, G, G}},
    // The detached house stands a quarter further round.
    {3, 6, {orNoord_0, orOost_2, orZuid_4, orWest_6}, orNoord_0, {G, G, H, H}},
    {3, 1, {orZuidOost_3, orZuidWest_5, orNoordWest_7, orNoordOost_1}, orZuidOost_3, {H, H, G, G}},
};

// InEachPackage takes a setup, an action on package p and a check on package p. The dwelling type
// is set first because the orientation rule depends on it.
TEST(EnvelopeChoices, OrientationTurnsFacadesRoofAndShading) {
    for (const TOrientationRow& row : kOrientationRows) {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " orientation " << row.X);
        InEachPackage(
            [&](TRaveloProject& project) { project.ApplyDwellingType(row.Type); },
            [&](TRaveloProject& project, int p) { project.SetOrientatie(row.X, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetOrientatie(p), row.X);
                for (int k = 0; k < 4; ++k) {
                    const TScheidingsConstructieData& facade = project.Partition(kFacades[k], p);
                    // The expected orientation is cast to TBegrenzing, so the check relies on the
                    // boundary of a facade sharing the orientation's numbering.
                    EXPECT_EQ(facade.Begrenzing(), static_cast<TBegrenzing>(row.Facade[k])) << k;
                    EXPECT_EQ(facade.DichteDelen->Item(0)->Orientatie, row.Facade[k]) << k;
                    for (int t = 0; t < facade.TransparanteDelen->Count(); ++t)
                        EXPECT_EQ(facade.TransparanteDelen->Item(t)->Orientatie, row.Facade[k]) << k;
                    EXPECT_EQ(TransparentPart(project, kFacades[k], 0, p).Zonwering, row.Shading[k]) << k;
                }
                EXPECT_EQ(OpaquePart(project, kDakvlak, p).Orientatie, row.Roof);
                EXPECT_EQ(OpaquePart(project, kVloerBovenBuitenlucht, p).Orientatie, row.Roof);
                // Only the dwelling walls turn: the roof window keeps north whatever the option.
                EXPECT_EQ(TransparentPart(project, kDakvlak, 0, p).Orientatie, orNoord_0);  // the roof window stays
            });
    }
}

// Names a setter taking (option, package), the key of the own value that its last option reads,
// and the partitions that setter writes.
struct TRcRow {
    const char* Name;
    void (TRaveloProject::*Set)(int, int);
    const char* ValueKey;
    std::vector<int> Partitions;
};

// Each setter writes only the partitions in its list; the check below expects every other
// partition to keep its starting Rc.
const TRcRow kRcRows[] = {
    {"gevel", &TRaveloProject::SetRcGevel, "RcGevelValue", {kVoorgevel, kLinkergevel, kAchtergevel, kRechtergevel}},
    {"vloer", &TRaveloProject::SetRcVloer, "RcVloerValue", {kBeganeGrondvloer}},
    {"dak", &TRaveloProject::SetRcDak, "RcDakValue", {kDakvlak}},
};

// For the roof at option 2, the roof gets 4.5 while the facades and ground floor keep 3.5. The
// floor above outside air stays 0.
TEST(EnvelopeChoices, ThermalResistanceOfFacadesFloorAndRoof) {
    // Option index -> Rc; option 4 takes the own value 6.0 stored beforehand.
    const std::pair<int, double> options[] = {{0, 3.5}, {1, 4.0}, {2, 4.5}, {3, 5.0}, {4, 6.0}};
    for (const TRcRow& row : kRcRows) {
        for (const auto& [option, rc] : options) {
            SCOPED_TRACE(testing::Message() << row.Name << " option " << option);
            InEachPackage(
                NoSetup,
                [&](TRaveloProject& project, int p) {
                    // The own value is stored before the setter runs, because option 4 takes its
                    // Rc from this key.
                    project.SetFloatIndexValue(row.ValueKey, p, 6.0);
                    (project.*row.Set)(option, p);
                },
                [&](TRaveloProject& project, int p) {
                    // Every partition is checked, not only the chosen ones, so that writes outside
                    // the row's list are caught.
                    for (int n = 0; n < kPartitionCount; ++n) {
                        const bool chosen = std::count(row.Partitions.begin(), row.Partitions.end(), n) > 0;
                        // The floor above outside air never gets an Rc.
                        const double expected = chosen ? rc : n == kVloerBovenBuitenlucht ? 0.0 : 3.5;
                        EXPECT_EQ(OpaquePart(project, n, p).Rc, expected) << n;
                    }
                });
        }
    }
}

// Option 4 reads the 0.9 stored under "BeglazingValue" just before it. The first transparent part
// of the roof and of each facade takes the option's U. The second part on the front facade is the
// door, which stays at 2.0.
TEST(EnvelopeChoices, WindowUValueOnAllFiveWindowsNotOnTheDoor) {
    const std::pair<int, double> options[] = {{0, 1.8}, {1, 1.6}, {2, 1.4}, {3, 1.2}, {4, 0.9}};
    for (const auto& [option, u] : options) {
        SCOPED_TRACE(testing::Message() << "option " << option);
        InEachPackage(
            NoSetup,
            [&](TRaveloProject& project, int p) {
                project.SetFloatIndexValue("BeglazingValue", p, 0.9);
                project.SetGlasU(option, p);
            },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetGlasU(p), option);
                for (int n : {kDakvlak, kVoorgevel, kLinkergevel, kAchtergevel, kRechtergevel})
                    EXPECT_EQ(TransparentPart(project, n, 0, p).U, u) << n;
                EXPECT_EQ(TransparentPart(project, kVoorgevel, 1, p).U, 2.0);
            });
    }
}

// The setup puts the door on option 1 in both packages so that option 0 shows a change. Option 1
// gives 3.4 and option 0 gives 2.0, while the front window keeps 1.8, the U of glazing option 0
// above.
TEST(EnvelopeChoices, DoorGetsTheUValueOfItsOption) {
    const std::pair<int, double> options[] = {{1, 3.4}, {0, 2.0}};
    for (const auto& [option, u] : options) {
        InEachPackage(
            [](TRaveloProject& project) { project.SetDeur(1, 0), project.SetDeur(1, 1); },
            [&](TRaveloProject& project, int p) { project.SetDeur(option, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetDeur(p), option);
                EXPECT_EQ(TransparentPart(project, kVoorgevel, 1, p).U, u);
                EXPECT_EQ(TransparentPart(project, kVoorgevel, 0, p).U, 1.8);
            });
    }
}

// The roof window and the door start as automatic so the check can show that the setter leaves
// them alone. Option 1 puts manual shading on the rear and right facades only. In the default
// orientation those face south and west, as in the first orientation row.
TEST(EnvelopeChoices, SunShadingOnTheSunnyFacadeWindowsOnly) {
    const std::pair<int, std::array<TZonwering, 4>> options[] = {{0, {G, G, G, G}}, {1, {G, G, H, H}}};
    for (const auto& [option, shading] : options) {
        InEachPackage(
            [](TRaveloProject& project) {
                for (int p = 0; p < kPackageCount; ++p) {
                    TransparentPart(project, kDakvlak, 0, p).Zonwering = zwAutomatisch_1;
                    TransparentPart(project, kVoorgevel, 1, p).Zonwering = zwAutomatisch_1;
                }
            },
            [&](TRaveloProject& project, int p) { project.SetZonwering(option, p); },
            [&](TRaveloProject& project, int p) {
                for (int k = 0; k < 4; ++k) EXPECT_EQ(TransparentPart(project, kFacades[k], 0, p).Zonwering, shading[k]);
                EXPECT_EQ(TransparentPart(project, kDakvlak, 0, p).Zonwering, zwAutomatisch_1);
                EXPECT_EQ(TransparentPart(project, kVoorgevel, 1, p).Zonwering, zwAutomatisch_1);
            });
    }
}

// The setup sets the light mixed kind first, so that index 3 visibly keeps it instead of writing a
// kind of its own.
TEST(EnvelopeChoices, ThermalMassSetsTheConstructionKind) {
    // Index 3 is no option: the kind stays what it was.
    const std::pair<int, TBouwtype> options[] = {
        {0, btTraditGemengdZwaar_0}, {1, btGemengdLicht_1}, {2, btHoutskelet_2}, {3, btGemengdLicht_1}};
    for (const auto& [option, bouwtype] : options) {
        InEachPackage(
            [](TRaveloProject& project) {
                for (int p = 0; p < kPackageCount; ++p) project.Rekenzone(p).ThermCapaciteitData->Bouwtype = btGemengdLicht_1;
            },
            [&](TRaveloProject& project, int p) { project.SetThermisch(option, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetThermisch(p), option);
                EXPECT_EQ(project.Rekenzone(p).ThermCapaciteitData->Bouwtype, bouwtype);
                // After the setter the project also reports not editable.
                EXPECT_FALSE(project.GetEditable());
            });
    }
}

// The setup turns the default bridges off, sets qv10 to 0.99 and adds one item to both bridge
// lists of every partition. Each setter effect is then visible whichever option runs.
TEST(EnvelopeChoices, ThermalBridgesAlwaysDefaultDetailingDecidesAirTightness) {
    // Both options empty the bridge lists; reference details bring their own qv10 (0.42 for a
    // balanced terraced house), the default leaves qv10 alone.
    const std::tuple<int, bool, double> options[] = {{0, false, 0.99}, {1, true, 0.42}};
    for (const auto& [option, ownQv10, qv10] : options) {
        InEachPackage(
            [](TRaveloProject& project) {
                for (int p = 0; p < kPackageCount; ++p) {
                    project.Package(p).KoudebruggenForfaitair = false;
                    project.Rekenzone(p).VentilatieData->qv10Spec = 0.99;
                    for (int n = 0; n < kPartitionCount; ++n) {
                        project.Partition(n, p).KoudebruggenLD->Add()->Psi = 0.1;
                        project.Partition(n, p).KoudebruggenLS->Add()->Lengte = 3;
                    }
                }
            },
            [&](TRaveloProject& project, int p) { project.SetWarmteVerlies(option, p); },
            [&](TRaveloProject& project, int p) {
                EXPECT_EQ(project.GetWarmteVerlies(p), option);
                EXPECT_TRUE(project.Package(p).KoudebruggenForfaitair);
                for (int n = 0; n < kPartitionCount; ++n) {
                    EXPECT_EQ(project.Partition(n, p).KoudebruggenLD->Count(), 0) << n;
                    EXPECT_EQ(project.Partition(n, p).KoudebruggenLS->Count(), 0) << n;
                }
                // Only option 1 marks qv10 as an own value and overwrites it with 0.42; option 0
                // keeps the 0.99 from the setup.
                EXPECT_EQ(project.Rekenzone(p).VentilatieData->EigenWaardeqv10Spec, ownQv10);
                EXPECT_EQ(project.Rekenzone(p).VentilatieData->qv10Spec, qv10);
            });
    }
}

}  // namespace
}  // namespace ravelo
