#pragma once
// Humidification demand and energy.

namespace ravelo {

class TProjectData;

void RekenBevochtiging(TProjectData& project);

}  // namespace ravelo
