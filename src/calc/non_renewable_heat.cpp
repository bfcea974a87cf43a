#include "calc/non_renewable_heat.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenNietHernieuwbaarVerwarming(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenNietHernieuwbaarTapwater(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenNietHernieuwbaarKoeling(TProjectData& /*project*/) {}

}  // namespace ravelo
