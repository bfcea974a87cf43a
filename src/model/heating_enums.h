/*
 * Declares, through the RAVELO_ENUM macro, the enumerations for system kinds, generator subtypes,
 * heat-pump sources, supply temperatures, electrical power classes, emitters, calculation methods,
 * cooling and humidification. Each enumerator carries its position in its list as a numeric suffix
 * counting from 0. This holds for every list here, TElektrVermogen included.
 */
#pragma once
// The enumerations of heating, cooling and humidification systems, apart from the classes so that
// a header can name them without pulling in the model.

#include "core/enum_info.h"

namespace ravelo {

// Code that orders these values follows list order rather than magnitude. One case is
// TTapwIndirectCollectiefToestel::ElVermKleinerDan60, which uses <= on TElektrVermogen. So
// ev60kWtot200kW_7 compares above ev1000kWtot25MW_6.
RAVELO_ENUM(TSoortVerwSysteem, svIndivCVsysteem_0, svCollectiefCVsysteem_1, svLokaalGasMetAfvoer_2,
            svLokaalGasZonderAfvoer_3, svDirecteLuchtverw_4, svLokaalCentraalElektr_5, svElektrWarmtepomp_6,
            svGasWarmtepomp_7, svMicroWKK_8, svWKK_9, svExterneWarmte_10, svKwalVerkl_11)
RAVELO_ENUM(TSubtypeVerwToestel, stConventioneel_0, stVR_1, stHR100_2, stHR104_3, stHR107_4)
RAVELO_ENUM(TBronWarmtePompWoon, bwwBodem_0, bwwGrondwater_1, bwwBuitenlucht_2)
RAVELO_ENUM(TBronWarmtePompUbouw, bwuBodem_0, bwuBuitenlucht_1, bwuRetourlucht_2, bwuGrondwAquifer_3,
            bwuOppervlaktewater_4)
RAVELO_ENUM(TAanvoertempWarmtePomp, atKleinerGelijk30_0, at30TotEnMet35_1, at35TotEnMet40_2, at40TotEnMet45_3,
            at45TotEnMet50_4, at50TotEnMet55_5)
// The 60-200 kW class came last, after the larger ones.
RAVELO_ENUM(TElektrVermogen, evKleinerGelijk2kW_0, evKleinerGelijk2kWHRe_1, ev2kWtot20kW_2, ev20kWtot60kW_3,
            ev200kWtot500kW_4, ev500kWtot1000kW_5, ev1000kWtot25MW_6, ev60kWtot200kW_7)
RAVELO_ENUM(TTypeKwaliteitsVerkl, tkWKK_0, tkElektrToestel_1, tkGasOfOlieToestel_2, tkLuchtWaterWarmtepomp_3,
            tkOverig_4)
RAVELO_ENUM(TTemperatuurNiveau, tnLT_0, tnHT_1)
RAVELO_ENUM(TLevering, vlWoon_0, vlUtiliteit_1, vlGeen_2, vlBeide_3)
RAVELO_ENUM(TAfgifteSysVerw, asLokaal_0, asRadBuitenwGrGelijk25_1, asRadBuitenwKleiner25_2,
            asRadBuitenrMetScherm_3, asRadBuitenrZonderScherm_4, asRadBinnenWandOfRaam_5,
            asVloerWandBuitenwGrGelijk25_6, asVloerWandBuitenwKleiner25_7, asVloerWandBinnenw_8, asLucht_9,
            asKwaliteit_10)
RAVELO_ENUM(TBerekeningsWijze, btForfaitair_0, btKwaliteit_1, btEigenWaarde_2)
RAVELO_ENUM(TSoortKoelSysteem, skCompressie_0, skAbsorptie_1, skKoudeopslag_2, skDauwpunt_3, skKwaliteit_4)
RAVELO_ENUM(TSubTypeKoelToestel, sskStandaard_0, sskVerdamping_1, sskLTKoudebron_2, sskExtWarmteAbs_3,
            sskWKKAbs_4, sskGasAbs_5)
RAVELO_ENUM(TBevType, bsElektr_0, bsStoomNietElektr_1, bsUltra_2, bsWater_3, bsKwalVerkl_4)

}  // namespace ravelo
