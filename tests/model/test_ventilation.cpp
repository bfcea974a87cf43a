// Ventilation systems and fans: main type from the variant, derived flow, stored conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xml_form.h"
#include "model/project.h"
#include "model/ventilation.h"

namespace ravelo {
namespace {

// Each row pairs a stored variant number with the main type VentSys() must derive from it. The
// rows mark the edges of each run: 0–3 give A, 4–6 B, 7–16 C, 17–23 D, 24 X, 25–26 D again, and
// 27, 30 and 255 fall back to A.
TEST(VentilatieSysteem, MainTypeFollowsTheVariantNumber) {
    struct Case {
        int32_t variant;
        TVentilatieSysteem type;
    };
    // Only the low byte is read, so 256 + 24 = 280 behaves as 24 and 256 as 0. -1, whose low byte
    // is 255, behaves as 255.
    const std::vector<Case> cases = {
        {0, vsA_NatToeNatAf_0},    {3, vsA_NatToeNatAf_0},    {4, vsB_MechToeNatAf_1},
        {6, vsB_MechToeNatAf_1},   {7, vsC_NatToeMechAf_2},   {16, vsC_NatToeMechAf_2},
        {17, vsD_MechToeMechAf_3}, {23, vsD_MechToeMechAf_3}, {24, vsX_Anders_4},
        {25, vsD_MechToeMechAf_3}, {26, vsD_MechToeMechAf_3}, {27, vsA_NatToeNatAf_0},
        {30, vsA_NatToeNatAf_0},   {255, vsA_NatToeNatAf_0},
        // Only the low byte counts.
        {256 + 24, vsX_Anders_4},  {256, vsA_NatToeNatAf_0},  {-1, vsA_NatToeNatAf_0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // Each row gets a fresh system with a null owner, so no assignment from an earlier row can
        // carry into the next case.
        TVentilatieSysteemData sys(nullptr);
        sys.VentSysVariantEnum = c.variant;
        EXPECT_EQ(sys.VentSys(), c.type);
    }
}

// Variant 7 is the default, which the table above places in type C. Its record's short description
// is C.1, and the new system starts with exactly one fan.
TEST(VentilatieSysteem, NewSystemDefaults) {
    TVentilatieSysteemData sys(nullptr);
    EXPECT_EQ(sys.VentSysVariantEnum, 7);
    EXPECT_EQ(sys.VentSys(), vsC_NatToeMechAf_2) << "natural supply, mechanical exhaust";
    EXPECT_EQ(sys.VentSysVariant().KorteOmschr, "C.1");
    EXPECT_EQ(sys.Frend, 0.8);
    EXPECT_TRUE(sys.OverventilatieBBGezondheid);
    EXPECT_TRUE(sys.qvInstForfaitair);
    EXPECT_EQ(sys.KwalVerklaring()->TypeKV, tkvGeen);
    // ASSERT rather than EXPECT, so that the Item(0) on the next line never runs against an empty
    // list.
    ASSERT_EQ(sys.Ventilatoren->VentilatorenLijst->Count(), 1);
    const TVentilator& fan = *sys.Ventilatoren->VentilatorenLijst->Item(0);
    EXPECT_EQ(fan.Omschrijving, "Ventilator 1");
    EXPECT_EQ(fan.Aantal, 1);
    EXPECT_EQ(fan.VentilatorRegeling, vrInlaatKlep_4);
    EXPECT_EQ(fan.RekenType, rtNelmForf_1);
    EXPECT_TRUE(fan.InstallJaarNa2005);
}

TEST(VentilatieSysteem, VariantRecordFollowsTheNumber) {
    TVentilatieSysteemData sys(nullptr);
    // 25 sits in the second D run and yields D.2b1. 99, which is not a row of the table above,
    // yields the A.1 record, matching the A fallback of VentSys().
    sys.VentSysVariantEnum = 25;
    EXPECT_EQ(sys.VentSysVariant().KorteOmschr, "D.2b1");
    sys.VentSysVariantEnum = 99;
    EXPECT_EQ(sys.VentSysVariant().KorteOmschr, "A.1");
}

// qvInst() is derived as the sum of the four qveInst1 fields, 10 + 20 + 30 + 40 = 100, and
// qveInstRecirc is left out. Neither qvInst nor the variant record appears in the XML; only stored
// fields such as qveInst1a do.
TEST(VentilatieSysteem, InstalledFlowIsTheSumAndIsNotWritten) {
    TVentilatieSysteemData sys(nullptr);
    sys.qveInst1a = 10;
    sys.qveInst1b = 20;
    sys.qveInst1c = 30;
    sys.qveInst1d = 40;
    sys.qveInstRecirc = 1000;  // not part of the sum
    EXPECT_EQ(sys.qvInst(), 100);
    const std::string xml = ObjectToXml(sys);
    EXPECT_EQ(xml.find("<qvInst>"), std::string::npos);
    EXPECT_EQ(xml.find("<VentSysVariant"), std::string::npos) << "the variant record has nothing to store";
    EXPECT_NE(xml.find("<qveInst1a>10</qveInst1a>"), std::string::npos);
}

// The declaration is filled in first and then serialized under two heat-recovery types.
// wtwTegenstroomAlu_8 drops it from the XML, so reading that text back leaves the reader's
// defaults: tkvGeen and an empty brand.
TEST(VentilatieSysteem, QualityDeclarationStoredOnlyWithDeclaredHeatRecovery) {
    TVentilatieSysteemData sys(nullptr);
    sys.KwalVerklaring()->TypeKV = tkvWTW;
    sys.KwalVerklaring()->Merk = "Acme";
    sys.KwalVerklaring()->WTW.Rendement = 0.9;

    sys.WTWtype = wtwTegenstroomAlu_8;
    const std::string other = ObjectToXml(sys);
    EXPECT_EQ(other.find("KwalVerklaring"), std::string::npos);
    TVentilatieSysteemData fromOther(nullptr);
    ObjectFromXml(fromOther, other);
    EXPECT_EQ(fromOther.KwalVerklaring()->TypeKV, tkvGeen) << "no declaration is restored";
    EXPECT_EQ(fromOther.KwalVerklaring()->Merk, "");

    // Only wtwKwaliteit_10 writes the declaration. The reread copy carries its type, brand and
    // efficiency and serializes to the very same text.
    sys.WTWtype = wtwKwaliteit_10;
    const std::string declared = ObjectToXml(sys);
    EXPECT_NE(declared.find("<KwalVerklaring"), std::string::npos);
    TVentilatieSysteemData fromDeclared(nullptr);
    ObjectFromXml(fromDeclared, declared);
    EXPECT_EQ(fromDeclared.KwalVerklaring()->TypeKV, tkvWTW);
    EXPECT_EQ(fromDeclared.KwalVerklaring()->Merk, "Acme");
    EXPECT_EQ(fromDeclared.KwalVerklaring()->WTW.Rendement, 0.9);
    EXPECT_EQ(ObjectToXml(fromDeclared), declared);
}

// The new system already holds one fan, so Add() creates the second. Index 0 is the default fan,
// changed in place; index 1 gets Pnom 35 and the numbered name Ventilator 2.
TEST(VentilatieSysteem, FansRoundTrip) {
    TVentilatieSysteemData sys(nullptr);
    TVentilatorenLijst& fans = *sys.Ventilatoren->VentilatorenLijst;
    fans.Add()->Pnom = 35;
    fans[0]->VentilatorRegeling = vrGeen_0;
    fans[0]->Aantal = 2;
    sys.Ventilatoren->Gelijkstroom = true;
    const std::string xml = ObjectToXml(sys);

    TVentilatieSysteemData copy(nullptr);
    ObjectFromXml(copy, xml);
    const TVentilatorenLijst& read = *copy.Ventilatoren->VentilatorenLijst;
    // Two fans must come back, which also guards the read[1] accesses below.
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read[0]->VentilatorRegeling, vrGeen_0);
    EXPECT_EQ(read[0]->Aantal, 2);
    EXPECT_EQ(read[1]->Pnom, 35);
    EXPECT_EQ(read[1]->Omschrijving, "Ventilator 2");
    EXPECT_TRUE(copy.Ventilatoren->Gelijkstroom);
    // Writing the copy again must reproduce the first XML exactly.
    EXPECT_EQ(ObjectToXml(copy), xml);
}

// Hoogte keeps its default 2.7 through the round trip, alongside the changed Lengte and
// GebouwType.
TEST(VentilatieData, NewZoneVentilationDefaults) {
    TVentilatieData data(nullptr);
    EXPECT_EQ(data.Hoogte, 2.7);
    EXPECT_EQ(data.GevelType, gtStandaard_0);
    EXPECT_EQ(data.GebouwType, btTussenKap_0);
    TVentilatieData copy(nullptr);
    data.Lengte = 8.5;
    data.GebouwType = btAppTopHoekKap_16;
    ObjectFromXml(copy, ObjectToXml(data));
    EXPECT_EQ(copy.Lengte, 8.5);
    EXPECT_EQ(copy.Hoogte, 2.7);
    EXPECT_EQ(copy.GebouwType, btAppTopHoekKap_16);
}

TEST(VentilatorData, WithoutClimateZoneThereIsNoFanSystemAndNothingIsWritten) {
    // Built with a null owner, the fan data has no climate zone to follow. It therefore resolves
    // no fan system and writes no VentilatorSys element.
    TVentilatorData data(nullptr);
    EXPECT_EQ(data.VentilatorSys(), nullptr);
    EXPECT_EQ(ObjectToXml(data).find("VentilatorSys"), std::string::npos);
}


// fans is a const reference, yet its VentilatorSys() result changes whenever the zone's VentSysID
// changes. The fan group follows the zone's current system rather than being fixed, and ID 0
// resolves to none.
TEST(VentilatorData, FansOfTheClimateZonesVentilationSystem) {
    TProjectData project(nullptr);
    project.FillDefaultNewProject(ebWoning_0);
    TKlimatiseringsZoneData& zone = *project.KlimZoneLijst->Item(0);
    const TVentilatorData& fans = *zone.RekenzoneLijst->Item(0)->VentilatorData;
    EXPECT_EQ(fans.VentilatorSys(), project.VentSysLijst->Item(0)->Ventilatoren.get());

    TVentilatieSysteemData* other = project.AddVentSys();
    zone.SetVentSysID(other->ID());
    EXPECT_EQ(fans.VentilatorSys(), other->Ventilatoren.get());
    zone.SetVentSysID(0);
    EXPECT_EQ(fans.VentilatorSys(), nullptr);
}

}  // namespace
}  // namespace ravelo
