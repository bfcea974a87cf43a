// A project with every kind of installation goes through the project-list document and back
// unchanged, references included.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "files/project_list.h"
#include "model/project.h"

namespace ravelo {
namespace {

// Class names of every object reachable through published object properties and list items.
void CollectClasses(const TPersistent& object, std::set<std::string>& names) {
    // Walks stored object properties and collection items recursively; an object that is null or
    // not stored adds no class name.
    names.insert(object.ClassName());
    for (const PropertyInfo& p : object.GetClassInfo().Properties())
        if (p.IsObject() && p.IsStored(object))
            if (const TPersistent* child = p.object(object)) CollectClasses(*child, names);
    // Collections are walked by item as well, so list elements count even though they are not
    // object properties.
    if (const ICollection* list = object.AsCollection())
        for (int i = 0; i < list->ItemCount(); ++i) CollectClasses(*list->ItemAt(i), names);
}

// Empty when the texts are equal, else the first line that differs (a full diff of documents
// this large takes a minute).
std::string FirstDifference(const std::string& a, const std::string& b) {
    // line counts from 1; start is the index where the current line begins in both texts, which
    // agree up to that point.
    size_t line = 1, start = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            // Cuts from start to the next newline; with no newline left, find returns npos and
            // substr keeps the rest of the text.
            const auto lineOf = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
            return "line " + std::to_string(line) + ": '" + lineOf(a) + "' vs '" + lineOf(b) + "'";
        }
        // The comma operator advances the line number and the start of the next line in one
        // statement.
        if (a[i] == '\n') ++line, start = i + 1;
    }
    // With no differing character the shorter text is a prefix of the longer; equal lengths mean
    // equal texts and give the empty string.
    return a.size() == b.size() ? "" : "one text ends at line " + std::to_string(line);
}

// Enumerates every value from 0 to last, assuming the enum has no gaps; AllValues(svKwalVerkl_11)
// gives 12 values, 0 to 11.
template <class E>
std::vector<E> AllValues(E last) {
    std::vector<E> values;
    for (int v = 0; v <= static_cast<int>(last); ++v) values.push_back(static_cast<E>(v));
    return values;
}

// Builds the installations of one project; the expectations below read them back by position.
struct InstallationsProject {
    TEPGProjectenLijst list;
    // Points into list, which owns the project.
    TProjectData* p = nullptr;

    InstallationsProject() {
        p = list.Add();
        // Items referred to below with Item(0) come from this default project.
        p->FillDefaultNewProject(ebWoning_0);  // heating 0, hot water 0, ventilation 0, climate zone 0

        // Heating 0: one generator of every kind after the preferred one; a pipe part; a
        // declared auxiliary item.
        TVerwarmingSysteemData* verw = p->VerwSysLijst->Item(0);
        // Appends one generator per kind after the preferred one at index 0, so index k + 1 holds
        // kind k and the list ends with 13 items; PHgen of kind 3 is 13.
        for (TSoortVerwSysteem kind : AllValues(svKwalVerkl_11)) {
            TVerwarmingsToestel* t = verw->AddVerwToestel();
            t->SetSoortVerwSysteem(kind);
            t->PHgen = 10 + kind;
        }
        // Item(12) holds kind 11, svKwalVerkl_11; Item(10) holds kind 9.
        verw->VerwToestellenLijst->Item(12)->TypeKwalVerkl = tkLuchtWaterWarmtepomp_3;
        verw->VerwToestellenLijst->Item(10)->ElektrVermogenWKK = ev60kWtot200kW_7;
        TVerwLeidingdeel* leiding = verw->LeidingDelenLijst->Add();
        leiding->Lj = 12.5;
        leiding->Duj_diameterisolatie = 0.05;
        leiding->duj_diameterleiding = 0.022;
        // Auxiliary item 1 is switched to the declared method and gets a filled declaration, read
        // back below.
        THulpenergieVerwToestelData* aux = verw->HulpenergieData->HulpenergieToestelLijst->Item(1);
        aux->Berekeningswijze = btKwaliteit_1;
        aux->KwalVerklaring()->TypeKV = tkvHulpenergie;
        aux->KwalVerklaring()->Merk = "Pomp & Co";
        aux->KwalVerklaring()->Hulpenergie.Bnom = 3.25;
        aux->KwalVerklaring()->Normversies = {"NEN 7120:2011"};

        // Heating 1: collective, with a gas heat pump.
        TVerwarmingSysteemData* collectief = p->AddVerwSys();
        // The second heating system is made collective; the collective hot water system and a
        // collector couple to it later.
        collectief->IndivdueelSys = false;
        collectief->PreferentToestel()->SetSoortVerwSysteem(svGasWarmtepomp_7);
        collectief->PreferentToestel()->BronWarmtePompUbouw = bwuGrondwAquifer_3;
        collectief->VerwLevering = vlBeide_3;

        // Cooling: one generator of every kind, absorbers of every subtype.
        TKoelSysteemData* koel = p->KoelSysLijst->Add();
        // One cooling generator per kind from 0 to skKwaliteit_4, then two with only a subtype set
        // and two absorbers with both set.
        for (TSoortKoelSysteem kind : AllValues(skKwaliteit_4)) koel->AddKoelToestel()->SetSoortKoelSysteem(kind);
        for (TSubTypeKoelToestel sub : {sskVerdamping_1, sskLTKoudebron_2}) koel->AddKoelToestel()->SetSubtypeKoelToestel(sub);
        for (TSubTypeKoelToestel sub : {sskWKKAbs_4, sskGasAbs_5}) {
            TKoelToestel* t = koel->AddKoelToestel();
            t->SetSoortKoelSysteem(skAbsorptie_1);
            t->SetSubtypeKoelToestel(sub);
        }
        // Count() - 2 is the first of the two absorbers, the sskWKKAbs_4 one; its carrier is set
        // to wood so a changed carrier shows up on reading.
        koel->KoelToestellenLijst->Item(koel->KoelToestellenLijst->Count() - 2)->Energiedrager = edHout_3;
        koel->KoelToestellenLijst->Item(1)->Hulpenergie->OokVerw = true;

        // Humidification: one system of every kind.
        for (TBevType type : AllValues(bsKwalVerkl_4)) p->BevSysLijst->Add()->BevType = type;

        // Ventilation 1: balanced with declared heat recovery and two more fans.
        TVentilatieSysteemData* vent = p->AddVentSys();
        vent->VentSysVariantEnum = 25;
        vent->WTWtype = wtwKwaliteit_10;
        vent->KwalVerklaring()->TypeKV = tkvWTW;
        vent->KwalVerklaring()->WTW.Rendement = 0.95;
        vent->qveInst1a = 40;
        // Two fans are added; the read-back test expects three, so the system already holds one.
        vent->Ventilatoren->VentilatorenLijst->Add()->VentilatorMotorkeuze = mkDraaistroom_2;
        vent->Ventilatoren->VentilatorenLijst->Add()->RekenType = rtPnomBekend_0;

        // Hot water: individual systems with one direct appliance of every type (hot water 0
        // and 1..13), systems with an indirect appliance of every type, a collective system.
        for (TTapwToestelType type : AllValues(ttZonneboilerHottop_13)) {
            // Type 0 reuses the default system and every other type adds one, so system t holds
            // direct type t for t from 0 to 13.
            TTapwaterSysteemData* tapw = type == ttKleinerDan70_0 ? p->TapwSysLijst->Item(0) : p->TapwSysLijst->Add();
            TDirectTapwToestel* direct = tapw->IndividueelSysteemData->TapwToestelLijst->Item(0);
            direct->SetTapwToestelType(type);
            direct->CWklasse = cwKlasse3_3;
        }
        // System 1 gets a series appliance and reads back with two direct appliances.
        p->TapwSysLijst->Item(1)->IndividueelSysteemData->SetTypeAdditioneelToestel(taSerieGas_1);
        // System 12 holds ttKwalVerkl_12, the declared type, so its declaration type is set.
        p->TapwSysLijst->Item(12)->IndividueelSysteemData->TapwToestelLijst->Item(0)->KwalVerklaring()->TypeKV =
            tkvWarmTapwater;
        // The six indirect types go to new systems 14 to 19, one per type in enum order.
        for (TTapwIndirectToestelType type : AllValues(tiElektrBijZonneboiler_5)) {
            TTapwIndividueelSysteemData& indiv = *p->TapwSysLijst->Add()->IndividueelSysteemData;
            indiv.SetTypeAdditioneelToestel(taWarmtewisselaar_2);
            indiv.IndirectToestel->SetIndirectToestelType(type);
            indiv.IndirectToestel->Binnen = true;
        }

        // The collective system is added last, at index 20, and coupled to the collective heating
        // system.
        TTapwaterSysteemData* coll = p->TapwSysLijst->Add();
        coll->SetIsIndividueel(false);
        coll->CollectiefSysteemData->SetGekoppeldVerwSysID(collectief->ID());
        for (TTapwDirectCollectiefToestelType type : AllValues(cdKwalVerkl_2))
            coll->CollectiefSysteemData->DirectCollectiefToestelLijst->Add()->SetTapwDirectToestelType(type);
        TTapwInDirectCollectiefToestelLijst& indirect = *coll->CollectiefSysteemData->InDirectCollectiefToestelLijst;
        for (TTapwIndirectCollectiefToestelType type : AllValues(ciKwalVerkl_6)) {
            // Type 0 fills the indirect appliance created when going collective; the other types
            // are appended after it, so item index equals type.
            TTapwIndirectCollectiefToestel* t = type == ciConventioneel_0 ? indirect.Item(0) : indirect.Add();
            t->SetTapwToestelType(type);
        }
        indirect.Item(0)->Vaten->Add()->VSto = 300;
        indirect.Item(0)->Leidingdelen->Add()->Lj = 25;
        // Item(4) holds ciWKK_4.
        indirect.Item(4)->combiWKK = true;
        coll->DoucheWTWData->Aanwezig = true;
        coll->DoucheWTWData->TypeDWTW = tdCollectief_3;
        coll->DoucheWTWData->KwalVerklaring()->TypeKV = tkvDoucheWTW;
        coll->DoucheWTWData->KwalVerklaring()->DoucheWTW.Rendementen.Add(3, 0.52);
        coll->TapwLevering = vlUtiliteit_1;

        // Solar: a collector on hot water 0, one on the collective heating, a PV and a PVT system.
        TZonnecollectorData* zc = p->ZonnecollLijst->Add();
        // The collector is coupled to hot water system 0, which the read-back checks.
        zc->SetGekoppeldTapwSysID(p->TapwSysLijst->Item(0)->ID());
        zc->Acol = 4.2;
        TZonnecollectorData* zcVerw = p->ZonnecollLijst->Add();
        zcVerw->TypeZonnecol = zcVerw_1;
        zcVerw->SetGekoppeldVerwSysID(collectief->ID());
        p->PVLijst->Add()->Apv = 12;
        TPVTdata* pvt = p->PVTLijst->Add();
        // System 14 is the first heat exchanger system, the one with indirect type 0.
        pvt->Zonnecoll()->SetGekoppeldTapwSysID(p->TapwSysLijst->Item(14)->ID());
        pvt->PV()->PaneelType = ptCadmium_5;

        // Zones: climate zone 0 with cooling and ventilation 1, climate zone 1 on the collective
        // heating; calculation zones that use humidification, cooling and two hot water systems.
        TKlimatiseringsZoneData* klim0 = p->KlimZoneLijst->Item(0);
        // Climate zone 0 takes the cooling system and ventilation system 1; the read-back expects
        // these couplings.
        klim0->SetKoelSysID(koel->ID());
        klim0->SetVentSysID(vent->ID());
        TRekenzone* rz = klim0->RekenzoneLijst->Item(0);
        rz->BevochtigingsData->SetBevSysID(p->BevSysLijst->Item(2)->ID());
        rz->KoelingData->SetGekoeld(true);
        // Calculation zone 0 refers to hot water system 0 and to the collective system.
        rz->TapwaterData->TapwSysLijst->Add()->SetTapwSysID(p->TapwSysLijst->Item(0)->ID());
        rz->TapwaterData->TapwSysLijst->Add()->SetTapwSysID(coll->ID());
        rz->VerwarmingData->AfgifteData->Verdiepingen->Add()->AfgifteSysLijst->Add()->AfgifteType = asLucht_9;
        rz->VerwarmingData->LBK->InGebruik = true;
        rz->VentilatieData->GebouwType = btHoekKap_1;
        rz->VerlichtingsData->Sectoren->Add();

        TKlimatiseringsZoneData* klim1 = p->AddKlimZone();
        klim1->SetVerwSysID(collectief->ID());
        // The new climate zone's first calculation zone also refers to the collective system, so
        // one system has entries in two climate zones.
        klim1->RekenzoneLijst->Item(0)->TapwaterData->TapwSysLijst->Add()->SetTapwSysID(coll->ID());

        // A second project makes the document hold more than one project; the tests read back two.
        list.Add()->FillDefaultNewProject(ebUtiliteit_3);  // a second project in the same document
    }
};

// Every listed class must be declared and must occur at least once among the objects the built
// project list reaches.
TEST(InstallationsRoundTrip, HoldsEveryInstallationClass) {
    InstallationsProject built;
    std::set<std::string> names;
    CollectClasses(built.list, names);
    const std::vector<std::string> installationClasses = {
        "TVerwarmingsystemenLijst", "TVerwarmingSysteemData", "TVerwarmingsToestelLijst", "TVerwarmingsToestel",
        "THulpenergieVerwData", "THulpenergieVerwToestelDataLijst", "THulpenergieVerwToestelData",
        "TVerwLeidingdeelLijst", "TVerwLeidingdeel", "TKwalVerklaringsdata", "TKVHulpenergieData",
        "TKVRendementenLijst", "TKVRendementData", "TKVWTWData", "TKVDoucheWTWData",
        "TVerwarmingData", "TAfgifteVerwData", "TAfgifteVerwPerVerdiepingLijst", "TAfgifteVerwPerVerdiepingData",
        "TAfgifteSystemenLijst", "TAfgifteSysteem", "TLBKData",
        "TKoelSysteemLijst", "TKoelSysteemData", "TKoelToestellenLijst", "TKoelToestel", "THulpKoelToestel",
        "TKoelingData", "TLBK_KoelData",
        "TBevochtigingsSysteemLijst", "TBevochtigingsSysteemData", "TBevochtigingsData",
        "TVentilatieSystemenLijst", "TVentilatieSysteemData", "TVentilatorSysteemData", "TVentilatorenLijst",
        "TVentilator", "TVentilatieData", "TVentilatorData",
        "TTapwaterSysteemLijst", "TTapwaterSysteemData", "TTapwIndividueelSysteemData", "TDirectTapwToestelLijst",
        "TDirectTapwToestel", "TIndirectTapwToestel", "TTapwCollectiefSysteemData",
        "TTapwDirectCollectiefToestelLijst", "TTapwDirectCollectiefToestel", "TTapwInDirectCollectiefToestelLijst",
        "TTapwIndirectCollectiefToestel", "THulpenergieTapwToestelData", "TVatDataLijst", "TVatData",
        "TLeidingdeelDataLijst", "TLeidingdeelData", "TDistributieTapwData", "TDoucheWTWData", "TAfgifteTapwData",
        "THulpenergieTapwData", "TTapwaterData", "TTapwaterZoneSystLijst", "TTapwaterZoneSystData",
        "TVerlichtingsData", "TVerlichtingsZoneLijst", "TVerlichtingsZoneData",
        "TZonnecollectorLijst", "TZonnecollectorData", "TPVLijst", "TPVdata", "TPVTLijst", "TPVTdata"};
    for (const std::string& name : installationClasses) {
        // ClassInfo::Find catches a misspelled name, which would otherwise fail only as a missing
        // object.
        EXPECT_NE(ClassInfo::Find(name), nullptr) << "not a declared class: " << name;
        // The class must occur in the built project, so the round trip below really covers it.
        EXPECT_TRUE(names.count(name)) << "the project holds no " << name;
    }
}

// Writing, reading and writing again must give the same text, with objects and references
// restored.
TEST(InstallationsRoundTrip, DocumentReadsBackAndWritesAgainByteForByte) {
    InstallationsProject built;
    const TProjectData& p = *built.p;
    const std::string first = built.list.SaveToString();

    std::unique_ptr<TEPGProjectenLijst> read = TEPGProjectenLijst::CreateFromString(first);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Count(), 2);
    // FirstDifference reports only the first differing line instead of a full diff.
    EXPECT_EQ(FirstDifference(read->SaveToString(), first), "");

    const TProjectData& r = *read->Item(0);
    // Same objects at the same places, with the same IDs.
    ASSERT_EQ(r.VerwSysLijst->Count(), 2);
    ASSERT_EQ(r.TapwSysLijst->Count(), p.TapwSysLijst->Count());
    ASSERT_EQ(r.KlimZoneLijst->Count(), 2);
    // IDs of all hot water systems must survive in list order.
    for (int i = 0; i < p.TapwSysLijst->Count(); ++i)
        EXPECT_EQ(r.TapwSysLijst->Item(i)->ID(), p.TapwSysLijst->Item(i)->ID());

    // Every appliance kind survives, in order.
    const TVerwarmingsToestelLijst& gens = *r.VerwSysLijst->Item(0)->VerwToestellenLijst;
    ASSERT_EQ(gens.Count(), 13);
    // Generators sit one place after their kind because the preferred one is at index 0; carriers
    // are compared with the built project, since the kind setter chose them.
    for (int k = 0; k <= svKwalVerkl_11; ++k) {
        EXPECT_EQ(gens[k + 1]->SoortVerwSysteem(), k);
        EXPECT_EQ(gens[k + 1]->Energiedrager, p.VerwSysLijst->Item(0)->VerwToestellenLijst->Item(k + 1)->Energiedrager);
    }
    // gens[12] is the declared generator, given an air-water heat pump declaration type while
    // building.
    EXPECT_TRUE(gens[12]->LuchtWaterWarmtepomp());
    // The auxiliary list holds 13 items, the same count as the generator list.
    EXPECT_EQ(r.VerwSysLijst->Item(0)->HulpenergieData->HulpenergieToestelLijst->Count(), 13);
    EXPECT_EQ(r.VerwSysLijst->Item(0)->HulpenergieData->HulpenergieToestelLijst->Item(1)->KwalVerklaring()->Hulpenergie.Bnom,
              3.25);
    EXPECT_EQ(r.VerwSysLijst->Item(0)->LeidingDelenLijst->Item(0)->duj_diameterleiding, 0.022);
    const TKoelToestellenLijst& koelGens = *r.KoelSysLijst->Item(0)->KoelToestellenLijst;
    const TKoelToestellenLijst& koelOrig = *p.KoelSysLijst->Item(0)->KoelToestellenLijst;
    ASSERT_EQ(koelGens.Count(), koelOrig.Count());
    for (int i = 0; i < koelGens.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(koelGens[i]->SoortKoelSysteem(), koelOrig[i]->SoortKoelSysteem());
        EXPECT_EQ(koelGens[i]->SubtypeKoelToestel(), koelOrig[i]->SubtypeKoelToestel());
        EXPECT_EQ(koelGens[i]->Energiedrager, koelOrig[i]->Energiedrager);
    }
    // System t holds direct type t, as built.
    for (int t = 0; t <= ttZonneboilerHottop_13; ++t)
        EXPECT_EQ(r.TapwSysLijst->Item(t)->IndividueelSysteemData->TapwToestelLijst->Item(0)->TapwToestelType(), t);
    EXPECT_EQ(r.TapwSysLijst->Item(1)->IndividueelSysteemData->TapwToestelLijst->Count(), 2);
    // Indirect type t sits in system 14 + t.
    for (int t = 0; t <= tiElektrBijZonneboiler_5; ++t)
        EXPECT_EQ(r.TapwSysLijst->Item(14 + t)->IndividueelSysteemData->IndirectToestel->IndirectToestelType(), t);
    EXPECT_EQ(r.VentSysLijst->Item(1)->KwalVerklaring()->WTW.Rendement, 0.95);
    // Three fans: the one the system already had plus the two added.
    EXPECT_EQ(r.VentSysLijst->Item(1)->Ventilatoren->VentilatorenLijst->Count(), 3);

    // References resolve to the objects of the read project.
    const TKlimatiseringsZoneData& klim0 = *r.KlimZoneLijst->Item(0);
    const TKlimatiseringsZoneData& klim1 = *r.KlimZoneLijst->Item(1);
    EXPECT_EQ(klim0.VerwSys(), r.VerwSysLijst->Item(0));
    EXPECT_EQ(klim0.KoelSys(), r.KoelSysLijst->Item(0));
    EXPECT_EQ(klim0.VentSys(), r.VentSysLijst->Item(1));
    EXPECT_EQ(klim1.VerwSys(), r.VerwSysLijst->Item(1));
    EXPECT_EQ(klim1.KoelSys(), nullptr);
    const TRekenzone& rz = *klim0.RekenzoneLijst->Item(0);
    EXPECT_EQ(rz.BevochtigingsData->BevSys(), r.BevSysLijst->Item(2));
    EXPECT_TRUE(rz.KoelingData->Gekoeld());
    // The calculation zone's fan reference points to the Ventilatoren part of climate zone 0's
    // ventilation system, though the builder set nothing on VentilatorData.
    EXPECT_EQ(rz.VentilatorData->VentilatorSys(), r.VentSysLijst->Item(1)->Ventilatoren.get());
    ASSERT_EQ(rz.TapwaterData->TapwSysLijst->Count(), 2);
    // The collective system was added last.
    const TTapwaterSysteemData* coll = r.TapwSysLijst->Item(r.TapwSysLijst->Count() - 1);
    EXPECT_EQ(rz.TapwaterData->TapwSysLijst->Item(0)->TapwSys, r.TapwSysLijst->Item(0));
    EXPECT_EQ(rz.TapwaterData->TapwSysLijst->Item(1)->TapwSys, coll);
    EXPECT_EQ(klim1.RekenzoneLijst->Item(0)->TapwaterData->TapwSysLijst->Item(0)->TapwSys, coll);
    EXPECT_EQ(coll->CollectiefSysteemData->GekoppeldVerwSys, r.VerwSysLijst->Item(1));
    EXPECT_EQ(r.ZonnecollLijst->Item(0)->GekoppeldTapwSys, r.TapwSysLijst->Item(0));
    EXPECT_EQ(r.ZonnecollLijst->Item(1)->GekoppeldVerwSys, r.VerwSysLijst->Item(1));
    ASSERT_EQ(r.PVTLijst->Count(), 1);
    const TPVTdata& pvt = *r.PVTLijst->Item(0);
    // The PVT's collector and PV panel are also items of the general lists, after the ones added
    // directly: collector index 2 and PV index 1.
    EXPECT_EQ(pvt.Zonnecoll(), r.ZonnecollLijst->Item(2));
    EXPECT_EQ(pvt.PV(), r.PVLijst->Item(1));
    EXPECT_EQ(pvt.Zonnecoll()->GekoppeldTapwSys, r.TapwSysLijst->Item(14));
    EXPECT_EQ(pvt.PV()->PaneelType, ptCadmium_5);

    // The queries see the same couplings.
    EXPECT_EQ(r.VerwSysInUseBy(r.VerwSysLijst->Item(1)), &klim1);
    EXPECT_EQ(r.KoelSysInUseBy(r.KoelSysLijst->Item(0)), &klim0);
    // VentSysInUseBy(Item(0)) gives climate zone 1, whose ventilation system was never set by the
    // builder.
    EXPECT_EQ(r.VentSysInUseBy(r.VentSysLijst->Item(0)), &klim1) << "a new climate zone takes the first ventilation system";
    EXPECT_EQ(r.VerwSysBijCombiWPTapw(nullptr), r.VerwSysLijst->Item(1));
}

// A document written after reading must read back into the same text again.
TEST(InstallationsRoundTrip, ReadingTwiceGivesTheSameDocument) {
    // Reading sets IDs from the file; a second reading of the written form changes nothing.
    InstallationsProject built;
    const std::string first = built.list.SaveToString();
    auto once = TEPGProjectenLijst::CreateFromString(first);
    ASSERT_NE(once, nullptr);
    auto twice = TEPGProjectenLijst::CreateFromString(once->SaveToString());
    ASSERT_NE(twice, nullptr);
    // Comparing with the first text, not the intermediate one, covers both readings at once.
    EXPECT_EQ(FirstDifference(twice->SaveToString(), first), "");
}

}  // namespace
}  // namespace ravelo
