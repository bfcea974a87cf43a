#pragma once
// A terraced house of 124.3 m² with balanced ventilation: the shared fixture of the calculation
// tests and the benchmark.
//
// One climate zone with one calculation zone (one use function gfWoning_0, Ag 124.3), built in
// 2015, facing north; seven partitions:
//   0 ground floor   bgKruipruimte_10  opaque 46.2 m² Rc 3.5 Hkr 0.5; ground edge 10.8 m
//                                      (PsiGr 0.1, PsiE 0.2, Epsilon 0.001)
//   1 roof           bgBoven_8         opaque 60.8 m² Rc 3.5; window 1.4 m² U 1.8
//   2 front facade   bgNoord_0         opaque 20.8 m² Rc 3.5; window 8.0 m² U 1.8; door 2.4 m² U 2.0;
//                                      linear thermal bridge 10 m × 0.05 W/(m·K)
//   3 left facade    bgOost_2          opaque 0 m² Rc 3.5; window 0 m² U 1.8
//   4 rear facade    bgZuid_4          opaque 16.4 m² Rc 3.5; window 14.8 m² U 1.8
//   5 right facade   bgWest_6          opaque 0 m² Rc 3.5; window 0 m² U 1.8
//   6 floor above outside  bgOnder_9   opaque 0 m² Rc 0
// Every part faces the way its facade does (the floors north); the roof and its window slope 45°
// to the south. Windows have g 0.6 and the default frame fraction 0.25, the door g 0; every
// obstruction is the default one (minimal, floors full).
// Ventilation: variant 26 (D.2b2), heat recovery with a declared efficiency of 0.95, Frend 0.8,
// bypass 1.0, fan heat counted, supply ducts with air-tightness class B, maximum airing
// capacity, flat-rate installed flow. Building form btTussenKap_0, 9.7 × 5.4 × 10.5 m.
// Hot water: the zone takes all of it (124.3 m²) from the one individual system, a gas combi boiler
// HR-ww of CW class 4 with tap lines of at most 10 mm; no shower heat recovery, no collector.

#include <memory>

#include "model/envelope.h"

namespace ravelo {

class TProjectData;

// Building blocks of envelopes for the calculation tests: a partition added to an envelope, an
// opaque and a transparent part added to a partition.
TScheidingsConstructieData& Scheiding(TTransmissieData& t, TBegrenzing begrenzing);
TDichtDeel& Dicht(TScheidingsConstructieData& s, double a, double rc, double hkr = 0.0);
TTransparantDeel& Transparant(TScheidingsConstructieData& s, double a, double u);

std::unique_ptr<TProjectData> MaakTussenwoning(bool koudebruggenForfaitair);
// The same in a new, empty project (one of a project list).
void VulTussenwoning(TProjectData& project, bool koudebruggenForfaitair);

}  // namespace ravelo
