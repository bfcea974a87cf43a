/*
 * Enumerates ventilation system types, heat recovery, control, airtightness, façade and building
 * types, and fan settings. The number at the end of each value name equals the value's position in
 * its list.
 */
#pragma once
// The enumerations of ventilation systems and fans, apart from the classes so that a header can
// name them without pulling in the model.

#include "core/enum_info.h"

namespace ravelo {

// VentilatieSysteemVanVariant yields these values; vsX_Anders_4 comes only from variant 24, and
// numbers outside the table fall to vsA_NatToeNatAf_0.
RAVELO_ENUM(TVentilatieSysteem, vsA_NatToeNatAf_0, vsB_MechToeNatAf_1, vsC_NatToeMechAf_2, vsD_MechToeMechAf_3,
            vsX_Anders_4)
RAVELO_ENUM(TWarmteTerugWinning, wtwGeen_0, wtwKoudeLaden_1, wtwPlatenBuizen_2, wtwKruisstroom_3,
            wtwTweeElementen_4, wtwWarmteBuis_5, wtwRoterend_6, wtwEnthalpie_7, wtwTegenstroomAlu_8,
            wtwTegenstroomKunststof_9, wtwKwaliteit_10)
RAVELO_ENUM(TTerugRegeling, trGeen_0, tr80ProcTerugReg_1, tr20ProcRecirc_2, trKwaliteitTerugReg_3,
            trKwaliteitRecirc_4)
RAVELO_ENUM(TSpuiVoorz, svGeen_0, svVentRooster_1, svRaamOpen_2)
RAVELO_ENUM(TLuchtDichtheid, ldOnbekend_0, ldA_1, ldB_2, ldC_3, ldD_4)
RAVELO_ENUM(TGevelType, gtStandaard_0, gtVoorzetOpen_1, gtVoorzetDicht_2, gtVolgevel_3)
RAVELO_ENUM(TGebouwType, btTussenKap_0, btHoekKap_1, btVrijKap_2, btVrijHalfKap_3, btTussenPlat_4, btHoekPlat_5,
            btVrij_Plat_6, btAppStand_7, btAppStandHoek_8, btAppTop_9, btAppTopHoek_10, btAppBovLaag_11,
            btAppOnderstLaag_12, btAppTussenLaag_13, btAppGeheel_14, btAppTopKap_15, btAppTopHoekKap_16)
RAVELO_ENUM(TVentilatorReg, vrGeen_0, vrSmoorRegeling_1, vrWaaierSchoep_2, vrToerenRegeling_3, vrInlaatKlep_4)
RAVELO_ENUM(TVentilatorMotorkeuze, mkGelijkstroom_0, mkEenFaseWissel_1, mkDraaistroom_2)
RAVELO_ENUM(TVentilatorRekenType, rtPnomBekend_0, rtNelmForf_1, rtNelmWerk_2)

}  // namespace ravelo
