#include "calc/internal_heat.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenInterneWarmte(TProjectData& /*project*/) {}

}  // namespace ravelo
