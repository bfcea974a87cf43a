#pragma once
// Calculation types of a project and the use-function types of its calculation zones.

#include "core/enum_info.h"

namespace ravelo {

RAVELO_ENUM(TEPBerekeningsType, ebWoning_0, ebWoongebouw_1, ebCombinatie_2, ebUtiliteit_3, ebWoonwagen_4,
            ebWoonLogie_5)

RAVELO_ENUM(TGebrFuncEnum, gfWoning_0, gfWoongebouw_1, gfBijeenKinder_2, gfBijeenOverig_3, gfKantoor_4, gfCel_5,
            gfZorgMetBed_6, gfZorgZonderBed_7, gfLogiesInGebouw_8, gfSportMatig_9, gfSportNietMatig_10,
            gfOnderwijs_11, gfWinkel_12, gfGemeenschappelijk_13, gfOverig_14, gfLogiesNietInGebouw_15,
            gfWoonwagen_16)

constexpr int kGebrFuncCount = 17;

// Dwellings, residential buildings, lodging not in a building and caravans.
constexpr bool IsWoonfunctie(TGebrFuncEnum gf) {
    return gf == gfWoning_0 || gf == gfWoongebouw_1 || gf == gfLogiesNietInGebouw_15 || gf == gfWoonwagen_16;
}

// Common spaces and "other": functions that belong to no particular user.
constexpr bool IsAlgemeneFunctie(TGebrFuncEnum gf) { return gf == gfGemeenschappelijk_13 || gf == gfOverig_14; }

}  // namespace ravelo
