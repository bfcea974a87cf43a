#pragma once
// CO2 emission of a calculated package from its delivered energy per carrier.

#include <array>

namespace ravelo {

class TProjectData;

// kg CO2 per MJ, in carrier order: electricity, gas, fuel oil, wood, district heat, district cold.
inline constexpr std::array<double, 6> kCO2Factoren = {0.1569, 0.0506, 0.0877, 0.0, 0.0877, 0.0877};

// kg CO2, unrounded.
double CO2Emissie(const TProjectData& package);

}  // namespace ravelo
