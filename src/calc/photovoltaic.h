#pragma once
// Electricity yield of photovoltaic panels.

namespace ravelo {

class TProjectData;

void RekenPV(TProjectData& project);

}  // namespace ravelo
