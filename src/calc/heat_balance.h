#pragma once
// Heat balance, utilisation factors and the net heating and cooling demand.

namespace ravelo {

class TProjectData;

void RekenBenuttingsfactoren(TProjectData& project);
void RekenWarmtebehoefte(TProjectData& project);
void RekenKoudebehoefte(TProjectData& project);
void RekenBehoefteAandelen(TProjectData& project);

}  // namespace ravelo
