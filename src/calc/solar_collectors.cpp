#include "calc/solar_collectors.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenZonnecollectoren(TProjectData& /*project*/) {}

}  // namespace ravelo
