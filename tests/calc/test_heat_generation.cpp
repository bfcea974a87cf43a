// Heat generation: efficiencies, shares, energy and auxiliary energy of heating systems, on a
// dwelling whose distributed heat is set directly.
//
// Tolerances: efficiencies and shares 1e-12 (table values and their interpolation); energies in
// MJ 1e-9 relative to their size.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "calc/climate.h"
#include "calc/driver.h"
#include "calc/heat_generation.h"
#include "installation_fixture.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Absolute tolerance for efficiencies, shares and power ratios; every expectation with this bound
// compares values that come from tables or from a few products of them.
constexpr double Exact = 1e-12;

// 20 000 MJ a year: PHem = 5.
constexpr std::array<double, 12> Warmte = {4000, 3500, 3000, 1500, 500, 0, 0, 0, 500, 1500, 2500, 3000};

// A dwelling project with one heating system that the tests edit in place; each test or table row
// builds a new one, so no result carries over between cases.
struct Woning {
    // The pump tests expect a main-pump area of 120 m² from this project, which is the floor area
    // passed here.
    std::unique_ptr<TProjectData> project = MaakWoning(120);
    // Bound during construction, so it depends on project being declared first; the reference
    // stays valid only while project owns the heating system list.
    TVerwarmingSysteemData& s = *project->VerwSysLijst->Item(0);

    // Generator i and its auxiliary-energy record i (Hulp) are paired by index; after
    // AddVerwToestel, both index 1 entries exist.
    TVerwarmingsToestel& Toestel(int i) { return *s.VerwToestellenLijst->Item(i); }
    THulpenergieVerwToestelData& Hulp(int i) { return *s.HulpenergieData->HulpenergieToestelLijst->Item(i); }
    // Writes the same months into both distributed-heat series, so tests built on Warmte have
    // 20000 MJ for the year and 4000 MJ in January.
    void ZetWarmte(const std::array<double, 12>& maanden) {
        ZetMaanden(s.QHdis, maanden);
        ZetMaanden(s.QHdisNren, maanden);
    }
    // Generation runs last because it uses the delivery and dwelling-count results of the two
    // earlier steps, such as the Nwoon fractions in the pump tests.
    void Reken() {
        BepaalLevering(*project);
        RekenNwoon(*project);
        RekenOpwekkingVerwarming(*project);
    }
};

// A lone generator takes share 1 and β 1, and the system efficiency equals its own; e.g. January
// energy is 4000 / 3.1 ≈ 1290.32 MJ.
TEST(OpwekkingVerwarming, OneGeneratorTakesAllHeatAtItsOwnEfficiency) {
    Woning w;
    // An outdoor-air heat pump: 3.1 at 45-50 °C, not weighted by the electricity factor.
    TVerwarmingsToestel& g = w.Toestel(0);
    g.SetSoortVerwSysteem(svElektrWarmtepomp_6);
    g.BronWarmtePompWoon = bwwBuitenlucht_2;
    w.ZetWarmte(Warmte);

    w.Reken();

    EXPECT_NEAR(g.nHGen[0], 3.1, Exact);
    EXPECT_NEAR(g.nHGen[7], 3.1, Exact);
    EXPECT_EQ(g.FHGen[0], 1.0);
    EXPECT_EQ(g.FHGen[12], 1.0);
    EXPECT_EQ(g.BetaHgen, 1.0);
    EXPECT_NEAR(w.s.nHgen[0], 3.1, Exact);
    EXPECT_NEAR(w.s.nHgen[4], 3.1, Exact);
    EXPECT_NEAR(w.s.PHem, 5.0, Exact);
    EXPECT_NEAR(g.PHgen, 5.0, Exact);  // power by default value
    EXPECT_NEAR(g.EH[1], 4000 / 3.1, 1e-9);
    EXPECT_NEAR(g.EH[0], 20000 / 3.1, 1e-9);
    EXPECT_EQ(g.EH[6], 0.0);
    // A heat pump produces no CHP electricity, so the system total stays zero.
    EXPECT_EQ(w.s.EPrElHchp, 0.0);
}

// A missing table value gives an efficiency of 0, and the energy is then 0 instead of a division
// by zero.
TEST(OpwekkingVerwarming, GeneratorWithoutEfficiencyUsesNothing) {
    Woning w;
    // A residential heat pump at 50-55 °C has no table value.
    TVerwarmingsToestel& g = w.Toestel(0);
    g.SetSoortVerwSysteem(svElektrWarmtepomp_6);
    g.AanvoertempWarmtePomp = at50TotEnMet55_5;
    // Seeded so the test shows that each calculation overwrites earlier monthly energies.
    g.EH[1] = 123;  // an earlier result
    w.ZetWarmte(Warmte);

    w.Reken();

    EXPECT_EQ(g.nHGen[0], 0.0);
    EXPECT_EQ(g.EH[1], 0.0);
    EXPECT_EQ(g.EH[0], 0.0);
    EXPECT_EQ(w.s.nHgen[0], 0.0);
}

// Two generators; the preferred one a residential soil heat pump (4.0 at <= 30 °C, CSource 1)
// of 1.25 kW beside a collective HR107 boiler (0.9): β = 1.25 / 5 = 0.25.
//   collective system: share (0.48 + 0.79) / 2 = 0.635; individual: (0.55 + 0.75) / 2 = 0.65
//   nHgen = 1 / (0.635 × 2.56 / 4.0 + 0.365 × 1.0 / 0.9) = 1 / 0.8119556 = 1.2315945
TEST(OpwekkingVerwarming, PreferredGeneratorShareFromItsPowerShare) {
    // Each row gives the heat pump power and the expected preferred share; β is always that power
    // divided by PHem 5.
    struct {
        const char* naam;
        bool individueel;
        double phgen, aandeel;
    } const rijen[] = {
        {"collectief", false, 1.25, 0.635},
        {"individueel", true, 1.25, 0.65},
        {"op een punt", false, 1.5, 0.79},      // β 0.3
        {"op een punt individueel", true, 1.5, 0.75},
        {"voorbij het laatste punt", false, 6.0, 1.0},
        {"zonder vermogen", true, 0.0, 0.0},
        {"negatief vermogen", false, -1.0, 0.0},  // below the first point: its share
    };
    // A new dwelling for every row keeps the rows independent.
    for (const auto& r : rijen) {
        Woning w;
        w.s.IndivdueelSys = r.individueel;
        // Factor 1 leaves the table value 4.0 unscaled; the ground-source test below shows how
        // other factors change it.
        w.s.CSource = 1.0;
        TVerwarmingsToestel& p = w.Toestel(0);
        p.SetSoortVerwSysteem(svElektrWarmtepomp_6);
        p.AanvoertempWarmtePomp = atKleinerGelijk30_0;
        p.PHgen = r.phgen;
        // The added boiler is not preferred, so it takes whatever share the heat pump leaves.
        TVerwarmingsToestel& ketel = *w.s.AddVerwToestel();
        ketel.SetSoortVerwSysteem(svCollectiefCVsysteem_1);
        w.ZetWarmte(Warmte);

        w.Reken();

        EXPECT_NEAR(p.BetaHgen, r.phgen / 5.0, Exact) << r.naam;
        EXPECT_NEAR(p.FHGen[0], r.aandeel, Exact) << r.naam;
        EXPECT_NEAR(p.FHGen[3], r.aandeel, Exact) << r.naam;
        EXPECT_NEAR(ketel.FHGen[0], 1.0 - r.aandeel, Exact) << r.naam;
        EXPECT_NEAR(ketel.nHGen[0], 0.9, Exact) << r.naam;
        // In the system efficiency the heat pump's share is weighted by 2.56 over its 4.0; for row
        // "op een punt": 1 / (0.79 × 0.64 + 0.21 / 0.9) = 1 / 0.738933 ≈ 1.3533.
        EXPECT_NEAR(w.s.nHgen[0], 1.0 / (r.aandeel * 2.56 / 4.0 + (1.0 - r.aandeel) / 0.9), 1e-12) << r.naam;
        // The generator's own energy uses the unweighted 4.0; for the first row that is 4000 ×
        // 0.635 / 4 = 635 MJ.
        EXPECT_NEAR(p.EH[1], 4000 * r.aandeel / 4.0, 1e-9) << r.naam;
        EXPECT_NEAR(ketel.EH[0], 20000 * (1.0 - r.aandeel) / 0.9, 1e-8) << r.naam;
    }
}

// Every heat pump of the system takes the system's ground-source factor, not only the first:
//   electric soil, <= 30 °C: 4.0 × 1.04 = 4.16 -> step 0.05 -> 4.15;  × 0.97 = 3.88 -> 3.85
//   gas soil (second), <= 30 °C: 1.35 × 1.04 = 1.404 -> step 0.025 -> 1.4;  × 0.97 = 1.3095 -> 1.3
TEST(OpwekkingVerwarming, HeatPumpsTakeTheGroundSourceFactorOfTheirSystem) {
    struct {
        double csource, elektrisch, gas;
    } const rijen[] = {{1.04, 4.15, 1.4}, {0.97, 3.85, 1.3}};
    // Both heat pumps read the system's CSource, so one assignment has to change both results.
    for (const auto& r : rijen) {
        Woning w;
        w.s.CSource = r.csource;
        TVerwarmingsToestel& elektrisch = w.Toestel(0);
        elektrisch.SetSoortVerwSysteem(svElektrWarmtepomp_6);
        elektrisch.AanvoertempWarmtePomp = atKleinerGelijk30_0;
        TVerwarmingsToestel& gas = *w.s.AddVerwToestel();
        gas.SetSoortVerwSysteem(svGasWarmtepomp_7);
        gas.AanvoertempWarmtePomp = atKleinerGelijk30_0;
        w.ZetWarmte(Warmte);

        w.Reken();

        EXPECT_NEAR(w.Toestel(0).nHGen[0], r.elektrisch, Exact) << r.csource;
        EXPECT_NEAR(w.Toestel(1).nHGen[0], r.gas, Exact) << r.csource;
    }
}

// An outdoor-air heat pump keeps the entered share of 0.7, and the boiler gets the rest.
TEST(OpwekkingVerwarming, AirToWaterHeatPumpKeepsItsEnteredShare) {
    Woning w;
    TVerwarmingsToestel& p = w.Toestel(0);
    p.SetSoortVerwSysteem(svElektrWarmtepomp_6);
    p.BronWarmtePompWoon = bwwBuitenlucht_2;
    p.PHgen = 2.5;
    // Initialize fills every entry, the year total at index 0 as well as the months.
    p.FHGen.Initialize(0.7);
    TVerwarmingsToestel& ketel = *w.s.AddVerwToestel();
    w.ZetWarmte(Warmte);

    w.Reken();

    EXPECT_EQ(p.FHGen[0], 0.7);
    EXPECT_NEAR(ketel.FHGen[0], 0.3, Exact);
    // A boiler that is not the preferred one: HR107 inside, high temperature: 0.9.
    EXPECT_NEAR(ketel.nHGen[0], 0.9, Exact);
}

// After the preferred boiler's 0.75, the other 0.25 is split. By count it goes evenly, 0.125 each;
// by power 3 : 1 gives 0.25 × 3/4 = 0.1875 and 0.25 × 1/4 = 0.0625. Two zero powers give both 0.
TEST(OpwekkingVerwarming, SharesOfTheOtherGeneratorsByCountOrByPower) {
    struct {
        const char* naam;
        bool naarAantal;
        double p2, p3;
        double f2, f3;
    } const rijen[] = {
        // Preferred boiler of 1.5 kW: β 0.3, share 0.75 (individual dwelling); 0.25 remains.
        {"naar aantal", true, 3.0, 1.0, 0.125, 0.125},
        {"naar vermogen", false, 3.0, 1.0, 0.1875, 0.0625},
        {"zonder vermogen", false, 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto& r : rijen) {
        Woning w;
        w.s.EnergiefrNietprefObvAantToest = r.naarAantal;
        // With no type set this is the default boiler, and 1.5 kW over PHem 5 gives β 0.3.
        w.Toestel(0).PHgen = 1.5;
        w.s.AddVerwToestel()->PHgen = r.p2;
        w.s.AddVerwToestel()->PHgen = r.p3;
        w.ZetWarmte(Warmte);

        w.Reken();

        EXPECT_NEAR(w.Toestel(0).FHGen[0], 0.75, Exact) << r.naam;
        EXPECT_NEAR(w.Toestel(1).FHGen[0], r.f2, Exact) << r.naam;
        // July has no heat, yet the share is still expected there, so shares do not depend on the
        // month's heat.
        EXPECT_NEAR(w.Toestel(2).FHGen[6], r.f3, Exact) << r.naam;
    }
}

// One row for the declared-efficiency suite: the stored value, the value expected after
// truncation, and whether the delivery calculation is on.
struct VerklaardRij {
    std::string naam;
    TTypeKwaliteitsVerkl type;
    TEnergiedrager drager;
    double opgegeven, verwacht;
    bool nvn = false;
    // Makes gtest print a row by its name rather than its bytes.
    friend void PrintTo(const VerklaardRij& r, std::ostream* os) { *os << r.naam; }
};

const VerklaardRij VerklaardRijen[] = {
    {"GasToestel", tkGasOfOlieToestel_2, edGas_1, 1.063, 1.05},
    {"ElektrischToestel", tkElektrToestel_1, edElektr_0, 0.99, 0.95},
    {"LuchtWaterElektrisch", tkLuchtWaterWarmtepomp_3, edElektr_0, 3.47, 3.45},
    {"LuchtWaterGas", tkLuchtWaterWarmtepomp_3, edGas_1, 1.33, 1.325},
    {"LuchtWaterOlie", tkLuchtWaterWarmtepomp_3, edStookolie_2, 1.33, 1.33},
    {"OverigElektrisch", tkOverig_4, edElektr_0, 2.08, 2.05},
    {"OverigOlie", tkOverig_4, edStookolie_2, 0.97, 0.95},
    {"OverigHout", tkOverig_4, edHout_3, 0.87, 0.87},
    {"OverigExterneWarmte", tkOverig_4, edExterneWarmte_4, 0.87, 0.87},
    {"OverigExterneWarmteNVN", tkOverig_4, edExterneWarmte_4, 0.87, 1.27, true},
};

class VerklaardRendement : public ::testing::TestWithParam<VerklaardRij> {};

// Per row, both the stored month and the year entry must hold the truncated value, and January
// energy must be 4000 / expected.
TEST_P(VerklaardRendement, CountsInTheStepsOfTheMethod) {
    const VerklaardRij& r = GetParam();
    Woning w;
    // This is on only for the final row, where the external-heat efficiency then comes from
    // NopwWarmtenet.
    w.project->NVN7125->BerekeningNVN7125 = r.nvn;
    w.project->NVN7125->NopwWarmtenet = 1.27;
    TVerwarmingsToestel& g = w.Toestel(0);
    g.SetSoortVerwSysteem(svKwalVerkl_11);
    g.TypeKwalVerkl = r.type;
    g.Energiedrager = r.drager;
    g.nHGen.Initialize(r.opgegeven);
    w.ZetWarmte(Warmte);

    w.Reken();

    EXPECT_NEAR(g.nHGen[0], r.verwacht, Exact);
    EXPECT_NEAR(g.nHGen[12], r.verwacht, Exact);
    EXPECT_NEAR(g.EH[1], 4000 / r.verwacht, 1e-9);
}

// The lambda turns each row's name into its test name; gtest accepts only letters, digits and
// underscores there, which is why the names contain no spaces.
INSTANTIATE_TEST_SUITE_P(Rijen, VerklaardRendement, ::testing::ValuesIn(VerklaardRijen),
                         [](const auto& info) { return info.param.naam; });

// Table CHP overwrites the entered 0 with 0.55 / 0.28. The declared 0.567 / 0.289 truncates to
// 0.56 / 0.28. Micro CHP keeps what was entered.
TEST(OpwekkingVerwarming, CombinedHeatAndPowerProducesElectricity) {
    struct {
        const char* naam;
        TSoortVerwSysteem soort;
        double th, el;       // entered (declared or micro) efficiencies
        double gebruiktTh, gebruiktEl;
    } const rijen[] = {
        // Table: 2-20 kW, after 2006, not LT: 0.28 electric, 0.55 thermal.
        {"WKK", svWKK_9, 0.0, 0.0, 0.55, 0.28},
        {"verklaard", svKwalVerkl_11, 0.567, 0.289, 0.56, 0.28},
        {"micro", svMicroWKK_8, 0.8, 0.15, 0.8, 0.15},
        {"micro zonder rendement", svMicroWKK_8, 0.0, 0.15, 0.0, 0.15},
    };
    for (const auto& r : rijen) {
        Woning w;
        TVerwarmingsToestel& g = w.Toestel(0);
        g.SetSoortVerwSysteem(r.soort);
        g.TypeKwalVerkl = tkWKK_0;
        g.ElektrVermogenWKK = ev2kWtot20kW_2;
        g.bouwjaarWKKNa2006 = true;
        g.eHchpTh = r.th;
        g.eHchpEl = r.el;
        w.ZetWarmte(Warmte);

        w.Reken();

        EXPECT_NEAR(g.eHchpTh, r.gebruiktTh, Exact) << r.naam;
        EXPECT_NEAR(g.eHchpEl, r.gebruiktEl, Exact) << r.naam;
        EXPECT_NEAR(g.nHGen[0], r.gebruiktTh, Exact) << r.naam;
        // Electricity equals the heat over the thermal efficiency times the electric one; e.g. the
        // table row gives 20000 × 0.28 / 0.55 ≈ 10181.82 MJ. Without a thermal efficiency there is
        // neither electricity nor energy.
        const double productie = r.gebruiktTh > 0 ? 20000 * r.gebruiktEl / r.gebruiktTh : 0.0;
        EXPECT_NEAR(g.EPrElHchp, productie, 1e-8) << r.naam;
        EXPECT_NEAR(w.s.EPrElHchp, productie, 1e-8) << r.naam;
        EXPECT_NEAR(g.EH[0], r.gebruiktTh > 0 ? 20000 / r.gebruiktTh : 0.0, 1e-8) << r.naam;
    }
}

// ---------------------------------------------------------------------------------------------
// Auxiliary energy

TEST(HulpenergieVerwarming, PilotFlamesAndMainPumpOfADwelling) {
    // Three pilot flames are expected to give 7500, i.e. 2500 each.
    Woning w;
    w.s.HulpenergieData->AantalToestMetWaakvlam = 3;
    w.ZetWarmte(Warmte);

    w.Reken();
    // If areas added up over runs, the second run would report 240 m² here.
    w.Reken();  // the pump areas are counted afresh

    const THulpenergieVerwData& h = *w.s.HulpenergieData;
    EXPECT_EQ(w.s.EHaux, 7500.0);
    EXPECT_EQ(h.AgHoofdCircPomp, 120.0);
    EXPECT_EQ(h.AgAanvCircPomp, 0.0);
    // 0.25 × 120 = 30 W, raised to 70 W for one dwelling; runs the whole month.
    EXPECT_NEAR(h.PHauxPuHd, 70.0, Exact);
    EXPECT_EQ(h.PHauxPuAd, 0.0);
    EXPECT_NEAR(h.tHauxPuHd[2], tMaand[2], Exact);
    // 70 W over January's 2.6784 Ms gives 187.488 MJ; the year uses 31.536 Ms, giving 2207.52 MJ.
    EXPECT_NEAR(w.s.WHauxNgen[1], 70 * 2.6784, 1e-9);
    EXPECT_NEAR(w.s.WHauxNgen[0], 70 * 31.536, 1e-9);
}

// Pump areas and dwellings count per heating system, over all climate zones that use it:
//   zones of 120 and 80 m² on the first system, 50 m² on a second; AgWoon 250, so Nwoon is
//   0.48, 0.32 and 0.2. First: 0.25 × 200 = 50 W, raised to 70 × 0.8 = 56 W.
//   Second: 0.25 × 50 = 12.5 W, raised to 70 × 0.2 = 14 W.
TEST(HulpenergieVerwarming, PumpAreasCountOnlyTheZonesOfTheSystem) {
    // Three zones across two systems check that pump areas and dwelling fractions are gathered per
    // system.
    Woning w;
    // Adds a climate zone linked to sys, gives its first calculation zone a dwelling use function
    // if it has none, and sets that function's area.
    auto zoneVan = [&](TVerwarmingSysteemData& sys, double ag) {
        TKlimatiseringsZoneData& k = *w.project->AddKlimZone();
        k.SetVerwSys(&sys);
        TRekenzone& zone = *k.RekenzoneLijst->Item(0);
        if (zone.GebrFuncLijst->Count() == 0) zone.AddGebrFunc(gfWoning_0);
        zone.GebrFuncLijst->Item(0)->Ag = ag;
    };
    TVerwarmingSysteemData& tweede = *w.project->AddVerwSys();
    zoneVan(w.s, 80);
    zoneVan(tweede, 50);
    w.ZetWarmte(Warmte);
    ZetMaanden(tweede.QHdis, Warmte);
    ZetMaanden(tweede.QHdisNren, Warmte);

    w.Reken();

    EXPECT_NEAR(w.s.HulpenergieData->AgHoofdCircPomp, 200.0, 1e-9);
    EXPECT_NEAR(w.s.HulpenergieData->PHauxPuHd, 56.0, 1e-9);
    EXPECT_NEAR(tweede.HulpenergieData->AgHoofdCircPomp, 50.0, 1e-9);
    EXPECT_NEAR(tweede.HulpenergieData->PHauxPuHd, 14.0, 1e-9);
    EXPECT_NEAR(tweede.WHauxNgen[1], 14.0 * 2.6784, 1e-9);
}

// Covers the main pump (area, raised minimum, control) and the secondary pump (present,
// controlled). 40 m² gives a main pump of 0.25 × 40 = 10 W, raised to 70, and a 50 W secondary
// pump.
TEST(HulpenergieVerwarming, PumpPowersAndRunningTimes) {
    struct {
        const char* naam;
        double ag;
        bool individueel, regeling, aanvullend, regelingAanvullend;
        double phd, pad;
        std::array<double, 3> thd;  // January, May, July
        double tad1;                // January, secondary pump
    } const rijen[] = {
        {"groot", 400, true, false, false, false, 100, 0, {2.6784, 2.6784, 2.6784}, 0},
        // PHem 5: January 4000 / 5000 × 3.5 = 2.8 > 1.3392; May 500 / 5000 × 3.5 = 0.35; July 0.
        {"geregeld individueel", 120, true, true, false, false, 70, 0, {1.3392, 0.35, 0.0}, 0},
        {"geregeld collectief", 120, false, true, false, false, 70, 0, {1.3392, 1.3392, 1.3392}, 0},
        {"aanvullend", 120, true, false, true, false, 70, 120, {2.6784, 2.6784, 2.6784}, 2.6784},
        {"aanvullend geregeld", 120, true, false, true, true, 70, 120, {2.6784, 2.6784, 2.6784}, 0.3 * 2.6784},
        {"aanvullend klein", 40, true, false, true, false, 70, 50, {2.6784, 2.6784, 2.6784}, 2.6784},
    };
    for (const auto& r : rijen) {
        Woning w;
        // Rekenzone selects the project's first calculation zone; the pump power follows the area
        // of its first use function.
        Rekenzone(*w.project).GebrFuncLijst->Item(0)->Ag = r.ag;
        // The zone allows a secondary pump in every row, so a row has one only when
        // AanvCircPompAanwezig is set.
        Rekenzone(*w.project).VerwarmingData->MaaktGebruikVanAanvCircPomp = true;
        w.s.IndivdueelSys = r.individueel;
        THulpenergieVerwData& h = *w.s.HulpenergieData;
        h.PompRegelingHoofdCircPomp = r.regeling;
        h.AanvCircPompAanwezig = r.aanvullend;
        h.PompRegelingAanvCircPomp = r.regelingAanvullend;
        w.ZetWarmte(Warmte);

        w.Reken();

        EXPECT_NEAR(h.PHauxPuHd, r.phd, Exact) << r.naam;
        EXPECT_NEAR(h.PHauxPuAd, r.pad, Exact) << r.naam;
        EXPECT_NEAR(h.tHauxPuHd[1], r.thd[0], 1e-12) << r.naam;
        EXPECT_NEAR(h.tHauxPuHd[5], r.thd[1], 1e-12) << r.naam;
        EXPECT_NEAR(h.tHauxPuHd[7], r.thd[2], 1e-12) << r.naam;
        EXPECT_NEAR(h.tHauxPuAd[1], r.tad1, 1e-12) << r.naam;
        // For example "aanvullend geregeld": 70 × 2.6784 + 120 × 0.3 × 2.6784 = 187.488 + 96.4224
        // = 283.9104 MJ.
        EXPECT_NEAR(w.s.WHauxNgen[1], r.phd * r.thd[0] + r.pad * r.tad1, 1e-9) << r.naam;
        // The year entry must equal the sum of months 1 to 12.
        double jaar = 0;
        for (int m = 1; m <= 12; ++m) jaar += w.s.WHauxNgen[m];
        EXPECT_NEAR(w.s.WHauxNgen[0], jaar, 1e-9) << r.naam;
    }
}

// Flat-rate generator auxiliary energy of a residential building of two dwellings (N = 2):
// PHgen 3.789 -> PG 3.8 (preferred series, up); mMin 0.34 -> 0.3 -> at least 0.4;
// running time r = QHdis × 1.1 / (3800 × 0.4): January 3000 -> 2.171053 Ms, December 4000 ->
// 2.894737, capped at 2.6784; WHAuxGen = 10 × tMaand + 5 × 3.8 × r:
// January 26.784 + 41.25 = 68.034; December 26.784 + 50.8896 = 77.6736.
TEST(HulpenergieVerwarming, FlatRateGeneratorAuxiliaryEnergyTimesTheDwellings) {
    // A residential building with Nwoon 2, so the generator's auxiliary energy is doubled at
    // system level.
    Woning w;
    TRekenzone& zone = Rekenzone(*w.project);
    zone.GebrFuncLijst->Item(0)->GebrFunc = gfWoongebouw_1;
    zone.Nwoon = 2;
    TVerwarmingsToestel& g = w.Toestel(0);
    // With the flat-rate power off, the entered 3.789 kW is used and rounded to PG 3.8.
    g.PHgenForf = false;
    g.PHgen = 3.789;
    THulpenergieVerwToestelData& h = w.Hulp(0);
    h.mMin = 0.34;
    h.PHAuxGenSpecTot = 5;
    h.PHAuxGenE = 3;
    ZetMaanden(w.s.QHdis, {3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4000});
    ZetMaanden(w.s.QHdisNren, {3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4000});

    w.Reken();

    EXPECT_NEAR(h.mMin, 0.4, Exact);
    EXPECT_NEAR(h.fHgenCtr, 0.4, Exact);
    // The entered 3 W is replaced by the flat-rate 10 W.
    EXPECT_EQ(h.PHAuxGenE, 10.0);
    EXPECT_NEAR(h.WHAuxGen[1], 68.034, 1e-9);
    EXPECT_NEAR(h.WHAuxGen[12], 77.6736, 1e-9);
    // June has no heat, so only the 10 W term remains: 10 × 2.592 = 25.92 MJ.
    EXPECT_NEAR(h.WHAuxGen[6], 25.92, 1e-9);
    EXPECT_NEAR(w.s.WHauxGen[1], 2 * 68.034, 1e-9);
    // Pump of two dwellings: 0.25 × 120 = 30 raised to 140 W.
    EXPECT_NEAR(w.s.HulpenergieData->PHauxPuHd, 140.0, Exact);
    // 2 × 68.034 + 140 × 2.6784 = 136.068 + 374.976 = 511.044 MJ.
    EXPECT_NEAR(w.s.WHaux[1], 2 * 68.034 + 140 * 2.6784, 1e-9);
    EXPECT_NEAR(w.s.WHaux[0], w.s.WHauxGen[0] + w.s.WHauxNgen[0], 1e-9);
}

// 1.26 rounds to the one-decimal value 1.3, while the control factor derived from it is held at
// 1.0.
TEST(HulpenergieVerwarming, ControlFactorIsAtMostOne) {
    Woning w;
    w.Hulp(0).mMin = 1.26;
    w.ZetWarmte(Warmte);
    w.Reken();
    EXPECT_NEAR(w.Hulp(0).mMin, 1.3, Exact);
    EXPECT_EQ(w.Hulp(0).fHgenCtr, 1.0);
}

// Declared auxiliary energy with the record's own N (3) in N × A / 12:
//   gas boiler 0.95, January EH = 4000 / 0.95 = 4210.526316;
//   (1.0 × EH × B / (C × Bnom) + N × A / 12) × 3.6 = (4210.526316 × 2 / 200 + 25) × 3.6 = 241.578947
// Multiplier 1 even for two dwellings. An individual system's declared value holds its main pump.
TEST(HulpenergieVerwarming, DeclaredGeneratorAuxiliaryEnergy) {
    // Each row gives the declared January value and the main-pump part; an individual system gets
    // no separate pump energy, and C = 0 makes the declared value 0.
    struct {
        const char* naam;
        bool individueel;
        double c;
        double januari;
        double ngenJanuari;
    } const rijen[] = {
        {"individueel", true, 4, 241.578947368421, 0.0},
        {"collectief", false, 4, 241.578947368421, 140 * 2.6784},
        {"zonder noemer", true, 0, 0.0, 0.0},
    };
    for (const auto& r : rijen) {
        Woning w;
        TRekenzone& zone = Rekenzone(*w.project);
        zone.GebrFuncLijst->Item(0)->GebrFunc = gfWoongebouw_1;
        zone.Nwoon = 2;
        w.s.IndivdueelSys = r.individueel;
        THulpenergieVerwToestelData& h = w.Hulp(0);
        // Switches the record to the declared formula, whose inputs are A, B, C, Bnom and N below.
        h.Berekeningswijze = btKwaliteit_1;
        h.A = 100;
        h.B = 2;
        h.C = r.c;
        h.Bnom = 50;
        // The record's own N = 3 applies instead of Nwoon 2: 3 × 100 / 12 = 25.
        h.N = 3;
        w.ZetWarmte(Warmte);

        w.Reken();

        EXPECT_NEAR(h.WHAuxGen[1], r.januari, 1e-9) << r.naam;
        EXPECT_NEAR(w.s.WHauxGen[1], r.januari, 1e-9) << r.naam;
        EXPECT_NEAR(w.s.WHauxNgen[1], r.ngenJanuari, 1e-9) << r.naam;
        EXPECT_NEAR(w.s.WHaux[1], r.januari + r.ngenJanuari, 1e-9) << r.naam;
    }
}

// Electric generator with efficiency 1.0, so January EH is 4000 MJ; B / (C × Bnom) = 1/1000.
TEST(HulpenergieVerwarming, DeclaredAuxiliaryEnergyOfAnElectricGeneratorCountsItsPrimaryFactor) {
    Woning w;
    TVerwarmingsToestel& g = w.Toestel(0);
    g.SetSoortVerwSysteem(svLokaalCentraalElektr_5);  // 1.0
    THulpenergieVerwToestelData& h = w.Hulp(0);
    h.Berekeningswijze = btKwaliteit_1;
    h.B = 1;
    h.C = 1;
    h.Bnom = 1000;
    w.ZetWarmte(Warmte);
    w.Reken();
    // 2.56 × 4000 / 1000 × 3.6
    EXPECT_NEAR(h.WHAuxGen[1], 36.864, 1e-9);
}

// Own values count with the multiplier of the generator before them (N before the first).
TEST(HulpenergieVerwarming, OwnValuesTakeTheMultiplierOfThePreviousGenerator) {
    // Each row picks the first generator's method and the expected January system total; the
    // second generator always holds own values of 50.
    struct {
        const char* naam;
        TBerekeningsWijze eerste;
        double verwacht;  // WHauxGen of January
    } const rijen[] = {
        // N = 2 for the own value of the first generator; the second counts 2 × 50.
        {"eigen waarden", btEigenWaarde_2, 2 * 50 + 2 * 50},
        // After a flat-rate generator (26.784 × 2 without PG): 2 × 26.784 + 2 × 50.
        {"na forfaitair", btForfaitair_0, 2 * 26.784 + 2 * 50},
        // After a declared generator (C × Bnom zero: 0): multiplier 1.
        {"na kwaliteit", btKwaliteit_1, 0 + 1 * 50},
    };
    for (const auto& r : rijen) {
        Woning w;
        TRekenzone& zone = Rekenzone(*w.project);
        zone.GebrFuncLijst->Item(0)->GebrFunc = gfWoongebouw_1;
        zone.Nwoon = 2;
        w.Toestel(0).PHgenForf = false;  // PHgen 0: PG 0, no running time
        w.Hulp(0).Berekeningswijze = r.eerste;
        // Own monthly values of 50, which only the own-value method keeps.
        w.Hulp(0).WHAuxGen.Initialize(50);
        // A default second generator, which also gives Hulp(1).
        w.s.AddVerwToestel();
        w.Hulp(1).Berekeningswijze = btEigenWaarde_2;
        w.Hulp(1).WHAuxGen.Initialize(50);
        w.ZetWarmte(Warmte);

        w.Reken();

        EXPECT_NEAR(w.s.WHauxGen[1], r.verwacht, 1e-9) << r.naam;
        // Own values are inputs and survive the calculation unchanged.
        EXPECT_EQ(w.Hulp(1).WHAuxGen[1], 50.0) << r.naam;  // own values stay
    }
}

// A system added without any zone using it must get zero auxiliary energy.
TEST(HulpenergieVerwarming, SystemOutOfUseHasNoAuxiliaryEnergy) {
    Woning w;
    TVerwarmingSysteemData& ongebruikt = *w.project->AddVerwSys();
    ongebruikt.HulpenergieData->AantalToestMetWaakvlam = 2;
    // Nonzero seeds show that the results are cleared, not just left at their defaults.
    ongebruikt.EHaux = 5;
    ongebruikt.WHaux[3] = 5;
    ongebruikt.WHauxNgen[3] = 5;
    ongebruikt.WHauxGen[3] = 5;
    w.ZetWarmte(Warmte);

    w.Reken();

    EXPECT_EQ(ongebruikt.EHaux, 0.0);
    EXPECT_EQ(ongebruikt.WHaux[3], 0.0);
    EXPECT_EQ(ongebruikt.WHauxNgen[3], 0.0);
    EXPECT_EQ(ongebruikt.WHauxGen[3], 0.0);
}

// A collector linked only to heating adds its 10 MJ per entry; the one also linked to tap water
// adds nothing to heating, despite its 1000.
TEST(HulpenergieVerwarming, CollectorsThatOnlyHeatAddTheirPumpEnergy) {
    Woning w;
    TZonnecollectorData& verwarming = *w.project->ZonnecollLijst->Add();
    verwarming.GekoppeldVerwSys = &w.s;
    verwarming.WHauxSol.Initialize(10);
    TZonnecollectorData& combi = *w.project->ZonnecollLijst->Add();
    combi.GekoppeldVerwSys = &w.s;
    combi.GekoppeldTapwSys = w.project->TapwSysLijst->Item(0);
    combi.WHauxSol.Initialize(1000);
    w.ZetWarmte(Warmte);

    w.Reken();

    // The year and two months, one of them a month with no heat, each get exactly 10 on top.
    for (int m : {0, 1, 7}) EXPECT_NEAR(w.s.WHaux[m], w.s.WHauxGen[m] + w.s.WHauxNgen[m] + 10, 1e-9) << m;
}

}  // namespace
}  // namespace ravelo
