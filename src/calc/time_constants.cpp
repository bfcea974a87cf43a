#include "calc/time_constants.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenTijdconstanten(TProjectData& /*project*/) {}

// Not calculated yet: the results it owns keep their values.
void RekenReductiefactoren(TProjectData& /*project*/) {}

}  // namespace ravelo
