// Hot water generation, worked by hand. The heat to generate (QWdisNren) is set directly and
// spread over the months by their length, unless a case says otherwise.
//
// CW factors used (interpolated between the breakpoints):
//   A(class 4, 9000) = 0.867; A(class 3, 9000) = 0.925; A(class 2, 2000) = 0.72;
//   A(class 4, 7741.894383) = 0.8 + 0.067 × 1241.894383 / 2500 = 0.833282769
//   B(class 3, 9000) = 0.81; B(class 2, 7750) = 0.8
// Collective CHP unit of 20-60 kW built after 2006: el 0.3, th 0.49. Losses: one vessel of 500 l
//   (A 5 m², α 1.5, 60 °C in 20 °C, ΔTsb 45 K): 40 / 45 × 7.2 kWh × 365 × 3.6 = 8409.6 MJ;
//   one pipe of 10 m (U 0.2, 60 °C in 20 °C, fx 0.5, tap water only, PHE 0.2 × 5):
//   1261.44 + 31.536 = 1292.976 MJ.
//   With 20000 MJ: E = 20000 × 0.49 / 29702.576 = 0.329938 -> 0.325; EPrElWchp = 29702.576 × 0.3 / 0.49.
// Circulation pump: ΔP = 50 × 200 + 20 × 400 = 18000; with a loss of 500000 MJ:
//   18000 × 500000 / (0.2 × 31.536 × 1000 × 4190 × 5) = 68.11 W -> series 70 W -> 70 × 31.536 MJ.
//
// Tolerances: efficiencies 1e-9 (table values, at most two products); energies 1e-6 MJ.

#include <gtest/gtest.h>

#include <memory>

#include "calc/climate.h"
#include "calc/energy_per_carrier.h"
#include "calc/hot_water_generation.h"
#include "calc/tap_water.h"
#include "hot_water_fixture.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double Eff = 1e-9;
constexpr double MJ = 1e-6;

struct Opwekking {
    explicit Opwekking(double warmte = 9000) : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        Sys().CSource = 1.0;
        Warmte(warmte);
    }
    void Warmte(double jaar) {
        Spreid(Sys().QWdis, jaar);
        Spreid(Sys().QWdisNren, jaar);
    }
    TTapwaterSysteemData& Sys() { return *p->TapwSysLijst->Item(0); }
    TTapwIndividueelSysteemData& Ind() { return *Sys().IndividueelSysteemData; }
    TDirectTapwToestel& D(int i = 0) { return *Ind().TapwToestelLijst->Item(i); }
    TTapwCollectiefSysteemData& Coll() { return *Sys().CollectiefSysteemData; }
    TTapwIndirectCollectiefToestel& K(int i = 0) { return *Coll().InDirectCollectiefToestelLijst->Item(i); }
    TZonnecollectorData& Collector(TZonnecolVoorNaVerw type) {
        TZonnecollectorData& z = *p->ZonnecollLijst->Add();
        z.TypeVerwarming = type;
        z.GekoppeldTapwSys = &Sys();
        return z;
    }
    void Reken() { RekenOpwekkingTapwater(*p); }
    std::unique_ptr<TProjectData> p;
};

double Energie(const TTapwaterToestel& a, TEnergiedrager drager, int maand = 0) {
    return a.EW.GetWaarden(drager)[maand];
}

TEST(RekenOpwekkingTapwater, FlatRateEfficiencyOfEveryDirectKind) {
    struct Geval {
        TTapwToestelType type;
        TCWklasse klasse;
        double q;
        double cwgen, nwgen;
    };
    const Geval gevallen[] = {
        {ttKleinerDan70_0, cwKlasse4_4, 9000, 0.867, 0.3},
        {ttWarmWaterCW_1, cwKlasse3_3, 9000, 0.925, 0.37},
        {ttKeukengeiser_2, cwKlasse2_2, 2000, 0.72, 0.36},
        {ttWarmWaterHRww_3, cwAanrecht_0, 9000, 1.0, 0.625},
        {ttCombiCW_4, cwKlasse1_1, 9000, 1.0, 0.5},
        {ttCombiHRCW_5, cwKlasse4_4, 14000, 1.0, 0.6},
        {ttCombiHRww_6, cwKlasse2_2, 9000, 1.0, 0.675},
        {ttCombiHRww_6, cwKlasse4_4, 9000, 0.867, 0.675 * 0.867},
        {ttElektroboiler_8, cwKlasse4_4, 9000, 0.867, 0.75},
        {ttZonneboilerHottop_13, cwKlasse4_4, 9000, 0.867, 0.0},
    };
    for (const Geval& g : gevallen) {
        Opwekking o(g.q);
        o.D().SetTapwToestelType(g.type);
        o.D().CWklasse = g.klasse;
        o.D().FWGen.Initialize(0.3);  // reset to 1 without a collector
        o.Reken();
        const std::string naam(EnumName(g.type));
        EXPECT_NEAR(o.D().CWgen, g.cwgen, Eff) << naam;
        for (int m = 0; m <= 12; ++m) {
            EXPECT_NEAR(o.D().nWGen[m], g.nwgen, Eff) << naam;
            EXPECT_EQ(o.D().FWGen[m], 1.0) << naam;
        }
        const double ew = g.nwgen > 0 ? g.q / g.nwgen : 0.0;
        EXPECT_NEAR(Energie(o.D(), o.D().Energiedrager), ew, 1e-5) << naam;
        EXPECT_NEAR(Energie(o.D(), o.D().Energiedrager, 7), ew * tMaand[7] / tMaand[0], 1e-5) << naam;
    }
}

TEST(RekenOpwekkingTapwater, MicroChpMakesElectricityInProportionToItsHeat) {
    Opwekking o(9000);
    o.D().SetTapwToestelType(ttMicroWKK_7);
    o.D().CWklasse = cwKlasse2_2;
    o.D().eWchpTh = 0.8;
    o.D().eWchpEl = 0.1;
    o.Reken();
    EXPECT_NEAR(o.D().nWGen[0], 0.8, Eff);
    EXPECT_NEAR(o.D().EPrElWchp, 1125.0, MJ);
    EXPECT_NEAR(Energie(o.D(), edGas_1), 11250.0, MJ);

    // No thermal efficiency: no heat from it, and no electricity either.
    o.D().eWchpTh = 0.0;
    o.Reken();
    EXPECT_EQ(o.D().nWGen[0], 0.0);
    EXPECT_EQ(o.D().EPrElWchp, 0.0);
    EXPECT_EQ(Energie(o.D(), edGas_1), 0.0);
}

TEST(RekenOpwekkingTapwater, DeclaredEfficiencyIsTruncatedByCarrier) {
    struct Geval {
        const char* naam;
        TEnergiedrager drager;
        double opgeslagen;
        bool tabel;
        double nwgen;
    };
    const Geval gevallen[] = {
        {"gas", edGas_1, 0.73, false, 0.725},
        {"electricity", edElektr_0, 0.73, false, 0.7},
        {"oil, not truncated", edStookolie_2, 0.73, false, 0.73},
        // rows (10000, 0.713), (5000, 0.78): 9000 lies above the second threshold, so the row
        // before it counts: 0.713 -> 0.7 for gas
        {"declared table", edGas_1, 0.9, true, 0.7},
    };
    for (const Geval& g : gevallen) {
        Opwekking o(9000);
        TDirectTapwToestel& d = o.D();
        d.SetTapwToestelType(ttKwalVerkl_12);
        d.Energiedrager = g.drager;
        d.nWGen.Initialize(g.opgeslagen);
        if (g.tabel) {
            d.KwalVerklaring()->TypeKV = tkvWarmTapwater;
            d.KwalVerklaring()->WarmTapwater.Rendementen.Add(10000, 0.713);
            d.KwalVerklaring()->WarmTapwater.Rendementen.Add(5000, 0.78);
        }
        o.Reken();
        EXPECT_NEAR(d.nWGen[0], g.nwgen, Eff) << g.naam;
        EXPECT_NEAR(d.nWGen[12], g.nwgen, Eff) << g.naam;
        EXPECT_NEAR(Energie(d, g.drager), 9000 / g.nwgen, 1e-5) << g.naam;
    }
}

TEST(RekenOpwekkingTapwater, HeatPumpBoilers) {
    struct Geval {
        TTapwToestelType type;
        TCWklasse klasse;
        double q, csource;
        double cwgen, nwgen;
    };
    const Geval gevallen[] = {
        {ttWarmtepompRetourlucht_9, cwKlasse4_4, 9000, 1.0, 0.75, 1.4},
        {ttWarmtepompRetourluchtBijlA_10, cwKlasse3_3, 9000, 1.0, 0.81, 2.2 * 0.81},
        {ttWarmtepompRetourluchtBijlA_10, cwKlasse2_2, 7750, 1.0, 0.8, 1.76},
        {ttCombiWarmtepomp_11, cwAanrecht_0, 9000, 1.04, 1.0, 1.456},
    };
    for (const Geval& g : gevallen) {
        Opwekking o(g.q);
        o.Sys().CSource = g.csource;
        o.D().SetTapwToestelType(g.type);
        o.D().CWklasse = g.klasse;
        o.Reken();
        const std::string naam(EnumName(g.type));
        EXPECT_NEAR(o.D().CWgen, g.cwgen, Eff) << naam;
        EXPECT_NEAR(o.D().nWGen[0], g.nwgen, Eff) << naam;
        EXPECT_EQ(o.D().FWGen[5], 1.0) << naam;
        EXPECT_EQ(o.D().Energiedrager, edElektr_0) << naam;
        EXPECT_NEAR(Energie(o.D(), edElektr_0), g.q / g.nwgen, 1e-5) << naam;
        EXPECT_EQ(Energie(o.D(), edGas_1), 0.0) << naam;
    }
}

TEST(RekenOpwekkingTapwater, HeatPumpInSeriesWithGasKeepsItsStoredEfficiencyAndShare) {
    Opwekking o(9000);
    o.D().SetTapwToestelType(ttWarmtepompRetourluchtBijlA_10);
    o.D().CWklasse = cwKlasse3_3;
    o.Ind().SetTypeAdditioneelToestel(taSerieGas_1);  // adds ttWarmWaterHRww_3 on gas
    o.D().nWGen.Initialize(2.5);
    o.D().FWGen.Initialize(0.6);
    o.Reken();
    EXPECT_EQ(o.D().nWGen[0], 2.5);
    EXPECT_EQ(o.D().FWGen[0], 0.6);
    EXPECT_NEAR(o.D().CWgen, 0.81, Eff);
    // Gas appliance: share 0.4, CW class of a kitchen tap (factor 1): 0.625.
    EXPECT_NEAR(o.D(1).FWGen[0], 0.4, Eff);
    EXPECT_NEAR(o.D(1).nWGen[0], 0.625, Eff);
    EXPECT_NEAR(Energie(o.D(), edElektr_0), 9000 * 0.6 / 2.5, MJ);
    EXPECT_NEAR(Energie(o.D(1), edGas_1), 9000 * 0.4 / 0.625, MJ);
    EXPECT_NEAR(Energie(o.D(1), edGas_1, 1), 9000 * 0.4 / 0.625 * tMaand[1] / tMaand[0], MJ);

    // The second appliance's CW factor is taken at its own part of the heat: A(class 4, 3600).
    o.D(1).CWklasse = cwKlasse4_4;
    o.Reken();
    const double cw = 0.68 + (0.8 - 0.68) * (3600 - 2000) / 4500;
    EXPECT_NEAR(o.D(1).CWgen, cw, Eff);
    EXPECT_NEAR(o.D(1).nWGen[0], 0.625 * cw, Eff);

    // A micro CHP unit as the second appliance adds its electricity to the system.
    o.D(1).SetTapwToestelType(ttMicroWKK_7);
    o.D(1).CWklasse = cwAanrecht_0;
    o.D(1).eWchpTh = 0.8;
    o.D(1).eWchpEl = 0.2;
    o.Reken();
    EXPECT_NEAR(o.D(1).nWGen[0], 0.8, Eff);
    EXPECT_NEAR(o.D(1).EPrElWchp, 0.4 * 9000 * 0.2 / 0.8, MJ);
    EXPECT_NEAR(o.Sys().EPrElWchp, 900, MJ);
}

// Electricity of a micro CHP unit is credited per appliance, so it must go when the unit does: a
// heat pump with solar heat ahead of it, then with a gas appliance in series.
TEST(RekenOpwekkingTapwater, ReplacedMicroChpLeavesNoElectricityBehind) {
    Opwekking o(9000);
    o.D().SetTapwToestelType(ttMicroWKK_7);
    o.D().eWchpTh = 0.8;
    o.D().eWchpEl = 0.2;
    o.Collector(zvVoor_0);
    o.Reken();
    EXPECT_NEAR(o.D().EPrElWchp, 9000 * 0.2 / 0.8, MJ);
    o.D().SetTapwToestelType(ttWarmtepompRetourlucht_9);
    o.Reken();
    EXPECT_EQ(o.D().EPrElWchp, 0.0);

    o.p->ZonnecollLijst->Clear();
    o.Ind().SetTypeAdditioneelToestel(taSerieGas_1);
    o.D().FWGen.Initialize(0.6);
    o.D(1).SetTapwToestelType(ttMicroWKK_7);
    o.D(1).eWchpTh = 0.8;
    o.D(1).eWchpEl = 0.2;
    o.Reken();
    EXPECT_NEAR(o.D(1).EPrElWchp, 0.4 * 9000 * 0.2 / 0.8, MJ);
    o.D(1).SetTapwToestelType(ttWarmWaterHRww_3);
    o.Reken();
    EXPECT_EQ(o.D(1).EPrElWchp, 0.0);
    EXPECT_EQ(o.Sys().EPrElWchp, 0.0);
}

TEST(RekenOpwekkingTapwater, HeatPumpWithHeatExchangerFeedsTheRestToTheIndirectAppliance) {
    struct Geval {
        TTapwIndirectToestelType type;
        bool binnen;
        double opgeslagen, eta;
    };
    const Geval gevallen[] = {
        {tiHR107_3, true, 0, 0.9},       {tiHR107_3, false, 0, 0.85},  {tiConventioneel_0, true, 0, 0.75},
        {tiVR_1, false, 0, 0.75},        {tiHR100Of104_2, true, 0, 0.85}, {tiKwalVerkl_4, false, 0.87, 0.85},
        {tiElektrBijZonneboiler_5, true, 0, 0.0},
    };
    for (const Geval& g : gevallen) {
        Opwekking o(9000);
        o.D().SetTapwToestelType(ttCombiWarmtepomp_11);
        o.Ind().SetTypeAdditioneelToestel(taWarmtewisselaar_2);
        o.D().nWGen.Initialize(3.0);
        o.D().FWGen.Initialize(0.7);
        TIndirectTapwToestel& x = *o.Ind().IndirectToestel;
        x.SetIndirectToestelType(g.type);
        x.Binnen = g.binnen;
        x.nWGen.Initialize(g.opgeslagen);
        o.Reken();
        const std::string naam(EnumName(g.type));
        EXPECT_EQ(o.D().nWGen[0], 3.0) << naam;
        EXPECT_NEAR(Energie(o.D(), edElektr_0), 9000 * 0.7 / 3.0, MJ) << naam;
        EXPECT_NEAR(x.FWGen[0], 0.3, Eff) << naam;
        EXPECT_NEAR(x.nWGen[4], g.eta, Eff) << naam;
        const double ew = g.eta > 0 ? 9000 * 0.3 / g.eta : 0.0;
        EXPECT_NEAR(Energie(x, x.Energiedrager), ew, 1e-5) << naam;
    }
}

TEST(RekenOpwekkingTapwater, SolarBoilerWithAfterHeating) {
    // Solar boiler: no direct appliance, an indirect one.
    struct Geval {
        TZonnecolVoorNaVerw na;
        double eta;
    };
    for (const Geval& g : {Geval{zvNaGas_1, 0.9}, Geval{zvNaElektr_2, 1.0}}) {
        Opwekking o(6000);
        o.Ind().SetTypeAdditioneelToestel(taWarmtewisselaar_2);
        o.Ind().TapwToestelLijst->Clear();
        ASSERT_TRUE(o.Sys().IsZonneboiler());
        TIndirectTapwToestel& x = *o.Ind().IndirectToestel;
        x.SetIndirectToestelType(tiHR107_3);
        x.Binnen = true;
        x.FWGen.Initialize(0.5);  // the gas after-heating takes all of it; the electric one keeps it
        o.Collector(g.na);
        o.Reken();
        EXPECT_NEAR(x.nWGen[0], g.eta, Eff);
        const double aandeel = g.na == zvNaGas_1 ? 1.0 : 0.5;
        EXPECT_EQ(x.FWGen[0], aandeel);
        EXPECT_NEAR(Energie(x, x.Energiedrager), 6000 * aandeel / g.eta, MJ);
    }
}

TEST(RekenOpwekkingTapwater, SolarBeforeTheApplianceTakesTheCwFactorAtTheDistributedHeat) {
    Opwekking o(9000);
    Spreid(o.Sys().QWdisNren, 6000);  // the collector delivers 3000 MJ
    o.D().SetTapwToestelType(ttCombiHRww_6);
    o.D().CWklasse = cwKlasse4_4;
    o.D().FWGen.Initialize(0.8);  // taken as stored
    o.Collector(zvVoor_0);
    o.Reken();
    EXPECT_NEAR(o.D().CWgen, 0.867, Eff);
    EXPECT_NEAR(o.D().nWGen[0], 0.675 * 0.867, Eff);
    EXPECT_EQ(o.D().FWGen[0], 0.8);
    EXPECT_NEAR(Energie(o.D(), edGas_1), 6000 * 0.8 / (0.675 * 0.867), 1e-5);

    // A micro CHP unit makes electricity from the heat left to it.
    o.D().SetTapwToestelType(ttMicroWKK_7);
    o.D().eWchpTh = 0.8;
    o.D().eWchpEl = 0.2;
    o.Reken();
    EXPECT_NEAR(o.D().EPrElWchp, 6000 * 0.2 / 0.8, MJ);

    // A heat pump takes its CW factor at the heat it makes itself: B(class 2, 6000) = 0.6.
    o.D().SetTapwToestelType(ttWarmtepompRetourluchtBijlA_10);
    o.D().CWklasse = cwKlasse2_2;
    o.Reken();
    EXPECT_NEAR(o.D().CWgen, 0.6, Eff);
    EXPECT_NEAR(o.D().nWGen[0], 1.32, Eff);
    EXPECT_EQ(o.D().FWGen[0], 1.0);
}

TEST(RekenOpwekkingTapwater, CombiBoilerWithShowerHeatRecoveryFromDemandToGas) {
    // Dwelling of 100 m², one dwelling, combi boiler HR-ww CW class 4, shower heat recovery on the
    // cold side: QWdis = 7741.894383 MJ (see the tap water tests); without collectors it is all
    // to be generated. A(4, 7741.894383) = 0.833282769; nWGen = 0.562465869; gas 13764.202957 MJ.
    Opwekking o(0);
    TRekenzone& zone = *o.p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    zone.GebrFuncLijst->Item(0)->Ag = 100;
    zone.Nwoon = 1;
    zone.TapwaterData->TapwSysLijst->Add()->SetTapwSysID(o.Sys().ID());
    o.Sys().DoucheWTWData->Aanwezig = true;
    o.Sys().DoucheWTWData->TypeDWTW = tdKoudepoort_1;
    o.Sys().AfgifteData->Din = dinKleinerDan10_1;
    o.D().SetTapwToestelType(ttCombiHRww_6);
    o.D().CWklasse = cwKlasse4_4;
    RekenTapwaterBehoefte(*o.p);
    o.Sys().QWdisNren.Assign(o.Sys().QWdis);
    o.Reken();
    EXPECT_NEAR(o.D().CWgen, 0.833282769, Eff);
    EXPECT_NEAR(o.D().nWGen[0], 0.562465869, Eff);
    EXPECT_NEAR(Energie(o.D(), edGas_1), 13764.202957, MJ);
    EXPECT_NEAR(Energie(o.D(), edGas_1, 2), 13764.202957 * tMaand[2] / tMaand[0], MJ);
    // An individual system has no auxiliary energy of its own.
    EXPECT_EQ(o.Sys().WWAux, 0.0);
}

TEST(RekenOpwekkingTapwater, CollectiveDirectAppliances) {
    struct Geval {
        TTapwDirectCollectiefToestelType type;
        double opgeslagen, nwgen;
    };
    for (const Geval& g : {Geval{cdGasboiler_0, 0.9, 0.5}, Geval{cdElektroboiler_1, 0.9, 0.5},
                           Geval{cdKwalVerkl_2, 0.8, 0.8}, Geval{cdKwalVerkl_2, 0.0, 0.0}}) {
        Opwekking o(10000);
        o.Sys().SetIsIndividueel(false);
        o.Coll().InDirectCollectiefToestelLijst->Clear();
        TTapwDirectCollectiefToestel& k = *o.Coll().DirectCollectiefToestelLijst->Add();
        k.SetTapwDirectToestelType(g.type);
        k.nWGen.Initialize(g.opgeslagen);
        TTapwDirectCollectiefToestel& tweede = *o.Coll().DirectCollectiefToestelLijst->Add();
        tweede.FWGen.Initialize(0.2);
        o.Reken();
        o.Reken();  // the system's energy does not pile up
        const double ew = g.nwgen > 0 ? 10000 / g.nwgen : 0.0;
        EXPECT_EQ(o.Coll().nWGen[0], g.nwgen);
        EXPECT_NEAR(Energie(k, k.Energiedrager), ew, MJ);
        EXPECT_NEAR(o.Coll().EW.GetWaarden(k.Energiedrager)[0], ew, MJ);
        EXPECT_EQ(tweede.FWGen[0], 1.0);
        EXPECT_EQ(tweede.HulpenergieTapwToestel->FWGen[0], 1.0);
    }
}

TEST(RekenOpwekkingTapwater, CollectiveStorageHeatersWithFlatRateLosses) {
    struct Geval {
        const char* naam;
        TTapwIndirectCollectiefToestelType type;
        bool binnen;
        TIsolatieIndirVatSys vat;
        double opgeslagen, nwgen;
    };
    const Geval gevallen[] = {
        // 0.85 × 0.9 = 0.765 -> 0.75
        {"HR107 outside, 2 cm", ciHR107_3, false, iiMin2cm_2, 0, 0.75},
        // 0.75 × 0.5 = 0.375
        {"conventional inside, bare", ciConventioneel_0, true, iiGeen_0, 0, 0.375},
        // 0.925 × 0.8 = 0.74 -> 0.725; the appliance keeps its declared 0.93
        {"declared 0.93, 1 cm", ciKwalVerkl_6, false, iiMin1cm_1, 0.93, 0.725},
        // external heat counts no vessel loss
        {"external heat", ciExterneWarmte_5, false, iiGeen_0, 0, 1.0},
    };
    for (const Geval& g : gevallen) {
        Opwekking o(20000);
        o.Sys().SetIsIndividueel(false);
        TTapwIndirectCollectiefToestel& k = o.K();
        k.SetTapwToestelType(g.type);
        k.Binnen = g.binnen;
        k.IsoVatSysteem = g.vat;
        k.nWGen.Initialize(g.opgeslagen);
        // A second calculation gives the same: a declared efficiency stays as entered.
        for (int keer = 0; keer < 2; ++keer) {
            o.Reken();
            const double getoond = g.type == ciKwalVerkl_6 ? g.opgeslagen : g.nwgen;
            EXPECT_NEAR(k.nWGen[0], getoond, Eff) << g.naam;
            EXPECT_EQ(k.FWGen[0], 1.0) << g.naam;
            EXPECT_NEAR(Energie(k, k.Energiedrager), 20000 / g.nwgen, 1e-5) << g.naam;
            EXPECT_NEAR(o.Coll().EW.GetWaarden(k.Energiedrager)[0], 20000 / g.nwgen, 1e-5) << g.naam;
        }
    }
}

TEST(RekenOpwekkingTapwater, ExternalHeatWithTheDeliveryCalculation) {
    Opwekking o(20000);
    o.Sys().SetIsIndividueel(false);
    o.K().SetTapwToestelType(ciExterneWarmte_5);
    o.p->NVN7125->BerekeningNVN7125 = true;
    o.p->NVN7125->NopwTapwater = 1.2;
    o.Reken();
    EXPECT_NEAR(o.K().nWGen[0], 1.2, Eff);
    EXPECT_NEAR(Energie(o.K(), edExterneWarmte_4), 20000 / 1.2, 1e-5);
    // A declared appliance on gas is not external: its own value counts.
    o.K().SetTapwToestelType(ciKwalVerkl_6);
    o.K().Energiedrager = edGas_1;
    o.K().nWGen.Initialize(0.9);
    o.Coll().VerliezenForfaitair = false;
    o.Reken();
    EXPECT_NEAR(o.K().nWGen[0], 0.9, Eff);
}

// A declared heater on external heat whose efficiency comes from the delivery calculation, not
// from a declared value (none entered): 20000 / 1.2 = 16666.666667 MJ must reach the totals, which
// count only appliances with an efficiency.
TEST(RekenOpwekkingTapwater, DeclaredHeaterOnExternalHeatCountsWithTheDeliveryEfficiency) {
    Opwekking o(20000);
    o.Sys().SetIsIndividueel(false);
    o.K().SetTapwToestelType(ciKwalVerkl_6);
    o.K().Energiedrager = edExterneWarmte_4;
    o.K().nWGen.Initialize(0.0);
    o.p->NVN7125->BerekeningNVN7125 = true;
    o.p->NVN7125->NopwTapwater = 1.2;
    o.Reken();
    RekenEnergieTapwater(*o.p);
    EXPECT_NEAR(o.K().nWGen[0], 1.2, Eff);
    EXPECT_NEAR(Energie(o.K(), edExterneWarmte_4), 20000 / 1.2, 1e-5);
    EXPECT_NEAR(o.p->EW.GetWaarden(edExterneWarmte_4)[0], 20000 / 1.2, 1e-5);
}

TEST(RekenOpwekkingTapwater, SharesOfSeveralCollectiveStorageHeaters) {
    Opwekking o(20000);
    o.Sys().SetIsIndividueel(false);
    o.K().IsoVatSysteem = iiGeen_0;
    o.K().PWGen = 0.2;
    o.Coll().InDirectCollectiefToestelLijst->Add();
    o.Coll().InDirectCollectiefToestelLijst->Add();
    o.Reken();
    // 0.2 × 0.75 × 31540 × 0.5 / 20000; the other two share the rest.
    const double r0 = 0.118275;
    EXPECT_NEAR(o.K(0).FWGen[0], r0, Eff);
    EXPECT_NEAR(o.K(0).HulpenergieTapwToestel->FWGen[3], r0, Eff);
    EXPECT_NEAR(o.K(1).FWGen[0], (1 - r0) / 2, Eff);
    EXPECT_NEAR(o.K(2).FWGen[12], (1 - r0) / 2, Eff);
    // HR107 outside, bare vessel: 0.85 × 0.5 = 0.425.
    EXPECT_NEAR(Energie(o.K(1), edGas_1), 20000 * (1 - r0) / 2 / 0.425, 1e-5);
    double som = 0;
    for (int i = 0; i < 3; ++i) som += Energie(o.K(i), edGas_1);
    EXPECT_NEAR(o.Coll().EW.GetWaarden(edGas_1)[0], som, 1e-6);

    // A first heater large enough for all of it leaves nothing to the others.
    o.K().PWGen = 10;
    o.Reken();
    EXPECT_EQ(o.K(0).FWGen[0], 1.0);
    EXPECT_EQ(o.K(1).FWGen[0], 0.0);
}

// Collective CHP unit with computed vessel and pipe losses (see the working at the top).
struct WkkSysteem : Opwekking {
    WkkSysteem() : Opwekking(20000) {
        Sys().SetIsIndividueel(false);
        Coll().VerliezenForfaitair = false;
        TTapwIndirectCollectiefToestel& k = K();
        k.SetTapwToestelType(ciWKK_4);
        k.ElektrVermogenWKK = ev20kWtot60kW_3;
        k.bouwjaarWKKNa2006 = true;
        TVatData& v = *k.Vaten->Add();
        v.VSto = 500;
        v.AStoForfaitair = true;
        v.AlphaStoForfaitair = true;
        v.IsolatieVoorraadvat = iv2cm_2;
        v.TWsto = 60;
        v.TWAmbSto = 20;
        v.DeltaTStoSB = 45;
        TLeidingdeelData& l = *k.Leidingdelen->Add();
        l.Lj = 10;
        l.Uj = 0.2;
        l.TWCirc = 60;
        l.TWAmbj = 20;
        l.fx = 0.5;
        l.tOnjForfaitair = true;
        l.AlleenVoorTapw = true;
        l.PHEForfaitair = true;
        l.Minimaal20mmIso = true;
        l.PHENom = 5;
    }
};

TEST(RekenOpwekkingTapwater, CollectiveChpWithComputedLosses) {
    WkkSysteem o;
    o.Reken();
    TTapwIndirectCollectiefToestel& k = o.K();
    const TVatData& v = *k.Vaten->Item(0);
    EXPECT_EQ(v.ASto, 5.0);
    EXPECT_EQ(v.AlphaSto, 1.5);
    EXPECT_NEAR(v.QStoSB, 7.2, Eff);
    const TLeidingdeelData& l = *k.Leidingdelen->Item(0);
    EXPECT_NEAR(l.PHE, 1.0, Eff);
    EXPECT_EQ(l.tOnj, 31.536);
    EXPECT_NEAR(k.QWGenStoLsAn, 8409.6, MJ);
    EXPECT_NEAR(k.QWGenPLsAn, 1292.976, MJ);
    EXPECT_NEAR(o.Sys().QWGenStoLsAn, 8409.6, MJ);
    EXPECT_NEAR(o.Sys().QWGenPLsAn, 1292.976, MJ);
    EXPECT_NEAR(k.eWchpEl, 0.3, Eff);
    EXPECT_NEAR(k.eWchpTh, 0.49, Eff);
    EXPECT_NEAR(k.nWGen[0], 0.325, Eff);
    EXPECT_NEAR(Energie(k, edGas_1), 20000 / 0.325, 1e-5);
    EXPECT_NEAR(k.EPrElWchp, 29702.576 * 0.3 / 0.49, 1e-5);
    EXPECT_NEAR(o.Sys().EPrElWchp, k.EPrElWchp, MJ);

    // Flat-rate losses: the vessel factor of a bare vessel on 0.49: 0.245 -> 0.225; the
    // electricity follows the heat alone, and the losses of the previous run do not linger.
    o.Coll().VerliezenForfaitair = true;
    o.Reken();
    EXPECT_NEAR(k.nWGen[0], 0.225, Eff);
    EXPECT_EQ(o.Sys().QWGenStoLsAn, 0.0);
    EXPECT_NEAR(k.EPrElWchp, 20000 * 0.3 / 0.49, 1e-5);

    // A zero standby temperature difference gives no vessel loss.
    o.Coll().VerliezenForfaitair = false;
    k.Vaten->Item(0)->DeltaTStoSB = 0;
    o.Reken();
    EXPECT_EQ(k.QWGenStoLsAn, 0.0);
    EXPECT_NEAR(k.QWGenPLsAn, 1292.976, MJ);
}

TEST(RekenOpwekkingTapwater, CollectiveSystemWithCirculationAndChpFromDemandToEnergy) {
    // Dwelling of 100 m² on a collective system: QWem = 9461.536047 MJ; one copper circulation
    // segment, extended method: loss 4448.708667 MJ, nWdis 0.65, QWdis = 14556.209303 MJ.
    // CHP of 20-60 kW after 2006 with flat-rate losses, vessel with 2 cm: 0.9 × 0.49 = 0.441 -> 0.425;
    //   gas 14556.209303 / 0.425 = 34249.904241; electricity 14556.209303 × 0.3 / 0.49 = 8911.964879.
    // Pump: 0.61 W -> 25 W -> 26 W: 819.936 MJ; CHP standby 10 W: 315.36 MJ; WWAux 1135.296 MJ.
    Opwekking o(0);
    TRekenzone& zone = *o.p->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    zone.GebrFuncLijst->Item(0)->Ag = 100;
    zone.Nwoon = 1;
    zone.TapwaterData->TapwSysLijst->Add()->SetTapwSysID(o.Sys().ID());
    o.Sys().SetIsIndividueel(false);
    TDistributieTapwData& d = *o.Sys().DistributieData;
    d.MethodeDistr = dtUitgebreid_2;
    d.TWcirc = 60;
    d.Fon = 1;
    d.Fx = 1;
    VoegLeidingdeelToe(d);
    TTapwIndirectCollectiefToestel& k = o.K();
    k.SetTapwToestelType(ciWKK_4);
    k.ElektrVermogenWKK = ev20kWtot60kW_3;
    k.bouwjaarWKKNa2006 = true;
    k.IsoVatSysteem = iiMin2cm_2;
    o.Sys().HulpenergieData->L1 = 50;
    o.Sys().HulpenergieData->L2 = 20;

    RekenTapwaterBehoefte(*o.p);
    o.Sys().QWdisNren.Assign(o.Sys().QWdis);
    o.Reken();

    EXPECT_NEAR(o.Sys().QWdis[0], 14556.209303, MJ);
    EXPECT_NEAR(k.nWGen[0], 0.425, Eff);
    EXPECT_NEAR(Energie(k, edGas_1), 34249.904241, MJ);
    EXPECT_NEAR(o.Coll().EW.GetWaarden(edGas_1)[0], 34249.904241, MJ);
    EXPECT_NEAR(k.EPrElWchp, 8911.964879, MJ);
    EXPECT_NEAR(o.Sys().EPrElWchp, 8911.964879, MJ);
    EXPECT_NEAR(o.Sys().HulpenergieData->PWDisPump, 25.0, Eff);
    EXPECT_NEAR(o.Sys().WWauxNgen[0], 819.936, MJ);
    EXPECT_NEAR(o.Sys().WWauxGen[0], 315.36, MJ);
    EXPECT_NEAR(o.Sys().WWAux, 1135.296, MJ);
}

TEST(RekenOpwekkingTapwater, ChpSharedWithSpaceHeatingTakesTheLastChpGeneratorOfThatSystem) {
    Opwekking o(20000);
    o.Sys().SetIsIndividueel(false);
    TTapwIndirectCollectiefToestel& k = o.K();
    k.SetTapwToestelType(ciWKK_4);
    k.combiWKK = true;
    k.eWchpTh = 0.5;  // the unit's own thermal value stays as entered
    k.IsoVatSysteem = iiMin2cm_2;
    TVerwarmingSysteemData& v = *o.p->VerwSysLijst->Item(0);
    TVerwarmingsToestel& ketel = *v.VerwToestellenLijst->Item(0);
    ketel.eHchpTh = 0.45;
    ketel.eHchpEl = 0.35;
    v.AddVerwToestel()->eHchpTh = 0.0;
    o.Coll().GekoppeldVerwSys = &v;
    o.Reken();
    // 0.9 × 0.45 = 0.405 -> 0.4
    EXPECT_NEAR(k.nWGen[0], 0.4, Eff);
    EXPECT_NEAR(k.eWchpEl, 0.35, Eff);
    EXPECT_NEAR(k.EPrElWchp, 20000 * 0.35 / 0.5, 1e-5);

    // Without a coupled heating system there is no CHP to share.
    o.Coll().GekoppeldVerwSys = nullptr;
    o.Reken();
    EXPECT_EQ(k.nWGen[0], 0.0);
    EXPECT_EQ(Energie(k, edGas_1), 0.0);
    EXPECT_EQ(k.EPrElWchp, 0.0);
}

TEST(RekenOpwekkingTapwater, CirculationPumpPower) {
    struct Geval {
        const char* naam;
        bool eigenPomp;
        double pomp;
        double ePump, verlies;
        double vermogen, jaar;
    };
    const Geval gevallen[] = {
        {"computed 68.11 W", false, 0, 0.2, 500000, 68.111725, 70 * 31.536},
        // 0.61 W is raised to 25 W; the series then moves it up to 26 W
        {"computed below 25 W", false, 0, 0.2, 4448.708667, 25, 26 * 31.536},
        {"own value below 25 W", true, 10, 0.2, 0, 25, 26 * 31.536},
        {"own value above 25 W", true, 40, 0.2, 0, 40, 44 * 31.536},
        {"zero pump factor", false, 0, 0.0, 500000, 25, 26 * 31.536},
    };
    for (const Geval& g : gevallen) {
        Opwekking o(20000);
        o.Sys().SetIsIndividueel(false);
        o.Sys().QWdisIntExtAn = g.verlies;
        THulpenergieTapwData& h = *o.Sys().HulpenergieData;
        h.L1 = 50;
        h.L2 = 20;
        h.ePump = g.ePump;
        h.EigenwaardePWDisPump = g.eigenPomp;
        h.PWDisPump = g.pomp;
        o.Reken();
        EXPECT_EQ(h.deltaPPump, 18000.0) << g.naam;
        EXPECT_NEAR(h.PWDisPump, g.vermogen, 1e-5) << g.naam;
        EXPECT_NEAR(h.WWDisAuxP[0], g.jaar, MJ) << g.naam;
        EXPECT_NEAR(h.WWDisAuxP[6], g.jaar, MJ) << g.naam;
        EXPECT_NEAR(o.Sys().WWauxNgen[0], g.jaar, MJ) << g.naam;
        EXPECT_NEAR(o.Sys().WWauxNgen[2], g.jaar * tMaand[2] / 31.536, MJ) << g.naam;
    }
    // An own pressure difference and an operating fraction.
    Opwekking o(20000);
    o.Sys().SetIsIndividueel(false);
    THulpenergieTapwData& h = *o.Sys().HulpenergieData;
    h.EigenwaardeDeltaPPump = true;
    h.deltaPPump = 7;
    h.FOn = 0.5;
    o.Reken();
    EXPECT_EQ(h.deltaPPump, 7.0);
    EXPECT_NEAR(h.WWDisAuxP[0], 26 * 0.5 * 31.536, MJ);
}

TEST(RekenOpwekkingTapwater, AuxiliaryEnergyOfCollectiveAppliances) {
    struct Geval {
        const char* naam;
        bool direct;
        int type;
        bool zonder, alIn, afleverset;
        double e, vspec, hsspec;
    };
    const Geval gevallen[] = {
        {"gas boiler", true, cdGasboiler_0, false, false, false, 10, 1, 0},
        {"gas boiler without auxiliaries", true, cdGasboiler_0, true, false, false, 0, 0, 0},
        {"electric boiler", true, cdElektroboiler_1, false, false, false, 10, 0, 0},
        {"declared direct", true, cdKwalVerkl_2, false, false, false, 10, 0, 10},
        {"declared direct, already in", true, cdKwalVerkl_2, false, true, false, 10, 0, 0},
        {"HR107 storage", false, ciHR107_3, false, false, false, 10, 1, 0},
        {"CHP storage", false, ciWKK_4, false, false, false, 10, 0, 0},
        {"declared storage", false, ciKwalVerkl_6, false, false, false, 10, 0, 10},
        {"storage with delivery sets", false, ciHR107_3, false, false, true, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        Opwekking o(20000);
        o.Sys().SetIsIndividueel(false);
        THulpenergieTapwToestelData* r = nullptr;
        if (g.direct) {
            o.Coll().InDirectCollectiefToestelLijst->Clear();
            TTapwDirectCollectiefToestel& k = *o.Coll().DirectCollectiefToestelLijst->Add();
            k.SetTapwDirectToestelType(static_cast<TTapwDirectCollectiefToestelType>(g.type));
            r = k.HulpenergieTapwToestel.get();
        } else {
            o.K().SetTapwToestelType(static_cast<TTapwIndirectCollectiefToestelType>(g.type));
            r = o.K().HulpenergieTapwToestel.get();
            o.Coll().Afleverset = g.afleverset;
            if (g.afleverset) o.Coll().GekoppeldVerwSys = o.p->VerwSysLijst->Item(0);
        }
        r->ZonderHulpEnergie = g.zonder;
        r->AlInNOpwekking = g.alIn;
        r->PWAuxGenSPSpec = 3;  // cleared
        o.Sys().HulpenergieData->WWDisAuxThAn = 12;
        o.Reken();
        EXPECT_EQ(r->PWAuxGenE, g.e) << g.naam;
        EXPECT_EQ(r->PWAuxGenVSpec, g.vspec) << g.naam;
        EXPECT_EQ(r->PWAuxGenHsSpec, g.hsspec) << g.naam;
        EXPECT_EQ(r->PWAuxGenSPSpec, 0.0) << g.naam;
        const double spec = g.vspec + g.hsspec;
        const double jaar = spec * 20000 * 1.1 / 1000 + g.e * 31.536;
        EXPECT_NEAR(r->WWAuxGen[0], jaar, MJ) << g.naam;
        EXPECT_NEAR(r->WWAuxGen[9], spec * 20000 * tMaand[9] / 31.536 * 1.1 / 1000 + g.e * tMaand[9], MJ) << g.naam;
        EXPECT_NEAR(o.Sys().WWauxGen[0], jaar, MJ) << g.naam;
        // Pump of 25 W: 26 × 31.536.
        EXPECT_NEAR(o.Sys().WWAux, jaar + 26 * 31.536 + 12, 1e-5) << g.naam;
    }
}

TEST(RekenOpwekkingTapwater, CollectorPumpEnergyIsChargedToItsSystem) {
    Opwekking o(6000);
    o.Collector(zvNaGas_1).WWauxSolAn = 300;
    o.Collector(zvNaGas_1).WWauxSolAn = 100;
    TZonnecollectorData& ander = *o.p->ZonnecollLijst->Add();
    ander.WWauxSolAn = 1000;  // not coupled
    o.Reken();
    EXPECT_EQ(o.Sys().WWAux, 400.0);
}

TEST(RekenOpwekkingTapwater, EveryResultStartsAfreshOnEveryRun) {
    Opwekking o(9000);
    o.D().SetTapwToestelType(ttCombiHRww_6);
    o.Reken();
    // A carrier change leaves no energy behind in the old carrier.
    o.D().SetTapwToestelType(ttElektroboiler_8);
    o.Reken();
    EXPECT_EQ(Energie(o.D(), edGas_1), 0.0);
    EXPECT_NEAR(Energie(o.D(), edElektr_0), 12000, MJ);
    o.Sys().EW.GetWaarden(edGas_1)[0] = 5;
    o.Sys().WWAux = 5;
    o.Sys().EPrElWchp = 5;
    o.Reken();
    EXPECT_EQ(o.Sys().EW.GetWaarden(edGas_1)[0], 0.0);
    EXPECT_EQ(o.Sys().WWAux, 0.0);
    EXPECT_EQ(o.Sys().EPrElWchp, 0.0);
}

}  // namespace
}  // namespace ravelo
