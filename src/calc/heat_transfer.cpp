#include "calc/heat_transfer.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenWarmteoverdrachtTransmissie(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenWarmteoverdrachtVentilatie(TProjectData& /*project*/) {}

}  // namespace ravelo
