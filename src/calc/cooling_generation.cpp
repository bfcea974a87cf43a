#include "calc/cooling_generation.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenOpwekkingKoeling(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenHulpenergieKoeling(TProjectData& /*project*/) {}

}  // namespace ravelo
