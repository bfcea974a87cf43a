#pragma once
// Regeneration factor of ground-source heat pumps.

namespace ravelo {

class TProjectData;

void RekenBronRegeneratie(TProjectData& project);

}  // namespace ravelo
