#include "calc/heat_generation.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenOpwekkingVerwarming(TProjectData& /*project*/) {}

}  // namespace ravelo
