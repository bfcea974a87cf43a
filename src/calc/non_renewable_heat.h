#pragma once
// Heat per system that generators must supply after solar contributions.

namespace ravelo {

class TProjectData;

void RekenNietHernieuwbaarVerwarming(TProjectData& project);
void RekenNietHernieuwbaarTapwater(TProjectData& project);
void RekenNietHernieuwbaarKoeling(TProjectData& project);

}  // namespace ravelo
