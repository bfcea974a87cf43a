// Hot tap water systems: system kinds, second appliances, carriers that follow the appliance
// type, the stored form, and the zone entries that refer to a system.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/xml_form.h"
#include "files/project_list.h"
#include "model/hot_water.h"
#include "model/project.h"
#include "model/solar.h"

namespace ravelo {
namespace {

// Dereferences IndividueelSysteemData and its appliance list without checks, so it may only be
// used while the system is individual; after SetIsIndividueel(false) that pointer is null.
TDirectTapwToestelLijst& Direct(TTapwaterSysteemData& sys) { return *sys.IndividueelSysteemData->TapwToestelLijst; }

// Plain substring search, so a partial start tag such as "<IndirectToestel" also matches tags that
// carry a Class attribute.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Checks the parts a freshly constructed system has and which of them the stored form leaves out.
TEST(TapwaterSysteem, NewSystemIsIndividualWithOneGasApplianceAndNothingElse) {
    TTapwaterSysteemData sys(nullptr);
    EXPECT_TRUE(sys.IsIndividueel());
    ASSERT_NE(sys.IndividueelSysteemData, nullptr);
    EXPECT_EQ(sys.CollectiefSysteemData, nullptr);
    ASSERT_EQ(Direct(sys).Count(), 1);
    TDirectTapwToestel* first = Direct(sys).Item(0);
    EXPECT_EQ(first->TapwToestelType(), ttKleinerDan70_0);
    EXPECT_EQ(first->Energiedrager, edGas_1);
    EXPECT_EQ(first->ToestelSoort(), tsIndvDir_0);
    EXPECT_DOUBLE_EQ(first->Csource, 1.0);
    // The per-entry array runs from index 0 to 12 inclusive, 13 values, and every one starts at
    // 1.0; the streamed index names the failing entry.
    for (int m = 0; m <= 12; ++m) EXPECT_DOUBLE_EQ(first->FWGen[m], 1.0) << m;
    EXPECT_EQ(sys.IndividueelSysteemData->TypeAdditioneelToestel(), taGeen_0);
    EXPECT_EQ(sys.IndividueelSysteemData->IndirectToestel, nullptr);
    EXPECT_FALSE(sys.DoucheWTWData->Aanwezig);
    EXPECT_FALSE(sys.IsZonneboiler());

    // The absence checks below rely on ObjectToXml skipping values equal to their declared default
    // and parts that are null or marked as not stored.
    const std::string xml = ObjectToXml(sys);
    EXPECT_FALSE(Contains(xml, "<IsIndividueel>")) << "True is the declared default";
    EXPECT_FALSE(Contains(xml, "CollectiefSysteemData"));
    EXPECT_FALSE(Contains(xml, "<TypeDWTW>")) << "shower heat recovery details only while present";
    EXPECT_FALSE(Contains(xml, "<IndirectToestel")) << "stored only with a heat exchanger";
}

// Switching the system kind throws away the parts of the former kind instead of keeping them for a
// later switch back.
TEST(TapwaterSysteem, SwitchingToCollectiveAndBackGivesFreshParts) {
    TTapwaterSysteemData sys(nullptr);
    // A second appliance and a changed type make the list differ from a new one, so a kept list
    // would be visible after switching back.
    Direct(sys).Add();
    Direct(sys).Item(0)->SetTapwToestelType(ttElektroboiler_8);

    // Going collective frees the individual data and creates collective data with no direct
    // appliances, one indirect appliance and flat-rate losses set.
    sys.SetIsIndividueel(false);
    EXPECT_FALSE(sys.IsIndividueel());
    EXPECT_EQ(sys.IndividueelSysteemData, nullptr);
    ASSERT_NE(sys.CollectiefSysteemData, nullptr);
    EXPECT_EQ(sys.CollectiefSysteemData->DirectCollectiefToestelLijst->Count(), 0);
    ASSERT_EQ(sys.CollectiefSysteemData->InDirectCollectiefToestelLijst->Count(), 1);
    EXPECT_TRUE(sys.CollectiefSysteemData->VerliezenForfaitair);

    // The raw pointer is kept only to compare identity; repeating the same kind must not rebuild
    // the collective data.
    TTapwCollectiefSysteemData* collective = sys.CollectiefSysteemData.get();
    sys.SetIsIndividueel(false);
    EXPECT_EQ(sys.CollectiefSysteemData.get(), collective) << "setting the current kind changes nothing";

    // Switching back builds new individual data: one default appliance, not the two entered at the
    // start of the test.
    sys.SetIsIndividueel(true);
    EXPECT_EQ(sys.CollectiefSysteemData, nullptr);
    ASSERT_EQ(Direct(sys).Count(), 1) << "appliances entered before are gone";
    EXPECT_EQ(Direct(sys).Item(0)->TapwToestelType(), ttKleinerDan70_0);
}

// A second appliance in series is appended once, however often the same additional type is set.
TEST(TapwaterSysteem, SecondApplianceInSeriesIsAddedOnceAndRemovedAgain) {
    TTapwaterSysteemData sys(nullptr);
    TTapwIndividueelSysteemData& ind = *sys.IndividueelSysteemData;
    ind.SetTypeAdditioneelToestel(taSerieGas_1);
    ind.SetTypeAdditioneelToestel(taSerieGas_1);
    ASSERT_EQ(Direct(sys).Count(), 2);
    // The appended appliance sits at index 1, after the first one, and starts as a gas appliance
    // of type ttWarmWaterHRww_3 with a fixed description.
    TDirectTapwToestel* second = Direct(sys).Item(1);
    EXPECT_EQ(second->Omschrijving, "Niet-preferent toestel");
    EXPECT_EQ(second->TapwToestelType(), ttWarmWaterHRww_3);
    EXPECT_EQ(second->Energiedrager, edGas_1);
    EXPECT_EQ(ind.IndirectToestel, nullptr);

    // Setting no additional appliance removes the appended one again and leaves only the first.
    ind.SetTypeAdditioneelToestel(taGeen_0);
    EXPECT_EQ(Direct(sys).Count(), 1);
    EXPECT_EQ(ind.TypeAdditioneelToestel(), taGeen_0);
}

// Going from series to heat exchanger removes the series appliance, so the count falls back to 1,
// and creates the indirect appliance.
TEST(TapwaterSysteem, HeatExchangerAddsOneIndirectApplianceAndKeepsTheFirstDirectOne) {
    TTapwaterSysteemData sys(nullptr);
    TTapwIndividueelSysteemData& ind = *sys.IndividueelSysteemData;
    ind.SetTypeAdditioneelToestel(taSerieGas_1);
    ind.SetTypeAdditioneelToestel(taWarmtewisselaar_2);
    EXPECT_EQ(Direct(sys).Count(), 1);
    ASSERT_NE(ind.IndirectToestel, nullptr);
    TIndirectTapwToestel* indirect = ind.IndirectToestel.get();
    EXPECT_EQ(indirect->Omschrijving, "Niet-preferent toestel");
    EXPECT_EQ(indirect->Code, "2");
    EXPECT_EQ(indirect->IndirectToestelType(), tiHR107_3);
    EXPECT_EQ(indirect->ToestelSoort(), tsIndvIndir_1);
    // IsZonneboiler stays false while a direct appliance is present next to the indirect one.
    EXPECT_FALSE(sys.IsZonneboiler()) << "the setter keeps the first direct appliance";

    // Setting the heat exchanger again keeps the existing indirect appliance, which the pointer
    // comparison proves.
    ind.SetTypeAdditioneelToestel(taWarmtewisselaar_2);
    EXPECT_EQ(ind.IndirectToestel.get(), indirect) << "an existing indirect appliance stays";

    // With the indirect appliance present and no direct appliance left, the individual system
    // counts as a solar boiler.
    Direct(sys).Delete(0);
    EXPECT_TRUE(sys.IsZonneboiler());
    // The same check on a collective system gives false.
    sys.SetIsIndividueel(false);
    EXPECT_FALSE(sys.IsZonneboiler()) << "a collective system is never a solar boiler";

    // AddIndirectToestel replaces an existing indirect appliance and returns the new one; the old
    // pointer is never dereferenced after the call.
    TTapwaterSysteemData other(nullptr);
    other.IndividueelSysteemData->SetTypeAdditioneelToestel(taWarmtewisselaar_2);
    TIndirectTapwToestel* replaced = other.IndividueelSysteemData->IndirectToestel.get();
    TIndirectTapwToestel* added = other.IndividueelSysteemData->AddIndirectToestel();
    EXPECT_NE(added, nullptr);
    EXPECT_EQ(other.IndividueelSysteemData->IndirectToestel.get(), added);
    (void)replaced;  // destroyed by AddIndirectToestel
    // Setting no additional appliance also drops the indirect appliance.
    other.IndividueelSysteemData->SetTypeAdditioneelToestel(taGeen_0);
    EXPECT_EQ(other.IndividueelSysteemData->IndirectToestel, nullptr);
}

// Asking for a series appliance with no direct appliances fails; the test pins down the state left
// after the failure.
TEST(TapwaterSysteem, SeriesApplianceWithoutDirectAppliancesFailsAndKeepsTheFormerType) {
    TTapwaterSysteemData sys(nullptr);
    TTapwIndividueelSysteemData& ind = *sys.IndividueelSysteemData;
    ind.SetTypeAdditioneelToestel(taWarmtewisselaar_2);
    Direct(sys).Delete(0);
    // try/catch is used instead of EXPECT_THROW so the exception text can be checked as well.
    try {
        ind.SetTypeAdditioneelToestel(taSerieGas_1);
        FAIL() << "expected an assertion failure";
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "Assertion failure");
    }
    // The indirect appliance is removed before the failing check is reached, yet the stored
    // additional type stays heat exchanger.
    EXPECT_EQ(ind.IndirectToestel, nullptr) << "the indirect appliance is already gone";
    EXPECT_EQ(Direct(sys).Count(), 0) << "nothing is added";
    EXPECT_EQ(ind.TypeAdditioneelToestel(), taWarmtewisselaar_2);
}

// The carrier that follows the appliance type. Each row starts from a carrier that no rule
// produces (wood), so "unchanged" is visible.
TEST(TapwaterToestel, CarrierFollowsTheApplianceType) {
    // kind chooses which of the four appliance classes a row builds; type is a plain int so one
    // table can hold four different enums.
    struct Case {
        const char* kind;
        int type;
        TEnergiedrager expected;
    };
    // Rows expecting wood either set the type the new appliance already has, where the setter
    // changes nothing, or set a type with no carrier rule, such as the declared and solar-boiler
    // types.
    const Case cases[] = {
        {"direct", ttKleinerDan70_0, edHout_3},  // current type
        {"direct", ttWarmWaterCW_1, edGas_1},
        {"direct", ttKeukengeiser_2, edGas_1},          {"direct", ttWarmWaterHRww_3, edGas_1},
        {"direct", ttCombiCW_4, edGas_1},               {"direct", ttCombiHRCW_5, edGas_1},
        {"direct", ttCombiHRww_6, edGas_1},             {"direct", ttMicroWKK_7, edGas_1},
        {"direct", ttElektroboiler_8, edElektr_0},      {"direct", ttWarmtepompRetourlucht_9, edElektr_0},
        {"direct", ttWarmtepompRetourluchtBijlA_10, edElektr_0},
        {"direct", ttCombiWarmtepomp_11, edElektr_0},   {"direct", ttKwalVerkl_12, edHout_3},
        {"direct", ttZonneboilerHottop_13, edHout_3},
        {"indirect", tiConventioneel_0, edGas_1},       {"indirect", tiVR_1, edGas_1},
        {"indirect", tiHR100Of104_2, edGas_1},          {"indirect", tiHR107_3, edHout_3},  // current type
        {"indirect", tiKwalVerkl_4, edHout_3},          {"indirect", tiElektrBijZonneboiler_5, edElektr_0},
        {"colldirect", cdGasboiler_0, edHout_3},        // current type
        {"colldirect", cdElektroboiler_1, edElektr_0},  {"colldirect", cdKwalVerkl_2, edHout_3},
        {"collindirect", ciConventioneel_0, edGas_1},   {"collindirect", ciVR_1, edGas_1},
        {"collindirect", ciHR100Of104_2, edGas_1},      {"collindirect", ciHR107_3, edHout_3},  // current
        {"collindirect", ciWKK_4, edGas_1},             {"collindirect", ciExterneWarmte_5, edExterneWarmte_4},
        {"collindirect", ciKwalVerkl_6, edHout_3},
    };
    // Each row builds a new appliance, so no row depends on the carrier or type left by an earlier
    // one.
    for (const Case& c : cases) {
        // The trace names the class and numeric type of a failing row, for example "direct type
        // 8".
        SCOPED_TRACE(std::string(c.kind) + " type " + std::to_string(c.type));
        const std::string kind = c.kind;
        if (kind == "direct") {
            TDirectTapwToestel t(nullptr);
            // The field is written directly, so the setter below is the only thing that can move
            // the carrier away from wood.
            t.Energiedrager = edHout_3;
            t.SetTapwToestelType(static_cast<TTapwToestelType>(c.type));
            EXPECT_EQ(t.Energiedrager, c.expected);
        } else if (kind == "indirect") {
            TIndirectTapwToestel t(nullptr);
            t.Energiedrager = edHout_3;
            t.SetIndirectToestelType(static_cast<TTapwIndirectToestelType>(c.type));
            EXPECT_EQ(t.Energiedrager, c.expected);
        } else if (kind == "colldirect") {
            TTapwDirectCollectiefToestel t(nullptr);
            t.Energiedrager = edHout_3;
            t.SetTapwDirectToestelType(static_cast<TTapwDirectCollectiefToestelType>(c.type));
            EXPECT_EQ(t.Energiedrager, c.expected);
        } else {
            TTapwIndirectCollectiefToestel t(nullptr);
            t.Energiedrager = edHout_3;
            t.SetTapwToestelType(static_cast<TTapwIndirectCollectiefToestelType>(c.type));
            EXPECT_EQ(t.Energiedrager, c.expected);
        }
    }
}

// Electric boiler sets electricity; the declared type after it has no carrier rule, so electricity
// remains.
TEST(TapwaterToestel, DeclaredTypeKeepsTheCarrierOfTheTypeBefore) {
    TDirectTapwToestel t(nullptr);
    t.SetTapwToestelType(ttElektroboiler_8);
    t.SetTapwToestelType(ttKwalVerkl_12);
    EXPECT_EQ(t.Energiedrager, edElektr_0);
}

// Collective appliances start with fixed values: gas and 0.5 for all 13 entries on the direct one,
// type ciHR107_3 and zeros with empty vessel and pipe lists on the indirect one.
TEST(TapwaterToestel, CollectiveAppliancesStartAsTheTablesSay) {
    TTapwDirectCollectiefToestel direct(nullptr);
    EXPECT_EQ(direct.ToestelSoort(), tsCollDir_2);
    EXPECT_EQ(direct.Energiedrager, edGas_1);
    for (int m = 0; m <= 12; ++m) EXPECT_DOUBLE_EQ(direct.nWGen[m], 0.5) << m;
    // The auxiliary-energy part is created by the constructor; the round-trip test writes to it
    // without creating it.
    ASSERT_NE(direct.HulpenergieTapwToestel, nullptr);

    TTapwIndirectCollectiefToestel indirect(nullptr);
    EXPECT_EQ(indirect.ToestelSoort(), tsCollIndir_3);
    EXPECT_EQ(indirect.TapwToestelType(), ciHR107_3);
    for (int m = 0; m <= 12; ++m) EXPECT_DOUBLE_EQ(indirect.nWGen[m], 0) << m;
    EXPECT_EQ(indirect.Vaten->Count(), 0);
    EXPECT_EQ(indirect.Leidingdelen->Count(), 0);
}

// Up to 60 kW means the first four power classes; the 60-200 kW class is the last enumerator.
TEST(TapwaterToestel, CombinedHeatAndPowerUnitUpTo60kW) {
    // Each row sets the power class on an appliance of the given type and expects
    // ElVermKleinerDan60 to combine both.
    struct Case {
        TTapwIndirectCollectiefToestelType type;
        TElektrVermogen power;
        bool expected;
    };
    // Only ciWKK_4 with the first four power classes gives true; ev60kWtot200kW_7 is numbered 7,
    // after ev200kWtot500kW_4, so numeric order is not size order. Types other than ciWKK_4 give
    // false at any power.
    const Case cases[] = {
        {ciWKK_4, evKleinerGelijk2kW_0, true},   {ciWKK_4, ev20kWtot60kW_3, true},
        {ciWKK_4, ev200kWtot500kW_4, false},     {ciWKK_4, ev60kWtot200kW_7, false},
        {ciHR107_3, evKleinerGelijk2kW_0, false}, {ciKwalVerkl_6, ev2kWtot20kW_2, false},
    };
    for (const Case& c : cases) {
        TTapwIndirectCollectiefToestel t(nullptr);
        t.SetTapwToestelType(c.type);
        t.ElektrVermogenWKK = c.power;
        // EnumName puts readable enumerator names in the failure message instead of numbers.
        EXPECT_EQ(t.ElVermKleinerDan60(), c.expected) << EnumName(c.type) << " " << EnumName(c.power);
    }
}

// Derived getters are computed from stored fields and have no element of their own in the stored
// form.
TEST(TapwaterOnderdelen, DerivedValuesAreComputedAndNeverWritten) {
    THulpenergieTapwToestelData aux(nullptr);
    aux.PWAuxGenVSpec = 1.5;
    aux.PWAuxGenHsSpec = 2;
    aux.PWAuxGenSPSpec = 0.25;
    // The total is the sum of the three specific values: 1.5 + 2 + 0.25 = 3.75.
    EXPECT_DOUBLE_EQ(aux.PWAuxGenSpecTot(), 3.75);
    EXPECT_FALSE(Contains(ObjectToXml(aux), "PWAuxGenSpecTot"));

    TDistributieTapwData dis(nullptr);
    // Lengths, Uj values and materials are separate lists that are filled independently; here two
    // lengths, one Uj and one material.
    dis.AddLj(3.5);
    dis.AddLj(4.5);
    dis.AddUj(0.2);
    dis.AddLeidingMat(2);
    // The part count follows the length list only, so it reads 2 although the Uj list holds one
    // value.
    EXPECT_EQ(dis.AantalLeidingdelen(), 2) << "the number of lengths";
    EXPECT_DOUBLE_EQ(dis.GetLj(1), 4.5);
    EXPECT_EQ(dis.GetLeidingMat(0), 2);
    // Uj index 1 lies past the one stored value and throws std::out_of_range instead of returning
    // a default.
    EXPECT_THROW(dis.GetUj(1), std::out_of_range);
    EXPECT_FALSE(Contains(ObjectToXml(dis), "AantalLeidingdelen"));
    // Clearing empties the lists, after which the count derived from lengths is 0.
    dis.ClearLeidingdelen();
    EXPECT_EQ(dis.AantalLeidingdelen(), 0);

    // Constructor defaults of the pump data, fixed here so a changed default shows up as a
    // failure.
    THulpenergieTapwData pump(nullptr);
    EXPECT_DOUBLE_EQ(pump.FOn, 1.0);
    EXPECT_DOUBLE_EQ(pump.ePump, 0.2);
    EXPECT_DOUBLE_EQ(pump.deltaTW, 5.0);
    EXPECT_DOUBLE_EQ(pump.R1, 200.0);
    EXPECT_DOUBLE_EQ(pump.R2, 400.0);
}

// While Aanwezig is false the details are left out of the stored form even when they hold values;
// setting it true writes them all.
TEST(TapwaterOnderdelen, ShowerHeatRecoveryDetailsAreStoredOnlyWhilePresent) {
    TDoucheWTWData d(nullptr);
    d.TypeDWTW = tdInlaat_2;
    d.nWshRcd = 0.55;
    std::string xml = ObjectToXml(d);
    EXPECT_FALSE(Contains(xml, "TypeDWTW"));
    EXPECT_FALSE(Contains(xml, "nWshRcd"));
    EXPECT_FALSE(Contains(xml, "KwalVerklaring"));
    d.Aanwezig = true;
    xml = ObjectToXml(d);
    EXPECT_TRUE(Contains(xml, "<TypeDWTW>tdInlaat_2</TypeDWTW>"));
    // Numbers are written without a leading zero, so 0.55 appears as ".55".
    EXPECT_TRUE(Contains(xml, "<nWshRcd>.55</nWshRcd>"));
    EXPECT_TRUE(Contains(xml, "<KwalVerklaring Class=\"TKwalVerklaringsdata\">"));

    // Reading the written text back restores the flag and both details.
    TDoucheWTWData back(nullptr);
    ObjectFromXml(back, xml);
    EXPECT_TRUE(back.Aanwezig);
    EXPECT_EQ(back.TypeDWTW, tdInlaat_2);
    EXPECT_DOUBLE_EQ(back.nWshRcd, 0.55);
}

// A system written and read back: the setters that run while reading rebuild the same parts.
TEST(TapwaterSysteem, StoredFormReadsBackIntoTheSameSystem) {
    // Each row builds one variant; the captureless lambdas convert to the plain function pointer
    // in the struct.
    struct Case {
        const char* name;
        void (*build)(TTapwaterSysteemData&);
    };
    const Case cases[] = {
        {"series", [](TTapwaterSysteemData& s) {
             s.IndividueelSysteemData->SetTypeAdditioneelToestel(taSerieGas_1);
             // Item(1) exists only because the series setter above appended it.
             Direct(s).Item(1)->SetTapwToestelType(ttCombiHRww_6);
             Direct(s).Item(0)->SetTapwToestelType(ttWarmtepompRetourlucht_9);
             Direct(s).Item(0)->CWklasse = cwKlasse3_3;
         }},
        {"heat exchanger", [](TTapwaterSysteemData& s) {
             s.IndividueelSysteemData->SetTypeAdditioneelToestel(taWarmtewisselaar_2);
             // The indirect appliance is the one the heat exchanger setter created, so no null
             // check is needed.
             TIndirectTapwToestel& t = *s.IndividueelSysteemData->IndirectToestel;
             t.SetIndirectToestelType(tiElektrBijZonneboiler_5);
             t.Binnen = true;
             t.Omschrijving = "Zonneboiler";
             t.CWgen = 0.8;
             s.DoucheWTWData->Aanwezig = true;
             s.DoucheWTWData->TypeDWTW = tdKoudepoort_1;
         }},
        {"collective", [](TTapwaterSysteemData& s) {
             // The collective data, including its first indirect appliance, is created by this
             // call; the lines below fill it.
             s.SetIsIndividueel(false);
             TTapwCollectiefSysteemData& c = *s.CollectiefSysteemData;
             c.Afleverset = true;
             c.DirectCollectiefToestelLijst->Add()->SetTapwDirectToestelType(cdElektroboiler_1);
             // Item(0) is the indirect appliance created when switching to collective.
             TTapwIndirectCollectiefToestel& t = *c.InDirectCollectiefToestelLijst->Item(0);
             t.SetTapwToestelType(ciExterneWarmte_5);
             t.Vaten->Add()->VSto = 250;
             t.Vaten->Add()->IsolatieVoorraadvat = iv3cm_3;
             t.Leidingdelen->Add()->Lj = 12.5;
             t.HulpenergieTapwToestel->PWAuxGenE = 35;
             s.AfgifteData->LengteUittapKeuken = lu8tot10_4;
             s.HulpenergieData->EigenwaardePWDisPump = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTapwaterSysteemData sys(nullptr);
        c.build(sys);
        // ObjectFromXml runs the same setters as the builders, so their side effects must rebuild
        // exactly the parts the text lists.
        const std::string xml = ObjectToXml(sys);
        TTapwaterSysteemData back(nullptr);
        ObjectFromXml(back, xml);
        // Comparing the re-written text covers every stored field at once: any part lost, doubled
        // or changed while reading shows up as a difference.
        EXPECT_EQ(ObjectToXml(back), xml);
    }
}

// The additional type is read before IndirectToestel, so its setter creates the indirect appliance
// first and the element then fills it.
TEST(TapwaterSysteem, ReadingAHeatExchangerFillsTheApplianceTheSetterCreated) {
    TTapwaterSysteemData sys(nullptr);
    ObjectFromXml(sys,
                  "<TTapwaterSysteemData><IndividueelSysteemData Class=\"TTapwIndividueelSysteemData\">"
                  "<TypeAdditioneelToestel>taWarmtewisselaar_2</TypeAdditioneelToestel>"
                  "<IndirectToestel Class=\"TIndirectTapwToestel\"><Energiedrager>edElektr_0</Energiedrager>"
                  "<IndirectToestelType>tiKwalVerkl_4</IndirectToestelType></IndirectToestel>"
                  "</IndividueelSysteemData></TTapwaterSysteemData>");
    // The carrier element precedes the type element; tiKwalVerkl_4 has no carrier rule, so
    // electricity read first stays after the type setter runs.
    ASSERT_NE(sys.IndividueelSysteemData->IndirectToestel, nullptr);
    EXPECT_EQ(sys.IndividueelSysteemData->IndirectToestel->IndirectToestelType(), tiKwalVerkl_4);
    EXPECT_EQ(sys.IndividueelSysteemData->IndirectToestel->Energiedrager, edElektr_0);
    // The text has no direct-appliance list, so reading leaves the single appliance from the
    // constructor in place.
    EXPECT_EQ(Direct(sys).Count(), 1) << "the constructor's appliance stays when the list element is absent";
}

// Add names each new system after the list count at that moment: the second Add gives
// "Tapwatersysteem 2".
TEST(TapwaterSysteemLijst, NewSystemsAreNumberedByCount) {
    TTapwaterSysteemLijst list(nullptr);
    list.Add();
    EXPECT_EQ(list.Add()->Omschrijving, "Tapwatersysteem 2");
    EXPECT_EQ(list.Item(0)->Omschrijving, "Tapwatersysteem 1");
}

// ---------------------------------------------------------------------------------------------
// Systems in a project

// A project with three calculation zones in one climate zone and two hot tap water systems.
struct TapwProject {
    // The list owns the project; the raw pointers below stay valid only while it is alive.
    TEPGProjectenLijst list;
    TProjectData* project;
    TTapwaterSysteemData* s1;
    TTapwaterSysteemData* s2;
    TRekenzone* rz[3];

    // project is taken from the list in the initializer, which is why list is declared before it;
    // the default new project already holds a hot water system and a climate zone with one
    // calculation zone, both used through Item(0).
    TapwProject() : project(list.Add()) {
        project->FillDefaultNewProject(ebWoning_0);
        s1 = project->TapwSysLijst->Item(0);
        s2 = project->TapwSysLijst->Add();
        TKlimatiseringsZoneData* kz = project->KlimZoneLijst->Item(0);
        rz[0] = kz->RekenzoneLijst->Item(0);
        rz[1] = kz->AddRekenzone();
        rz[2] = kz->AddRekenzone();
    }
    // Adds a zone entry and sets the system by ID; the setter resolves the ID to the TapwSys
    // pointer that Systems reads.
    static TTapwaterZoneSystData* Link(TRekenzone* zone, TTapwaterSysteemData* sys) {
        TTapwaterZoneSystData* entry = zone->TapwaterData->TapwSysLijst->Add();
        entry->SetTapwSysID(sys->ID());
        return entry;
    }
    // Lists the resolved system pointers of a zone in entry order, so order and duplicates can be
    // compared.
    static std::vector<TTapwaterSysteemData*> Systems(TRekenzone* zone) {
        std::vector<TTapwaterSysteemData*> out;
        for (int i = 0; i < zone->TapwaterData->TapwSysLijst->Count(); ++i)
            out.push_back(zone->TapwaterData->TapwSysLijst->Item(i)->TapwSys);
        return out;
    }
};

// Removing a system must also remove every zone entry that names it and clear collector couplings
// to it.
TEST(TapwaterSysteemLijst, DeletingASystemRemovesTheZoneEntriesThatReferToIt) {
    TapwProject f;
    TapwProject::Link(f.rz[0], f.s1);
    TapwProject::Link(f.rz[0], f.s2);
    // A second entry for s1 in the same zone: removal has to take both, not only the first match.
    TapwProject::Link(f.rz[0], f.s1);  // twice in one zone: both go
    TapwProject::Link(f.rz[1], f.s1);
    TapwProject::Link(f.rz[2], f.s2);
    TZonnecollectorData* col = f.project->ZonnecollLijst->Add();
    col->SetGekoppeldTapwSysID(f.s1->ID());

    EXPECT_EQ(f.project->TapwSysLijst->Remove(f.s1), 0);
    // Zone 0 held s1, s2, s1 and keeps only s2.
    EXPECT_EQ(TapwProject::Systems(f.rz[0]), std::vector<TTapwaterSysteemData*>{f.s2});
    EXPECT_TRUE(TapwProject::Systems(f.rz[1]).empty());
    EXPECT_EQ(TapwProject::Systems(f.rz[2]), std::vector<TTapwaterSysteemData*>{f.s2})
        << "entries of other systems stay";
    // The collector's pointer and ID are both cleared, so neither can reach the destroyed system.
    EXPECT_EQ(col->GekoppeldTapwSys, nullptr) << "no collector keeps pointing at a destroyed system";
    EXPECT_EQ(col->GekoppeldTapwSysID(), 0);
    // Saving walks all references; it would meet any entry still pointing at the removed system.
    EXPECT_NO_THROW(f.list.SaveToString());
}

// References are written as IDs and must resolve to the objects of the read project.
TEST(TapwaterSysteemLijst, ZoneReferencesSurviveWritingAndReading) {
    TapwProject f;
    f.s2->SetIsIndividueel(false);
    // A coupling across lists, from a hot water system to a heating system, checked after reading
    // at the end.
    f.s2->CollectiefSysteemData->SetGekoppeldVerwSysID(f.project->VerwSysLijst->Item(0)->ID());
    TapwProject::Link(f.rz[0], f.s1)->AgZiSi = 80;
    TapwProject::Link(f.rz[0], f.s2);
    TapwProject::Link(f.rz[2], f.s2);

    const std::string doc = f.list.SaveToString();
    const auto back = TEPGProjectenLijst::CreateFromString(doc);
    ASSERT_NE(back, nullptr);
    // Saving what was read must reproduce the document exactly.
    EXPECT_EQ(back->SaveToString(), doc);
    TProjectData* p = back->Item(0);
    ASSERT_EQ(p->TapwSysLijst->Count(), 2);
    TTapwaterSysteemData* s1 = p->TapwSysLijst->Item(0);
    TTapwaterSysteemData* s2 = p->TapwSysLijst->Item(1);
    // Reading keeps the IDs from the file instead of handing out new ones.
    EXPECT_EQ(s1->ID(), f.s1->ID());
    // The zone list covers all calculation zones of the project, here the three of the single
    // climate zone.
    const std::vector<TRekenzone*> zones = p->GetListOfRekenzones();
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(TapwProject::Systems(zones[0]), (std::vector<TTapwaterSysteemData*>{s1, s2}));
    EXPECT_TRUE(TapwProject::Systems(zones[1]).empty());
    EXPECT_EQ(TapwProject::Systems(zones[2]), std::vector<TTapwaterSysteemData*>{s2});
    EXPECT_DOUBLE_EQ(zones[0]->TapwaterData->TapwSysLijst->Item(0)->AgZiSi, 80);
    // The coupled heating system resolves to the object in the read project, not the one in the
    // fixture.
    EXPECT_EQ(s2->CollectiefSysteemData->GekoppeldVerwSys, p->VerwSysLijst->Item(0));
}

// Setting an ID that belongs to an object of another class throws EInvalidCast; an unknown ID
// clears the reference.
TEST(TapwaterSysteemLijst, ReferenceToAnObjectOfAnotherClassIsRefused) {
    TapwProject f;
    TTapwaterZoneSystData* entry = TapwProject::Link(f.rz[0], f.s1);
    EXPECT_THROW(entry->SetTapwSysID(f.project->VerwSysLijst->Item(0)->ID()), EInvalidCast);
    // An ID no object in the project has, as the message below states.
    entry->SetTapwSysID(987654);
    EXPECT_EQ(entry->TapwSys, nullptr) << "an ID that is not registered gives no system";
    // The getter reports 0 when no system is linked.
    EXPECT_EQ(entry->TapwSysID(), 0);
}

// WPBoilerAanwezig must find qualifying appliances in individual direct, second series and
// collective appliances.
TEST(TapwaterQueries, HeatPumpTypeAppliancesAreFoundInEveryKindOfSystem) {
    using Build = std::function<void(TTapwaterSysteemData&)>;
    // Build is a std::function because this lambda captures type, which a plain function pointer
    // cannot hold.
    const auto firstOfType = [](TTapwToestelType type) -> Build {
        return [type](TTapwaterSysteemData& s) { Direct(s).Item(0)->SetTapwToestelType(type); };
    };
    struct Case {
        const char* name;
        Build build;
        bool expected;
    };
    // True for the two return-air heat pump types, the declared direct type, a combi heat pump as
    // second appliance and both collective declared types; false for the declared indirect
    // individual type and the rest.
    const Case cases[] = {
        {"new system", [](TTapwaterSysteemData&) {}, false},
        {"electric boiler", firstOfType(ttElektroboiler_8), false},
        {"return-air heat pump", firstOfType(ttWarmtepompRetourlucht_9), true},
        {"annex heat pump", firstOfType(ttWarmtepompRetourluchtBijlA_10), true},
        {"declared direct", firstOfType(ttKwalVerkl_12), true},
        {"solar boiler", firstOfType(ttZonneboilerHottop_13), false},
        {"combi heat pump second",
         [](TTapwaterSysteemData& s) {
             s.IndividueelSysteemData->SetTypeAdditioneelToestel(taSerieGas_1);
             Direct(s).Item(1)->SetTapwToestelType(ttCombiWarmtepomp_11);
         },
         true},
        {"declared indirect individual",
         [](TTapwaterSysteemData& s) {
             s.IndividueelSysteemData->SetTypeAdditioneelToestel(taWarmtewisselaar_2);
             s.IndividueelSysteemData->IndirectToestel->SetIndirectToestelType(tiKwalVerkl_4);
         },
         false},
        {"collective default", [](TTapwaterSysteemData& s) { s.SetIsIndividueel(false); }, false},
        {"collective declared direct",
         [](TTapwaterSysteemData& s) {
             s.SetIsIndividueel(false);
             s.CollectiefSysteemData->DirectCollectiefToestelLijst->Add()->SetTapwDirectToestelType(cdKwalVerkl_2);
         },
         true},
        {"collective declared indirect",
         [](TTapwaterSysteemData& s) {
             s.SetIsIndividueel(false);
             s.CollectiefSysteemData->InDirectCollectiefToestelLijst->Add()->SetTapwToestelType(ciKwalVerkl_6);
         },
         true},
        {"collective electric boiler",
         [](TTapwaterSysteemData& s) {
             s.SetIsIndividueel(false);
             s.CollectiefSysteemData->DirectCollectiefToestelLijst->Add()->SetTapwDirectToestelType(cdElektroboiler_1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEPGProjectenLijst list;
        TProjectData* p = list.Add();
        // A new project without any hot water systems gives false.
        EXPECT_FALSE(p->WPBoilerAanwezig()) << "no systems";
        // A plain system comes first, so the query must look past the first system to reach the
        // one built by the case.
        p->TapwSysLijst->Add();  // a plain system before the one of the case
        c.build(*p->TapwSysLijst->Add());
        EXPECT_EQ(p->WPBoilerAanwezig(), c.expected);
    }
}

// The after-heater arrangement of collectors follows the coupled system's appliances.
TEST(TapwaterQueries, CheckZonnecollectorFollowsTheCoupledSystem) {
    // staysCoupled says whether the collector still points at the system after the check.
    struct Case {
        const char* name;
        void (*build)(TTapwaterSysteemData&);
        TZonnecolVoorNaVerw expected;
        bool staysCoupled;
    };
    // A direct appliance gives zvVoor_0; a solar boiler gives the after-heater of its indirect
    // appliance, electric for tiElektrBijZonneboiler_5 and gas for the default type; an empty
    // individual system gives electric; a collective system gives zvVoor_0 and loses the coupling.
    const Case cases[] = {
        {"direct appliance", [](TTapwaterSysteemData&) {}, zvVoor_0, true},
        {"electric solar boiler", [](TTapwaterSysteemData& s) {
             s.IndividueelSysteemData->SetTypeAdditioneelToestel(taWarmtewisselaar_2);
             s.IndividueelSysteemData->IndirectToestel->SetIndirectToestelType(tiElektrBijZonneboiler_5);
             Direct(s).Delete(0);
         }, zvNaElektr_2, true},
        {"gas solar boiler", [](TTapwaterSysteemData& s) {
             s.IndividueelSysteemData->SetTypeAdditioneelToestel(taWarmtewisselaar_2);
             Direct(s).Delete(0);
         }, zvNaGas_1, true},
        {"no appliances at all", [](TTapwaterSysteemData& s) { Direct(s).Delete(0); }, zvNaElektr_2, true},
        {"collective", [](TTapwaterSysteemData& s) { s.SetIsIndividueel(false); }, zvVoor_0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEPGProjectenLijst list;
        TProjectData* p = list.Add();
        TTapwaterSysteemData* sys = p->TapwSysLijst->Add();
        TTapwaterSysteemData* other = p->TapwSysLijst->Add();
        c.build(*sys);
        // The coupled collector starts at zvNaElektr_2 so that a change is visible wherever the
        // expected value differs.
        TZonnecollectorData* coupled = p->ZonnecollLijst->Add();
        coupled->SetGekoppeldTapwSysID(sys->ID());
        coupled->TypeVerwarming = zvNaElektr_2;
        // A collector on another system with another value must come through the check unchanged.
        TZonnecollectorData* elsewhere = p->ZonnecollLijst->Add();
        elsewhere->SetGekoppeldTapwSysID(other->ID());
        elsewhere->TypeVerwarming = zvNaGas_1;
        // The PVT collector is coupled to the same system and must be updated like a plain
        // collector.
        TPVTdata* pvt = p->PVTLijst->Add();
        pvt->Zonnecoll()->SetGekoppeldTapwSysID(sys->ID());
        pvt->Zonnecoll()->TypeVerwarming = zvNaElektr_2;

        // The check only touches collectors coupled to the system it is given.
        p->CheckZonnecollector(sys);
        EXPECT_EQ(coupled->TypeVerwarming, c.expected);
        // Only the collective case decouples the collector.
        EXPECT_EQ(coupled->GekoppeldTapwSys == sys, c.staysCoupled);
        EXPECT_EQ(pvt->Zonnecoll()->TypeVerwarming, c.expected) << "a PVT collector is a collector too";
        EXPECT_EQ(elsewhere->TypeVerwarming, zvNaGas_1);
        EXPECT_EQ(elsewhere->GekoppeldTapwSys, other);
    }
}

}  // namespace
}  // namespace ravelo
