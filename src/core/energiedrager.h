#pragma once
// The energy carriers, always in this order.

#include "core/enum_info.h"

namespace ravelo {

RAVELO_ENUM(TEnergiedrager, edElektr_0, edGas_1, edStookolie_2, edHout_3, edExterneWarmte_4, edExterneKoude_5)

constexpr int kEnergiedragerCount = 6;

}  // namespace ravelo
