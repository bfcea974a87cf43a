/*
 * Declares, through the RAVELO_ENUM macro, every enumeration the hot tap water model uses, one
 * list per type.
 */
#pragma once
// The enumerations of hot tap water systems, apart from the classes so that a header can name them
// without pulling in the model.

#include "core/enum_info.h"

namespace ravelo {

// In each list the numeric suffix of an enumerator equals its position, starting at 0. The four
// values here are the ones the appliance classes return from ToestelSoort. The model's in-class
// defaults mostly pick the _0 entry; tiHR107_3 and ciHR107_3 are the exceptions among these types.
RAVELO_ENUM(TTapwToestelSoort, tsIndvDir_0, tsIndvIndir_1, tsCollDir_2, tsCollIndir_3)
RAVELO_ENUM(TTapwToestelType, ttKleinerDan70_0, ttWarmWaterCW_1, ttKeukengeiser_2, ttWarmWaterHRww_3, ttCombiCW_4,
            ttCombiHRCW_5, ttCombiHRww_6, ttMicroWKK_7, ttElektroboiler_8, ttWarmtepompRetourlucht_9,
            ttWarmtepompRetourluchtBijlA_10, ttCombiWarmtepomp_11, ttKwalVerkl_12, ttZonneboilerHottop_13)
RAVELO_ENUM(TTapwIndirectToestelType, tiConventioneel_0, tiVR_1, tiHR100Of104_2, tiHR107_3, tiKwalVerkl_4,
            tiElektrBijZonneboiler_5)
RAVELO_ENUM(TTapwDirectCollectiefToestelType, cdGasboiler_0, cdElektroboiler_1, cdKwalVerkl_2)
RAVELO_ENUM(TTapwIndirectCollectiefToestelType, ciConventioneel_0, ciVR_1, ciHR100Of104_2, ciHR107_3, ciWKK_4,
            ciExterneWarmte_5, ciKwalVerkl_6)
RAVELO_ENUM(TTapwTypeAdditioneelToestel, taGeen_0, taSerieGas_1, taWarmtewisselaar_2)
RAVELO_ENUM(TCWklasse, cwAanrecht_0, cwKlasse1_1, cwKlasse2_2, cwKlasse3_3, cwKlasse4_4)
RAVELO_ENUM(TWoonTapw, wtBeide_0, wtKeuken_1, wtBadk_2)
RAVELO_ENUM(TLengteUittap, lu0tot2_0, lu2tot4_1, lu4tot6_2, lu6tot8_3, lu8tot10_4, lu10tot12_5, lu12tot14_6,
            lu14ofMeer_7)
RAVELO_ENUM(TDin, dinKleinerDan8_0, dinKleinerDan10_1, dinGroterDan10_2)
RAVELO_ENUM(TTypeDWTW, tdKoudepoortEnInlaat_0, tdKoudepoort_1, tdInlaat_2, tdCollectief_3)
RAVELO_ENUM(TIsolatieLeidingenDistrSys, ilGeen_0, ilmin10mm_1, ilmin20mm_2)
RAVELO_ENUM(TIsolatieVoorraadvat, ivGeen_0, iv1cm_1, iv2cm_2, iv3cm_3)
RAVELO_ENUM(TIsolatieIndirVatSys, iiGeen_0, iiMin1cm_1, iiMin2cm_2)
RAVELO_ENUM(TDistrTapw, dtForfaitair_0, dtEenvoudig_1, dtUitgebreid_2)

}  // namespace ravelo
