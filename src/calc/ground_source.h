#pragma once
// Regeneration factor of ground-source heat pumps.

namespace ravelo {

class TProjectData;

// The factors regeneration can give a ground loop, lowest and highest.
constexpr double kBodemFactorLaag = 1.0;
constexpr double kBodemFactorHoog = 1.04;

void RekenBronRegeneratie(TProjectData& project);

}  // namespace ravelo
