#pragma once
// Generator efficiencies and energy use for hot tap water.

namespace ravelo {

class TProjectData;

void RekenOpwekkingTapwater(TProjectData& project);

}  // namespace ravelo
