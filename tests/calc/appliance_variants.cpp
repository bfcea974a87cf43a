/*
 * Builds the list of named variants that each change the default terraced house to one kind of
 * appliance. Each variant is a name and a lambda that edits the project when run. The loops walk
 * enum ranges from their first to their last named value, casting each integer back to the enum.
 * The helpers reach the first hot-water system, its first direct appliance, the first climate zone
 * and its first calculation zone, so every variant needs a project that already holds these items.
 */
#include "appliance_variants.h"

#include <string>

#include "model/project.h"

namespace ravelo {

namespace {

// The helpers dereference Item(0) without checks; the project must already hold one element in
// each list they reach.
TTapwaterSysteemData& Tapw(TProjectData& p) { return *p.TapwSysLijst->Item(0); }
TDirectTapwToestel& Direct(TProjectData& p) { return *Tapw(p).IndividueelSysteemData->TapwToestelLijst->Item(0); }
TKlimatiseringsZoneData& Klim(TProjectData& p) { return *p.KlimZoneLijst->Item(0); }
TRekenzone& Zone(TProjectData& p) { return *Klim(p).RekenzoneLijst->Item(0); }

// Adds a collector of the given type and area to the collector list and links it to the first
// hot-water and the first heating system. Vsto 200, frost protection and Pdefrost 20 are the same
// for every variant that uses it.
TZonnecollectorData& Collector(TProjectData& p, TZonnecollector type, double acol) {
    TZonnecollectorData& z = *p.ZonnecollLijst->Add();
    z.TypeZonnecol = type;
    z.Acol = acol;
    z.Vsto = 200;
    z.Collectortype = ctPlaatGlasKunstWelSpectraal_2;
    z.GekoppeldTapwSys = &Tapw(p);
    z.GekoppeldVerwSys = p.VerwSysLijst->Item(0);
    z.VorstbeveilingAanwezig = true;
    z.Pdefrost = 20;
    return z;
}

// Makes the hot-water system collective with one storage heater of the given kind.
TTapwIndirectCollectiefToestel& Collectief(TProjectData& p, TTapwIndirectCollectiefToestelType type) {
    TTapwaterSysteemData& t = Tapw(p);
    // The collective appliance list is read only after the switch to collective, and its first
    // storage heater is changed in place rather than added.
    t.SetIsIndividueel(false);
    TTapwIndirectCollectiefToestel& k = *t.CollectiefSysteemData->InDirectCollectiefToestelLijst->Item(0);
    k.SetTapwToestelType(type);
    k.nWGen.Initialize(0.9);
    k.ElektrVermogenWKK = ev20kWtot60kW_3;
    return k;
}

}  // namespace

std::vector<ToestelVariant> ToestelVarianten() {
    std::vector<ToestelVariant> v;
    // Individual direct appliances.
    for (int i = ttKleinerDan70_0; i <= ttZonneboilerHottop_13; ++i) {
        const auto type = static_cast<TTapwToestelType>(i);
        // The type is captured by value, so each lambda sets its own type when run later, not the
        // last value of the loop.
        v.push_back({"direct " + std::string(EnumName(type)), [type](TProjectData& p) {
                         TDirectTapwToestel& d = Direct(p);
                         d.SetTapwToestelType(type);
                         d.CWklasse = cwKlasse4_4;
                         d.eWchpTh = 0.8;
                         d.eWchpEl = 0.15;
                         d.nWGen.Initialize(0.725);
                     }});
    }
    // The series variant uses a return-air heat pump with a gas appliance added in series behind
    // it.
    v.push_back({"heat pump in series with gas", [](TProjectData& p) {
                     Direct(p).SetTapwToestelType(ttWarmtepompRetourluchtBijlA_10);
                     Direct(p).FWGen.Initialize(0.6);
                     Direct(p).nWGen.Initialize(2.0);
                     Tapw(p).IndividueelSysteemData->SetTypeAdditioneelToestel(taSerieGas_1);
                 }});
    // Individual indirect appliances behind a heat pump.
    for (int i = tiConventioneel_0; i <= tiElektrBijZonneboiler_5; ++i) {
        const auto type = static_cast<TTapwIndirectToestelType>(i);
        v.push_back({"indirect " + std::string(EnumName(type)), [type](TProjectData& p) {
                         // Each indirect variant puts a combi heat pump in front with a heat
                         // exchanger as additional appliance, and only then sets the indirect
                         // appliance type.
                         Direct(p).SetTapwToestelType(ttCombiWarmtepomp_11);
                         Direct(p).FWGen.Initialize(0.7);
                         Direct(p).nWGen.Initialize(3.0);
                         TTapwIndividueelSysteemData& ind = *Tapw(p).IndividueelSysteemData;
                         ind.SetTypeAdditioneelToestel(taWarmtewisselaar_2);
                         ind.IndirectToestel->SetIndirectToestelType(type);
                         ind.IndirectToestel->nWGen.Initialize(0.9);
                     }});
    }
    // Solar boilers and collectors.
    for (int i = zvVoor_0; i <= zvNaElektr_2; ++i) {
        const auto na = static_cast<TZonnecolVoorNaVerw>(i);
        v.push_back({"solar boiler " + std::string(EnumName(na)), [na](TProjectData& p) {
                         TTapwIndividueelSysteemData& ind = *Tapw(p).IndividueelSysteemData;
                         ind.SetTypeAdditioneelToestel(taWarmtewisselaar_2);
                         // The direct appliance list is emptied, so the collector of 2.4 m² with a
                         // Vbu of 80 is the only source of hot water in this variant.
                         ind.TapwToestelLijst->Clear();
                         TZonnecollectorData& z = Collector(p, zcTapw_0, 2.4);
                         z.TypeVerwarming = na;
                         z.Vbu = 80;
                     }});
    }
    for (int i = zcTapw_0; i <= zcGeen_3; ++i) {
        const auto type = static_cast<TZonnecollector>(i);
        // Every collector variant of 12 m² also has regeneration switched on.
        v.push_back({"collector of 12 m² " + std::string(EnumName(type)), [type](TProjectData& p) {
                         Collector(p, type, 12).Regeneratie = true;
                     }});
    }
    v.push_back({"covered PVT collector", [](TProjectData& p) {
                     TZonnecollectorData& z = Collector(p, zcTapw_0, 4);
                     z.PVTsysteem = true;
                     z.PVTafgedekt = true;
                 }});
    // Collective systems.
    for (int i = cdGasboiler_0; i <= cdKwalVerkl_2; ++i) {
        const auto type = static_cast<TTapwDirectCollectiefToestelType>(i);
        // The indirect collective list is cleared, so the added direct appliance is the only
        // collective appliance.
        v.push_back({"collective direct " + std::string(EnumName(type)), [type](TProjectData& p) {
                         TTapwaterSysteemData& t = Tapw(p);
                         t.SetIsIndividueel(false);
                         TTapwCollectiefSysteemData& c = *t.CollectiefSysteemData;
                         c.InDirectCollectiefToestelLijst->Clear();
                         TTapwDirectCollectiefToestel& k = *c.DirectCollectiefToestelLijst->Add();
                         k.SetTapwDirectToestelType(type);
                         k.nWGen.Initialize(0.8);
                     }});
    }
    for (int i = ciConventioneel_0; i <= ciKwalVerkl_6; ++i) {
        const auto type = static_cast<TTapwIndirectCollectiefToestelType>(i);
        // Each collective storage type gives two variants: with forfaitair losses the name ends
        // with the type, and without them ", computed losses" is appended. For example,
        // ciConventioneel_0 yields two names that differ only in that suffix.
        for (bool forfaitair : {true, false}) {
            v.push_back({"collective storage " + std::string(EnumName(type)) + (forfaitair ? "" : ", computed losses"),
                         [type, forfaitair](TProjectData& p) {
                             TTapwIndirectCollectiefToestel& k = Collectief(p, type);
                             TTapwCollectiefSysteemData& c = *Tapw(p).CollectiefSysteemData;
                             c.VerliezenForfaitair = forfaitair;
                             c.Afleverset = true;
                             c.GekoppeldVerwSys = p.VerwSysLijst->Item(0);
                             // One vessel of 300 is added to the storage heater, kept at 60
                             // against 15 around it, with a difference of 45.
                             TVatData& vat = *k.Vaten->Add();
                             vat.VSto = 300;
                             vat.AStoForfaitair = true;
                             vat.AlphaStoForfaitair = true;
                             vat.TWsto = 60;
                             vat.TWAmbSto = 15;
                             vat.DeltaTStoSB = 45;
                             // Extended distribution without pipe parts: those are working lists of
                             // the calculation that no file holds.
                             Tapw(p).DistributieData->MethodeDistr = dtUitgebreid_2;
                             Tapw(p).HulpenergieData->L1 = 40;
                         }});
        }
    }
    // Cooling generators.
    for (int i = skCompressie_0; i <= skKwaliteit_4; ++i) {
        const auto soort = static_cast<TSoortKoelSysteem>(i);
        v.push_back({"cooling " + std::string(EnumName(soort)), [soort](TProjectData& p) {
                         // The generator is read as Item(0) of the newly added cooling system, so
                         // that system must already hold one generator.
                         TKoelSysteemData& k = *p.KoelSysLijst->Add();
                         TKoelToestel& g = *k.KoelToestellenLijst->Item(0);
                         g.SetSoortKoelSysteem(soort);
                         g.nCGen.Initialize(4.0);
                         g.PasTotCMK = 3;
                         g.PcgenTotAMK = 5;
                         g.PhiStoTotSTO = 0.5;
                         g.BerekenPCgen = true;
                         // The climate zone gets the new cooling system with water transport, and
                         // the zone is marked cooled so the cooling is used.
                         Klim(p).SetKoelSys(&k);
                         Klim(p).KeuzeKoudetransport = wktWater_0;
                         Zone(p).KoelingData->SetGekoeld(true);
                     }});
    }
    // Humidifiers, in an office.
    for (int i = bsElektr_0; i <= bsKwalVerkl_4; ++i) {
        const auto type = static_cast<TBevType>(i);
        v.push_back({"humidifier " + std::string(EnumName(type)), [type](TProjectData& p) {
                         // The first use function becomes an office before the humidifier is added
                         // and linked.
                         Zone(p).GebrFuncLijst->Item(0)->GebrFunc = gfKantoor_4;
                         TBevochtigingsSysteemData& b = *p.BevSysLijst->Add();
                         b.BevType = type;
                         b.VochtTerugwinning = true;
                         b.nHgen = 0.9;
                         Zone(p).BevochtigingsData->SetBevSys(&b);
                         Zone(p).BevochtigingsData->AgHum = 100;
                     }});
    }
    // Heat generators, with a ground loop regenerated by cold storage for the heat pumps.
    for (int i = svIndivCVsysteem_0; i <= svKwalVerkl_11; ++i) {
        const auto soort = static_cast<TSoortVerwSysteem>(i);
        v.push_back({"heating " + std::string(EnumName(soort)), [soort](TProjectData& p) {
                         TVerwarmingSysteemData& s = *p.VerwSysLijst->Item(0);
                         TVerwarmingsToestel& g = *s.VerwToestellenLijst->Item(0);
                         g.SetSoortVerwSysteem(soort);
                         g.eHchpTh = 0.6;
                         g.eHchpEl = 0.2;
                         g.nHGen.Initialize(0.9);
                         // Ground regeneration is paired with a cooling system of kind
                         // skKoudeopslag_2 linked to the zone, so every heating variant carries
                         // the same cold storage whatever its generator kind.
                         s.BodemRegeneratie = true;
                         TKoelSysteemData& k = *p.KoelSysLijst->Add();
                         k.KoelToestellenLijst->Item(0)->SetSoortKoelSysteem(skKoudeopslag_2);
                         Klim(p).SetKoelSys(&k);
                         Zone(p).KoelingData->SetGekoeld(true);
                     }});
    }
    return v;
}

}  // namespace ravelo
