#pragma once
// Heat balance, utilisation factors and the net heating and cooling demand.

namespace ravelo {

class TProjectData;

void RekenBenuttingsfactoren(TProjectData& project);
void RekenWarmtebehoefte(TProjectData& project);
void RekenKoudebehoefte(TProjectData& project);
void RekenBehoefteAandelen(TProjectData& project);

// Share of the gains that heating can use, by the ratio of gains to losses `gamma` and the
// numerical parameter a = tauH / 15 + 1.
double WinstBenutting(double gamma, double a);
// Share of the losses that cooling can use, by the ratio of gains to losses `gamma` and
// a = tauC / 15 + 1.
double VerliesBenutting(double gamma, double a);

}  // namespace ravelo
