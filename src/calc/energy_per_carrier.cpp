#include "calc/energy_per_carrier.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenEnergieVerwarming(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenEnergieKoeling(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenEnergieTapwater(TProjectData& /*project*/) {}

// Has no effect; it holds its place in the chain.
void RekenEnergieOverig(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenHulpenergieTotalen(TProjectData& /*project*/) {}

}  // namespace ravelo
