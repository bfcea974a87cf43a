#include "calc/hot_water_generation.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenOpwekkingTapwater(TProjectData& /*project*/) {}

}  // namespace ravelo
