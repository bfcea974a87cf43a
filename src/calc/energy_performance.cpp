#include "calc/energy_performance.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenEnergiePrestatie(TProjectData& /*project*/) {}

}  // namespace ravelo
