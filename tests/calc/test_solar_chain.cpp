// Whole calculations of projects that use every path of the solar, photovoltaic and lighting steps:
// two calculations in a row give the same document, and no result is NaN or infinite.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "calc/driver.h"
#include "model/project.h"
#include "support/xml_helpers.h"
#include "terraced_house.h"

namespace ravelo {
namespace {

TTransparantDeel& Raam(TScheidingsConstructieData& s, TOrientatie o, double a, double gGl) {
    TTransparantDeel& r = Transparant(s, a, 1.6);
    r.Orientatie = o;
    r.gGl = gGl;
    return r;
}

TDichtDeel& Wand(TScheidingsConstructieData& s, TOrientatie o, double a) {
    TDichtDeel& d = Dicht(s, a, 3);
    d.Orientatie = o;
    return d;
}

// The terraced house with a sunspace at the back, an unheated attic, shaded and obstructed windows,
// a passive solar wall, PV panels and a covered PVT system.
void MetZonnewinsten(TProjectData& p, bool forfaitair) {
    VulTussenwoning(p, forfaitair);
    TRekenzone& zone = *p.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    TTransmissieData& t = *zone.TransmissieData;

    TAOSerreData& serre = *p.AOSerreLijst->Add();
    TTransmissieData& ts = *serre.TransmissieData;
    ts.SchConstrLijst->Clear();
    ts.ASsP = 12;
    ts.HellingshoekASsP = 60;
    ts.OrientatieASsP = orZuidWest_5;
    Raam(Scheiding(ts, bgZuidWest_5), orZuidWest_5, 9, 0.7);
    Wand(Scheiding(ts, bgBoven_8), orNoord_0, 6).Hellingshoek = 0;
    TScheidingsConstructieData& naarSerre = Scheiding(t, bgAOSZuidWest_22);
    naarSerre.AOSerreID = serre.ID();
    Raam(naarSerre, orZuidWest_5, 4, 0.6);
    Wand(naarSerre, orZuidWest_5, 8).SetPassiefZonSysteem(true);

    TAORuimteData& zolder = *p.AORuimteLijst->Add();
    zolder.TransmissieData->SchConstrLijst->Clear();
    Raam(Scheiding(*zolder.TransmissieData, bgOost_2), orOost_2, 1, 0.5).Hellingshoek = 45;
    Scheiding(t, bgAORboven_14).AORuimteID = zolder.ID();

    TScheidingsConstructieData& gevel = Scheiding(t, bgZuidOost_3);
    TTransparantDeel& r1 = Raam(gevel, orZuidOost_3, 3, 0.63);
    r1.Zonwering = zwAutomatisch_1;
    r1.BelemmeringsData->SetTypeBelemmering(tbCOverstek_2);
    r1.BelemmeringsData->Overstek->Afstand = 1;
    r1.BelemmeringsData->Overstek->Hoogteverschil = 0.4;
    TTransparantDeel& r2 = Raam(gevel, orZuidOost_3, 2, 0.0);  // no transmittance, shaded
    r2.Zonwering = zwHandmatig_2;
    r2.BelemmeringsData->SetTypeBelemmering(tbDZijbelemmering_3);
    r2.BelemmeringsData->ZijbelemRechts->Aanwezig = true;
    r2.BelemmeringsData->ZijbelemRechts->Afstand = 1;
    r2.BelemmeringsData->ZijbelemRechts->Breedte = 3;
    TDichtDeel& passief = Wand(gevel, orZuidOost_3, 6);
    passief.SetPassiefZonSysteem(true);
    passief.PassiefZonneEnergieDeel->gGl = 0;  // shaded without transmittance
    passief.PassiefZonneEnergieDeel->Zonwering = zwAutomatisch_1;
    passief.PassiefZonneEnergieDeel->Re = 2;
    TTransparantDeel& dakraam = Raam(Scheiding(t, bgBoven_8), orNoord_0, 1, 0.5);
    dakraam.Hellingshoek = 0;
    dakraam.BelemmeringsData->SetTypeBelemmering(tbBConstanteHoogte_1);

    TPVdata& pv = *p.PVLijst->Add();
    pv.Apv = 12;
    pv.BelemmeringsData->SetTypeBelemmering(tbMeestOngunstig_5);
    TPVTdata& pvt = *p.PVTLijst->Add();
    pvt.PV()->Apv = 2;
    pvt.PV()->PVTafgedekt = true;
    pvt.Zonnecoll()->Acol = 2;
    pvt.Zonnecoll()->Vsto = 150;
}

// An office with detailed lighting: one sector with a daylight area, one without, one without area.
void Kantoor(TProjectData& p) {
    p.FillDefaultNewProject(ebUtiliteit_3);
    p.VerlichtingForfaitair = false;
    TRekenzone& zone = *p.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0);
    zone.DeleteAllGebrFunc();
    zone.AddGebrFunc(gfKantoor_4)->Ag = 400;
    zone.AddGebrFunc(gfZorgMetBed_6)->Ag = 100;
    TVerlichtingsData& v = *zone.VerlichtingsData;
    v.Sectoren->Clear();
    for (auto [regeling, a, aDayl] : {std::tuple{rvDagl_4, 300.0, 60.0}, std::tuple{rvVeeg_0, 200.0, 0.0},
                                      std::tuple{rvVertrGevZone_5, 0.0, 0.0}}) {
        TVerlichtingsZoneData& s = *v.Sectoren->Add();
        s.RegelingVerlichting = regeling;
        s.AVerlZone = a;
        s.ADayl = aDayl;
        s.Pnspec = 11;
    }
}

TEST(RekenProject, SolarAndLightingFixturesTwiceAlikeAndFinite) {
    const std::pair<const char*, std::function<void(TProjectData&)>> fixtures[] = {
        {"terraced house, forfaitary", [](TProjectData& p) { VulTussenwoning(p, true); }},
        {"terraced house, detailed", [](TProjectData& p) { VulTussenwoning(p, false); }},
        {"with sunspace and PV, forfaitary", [](TProjectData& p) { MetZonnewinsten(p, true); }},
        {"with sunspace and PV, detailed", [](TProjectData& p) { MetZonnewinsten(p, false); }},
        {"office, detailed lighting", Kantoor},
    };
    for (const auto& [naam, vul] : fixtures) {
        TProjectData project(nullptr);
        vul(project);
        RekenProject(project);
        const std::string eerste = test::DocumentOf(project);
        RekenProject(project);
        EXPECT_EQ(test::DocumentOf(project), eerste) << naam;
        EXPECT_EQ(test::NonFiniteElements(eerste), std::vector<std::string>{}) << naam;
    }
}

}  // namespace
}  // namespace ravelo
