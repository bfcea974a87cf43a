// The whole calculation on projects with many kinds of heating installation: every result is a
// finite number and a second run writes the same document.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "installation_fixture.h"
#include "model/project.h"
#include "support/xml_helpers.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

// Heat pump before a boiler, PV, a combined heat and power unit, pumps with control.
void WarmtepompEnWkk(TProjectData& p) {
    ZetMaanden(Rekenzone(p).VerwarmingData->QHnd, {3000, 2500, 2000, 1000, 300, 0, 0, 0, 200, 900, 1800, 2700});
    TVerwarmingSysteemData& s = *p.VerwSysLijst->Item(0);
    s.CSource = 1.0;
    s.HulpenergieData->PompRegelingHoofdCircPomp = true;
    s.HulpenergieData->AanvCircPompAanwezig = true;
    TVerwarmingsToestel& wp = *s.VerwToestellenLijst->Item(0);
    wp.SetSoortVerwSysteem(svElektrWarmtepomp_6);
    wp.PHgen = 2;
    s.AddVerwToestel()->PHgen = 4;
    TVerwarmingsToestel& wkk = *s.AddVerwToestel();
    wkk.SetSoortVerwSysteem(svWKK_9);
    wkk.ElektrVermogenWKK = ev2kWtot20kW_2;
    wkk.PHgen = 1;
    TPVdata& pv = *p.PVLijst->Add();
    pv.Apv = 12;
    p.PVTLijst->Add();
}

// A collective system with building-bound heat through computed pipes and no demand at all.
void GebouwgebondenZonderVraag(TProjectData& p) {
    TVerwarmingSysteemData& s = *p.VerwSysLijst->Item(0);
    s.IndivdueelSys = false;
    s.IndividueleRegeling = false;
    s.GebouwGebondenWarmte = true;
    s.ExtDistrForfaitair = false;
    s.VerwToestellenLijst->Item(0)->SetSoortVerwSysteem(svExterneWarmte_10);
    TVerwLeidingdeel& l = *s.LeidingDelenLijst->Add();
    l.Lj = 50;
    l.Duj_diameterisolatie = 0.08;
    l.duj_diameterleiding = 0.04;
    l.lambdaKj = 0.03;
    l.lambdaGj = 1.5;
    l.hj = 0.8;
    l.fxj = 1.0;
    s.LeidingDelenLijst->Add();  // an empty part
}

// Dwelling and office on one system with cooling; declared generator and own auxiliary values.
void WoningEnKantoorMetKoeling(TProjectData& p) {
    ZetMaanden(Rekenzone(p).VerwarmingData->QHnd, {2000, 1500, 1000, 500, 0, 0, 0, 0, 0, 500, 1000, 1500});
    TKlimatiseringsZoneData& kantoor = *p.AddKlimZone();
    TRekenzone& zone = *kantoor.RekenzoneLijst->Item(0);
    zone.GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
    zone.GebrFuncLijst->Item(0)->Ag = 300;
    ZetMaanden(zone.VerwarmingData->QHnd, {4000, 3000, 2000, 500, 0, 0, 0, 0, 0, 500, 2000, 3500});
    ZetMaanden(zone.KoelingData->QCnd, {0, 0, 0, 0, 500, 900, 1200, 1100, 400, 0, 0, 0});
    kantoor.SetKoelSys(p.KoelSysLijst->Add());
    kantoor.KeuzeKoudetransport = wktLokaal_3;  // no row in the loss table
    zone.KoelingData->SetGekoeld(true);
    TVerwarmingSysteemData& s = *p.VerwSysLijst->Item(0);
    TVerwarmingsToestel& g = *s.VerwToestellenLijst->Item(0);
    g.SetSoortVerwSysteem(svKwalVerkl_11);
    g.TypeKwalVerkl = tkGasOfOlieToestel_2;
    g.nHGen.Initialize(1.063);
    THulpenergieVerwToestelData& h = *s.HulpenergieData->HulpenergieToestelLijst->Item(0);
    h.Berekeningswijze = btKwaliteit_1;
    h.A = 40;
    h.B = 1;
    h.C = 2;
    h.Bnom = 30;
    s.AddVerwToestel();
    s.HulpenergieData->HulpenergieToestelLijst->Item(1)->Berekeningswijze = btEigenWaarde_2;
}

void Bestaand(TProjectData& p) {
    WarmtepompEnWkk(p);
    p.Projectgegevens->NieuwBouw = false;
}

// An entered heat capacity below 0: negative time constants.
void NegatieveCm(TProjectData& p) {
    TThermischeCapaciteitData& c = *Rekenzone(p).ThermCapaciteitData;
    c.CmForfaitair = false;
    c.Cm = -55935;
}

TEST(Rekenketen, EveryResultFiniteAndASecondRunTheSame) {
    struct {
        const char* naam;
        std::function<std::unique_ptr<TProjectData>()> maak;
    } const projecten[] = {
        {"tussenwoning forfaitair", [] { return MaakTussenwoning(true); }},
        {"tussenwoning gedetailleerd", [] { return MaakTussenwoning(false); }},
        {"warmtepomp en wkk", [] { auto p = MaakWoning(120); WarmtepompEnWkk(*p); return p; }},
        {"gebouwgebonden zonder vraag", [] { auto p = MaakWoning(80); GebouwgebondenZonderVraag(*p); return p; }},
        {"woning en kantoor", [] { auto p = MaakWoning(90); WoningEnKantoorMetKoeling(*p); return p; }},
        {"bestaande bouw", [] { auto p = MaakWoning(120); Bestaand(*p); return p; }},
        {"negatieve warmtecapaciteit", [] { auto p = MaakTussenwoning(true); NegatieveCm(*p); return p; }},
    };
    for (const auto& pr : projecten) {
        auto project = pr.maak();
        RekenProject(*project);
        const std::string eerste = test::DocumentOf(*project);
        EXPECT_EQ(test::NonFiniteElements(eerste), std::vector<std::string>{}) << pr.naam;
        EXPECT_TRUE(std::isfinite(project->EPC)) << pr.naam;
        RekenProject(*project);
        EXPECT_EQ(test::DocumentOf(*project), eerste) << pr.naam;
    }
}

TEST(Rekenketen, ZoneWhoseUseFunctionsAreRemovedLeavesNoDemandBehind) {
    // A second zone of the terraced house, calculated once with a use function of 40 m² and then
    // without: its heat and summer comfort must come out as if it never had the use function.
    auto toevoegen = [](TProjectData& p) -> TRekenzone& {
        TRekenzone& zone = *p.KlimZoneLijst->Item(0)->AddRekenzone();
        zone.GebrFuncLijst->Clear();
        return zone;
    };
    auto gewijzigd = MaakTussenwoning(true);
    TRekenzone& zone = toevoegen(*gewijzigd);
    zone.AddGebrFunc(gfWoning_0)->Ag = 40;
    RekenProject(*gewijzigd);
    ASSERT_GT(zone.VerwarmingData->QHem[0] + zone.KoelingData->QCnd[0], 0.0);  // it had a demand
    zone.GebrFuncLijst->Clear();
    RekenProject(*gewijzigd);

    auto nooit = MaakTussenwoning(true);
    toevoegen(*nooit);
    RekenProject(*nooit);

    EXPECT_NEAR(gewijzigd->VerwSysLijst->Item(0)->QHdis[0], nooit->VerwSysLijst->Item(0)->QHdis[0], 1e-6);
    EXPECT_NEAR(gewijzigd->ESC[0], nooit->ESC[0], 1e-6);
    EXPECT_GT(nooit->VerwSysLijst->Item(0)->QHdis[0], 0.0);
    EXPECT_GT(nooit->ESC[0], 0.0);
}

}  // namespace
}  // namespace ravelo
