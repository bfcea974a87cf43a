// Whole calculations of projects that use every path of the solar, photovoltaic and lighting steps:
// two calculations in a row give the same document, and no result is NaN or infinite.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "calc/driver.h"
#include "files/project_list.h"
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

// The terraced house's hot water with a solar water heater of 2.4 m² and a covered PVT system of
// 2 m² on a 100 l store, both on its one hot-water system. The PVT collector is an item of the
// collector list and the thermal part of the PVT system: its heat counts once.
void MetZonneboilerEnPvt(TProjectData& p) {
    VulTussenwoning(p, true);
    TTapwaterSysteemData& tapw = *p.TapwSysLijst->Item(0);
    TZonnecollectorData& c = *p.ZonnecollLijst->Add();
    c.Acol = 2.4;
    c.Zonnekeur = true;
    c.Vsto = 110;
    c.GekoppeldTapwSys = &tapw;
    c.BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
    TPVTdata& pvt = *p.PVTLijst->Add();
    TZonnecollectorData& t = *pvt.Zonnecoll();
    t.PVTafgedekt = true;
    t.Acol = 2;
    t.Vsto = 100;  // Acol / Vsto = 0.02: 83 % of the solar heat is renewable
    t.GekoppeldTapwSys = &tapw;
    t.BelemmeringsData->SetTypeBelemmering(tbAMinimaal_0);
    pvt.PV()->Apv = 2;
}

// January, table method for both collectors (Acol <= 10), unobstructed (FShObAn 1), Isol 54,
// tMaand 2.6784, so QWsol[1] = Q' / (31.536 × 135.9) × 54 × 2.6784 = Q' × 0.03374740...:
//   solar water heater, Q' = 3000 (2.4 m², Zonnekeur):  QWren = QWsol = 101.242856 MJ
//   PVT collector,      Q' = 2800 (2 m²):  QWsol = 94.493332, QWren = 0.83 × 94.493332 = 78.429466 MJ
//   QWdis of the hot-water system 889.227492 MJ
//   QWdisNren = 889.227492 - 101.242856 - 78.429466 = 709.555170 MJ
// (counting the PVT collector twice would give 631.125704 MJ).
TEST(RekenProject, PvtCollectorHeatCountsOnce) {
    TEPGProjectenLijst lijst;
    MetZonneboilerEnPvt(*lijst.Add());
    // Read back from its document as well: the PVT collector must not come back twice.
    const auto gelezen = TEPGProjectenLijst::CreateFromString(lijst.SaveToString());
    ASSERT_TRUE(gelezen);
    for (TProjectData* p : {lijst.Item(0), gelezen->Item(0)}) {
        ASSERT_EQ(p->ZonnecollLijst->Count(), 2);
        RekenProject(*p);
        const TTapwaterSysteemData& tapw = *p->TapwSysLijst->Item(0);
        const TZonnecollectorData& c = *p->ZonnecollLijst->Item(0);
        const TZonnecollectorData& t = *p->PVTLijst->Item(0)->Zonnecoll();
        const double perJaarMJ = 54 * 2.6784 / (31.536 * 135.9);
        EXPECT_NEAR(c.QWren[1], 3000 * perJaarMJ, 1e-6);
        EXPECT_NEAR(t.QWsol[1], 2800 * perJaarMJ, 1e-6);
        EXPECT_NEAR(t.QWren[1], 0.83 * 2800 * perJaarMJ, 1e-6);
        EXPECT_NEAR(tapw.QWdis[1], 889.227492, 1e-6);
        EXPECT_NEAR(tapw.QWdisNren[1], 709.555170, 1e-6);
        EXPECT_NEAR(p->EPC, lijst.Item(0)->EPC, 1e-12) << "the document read back calculates alike";
    }
}

// The terraced house's solar gains, the same in both methods (U-values agree, nothing else differs):
//   effective areas, ASol: opaque 0.8 × 0.04 × 0.27 × A, windows 0.6 × 0.75 × A
//     roof 45° south (class 3, FShObH 0.9, Fr 0.75): 0.525312 + 0.63
//     front, north (FShObH 1, Fr 0.5): 0.179712 + 3.6 (the door has no transmittance)
//     rear, south (FShObH 0.9, Fr 0.5): 0.141696 + 6.66
//   radiation to the sky, Fr × A × 0.04 × U × 49.5: roof 0.75 × (32.50368 + 4.9896),
//     front 0.5 × (11.11968 + 28.512 + 9.504), rear 0.5 × (8.76744 + 52.7472); together 83.44512 W
//   fi_H[m] = 0.9 × 1.155312 × Isol45S + 3.779712 × Isol90N + 0.9 × 6.801696 × Isol90S - 83.44512
//   fi_C[m] the same with FShObC 1 everywhere; Q = fi × tMaand.
// January: 1.0397808 × 54 + 3.779712 × 10.5 + 6.1215264 × 56.1 - 83.44512 = 355.807650 W.
TEST(RekenProject, TerracedHouseSolarGains) {
    constexpr std::array<double, 13> QHsol = {25626.135628, 952.995210, 1174.631559, 1726.175928, 3049.671889,
                                              3288.605157,  3120.043932, 2994.454398, 3180.673837, 2406.123334,
                                              2015.554303,  959.420230,  757.785852};
    constexpr std::array<double, 13> QCsol = {28234.460320, 1071.905991, 1308.475677, 1908.948768, 3355.298414,
                                              3601.674817,  3401.921419, 3272.815924, 3490.524898, 2653.633716,
                                              2235.767055,  1076.012286, 857.481356};
    for (bool forfaitair : {true, false}) {
        auto project = MaakTussenwoning(forfaitair);
        RekenProject(*project);
        const TTransmissieData& t = *project->KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0)->TransmissieData;
        for (int m = 0; m <= 12; ++m) {
            EXPECT_NEAR(t.QHsol[m], QHsol[m], 1e-5) << m << (forfaitair ? " forfaitair" : " gedetailleerd");
            EXPECT_NEAR(t.QCsol[m], QCsol[m], 1e-5) << m << (forfaitair ? " forfaitair" : " gedetailleerd");
        }
        const TScheidingsConstructieData& dak = *t.SchConstrLijst->Item(1);
        EXPECT_EQ(dak.TransparanteDelen->Item(0)->Fr, 0.75);
        EXPECT_EQ(dak.TransparanteDelen->Item(0)->BelemmeringsData->FShObH, 0.9);
        EXPECT_NEAR(t.SchConstrLijst->Item(4)->ASolH(), 6.801696, 1e-12);
        // Crawl-space floor: nothing.
        EXPECT_EQ(t.SchConstrLijst->Item(0)->QHSol[0], 0.0);
    }
}

}  // namespace
}  // namespace ravelo
