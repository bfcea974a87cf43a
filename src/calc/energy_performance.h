#pragma once
// Primary energy, the energy performance coefficient and the project totals.

namespace ravelo {

class TProjectData;

// Own use of own production counts up to 300 000 kWh.
constexpr double kMaxEigenGebruik = 1080000.0;

void RekenEnergiePrestatie(TProjectData& project);

// The EPC a primary energy would give the calculated project, before rounding up to the cent.
double OnafgerondeEPC(const TProjectData& project, double EPTot);

}  // namespace ravelo
