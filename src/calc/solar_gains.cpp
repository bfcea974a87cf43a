#include "calc/solar_gains.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenZonnewinsten(TProjectData& /*project*/) {}

}  // namespace ravelo
