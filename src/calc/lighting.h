#pragma once
// Energy for lighting.

namespace ravelo {

class TProjectData;

void RekenVerlichting(TProjectData& project);

}  // namespace ravelo
