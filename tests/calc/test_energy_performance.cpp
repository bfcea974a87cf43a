// Allowed primary energy, energy per carrier, own production, export and the EPC.
// Tolerances: MJ to 1e-6 (sums of products of exact decimals); the EPC exactly (whole cents).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calc/climate.h"
#include "calc/driver.h"
#include "calc/energy_performance.h"
#include "installation_fixture.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double MJ = 1e-6;

TRekenzone& VoegZoneToe(TProjectData& p, TGebrFuncEnum functie, double ag) {
    TRekenzone& zone = *p.AddKlimZone()->RekenzoneLijst->Item(0);
    zone.GebrFuncLijst->Item(0)->GebrFunc = functie;
    zone.GebrFuncLijst->Item(0)->Ag = ag;
    return zone;
}

// ---------------------------------------------------------------------------------------------
// Allowed primary energy

struct ToelaatbaarRij {
    std::string naam;
    std::function<void(TProjectData&)> inrichten;
    double alsWoon, alsUbouw;
    double verwacht;
    friend void PrintTo(const ToelaatbaarRij& r, std::ostream* os) { *os << r.naam; }
};

// cW = 0.6 × 1 for dwellings; offices 1.1 × 1.01 = 1.111; shops 2.6 × 0.92 = 2.392.
const ToelaatbaarRij ToelaatbaarRijen[] = {
    // Below 70 m² per dwelling: 0.6 × (160 × 50 + 85 × 100 + 19500) = 0.6 × 36000
    {"Woning50", [](TProjectData&) {}, 100, 0, 21600},
    // 0.6 × (160 × 69.9 + 8500 + 19500) = 0.6 × 39184
    {"Woning69_9", [](TProjectData& p) { Rekenzone(p).GebrFuncLijst->Item(0)->Ag = 69.9; }, 100, 0, 23510.4},
    // Exactly 70: 0.6 × (310 × 70 + 8500 + 9000); both rules meet here (30700 per dwelling).
    {"Woning70", [](TProjectData& p) { Rekenzone(p).GebrFuncLijst->Item(0)->Ag = 70; }, 100, 0, 23520},
    // 0.6 × (31000 + 8500 + 9000)
    {"Woning100", [](TProjectData& p) { Rekenzone(p).GebrFuncLijst->Item(0)->Ag = 100; }, 100, 0, 29100},
    // Two dwellings of 69.9 m² in a residential building: 0.6 × (160 × 139.8 + 85 × 150 + 39000)
    {"TweeWoningen69_9",
     [](TProjectData& p) {
         TRekenzone& z = Rekenzone(p);
         z.GebrFuncLijst->Item(0)->GebrFunc = gfWoongebouw_1;
         z.GebrFuncLijst->Item(0)->Ag = 139.8;
         z.Nwoon = 2;
     },
     150, 0, 44470.8},
    // A residential building without dwellings gets no residential allowance.
    {"GeenWoningen",
     [](TProjectData& p) {
         Rekenzone(p).GebrFuncLijst->Item(0)->GebrFunc = gfWoongebouw_1;
         Rekenzone(p).Nwoon = 0;
     },
     100, 0, 0},
    // Office: 1.111 × (310 × 200 + 85 × 300)
    {"Kantoor",
     [](TProjectData& p) {
         p.SetBerekeningstype(ebUtiliteit_3);
         Rekenzone(p).GebrFuncLijst->Item(0)->Ag = 200;
     },
     0, 300, 97212.5},
    // Office and shop of 100 m² each in one zone: cU = (1.111 + 2.392) / 2; 1.7515 × 62000
    {"KantoorEnWinkel",
     [](TProjectData& p) {
         p.SetBerekeningstype(ebUtiliteit_3);
         TRekenzone& z = Rekenzone(p);
         z.GebrFuncLijst->Item(0)->Ag = 100;
         z.AddGebrFunc(gfWinkel_12)->Ag = 100;
     },
     0, 0, 108593},
    // Dwelling of 100 m² (29100 with ALsWoon 100) and an office of 200 m² (97212.5).
    {"Combinatie",
     [](TProjectData& p) {
         Rekenzone(p).GebrFuncLijst->Item(0)->Ag = 100;
         VoegZoneToe(p, gfKantoor_4, 200);
     },
     100, 300, 126312.5},
};

class Toelaatbaar : public ::testing::TestWithParam<ToelaatbaarRij> {};

TEST_P(Toelaatbaar, PrimaryEnergyAllowance) {
    const ToelaatbaarRij& r = GetParam();
    auto project = MaakWoning(50);
    r.inrichten(*project);
    ResetResultaten(*project);
    RekenNwoon(*project);
    project->ALsWoon = r.alsWoon;
    project->ALsUbouw = r.alsUbouw;

    RekenEnergiePrestatie(*project);

    EXPECT_NEAR(project->EPadmTot, r.verwacht, MJ);
}

INSTANTIATE_TEST_SUITE_P(Rijen, Toelaatbaar, ::testing::ValuesIn(ToelaatbaarRijen),
                         [](const auto& info) { return info.param.naam; });

// ---------------------------------------------------------------------------------------------
// A calculated dwelling: heat demand through emission, distribution, generation and auxiliary
// energy to the EPC.
//
// Dwelling 120 m², defaults of a new project: radiators 0.95, no distribution loss (h 1),
// HR107 boiler inside 0.95; QHnd 14 400 MJ:
//   QHdis = 14400 / 0.95 = 15157.894737; gas = 15157.894737 / 0.95 = 15955.678670
//   main pump 0.25 × 120 = 30 -> 70 W all year: 70 × 31.536 = 2207.52
//   generator 10 W all year (no specific power): 315.36; WHaux = 2522.88
//   fans (set) 1000; summer comfort 450 / 3 = 150
//   electricity for EP: 1000 + 150 + 2522.88 = 3672.88; appliances 3.2 × 120 × 31.536 = 12109.824
//   EPTot = 2.56 × 3672.88 + 15955.678670 = 25358.251470
//   EPadmTot = 0.6 × (310 × 120 + 85 × 150 + 9000) = 35370
//   EPC = 25358.251470 / 35370 × 0.6 = 0.430165 -> 0.44
// With 10 m² of small PV producing 2000 MJ (all used: 2000 < 3672.88 + 12109.824):
//   EprEPusEl = 3672.88 / 15782.704 × 2000 = 465.429, EprnEPusEl = 1534.571
//   EPTot = 2.56 × (3672.88 − 2000) + 15955.678670 = 20238.251470; EPC 0.343312 -> 0.35
constexpr std::array<double, 12> Vraag = {3000, 2500, 2000, 1000, 300, 0, 0, 0, 200, 900, 1800, 2700};

std::unique_ptr<TProjectData> BerekendeWoning(double pv) {
    auto project = MaakWoning(120);
    TRekenzone& zone = Rekenzone(*project);
    ZetMaanden(zone.VerwarmingData->QHnd, Vraag);
    ZetMaanden(zone.KoelingData->QCnd, {0, 0, 0, 0, 0, 0, 300, 150, 0, 0, 0, 0});
    if (pv > 0) {
        TPVdata& paneel = *project->PVLijst->Add();
        paneel.Apv = 10;
        paneel.Spv = 135;
        paneel.EprElPV = pv;
    }
    ResetResultaten(*project);
    project->ALsWoon = 150;
    project->EV[0] = 1000;
    RekenWarmteketen(*project);
    return project;
}

TEST(EnergiePrestatie, CalculatedDwellingPerCarrierAndEpc) {
    auto project = BerekendeWoning(0);
    const TProjectData& p = *project;

    EXPECT_NEAR(p.VerwSysLijst->Item(0)->QHdis[0], 14400 / 0.95, MJ);
    EXPECT_NEAR(p.EH.GetWaarden(edGas_1)[0], 15955.678670, MJ);
    EXPECT_NEAR(p.WHaux[0], 2522.88, MJ);
    EXPECT_NEAR(p.Waux[0], 2522.88, MJ);
    EXPECT_NEAR(p.ESC[0], 150, MJ);

    EXPECT_NEAR(p.EEPus.GetWaarde(edElektr_0), 3672.88, MJ);
    EXPECT_NEAR(p.EEPus.GetWaarde(edGas_1), 15955.678670, MJ);
    EXPECT_EQ(p.EEPus.GetWaarde(edHout_3), 0.0);
    EXPECT_NEAR(p.EEPdel.GetWaarde(edElektr_0), 3672.88, MJ);
    EXPECT_NEAR(p.EPEPus.GetWaarde(edElektr_0), 9402.5728, MJ);
    EXPECT_NEAR(p.EPEPdel.GetWaarde(edGas_1), 15955.678670, MJ);
    EXPECT_NEAR(p.EPEPdel.GetTotaal(), 25358.251470, MJ);
    EXPECT_NEAR(p.EnEPusEl, 12109.824, MJ);
    EXPECT_EQ(p.EprusEl, 0.0);
    EXPECT_NEAR(p.EPTot, 25358.251470, MJ);
    EXPECT_NEAR(p.EPadmTot, 35370, MJ);
    EXPECT_DOUBLE_EQ(p.EPC, 0.44);
}

TEST(EnergiePrestatie, CalculatedDwellingWithSmallPhotovoltaics) {
    auto project = BerekendeWoning(2000);
    const TProjectData& p = *project;

    EXPECT_NEAR(p.EprusEl, 2000, MJ);
    EXPECT_NEAR(p.EprEPusEl, 3672.88 / 15782.704 * 2000, MJ);
    EXPECT_NEAR(p.EprnEPusEl, 12109.824 / 15782.704 * 2000, MJ);
    EXPECT_NEAR(p.EPprEPusEl, 2.56 * 3672.88 / 15782.704 * 2000, MJ);
    EXPECT_NEAR(p.EEPdel.GetWaarde(edElektr_0), 3672.88 - 3672.88 / 15782.704 * 2000, MJ);
    EXPECT_EQ(p.EPexpEl, 0.0);
    EXPECT_NEAR(p.PVLijst->Item(0)->EexpEl, 0.0, MJ);
    EXPECT_NEAR(p.EPTot, 20238.251470, MJ);
    EXPECT_DOUBLE_EQ(p.EPC, 0.35);
}

// ---------------------------------------------------------------------------------------------
// Own production and export: a dwelling of 100 m² with fans of 9908.48 MJ, so that EP
// electricity and appliances (3.2 × 100 × 31.536 = 10091.52) use 20 000 MJ; 10 000 MJ of gas.
// EPTot = 2.56 × (EEPus[El] − EprusEl) + 10000 − 2 × export.

struct Producent {
    enum Soort { pv, pvt, wkk, tapwaterIndividueel, tapwaterCollectief } soort;
    double productie;
    bool klein;  // below 60 kW electric
};

struct ProductieRij {
    std::string naam;
    std::vector<Producent> producenten;
    double ev;
    double eprus, eprEP;
    std::vector<double> uitvoer;  // export per producer
    double eptot;
    friend void PrintTo(const ProductieRij& r, std::ostream* os) { *os << r.naam; }
};

const ProductieRij ProductieRijen[] = {
    {"Geen", {}, 9908.48, 0, 0, {}, 35365.7088},
    // EprEPusEl = 9908.48 / 20000 × 5000
    {"KleinePV", {{Producent::pv, 5000, true}}, 9908.48, 5000, 2477.12, {0}, 22565.7088},
    // 125 W/m² × 480 m² = 60 kW: not below 60, all exported at 2.0
    {"PV60kW", {{Producent::pv, 5000, false}}, 9908.48, 0, 0, {5000}, 25365.7088},
    {"PVT", {{Producent::pvt, 5000, true}}, 9908.48, 5000, 2477.12, {0}, 22565.7088},
    // More than the whole use: own use 20 000, the surplus of 10 000 exported pro rata.
    {"Overschot",
     {{Producent::pv, 20000, true}, {Producent::wkk, 10000, true}},
     9908.48, 20000, 9908.48, {20000 - 20000.0 / 30000 * 20000, 10000 - 10000.0 / 30000 * 20000}, -35834.2912},
    // A large unit exports; the own use of the small one is spread over both by production.
    {"GroteWKKKleineTapwaterWKK",
     {{Producent::wkk, 5000, false}, {Producent::tapwaterCollectief, 2000, true}},
     9908.48, 2000, 990.848, {5000 - 5000.0 / 7000 * 2000, 2000 - 2000.0 / 7000 * 2000}, 20245.7088},
    {"IndividueelTapwaterToestel", {{Producent::tapwaterIndividueel, 1000, true}}, 9908.48, 1000, 495.424, {0},
     2.56 * 8908.48 + 10000},
    // Cap of 1 080 000 MJ with fans of 2 000 000 MJ: use 2 010 091.52
    {"OnderDeGrens", {{Producent::pv, 1079999, true}}, 2000000, 1079999, 2000000 / 2010091.52 * 1079999, {0},
     2365202.56},
    {"OpDeGrens", {{Producent::pv, 1080000, true}}, 2000000, 1080000, 2000000 / 2010091.52 * 1080000, {0},
     2365200},
    {"BovenDeGrens", {{Producent::pv, 1200000, true}}, 2000000, 1080000, 2000000 / 2010091.52 * 1080000, {120000},
     2125200},
};

class EigenProductie : public ::testing::TestWithParam<ProductieRij> {};

TEST_P(EigenProductie, OwnUseExportAndPrimaryEnergy) {
    const ProductieRij& r = GetParam();
    auto project = MaakWoning(100);
    TProjectData& p = *project;
    std::vector<double*> uitvoer;
    for (const Producent& pr : r.producenten) {
        switch (pr.soort) {
            case Producent::pv:
            case Producent::pvt: {
                TPVdata& pv = pr.soort == Producent::pv ? *p.PVLijst->Add() : *p.PVTLijst->Add()->PV();
                pv.Spv = 125;
                pv.Apv = pr.klein ? 479.9 : 480;
                pv.EprElPV = pr.productie;
                uitvoer.push_back(&pv.EexpEl);
                break;
            }
            case Producent::wkk: {
                TVerwarmingsToestel& g = *p.VerwSysLijst->Item(0)->VerwToestellenLijst->Item(0);
                g.SetSoortVerwSysteem(svWKK_9);
                g.ElektrVermogenWKK = pr.klein ? ev20kWtot60kW_3 : ev60kWtot200kW_7;
                g.EPrElHchp = pr.productie;
                uitvoer.push_back(&g.EexpEl);
                break;
            }
            case Producent::tapwaterIndividueel: {
                TDirectTapwToestel& a = *p.TapwSysLijst->Item(0)->IndividueelSysteemData->TapwToestelLijst->Item(0);
                a.EPrElWchp = pr.productie;
                uitvoer.push_back(&a.EexpEl);
                break;
            }
            case Producent::tapwaterCollectief: {
                TTapwaterSysteemData& t = *p.TapwSysLijst->Add();
                t.SetIsIndividueel(false);
                TTapwIndirectCollectiefToestel& a = *t.CollectiefSysteemData->InDirectCollectiefToestelLijst->Add();
                a.SetTapwToestelType(ciWKK_4);
                a.ElektrVermogenWKK = pr.klein ? ev20kWtot60kW_3 : ev60kWtot200kW_7;
                a.EPrElWchp = pr.productie;
                uitvoer.push_back(&a.EexpEl);
                break;
            }
        }
    }
    ResetResultaten(p);
    RekenNwoon(p);
    p.ALsWoon = 100;
    p.EV[0] = r.ev;
    p.EH.GetWaarden(edGas_1)[0] = 10000;

    RekenEnergiePrestatie(p);

    EXPECT_NEAR(p.EnEPusEl, 10091.52, MJ);
    EXPECT_NEAR(p.EprusEl, r.eprus, MJ);
    EXPECT_NEAR(p.EprEPusEl, r.eprEP, MJ);
    EXPECT_NEAR(p.EprnEPusEl, r.eprus - r.eprEP, MJ);
    EXPECT_NEAR(p.EPprEPusEl, 2.56 * r.eprEP, MJ);
    EXPECT_NEAR(p.EPprnEPusEl, 2.56 * (r.eprus - r.eprEP), MJ);
    EXPECT_NEAR(p.EEPdel.GetWaarde(edElektr_0), r.ev - r.eprEP, MJ);
    double uitvoerSom = 0;
    ASSERT_EQ(uitvoer.size(), r.uitvoer.size());
    for (std::size_t i = 0; i < uitvoer.size(); ++i) {
        EXPECT_NEAR(*uitvoer[i], r.uitvoer[i], MJ) << i;
        uitvoerSom += r.uitvoer[i];
    }
    EXPECT_NEAR(p.EPexpEl, 2.0 * uitvoerSom, MJ);
    EXPECT_EQ(p.EPexpT, 0.0);
    EXPECT_NEAR(p.EPTot, r.eptot, MJ);
    EXPECT_NEAR(p.EPadmTot, 29100, MJ);
}

INSTANTIATE_TEST_SUITE_P(Rijen, EigenProductie, ::testing::ValuesIn(ProductieRijen),
                         [](const auto& info) { return info.param.naam; });

// The optimiser's forced own use: as all production or as all use, each a straight sum
// EPTot = X − 2 × production − 0.56 × own use with X = 2.56 × 9908.48 + 10000 = 35365.7088; the
// calculation takes the smaller own use, so the larger of the two.
TEST(EnergiePrestatie, ForcedOwnUseGivesTheTwoStraightSums) {
    struct Geval {
        double productie;
        TVastEigenGebruik vast;
        double eprus, eptot;
    };
    const Geval gevallen[] = {
        {5000, TVastEigenGebruik::Berekend, 5000, 22565.7088},
        {5000, TVastEigenGebruik::Productie, 5000, 22565.7088},
        {5000, TVastEigenGebruik::Gebruik, 20000, 35365.7088 - 10000 - 0.56 * 20000},
        {30000, TVastEigenGebruik::Berekend, 20000, -35834.2912},
        {30000, TVastEigenGebruik::Productie, 30000, 35365.7088 - 60000 - 0.56 * 30000},
        {30000, TVastEigenGebruik::Gebruik, 20000, -35834.2912},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.productie << " " << int(g.vast));
        auto project = MaakWoning(100);
        TProjectData& p = *project;
        TPVdata& pv = *p.PVLijst->Add();
        pv.Spv = 125;
        pv.Apv = 100;
        pv.EprElPV = g.productie;
        ResetResultaten(p);
        RekenNwoon(p);
        p.ALsWoon = 100;
        p.EV[0] = 9908.48;
        p.EH.GetWaarden(edGas_1)[0] = 10000;
        p.VastEigenGebruik = g.vast;
        RekenEnergiePrestatie(p);
        EXPECT_NEAR(p.EprusEl, g.eprus, MJ);
        EXPECT_NEAR(p.EPTot, g.eptot, MJ);
    }
}

TEST(EnergiePrestatie, EveryCarrierWithItsFactor) {
    auto project = MaakWoning(100);
    TProjectData& p = *project;
    ResetResultaten(p);
    RekenNwoon(p);
    p.ALsWoon = 100;
    // One post per carrier, so that each enters the year total once.
    p.EH.GetWaarden(edStookolie_2)[0] = 1000;
    p.EW.GetWaarden(edHout_3)[0] = 1000;
    p.EC.GetWaarden(edExterneKoude_5)[0] = 1000;
    p.Ehum.GetWaarden(edExterneWarmte_4)[0] = 1000;
    p.EW.GetWaarden(edGas_1)[0] = 500;
    p.EH.GetWaarden(edGas_1)[0] = 500;

    RekenEnergiePrestatie(p);

    EXPECT_NEAR(p.EEPus.GetWaarde(edGas_1), 1000, MJ);
    EXPECT_NEAR(p.EPEPdel.GetWaarde(edStookolie_2), 1000, MJ);
    EXPECT_NEAR(p.EPEPdel.GetWaarde(edHout_3), 1000, MJ);
    EXPECT_NEAR(p.EPEPdel.GetWaarde(edExterneKoude_5), 833, MJ);
    EXPECT_NEAR(p.EPEPdel.GetWaarde(edExterneWarmte_4), 900, MJ);
    EXPECT_NEAR(p.EPTot, 1000 + 1000 + 1000 + 833 + 900, MJ);
}

// ---------------------------------------------------------------------------------------------
// EPC: the requirement of the building type, rounded up to whole cents

TEST(EnergiePrestatie, EpcRoundedUpToTheCent) {
    struct {
        const char* naam;
        double quotient;  // EPTot / EPadmTot
        double epc;
    } const rijen[] = {
        {"net boven 0.40", 0.4000001, 0.41},
        {"precies 0.07", 0.07, 0.07},
        {"0.603", 0.603, 0.61},
    };
    for (const auto& r : rijen) {
        auto project = MaakWoning(100);
        TProjectData& p = *project;
        p.SetBerekeningstype(ebUtiliteit_3);  // an office: requirement value 1
        ResetResultaten(p);
        RekenNwoon(p);
        // Office, 100 m², no loss area: 1.111 × 31000 = 34441.
        p.EH.GetWaarden(edGas_1)[0] = r.quotient * 34441;

        RekenEnergiePrestatie(p);

        EXPECT_NEAR(p.EPadmTot, 34441, MJ) << r.naam;
        EXPECT_DOUBLE_EQ(p.EPC, r.epc) << r.naam;
    }
}

TEST(EnergiePrestatie, EpcAgainstTheRequirementOfTheBuildingType) {
    struct {
        TEPBerekeningsType type;
        double eis;  // EPCeis of the use function of the type
    } const rijen[] = {
        {ebWoning_0, 0.6},
        {ebWoongebouw_1, 0.6},
        {ebWoonwagen_4, 1.3},
        {ebWoonLogie_5, 1.4},
        {ebCombinatie_2, 1.0},  // mixed buildings carry their requirement in the allowance
    };
    for (const auto& r : rijen) {
        auto project = MaakWoning(100);
        TProjectData& p = *project;
        p.SetBerekeningstype(r.type);
        Rekenzone(p).Nwoon = 1;
        ResetResultaten(p);
        RekenNwoon(p);
        RekenEnergiePrestatie(p);
        const double toelaatbaar = p.EPadmTot;
        ASSERT_GT(toelaatbaar, 0.0) << r.type;
        // Gas worth half the allowance: EPC = 0.5 × the requirement.
        ResetResultaten(p);
        p.EH.GetWaarden(edGas_1)[0] = 0.5 * toelaatbaar;
        RekenEnergiePrestatie(p);
        EXPECT_NEAR(p.EPC, 0.5 * r.eis, 1e-12) << r.type;
    }
}

TEST(EnergiePrestatie, NoAllowanceNoEpc) {
    auto project = MaakWoning(100);
    TProjectData& p = *project;
    Rekenzone(p).GebrFuncLijst->Item(0)->GebrFunc = gfGemeenschappelijk_13;  // EPCeis 0
    ResetResultaten(p);
    p.EH.GetWaarden(edGas_1)[0] = 1000;
    RekenEnergiePrestatie(p);
    EXPECT_EQ(p.EPadmTot, 0.0);
    EXPECT_NEAR(p.EPTot, 1000, MJ);
    EXPECT_EQ(p.EPC, 0.0);
}

// A project that is not new-build gets no totals; values of an earlier run are cleared.
TEST(EnergiePrestatie, ExistingBuildingKeepsEmptyTotals) {
    auto project = BerekendeWoning(2000);
    TProjectData& p = *project;
    ASSERT_GT(p.EPEPus.GetTotaal(), 0.0);
    ASSERT_GT(p.EprusEl, 0.0);
    p.Projectgegevens->NieuwBouw = false;

    RekenProject(p);

    EXPECT_EQ(p.EPC, 0.0);
    EXPECT_EQ(p.EPTot, 0.0);
    EXPECT_EQ(p.EPadmTot, 0.0);
    for (TEnergiedrager c : {edElektr_0, edGas_1, edExterneWarmte_4}) {
        EXPECT_EQ(p.EEPus.GetWaarde(c), 0.0) << c;
        EXPECT_EQ(p.EEPdel.GetWaarde(c), 0.0) << c;
        EXPECT_EQ(p.EPEPus.GetWaarde(c), 0.0) << c;
        EXPECT_EQ(p.EPEPdel.GetWaarde(c), 0.0) << c;
    }
    for (double v : {p.EnEPusEl, p.EprusEl, p.EprEPusEl, p.EprnEPusEl, p.EPprEPusEl, p.EPprnEPusEl, p.EPexpEl})
        EXPECT_EQ(v, 0.0);
}

}  // namespace
}  // namespace ravelo
