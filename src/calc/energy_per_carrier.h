#pragma once
// Delivered energy per carrier and the auxiliary energy totals.

namespace ravelo {

class TProjectData;

void RekenEnergieVerwarming(TProjectData& project);
void RekenEnergieKoeling(TProjectData& project);
void RekenEnergieTapwater(TProjectData& project);
void RekenEnergieOverig(TProjectData& project);
void RekenHulpenergieTotalen(TProjectData& project);

}  // namespace ravelo
