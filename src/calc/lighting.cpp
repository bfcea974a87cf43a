#include "calc/lighting.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenVerlichting(TProjectData& /*project*/) {}

}  // namespace ravelo
