#include "calc/fans.h"

namespace ravelo {

// Not calculated yet: the results it owns keep their values.
void RekenVentilatoren(TProjectData& /*project*/) {}

}  // namespace ravelo
