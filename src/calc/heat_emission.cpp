#include "calc/heat_emission.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenAfgifteVerwarming(TProjectData& /*project*/) {}

}  // namespace ravelo
