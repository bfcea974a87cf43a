#pragma once
// The enumerations of climate and calculation zones, apart from the classes so that a header can
// name them without pulling in the model.

#include "core/enum_info.h"

namespace ravelo {

RAVELO_ENUM(TWarmteKoudeTransport, wktWater_0, wktWaterEnLucht_1, wktLucht_2, wktLokaal_3, wktMengenLucht_4)

}  // namespace ravelo
