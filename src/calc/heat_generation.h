#pragma once
// Generator efficiencies and energy use for space heating.

namespace ravelo {

class TProjectData;

void RekenOpwekkingVerwarming(TProjectData& project);

}  // namespace ravelo
