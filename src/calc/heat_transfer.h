#pragma once
// Monthly heat transfer by transmission and ventilation.

namespace ravelo {

class TProjectData;

void RekenWarmteoverdrachtTransmissie(TProjectData& project);
void RekenWarmteoverdrachtVentilatie(TProjectData& project);

}  // namespace ravelo
