// Flat-rate generator efficiencies: one row per table cell that a branch or a boundary selects.
//
// Worked rows that are not plain table reads:
//   residential soil heat pump, no T1414, <=30 °C, CSource 0.97: 4.0 × 0.97 = 3.88 -> step 0.05 -> 3.85
//   same with T1414: 4.55 × 0.97 = 4.4135, not truncated
//   residential groundwater heat pump, no T1414, 45-50 °C, CSource 1.1: 3.9 × 1.1 = 4.29 -> 4.25
//   residential outdoor air: never multiplied (CSource 0.5 leaves 3.5 / 3.65)
//   residential gas ground heat pump, 40-45 °C, CSource 1.03: 1.2 × 1.03 = 1.236 -> step 0.025 -> 1.225
//   residential gas outdoor-air heat pump, 50-55 °C: 1.0, CSource ignored, 1.0 on the grid
//   non-residential tables: never multiplied nor truncated (4.45 stays 4.45 with CSource 0.9)

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "calc/generator_efficiency.h"
#include "model/heating.h"
#include "model/project.h"

namespace ravelo {
namespace {

struct Rij {
    std::string naam;
    TSoortVerwSysteem soort;
    double verwacht;
    bool woon = true;
    bool eerste = true;
    bool lt = false;
    double csource = 1.0;
    TSubtypeVerwToestel subtype = stHR107_4;
    bool binnen = true;
    TBronWarmtePompWoon bronWoon = bwwBodem_0;
    TBronWarmtePompUbouw bronUbouw = bwuBodem_0;
    TAanvoertempWarmtePomp aanvoer = atKleinerGelijk30_0;
    bool t1414 = false;
    double eHchpTh = 0.0;
    bool nvn = false;
    friend void PrintTo(const Rij& r, std::ostream* os) { *os << r.naam; }
};

const Rij Rijen[] = {
    // Individual boilers: every column of the first, an inner and the last subtype, both levels.
    {.naam = "IndivConvEersteBinnen", .soort = svIndivCVsysteem_0, .verwacht = 0.75, .subtype = stConventioneel_0},
    {.naam = "IndivConvEersteBuitenLT", .soort = svIndivCVsysteem_0, .verwacht = 0.7, .lt = true,
     .subtype = stConventioneel_0, .binnen = false},
    {.naam = "IndivVRTweedeBuiten", .soort = svIndivCVsysteem_0, .verwacht = 0.75, .eerste = false,
     .subtype = stVR_1, .binnen = false},
    {.naam = "IndivHR100EersteBinnenLT", .soort = svIndivCVsysteem_0, .verwacht = 0.925, .lt = true,
     .subtype = stHR100_2},
    {.naam = "IndivHR100TweedeBinnenLT", .soort = svIndivCVsysteem_0, .verwacht = 0.9, .eerste = false, .lt = true,
     .subtype = stHR100_2},
    {.naam = "IndivHR104TweedeBuitenLT", .soort = svIndivCVsysteem_0, .verwacht = 0.875, .eerste = false,
     .lt = true, .subtype = stHR104_3, .binnen = false},
    {.naam = "IndivHR107EersteBinnen", .soort = svIndivCVsysteem_0, .verwacht = 0.95},
    {.naam = "IndivHR107EersteBinnenLT", .soort = svIndivCVsysteem_0, .verwacht = 0.975, .lt = true},
    {.naam = "IndivHR107EersteBuiten", .soort = svIndivCVsysteem_0, .verwacht = 0.9, .binnen = false},
    {.naam = "IndivHR107TweedeBinnen", .soort = svIndivCVsysteem_0, .verwacht = 0.9, .eerste = false},
    {.naam = "IndivHR107TweedeBinnenLT", .soort = svIndivCVsysteem_0, .verwacht = 0.95, .eerste = false,
     .lt = true},
    {.naam = "IndivHR107TweedeBuitenLT", .soort = svIndivCVsysteem_0, .verwacht = 0.9, .eerste = false, .lt = true,
     .binnen = false},
    // Collective boilers: neither position nor place counts.
    {.naam = "CollConv", .soort = svCollectiefCVsysteem_1, .verwacht = 0.7, .lt = true,
     .subtype = stConventioneel_0},
    {.naam = "CollHR104LTTweedeBuiten", .soort = svCollectiefCVsysteem_1, .verwacht = 0.9, .eerste = false,
     .lt = true, .subtype = stHR104_3, .binnen = false},
    {.naam = "CollHR104HT", .soort = svCollectiefCVsysteem_1, .verwacht = 0.875, .subtype = stHR104_3},
    {.naam = "CollHR107LT", .soort = svCollectiefCVsysteem_1, .verwacht = 0.925, .lt = true},
    // Fixed kinds.
    {.naam = "LokaalGasMetAfvoer", .soort = svLokaalGasMetAfvoer_2, .verwacht = 0.65, .lt = true},
    {.naam = "LokaalGasZonderAfvoer", .soort = svLokaalGasZonderAfvoer_3, .verwacht = 0.1},
    {.naam = "DirecteLuchtverwConv", .soort = svDirecteLuchtverw_4, .verwacht = 0.75, .eerste = false, .lt = true,
     .subtype = stConventioneel_0, .binnen = false},
    {.naam = "DirecteLuchtverwHR104", .soort = svDirecteLuchtverw_4, .verwacht = 0.925, .subtype = stHR104_3},
    {.naam = "Elektrisch", .soort = svLokaalCentraalElektr_5, .verwacht = 1.0, .woon = false},
    // Residential electric heat pumps.
    {.naam = "EWPWoonBodem30", .soort = svElektrWarmtepomp_6, .verwacht = 3.85, .csource = 0.97},
    {.naam = "EWPWoonBodem30T1414", .soort = svElektrWarmtepomp_6, .verwacht = 4.4135, .csource = 0.97,
     .t1414 = true},
    {.naam = "EWPWoonGrondwater50", .soort = svElektrWarmtepomp_6, .verwacht = 4.25, .csource = 1.1,
     .bronWoon = bwwGrondwater_1, .aanvoer = at45TotEnMet50_4},
    {.naam = "EWPWoonLucht40", .soort = svElektrWarmtepomp_6, .verwacht = 3.5, .csource = 0.5,
     .bronWoon = bwwBuitenlucht_2, .aanvoer = at35TotEnMet40_2},
    {.naam = "EWPWoonLucht40T1414", .soort = svElektrWarmtepomp_6, .verwacht = 3.65, .csource = 0.5,
     .bronWoon = bwwBuitenlucht_2, .aanvoer = at35TotEnMet40_2, .t1414 = true},
    {.naam = "EWPWoonBodem55GeenKolom", .soort = svElektrWarmtepomp_6, .verwacht = 0.0,
     .aanvoer = at50TotEnMet55_5},
    {.naam = "EWPWoonLucht55T1414GeenKolom", .soort = svElektrWarmtepomp_6, .verwacht = 0.0,
     .bronWoon = bwwBuitenlucht_2, .aanvoer = at50TotEnMet55_5, .t1414 = true},
    // Non-residential electric heat pumps read only their own source.
    {.naam = "EWPUtilRetour30", .soort = svElektrWarmtepomp_6, .verwacht = 6.6, .woon = false,
     .bronWoon = bwwGrondwater_1, .bronUbouw = bwuRetourlucht_2},
    {.naam = "EWPUtilAquifer35NietMaal", .soort = svElektrWarmtepomp_6, .verwacht = 4.45, .woon = false,
     .csource = 0.9, .bronUbouw = bwuGrondwAquifer_3, .aanvoer = at35TotEnMet40_2},
    {.naam = "EWPUtilBuitenlucht55", .soort = svElektrWarmtepomp_6, .verwacht = 2.8, .woon = false,
     .bronUbouw = bwuBuitenlucht_1, .aanvoer = at50TotEnMet55_5, .t1414 = true},
    {.naam = "EWPUtilOppervlaktewater55", .soort = svElektrWarmtepomp_6, .verwacht = 3.3, .woon = false,
     .bronUbouw = bwuOppervlaktewater_4, .aanvoer = at50TotEnMet55_5},
    // Gas-fired heat pumps.
    {.naam = "GWPWoonBodem45", .soort = svGasWarmtepomp_7, .verwacht = 1.225, .csource = 1.03,
     .aanvoer = at40TotEnMet45_3},
    {.naam = "GWPWoonGrondwater30", .soort = svGasWarmtepomp_7, .verwacht = 1.35, .bronWoon = bwwGrondwater_1},
    {.naam = "GWPWoonLucht55", .soort = svGasWarmtepomp_7, .verwacht = 1.0, .csource = 0.8,
     .bronWoon = bwwBuitenlucht_2, .aanvoer = at50TotEnMet55_5},
    {.naam = "GWPUtilRetour35", .soort = svGasWarmtepomp_7, .verwacht = 2.4, .woon = false, .csource = 0.8,
     .bronUbouw = bwuRetourlucht_2, .aanvoer = at35TotEnMet40_2},
    {.naam = "GWPUtilAquifer50", .soort = svGasWarmtepomp_7, .verwacht = 1.85, .woon = false,
     .bronUbouw = bwuGrondwAquifer_3, .aanvoer = at45TotEnMet50_4},
    {.naam = "GWPUtilOppervlaktewater55", .soort = svGasWarmtepomp_7, .verwacht = 1.7, .woon = false,
     .bronUbouw = bwuOppervlaktewater_4, .aanvoer = at50TotEnMet55_5},
    // Combined heat and power, external heat, declared generators.
    {.naam = "MicroWKKEigenWaarde", .soort = svMicroWKK_8, .verwacht = 0.83, .eHchpTh = 0.83},
    {.naam = "ExterneWarmteZonderNVN", .soort = svExterneWarmte_10, .verwacht = 1.0},
    {.naam = "ExterneWarmteMetNVN", .soort = svExterneWarmte_10, .verwacht = 1.27, .nvn = true},
    {.naam = "Kwaliteitsverklaring", .soort = svKwalVerkl_11, .verwacht = 0.0, .eHchpTh = 0.9},
};

class Opwekkingsrendement : public ::testing::TestWithParam<Rij> {};

TEST_P(Opwekkingsrendement, FlatRateValue) {
    const Rij& r = GetParam();
    TVerwarmingSysteemData systeem(nullptr);
    TVerwarmingsToestel& g = *systeem.VerwToestellenLijst->Item(0);
    g.SetSoortVerwSysteem(r.soort);  // heat pumps reset source and class: set them afterwards
    g.SubtypeVerwToestel = r.subtype;
    g.Binnen = r.binnen;
    g.BronWarmtePompWoon = r.bronWoon;
    g.BronWarmtePompUbouw = r.bronUbouw;
    g.AanvoertempWarmtePomp = r.aanvoer;
    g.VoldoetAanT1414 = r.t1414;
    g.eHchpTh = r.eHchpTh;
    TNVN7125 nvn(nullptr);
    nvn.BerekeningNVN7125 = r.nvn;
    nvn.NopwWarmtenet = 1.27;
    // Table values are exact decimals; only the multiplied cells carry rounding noise.
    EXPECT_NEAR(OpwekkingsrendementForfaitair(g, nvn, r.woon, r.csource, r.eerste, r.lt), r.verwacht, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tabel, Opwekkingsrendement, ::testing::ValuesIn(Rijen),
                         [](const auto& info) { return info.param.naam; });

// Combined heat and power: both efficiencies come from the power class and are written back.
TEST(OpwekkingsrendementWKK, WritesBothEfficienciesOfTheClass) {
    struct {
        TElektrVermogen klasse;
        bool na2006, lt;
        double el, th;
    } const rijen[] = {
        {ev2kWtot20kW_2, true, false, 0.28, 0.55},
        {ev2kWtot20kW_2, false, false, 0.26, 0.57},
        {ev20kWtot60kW_3, true, true, 0.3, 0.51},
        {ev60kWtot200kW_7, true, false, 0.3, 0.49},  // the last class, out of order in the enumeration
        {evKleinerGelijk2kW_0, false, true, 0.0, 0.0},
    };
    TNVN7125 nvn(nullptr);
    for (const auto& r : rijen) {
        TVerwarmingsToestel g(nullptr);
        g.SetSoortVerwSysteem(svWKK_9);
        g.ElektrVermogenWKK = r.klasse;
        g.bouwjaarWKKNa2006 = r.na2006;
        g.WKK_LT = r.lt;
        g.eHchpEl = g.eHchpTh = 0.99;  // stale values are replaced
        EXPECT_EQ(OpwekkingsrendementForfaitair(g, nvn, true, 1.0, true, false), r.th) << r.klasse;
        EXPECT_EQ(g.eHchpEl, r.el) << r.klasse;
        EXPECT_EQ(g.eHchpTh, r.th) << r.klasse;
    }
}

}  // namespace
}  // namespace ravelo
