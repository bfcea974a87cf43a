#pragma once
// Emission and distribution of space heating.

namespace ravelo {

class TProjectData;

void RekenAfgifteVerwarming(TProjectData& project);

}  // namespace ravelo
