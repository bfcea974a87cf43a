/*
 * Builds the terraced house the calculation tests use: a default dwelling project given
 * ventilation, zone geometry, an envelope with thermal bridges and sun orientations, and a combi
 * boiler for hot water. MaakTussenwoning creates a project and hands it to VulTussenwoning, which
 * can also fill a project the caller already has. Scheiding, Dicht and Transparant each add one
 * construction or part at the end of its list and return it, so the caller can go on setting its
 * fields.
 */
#include "terraced_house.h"

#include <utility>

#include "model/project.h"

namespace ravelo {

TScheidingsConstructieData& Scheiding(TTransmissieData& t, TBegrenzing begrenzing) {
    TScheidingsConstructieData& s = *t.SchConstrLijst->Add();
    s.SetBegrenzing(begrenzing);
    return s;
}

// Dicht fills A, Rc and Hkr in that order.
TDichtDeel& Dicht(TScheidingsConstructieData& s, double a, double rc, double hkr) {
    TDichtDeel& d = *s.DichteDelen->Add();
    d.A = a;
    d.Rc = rc;
    d.Hkr = hkr;
    return d;
}

TTransparantDeel& Transparant(TScheidingsConstructieData& s, double a, double u) {
    TTransparantDeel& t = *s.TransparanteDelen->Add();
    t.A = a;
    t.U = u;
    return t;
}

std::unique_ptr<TProjectData> MaakTussenwoning(bool koudebruggenForfaitair) {
    auto project = std::make_unique<TProjectData>(nullptr);
    VulTussenwoning(*project, koudebruggenForfaitair);
    return project;
}

void VulTussenwoning(TProjectData& project, bool koudebruggenForfaitair) {
    // The defaults come first, because every later line overrides one of their values.
    project.FillDefaultNewProject(ebWoning_0);
    project.KoudebruggenForfaitair = koudebruggenForfaitair;
    project.Projectgegevens->Bouwjaar = 2015;
    project.Projectgegevens->NieuwBouw = true;

    TVentilatieSysteemData& vent = *project.VentSysLijst->Item(0);
    vent.VentSysVariantEnum = 26;
    vent.WTWtype = wtwKwaliteit_10;
    vent.nWTW = 0.95;
    vent.Frend = 0.8;
    vent.FByPass = 1.0;
    vent.DissipatieMeegenomen = true;
    vent.MetKanaalToevoer = true;
    vent.LuchtDichtheidsKlasse = ldB_2;
    vent.MaxSpuiCapaciteit = true;
    vent.qvInstForfaitair = true;

    TKlimatiseringsZoneData& klimzone = *project.KlimZoneLijst->Item(0);
    TRekenzone& zone = *klimzone.RekenzoneLijst->Item(0);
    zone.GebrFuncLijst->Item(0)->Ag = 124.3;

    TVentilatieData& v = *zone.VentilatieData;
    v.Lengte = 9.7;
    v.Breedte = 5.4;
    v.Hoogte = 10.5;
    v.GebouwType = btTussenKap_0;
    v.GevelType = gtStandaard_0;

    TTransmissieData& t = *zone.TransmissieData;
    // The default constructions are removed, so the list holds only the seven added below.
    t.SchConstrLijst->Clear();

    // The floor over the crawl space also gets a perimeter thermal bridge 10.8 long.
    TScheidingsConstructieData& vloer = Scheiding(t, bgKruipruimte_10);
    Dicht(vloer, 46.2, 3.5, 0.5);
    TKoudebrugLS& rand = *vloer.KoudebruggenLS->Add();
    rand.Lengte = 10.8;
    rand.PsiGr = 0.1;
    rand.PsiE = 0.2;
    rand.Epsilon = 0.001;

    TScheidingsConstructieData& dak = Scheiding(t, bgBoven_8);
    // Dicht leaves Hkr at its default when only area and Rc are given.
    Dicht(dak, 60.8, 3.5);
    Transparant(dak, 1.4, 1.8);

    TScheidingsConstructieData& voor = Scheiding(t, bgNoord_0);
    Dicht(voor, 20.8, 3.5);
    Transparant(voor, 8.0, 1.8);
    Transparant(voor, 2.4, 2.0);
    TKoudebrugLD& lijn = *voor.KoudebruggenLD->Add();
    lijn.Lengte = 10.0;
    lijn.Psi = 0.05;

    TScheidingsConstructieData& links = Scheiding(t, bgOost_2);
    // The side walls keep an entry each, with zero areas for both the dense and the transparent
    // part.
    Dicht(links, 0.0, 3.5);
    Transparant(links, 0.0, 1.8);

    TScheidingsConstructieData& achter = Scheiding(t, bgZuid_4);
    Dicht(achter, 16.4, 3.5);
    Transparant(achter, 14.8, 1.8);

    TScheidingsConstructieData& rechts = Scheiding(t, bgWest_6);
    Dicht(rechts, 0.0, 3.5);
    Transparant(rechts, 0.0, 1.8);

    TScheidingsConstructieData& boven = Scheiding(t, bgOnder_9);
    // The construction of bgOnder_9 has zero area and zero Rc, and it is not in the orientation
    // list below.
    Dicht(boven, 0.0, 0.0);

    // The sun: every part faces the way its facade does, the roof slopes 45° to the south; the
    // windows have glazing with g 0.6, the front door none.
    const std::pair<TScheidingsConstructieData*, TOrientatie> kanten[] = {
        {&dak, orZuid_4}, {&voor, orNoord_0}, {&links, orOost_2}, {&achter, orZuid_4}, {&rechts, orWest_6}};
    // Every dense and transparent part of the five facades gets the facade's orientation, and
    // every window gets gGl 0.6, the front door included.
    for (const auto& [s, orientatie] : kanten) {
        for (int i = 0; i < s->DichteDelen->Count(); ++i) s->DichteDelen->Item(i)->Orientatie = orientatie;
        for (int i = 0; i < s->TransparanteDelen->Count(); ++i) {
            TTransparantDeel& raam = *s->TransparanteDelen->Item(i);
            raam.Orientatie = orientatie;
            raam.gGl = 0.6;
        }
    }
    dak.DichteDelen->Item(0)->Hellingshoek = 45;
    dak.TransparanteDelen->Item(0)->Hellingshoek = 45;
    // The second transparent part of the front (2.4 m², U 2.0) is the door; it loses the 0.6 just
    // set.
    voor.TransparanteDelen->Item(1)->gGl = 0.0;

    TTapwaterSysteemData& tapw = *project.TapwSysLijst->Item(0);
    TDirectTapwToestel& combi = *tapw.IndividueelSysteemData->TapwToestelLijst->Item(0);
    combi.SetTapwToestelType(ttCombiHRww_6);
    combi.CWklasse = cwKlasse4_4;
    tapw.AfgifteData->Din = dinKleinerDan10_1;
    // The zone is linked to the hot-water system through its ID, serving 124.3 m², the same area
    // as the use function.
    TTapwaterZoneSystData& link = *zone.TapwaterData->TapwSysLijst->Add();
    link.SetTapwSysID(tapw.ID());
    link.AgZiSi = 124.3;
}

}  // namespace ravelo
