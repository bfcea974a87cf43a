#pragma once
// Hot tap water demand, emission and distribution per tap-water system and zone.

namespace ravelo {

class TProjectData;

void RekenTapwaterBehoefte(TProjectData& project);

}  // namespace ravelo
