#include "calc/humidification.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenBevochtiging(TProjectData& /*project*/) {}

}  // namespace ravelo
