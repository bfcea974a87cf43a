#include "calc/tap_water.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenTapwaterBehoefte(TProjectData& /*project*/) {}

}  // namespace ravelo
