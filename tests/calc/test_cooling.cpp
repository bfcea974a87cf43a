// Cold emission, distribution and generation with its auxiliary energy, worked by hand.
//
// Dwelling of 100 m², cooled, cold by water (nCdis 1 as heat emission sets it for dwellings):
//   QCnd May 80, June 200, July 400, August 300 MJ, so QCdis = QCnd and the year 980 MJ.
// Active cooling by a ground-source heat pump (compression, electric, cold from a low-temperature
// source, high temperature level): nCGen 8.0.
//   Flat-rate power: 980 / (0.9 × 1000) = 1.088889 kW; tConMi = QC / 1088.889, July 0.367347 Ms,
//   year 0.9 Ms; circulation pumps with speed control, 100 m²: 200 × tConMi, year 180 MJ.
//   With an own power of 5 kW and no flags: source power (8 + 1) / 8 × 5 = 5.625 kW, × 45 W/kW =
//   253.125 W; standby 10 W; months above 100 MJ of cold (June to August):
//   without speed control (253.125 + 10) × tMaand; with it 253.125 × QC / 5000 + 10 × tMaand.
//
// Tolerances: efficiencies and shares 1e-9; energies 1e-6 MJ; powers 1e-9 kW.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calc/climate.h"
#include "calc/cooling_emission.h"
#include "calc/cooling_generation.h"
#include "calc/driver.h"
#include "calc/heat_emission.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double Eff = 1e-9;
constexpr double MJ = 1e-6;

struct Koeling {
    Koeling() : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        Zone().GebrFuncLijst->Item(0)->Ag = 100;
        s = p->KoelSysLijst->Add();
        Klim().SetKoelSys(s);
        Klim().KeuzeKoudetransport = wktWater_0;
        Klim().nCdis.Initialize(1.0);
        Zone().KoelingData->SetGekoeld(true);
        TMaandWaarden& qcnd = Zone().KoelingData->QCnd;
        qcnd[5] = 80;
        qcnd[6] = 200;
        qcnd[7] = 400;
        qcnd[8] = 300;
        qcnd.CalcTotaal();
        G().Energiedrager = edElektr_0;
        BepaalLevering(*p);
    }
    TKlimatiseringsZoneData& Klim() { return *p->KlimZoneLijst->Item(0); }
    TRekenzone& Zone() { return *Klim().RekenzoneLijst->Item(0); }
    TKoelToestel& G(int i = 0) { return *s->KoelToestellenLijst->Item(i); }
    TKoelToestel& NieuwToestel(TSoortKoelSysteem soort, TEnergiedrager drager, double pcgen) {
        TKoelToestel& g = *s->AddKoelToestel();
        g.SetSoortKoelSysteem(soort);
        g.Energiedrager = drager;
        g.PCgen = pcgen;
        return g;
    }
    // Emission, the non-renewable cold (equal to QCdis without collectors), generation, auxiliaries.
    void Reken() {
        RekenAfgifteKoeling(*p);
        s->QCdisNren.Assign(s->QCdis);
        RekenOpwekkingKoeling(*p);
        RekenHulpenergieKoeling(*p);
    }
    std::unique_ptr<TProjectData> p;
    TKoelSysteemData* s;
};

TEST(RekenAfgifteKoeling, AirHandlingUnitCoolingWithItsLosses) {
    Koeling k;
    TKoelingData& koel = *k.Zone().KoelingData;
    koel.LBK->QCSensAhuNd[7] = 100;
    koel.LBK->QCSensAhuNd[8] = 40;
    koel.fCnd[7] = 0.5;
    koel.fCnd[8] = 1.0;
    koel.QCAhu[0] = 999;
    RekenAfgifteKoeling(*k.p);
    EXPECT_NEAR(koel.QCAhu[7], 55.0, MJ);
    EXPECT_NEAR(koel.QCAhu[8], 44.0, MJ);
    EXPECT_NEAR(koel.QCAhu[0], 99.0, MJ);
}

TEST(RekenAfgifteKoeling, ColdToDistributePerClimateZoneAndSystem) {
    Koeling k;
    TKoelingData& koel = *k.Zone().KoelingData;
    koel.LBK->QCSensAhuNd[7] = 100;
    koel.fCnd[7] = 0.5;
    koel.QCDhumNd[7] = 20;
    k.Klim().nCdis[7] = 0.8;
    // Leftovers of an earlier run.
    k.s->nCem.Initialize(0.5);
    k.s->QdhumNdSys.Initialize(3);
    RekenAfgifteKoeling(*k.p);
    // July: (55 + 400) / 0.8 + 20 / (1 × 1) = 588.75
    EXPECT_NEAR(k.Klim().QCdis[7], 588.75, MJ);
    EXPECT_NEAR(k.s->QCdis[7], 588.75, MJ);
    EXPECT_NEAR(k.s->QCdis[6], 200, MJ);
    EXPECT_NEAR(k.s->QCdis[0], 80 + 200 + 588.75 + 300, MJ);
    EXPECT_NEAR(k.Klim().QCdis[0], 80 + 200 + 588.75 + 300, MJ);
    EXPECT_NEAR(k.s->QCemSys[7], 400, MJ);
    EXPECT_NEAR(k.s->QCemSys[0], 980, MJ);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(k.s->nCem[m], 1.0);
        EXPECT_EQ(k.s->nCdis[m], 1.0);
        EXPECT_EQ(k.s->QdhumNdSys[m], 0.0);
    }
}

TEST(RekenAfgifteKoeling, ZonesAndMonthsThatGiveNoCold) {
    // A month without distribution efficiency is skipped.
    Koeling k;
    k.Klim().nCdis[7] = 0.0;
    RekenAfgifteKoeling(*k.p);
    EXPECT_EQ(k.s->QCdis[7], 0.0);
    EXPECT_EQ(k.s->QCemSys[7], 0.0);
    EXPECT_NEAR(k.s->QCdis[8], 300, MJ);

    // A cooled zone whose use functions were removed keeps the demand of an earlier run; it
    // adds no cold.
    Koeling zonder;
    TRekenzone& z = *zonder.Klim().AddRekenzone();
    z.GebrFuncLijst->Clear();
    z.KoelingData->SetGekoeld(true);
    z.KoelingData->QCnd[7] = 100;
    RekenAfgifteKoeling(*zonder.p);
    EXPECT_NEAR(zonder.s->QCdis[7], 400, MJ);
    EXPECT_NEAR(zonder.s->QCemSys[7], 400, MJ);

    // A climate zone whose calculation zones are not cooled.
    Koeling niet;
    niet.Zone().KoelingData->SetGekoeld(false);
    RekenAfgifteKoeling(*niet.p);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(niet.s->QCdis[m], 0.0);
        EXPECT_EQ(niet.Klim().QCdis[m], 0.0);
    }

    // Two climate zones on one system add up; a system no zone uses has nothing.
    Koeling twee;
    TKlimatiseringsZoneData& k2 = *twee.p->AddKlimZone();
    k2.SetKoelSys(twee.s);
    k2.nCdis.Initialize(0.5);
    TRekenzone& z2 = *k2.RekenzoneLijst->Item(0);
    z2.KoelingData->SetGekoeld(true);
    z2.KoelingData->QCnd[7] = 100;
    TKoelSysteemData& leeg = *twee.p->KoelSysLijst->Add();
    RekenAfgifteKoeling(*twee.p);
    EXPECT_NEAR(twee.s->QCdis[7], 400 + 200, MJ);
    EXPECT_NEAR(twee.s->QCemSys[7], 500, MJ);
    EXPECT_NEAR(k2.QCdis[7], 200, MJ);
    EXPECT_EQ(leeg.QCdis[0], 0.0);
    EXPECT_EQ(leeg.nCdisExt[7], 1.0);
}

TEST(RekenAfgifteKoeling, ClimateZoneWithoutHeatingSystemKeepsItsCold) {
    // Without a heating system no distribution loss of cold is known: nCdis 1, so the cold of
    // May to August (980 MJ) reaches the system whatever an earlier run or a new zone left.
    for (double vooraf : {0.0, 0.5}) {
        Koeling k;
        k.Klim().SetVerwSys(nullptr);
        k.Klim().nCdis.Initialize(vooraf);
        RekenAfgifteVerwarming(*k.p);
        RekenAfgifteKoeling(*k.p);
        for (int m = 0; m <= 12; ++m) EXPECT_EQ(k.Klim().nCdis[m], 1.0) << vooraf << " " << m;
        EXPECT_NEAR(k.s->QCdis[7], 400, MJ) << vooraf;
        EXPECT_NEAR(k.s->QCdis[0], 980, MJ) << vooraf;
        EXPECT_NEAR(k.s->QCemSys[0], 980, MJ) << vooraf;
    }
}

TEST(RekenOpwekkingKoeling, EfficiencyOfEveryKindOfGenerator) {
    struct Geval {
        const char* naam;
        TSoortKoelSysteem soort;
        TSubTypeKoelToestel subtype;
        TEnergiedrager drager;
        bool ht, woon, nvn;
        double opgeslagen, nCGen;
    };
    const Geval gevallen[] = {
        {"compression standard LT", skCompressie_0, sskStandaard_0, edElektr_0, false, true, false, 0, 3.0},
        {"compression standard HT", skCompressie_0, sskStandaard_0, edElektr_0, true, true, false, 0, 4.0},
        {"compression evaporative LT", skCompressie_0, sskVerdamping_1, edElektr_0, false, true, false, 0, 4.0},
        {"compression evaporative HT", skCompressie_0, sskVerdamping_1, edElektr_0, true, true, false, 0, 5.0},
        {"compression LT source LT", skCompressie_0, sskLTKoudebron_2, edElektr_0, false, true, false, 0, 6.0},
        {"compression LT source HT", skCompressie_0, sskLTKoudebron_2, edElektr_0, true, true, false, 0, 8.0},
        {"compression on oil", skCompressie_0, sskStandaard_0, edStookolie_2, false, true, false, 0, 0.0},
        {"gas absorption", skAbsorptie_1, sskGasAbs_5, edGas_1, false, true, false, 0, 0.8},
        {"absorption on external heat", skAbsorptie_1, sskExtWarmteAbs_3, edExterneWarmte_4, false, true, false, 0, 0.7},
        // 1.2 × 0.7
        {"absorption on external heat, delivery", skAbsorptie_1, sskExtWarmteAbs_3, edExterneWarmte_4, false, true,
         true, 0, 0.84},
        // engine class up to 2 kW, after 2006: 0.86
        {"CHP absorption on gas", skAbsorptie_1, sskWKKAbs_4, edGas_1, false, true, false, 0, 0.86},
        {"CHP absorption on oil", skAbsorptie_1, sskWKKAbs_4, edStookolie_2, false, true, false, 0, 0.0},
        {"cold storage, dwellings", skKoudeopslag_2, sskStandaard_0, edElektr_0, false, true, false, 0, 10.0},
        {"cold storage, utility", skKoudeopslag_2, sskStandaard_0, edElektr_0, false, false, false, 0, 12.0},
        {"dew point", skDauwpunt_3, sskStandaard_0, edElektr_0, true, true, false, 0, 11.0},
        {"declared", skKwaliteit_4, sskStandaard_0, edElektr_0, false, true, true, 4.5, 4.5},
        {"declared external cold", skKwaliteit_4, sskStandaard_0, edExterneKoude_5, false, true, false, 4.5, 4.5},
        {"declared external cold, delivery", skKwaliteit_4, sskStandaard_0, edExterneKoude_5, false, true, true, 4.5,
         3.3},
    };
    for (const Geval& g : gevallen) {
        Koeling k;
        TKoelToestel& t = k.G();
        t.SetSoortKoelSysteem(g.soort);
        t.SetSubtypeKoelToestel(g.subtype);
        t.Energiedrager = g.drager;
        t.nCGen.Initialize(g.opgeslagen);
        t.PCgen = 10;
        k.s->TemperatuurNiveau = g.ht ? tnHT_1 : tnLT_0;
        k.s->KoelLevering = g.woon ? vlWoon_0 : vlUtiliteit_1;
        k.p->NVN7125->BerekeningNVN7125 = g.nvn;
        k.p->NVN7125->NopwWarmtenet = 1.2;
        k.p->NVN7125->NopwKoudenet = 3.3;
        RekenOpwekkingKoeling(*k.p);
        for (int m = 0; m <= 12; ++m) EXPECT_NEAR(t.nCGen[m], g.nCGen, Eff) << g.naam;
        EXPECT_EQ(t.FCGen[0], 1.0) << g.naam;
        EXPECT_EQ(k.s->nCgen[7], 1.0) << g.naam;
    }
}

TEST(RekenOpwekkingKoeling, CarrierFactorOfEveryGenerator) {
    Koeling k;
    k.NieuwToestel(skAbsorptie_1, edExterneWarmte_4, 10).SetSubtypeKoelToestel(sskExtWarmteAbs_3);
    k.NieuwToestel(skAbsorptie_1, edGas_1, 10).SetSubtypeKoelToestel(sskGasAbs_5);
    RekenOpwekkingKoeling(*k.p);
    EXPECT_EQ(k.G(0).fPdel, 2.56);
    EXPECT_EQ(k.G(1).fPdel, 0.9);
    EXPECT_EQ(k.G(2).fPdel, 1.0);
    k.p->NVN7125->BerekeningNVN7125 = true;
    RekenOpwekkingKoeling(*k.p);
    EXPECT_EQ(k.G(1).fPdel, 1.0);
}

TEST(RekenOpwekkingKoeling, GasEngineCompressionByTheSizeOfItsEngine) {
    struct Geval {
        TSubTypeKoelToestel subtype;
        bool berekenen;
        double pcgen, pasTotCMK;
        TElektrVermogen klasse;
        double el;
    };
    // Electric value of the standard subtype at low temperature: 3.0. Engine power c = PCgen / 4
    // (5 for evaporative, 8 for a low-temperature source) or the entered compressor power.
    const Geval gevallen[] = {
        {sskStandaard_0, false, 8, 0, evKleinerGelijk2kW_0, 0.05},
        {sskStandaard_0, false, 80, 0, ev2kWtot20kW_2, 0.28},
        {sskStandaard_0, false, 240, 0, ev20kWtot60kW_3, 0.3},
        {sskStandaard_0, false, 800, 0, ev60kWtot200kW_7, 0.3},
        {sskStandaard_0, false, 2000, 0, ev200kWtot500kW_4, 0.32},
        {sskStandaard_0, false, 4000, 0, ev500kWtot1000kW_5, 0.35},
        {sskStandaard_0, false, 4004, 0, ev1000kWtot25MW_6, 0.37},
        {sskVerdamping_1, false, 101, 0, ev20kWtot60kW_3, 0.3},
        {sskLTKoudebron_2, false, 160, 0, ev2kWtot20kW_2, 0.28},
        {sskStandaard_0, true, 10, 61, ev60kWtot200kW_7, 0.3},
    };
    for (const Geval& g : gevallen) {
        Koeling k;
        TKoelToestel& t = k.G();
        t.Energiedrager = edGas_1;
        t.SetSubtypeKoelToestel(g.subtype);
        t.BerekenPCgen = g.berekenen;
        t.PCgen = g.pcgen;
        t.PasTotCMK = g.pasTotCMK;
        RekenOpwekkingKoeling(*k.p);
        const double elektrisch = g.subtype == sskStandaard_0 ? 3.0 : g.subtype == sskVerdamping_1 ? 4.0 : 6.0;
        EXPECT_EQ(t.ElektrVermogen, g.klasse) << g.pcgen;
        EXPECT_NEAR(t.eCchpEl, g.el, Eff) << g.pcgen;
        EXPECT_NEAR(t.nCGen[0], g.el * elektrisch, Eff) << g.pcgen;
    }
}

TEST(RekenOpwekkingKoeling, GeneratorPower) {
    struct Geval {
        const char* naam;
        TSoortKoelSysteem soort;
        bool berekenen;
        double pcgen, pas, amk, sto;
        double verwacht, pasNa, amkNa, stoNa;
    };
    const Geval gevallen[] = {
        // own power, compression and absorption up to the cent
        {"own, compression", skCompressie_0, false, 12.341, 1, 2, 3, 12.35, 1, 2, 3},
        {"own, cold storage", skKoudeopslag_2, false, 12.341, 1, 2, 3, 12.341, 1, 2, 3},
        // 3.0 × series(12 up) = 3 × 13
        {"computed, compression", skCompressie_0, true, 5, 12, 2, 3, 39.0, 12, 0, 0},
        {"no own power, compression", skCompressie_0, false, 0, 12, 2, 3, 39.0, 12, 0, 0},
        {"computed, absorption", skAbsorptie_1, true, 5, 1, 12.345, 3, 12.35, 0, 12.345, 0},
        // series(0.0047 down) = 0.0044; × 41800
        {"computed, cold storage", skKoudeopslag_2, true, 5, 1, 2, 0.0047, 183.92, 0, 0, 0.0047},
        {"computed, dew point", skDauwpunt_3, true, 5, 1, 2, 3, 5, 1, 2, 3},
    };
    for (const Geval& g : gevallen) {
        Koeling k;
        TKoelToestel& t = k.G();
        t.SetSoortKoelSysteem(g.soort);
        t.Energiedrager = g.soort == skAbsorptie_1 ? edGas_1 : edElektr_0;
        if (g.soort == skAbsorptie_1) t.SetSubtypeKoelToestel(sskGasAbs_5);
        t.BerekenPCgen = g.berekenen;
        t.PCgen = g.pcgen;
        t.PasTotCMK = g.pas;
        t.PcgenTotAMK = g.amk;
        t.PhiStoTotSTO = g.sto;
        RekenOpwekkingKoeling(*k.p);
        EXPECT_NEAR(t.PCgen, g.verwacht, Eff) << g.naam;
        EXPECT_EQ(t.PasTotCMK, g.pasNa) << g.naam;
        EXPECT_EQ(t.PcgenTotAMK, g.amkNa) << g.naam;
        EXPECT_EQ(t.PhiStoTotSTO, g.stoNa) << g.naam;
    }
}

TEST(RekenOpwekkingKoeling, ComputedPowerOfASecondChillerUsesItsOwnEfficiency) {
    // Preferred generator a dew-point cooler (11.0, 10 kW as entered); the second an electric
    // chiller (3.0) from its compressor power: series(9 up) = 9.5 kW, 3.0 × 9.5 = 28.5 kW cold
    // (not 11 × 9.5 = 104.5). β = 10 / 38.5 = 0.25974, share 0.2 + 0.3 × 0.05974 / 0.1.
    Koeling k;
    TKoelToestel& p = k.G();
    p.SetSoortKoelSysteem(skDauwpunt_3);
    p.PCgen = 10;
    TKoelToestel& g = k.NieuwToestel(skCompressie_0, edElektr_0, 0);
    g.SetSubtypeKoelToestel(sskStandaard_0);
    g.BerekenPCgen = true;
    g.PasTotCMK = 9;
    RekenOpwekkingKoeling(*k.p);
    EXPECT_NEAR(g.nCGen[0], 3.0, Eff);
    EXPECT_NEAR(g.PCgen, 28.5, Eff);
    const double beta = 10.0 / 38.5;
    EXPECT_NEAR(k.s->BetaCgen, beta, Eff);
    EXPECT_NEAR(p.FCGen[0], 0.2 + 3.0 * (beta - 0.2), Eff);
}

TEST(RekenOpwekkingKoeling, SharesOfSeveralGeneratorsByTheirPower) {
    struct Geval {
        const char* naam;
        std::vector<double> vermogens;
        double beta;
        std::vector<double> aandelen;
    };
    const Geval gevallen[] = {
        {"30 and 70 kW", {30, 70}, 0.3, {0.5, 0.5}},
        {"20, 30 and 50 kW", {20, 30, 50}, 0.2, {0.2, 0.3, 0.5}},
        // between (0.3, 0.5) and (0.5, 0.8)
        {"40 and 60 kW", {40, 60}, 0.4, {0.65, 0.35}},
        {"5 and 95 kW", {5, 95}, 0.05, {0.05, 0.95}},
        // The rest has no power: the preferred one delivers all, the others nothing (not 1 each,
        // which would count the cold twice).
        {"10 and 0 kW", {10, 0}, 1.0, {1.0, 0.0}},
        {"10, 0 and 0 kW", {10, 0, 0}, 1.0, {1.0, 0.0, 0.0}},
        // No power at all: no share follows from the powers; the preferred one delivers all
        // rather than none keeping the cold (new generators have no share yet).
        {"0 and 0 kW", {0, 0}, 1.0, {1.0, 0.0}},
    };
    for (const Geval& g : gevallen) {
        Koeling k;
        k.G().PCgen = g.vermogens[0];
        k.G().FCGen.Initialize(0.3);  // left by an earlier run
        for (size_t i = 1; i < g.vermogens.size(); ++i) k.NieuwToestel(skDauwpunt_3, edElektr_0, g.vermogens[i]);
        RekenOpwekkingKoeling(*k.p);
        EXPECT_NEAR(k.s->BetaCgen, g.beta, Eff) << g.naam;
        for (size_t i = 0; i < g.aandelen.size(); ++i) {
            EXPECT_NEAR(k.G(static_cast<int>(i)).FCGen[0], g.aandelen[i], Eff) << g.naam << " " << i;
            EXPECT_NEAR(k.G(static_cast<int>(i)).FCGen[9], g.aandelen[i], Eff) << g.naam << " " << i;
        }
    }
}

TEST(RekenOpwekkingKoeling, EquivalentEfficiencyOfSeveralGenerators) {
    // Two electric chillers of 3.0 with shares 0.5 and 0.5: 1 / (2.56 / 3.0).
    Koeling k;
    k.G().PCgen = 30;
    k.NieuwToestel(skCompressie_0, edElektr_0, 70);
    RekenOpwekkingKoeling(*k.p);
    for (int m = 0; m <= 12; ++m) EXPECT_NEAR(k.s->nCgen[m], 1.171875, Eff);

    // A chiller on electricity (3.0) and a gas absorption chiller (0.8), 0.5 each:
    // 1 / (0.5 × 2.56 / 3 + 0.5 × 1 / 0.8) = 1 / 1.051667
    Koeling gemengd;
    gemengd.G().PCgen = 30;
    gemengd.NieuwToestel(skAbsorptie_1, edGas_1, 70).SetSubtypeKoelToestel(sskGasAbs_5);
    RekenOpwekkingKoeling(*gemengd.p);
    EXPECT_NEAR(gemengd.s->nCgen[0], 1.0 / (0.5 * 2.56 / 3.0 + 0.5 / 0.8), Eff);

    // A second generator without efficiency counts for nothing in the mean.
    Koeling nul;
    nul.G().PCgen = 30;
    nul.NieuwToestel(skCompressie_0, edStookolie_2, 70);
    RekenOpwekkingKoeling(*nul.p);
    EXPECT_NEAR(nul.s->nCgen[0], 1.0 / (0.5 * 2.56 / 3.0), Eff);

    // Without any power the preferred generator takes all (whatever an earlier run left) and the
    // system keeps 1.
    Koeling leeg;
    leeg.G().PCgen = 0;
    leeg.G().FCGen.Initialize(0.7);
    leeg.NieuwToestel(skDauwpunt_3, edElektr_0, 0).FCGen.Initialize(0.3);
    RekenOpwekkingKoeling(*leeg.p);
    EXPECT_EQ(leeg.G(0).FCGen[0], 1.0);
    EXPECT_EQ(leeg.G(1).FCGen[0], 0.0);
    EXPECT_EQ(leeg.s->nCgen[0], 1.0);
}

TEST(RekenOpwekkingKoeling, SystemServingNobodyIsLeftAlone) {
    Koeling k;
    k.Zone().KoelingData->SetGekoeld(false);
    BepaalLevering(*k.p);
    ASSERT_EQ(k.s->KoelLevering, vlGeen_2);
    k.G().nCGen.Initialize(7);
    RekenOpwekkingKoeling(*k.p);
    EXPECT_EQ(k.G().nCGen[0], 7.0);
}

TEST(RekenHulpenergieKoeling, DwellingCooledByAGroundSourceHeatPump) {
    // The cooling option of a heat pump with a low-temperature source: its flags switch the
    // generator auxiliaries off; the circulation pumps remain.
    Koeling k;
    k.s->TemperatuurNiveau = tnHT_1;
    k.G().SetSubtypeKoelToestel(sskLTKoudebron_2);
    k.G().Hulpenergie->OokVerw = true;
    k.G().Hulpenergie->NopwInclStandBy = true;
    k.s->NopwInclVentilator = true;
    k.s->ToerenRegOpwekkers = true;
    k.s->ToerenRegCircPompen = true;
    k.Reken();

    EXPECT_NEAR(k.G().nCGen[0], 8.0, Eff);
    EXPECT_EQ(k.G().FCGen[0], 1.0);
    EXPECT_EQ(k.s->nCgen[0], 1.0);
    EXPECT_EQ(k.G().PCgen, 0.0);
    EXPECT_NEAR(k.s->PCGenTot, 980.0 / 900.0, Eff);
    EXPECT_NEAR(k.s->tConMi[7], 0.367347, 1e-6);
    EXPECT_NEAR(k.s->tConMi[0], 0.9, Eff);
    EXPECT_EQ(k.s->tConMi[1], 0.0);
    EXPECT_NEAR(k.s->WCauxNgen[7], 200 * 400 / (980.0 / 0.9), MJ);
    EXPECT_NEAR(k.s->WCauxNgen[0], 180.0, MJ);
    EXPECT_EQ(k.s->PCAuxGenSpec, 0.0);
    EXPECT_EQ(k.G().Hulpenergie->PCAuxGenE, 0.0);
    EXPECT_NEAR(k.G().Hulpenergie->nCgenExcl, 8.0, Eff);
    EXPECT_EQ(k.s->WCauxGen[0], 0.0);
    EXPECT_NEAR(k.s->WCaux[7], k.s->WCauxNgen[7], MJ);
    EXPECT_NEAR(k.s->WCaux[0], 180.0, MJ);
}

TEST(RekenHulpenergieKoeling, GeneratorAuxiliariesInTheMonthsWithCold) {
    for (bool toerenregeling : {false, true}) {
        Koeling k;
        k.s->TemperatuurNiveau = tnHT_1;
        k.G().SetSubtypeKoelToestel(sskLTKoudebron_2);
        k.G().PCgen = 5;
        k.s->ToerenRegOpwekkers = toerenregeling;
        k.Reken();
        EXPECT_EQ(k.s->PCAuxGenSpec, 45.0);
        EXPECT_EQ(k.G().Hulpenergie->PCAuxGenE, 10.0);
        EXPECT_NEAR(k.G().Hulpenergie->PCAuxGenSource, 5.625, Eff);
        EXPECT_NEAR(k.s->PCGenTot, 5.0, Eff);
        // Without speed control of the pumps: twice the pump energy.
        EXPECT_NEAR(k.s->WCauxNgen[0], 980.0 / 5000 * 100 * 2 * 2, MJ);
        // May has 80 MJ of cold: no generator auxiliaries.
        EXPECT_EQ(k.s->WCauxGen[5], 0.0);
        double jaar = 0;
        for (int m : {6, 7, 8}) {
            const double verwacht = toerenregeling ? 253.125 * k.s->QCemSys[m] / 5000 + 10 * tMaand[m]
                                                   : 263.125 * tMaand[m];
            EXPECT_NEAR(k.s->WCauxGen[m], verwacht, MJ) << m;
            EXPECT_NEAR(k.s->WCaux[m], verwacht + k.s->WCauxNgen[m], MJ) << m;
            jaar += verwacht;
        }
        EXPECT_NEAR(k.s->WCauxGen[0], jaar, MJ);
        EXPECT_NEAR(k.s->WCaux[0], jaar + k.s->WCauxNgen[0], MJ);
    }
}

TEST(RekenHulpenergieKoeling, SpecificAuxiliaryPowerOfTheSource) {
    struct Geval {
        const char* naam;
        TSoortKoelSysteem soort;
        TSubTypeKoelToestel subtype;
        bool gesloten, inclVentilator;
        double spec;
    };
    const Geval gevallen[] = {
        {"standard", skCompressie_0, sskStandaard_0, false, false, 45},
        {"evaporative, open", skCompressie_0, sskVerdamping_1, false, false, 18},
        {"evaporative, closed", skCompressie_0, sskVerdamping_1, true, false, 33},
        {"fans in the efficiency", skCompressie_0, sskVerdamping_1, true, true, 0},
        {"cold storage", skKoudeopslag_2, sskStandaard_0, false, false, 0},
    };
    for (const Geval& g : gevallen) {
        Koeling k;
        k.G().SetSoortKoelSysteem(g.soort);
        k.G().SetSubtypeKoelToestel(g.subtype);
        k.s->GeslotenCircuit = g.gesloten;
        k.s->NopwInclVentilator = g.inclVentilator;
        k.Reken();
        EXPECT_EQ(k.s->PCAuxGenSpec, g.spec) << g.naam;
    }
}

TEST(RekenHulpenergieKoeling, GasEngineSourcePowerExcludesTheEngine) {
    Koeling k;
    k.G().Energiedrager = edGas_1;
    k.G().PCgen = 80;  // engine class 2-20 kW: 0.28 × 3.0 = 0.84
    k.Reken();
    const double excl = 0.84 / 0.28;
    EXPECT_NEAR(k.G().Hulpenergie->nCgenExcl, excl, Eff);
    EXPECT_NEAR(k.G().Hulpenergie->PCAuxGenSource, (excl + 1) / excl * 80, Eff);
}

TEST(RekenHulpenergieKoeling, PumpsAndSystemsThatDoNotCount) {
    // Local cold: no circulation pumps; the generator auxiliaries remain.
    Koeling lokaal;
    lokaal.Klim().KeuzeKoudetransport = wktLokaal_3;
    lokaal.Reken();
    EXPECT_EQ(lokaal.s->WCauxNgen[0], 0.0);
    // Standby of 10 W in June to August; without an own power the source takes nothing.
    EXPECT_NEAR(lokaal.s->WCauxGen[0], 10 * (2.592 + 2.6784 + 2.6784), MJ);

    // Utility building: flat-rate power from 1.8 MJ per kW.
    Koeling utiliteit;
    utiliteit.Zone().GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    BepaalLevering(*utiliteit.p);
    ASSERT_EQ(utiliteit.s->KoelLevering, vlUtiliteit_1);
    utiliteit.G().PCgen = 5;
    utiliteit.s->PCgenForf = true;
    utiliteit.Reken();
    EXPECT_NEAR(utiliteit.s->PCGenTot, 980.0 / 1800.0, Eff);

    // A system that no climate zone uses has no generator auxiliaries.
    Koeling los;
    los.Klim().SetKoelSys(nullptr);
    los.s->QCemSys.Initialize(500);
    los.s->WCaux.Initialize(9);
    RekenHulpenergieKoeling(*los.p);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(los.s->WCauxGen[m], 0.0);
        EXPECT_EQ(los.s->WCaux[m], 0.0);
        EXPECT_EQ(los.s->WCauxNgen[m], 0.0);
    }
}

}  // namespace
}  // namespace ravelo
