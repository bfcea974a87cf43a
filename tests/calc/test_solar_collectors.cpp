// Solar collectors, worked by hand. The collector faces south at 45° without obstruction
// (FShObAn 1) unless a case says otherwise; irradiation at 45° south, W/m²:
//   54, 75.6, 102.6, 195.2, 219.3, 214.8, 197.8, 203.6, 148.9, 113.5, 57.3, 44.3
//   Σ Isol × tMaand = 4284.65376 MJ/m², 0.999746 of 31.536 × 135.9.
//
// Solar water heater of 4 m² (collector class 3) on a demand of 7000 MJ (class 0):
//   Q = 3256 + (3915 − 3256) × 1000 / 2000 = 3585.5 -> series down 3400;
//   QWsol[m] = 3400 / (31.536 × 135.9) × Isol[m] × tMaand[m]: January 114.741903, July 420.295342,
//   year 3399.136351.
// Monthly method, combined collector of 12 m², vacuum tubes (n0 0.4, a1 2.0, IAM 0.9), store of
// 300 l in the heated space, flat-rate heat loss: B = 3^0.25 = 1.316074, U = 2 + 11/12, G 0.85,
// K = 1.2 × 5.6 × 300^(2/3) / 100 = 3.011504 W/K. Hot water 7000 MJ a year by month length, heating
// 3000 (January), 1000 (March), 500 (April); June without any demand.
//   March:  fW 0.372852  X 0.632842  Y 5.368222  V 30.074307  QWsol 125.369861
//           fH 0.627148  X 0.569558  Y 6.129549  V 50.585816  QHsol 129.192353
//   April:  fW 0.535032  X 1.727709  Y 7.155866  QWsol 409.542214;  fH: X 1.554938  Y 8.559783
//           QHsol 295.702098
//   Heating counts the obstruction of the heating season (0.9 south at 45°, minimal obstruction),
//   hot water that of the year (1).
//   July:   fW 1  X 3.272 (-> 3)  Y 10.059918  V 80.660123  QWsol 508.372306
//   January: both below zero -> 0.
//
// Tolerances: energies 1e-6 MJ (1e-5 for the monthly method: chains of a dozen products).

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "calc/climate.h"
#include "calc/solar_collectors.h"
#include "hot_water_fixture.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double MJ = 1e-6;
constexpr std::array<double, 13> Isol45Zuid = {0,     54,    75.6,  102.6, 195.2, 219.3, 214.8,
                                               197.8, 203.6, 148.9, 113.5, 57.3,  44.3};

struct Zonneboiler {
    explicit Zonneboiler(double acol = 4, double vraag = 7000) : p(std::make_unique<TProjectData>(nullptr)) {
        p->FillDefaultNewProject(ebWoning_0);
        Spreid(Tapw().QWdis, vraag);
        Tapw().QWNd.Assign(Tapw().QWdis);
        z = p->ZonnecollLijst->Add();
        z->Acol = acol;
        z->GekoppeldTapwSys = &Tapw();
        z->BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
    }
    TTapwaterSysteemData& Tapw() { return *p->TapwSysLijst->Item(0); }
    void Reken() { RekenZonnecollectoren(*p); }
    std::unique_ptr<TProjectData> p;
    TZonnecollectorData* z;
};

double Verdeeld(double jaar, int m) { return jaar / (31.536 * 135.9) * Isol45Zuid[m] * tMaand[m]; }

TEST(RekenZonnecollectoren, SolarWaterHeaterOfFourSquareMetres) {
    Zonneboiler b;
    b.Reken();
    const TZonnecollectorData& z = *b.z;
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(z.Isol[m], Isol45Zuid[m], 1e-9) << m;
    // The year entry is the sum of the months, as for a PV panel: 54 + 75.6 + ... + 44.3.
    EXPECT_NEAR(z.Isol[0], 1626.9, 1e-9);
    EXPECT_EQ(z.BelemmeringsData->FShObAn, 1.0);
    EXPECT_NEAR(z.QWsol[1], 114.741903, MJ);
    EXPECT_NEAR(z.QWsol[7], 420.295342, MJ);
    EXPECT_NEAR(z.QWsol[0], 3399.136351, MJ);
    // No backup vessel before the appliance; all of it is renewable.
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(z.QWbuLsSto[m], 0.0);
        EXPECT_EQ(z.QWren[m], z.QWsol[m]);
        EXPECT_EQ(z.QHsol[m], 0.0);
    }
    // Pump: 4 × 2 + 25 = 33 -> 34 W, 2000 h; controller 2 W all year: 307.872 -> 400 MJ.
    EXPECT_EQ(z.Ppump, 34.0);
    EXPECT_EQ(z.Pctr, 2.0);
    EXPECT_EQ(z.WWauxSolPumpAn, 400.0);
    EXPECT_EQ(z.WWauxSolAn, 400.0);
    EXPECT_EQ(z.WHauxSol[0], 0.0);
}

TEST(RekenZonnecollectorenTabel, YearlyYieldByAreaAndDemand) {
    struct Geval {
        const char* naam;
        double acol, vraag;
        bool keur;
        double jaar;  // after the series
    };
    const Geval gevallen[] = {
        {"4 m², 7000 MJ", 4, 7000, false, 3400},
        // 3582 + (4306 − 3582) / 2 = 3944
        {"4 m², 7000 MJ, quality mark", 4, 7000, true, 3800},
        // 3000 × 3256 / 6000 = 1628
        {"4 m², small demand", 4, 3000, false, 1600},
        // 3915 + (4424 − 3915) / 2 = 4169.5
        {"4 m², 9000 MJ", 4, 9000, false, 4000},
        // class 11 from 28000 on: 6284
        {"4 m², 28000 MJ", 4, 28000, false, 6000},
        {"4 m², 30000 MJ", 4, 30000, false, 6000},
        // class 9 (10 m²), class 0: 6000 + (6308 − 6000) / 2 = 6154
        {"10 m², 7000 MJ", 10, 7000, false, 6000},
        // class 0 below 2 m²: 1950 + (2136 − 1950) / 2 = 2043
        {"1.5 m²", 1.5, 7000, false, 2000},
        {"1.4 m² yields nothing", 1.4, 7000, false, 0},
        // 8 m² without the monthly method stays with the table: class 7, 5060 + 46 = 5106 -> 4800
        {"8 m²", 8, 7000, false, 4800},
    };
    for (const Geval& g : gevallen) {
        Zonneboiler b(g.acol, g.vraag);
        b.z->Zonnekeur = g.keur;
        b.Reken();
        EXPECT_NEAR(b.z->QWsol[3], Verdeeld(g.jaar, 3), MJ) << g.naam;
        EXPECT_NEAR(b.z->QWsol[0], g.jaar * 0.999745986, 1e-5) << g.naam;
    }
}

TEST(RekenZonnecollectorenTabel, DeclaredAndEnteredYields) {
    struct Geval {
        const char* naam;
        TZonnecolVoorNaVerw na;
        double ql, qauxNet, vbu;
        bool verklaring;
        double jaar;
    };
    const Geval gevallen[] = {
        // solar only: its own yield 2500 -> 2400
        {"solar before, own yield", zvVoor_0, 2500, 0, 0, false, 2400},
        // vessel loss 0.0096 × 100 × 40 × 31.536 = 1210.9824, + 7000 − 4000 -> 4210.98 -> 4000
        {"gas after-heating", zvNaGas_1, 0, 4000, 100, false, 4000},
        // declared table (5000: 2000, 9000: 3000) at the demand of 7000: 2500 -> 2400
        {"declared solar boiler", zvVoor_0, 999, 0, 0, true, 2400},
    };
    for (const Geval& g : gevallen) {
        Zonneboiler b;
        TZonnecollectorData& z = *b.z;
        z.QWsol45zuidAnForf = false;
        z.TypeVerwarming = g.na;
        z.QL = g.ql;
        z.QauxNet = g.qauxNet;
        z.Vbu = g.vbu;
        if (g.verklaring) {
            z.KwalVerklaring()->TypeKV = tkvZonneboiler;
            z.KwalVerklaring()->Zonneboiler.Rendementen.Add(5000, 2000);
            z.KwalVerklaring()->Zonneboiler.Rendementen.Add(9000, 3000);
        }
        b.Reken();
        EXPECT_NEAR(z.QWsol[5], Verdeeld(g.jaar, 5), MJ) << g.naam;
        if (g.verklaring) {
            EXPECT_EQ(z.QL, 2500.0) << g.naam;
        }
        EXPECT_NEAR(z.QWren[0], z.QWsol[0] - z.QWbuLsSto[0], MJ) << g.naam;
    }
}

TEST(RekenZonnecollectoren, BackupVesselLoss) {
    struct Geval {
        const char* naam;
        TZonnecolVoorNaVerw na;
        double vbu, vraag;
        double term;  // factor of 0.0096 × Vbu × tMaand
    };
    const Geval gevallen[] = {
        {"solar before", zvVoor_0, 100, 7000, 0},
        {"gas", zvNaGas_1, 100, 7000, 40},
        // 7000e6 / 7.665e7 × 50 / 100 + 10 = 55.66 -> 60: 0.5 × 60 − 20
        {"electric, cool vessel", zvNaElektr_2, 100, 7000, 10},
        // 14000e6 / 7.665e7 × 50 / 150 + 10 = 70.8828: 0.5 × 70.8828 − 20
        {"electric, warm vessel", zvNaElektr_2, 150, 14000, 15.441400304},
        // above 95 °C: as with gas
        {"electric, small vessel", zvNaElektr_2, 20, 7000, 40},
        {"electric, no vessel", zvNaElektr_2, 0, 7000, 0},
    };
    for (const Geval& g : gevallen) {
        Zonneboiler b(4, g.vraag);
        b.z->TypeVerwarming = g.na;
        b.z->Vbu = g.vbu;
        b.Reken();
        for (int m : {0, 1, 7})
            EXPECT_NEAR(b.z->QWbuLsSto[m], 0.0096 * g.vbu * g.term * tMaand[m], 1e-6) << g.naam << " " << m;
    }
}

TEST(RekenZonnecollectoren, EnteredObstructionFactorStands) {
    Zonneboiler b;
    b.z->BelemmeringsData->InvoerType = itEigenWaarden_2;
    b.z->BelemmeringsData->FShObAn = 0.5;
    b.z->Orientatie = orOost_2;
    b.z->Hellingshoek = 90;
    b.Reken();
    EXPECT_EQ(b.z->BelemmeringsData->FShObAn, 0.5);
    // East, vertical, July: the irradiation of that plane drives the spread.
    const double jul = b.z->Isol[7];
    EXPECT_GT(jul, 0.0);
    EXPECT_NEAR(b.z->QWsol[7], 3400 * 0.5 / (31.536 * 135.9) * jul * tMaand[7], MJ);
}

TEST(RekenZonnecollectoren, RenewableShareOfPvtPanels) {
    struct Geval {
        const char* naam;
        bool pvt, afgedekt;
        double vsto, r;
    };
    // 4 m² on the store: 4 / 200 = 0.02, 4 / 400 = 0.01, 4 / 100 = 0.04
    const Geval gevallen[] = {
        {"plain collector", false, false, 200, 1.0},     {"covered PVT, 0.02", true, true, 200, 0.83},
        {"covered PVT, 0.01", true, true, 400, 0.76},    {"covered PVT, 0.04", true, true, 100, 0.89},
        {"covered PVT, no store", true, true, 0, 1.0},   {"uncovered PVT", true, false, 200, 0.9},
    };
    for (const Geval& g : gevallen) {
        Zonneboiler b;
        b.z->PVTsysteem = g.pvt;
        b.z->PVTafgedekt = g.afgedekt;
        b.z->Vsto = g.vsto;
        b.z->TypeVerwarming = zvNaGas_1;
        b.z->Vbu = 50;
        b.Reken();
        for (int m : {0, 4})
            EXPECT_NEAR(b.z->QWren[m], g.r * b.z->QWsol[m] - b.z->QWbuLsSto[m], MJ) << g.naam;
    }
}

TEST(RekenZonnecollectoren, HeatingOnlyCollectorCreditsNothingRenewable) {
    Zonneboiler b(12);
    b.z->TypeZonnecol = zcVerw_1;
    b.z->GekoppeldTapwSys = nullptr;
    TVerwarmingSysteemData& v = *b.p->VerwSysLijst->Item(0);
    v.QHdis[3] = 1000;
    v.QHdis[4] = 500;
    b.z->GekoppeldVerwSys = &v;
    b.z->Collectortype = ctVacuumbuis_3;
    b.z->Vsto = 300;
    b.Reken();
    // All of the collector on heating, obstruction of the heating season 0.9 (south, 45°):
    // April X 3.344 and Y 18.409 both clamped, V 78.058183; March X 0.908172, Y 9.773692.
    EXPECT_EQ(b.z->BelemmeringsData->FShObH, 0.9);
    EXPECT_NEAR(b.z->QHsol[4], 359.791817, 1e-5);
    EXPECT_NEAR(b.z->QHsol[3], 204.537945, 1e-5);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(b.z->QHren[m], 0.0);
        EXPECT_EQ(b.z->QWren[m], 0.0);
        EXPECT_EQ(b.z->fW[m], 0.0);
        EXPECT_EQ(b.z->fH[m], 1.0);
    }
}

struct Combi : Zonneboiler {
    Combi() : Zonneboiler(12, 7000) {
        z->TypeZonnecol = zcCombi_2;
        z->Collectortype = ctVacuumbuis_3;
        z->Vsto = 300;
        TVerwarmingSysteemData& v = *p->VerwSysLijst->Item(0);
        v.QHdis[1] = 3000;
        v.QHdis[3] = 1000;
        v.QHdis[4] = 500;
        v.QHdis.CalcTotaal();
        z->GekoppeldVerwSys = &v;
        Tapw().QWdis[6] = 0;  // June: no demand at all
    }
};

TEST(RekenZonnecollectorenMaand, CombinedCollectorOfTwelveSquareMetres) {
    Combi c;
    c.Reken();
    const TZonnecollectorData& z = *c.z;
    EXPECT_NEAR(z.fW[3], 0.372852234, 1e-9);
    EXPECT_NEAR(z.fH[3], 0.627147766, 1e-9);
    EXPECT_EQ(z.fW[7], 1.0);
    EXPECT_EQ(z.fH[7], 0.0);
    EXPECT_EQ(z.fW[6], 0.0);
    EXPECT_EQ(z.fH[6], 0.0);
    EXPECT_NEAR(z.QWsol[3], 125.369861, 1e-5);
    EXPECT_NEAR(z.QHsol[3], 129.192353, 1e-5);
    EXPECT_NEAR(z.QWsol[4], 409.542214, 1e-5);
    EXPECT_NEAR(z.QHsol[4], 295.702098, 1e-5);
    EXPECT_NEAR(z.QWsol[7], 508.372306, 1e-5);
    EXPECT_EQ(z.QHsol[7], 0.0);
    EXPECT_EQ(z.QWsol[1], 0.0);
    EXPECT_EQ(z.QHsol[1], 0.0);
    EXPECT_EQ(z.QWsol[6], 0.0);
    double jaar = 0;
    for (int m = 1; m <= 12; ++m) {
        jaar += z.QWsol[m];
        // never more than the demand
        EXPECT_LE(z.QWsol[m], c.Tapw().QWdis[m] + 1e-9) << m;
    }
    EXPECT_NEAR(z.QWsol[0], jaar, 1e-9);
    EXPECT_NEAR(z.QHren[4], 295.702098, 1e-5);
    EXPECT_NEAR(z.QWren[7], 508.372306, 1e-5);
    // The collector's auxiliary energy goes to hot water.
    // 12 × 2 + 25 = 49 -> 52 W: (104000 + 17520) × 0.0036 = 437.472 -> 500
    EXPECT_EQ(z.WWauxSolAn, 500.0);
}

TEST(RekenZonnecollectorenMaand, CollectorsThatYieldNothing) {
    // A collective hot-water system.
    Combi collectief;
    collectief.Tapw().SetIsIndividueel(false);
    Spreid(collectief.Tapw().QWdis, 7000);
    collectief.Reken();
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(collectief.z->QWsol[m], 0.0);
        EXPECT_EQ(collectief.z->QHsol[m], 0.0);
    }
    // Coupled to nothing.
    Combi los;
    los.z->GekoppeldTapwSys = nullptr;
    los.z->GekoppeldVerwSys = nullptr;
    los.Reken();
    EXPECT_EQ(los.z->QWsol[0], 0.0);
    EXPECT_EQ(los.z->QHsol[0], 0.0);
    // A collector of the quality mark's uncovered kind has no efficiency.
    Combi onbedekt;
    onbedekt.z->Collectortype = ctPlaatGeenAfdekking_0;
    onbedekt.z->Zonnekeur = true;
    onbedekt.Reken();
    EXPECT_EQ(onbedekt.z->QWsol[0], 0.0);
}

TEST(RekenZonnecollectorenMaand, StoreLossByItsInsulationAndPlace) {
    // An own insulation of zero thickness takes 5 cm and keeps it.
    Combi c;
    c.z->HStoForfaitair = false;
    c.z->Asto = 2.5;
    c.z->LambdaIso = 0.04;
    c.z->dIso = 0;
    c.z->WarmteOpslag = woBuiten_2;
    c.Reken();
    EXPECT_EQ(c.z->dIso, 0.05);
    // July, store outside (17.4 °C): K = 1.2 × 0.04 × 2.5 / 0.05 = 2.4 W/K;
    // V = (60 − 17.4) × 2.4 × 0.25 × 2.6784. The yield of July is f × QW − V; the same collector
    // with the store inside loses (60 − 20) instead.
    Combi binnen;
    binnen.z->HStoForfaitair = false;
    binnen.z->Asto = 2.5;
    binnen.z->LambdaIso = 0.04;
    binnen.z->dIso = 0.05;
    binnen.Reken();
    const double verschil = (42.6 - 40.0) * 2.4 * 0.25 * tMaand[7];
    EXPECT_NEAR(binnen.z->QWsol[7] - c.z->QWsol[7], verschil, 1e-9);
}

TEST(RekenZonnecollectoren, AuxiliaryEnergyOfTheCollectorLoop) {
    struct Geval {
        const char* naam;
        double acol;
        bool forfaitair;
        TVermogenCollectorpomp pomp;
        double ppump, pctr, qpar, kvQpar;
        bool vorst;
        TZonnecollector type;
        double pompJaar, totaal;
    };
    const Geval gevallen[] = {
        // 4.2 m²: 5 × 2 + 25 = 35 -> 36 W: (72000 + 17520) × 0.0036 = 322.272 -> 400
        {"flat-rate, 4.2 m²", 4.2, true, vcForfaitair_1, 0, 0, 0, 0, false, zcTapw_0, 400, 400},
        // frost protection of 20 W: 32.76 -> 100
        {"with frost protection", 4, true, vcForfaitair_1, 0, 0, 0, 0, true, zcTapw_0, 400, 500},
        // (50 × 2000 + 5 × 8760) × 0.0036 = 517.68 -> 600
        {"own pump", 4, true, vcEigenWaarden_2, 50, 5, 0, 0, false, zcTapw_0, 600, 600},
        {"no pump", 4, true, vcGeenPomp_0, 50, 5, 0, 0, false, zcTapw_0, 0, 0},
        {"yearly value", 4, false, vcForfaitair_1, 0, 0, 250, 0, false, zcTapw_0, 300, 300},
        {"declared yearly value", 4, false, vcForfaitair_1, 0, 0, 250, 180, false, zcTapw_0, 200, 200},
        {"heating only", 4, true, vcForfaitair_1, 0, 0, 0, 0, true, zcVerw_1, 400, 500},
        {"no area", 0, true, vcForfaitair_1, 0, 0, 0, 0, true, zcTapw_0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        Zonneboiler b(g.acol);
        TZonnecollectorData& z = *b.z;
        z.QWsol45zuidAnForf = g.forfaitair;
        z.VermogenCollectorpomp = g.pomp;
        z.Ppump = g.ppump;
        z.Pctr = g.pctr;
        z.Qpar = g.qpar;
        z.WWauxSolPumpAn = 0;
        if (g.kvQpar > 0) {
            z.KwalVerklaring()->TypeKV = tkvZonneboiler;
            z.KwalVerklaring()->Zonneboiler.Qpar = g.kvQpar;
        }
        z.VorstbeveilingAanwezig = g.vorst;
        z.Pdefrost = 20;
        z.TypeZonnecol = g.type;
        b.Reken();
        EXPECT_EQ(z.WWauxSolPumpAn, g.pompJaar) << g.naam;
        const bool water = g.type == zcTapw_0;
        EXPECT_EQ(z.WWauxSolAn, water ? g.totaal : 0.0) << g.naam;
        EXPECT_NEAR(z.WHauxSol[0], water ? 0.0 : g.totaal, MJ) << g.naam;
        EXPECT_NEAR(z.WHauxSol[2], water ? 0.0 : g.totaal * tMaand[2] / 31.536, MJ) << g.naam;
        if (g.kvQpar > 0) {
            EXPECT_EQ(z.Qpar, g.kvQpar) << g.naam;
        }
    }
}

}  // namespace
}  // namespace ravelo
