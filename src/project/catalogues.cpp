/*
 * Holds fixed catalogues for a simplified dwelling input: dwelling types with their default
 * geometry and dimensions, labelled option lists, and settings for the lists that accept a value
 * of one's own. The tables are constexpr arrays exposed as TCatalogue or span views. Lookups by
 * dwelling type fall back to row 0 for an unknown type, while OptionAt returns nothing out of
 * range. Some lists depend on an earlier choice: the ventilation variants on the system, and the
 * cooling options on the heat generation.
 */
#include "project/catalogues.h"

#include <array>

namespace ravelo {

// The negative check comes first, so the size_t cast only ever sees a non-negative index.
std::optional<TCatalogueOption> OptionAt(TCatalogue catalogue, int index) {
    if (index < 0 || static_cast<size_t>(index) >= catalogue.size()) return std::nullopt;
    return catalogue[static_cast<size_t>(index)];
}

namespace {

// Any type outside 0 to kDwellingTypeCount-1 maps to row 0, "Tussenwoning".
int KnownType(int type) { return type >= 0 && type < kDwellingTypeCount ? type : 0; }

// Rows are indexed by dwelling type. kGeometry and kDimensions use the same row order, so all
// three tables must stay aligned.
constexpr std::array<TDwellingType, kDwellingTypeCount> kDwellingTypes{{
    {"Tussenwoning", false, 1},
    {"Hoekwoning", false, 1},
    {"Twee onder 1 kapwoning", false, 1},
    {"Vrijstaande woning", false, 1},
    {"Galerijflat", true, 36},
    {"Appartementen complex", true, 27},
}};

// Columns: usable area, ground floor, roof, front, rear, left, right (opaque); roof, front, rear,
// left, right windows; floor above outside air; doors.
constexpr std::array<TDwellingGeometry, kDwellingTypeCount> kGeometry{{
    {124.3, 46.2, 60.8, 20.8, 16.4, 0.0, 0.0, 1.4, 8.0, 14.8, 0.0, 0.0, 0.0, 2.4},
    {124.3, 46.2, 60.8, 20.8, 16.4, 71.9, 0.0, 1.4, 8.0, 14.8, 1.2, 0.0, 0.0, 2.4},
    {147.7, 57.1, 69.9, 26.1, 25.3, 5.2, 70.1, 1.7, 9.2, 7.8, 2.3, 0.0, 0.0, 6.9},
    {169.5, 62.2, 81.5, 41.3, 35.2, 61.3, 53.7, 1.7, 7.5, 13.6, 7.4, 11.6, 0.0, 2.4},
    {3267.3, 652.2, 653.8, 549.1, 329.9, 156.9, 159.3, 0.0, 199.8, 434.4, 0.0, 0.0, 0.0, 185.2},
    {3034.8, 642.4, 667.9, 110.9, 255.6, 210.9, 167.2, 0.0, 82.3, 213.5, 183.2, 229.0, 29.0, 45.0},
}};

// The last field of each row is a building-type enumerator. The two apartment rows are identical.
constexpr std::array<TDwellingDimensions, kDwellingTypeCount> kDimensions{{
    {10.5, 9.7, 5.4, btTussenKap_0},
    {10.62, 9.7, 5.4, btHoekKap_1},
    {10.64, 9.8, 6.36, btHoekKap_1},
    {9.66, 11.0, 6.84, btVrijKap_2},
    {13.0, 28.5, 23.8, btAppGeheel_14},
    {13.0, 28.5, 23.8, btAppGeheel_14},
}};

// Each option's value equals its position, from 0 for "N" to 7 for "NW".
constexpr std::array<TCatalogueOption, 8> kOrientation{{
    {"N", 0}, {"NO", 1}, {"O", 2}, {"ZO", 3}, {"Z", 4}, {"ZW", 5}, {"W", 6}, {"NW", 7},
}};
// The own-value entry is last and has value 0. OwnValueInfo refers to this list.
constexpr std::array<TCatalogueOption, 5> kRc{{
    {"3.5", 3.5}, {"4.0", 4.0}, {"4.5", 4.5}, {"5.0", 5.0}, {"Eigen waarde", 0},
}};
constexpr std::array<TCatalogueOption, 5> kWindowU{{
    {"1.8", 1.8}, {"1.6", 1.6}, {"1.4", 1.4}, {"1.2", 1.2}, {"Eigen waarde", 0},
}};
constexpr std::array<TCatalogueOption, 2> kDoors{{{"Geisoleerd", 2.0}, {"Ongeisoleerd", 3.4}}};
constexpr std::array<TCatalogueOption, 2> kPresence{{{"Niet aanwezig", 0}, {"Aanwezig", 1}}};
constexpr std::array<TCatalogueOption, 3> kThermalMass{{
    {"Traditioneel, gemengd zwaar", 0}, {"Gemengd licht", 1}, {"Volledig houtskeletbouw", 2},
}};
constexpr std::array<TCatalogueOption, 2> kDetailing{{{"Forfaitair", 0}, {"SBR-referentiedetails", 1}}};
constexpr std::array<TCatalogueOption, 4> kHeatGeneration{{
    {"HR-combiketel", 0}, {"Warmtepomp (bodem als bron)", 1}, {"Externe warmtelevering", 2}, {"Micro-WKK", 3},
}};
constexpr std::array<TCatalogueOption, 3> kHeatEmission{{
    {"Radiatoren", 0}, {"Vloerverwarming en radiatoren", 1}, {"Vloerverwarming", 2},
}};
constexpr std::array<TCatalogueOption, 6> kTapWater{{
    {"HRcombi-ketel (CW-4/5/6)", 0},
    {"HR-combiketel (kwaliteitsverklaring)", 1},
    {"Warmtepompboiler", 2},
    {"Warmtepomp (bodem als bron)", 3},
    {"Externe warmtelevering", 4},
    {"Micro-WKK", 5},
}};
constexpr std::array<TCatalogueOption, 2> kVentilationSystem{{
    {"Natuurlijke ventilatie (type C)", 0}, {"Gebalanceerde ventilatie (Type D)", 1},
}};
// Values are variant numbers, not positions: the bypass option comes first with 26, ahead of 19 to
// 22.
constexpr std::array<TCatalogueOption, 5> kBalancedVariants{{
    {"Gebalanceerde ventilatie met bypass (D.2b2)", 26},
    {"Gebalanceerde ventilatie met CO2 sturing (D.3)", 19},
    {"Gebalanceerde ventilatie met tijdsturing (D.4a)", 20},
    {"Gebalanceerde ventilatie met tijdsturing en zonering (D.4b)", 21},
    {"Gebalanceerde ventilatie met CO2 sturing en zonering (D5a)", 22},
}};
constexpr std::array<TCatalogueOption, 4> kNaturalSupplyVariants{{
    {"Natuurlijke toevoer en mechanische afvoer (C.1)", 7},
    {"Winddrukgestuurde roosters (C.2a)", 8},
    {"Winddrukgestuurde roosters met tijdsturing (C.3b)", 12},
    {"Winddrukgestuurde roosters met CO2 sturing (C.4c)", 16},
}};
constexpr std::array<TCatalogueOption, 2> kFans{{{"Gelijkstroom", 0}, {"Wisselstroom", 1}}};
// "Niet aanwezig" and the own-value entry both have value 0, so only the index tells them apart.
// kPhotovoltaic has the same pair.
constexpr std::array<TCatalogueOption, 5> kHeatRecovery{{
    {"Niet aanwezig", 0.0}, {"Rendement 55%", 0.55}, {"Rendement 75%", 0.75}, {"Rendement 95%", 0.95},
    {"Eigen waarde", 0},
}};
constexpr std::array<TCatalogueOption, 2> kCoolingBoiler{{{"Niet aanwezig", 0}, {"Compressiekoelmachine", 1}}};
constexpr std::array<TCatalogueOption, 4> kCoolingHeatPump{{
    {"Niet aanwezig", 0}, {"Compressiekoelmachine", 1}, {"Vrije koeling", 2}, {"Warmtepomp in zomerbedrijf", 3},
}};
// Values skip 2 and 3. Each label keeps the value it has in kCoolingHeatPump, and external cold
// supply has 4.
constexpr std::array<TCatalogueOption, 3> kCoolingDistrict{{
    {"Niet aanwezig", 0}, {"Compressiekoelmachine", 1}, {"Externe koudelevering", 4},
}};
constexpr std::array<TCatalogueOption, 4> kSolarWaterHeater{{
    {"Niet aanwezig", 0.0}, {"Collector 2.4 m²", 2.4}, {"Collector 4.8 m²", 4.8}, {"Collector 7.2 m²", 7.2},
}};
constexpr std::array<TCatalogueOption, 5> kPhotovoltaic{{
    {"Niet aanwezig", 0.0}, {"2.4 m²", 2.4}, {"4.8 m²", 4.8}, {"7.2 m²", 7.2}, {"Eigen waarde", 0},
}};

}  // namespace

std::span<const TDwellingType> DwellingTypes() { return kDwellingTypes; }
const TDwellingGeometry& DefaultGeometry(int type) { return kGeometry[size_t(KnownType(type))]; }
const TDwellingDimensions& DwellingDimensions(int type) { return kDimensions[size_t(KnownType(type))]; }

// Type 0 and any unknown type take the default row. In every row the balanced value is three
// quarters of the other, for example type 3: 0.588 = 0.75 × 0.784.
double ReferenceDetailsQv10(int type, bool balanced) {
    switch (type) {
        case 1:
        case 2: return balanced ? 0.504 : 0.672;
        case 3: return balanced ? 0.588 : 0.784;
        case 4:
        case 5: return balanced ? 0.252 : 0.336;
        default: return balanced ? 0.42 : 0.56;
    }
}

// Types 2 and 3 give 0.75, types 4 and 5 give 0.7, and any other value gives 0.725.
double TapWaterEfficiency(int type) {
    switch (type) {
        case 2:
        case 3: return 0.75;
        case 4:
        case 5: return 0.7;
        default: return 0.725;
    }
}

TCatalogue OrientationOptions() { return kOrientation; }
TCatalogue RcOptions() { return kRc; }
TCatalogue WindowUOptions() { return kWindowU; }
TCatalogue DoorOptions() { return kDoors; }
TCatalogue PresenceOptions() { return kPresence; }
TCatalogue ThermalMassOptions() { return kThermalMass; }
TCatalogue DetailingOptions() { return kDetailing; }
TCatalogue HeatGenerationOptions() { return kHeatGeneration; }
TCatalogue HeatEmissionOptions() { return kHeatEmission; }
TCatalogue TapWaterOptions() { return kTapWater; }
TCatalogue VentilationSystemOptions() { return kVentilationSystem; }
// System 0 gives the natural-supply variants. Any other value, including one out of range, gives
// the balanced variants.
TCatalogue VentilationVariantOptions(int system) {
    return system == 0 ? TCatalogue(kNaturalSupplyVariants) : TCatalogue(kBalancedVariants);
}
TCatalogue FanOptions() { return kFans; }
TCatalogue HeatRecoveryOptions() { return kHeatRecovery; }
// Heat generation 1 gives the heat-pump list and 2 the district list. Any other value, 0 and 3
// included, gives the boiler list.
TCatalogue CoolingOptions(int heatGeneration) {
    switch (heatGeneration) {
        case 1: return kCoolingHeatPump;
        case 2: return kCoolingDistrict;
        default: return kCoolingBoiler;
    }
}
TCatalogue SolarWaterHeaterOptions() { return kSolarWaterHeater; }
TCatalogue PhotovoltaicOptions() { return kPhotovoltaic; }

namespace {
// Lists the lists that accept a value of one's own, in the order OwnValueLists hands them out.
constexpr std::array<TOwnValueList, 6> kOwnValueLists{TOwnValueList::RcGevel,   TOwnValueList::RcVloer,
                                                      TOwnValueList::RcDak,     TOwnValueList::Beglazing,
                                                      TOwnValueList::WTWRendement, TOwnValueList::PV};
}  // namespace

std::span<const TOwnValueList> OwnValueLists() { return kOwnValueLists; }

// The static table is built on first call. The enumerator's value is used directly as the row
// index, so the rows must follow the enumerator order RcGevel through PV. In each row the number
// after the format string equals the format's decimal places.
const TOwnValueInfo& OwnValueInfo(TOwnValueList list) {
    static const TOwnValueInfo kInfo[] = {
        {kRc, TKey::RcGevelIdx, TKey::RcGevelValue, "%4.1f", 1, "R<sub>c</sub> gevel", 3.5, 12.0, 0.5, "m²·K/W"},
        {kRc, TKey::RcVloerIdx, TKey::RcVloerValue, "%4.1f", 1, "R<sub>c</sub> vloer", 3.5, 12.0, 0.5, "m²·K/W"},
        {kRc, TKey::RcDakIdx, TKey::RcDakValue, "%4.1f", 1, "R<sub>c</sub> dak", 3.5, 12.0, 0.5, "m²·K/W"},
        {kWindowU, TKey::BeglazingIdx, TKey::BeglazingValue, "%4.1f", 1, "U<sub>w</sub> ramen", 0.6, 2.2, 0.2, "W/m²·K"},
        {kHeatRecovery, TKey::VentRedementIdx, TKey::VentRedementValue, "%4.2f", 2, "Rendement invoer", 0.4, 1.0, 0.05, ""},
        {kPhotovoltaic, TKey::PVSysteemIdx, TKey::PVSysteemValue, "%4.1f", 1, "PV invoer", 5.0, 50.0, 5.0, "m²"},
    };
    return kInfo[static_cast<int>(list)];
}

}  // namespace ravelo
