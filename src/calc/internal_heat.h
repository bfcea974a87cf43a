#pragma once
// Internal heat gains.

namespace ravelo {

class TProjectData;

void RekenInterneWarmte(TProjectData& project);

}  // namespace ravelo
