// Heating, cooling and humidification systems: setter rules, list naming, stored conditions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/xml_form.h"
#include "model/heating.h"
#include "model/project.h"
#include "model/ventilation.h"

namespace ravelo {
namespace {

// ---------------------------------------------------------------------------------------------
// Heat generators

struct KindCase {
    // The kind the generator is switched to.
    TSoortVerwSysteem kind;
    TEnergiedrager carrier;  // expected after switching to kind
    // True when the kind is expected to trigger the heat-pump resets checked below.
    bool heatPump;
};

// For each kind, the carrier expected after switching to it.
TEST(VerwarmingsToestel, CarrierFollowsKind) {
    const std::vector<KindCase> cases = {
        {svIndivCVsysteem_0, edGas_1, false},       {svCollectiefCVsysteem_1, edGas_1, false},
        {svLokaalGasMetAfvoer_2, edGas_1, false},   {svLokaalGasZonderAfvoer_3, edGas_1, false},
        {svDirecteLuchtverw_4, edGas_1, false},     {svLokaalCentraalElektr_5, edElektr_0, false},
        {svElektrWarmtepomp_6, edElektr_0, true},   {svGasWarmtepomp_7, edGas_1, true},
        {svMicroWKK_8, edGas_1, false},             {svWKK_9, edGas_1, false},
        {svExterneWarmte_10, edExterneWarmte_4, false},
        {svKwalVerkl_11, edHout_3, false},  // the carrier stays as it was
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(EnumName(c.kind));
        // Item 0 of a new system's generator list is its preferred generator, and that generator
        // points back to the system.
        TVerwarmingSysteemData sys(nullptr);
        TVerwarmingsToestel& t = *sys.VerwToestellenLijst->Item(0);
        // Start from another kind, with values the heat-pump rule would overwrite.
        t.SetSoortVerwSysteem(c.kind == svKwalVerkl_11 ? svIndivCVsysteem_0 : svKwalVerkl_11);
        t.Energiedrager = edHout_3;
        t.BronWarmtePompWoon = bwwBuitenlucht_2;
        t.AanvoertempWarmtePomp = at30TotEnMet35_1;
        t.VoldoetAanT1414 = true;

        // Only the two heat-pump kinds reset the source to soil, the supply temperature to the
        // 45–50 class and the T1414 flag to false, and switch on the system's soil regeneration.
        // Every other kind leaves the seeded values as they were.
        t.SetSoortVerwSysteem(c.kind);
        EXPECT_EQ(t.SoortVerwSysteem(), c.kind);
        EXPECT_EQ(t.Energiedrager, c.carrier);
        EXPECT_EQ(t.BronWarmtePompWoon, c.heatPump ? bwwBodem_0 : bwwBuitenlucht_2);
        EXPECT_EQ(t.AanvoertempWarmtePomp, c.heatPump ? at45TotEnMet50_4 : at30TotEnMet35_1);
        EXPECT_EQ(t.VoldoetAanT1414, !c.heatPump);
        EXPECT_EQ(sys.BodemRegeneratie, c.heatPump);
    }
}

TEST(VerwarmingsToestel, SettingTheSameKindChangesNothing) {
    TVerwarmingsToestel t(nullptr);
    t.Energiedrager = edStookolie_2;
    // A new generator already has this kind, so the setter leaves the heating-oil carrier
    // untouched.
    t.SetSoortVerwSysteem(svIndivCVsysteem_0);
    EXPECT_EQ(t.Energiedrager, edStookolie_2);
}

TEST(VerwarmingsToestel, HeatPumpAndBackKeepsSoilRegeneration) {
    TVerwarmingSysteemData sys(nullptr);
    TVerwarmingsToestel& t = *sys.PreferentToestel();
    t.SetSoortVerwSysteem(svElektrWarmtepomp_6);
    EXPECT_EQ(t.Energiedrager, edElektr_0);
    EXPECT_TRUE(sys.BodemRegeneratie);
    // Leaving the heat-pump kind resets the carrier to gas but does not switch soil regeneration
    // back off.
    t.SetSoortVerwSysteem(svIndivCVsysteem_0);
    EXPECT_EQ(t.Energiedrager, edGas_1);
    EXPECT_TRUE(sys.BodemRegeneratie);
}

TEST(VerwarmingsToestel, StandaloneHeatPumpHasNoSystemToTouch) {
    // With no owning system, the heat-pump rule still sets the generator's own fields, and there
    // is no soil-regeneration flag to set.
    TVerwarmingsToestel t(nullptr);
    t.SetSoortVerwSysteem(svGasWarmtepomp_7);
    EXPECT_EQ(t.Energiedrager, edGas_1);
    EXPECT_EQ(t.AanvoertempWarmtePomp, at45TotEnMet50_4);
}

TEST(VerwarmingsToestel, ReadingKeepsTheFileValuesThatFollowTheKind) {
    // The kind setter runs first while reading; the carrier, the supply temperature and the
    // system's soil regeneration come later in the file and win.
    TVerwarmingSysteemData source(nullptr);
    TVerwarmingsToestel& t = *source.PreferentToestel();
    t.SetSoortVerwSysteem(svElektrWarmtepomp_6);
    t.Energiedrager = edGas_1;
    t.AanvoertempWarmtePomp = at30TotEnMet35_1;
    t.VoldoetAanT1414 = true;
    source.BodemRegeneratie = false;
    const std::string xml = ObjectToXml(source);

    TVerwarmingSysteemData copy(nullptr);
    ObjectFromXml(copy, xml);
    const TVerwarmingsToestel& r = *copy.PreferentToestel();
    EXPECT_EQ(r.SoortVerwSysteem(), svElektrWarmtepomp_6);
    EXPECT_EQ(r.Energiedrager, edGas_1);
    EXPECT_EQ(r.AanvoertempWarmtePomp, at30TotEnMet35_1);
    EXPECT_TRUE(r.VoldoetAanT1414);
    EXPECT_FALSE(copy.BodemRegeneratie);
    // Reading then writing again must reproduce the original text exactly.
    EXPECT_EQ(ObjectToXml(copy), xml);
}

// For the two heat-pump kinds, the table expects true when either source is an air source (outside
// air for the dwelling, outside or return air for the other source). For the quality-declaration
// kind only the declaration type decides. Every other kind gives false.
TEST(VerwarmingsToestel, LuchtWaterWarmtepompIsComputed) {
    struct Case {
        TSoortVerwSysteem kind;
        TBronWarmtePompWoon woon;
        TBronWarmtePompUbouw ubouw;
        TTypeKwaliteitsVerkl kv;
        bool expected;
    };
    const std::vector<Case> cases = {
        {svElektrWarmtepomp_6, bwwBodem_0, bwuBodem_0, tkWKK_0, false},
        {svElektrWarmtepomp_6, bwwBuitenlucht_2, bwuBodem_0, tkWKK_0, true},
        {svElektrWarmtepomp_6, bwwGrondwater_1, bwuBuitenlucht_1, tkWKK_0, true},
        {svGasWarmtepomp_7, bwwBodem_0, bwuRetourlucht_2, tkWKK_0, true},
        {svGasWarmtepomp_7, bwwBodem_0, bwuOppervlaktewater_4, tkLuchtWaterWarmtepomp_3, false},
        {svKwalVerkl_11, bwwBuitenlucht_2, bwuBuitenlucht_1, tkOverig_4, false},
        {svKwalVerkl_11, bwwBodem_0, bwuBodem_0, tkLuchtWaterWarmtepomp_3, true},
        {svIndivCVsysteem_0, bwwBuitenlucht_2, bwuBuitenlucht_1, tkLuchtWaterWarmtepomp_3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind) + " " + EnumName(c.woon) + " " + EnumName(c.ubouw) + " " + EnumName(c.kv));
        TVerwarmingsToestel t(nullptr);
        t.SetSoortVerwSysteem(c.kind);
        t.BronWarmtePompWoon = c.woon;
        t.BronWarmtePompUbouw = c.ubouw;
        t.TypeKwalVerkl = c.kv;
        EXPECT_EQ(t.LuchtWaterWarmtepomp(), c.expected);
        // A stale value in a file does not change the computed one.
        t.SetLuchtWaterWarmtepomp(!c.expected);
        EXPECT_EQ(t.LuchtWaterWarmtepomp(), c.expected);
    }
}

TEST(VerwarmingsToestel, ElVermKleinerDan60) {
    TVerwarmingsToestel t(nullptr);
    t.SetSoortVerwSysteem(svMicroWKK_8);
    // The power class is set to 60–200 kW to show that the micro kind ignores it.
    t.ElektrVermogenWKK = ev60kWtot200kW_7;
    EXPECT_TRUE(t.ElVermKleinerDan60()) << "a micro unit is always small";

    // The first four classes reach up to 60 kW; the 60-200 kW class is the last enumerator.
    const std::vector<std::pair<TElektrVermogen, bool>> classes = {
        {evKleinerGelijk2kW_0, true},   {evKleinerGelijk2kWHRe_1, true}, {ev2kWtot20kW_2, true},
        {ev20kWtot60kW_3, true},        {ev200kWtot500kW_4, false},      {ev500kWtot1000kW_5, false},
        {ev1000kWtot25MW_6, false},     {ev60kWtot200kW_7, false},
    };
    for (const auto& [power, small] : classes) {
        SCOPED_TRACE(EnumName(power));
        t.ElektrVermogenWKK = power;
        // For the WKK kind, and for a quality declaration of WKK type, the power class alone
        // decides. Any other declaration type or kind gives false.
        t.SetSoortVerwSysteem(svWKK_9);
        EXPECT_EQ(t.ElVermKleinerDan60(), small);
        t.SetSoortVerwSysteem(svKwalVerkl_11);
        t.TypeKwalVerkl = tkWKK_0;
        EXPECT_EQ(t.ElVermKleinerDan60(), small);
        t.TypeKwalVerkl = tkGasOfOlieToestel_2;
        EXPECT_FALSE(t.ElVermKleinerDan60());
        t.SetSoortVerwSysteem(svIndivCVsysteem_0);
        EXPECT_FALSE(t.ElVermKleinerDan60());
    }
}

// ---------------------------------------------------------------------------------------------
// Heating systems

TEST(VerwarmingSysteem, NewSystemHasOnePreferredGeneratorAndOneAuxiliaryItem) {
    // A new system starts with one generator, the preferred one, and one auxiliary-energy item to
    // go with it.
    TVerwarmingSysteemData sys(nullptr);
    ASSERT_EQ(sys.VerwToestellenLijst->Count(), 1);
    EXPECT_EQ(sys.PreferentToestel()->Omschrijving, "Preferent toestel");
    EXPECT_TRUE(sys.PreferentToestel()->PHgenForf);
    EXPECT_EQ(sys.PreferentToestel()->Systeem(), &sys);
    EXPECT_EQ(sys.HulpenergieData->HulpenergieToestelLijst->Count(), 1);
    EXPECT_EQ(sys.TemperatuurNiveau, tnHT_1);
    EXPECT_TRUE(sys.IndivdueelSys);

    // Adding a generator also adds an auxiliary-energy item, so both lists keep the same count.
    // Only the first generator is described as preferred and has PHgenForf set.
    TVerwarmingsToestel* second = sys.AddVerwToestel();
    EXPECT_EQ(second->Omschrijving, "Niet-preferent toestel");
    EXPECT_FALSE(second->PHgenForf);
    EXPECT_EQ(sys.HulpenergieData->HulpenergieToestelLijst->Count(), 2);
}

TEST(VerwarmingSysteem, AddingToAnEmptyListGivesThePreferredGenerator) {
    TVerwarmingSysteemData sys(nullptr);
    // Deleting the only generator also removes its auxiliary item, leaving both lists empty.
    sys.DelVerwToestel(sys.PreferentToestel());
    ASSERT_EQ(sys.VerwToestellenLijst->Count(), 0);
    ASSERT_EQ(sys.HulpenergieData->HulpenergieToestelLijst->Count(), 0);
    // When the list is empty, the next generator added takes the preferred description.
    EXPECT_EQ(sys.AddVerwToestel()->Omschrijving, "Preferent toestel");
}

TEST(VerwarmingSysteem, DeletingAGeneratorKeepsTheAuxiliaryItemsAligned) {
    TVerwarmingSysteemData sys(nullptr);
    sys.AddVerwToestel();
    sys.AddVerwToestel();
    auto& gens = *sys.VerwToestellenLijst;
    auto& aux = *sys.HulpenergieData->HulpenergieToestelLijst;
    // Generator i and auxiliary item i are tagged 10, 20 and 30, so the pairing can be checked
    // after a deletion.
    for (int i = 0; i < 3; ++i) {
        gens[i]->PHgen = 10 * (i + 1);
        aux[i]->mMin = 10 * (i + 1);
    }
    // Deleting the middle generator also removes the auxiliary item at the same index, so the tags
    // 10 and 30 stay paired.
    sys.DelVerwToestel(gens[1]);
    ASSERT_EQ(gens.Count(), 2);
    ASSERT_EQ(aux.Count(), 2);
    EXPECT_EQ(gens[0]->PHgen, 10);
    EXPECT_EQ(aux[0]->mMin, 10);
    EXPECT_EQ(gens[1]->PHgen, 30);
    EXPECT_EQ(aux[1]->mMin, 30);
}

TEST(VerwarmingSysteem, DeletingAForeignGeneratorFailsOnTheAuxiliaryList) {
    TVerwarmingSysteemData sys(nullptr);
    TVerwarmingsToestel stranger(nullptr);
    // The generator belongs to neither list. The call throws EListError, and both counts stay at
    // 1.
    EXPECT_THROW(sys.DelVerwToestel(&stranger), EListError);
    EXPECT_EQ(sys.VerwToestellenLijst->Count(), 1);
    EXPECT_EQ(sys.HulpenergieData->HulpenergieToestelLijst->Count(), 1);
}

TEST(VerwarmingSysteem, QualityDeclarationOfAuxiliaryItemStoredOnlyWhenDeclared) {
    THulpenergieVerwToestelData aux(nullptr);
    aux.KwalVerklaring()->TypeKV = tkvHulpenergie;
    aux.KwalVerklaring()->Merk = "Merk";
    aux.KwalVerklaring()->Hulpenergie.A = 1.5;
    // With the default calculation method the declaration is not written, even though it holds
    // data.
    EXPECT_EQ(ObjectToXml(aux).find("KwalVerklaring"), std::string::npos);

    // Only the quality calculation method makes the declaration part of the file form.
    aux.Berekeningswijze = btKwaliteit_1;
    const std::string xml = ObjectToXml(aux);
    EXPECT_NE(xml.find("<KwalVerklaring"), std::string::npos);
    THulpenergieVerwToestelData copy(nullptr);
    ObjectFromXml(copy, xml);
    EXPECT_EQ(copy.KwalVerklaring()->Merk, "Merk");
    EXPECT_EQ(copy.KwalVerklaring()->Hulpenergie.A, 1.5);
    EXPECT_EQ(ObjectToXml(copy), xml);
}

TEST(VerwLeidingdeel, NamesThatDifferOnlyInCaseKeepTheirOwnValues) {
    TVerwLeidingdeel part(nullptr);
    // These two field names differ only in the case of their first letter. Reading must match
    // names by case, or one value would overwrite the other.
    part.Duj_diameterisolatie = 0.05;
    part.duj_diameterleiding = 0.022;
    TVerwLeidingdeel copy(nullptr);
    ObjectFromXml(copy, ObjectToXml(part));
    EXPECT_EQ(copy.Duj_diameterisolatie, 0.05);
    EXPECT_EQ(copy.duj_diameterleiding, 0.022);
}

TEST(VerwarmingData, NewZoneHeatingHasOneFloorWithOneEmissionSystem) {
    TVerwarmingData data(nullptr);
    ASSERT_EQ(data.AfgifteData->Verdiepingen->Count(), 1);
    const TAfgifteSystemenLijst& systems = *data.AfgifteData->Verdiepingen->Item(0)->AfgifteSysLijst;
    ASSERT_EQ(systems.Count(), 1);
    // The default description has two spaces before the number, and the list-naming test expects
    // the same.
    EXPECT_EQ(systems[0]->Omschrijving, "Afgiftesysteem  1");
    EXPECT_EQ(systems[0]->AfgifteType, asRadBuitenwGrGelijk25_1);
    EXPECT_EQ(systems[0]->nHemAfgSys, 0.95);
    EXPECT_TRUE(systems[0]->KleinerDan8m);
    EXPECT_TRUE(data.MaaktGebruikVanHoofdCircPomp);
}

// ---------------------------------------------------------------------------------------------
// Cooling generators

TEST(KoelToestel, NewGeneratorIsCompressionWithGas) {
    // A new cooling generator is a standard compression unit running on gas.
    TKoelToestel t(nullptr);
    EXPECT_EQ(t.SoortKoelSysteem(), skCompressie_0);
    EXPECT_EQ(t.SubtypeKoelToestel(), sskStandaard_0);
    EXPECT_EQ(t.Energiedrager, edGas_1);
}

TEST(KoelToestel, KindChangeKeepsSubtypeAndCarrierConsistent) {
    struct Case {
        TSoortKoelSysteem fromKind;
        TSubTypeKoelToestel fromSubtype;
        TEnergiedrager fromCarrier;
        TSoortKoelSysteem toKind;
        TSubTypeKoelToestel subtype;
        TEnergiedrager carrier;
    };
    // Worked example from the first case: standard is not an allowed subtype for absorption, so
    // the lowest allowed one, sskExtWarmteAbs_3, is taken, and its standard carrier is external
    // heat.
    const std::vector<Case> cases = {
        // Subtype not allowed: the lowest allowed subtype, then its standard carrier.
        {skCompressie_0, sskStandaard_0, edGas_1, skAbsorptie_1, sskExtWarmteAbs_3, edExterneWarmte_4},
        {skAbsorptie_1, sskWKKAbs_4, edStookolie_2, skCompressie_0, sskStandaard_0, edGas_1},
        {skAbsorptie_1, sskGasAbs_5, edGas_1, skCompressie_0, sskStandaard_0, edGas_1},
        // No subtype applies: the subtype stays; the carrier when allowed.
        {skCompressie_0, sskVerdamping_1, edGas_1, skKoudeopslag_2, sskVerdamping_1, edElektr_0},
        {skCompressie_0, sskStandaard_0, edElektr_0, skDauwpunt_3, sskStandaard_0, edElektr_0},
        {skAbsorptie_1, sskWKKAbs_4, edHout_3, skKwaliteit_4, sskWKKAbs_4, edHout_3},
        // Subtype allowed (or none applies) and carrier allowed: both stay.
        {skCompressie_0, sskLTKoudebron_2, edElektr_0, skKwaliteit_4, sskLTKoudebron_2, edElektr_0},
        {skKwaliteit_4, sskLTKoudebron_2, edExterneKoude_5, skCompressie_0, sskLTKoudebron_2, edGas_1},
        {skKwaliteit_4, sskGasAbs_5, edExterneKoude_5, skAbsorptie_1, sskGasAbs_5, edGas_1},
        {skKoudeopslag_2, sskStandaard_0, edElektr_0, skCompressie_0, sskStandaard_0, edElektr_0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.fromKind) + "/" + EnumName(c.fromSubtype) + "/" + EnumName(c.fromCarrier) + " -> " +
                     EnumName(c.toKind));
        TKoelToestel t(nullptr);
        // The kind and subtype go through their setters, but the carrier is assigned directly.
        // This builds start states the setters would not produce, such as an absorber running on
        // wood.
        t.SetSoortKoelSysteem(c.fromKind);
        t.SetSubtypeKoelToestel(c.fromSubtype);
        t.Energiedrager = c.fromCarrier;
        // Only this kind change is under test. Its outcome depends on all three start values.
        t.SetSoortKoelSysteem(c.toKind);
        EXPECT_EQ(t.SoortKoelSysteem(), c.toKind);
        EXPECT_EQ(t.SubtypeKoelToestel(), c.subtype);
        EXPECT_EQ(t.Energiedrager, c.carrier);
    }
}

TEST(KoelToestel, SubtypeChangeReplacesACarrierThatIsNoLongerAllowed) {
    TKoelToestel t(nullptr);
    t.SetSoortKoelSysteem(skAbsorptie_1);
    ASSERT_EQ(t.SubtypeKoelToestel(), sskExtWarmteAbs_3);
    ASSERT_EQ(t.Energiedrager, edExterneWarmte_4);
    // For a WKK absorber, external heat is not an allowed carrier, so the subtype change replaces
    // it with gas.
    t.SetSubtypeKoelToestel(sskWKKAbs_4);
    EXPECT_EQ(t.Energiedrager, edGas_1);
    t.Energiedrager = edHout_3;
    t.SetSubtypeKoelToestel(sskGasAbs_5);
    EXPECT_EQ(t.Energiedrager, edGas_1) << "gas is the only carrier of a gas absorber";
    t.SetSubtypeKoelToestel(sskWKKAbs_4);
    EXPECT_EQ(t.Energiedrager, edGas_1) << "an allowed carrier stays";
}

TEST(KoelToestel, StandardCarrier) {
    // The only allowed carrier; else gas when allowed; else the lowest allowed.
    EXPECT_EQ(TKoelToestel::StandaardDrager(skCompressie_0, sskStandaard_0), edGas_1);
    EXPECT_EQ(TKoelToestel::StandaardDrager(skAbsorptie_1, sskExtWarmteAbs_3), edExterneWarmte_4);
    EXPECT_EQ(TKoelToestel::StandaardDrager(skAbsorptie_1, sskWKKAbs_4), edGas_1);
    EXPECT_EQ(TKoelToestel::StandaardDrager(skAbsorptie_1, sskStandaard_0), edGas_1);
    EXPECT_EQ(TKoelToestel::StandaardDrager(skKoudeopslag_2, sskStandaard_0), edElektr_0);
    EXPECT_EQ(TKoelToestel::StandaardDrager(skKwaliteit_4, sskGasAbs_5), edGas_1);
}

TEST(KoelToestel, ReadingRestoresAConsistentGenerator) {
    TKoelSysteemData sys(nullptr);
    TKoelToestel& t = *sys.KoelToestellenLijst->Item(0);
    // Switching to absorption picks the external-heat absorber, and the WKK subtype then sets the
    // carrier to gas.
    t.SetSoortKoelSysteem(skAbsorptie_1);
    t.SetSubtypeKoelToestel(sskWKKAbs_4);
    // Heating oil is assigned after the setters, so the stored file holds a carrier the setters
    // would not have chosen.
    t.Energiedrager = edStookolie_2;
    const std::string xml = ObjectToXml(sys);

    TKoelSysteemData copy(nullptr);
    ObjectFromXml(copy, xml);
    const TKoelToestel& r = *copy.KoelToestellenLijst->Item(0);
    // Reading restores the stored carrier rather than letting the kind and subtype setters replace
    // it.
    EXPECT_EQ(r.SoortKoelSysteem(), skAbsorptie_1);
    EXPECT_EQ(r.SubtypeKoelToestel(), sskWKKAbs_4);
    EXPECT_EQ(r.Energiedrager, edStookolie_2);
    EXPECT_EQ(ObjectToXml(copy), xml);
}

// ---------------------------------------------------------------------------------------------
// Naming of new list items

TEST(ListNaming, NewItemsAreNamedAfterTheirList) {
    struct Case {
        const char* list;
        std::function<std::vector<std::string>()> addThree;
        std::vector<std::string> expected;
    };
    // Adds three items to any list and collects the descriptions the list gave them.
    auto three = [](auto& list) {
        std::vector<std::string> names;
        for (int i = 0; i < 3; ++i) names.push_back(list.Add()->Omschrijving);
        return names;
    };
    // All lists share one root, the same way the ID-based lookups elsewhere in this file rely on
    // one.
    TEpgBaseDataRoot root(nullptr);
    TVerwarmingsystemenLijst verw(&root);
    TKoelSysteemLijst koel(&root);
    TBevochtigingsSysteemLijst bev(&root);
    TVentilatieSystemenLijst vent(&root);
    TVentilatorenLijst fans(&root);
    TAfgifteSystemenLijst afgifte(&root);
    TKoelToestellenLijst koelToestellen(&root);
    TVerwLeidingdeelLijst leidingen(&root);
    // The number in a description counts the items after the addition. The cooling-generator list
    // instead names its first item as preferred and the rest as non-preferred, and pipe parts get
    // no description.
    const std::vector<Case> cases = {
        {"heating", [&] { return three(verw); }, {"Verwarmingssysteem 1", "Verwarmingssysteem 2", "Verwarmingssysteem 3"}},
        {"cooling", [&] { return three(koel); }, {"Koelsysteem 1", "Koelsysteem 2", "Koelsysteem 3"}},
        {"humidification", [&] { return three(bev); }, {"Bevochtigingsysteem 1", "Bevochtigingsysteem 2", "Bevochtigingsysteem 3"}},
        {"ventilation", [&] { return three(vent); }, {"Ventilatiesysteem 1", "Ventilatiesysteem 2", "Ventilatiesysteem 3"}},
        {"fans", [&] { return three(fans); }, {"Ventilator 1", "Ventilator 2", "Ventilator 3"}},
        {"emission", [&] { return three(afgifte); }, {"Afgiftesysteem  1", "Afgiftesysteem  2", "Afgiftesysteem  3"}},
        {"cooling generators", [&] { return three(koelToestellen); },
         {"Preferent toestel", "Niet-preferent toestel", "Niet-preferent toestel"}},
        {"pipe parts", [&] { return three(leidingen); }, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(c.addThree(), c.expected);
    }
}

TEST(ListNaming, NumberIsTheCountAfterTheAddition) {
    TEpgBaseDataRoot root(nullptr);
    TKoelSysteemLijst koel(&root);
    koel.Add();
    koel.Add();
    // This removes "Koelsysteem 1", so one item remains, and it is named "Koelsysteem 2".
    koel.Remove(koel[0]);
    // The count after the addition is 2, so the new item gets the same name as the one that
    // remained.
    EXPECT_EQ(koel.Add()->Omschrijving, "Koelsysteem 2");
}

TEST(KoelSysteem, NewSystemHoldsThePreferredGenerator) {
    TKoelSysteemData sys(nullptr);
    ASSERT_EQ(sys.KoelToestellenLijst->Count(), 1);
    EXPECT_EQ(sys.KoelToestellenLijst->Item(0)->Omschrijving, "Preferent toestel");
    EXPECT_EQ(sys.AddKoelToestel()->Omschrijving, "Niet-preferent toestel");
    // A new cooling system starts at the low temperature level, unlike a heating system, which
    // starts at the high level.
    EXPECT_EQ(sys.TemperatuurNiveau, tnLT_0);
}

// ---------------------------------------------------------------------------------------------
// Humidification references

TEST(BevochtigingsData, ReferenceResolvesByIdWithinTheRoot) {
    TEpgBaseDataRoot root(nullptr);
    TBevochtigingsSysteemLijst systems(&root);
    TBevochtigingsSysteemData* sys = systems.Add();
    TKoelSysteemData other(&root);
    TBevochtigingsData zone(&root);

    // With no reference set, the ID reads as 0.
    EXPECT_EQ(zone.BevSysID(), 0);
    zone.SetBevSysID(sys->ID());
    EXPECT_EQ(zone.BevSys(), sys);
    EXPECT_EQ(zone.BevSysID(), sys->ID());
    // Setting an ID that no object under the root has stores no reference. Both the system and the
    // ID then read as none.
    zone.SetBevSysID(9999);
    EXPECT_EQ(zone.BevSys(), nullptr) << "an unknown ID resolves to no system";
    EXPECT_EQ(zone.BevSysID(), 0);
    // An ID that resolves to an object of another type throws EInvalidCast instead of being
    // stored.
    EXPECT_THROW(zone.SetBevSysID(other.ID()), EInvalidCast);
}

TEST(BevochtigingsData, ReferenceSurvivesAnAbsentElementAsNone) {
    TEpgBaseDataRoot root(nullptr);
    TBevochtigingsSysteemLijst systems(&root);
    TBevochtigingsData zone(&root);
    zone.SetBevSysID(systems.Add()->ID());
    // The XML is captured while the reference is set, so reading it below must restore the link to
    // the same system.
    const std::string xml = ObjectToXml(zone);
    EXPECT_NE(xml.find("<BevSysID>"), std::string::npos);

    // Clearing the reference writes its ID as 0, since no other default is declared.
    zone.SetBevSys(nullptr);
    const std::string none = ObjectToXml(zone);
    EXPECT_NE(none.find("<BevSysID>0</BevSysID>"), std::string::npos) << "no declared default: 0 is written";
    TBevochtigingsData copy(&root);
    ObjectFromXml(copy, xml);
    EXPECT_EQ(copy.BevSys(), systems[0]);
}

// ---------------------------------------------------------------------------------------------
// Within a project


TEST(KoelingData, GekoeldNeedsTheClimateZonesCoolingSystem) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebWoning_0);
    TKlimatiseringsZoneData& zone = *project.KlimZoneLijst->Item(0);
    TKoelingData& koeling = *zone.RekenzoneLijst->Item(0)->KoelingData;
    // The stored flag is set, but the getter also needs the climate zone to have a cooling system.
    koeling.SetGekoeld(true);
    EXPECT_FALSE(koeling.Gekoeld()) << "no cooling system yet";

    zone.SetKoelSysID(project.KoelSysLijst->Add()->ID());
    EXPECT_TRUE(koeling.Gekoeld());
    EXPECT_NE(ObjectToXml(koeling).find("<Gekoeld>True</Gekoeld>"), std::string::npos);

    // Clearing the zone's cooling system makes the getter false again and leaves the stored flag
    // set. The file form follows the getter, so the element is left out as default.
    zone.SetKoelSysID(0);
    EXPECT_FALSE(koeling.Gekoeld());
    EXPECT_TRUE(koeling.GekoeldVlag()) << "the flag itself stays";
    EXPECT_EQ(ObjectToXml(koeling).find("<Gekoeld>"), std::string::npos) << "written as the default False";
}

TEST(BevochtigingsData, ARemovedSystemReadsAsNone) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebWoning_0);
    TBevochtigingsData& bev = *project.KlimZoneLijst->Item(0)->RekenzoneLijst->Item(0)->BevochtigingsData;
    TBevochtigingsSysteemData* sys = project.BevSysLijst->Add();
    bev.SetBevSysID(sys->ID());
    ASSERT_EQ(bev.BevSys(), sys);
    // Removing the system from the project's list makes the stored reference resolve to none.
    project.BevSysLijst->Remove(sys);
    EXPECT_EQ(bev.BevSys(), nullptr);
    EXPECT_EQ(bev.BevSysID(), 0);
}

TEST(ProjectQueries, VerwSysBijCombiWPTapwIsTheLastSystemWithAHeatPumpFirst) {
    TProjectData project(nullptr);
    EXPECT_EQ(project.VerwSysBijCombiWPTapw(nullptr), nullptr) << "no heating systems";

    // Only the first generator of each system counts. Of systems whose first generator is an
    // electric or gas heat pump, the last one in the list is returned.
    TVerwarmingSysteemData* electric = project.AddVerwSys();
    electric->PreferentToestel()->SetSoortVerwSysteem(svElektrWarmtepomp_6);
    TVerwarmingSysteemData* gas = project.AddVerwSys();
    gas->PreferentToestel()->SetSoortVerwSysteem(svGasWarmtepomp_7);
    TVerwarmingSysteemData* boiler = project.AddVerwSys();
    boiler->AddVerwToestel()->SetSoortVerwSysteem(svElektrWarmtepomp_6);  // only the first generator counts
    // The third system's heat pump is its second generator, so the result is the gas system.
    EXPECT_EQ(project.VerwSysBijCombiWPTapw(nullptr), gas);

    TTapwaterSysteemData* tapw = project.TapwSysLijst->Add();
    EXPECT_EQ(project.VerwSysBijCombiWPTapw(tapw), gas) << "the argument plays no part";
    // Once the gas system's first generator is no longer a heat pump, the electric system is the
    // last one left that qualifies.
    gas->PreferentToestel()->SetSoortVerwSysteem(svWKK_9);
    EXPECT_EQ(project.VerwSysBijCombiWPTapw(tapw), electric);
    electric->DelVerwToestel(electric->PreferentToestel());
    EXPECT_EQ(project.VerwSysBijCombiWPTapw(tapw), nullptr) << "a system without generators does not count";
}

}  // namespace
}  // namespace ravelo
