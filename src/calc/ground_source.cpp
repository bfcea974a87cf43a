#include "calc/ground_source.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenBronRegeneratie(TProjectData& /*project*/) {}

}  // namespace ravelo
