#include "calc/heat_balance.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenBenuttingsfactoren(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenWarmtebehoefte(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenKoudebehoefte(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenBehoefteAandelen(TProjectData& /*project*/) {}

}  // namespace ravelo
