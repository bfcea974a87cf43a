#pragma once
// The enumerations of lighting and solar systems, apart from the classes so that a header can name
// them without pulling in the model.

#include "core/enum_info.h"

namespace ravelo {

RAVELO_ENUM(TRegVerl, rvVeeg_0, rvVertrek_1, rvCentraal_2, rvVeegDagl_3, rvDagl_4, rvVertrGevZone_5, rvKwalVerkl_6)
RAVELO_ENUM(TZonnecollector, zcTapw_0, zcVerw_1, zcCombi_2, zcGeen_3)
RAVELO_ENUM(TZonnecolVoorNaVerw, zvVoor_0, zvNaGas_1, zvNaElektr_2)
RAVELO_ENUM(TZonnecolWarmteOpslag, woVerwarmd_0, woOnverwarmd_1, woBuiten_2)
RAVELO_ENUM(TCollectortype, ctPlaatGeenAfdekking_0, ctPlaatGlasKunstNietSpectraal_1, ctPlaatGlasKunstWelSpectraal_2,
            ctVacuumbuis_3, ctKwaliteit_4)
RAVELO_ENUM(TVermogenCollectorpomp, vcGeenPomp_0, vcForfaitair_1, vcEigenWaarden_2)
RAVELO_ENUM(TBouwintegratieType, biNietGeventileerd_0, biMatigGeventileerd_1, biSterkGeventileerd_2, biKwalVerkl_3)
RAVELO_ENUM(TPaneelType, ptMonokristalijn_0, ptMultikristalijn_1, ptAmorfEnkelvJunctie_2, ptAmorfMultiJunctie_3,
            ptKoperGallium_4, ptCadmium_5, ptKwalVerkl_6)

}  // namespace ravelo
