#pragma once
// Electricity yield of photovoltaic panels.

namespace ravelo {

class TProjectData;

void RekenPV(TProjectData& project);

// Correction of the yield for an obstruction factor on an annual basis.
double BelemmeringsCorrectiePV(double fShObAn);

}  // namespace ravelo
