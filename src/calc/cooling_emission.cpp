#include "calc/cooling_emission.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenAfgifteKoeling(TProjectData& /*project*/) {}

}  // namespace ravelo
