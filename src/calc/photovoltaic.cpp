#include "calc/photovoltaic.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenPV(TProjectData& /*project*/) {}

}  // namespace ravelo
