#pragma once
// Solar gains through the envelope and sunspaces; part of RekenTransmissie.

namespace ravelo {

class TProjectData;

// Monthly solar gains of the unheated spaces, the sunspaces and the calculation zones. Reads the
// sunspaces' heat transfer to outside (HueVerw) of this calculation.
void RekenZonnewinsten(TProjectData& project);

// Share of the time that a sun shading is down, by tilt (degrees) and orientation (ordinal of
// TOrientatie); 0 for a tilt below 0 or from 180 on, and for an unknown orientation.
double Zonweringsfractie(int helling, int orientatie, bool automatisch);

// Utilisation factor of a sunspace's solar gain for the zone behind it, from the ratio of that
// gain to the heat the zone would lose through the sunspace.
double SerreBenuttingsfactor(double gamma);

}  // namespace ravelo
