// Emission and distribution of space heating, on small projects whose net demand is set directly.
//
// Tolerances: efficiencies are table values or two-decimal roundings (1e-12); energies in MJ
// to 1e-6 relative (quotients of whole MJ by such efficiencies).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "calc/driver.h"
#include "calc/heat_emission.h"
#include "installation_fixture.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Checks the heating emission and distribution calculation on a one-dwelling project from
// MaakWoning(100). Each test sets the monthly net demand QHnd with ZetMaanden and runs Reken,
// which calls BepaalLevering and then RekenAfgifteVerwarming. Result arrays share one layout:
// index 0 holds the year and 1..12 the months, so QHem[0] is checked as the sum of the monthly
// quotients. The emission efficiency nHem gives the emitted heat QHem, and the distribution
// efficiency nHdis then gives the distributed heat QHdis on the climate zone and its heating
// system, which also takes in air-handling heat QHAhu. Three parameterised suites walk table rows
// for emission, dwelling distribution and non-residential distribution, and the plain tests cover
// means, empty lists, buried pipes and repeated runs.
constexpr double Exact = 1e-12;

// Systeem, Klimzone and EersteAfgifte dereference list entries without checking list sizes, so the
// project must still have a heating system, the climate zone and a floor with an emitter; tests
// that clear these lists stop calling the helpers that need them.
TVerwarmingSysteemData& Systeem(TProjectData& p) { return *p.VerwSysLijst->Item(0); }
TKlimatiseringsZoneData& Klimzone(TProjectData& p, int i = 0) { return *p.KlimZoneLijst->Item(i); }
// Walks from the zone's heating data to the emission data, then to the first floor and its first
// emitter; that emitter is the one whose type and flags most tests change.
TAfgifteSysteem& EersteAfgifte(TRekenzone& zone) {
    return *zone.VerwarmingData->AfgifteData->Verdiepingen->Item(0)->AfgifteSysLijst->Item(0);
}

// Runs the delivery step before the emission and distribution step in one call; tests read
// VerwLevering afterwards (vlWoon_0, vlUtiliteit_1 or vlBeide_3) together with the distribution
// results.
void Reken(TProjectData& p) {
    BepaalLevering(p);
    RekenAfgifteVerwarming(p);
}

// ---------------------------------------------------------------------------------------------
// Emission

struct AfgifteRij {
    std::string naam;
    TAfgifteSysVerw type;
    // Together with type these pick the table entry whose value the row expects.
    bool kleinerDan8m, boven50;
    // Used both as the expected efficiency for January and the year, and as the divisor for the
    // expected emitted heat.
    double verwacht;
    // The defaults describe an individual dwelling system with control and without metering, for
    // which no correction applies; the collective rows switch individueel off.
    bool individueel = true, bemetering = false, regeling = true;
    bool utiliteit = false;
    double opgegeven = 0.95;  // stored efficiency, read for declared emitters only
    // Lets gtest print a failing row by its name instead of its raw bytes.
    friend void PrintTo(const AfgifteRij& r, std::ostream* os) { *os << r.naam; }
};

// Rows are positional aggregates in field order, so the flags after verwacht are individueel,
// bemetering, regeling, utiliteit and opgegeven, and a row ends where the defaults take over.
// KantoorCollectief has the same type and flags as the 0.72 row and only the use function differs,
// yet it expects 1.0.
const AfgifteRij AfgifteRijen[] = {
    {"Lokaal", asLokaal_0, true, false, 1.0},
    {"RadiatorWeinigGlas", asRadBuitenwKleiner25_2, true, true, 0.9},
    {"RadiatorVoorGlasHogeRuimte", asRadBuitenrZonderScherm_4, false, false, 0.75},
    {"VloerWeinigGlas", asVloerWandBuitenwKleiner25_7, true, false, 0.95},
    {"LuchtHogeRuimte", asLucht_9, false, true, 0.85},
    {"Kwaliteitsverklaring", asKwaliteit_10, false, true, 0.95, true, false, true, false, 0.97},
    // Collective, no metering, no individual control: (1.0 - 0.1) × 0.8.
    {"CollectiefZonderBemeteringEnRegeling", asRadBuitenwGrGelijk25_1, true, false, 0.72, false, false, false},
    {"CollectiefMetBemeteringZonderRegeling", asRadBuitenwGrGelijk25_1, true, false, 0.8, false, true, false},
    {"CollectiefZonderBemeteringMetRegeling", asRadBuitenwGrGelijk25_1, true, true, 0.85, false, false, true},
    {"IndividueelZonderRegeling", asVloerWandBinnenw_8, true, true, 0.8, true, false, false},
    // Declared 0.97 -> 0.95, then (0.95 - 0.1) × 0.8 = 0.68.
    {"KwaliteitCollectief", asKwaliteit_10, true, true, 0.68, false, false, false, false, 0.97},
    // The corrections are for dwellings only.
    {"KantoorCollectief", asRadBuitenwGrGelijk25_1, true, false, 1.0, false, false, false, true},
};

class Afgifte : public ::testing::TestWithParam<AfgifteRij> {};

TEST_P(Afgifte, EfficiencyOfTheZoneAndItsEmission) {
    const AfgifteRij& r = GetParam();
    auto project = MaakWoning(100);
    TRekenzone& zone = Rekenzone(*project);
    // Switching the first use function to an office is what removes the dwelling-only corrections
    // in KantoorCollectief.
    if (r.utiliteit) zone.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    TVerwarmingSysteemData& s = Systeem(*project);
    s.IndivdueelSys = r.individueel;
    s.IndivBemetering = r.bemetering;
    s.IndividueleRegeling = r.regeling;
    TAfgifteSysteem& a = EersteAfgifte(zone);
    a.AfgifteType = r.type;
    a.KleinerDan8m = r.kleinerDan8m;
    a.TEmAvgGroterDan50 = r.boven50;
    // Written for every row but read only by the asKwaliteit_10 rows; the field is checked again
    // after the run because the calculation writes the efficiency it used back into it.
    a.nHemAfgSys = r.opgegeven;
    // 1000, 800 and 1200 MJ in January, February and December make 3000 MJ for the year; with 0.9
    // that is 1111.11 MJ emitted in January and 3333.33 MJ in the year.
    ZetMaanden(zone.VerwarmingData->QHnd, {1000, 800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1200});

    Reken(*project);

    // nHem holds one value for every month, so index 1 and index 0 must both equal the row's
    // value.
    const double n = zone.VerwarmingData->AfgifteData->nHem[1];
    EXPECT_NEAR(n, r.verwacht, Exact);
    EXPECT_NEAR(zone.VerwarmingData->AfgifteData->nHem[0], r.verwacht, Exact);
    EXPECT_NEAR(zone.VerwarmingData->QHem[1], 1000 / r.verwacht, 1e-9);
    // A month without demand emits nothing, whatever the efficiency.
    EXPECT_EQ(zone.VerwarmingData->QHem[3], 0.0);
    EXPECT_NEAR(zone.VerwarmingData->QHem[0], 3000 / r.verwacht, 1e-9);
    // A declared efficiency keeps its truncated value; the others show the value used.
    EXPECT_NEAR(a.nHemAfgSys, r.type == asKwaliteit_10 ? 0.95 : r.verwacht, Exact);
}

// Each instance is named after naam, which gtest accepts only if it is unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rijen, Afgifte, ::testing::ValuesIn(AfgifteRijen),
                         [](const auto& info) { return info.param.naam; });

TEST(AfgifteVerwarming, MeanOverSystemsAndFloorsTruncatedToHundredths) {
    auto project = MaakWoning(100);
    TRekenzone& zone = Rekenzone(*project);
    TAfgifteVerwPerVerdiepingLijst& verdiepingen = *zone.VerwarmingData->AfgifteData->Verdiepingen;
    // Floor 1: 1.0, 0.95 and 0.85 (mean 0.933333); floor 2: 0.9. Zone: 0.916667 -> 0.91.
    auto zet = [](TAfgifteSysteem& a, TAfgifteSysVerw type, bool boven50) {
        a.AfgifteType = type;
        a.KleinerDan8m = true;
        a.TEmAvgGroterDan50 = boven50;
    };
    TAfgifteVerwPerVerdiepingData& eerste = *verdiepingen.Item(0);
    zet(*eerste.AfgifteSysLijst->Item(0), asLokaal_0, false);
    // Add appends to the same floor, and the floor mean is taken over all three emitters.
    zet(*eerste.AfgifteSysLijst->Add(), asRadBuitenwKleiner25_2, false);
    zet(*eerste.AfgifteSysLijst->Add(), asRadBuitenrZonderScherm_4, true);
    // Item(0) is used right after Add, so a newly added floor is expected to come with one
    // emitter.
    TAfgifteVerwPerVerdiepingData& tweede = *verdiepingen.Add();
    zet(*tweede.AfgifteSysLijst->Item(0), asRadBuitenrZonderScherm_4, false);
    ZetMaanden(zone.VerwarmingData->QHnd, {910, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    Reken(*project);

    // The floor mean is not rounded: 2.8 / 3 is compared to 1e-12.
    EXPECT_NEAR(eerste.nHemPerVerd, 2.8 / 3, 1e-12);
    EXPECT_NEAR(tweede.nHemPerVerd, 0.9, Exact);
    // The zone averages the two floor means, not the four emitters: a plain mean of 1.0, 0.95,
    // 0.85 and 0.9 is 0.925, which would give 0.92 and 989.13 MJ. Rounding 0.916667 to nearest
    // would also give 0.92, so the expected 0.91 shows truncation.
    EXPECT_NEAR(zone.VerwarmingData->AfgifteData->nHem[5], 0.91, Exact);
    EXPECT_NEAR(zone.VerwarmingData->QHem[1], 1000.0, 1e-9);
}

// Means over nothing are 0: no emission efficiency, so no emitted heat.
TEST(AfgifteVerwarming, FloorWithoutEmittersCountsZero) {
    auto project = MaakWoning(100);
    TRekenzone& zone = Rekenzone(*project);
    TAfgifteVerwPerVerdiepingLijst& verdiepingen = *zone.VerwarmingData->AfgifteData->Verdiepingen;
    // The floor stays but loses its emitters; the 0.5 set next must be overwritten with 0 rather
    // than kept from before.
    verdiepingen.Item(0)->AfgifteSysLijst->Clear();
    verdiepingen.Item(0)->nHemPerVerd = 0.5;
    ZetMaanden(zone.VerwarmingData->QHnd, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    Reken(*project);
    EXPECT_EQ(verdiepingen.Item(0)->nHemPerVerd, 0.0);
    EXPECT_EQ(zone.VerwarmingData->AfgifteData->nHem[1], 0.0);
    // With efficiency 0 the emitted heat is 0, not 1000 divided by zero.
    EXPECT_EQ(zone.VerwarmingData->QHem[1], 0.0);

    // With no floors at all the zone mean is over nothing, and the system's year total must still
    // come out as 0.
    verdiepingen.Clear();
    Reken(*project);
    EXPECT_EQ(zone.VerwarmingData->AfgifteData->nHem[1], 0.0);
    EXPECT_EQ(Systeem(*project).QHdis[0], 0.0);
}

TEST(AfgifteVerwarming, AirHandlingHeatFollowsItsShareAndAddsToTheDistributedHeat) {
    auto project = MaakWoning(100);
    TRekenzone& zone = Rekenzone(*project);
    TVerwarmingData& v = *zone.VerwarmingData;
    EersteAfgifte(zone).AfgifteType = asLokaal_0;  // 1.0
    ZetMaanden(v.QHnd, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 500});
    ZetMaanden(v.LBK->QHnd, {400, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100});
    // fHnd is nonzero only in January, February and December, so only those months carry
    // air-handling heat; February has no zone demand but still gets 300 MJ of it.
    ZetMaanden(v.fHnd, {0.5, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.25});

    Reken(*project);

    // QHAhu = LBK.QHnd × fHnd: 200, 300, 25; the year is the sum of the months.
    EXPECT_NEAR(v.QHAhu[1], 200.0, 1e-9);
    EXPECT_NEAR(v.QHAhu[2], 300.0, 1e-9);
    EXPECT_NEAR(v.QHAhu[0], 525.0, 1e-9);
    // Dwelling distribution without losses: QHdis = QHem + QHAhu.
    const TVerwarmingSysteemData& s = Systeem(*project);
    // January: 1000 / 1.0 + 200 = 1200 MJ; December: 500 + 25 = 525 MJ; year: 1500 + 525 = 2025
    // MJ.
    EXPECT_NEAR(s.QHdis[1], 1200.0, 1e-9);
    EXPECT_NEAR(s.QHdis[12], 525.0, 1e-9);
    EXPECT_NEAR(s.QHdis[0], 2025.0, 1e-9);
    // With one climate zone on the system, the zone total equals the system total.
    EXPECT_NEAR(Klimzone(*project).QHdis[0], 2025.0, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// Internal distribution of dwelling systems: h = o × t − b

struct WoningRij {
    std::string naam;
    // Expected nHdis for every month, from h = o × t − b with the flags below.
    double verwacht;
    // With all defaults the system is water-based, high-temperature, individual and has no loss
    // features, which GeenVerliezen expects at 1.0.
    TWarmteKoudeTransport transport = wktWater_0;
    TTemperatuurNiveau niveau = tnHT_1;
    bool individueel = true;
    bool verdeler = false, kanaalGeisoleerd = false, kanaalOngeisoleerd = false;
    bool kruipGeisoleerd = false, kruipOngeisoleerd = false, binnenGeisoleerd = false, binnenOngeisoleerd = false;
    bool buffervat = false;
    friend void PrintTo(const WoningRij& r, std::ostream* os) { *os << r.naam; }
};

// Designated initializers must follow WoningRij's field order, so new rows keep naam, verwacht,
// transport, niveau, individueel and then the flags in that order. Buffervat alone gives 1 × 1 −
// 0.03 = 0.97, the same 0.03 subtracted in Alles.
const WoningRij WoningRijen[] = {
    {.naam = "GeenVerliezen", .verwacht = 1.0},
    {.naam = "Buffervat", .verwacht = 0.97, .buffervat = true},
    {.naam = "OngeisoleerdeVerdelerHT", .verwacht = 0.95, .verdeler = true},
    {.naam = "OngeisoleerdeVerdelerLT", .verwacht = 1.0, .niveau = tnLT_0, .verdeler = true},
    {.naam = "OngeisoleerdeVerdelerLucht", .verwacht = 1.0, .transport = wktLucht_2, .verdeler = true},
    {.naam = "KanalenGeisoleerd", .verwacht = 0.95, .transport = wktLucht_2, .kanaalGeisoleerd = true},
    {.naam = "KanalenBeide", .verwacht = 0.8, .transport = wktWaterEnLucht_1, .kanaalGeisoleerd = true,
     .kanaalOngeisoleerd = true},
    {.naam = "KanalenWater", .verwacht = 1.0, .kanaalOngeisoleerd = true},
    {.naam = "KanalenCollectief", .verwacht = 1.0, .transport = wktLucht_2, .individueel = false,
     .kanaalOngeisoleerd = true},
    {.naam = "KruipruimteGeisoleerdHT", .verwacht = 0.95, .kruipGeisoleerd = true},
    {.naam = "KruipruimteGeisoleerdLT", .verwacht = 1.0, .niveau = tnLT_0, .kruipGeisoleerd = true},
    {.naam = "KruipruimteOngeisoleerdLT", .verwacht = 0.9, .niveau = tnLT_0, .kruipOngeisoleerd = true},
    {.naam = "KruipruimteBeideHT", .verwacht = 0.85, .kruipGeisoleerd = true, .kruipOngeisoleerd = true},
    {.naam = "KruipruimteLucht", .verwacht = 1.0, .transport = wktLucht_2, .kruipOngeisoleerd = true},
    {.naam = "KruipruimteCollectief", .verwacht = 1.0, .individueel = false, .kruipOngeisoleerd = true},
    {.naam = "BinnenGeisoleerdCollectief", .verwacht = 0.95, .individueel = false, .binnenGeisoleerd = true},
    {.naam = "BinnenOngeisoleerdCollectiefLT", .verwacht = 0.9, .niveau = tnLT_0, .individueel = false,
     .binnenOngeisoleerd = true},
    {.naam = "BinnenIndividueel", .verwacht = 1.0, .binnenOngeisoleerd = true},
    // 0.95 × 0.85 − 0.03
    {.naam = "Alles", .verwacht = 0.7775, .verdeler = true, .kruipOngeisoleerd = true, .buffervat = true},
};

class WoningDistributie : public ::testing::TestWithParam<WoningRij> {};

TEST_P(WoningDistributie, EfficiencyAndDistributedHeat) {
    const WoningRij& r = GetParam();
    auto project = MaakWoning(100);
    TRekenzone& zone = Rekenzone(*project);
    EersteAfgifte(zone).AfgifteType = asLokaal_0;
    // Transport is set on the climate zone, not the system; with air transport a bare distributor
    // or bare crawl-space pipes cost nothing (OngeisoleerdeVerdelerLucht and KruipruimteLucht stay
    // 1.0).
    Klimzone(*project).KeuzeWarmtetransport = r.transport;
    TVerwarmingSysteemData& s = Systeem(*project);
    s.TemperatuurNiveau = r.niveau;
    // Collective rows differ: bare crawl-space pipes count 1.0 there, while pipes inside an
    // unheated space count only for collective systems (0.95 and 0.9, against 1.0 for
    // BinnenIndividueel).
    s.IndivdueelSys = r.individueel;
    s.IndivBemetering = true;  // keeps the emission at 1.0 for collective rows
    s.OngeisoleerdeVerdelerVerzamelaar = r.verdeler;
    s.InblGevelGeisoleerdeKanalen = r.kanaalGeisoleerd;
    s.InblGevelOngeisoleerdeKanalen = r.kanaalOngeisoleerd;
    s.GeisoleerdeLeidingenKruipruimte = r.kruipGeisoleerd;
    s.OngeisoleerdeLeidingenKruipruimte = r.kruipOngeisoleerd;
    s.GeisoleerdeLeidingenBinnenOnverwRuimte = r.binnenGeisoleerd;
    s.OngeisoleerdeLeidingenBinnenOnverwRuimte = r.binnenOngeisoleerd;
    s.BuffervatBuitenVerwRuimte = r.buffervat;
    ZetMaanden(zone.VerwarmingData->QHnd, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    Reken(*project);

    const TKlimatiseringsZoneData& k = Klimzone(*project);
    // Only a dwelling zone is served, so the delivery is vlWoon_0 and the dwelling rules apply.
    EXPECT_EQ(s.VerwLevering, vlWoon_0);
    // Every month carries the same value, including the months without demand.
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(k.nHdis[m], r.verwacht, Exact) << m;
    // These flags leave the cooling distribution alone, so nCdis stays 1.0.
    EXPECT_NEAR(k.nCdis[0], 1.0, Exact);
    // For Alles: 1000 / 0.7775 = 1286.17 MJ in January, for the zone and, as the only zone, for
    // the system's year.
    EXPECT_NEAR(k.QHdis[1], 1000 / r.verwacht, 1e-9);
    EXPECT_NEAR(s.QHdis[0], 1000 / r.verwacht, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rijen, WoningDistributie, ::testing::ValuesIn(WoningRijen),
                         [](const auto& info) { return info.param.naam; });

// ---------------------------------------------------------------------------------------------
// Distribution of systems that serve non-residential zones: loss factors e (heat), d (cold)

struct UtiliteitRij {
    std::string naam;
    TWarmteKoudeTransport warmte;
    // koeling decides whether a cooling system is attached; without one koude is still written to
    // the zone, but the rows expect c to be 1.0.
    bool koeling;
    TWarmteKoudeTransport koude;
    // regeling, geisoleerd and koelmiddel go to the heating system; koelmiddelKoelsys goes to the
    // added cooling system.
    bool regeling, geisoleerd, koelmiddel, koelmiddelKoelsys;
    double h, c;  // 1 / (1 + e) and 1 / (1 + d), two decimals
    friend void PrintTo(const UtiliteitRij& r, std::ostream* os) { *os << r.naam; }
};

const UtiliteitRij UtiliteitRijen[] = {
    // e 0.09: 1/1.09 = 0.917 -> 0.92; d 0.06: 1/1.06 = 0.943 -> 0.94
    {"LuchtKoelingWaterGeisoleerd", wktLucht_2, true, wktWater_0, true, true, false, false, 0.92, 0.94},
    // d 0.05 with a coolant in the cooling system: 1/1.05 = 0.952 -> 0.95
    {"LuchtKoelingWaterKoelmiddel", wktMengenLucht_4, true, wktWater_0, false, false, false, true, 0.88, 0.95},
    // e 0.0 (R, I, coolant with water heating)
    {"WaterZonderKoelingAllesMetKoelmiddel", wktWater_0, false, wktLokaal_3, true, true, true, false, 1.0, 1.0},
    // e 0.33: 1/1.33 = 0.752 -> 0.75
    {"WaterZonderKoelingNiets", wktWater_0, false, wktLokaal_3, false, false, false, false, 0.75, 1.0},
    // the coolant counts only with water (not water and air) heating: e 0.13 -> 0.88; d 0.06
    {"WaterEnLuchtKoelingWaterEnLucht", wktWaterEnLucht_1, true, wktWaterEnLucht_1, false, true, true, true, 0.88,
     0.94},
    // e 0.05 (coolant): 1/1.05 -> 0.95; d 0.07: 1/1.07 = 0.935 -> 0.93
    {"WaterKoelingWaterEnLuchtKoelmiddel", wktWater_0, true, wktWaterEnLucht_1, false, true, true, false, 0.95,
     0.93},
    // e 0.17: 1/1.17 = 0.855 -> 0.85; d 0.06
    {"WaterKoelingLuchtGeenRegeling", wktWater_0, true, wktLucht_2, false, true, true, false, 0.85, 0.94},
    // e 0.26: 1/1.26 = 0.794 -> 0.79; d 0.06
    {"WaterKoelingWaterNiets", wktWater_0, true, wktWater_0, false, false, false, false, 0.79, 0.94},
    // e 0.43: 1/1.43 = 0.699 -> 0.70; d 0.01: 1/1.01 = 0.990 -> 0.99
    {"LuchtKoelingLuchtNiets", wktLucht_2, true, wktLucht_2, false, false, false, false, 0.7, 0.99},
    {"LuchtKoelingMengenluchtGeenVerlies", wktLucht_2, true, wktMengenLucht_4, true, true, false, false, 1.0, 1.0},
    // e 0.34: 1/1.34 = 0.746 -> 0.75; no cooling: c 1.0
    {"LuchtZonderKoelingGeenRegeling", wktLucht_2, false, wktWater_0, false, true, false, false, 0.75, 1.0},
    {"LokaalMetKoeling", wktLokaal_3, true, wktLucht_2, false, false, false, false, 1.0, 1.0},
    // Without a row in the table: no losses for heat nor cold.
    {"WaterKoelingLokaalGeenRij", wktWater_0, true, wktLokaal_3, false, false, false, false, 1.0, 1.0},
    {"WaterKoelingMengenluchtGeenRij", wktWaterEnLucht_1, true, wktMengenLucht_4, false, false, false, false, 1.0,
     1.0},
    {"LuchtKoelingLokaalGeenRij", wktLucht_2, true, wktLokaal_3, false, false, false, false, 1.0, 1.0},
};

class UtiliteitDistributie : public ::testing::TestWithParam<UtiliteitRij> {};

TEST_P(UtiliteitDistributie, LossFactorsFromTheTable) {
    const UtiliteitRij& r = GetParam();
    auto project = MaakWoning(100);
    TRekenzone& zone = Rekenzone(*project);
    // An office use function on the only zone leaves the system serving non-residential zones
    // only, checked below as vlUtiliteit_1.
    zone.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    EersteAfgifte(zone).AfgifteType = asLokaal_0;
    TKlimatiseringsZoneData& k = Klimzone(*project);
    k.KeuzeWarmtetransport = r.warmte;
    k.KeuzeKoudetransport = r.koude;
    if (r.koeling) {
        // The cooling system is created on the project and then linked to the zone; rows without
        // koeling leave the zone without one.
        TKoelSysteemData* koelsys = project->KoelSysLijst->Add();
        koelsys->Koelmiddel = r.koelmiddelKoelsys;
        k.SetKoelSys(koelsys);
    }
    TVerwarmingSysteemData& s = Systeem(*project);
    s.IndividueleRegeling = r.regeling;
    s.GeisoleerdeLeidingen = r.geisoleerd;
    s.Koelmiddel = r.koelmiddel;
    ZetMaanden(zone.VerwarmingData->QHnd, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    Reken(*project);

    EXPECT_EQ(s.VerwLevering, vlUtiliteit_1);
    EXPECT_NEAR(k.nHdis[1], r.h, Exact);
    EXPECT_NEAR(k.nHdis[12], r.h, Exact);
    // Cold losses are checked for the year and every month; heat losses only for January and
    // December.
    for (int m = 0; m <= 12; ++m) EXPECT_NEAR(k.nCdis[m], r.c, Exact) << m;
    // For example, WaterZonderKoelingNiets gives 1000 / 0.75 = 1333.33 MJ.
    EXPECT_NEAR(s.QHdis[1], 1000 / r.h, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rijen, UtiliteitDistributie, ::testing::ValuesIn(UtiliteitRijen),
                         [](const auto& info) { return info.param.naam; });

TEST(AfgifteVerwarming, SystemForDwellingsAndOfficesUsesTheLossTableInEveryZone) {
    auto project = MaakWoning(100);
    TKlimatiseringsZoneData& woning = Klimzone(*project);
    woning.KeuzeWarmtetransport = wktLucht_2;
    EersteAfgifte(Rekenzone(*project)).AfgifteType = asLokaal_0;
    // The second climate zone keeps the first heating system and gets an office use function
    // below, so that system serves both kinds of zone and the delivery becomes vlBeide_3.
    TKlimatiseringsZoneData& kantoor = *project->AddKlimZone();
    kantoor.KeuzeWarmtetransport = wktWater_0;
    TRekenzone& kantoorzone = *kantoor.RekenzoneLijst->Item(0);
    kantoorzone.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    kantoorzone.GebrFuncLijst->Item(0)->Ag = 50;
    EersteAfgifte(kantoorzone).AfgifteType = asLokaal_0;
    ZetMaanden(Rekenzone(*project).VerwarmingData->QHnd, {920, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ZetMaanden(kantoorzone.VerwarmingData->QHnd, {750, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // A second system on a climate zone of its own is not added in.
    TVerwarmingSysteemData* ander = project->AddVerwSys();
    TKlimatiseringsZoneData& derde = *project->AddKlimZone();
    derde.SetVerwSys(ander);
    // With the default emission of 0.95 and no losses this zone's system should reach 5000 / 0.95
    // = 5263.16 MJ.
    ZetMaanden(derde.RekenzoneLijst->Item(0)->VerwarmingData->QHnd, {5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    Reken(*project);

    const TVerwarmingSysteemData& s = Systeem(*project);
    EXPECT_EQ(s.VerwLevering, vlBeide_3);
    // Dwelling zone, air heating, no cooling, individual control, bare pipes: e 0.08 -> h 0.93;
    // office zone, water heating, no cooling: e 0.18 -> 1/1.18 = 0.847 -> h 0.85.
    EXPECT_NEAR(woning.nHdis[1], 0.93, Exact);
    EXPECT_NEAR(kantoor.nHdis[1], 0.85, Exact);
    EXPECT_NEAR(woning.QHdis[1], 920 / 0.93, 1e-9);
    EXPECT_NEAR(kantoor.QHdis[1], 750 / 0.85, 1e-9);
    // 920 / 0.93 + 750 / 0.85 = 989.25 + 882.35 = 1871.60 MJ; with demand only in January the year
    // equals January.
    EXPECT_NEAR(s.QHdis[1], 920 / 0.93 + 750 / 0.85, 1e-9);
    EXPECT_NEAR(s.QHdis[0], s.QHdis[1], 1e-9);
    // The other system's zone; with emission 0.95 (default radiators) and no losses.
    EXPECT_NEAR(ander->QHdis[0], 5000 / 0.95, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// External distribution of building-bound heat

// One buried pipe part: L 100 m, insulation 0.1 m over pipe 0.05 m, lambda 0.03 and ground 2.0
// W/(m·K), depth 1 m, fx 1:
//   ln 2 / (2π 0.03) = 3.677260, ln 40 / (2π 2) = 0.293552, H = 100 / 3.970812 = 25.183768 W/K
//   Σ (θw − Te) tMaand = 905.43744 K·Ms, so L = 22802.33 MJ
// Demand 40000 MJ (emission 1.0, h 1.0): x = 40000 / 62802.33 = 0.6369 -> 0.6 (steps of 0.05).
TVerwLeidingdeel& ZetLeiding(TVerwarmingSysteemData& s) {
    // Appends one pipe part with the geometry of the worked example and returns it, so a caller
    // can change a single field of an otherwise valid part.
    TVerwLeidingdeel& l = *s.LeidingDelenLijst->Add();
    l.Lj = 100;
    l.Duj_diameterisolatie = 0.1;
    l.duj_diameterleiding = 0.05;
    l.lambdaKj = 0.03;
    l.lambdaGj = 2.0;
    l.hj = 1.0;
    l.fxj = 1.0;
    return l;
}

TEST(AfgifteVerwarming, BuildingBoundHeatThroughBuriedPipes) {
    struct {
        const char* naam;
        bool forfaitair;
        bool leiding;
        std::array<double, 12> vraag;
        // Expected distribution efficiency for every month of the row.
        double x;
    } const rijen[] = {
        {"forfaitair", true, true, {10000, 8000, 6000, 2000, 0, 0, 0, 0, 0, 2000, 5000, 7000}, 0.75},
        {"berekend", false, true, {10000, 8000, 6000, 2000, 0, 0, 0, 0, 0, 2000, 5000, 7000}, 0.6},
        // No demand: x would be 0 or 0/0; nothing is distributed.
        {"zonder vraag", false, true, {}, 0.0},
        {"zonder vraag en leidingen", false, false, {}, 0.0},
    };
    // Each row builds a fresh project, so rows share no stored results.
    for (const auto& r : rijen) {
        auto project = MaakWoning(100);
        TRekenzone& zone = Rekenzone(*project);
        EersteAfgifte(zone).AfgifteType = asLokaal_0;
        TVerwarmingSysteemData& s = Systeem(*project);
        // With GebouwGebondenWarmte set, the rows expect x either from the pipe losses (berekend)
        // or as the fixed 0.75 (forfaitair), as ExtDistrForfaitair selects.
        s.GebouwGebondenWarmte = true;
        s.ExtDistrForfaitair = r.forfaitair;
        if (r.leiding) ZetLeiding(s);
        // The demand sums to 40000 MJ; in the rows without demand every month stays 0.
        ZetMaanden(zone.VerwarmingData->QHnd, r.vraag);

        Reken(*project);

        const TKlimatiseringsZoneData& k = Klimzone(*project);
        for (int m = 1; m <= 12; ++m) {
            // The worked 0.6369 lies nearer 0.65, yet 0.6 is expected, so x goes down to the step
            // below.
            EXPECT_NEAR(k.nHdis[m], r.x, Exact) << r.naam << " " << m;
            // Forfaitair January: 10000 / 0.75 = 13333.33 MJ; without demand the expected heat is
            // 0 rather than a quotient by 0.
            const double verwacht = r.x > 0 ? r.vraag[static_cast<std::size_t>(m - 1)] / r.x : 0.0;
            EXPECT_NEAR(k.QHdis[m], verwacht, 1e-9) << r.naam << " " << m;
            // The system's months must stay finite, so x = 0 must not yield an infinity or NaN
            // there.
            EXPECT_TRUE(std::isfinite(s.QHdis[m])) << r.naam;
        }
        // The calculated row gives 40000 / 0.6 = 66666.67 MJ for the year.
        EXPECT_NEAR(s.QHdis[0], r.x > 0 ? 40000 / r.x : 0.0, 1e-8) << r.naam;
    }
}

TEST(AfgifteVerwarming, PipePartsWithoutAGeometryAddNoLoss) {
    auto project = MaakWoning(100);
    TRekenzone& zone = Rekenzone(*project);
    EersteAfgifte(zone).AfgifteType = asLokaal_0;
    TVerwarmingSysteemData& s = Systeem(*project);
    s.GebouwGebondenWarmte = true;
    s.ExtDistrForfaitair = false;
    ZetLeiding(s);
    s.LeidingDelenLijst->Add();  // all zero: no logarithm, no resistance
    // A zero ground conductivity would put a zero into the denominator of the ground term, and fxj
    // is 0 in the next part; neither part may change the loss.
    ZetLeiding(s).lambdaGj = 0.0;
    ZetLeiding(s).fxj = 0.0;
    ZetMaanden(zone.VerwarmingData->QHnd, {10000, 8000, 6000, 2000, 0, 0, 0, 0, 0, 2000, 5000, 7000});

    Reken(*project);

    // As with the one valid part alone.
    EXPECT_NEAR(Klimzone(*project).nHdis[1], 0.6, Exact);
    // The year is still 40000 / 0.6 = 66666.67 MJ.
    EXPECT_NEAR(s.QHdis[0], 40000 / 0.6, 1e-8);
}

// ---------------------------------------------------------------------------------------------

TEST(AfgifteVerwarming, DeclaredEmissionOfACollectiveDwellingSystemIsStableOverRuns) {
    auto project = MaakWoning(100);
    TRekenzone& zone = Rekenzone(*project);
    TVerwarmingSysteemData& s = Systeem(*project);
    // A collective system without individual control, so the dwelling corrections apply to the
    // declared value.
    s.IndivdueelSys = false;
    s.IndividueleRegeling = false;
    TAfgifteSysteem& a = EersteAfgifte(zone);
    a.AfgifteType = asKwaliteit_10;
    a.nHemAfgSys = 0.97;
    ZetMaanden(zone.VerwarmingData->QHnd, {680, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The first run writes 0.95 back into nHemAfgSys, and the second run starts from that stored
    // value and must give 0.68 again, so the corrections must not stack.
    for (int keer = 0; keer < 2; ++keer) {
        Reken(*project);
        EXPECT_NEAR(zone.VerwarmingData->AfgifteData->nHem[1], 0.68, Exact) << keer;
        // 680 / 0.68 = 1000 MJ on both runs.
        EXPECT_NEAR(zone.VerwarmingData->QHem[1], 1000.0, 1e-9) << keer;
    }
}

TEST(AfgifteVerwarming, ZoneWithoutUseFunctionsIsSkipped) {
    auto project = MaakWoning(100);
    // A second calculation zone on the dwelling's climate zone; clearing its use functions is what
    // gets it skipped.
    TRekenzone& leeg = *Klimzone(*project).AddRekenzone();
    leeg.GebrFuncLijst->Clear();
    // Results of an earlier calculation, from before its use functions were removed.
    leeg.VerwarmingData->QHem[1] = 77;
    leeg.VerwarmingData->QHAhu[1] = 5;
    ZetMaanden(Rekenzone(*project).VerwarmingData->QHnd, {950, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    Reken(*project);

    // Skipped means untouched: the stale 77 is neither recomputed nor reset.
    EXPECT_EQ(leeg.VerwarmingData->QHem[1], 77.0);
    // Only the dwelling's heat is distributed: 950 / 0.95 = 1000 MJ, not 1000 + 77 + 5.
    EXPECT_NEAR(Klimzone(*project).QHdis[1], 1000.0, 1e-9);
    EXPECT_NEAR(Systeem(*project).QHdis[1], 1000.0, 1e-9);
    EXPECT_NEAR(Systeem(*project).QHdis[0], 1000.0, 1e-9);
}

}  // namespace
}  // namespace ravelo
