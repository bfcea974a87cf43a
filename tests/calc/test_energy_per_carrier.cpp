// Delivered and primary energy per carrier for heating, cooling with summer comfort and hot
// water, and the auxiliary energy totals. Generator results are set directly.
// Tolerance 1e-9 MJ: sums and products of a few exact decimals.

#include <gtest/gtest.h>

#include "calc/driver.h"
#include "calc/energy_per_carrier.h"
#include "installation_fixture.h"
#include "model/project.h"

namespace ravelo {
namespace {

constexpr double Tol = 1e-9;

void ZetToestel(TVerwarmingsToestel& g, TEnergiedrager drager, double rendement, double aandeel) {
    g.Energiedrager = drager;
    g.nHGen.Initialize(rendement);
    g.FHGen.Initialize(aandeel);
}

TEST(EnergieVerwarming, PerCarrierWithPilotFlamesInTheYearOnly) {
    auto project = MaakWoning(100);
    ResetResultaten(*project);
    TVerwarmingSysteemData& s1 = *project->VerwSysLijst->Item(0);
    ZetToestel(*s1.VerwToestellenLijst->Item(0), edGas_1, 0.9, 0.4);
    ZetToestel(*s1.AddVerwToestel(), edElektr_0, 3.0, 0.6);
    TVerwarmingsToestel& zonder = *s1.AddVerwToestel();
    ZetToestel(zonder, edGas_1, 0.0, 0.5);  // no efficiency: counts nothing
    ZetMaanden(s1.QHdisNren, {1800, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    s1.EHaux = 5000;
    s1.EH.GetWaarden(edHout_3)[4] = 99;  // an earlier result
    TVerwarmingSysteemData& s2 = *project->AddVerwSys();
    ZetToestel(*s2.VerwToestellenLijst->Item(0), edExterneWarmte_4, 1.0, 1.0);
    ZetMaanden(s2.QHdisNren, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    RekenEnergieVerwarming(*project);

    // System 1: gas 1800 × 0.4 / 0.9 = 800 (year 1200), electricity 1800 × 0.6 / 3 = 360 (year 540).
    EXPECT_NEAR(s1.EH.GetWaarden(edGas_1)[1], 800, Tol);
    EXPECT_NEAR(s1.EH.GetWaarden(edGas_1)[0], 1200, Tol);
    EXPECT_NEAR(s1.EH.GetWaarden(edElektr_0)[2], 180, Tol);
    EXPECT_EQ(s1.EH.GetWaarden(edHout_3)[4], 0.0);
    // The pilot flames enter the project's gas year only: 5000 above the sum of its months.
    const TMaandWaarden& gas = project->EH.GetWaarden(edGas_1);
    EXPECT_NEAR(gas[0], 6200, Tol);
    double maanden = 0;
    for (int m = 1; m <= 12; ++m) maanden += gas[m];
    EXPECT_NEAR(gas[0] - maanden, 5000, Tol);
    EXPECT_NEAR(project->EH.GetWaarden(edExterneWarmte_4)[1], 1000, Tol);
    // Primary: electricity 2.56, external heat 0.9 without the delivery calculation.
    EXPECT_NEAR(project->EHP.GetWaarden(edElektr_0)[1], 360 * 2.56, Tol);
    EXPECT_NEAR(project->EHP.GetWaarden(edGas_1)[0], 6200, Tol);
    EXPECT_NEAR(project->EHP.GetWaarden(edExterneWarmte_4)[0], 900, Tol);

    project->NVN7125->BerekeningNVN7125 = true;
    ResetResultaten(*project);
    RekenEnergieVerwarming(*project);
    EXPECT_NEAR(project->EHP.GetWaarden(edExterneWarmte_4)[0], 1000, Tol);
    EXPECT_NEAR(project->EH.GetWaarden(edGas_1)[0], 6200, Tol);  // the system sets start afresh
}

TEST(EnergieKoeling, PerCarrierAndSummerComfortOfUncooledZones) {
    auto project = MaakWoning(100);
    ResetResultaten(*project);
    // The dwelling has no cooling: its July demand of 300 MJ counts at an efficiency of 3.
    TRekenzone& woning = Rekenzone(*project);
    ZetMaanden(woning.KoelingData->QCnd, {0, 0, 0, 0, 0, 0, 300, 150, 0, 0, 0, 0});
    // A zone whose use functions were removed keeps the demand of an earlier run; it adds nothing.
    TRekenzone& leeg = *project->KlimZoneLijst->Item(0)->AddRekenzone();
    leeg.GebrFuncLijst->Clear();
    ZetMaanden(leeg.KoelingData->QCnd, {0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0});
    // A cooled office with two generators: electric (4.0) and external cold (1.0).
    TKlimatiseringsZoneData& kantoor = *project->AddKlimZone();
    TKoelSysteemData& k = *project->KoelSysLijst->Add();
    kantoor.SetKoelSys(&k);
    TRekenzone& kantoorzone = *kantoor.RekenzoneLijst->Item(0);
    kantoorzone.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    kantoorzone.KoelingData->SetGekoeld(true);
    ZetMaanden(kantoorzone.KoelingData->QCnd, {0, 0, 0, 0, 0, 0, 600, 0, 0, 0, 0, 0});
    TKoelToestel& el = *k.KoelToestellenLijst->Item(0);
    el.Energiedrager = edElektr_0;
    el.nCGen.Initialize(4.0);
    el.FCGen.Initialize(0.5);
    TKoelToestel& net = *k.AddKoelToestel();
    net.SetSoortKoelSysteem(skKwaliteit_4);
    net.Energiedrager = edExterneKoude_5;
    net.nCGen.Initialize(1.0);
    net.FCGen.Initialize(0.5);
    ZetMaanden(k.QCdisNren, {0, 0, 0, 0, 0, 0, 800, 0, 0, 0, 0, 0});

    RekenEnergieKoeling(*project);

    EXPECT_NEAR(k.EC.GetWaarden(edElektr_0)[7], 100, Tol);
    EXPECT_NEAR(project->EC.GetWaarden(edElektr_0)[0], 100, Tol);
    EXPECT_NEAR(project->EC.GetWaarden(edExterneKoude_5)[7], 400, Tol);
    EXPECT_NEAR(project->ECP.GetWaarden(edElektr_0)[7], 256, Tol);
    EXPECT_NEAR(project->ECP.GetWaarden(edExterneKoude_5)[7], 400 * 0.833, Tol);
    EXPECT_NEAR(project->ESC[7], 100, Tol);
    EXPECT_NEAR(project->ESC[8], 50, Tol);
    EXPECT_NEAR(project->ESC[0], 150, Tol);
    EXPECT_NEAR(project->ESCP[7], 256, Tol);
    EXPECT_NEAR(project->ESCP[0], 384, Tol);
}

TEST(EnergieTapwater, AppliancesOfIndividualAndCollectiveSystems) {
    auto project = MaakWoning(100);
    ResetResultaten(*project);
    TTapwaterSysteemData& ind = *project->TapwSysLijst->Item(0);
    ASSERT_TRUE(ind.IsIndividueel());
    TDirectTapwToestel& direct = *ind.IndividueelSysteemData->TapwToestelLijst->Item(0);
    direct.Energiedrager = edGas_1;
    ZetMaanden(direct.nWGen, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0});
    ZetMaanden(direct.EW.GetWaarden(edGas_1), {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    // December: no efficiency, so its 100 MJ do not count; the year entry is taken as it is.
    TIndirectTapwToestel& indirect = *ind.IndividueelSysteemData->AddIndirectToestel();
    indirect.Energiedrager = edExterneWarmte_4;
    indirect.nWGen.Initialize(1.0);
    ZetMaanden(indirect.EW.GetWaarden(edExterneWarmte_4), {50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ind.EW.GetWaarden(edHout_3)[2] = 99;  // an earlier result

    TTapwaterSysteemData& coll = *project->TapwSysLijst->Add();
    coll.SetIsIndividueel(false);
    TTapwDirectCollectiefToestel& cd = *coll.CollectiefSysteemData->DirectCollectiefToestelLijst->Add();
    cd.Energiedrager = edElektr_0;
    cd.nWGen.Initialize(1.0);
    ZetMaanden(cd.EW.GetWaarden(edElektr_0), {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TTapwIndirectCollectiefToestel& ci = *coll.CollectiefSysteemData->InDirectCollectiefToestelLijst->Add();
    ci.Energiedrager = edGas_1;
    ci.nWGen.Initialize(0.9);
    ZetMaanden(ci.EW.GetWaarden(edGas_1), {30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    RekenEnergieTapwater(*project);

    EXPECT_NEAR(ind.EW.GetWaarden(edGas_1)[1], 100, Tol);
    EXPECT_EQ(ind.EW.GetWaarden(edGas_1)[12], 0.0);
    EXPECT_NEAR(ind.EW.GetWaarden(edGas_1)[0], 1200, Tol);
    EXPECT_EQ(ind.EW.GetWaarden(edHout_3)[2], 0.0);
    EXPECT_NEAR(coll.EW.GetWaarden(edGas_1)[1], 30, Tol);
    EXPECT_NEAR(project->EW.GetWaarden(edGas_1)[1], 130, Tol);
    EXPECT_NEAR(project->EW.GetWaarden(edElektr_0)[1], 10, Tol);
    EXPECT_NEAR(project->EWP.GetWaarden(edElektr_0)[1], 25.6, Tol);
    // External heat for hot water, without the delivery calculation: 0.9.
    EXPECT_NEAR(project->EWP.GetWaarden(edExterneWarmte_4)[1], 45, Tol);
}

TEST(HulpenergieTotalen, SumsPerPostAndHotWaterSpreadEvenly) {
    auto project = MaakWoning(100);
    ResetResultaten(*project);
    TVerwarmingSysteemData& s1 = *project->VerwSysLijst->Item(0);
    ZetMaanden(s1.WHaux, {30, 25, 20, 10, 5, 5, 5, 5, 5, 10, 20, 25});
    TVerwarmingSysteemData& s2 = *project->AddVerwSys();
    ZetMaanden(s2.WHaux, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    TKoelSysteemData& k = *project->KoelSysLijst->Add();
    ZetMaanden(k.WCaux, {0, 0, 0, 0, 0, 4, 8, 4, 0, 0, 0, 0});
    project->TapwSysLijst->Item(0)->WWAux = 1200;
    project->TapwSysLijst->Add()->WWAux = 600;

    RekenHulpenergieTotalen(*project);

    EXPECT_NEAR(project->WHaux[1], 40, Tol);
    EXPECT_NEAR(project->WHaux[0], 285, Tol);
    EXPECT_NEAR(project->WCaux[7], 8, Tol);
    // Hot water: 1800 a year, 150 every month whatever its length.
    EXPECT_NEAR(project->WWaux[2], 150, Tol);
    EXPECT_NEAR(project->WWaux[7], 150, Tol);
    EXPECT_NEAR(project->WWaux[0], 1800, Tol);
    EXPECT_NEAR(project->Waux[7], 15 + 8 + 150, Tol);
    EXPECT_NEAR(project->Waux[0], 285 + 16 + 1800, Tol);
    EXPECT_NEAR(project->WauxP[0], 2101 * 2.56, Tol);
    EXPECT_NEAR(project->WHauxP[1], 40 * 2.56, Tol);
    EXPECT_NEAR(project->WWauxP[3], 150 * 2.56, Tol);
    EXPECT_NEAR(project->WCauxP[6], 4 * 2.56, Tol);
}

}  // namespace
}  // namespace ravelo
