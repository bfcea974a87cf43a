// The measure catalogues: option texts as the screens show them, and the numbers behind them.

#include <gtest/gtest.h>

#include "project/catalogues.h"

namespace ravelo {
namespace {

// Joins the option texts with |, adding no separator before the first, so options A, B and C give
// A|B|C.
std::string Texts(TCatalogue catalogue) {
    std::string joined;
    for (const TCatalogueOption& option : catalogue) joined += (joined.empty() ? "" : "|") + std::string(option.Text);
    return joined;
}

// Collects the option values in list order, for comparison against the expected vector.
std::vector<double> Values(TCatalogue catalogue) {
    std::vector<double> values;
    for (const TCatalogueOption& option : catalogue) values.push_back(option.Value);
    return values;
}

// One expected catalogue: a name for failure messages, the catalogue itself, its joined texts and
// its values in order.
struct TCatalogueRow {
    const char* Name;
    TCatalogue Catalogue;
    const char* Texts;
    std::vector<double> Values;
};

// The Eigen waarde entries carry value 0 in every list that has one. The ventilation variant lists
// hold variant numbers rather than positions. The C list starts at 7, the variant whose short
// description is C.1 in the ventilation tests, and the D list is not in ascending order.
TEST(Catalogues, TextsAndValues) {
    const TCatalogueRow rows[] = {
        {"orientation", OrientationOptions(), "N|NO|O|ZO|Z|ZW|W|NW", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"Rc", RcOptions(), "3.5|4.0|4.5|5.0|Eigen waarde", {3.5, 4.0, 4.5, 5.0, 0}},
        {"window U", WindowUOptions(), "1.8|1.6|1.4|1.2|Eigen waarde", {1.8, 1.6, 1.4, 1.2, 0}},
        {"doors", DoorOptions(), "Geisoleerd|Ongeisoleerd", {2.0, 3.4}},
        {"presence", PresenceOptions(), "Niet aanwezig|Aanwezig", {0, 1}},
        {"thermal mass", ThermalMassOptions(), "Traditioneel, gemengd zwaar|Gemengd licht|Volledig houtskeletbouw",
         {0, 1, 2}},
        {"detailing", DetailingOptions(), "Forfaitair|SBR-referentiedetails", {0, 1}},
        {"heat generation", HeatGenerationOptions(),
         "HR-combiketel|Warmtepomp (bodem als bron)|Externe warmtelevering|Micro-WKK", {0, 1, 2, 3}},
        {"emission", HeatEmissionOptions(), "Radiatoren|Vloerverwarming en radiatoren|Vloerverwarming", {0, 1, 2}},
        {"tap water", TapWaterOptions(),
         "HRcombi-ketel (CW-4/5/6)|HR-combiketel (kwaliteitsverklaring)|Warmtepompboiler|"
         "Warmtepomp (bodem als bron)|Externe warmtelevering|Micro-WKK",
         {0, 1, 2, 3, 4, 5}},
        {"ventilation", VentilationSystemOptions(), "Natuurlijke ventilatie (type C)|Gebalanceerde ventilatie (Type D)",
         {0, 1}},
        {"variants D", VentilationVariantOptions(1),
         "Gebalanceerde ventilatie met bypass (D.2b2)|Gebalanceerde ventilatie met CO2 sturing (D.3)|"
         "Gebalanceerde ventilatie met tijdsturing (D.4a)|Gebalanceerde ventilatie met tijdsturing en zonering "
         "(D.4b)|Gebalanceerde ventilatie met CO2 sturing en zonering (D5a)",
         {26, 19, 20, 21, 22}},
        {"variants C", VentilationVariantOptions(0),
         "Natuurlijke toevoer en mechanische afvoer (C.1)|Winddrukgestuurde roosters (C.2a)|"
         "Winddrukgestuurde roosters met tijdsturing (C.3b)|Winddrukgestuurde roosters met CO2 sturing (C.4c)",
         {7, 8, 12, 16}},
        {"fans", FanOptions(), "Gelijkstroom|Wisselstroom", {0, 1}},
        {"heat recovery", HeatRecoveryOptions(),
         "Niet aanwezig|Rendement 55%|Rendement 75%|Rendement 95%|Eigen waarde", {0, 0.55, 0.75, 0.95, 0}},
        {"cooling with boiler", CoolingOptions(0), "Niet aanwezig|Compressiekoelmachine", {0, 1}},
        {"cooling with heat pump", CoolingOptions(1),
         "Niet aanwezig|Compressiekoelmachine|Vrije koeling|Warmtepomp in zomerbedrijf", {0, 1, 2, 3}},
        // Line 2 with district heating is cooling kind 4, not 2.
        {"cooling with district heating", CoolingOptions(2),
         "Niet aanwezig|Compressiekoelmachine|Externe koudelevering", {0, 1, 4}},
        {"cooling with micro-CHP", CoolingOptions(3), "Niet aanwezig|Compressiekoelmachine", {0, 1}},
        {"solar water heater", SolarWaterHeaterOptions(),
         "Niet aanwezig|Collector 2.4 m\u00b2|Collector 4.8 m\u00b2|Collector 7.2 m\u00b2", {0, 2.4, 4.8, 7.2}},
        {"PV", PhotovoltaicOptions(), "Niet aanwezig|2.4 m\u00b2|4.8 m\u00b2|7.2 m\u00b2|Eigen waarde",
         {0, 2.4, 4.8, 7.2, 0}},
    };
    // Texts and values are checked separately, both tagged with the row name.
    for (const TCatalogueRow& row : rows) {
        EXPECT_EQ(Texts(row.Catalogue), row.Texts) << row.Name;
        EXPECT_EQ(Values(row.Catalogue), row.Values) << row.Name;
    }
}

TEST(Catalogues, DwellingTypes) {
    std::string texts;
    // Each type is written as its text, a star when Woongebouw is set, and its dwelling count,
    // each followed by |. The two apartment types carry 36 and 27 dwellings; the others carry 1.
    for (const TDwellingType& type : DwellingTypes())
        texts += std::string(type.Text) + (type.Woongebouw ? "*" : "") + std::to_string(type.AantalWoningen) + "|";
    EXPECT_EQ(texts, "Tussenwoning1|Hoekwoning1|Twee onder 1 kapwoning1|Vrijstaande woning1|Galerijflat*36|"
                     "Appartementen complex*27|");
}

TEST(Catalogues, OptionOutsideAListIsNone) {
    // The Rc list holds five options at positions 0 to 4, so 5 and -1 give no option, while 4 is
    // the own-value entry.
    EXPECT_EQ(OptionAt(RcOptions(), 5), std::nullopt);
    EXPECT_EQ(OptionAt(RcOptions(), -1), std::nullopt);
    EXPECT_EQ(OptionAt(RcOptions(), 4)->Text, "Eigen waarde");
}

TEST(Catalogues, OwnValueListsKnowTheirKeysAndDialogRange) {
    // Each own-value list names its index and value keys and the range allowed in its dialog. PV
    // allows 5 to 50, and there are six lists in all.
    const TOwnValueInfo& pv = OwnValueInfo(TOwnValueList::PV);
    EXPECT_EQ(KeyName(pv.IndexKey), "PVSysteemIdx");
    EXPECT_EQ(KeyName(pv.ValueKey), "PVSysteemValue");
    EXPECT_EQ(pv.Minimum, 5.0);
    EXPECT_EQ(pv.Maximum, 50.0);
    EXPECT_EQ(KeyName(OwnValueInfo(TOwnValueList::WTWRendement).ValueKey), "VentRedementValue");
    EXPECT_EQ(OwnValueLists().size(), 6u);
}

}  // namespace
}  // namespace ravelo
