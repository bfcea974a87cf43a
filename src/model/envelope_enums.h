/*
 * Declares the envelope enumerations through the RAVELO_ENUM macro: eleven types in all, covering
 * boundaries, orientation, sun shading, glazing, frames, building type and floor mass. Every
 * enumerator ends in its zero-based position in the list, so code that compares or loops over
 * ordinals can read the order from the names.
 */
#pragma once
// The enumerations of the envelope, apart from the classes so that a header can name them without
// pulling in the model.

#include "core/enum_info.h"

namespace ravelo {

// TBegrenzing has 27 values. The first eight, at 0 to 7, are the compass directions in the same
// order as TOrientatie, so the two can be matched by ordinal. The other boundaries follow from 8
// up.
RAVELO_ENUM(TBegrenzing, bgNoord_0, bgNoordOost_1, bgOost_2, bgZuidOost_3, bgZuid_4, bgZuidWest_5, bgWest_6,
            bgNoordWest_7, bgBoven_8, bgOnder_9, bgKruipruimte_10, bgGrond_11, bgWater_12, bgSterkGeventileerd_13,
            bgAORboven_14, bgAORonder_15, bgAORgevel_16, bgAOSNoord_17, bgAOSNoordOost_18, bgAOSOost_19,
            bgAOSZuidOost_20, bgAOSZuid_21, bgAOSZuidWest_22, bgAOSWest_23, bgAOSNoordWest_24, bgAOSBoven_25,
            bgAOSOnder_26)
RAVELO_ENUM(TOrientatie, orNoord_0, orNoordOost_1, orOost_2, orZuidOost_3, orZuid_4, orZuidWest_5, orWest_6,
            orNoordWest_7)
RAVELO_ENUM(TZonwering, zwGeen_0, zwAutomatisch_1, zwHandmatig_2)
RAVELO_ENUM(TInvoerTypeFShOb, itVerkort_0, itUitgebreid_1, itEigenWaarden_2)
RAVELO_ENUM(TTypeBelemmering, tbAMinimaal_0, tbBConstanteHoogte_1, tbCOverstek_2, tbDZijbelemmering_3,
            tbEVolledig_4, tbMeestOngunstig_5, tbEigenWaarden_6)
RAVELO_ENUM(TTypeBeglazing, bgEnkel_0, bgDubbel_1, bgDriedubbel_2)
RAVELO_ENUM(TEmissieCoefficient, ec089_0, ecTm040_1, ecTm020_2, ecTm010_3, ecTm005_4)
RAVELO_ENUM(TSpouwvulling, svLucht_0, svArgon_1, svKrypton_2, svSF6_3)
RAVELO_ENUM(TTypeKozijn, tkHoutKunststof_0, tkMetaalThermischOnderbr_1, tkMetaalZonderThermOnderbr_2)
RAVELO_ENUM(TBouwtype, btTraditGemengdZwaar_0, btGemengdLicht_1, btHoutskelet_2)
RAVELO_ENUM(TMassaVloerconstr, mvMinderDan100_0, mv100tot400_1, mvMeerDan400_2, mvBetonkernActiv_3)

}  // namespace ravelo
