#pragma once
// Primary energy, the energy performance coefficient and the project totals.

namespace ravelo {

class TProjectData;

void RekenEnergiePrestatie(TProjectData& project);

// The EPC a primary energy would give the calculated project, before rounding up to the cent.
double OnafgerondeEPC(const TProjectData& project, double EPTot);

}  // namespace ravelo
