#pragma once
// Generator efficiencies, energy use and auxiliary energy for cooling.

namespace ravelo {

class TProjectData;

void RekenOpwekkingKoeling(TProjectData& project);
void RekenHulpenergieKoeling(TProjectData& project);

}  // namespace ravelo
