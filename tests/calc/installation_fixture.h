#pragma once
// Small projects for the installation steps: the inputs that earlier steps would compute (net
// demand, loss areas, fan and lighting energy) are set by the test itself.

#include <array>
#include <memory>

namespace ravelo {

class TProjectData;
class TRekenzone;
class TMaandWaarden;

// A new project's default installations: one heating system with one gas boiler (HR107, inside
// the heated zone), one hot tap water system and one climate zone holding one calculation zone
// with one use function gfWoning_0 of `ag` m². New-build.
std::unique_ptr<TProjectData> MaakWoning(double ag);

TRekenzone& Rekenzone(TProjectData& project, int klimzone = 0, int rekenzone = 0);

// The twelve months as given and the year entry as their sum.
void ZetMaanden(TMaandWaarden& waarden, const std::array<double, 12>& maanden);

// System use, dwelling shares and the heating, energy and performance steps in chain order,
// without the reset: the hot-water, cooling and humidification steps are left out, so the
// test sets what they would give.
void RekenWarmteketen(TProjectData& project);

}  // namespace ravelo
