#pragma once
// Emission and distribution of cold.

namespace ravelo {

class TProjectData;

void RekenAfgifteKoeling(TProjectData& project);

}  // namespace ravelo
