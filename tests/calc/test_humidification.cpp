// Humidification, worked by hand.
//
// Office zone of 500 m² (Xhum 5), 300 m² humidified, supply flow 400 dm³/s in every month:
//   qveHum = 300 / 500 × 400 = 240; QhumNd[m] = 240 × X[m] × 9.5 × 5 = 11400 × X[m]
//   (X sums to 1.0 over the year): January 2280, February 2052, December 2166, year 11400.
// With moisture recovery the demand is 0.45 of that.
//
// Tolerances: energies 1e-6 MJ.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "calc/driver.h"
#include "calc/humidification.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Absolute tolerance for energy and flow comparisons; the generator tests loosen it to 1e-5
// because they divide by efficiencies.
constexpr double MJ = 1e-6;
// Monthly fractions, with index 0 as the year slot set to 0. Months 1 to 12 sum to 1.0, so January
// gets 11400 × 0.2 = 2280 and July gets 0.
constexpr std::array<double, 13> X = {0, 0.2, 0.18, 0.15, 0.13, 0, 0, 0, 0, 0, 0, 0.15, 0.19};

// Fixture used by every test. It builds a default project whose first zone holds a 500 m² first
// use function with gfKantoor_4 and a supply flow of 400 in every month. A new system is linked to
// that zone and AgHum is set to 300.
struct Bevochtiging {
    Bevochtiging() : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebUtiliteit_3);
        TGebrFunc& gf = *Zone().GebrFuncLijst->Item(0);
        gf.GebrFunc = gfKantoor_4;
        gf.Ag = 500;
        Zone().VentilatieData->qveSysH.Initialize(400);
        sys = p->BevSysLijst->Add();
        Zone().BevochtigingsData->SetBevSys(sys);
        Zone().BevochtigingsData->AgHum = 300;
    }
    TKlimatiseringsZoneData& Klim() { return *p->KlimZoneLijst->Item(0); }
    TRekenzone& Zone() { return *Klim().RekenzoneLijst->Item(0); }
    TBevochtigingsData& B() { return *Zone().BevochtigingsData; }
    // ResetResultaten runs before RekenBevochtiging, so each test sees only the results of this
    // one calculation.
    void Reken() {
        ResetResultaten(*p);
        RekenBevochtiging(*p);
    }
    std::unique_ptr<TProjectData> p;
    TBevochtigingsSysteemData* sys;
};

// Reads the gas entry of QhumNd for month m, where m = 0 is the year total.
double Vraag(const TBevochtigingsData& b, int m) { return b.QhumNd.GetWaarden(edGas_1)[m]; }

TEST(RekenBevochtiging, DemandOfAHumidifiedOfficeZone) {
    // Runs the same zone with and without moisture recovery. With recovery, nHum becomes 0.55, so
    // demand scales by 1 − 0.55 = 0.45 (January 2280 × 0.45 = 1026).
    for (bool terugwinning : {false, true}) {
        Bevochtiging b;
        b.sys->VochtTerugwinning = terugwinning;
        b.Reken();
        const double f = terugwinning ? 0.45 : 1.0;
        EXPECT_EQ(b.sys->nHum, terugwinning ? 0.55 : 0.0);
        EXPECT_EQ(b.B().Xhum, 5.0);
        EXPECT_EQ(b.B().AgHum, 300.0);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_NEAR(b.B().qveHum[m], 240.0, MJ) << m;
            EXPECT_NEAR(Vraag(b.B(), m), 11400 * X[m] * f, MJ) << m;
        }
        EXPECT_NEAR(b.B().qveHum[0], 12 * 240.0, MJ);  // the year entry sums the months
        EXPECT_NEAR(Vraag(b.B(), 1), 2280 * f, MJ);
        EXPECT_NEAR(Vraag(b.B(), 0), 11400 * f, MJ);
        // Stored under gas only.
        EXPECT_EQ(b.B().QhumNd.GetWaarden(edElektr_0)[1], 0.0);
    }
}

// Two use functions give Xhum as an area-weighted mean. The requested AgHum of 1000 is capped at
// the zone's own 750 m².
TEST(RekenBevochtiging, MixedUseFunctionsAndAreasBeyondTheZone) {
    Bevochtiging b;
    b.Zone().AddGebrFunc(gfWinkel_12)->Ag = 250;  // Xhum 2
    b.B().AgHum = 1000;
    b.Reken();
    // (5 × 500 + 2 × 250) / 750 = 4; the whole zone of 750 m² is humidified: 400 dm³/s.
    EXPECT_NEAR(b.B().Xhum, 4.0, 1e-12);
    EXPECT_EQ(b.B().AgHum, 750.0);
    // 400 × 9.5 × 4 = 15200 for the year, since the whole zone is humidified.
    EXPECT_NEAR(Vraag(b.B(), 0), 400 * 9.5 * 4, MJ);
}

TEST(RekenBevochtiging, HumidifiersWithTheirOwnGenerator) {
    // Each case gives inputs, then the carrier and efficiency expected after calculation. fp is
    // the factor from Ehum to EhumP.
    struct Geval {
        const char* naam;
        TBevType type;
        TEnergiedrager drager;
        double nHgen;
        TEnergiedrager dragerNa;
        double nHgenNa, fp;
    };
    // Electric is forced to the electric carrier at efficiency 1.0. Steam not on electricity is
    // fixed at 0.65. A declared system keeps its own carrier and efficiency.
    const Geval gevallen[] = {
        {"electric", bsElektr_0, edGas_1, 0.3, edElektr_0, 1.0, 2.56},
        {"steam on gas", bsStoomNietElektr_1, edGas_1, 0.3, edGas_1, 0.65, 1.0},
        {"declared on oil", bsKwalVerkl_4, edStookolie_2, 0.9, edStookolie_2, 0.9, 1.0},
        {"declared without efficiency", bsKwalVerkl_4, edGas_1, 0.0, edGas_1, 0.0, 1.0},
    };
    for (const Geval& g : gevallen) {
        Bevochtiging b;
        b.sys->BevType = g.type;
        b.sys->Energiedrager = g.drager;
        b.sys->nHgen = g.nHgen;
        b.Reken();
        EXPECT_EQ(b.sys->Energiedrager, g.dragerNa) << g.naam;
        EXPECT_EQ(b.sys->nHgen, g.nHgenNa) << g.naam;
        // Energy is demand divided by efficiency, for example 11400 / 0.65 ≈ 17538.46 for steam.
        // An efficiency of 0 is expected to yield no energy rather than a division by zero.
        const double jaar = g.nHgenNa > 0 ? 11400 / g.nHgenNa : 0.0;
        const TMaandWaarden& zone = b.B().Ehum.GetWaarden(g.dragerNa);
        EXPECT_NEAR(zone[0], jaar, 1e-5) << g.naam;
        EXPECT_NEAR(zone[12], jaar * 0.19, 1e-5) << g.naam;
        EXPECT_EQ(zone[7], 0.0) << g.naam;
        // The project totals must equal the zone's, as this project has one humidified zone.
        EXPECT_NEAR(b.p->Ehum.GetWaarden(g.dragerNa)[0], jaar, 1e-5) << g.naam;
        EXPECT_NEAR(b.p->Ehum.GetWaarden(g.dragerNa)[1], jaar * 0.2, 1e-5) << g.naam;
        EXPECT_NEAR(b.p->EhumP.GetWaarden(g.dragerNa)[0], jaar * g.fp, 1e-5) << g.naam;
        EXPECT_NEAR(b.p->EhumP.GetWaarden(g.dragerNa)[2], jaar * 0.18 * g.fp, 1e-5) << g.naam;
    }
}

// Ultrasonic and water humidifiers take their heat from the climate zone's heating system. Each
// generator adds its share FHGen divided by its nHGen under its own carrier.
TEST(RekenBevochtiging, HeatFromTheHeatingSystemCountsEachGeneratorOnce) {
    for (TBevType type : {bsUltra_2, bsWater_3}) {
        Bevochtiging b;
        b.sys->BevType = type;
        TVerwarmingSysteemData& v = *b.Klim().VerwSys();
        v.nHgen.Initialize(0.87);
        TVerwarmingsToestel& ketel1 = *v.VerwToestellenLijst->Item(0);
        ketel1.nHGen.Initialize(0.9);
        ketel1.FHGen.Initialize(0.6);
        TVerwarmingsToestel& ketel2 = *v.AddVerwToestel();
        ketel2.nHGen.Initialize(0.8);
        ketel2.FHGen.Initialize(0.4);
        TVerwarmingsToestel& wp = *v.AddVerwToestel();
        wp.SetSoortVerwSysteem(svElektrWarmtepomp_6);
        wp.Energiedrager = edElektr_0;
        wp.nHGen.Initialize(4.0);
        wp.FHGen.Initialize(0.2);
        TVerwarmingsToestel& uit = *v.AddVerwToestel();  // no efficiency: nothing
        uit.nHGen.Initialize(0.0);
        uit.FHGen.Initialize(1.0);
        b.Reken();
        // Gas factor 0.6 / 0.9 + 0.4 / 0.8 ≈ 1.1667, so January is 2280 × 1.1667 = 2660. The
        // generator with efficiency 0 adds nothing.
        const double gas = 0.6 / 0.9 + 0.4 / 0.8;
        const double el = 0.2 / 4.0;
        const std::string naam(EnumName(type));
        EXPECT_NEAR(b.B().Ehum.GetWaarden(edGas_1)[1], 2280 * gas, 1e-5) << naam;
        EXPECT_NEAR(b.B().Ehum.GetWaarden(edGas_1)[0], 11400 * gas, 1e-5) << naam;
        EXPECT_NEAR(b.B().Ehum.GetWaarden(edElektr_0)[1], 2280 * el, 1e-5) << naam;
        EXPECT_NEAR(b.p->Ehum.GetWaarden(edGas_1)[1], 2280 * gas, 1e-5) << naam;
        EXPECT_NEAR(b.p->Ehum.GetWaarden(edGas_1)[0], 11400 * gas, 1e-5) << naam;
        // Electric primary energy for the year is 11400 × 0.05 × 2.56 = 1459.2.
        EXPECT_NEAR(b.p->EhumP.GetWaarden(edElektr_0)[0], 11400 * el * 2.56, 1e-5) << naam;
        // The system takes over the heating system's nHgen and the gas carrier.
        EXPECT_EQ(b.sys->nHgen, 0.87) << naam;
        EXPECT_EQ(b.sys->Energiedrager, edGas_1) << naam;
    }
}

// The first zone keeps the fixture's system, which is expected to book its 11400 under electricity
// at efficiency 1. A second zone of 100 m² gets its own steam-on-gas system.
TEST(RekenBevochtiging, TwoSystemsEachKeepTheResultsOfTheirZones) {
    Bevochtiging b;
    TRekenzone& tweede = *b.Klim().AddRekenzone();
    tweede.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    tweede.GebrFuncLijst->Item(0)->Ag = 100;
    tweede.VentilatieData->qveSysH.Initialize(100);
    TBevochtigingsSysteemData& stoom = *b.p->BevSysLijst->Add();
    stoom.BevType = bsStoomNietElektr_1;
    stoom.Energiedrager = edGas_1;
    tweede.BevochtigingsData->SetBevSys(&stoom);
    tweede.BevochtigingsData->AgHum = 100;
    // A third zone without humidification loses what it had.
    TRekenzone& derde = *b.Klim().AddRekenzone();
    // Stale values planted in a zone without humidification must come back as zero after Reken.
    derde.BevochtigingsData->QhumNd.GetWaarden(edGas_1)[0] = 50;
    derde.BevochtigingsData->Ehum.GetWaarden(edGas_1)[0] = 50;
    b.Reken();
    EXPECT_NEAR(Vraag(b.B(), 0), 11400, MJ);
    EXPECT_NEAR(b.B().Ehum.GetWaarden(edElektr_0)[0], 11400, MJ);
    // 100 × 9.5 × 5 = 4750, steam at 0.65
    EXPECT_NEAR(Vraag(*tweede.BevochtigingsData, 0), 4750, MJ);
    EXPECT_NEAR(tweede.BevochtigingsData->Ehum.GetWaarden(edGas_1)[0], 4750 / 0.65, 1e-5);
    // The project totals keep each system's energy under its own carrier: 11400 electric and about
    // 7307.69 gas.
    EXPECT_NEAR(b.p->Ehum.GetWaarden(edElektr_0)[0], 11400, 1e-5);
    EXPECT_NEAR(b.p->Ehum.GetWaarden(edGas_1)[0], 4750 / 0.65, 1e-5);
    EXPECT_EQ(Vraag(*derde.BevochtigingsData, 0), 0.0);
    EXPECT_EQ(derde.BevochtigingsData->Ehum.GetWaarden(edGas_1)[0], 0.0);
}

// With every use function removed, the zone area is 0. The fixture's AgHum of 300 is therefore
// capped to 0, and every month and the year come out zero.
TEST(RekenBevochtiging, ZoneWithoutAreaHasNoDemand) {
    Bevochtiging b;
    b.Zone().DeleteAllGebrFunc();
    b.Reken();
    EXPECT_EQ(b.B().AgHum, 0.0);
    EXPECT_EQ(b.B().Xhum, 0.0);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(b.B().qveHum[m], 0.0);
        EXPECT_EQ(Vraag(b.B(), m), 0.0);
    }
}

}  // namespace
}  // namespace ravelo
