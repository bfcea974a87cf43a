#pragma once
// Primary energy, the energy performance coefficient and the project totals.

namespace ravelo {

class TProjectData;

void RekenEnergiePrestatie(TProjectData& project);

}  // namespace ravelo
