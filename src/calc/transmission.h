#pragma once
// Transmission heat transfer coefficients of partitions, zones, unheated spaces and sunspaces,
// the U-values of opaque parts and the loss area.

namespace ravelo {

class TProjectData;

void RekenTransmissie(TProjectData& project);

// U of an opaque part from its thermal resistance, rounded to 2 decimals (halves to even).
// `begrenzing` is the ordinal of TBegrenzing; `hkr` counts only towards a crawl space.
double UDichtDeel(int begrenzing, double rc, double hkr, bool forfaitair);

// Ground correction, month 1..12: (setpoint - 10) / (setpoint - Te) with the heating setpoint in
// the heating months and the cooling setpoint in summer; 0 when the setpoint equals Te.
double GrondCorrectieSetpoint(double tIntSetH, double tIntSetC, int maand);
// The same for unheated spaces: 5 / (20 - Te) in the heating months, 7 / (24 - Te) in summer.
double GrondCorrectieVast(int maand);

}  // namespace ravelo
