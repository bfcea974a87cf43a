#pragma once
// Solar gains through the envelope and sunspaces; part of RekenTransmissie.

namespace ravelo {

class TProjectData;

void RekenZonnewinsten(TProjectData& project);

}  // namespace ravelo
