#pragma once
// Heating and cooling setpoints per calculation zone, and the setpoint correction of dwellings
// by their specific heat loss.

namespace ravelo {

class TProjectData;

void RekenSetpointTemperaturen(TProjectData& project);
// Needs the heat transfer coefficients of February.
void RekenSetpointTemperaturenB(TProjectData& project);

}  // namespace ravelo
