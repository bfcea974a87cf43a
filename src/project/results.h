#pragma once
// What a calculated package shows: EPC, CO2 and energy per post and per carrier, as the result
// grid and the energy panes present them.

#include <array>
#include <string_view>

#include "core/value_sets.h"

namespace ravelo {

class TProjectData;

// kg CO2 per MJ delivered, in carrier order.
inline constexpr std::array<double, kEnergiedragerCount> kCO2PerMJ{0.1569, 0.0506, 0.0877, 0.0, 0.0877, 0.0877};
inline constexpr std::array<std::string_view, kEnergiedragerCount> kCarrierNames{
    "elektriciteit", "aardgas", "stookolie", "hout, biomassa", "externe warmte", "externe koude"};

// Posts of the energy tables at system level, in their order.
enum TEnergyPost { epVerwarming, epWarmTapwater, epKoeling, epZomercomfort, epVentilatoren, epVerlichting, kEnergyPostCount };
inline constexpr std::array<std::string_view, kEnergyPostCount> kEnergyPostNames{
    "Verwarming", "Warm tapwater", "Koeling", "Zomercomfort", "Ventilatoren", "Verlichting"};
using TCarrierValues = std::array<double, kEnergiedragerCount>;

struct TPackageResult {
    double EPC = 0;
    double CO2 = 0;  // kg; shown as a whole number, halves to even
    // Primary energy per post in MJ, auxiliary energy included.
    double Verwarming = 0, WarmTapwater = 0, Koeling = 0, Zomercomfort = 0, Ventilatoren = 0, Verlichting = 0;
    double PV = 0;         // produced electricity, negative
    double Totaal = 0;     // all posts
    double Afgenomen = 0;  // delivered
    double EPtot = 0, EPadmTot = 0;
    TCarrierValues Geleverd{};  // MJ delivered per carrier
    // MJ per post and carrier at system level; auxiliary energy counts as electricity, and so do
    // the posts without a carrier split.
    std::array<TCarrierValues, kEnergyPostCount> PerDrager{};
    TCarrierValues Gebruikt{};  // MJ used per carrier, own production not deducted
    double Productie = 0;       // MJ own electricity production counted against use, negative
};

// Reads the results of the last calculation of the package; calculates nothing.
TPackageResult PackageResult(const TProjectData& package);

}  // namespace ravelo
