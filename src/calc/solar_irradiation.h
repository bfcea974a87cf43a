#pragma once
// Monthly solar irradiation on a tilted plane and the obstruction factors of a surface.

namespace ravelo {

class TBelemmeringsData;

// Mean irradiation in W/m² in month 1..12 on a plane with the given tilt (0 facing up, 90
// vertical, 180 facing down) and orientation (ordinal of TOrientatie). Between the tabulated
// tilts the value is interpolated linearly; a tilt outside 0..180, a month outside 1..12 or an
// unknown orientation gives 0.
double BepaalIsol(int maand, int helling, int orientatie);

// Tilt class of the obstruction tables: 0 vertical, 6 facing up, 12 facing down; 0 outside 0..180.
int HellingKlasse(int helling);
// Class of a height ratio of an overhang or an obstruction opposite.
int HoogteKlasse(double hb);
// Class of the side obstructions from the ratios of the left and the right one.
int ZijKlasse(double bbLinks, double bbRechts);

// Row `orientatie`, column `klasse` of the obstruction table for minimal obstruction in the heating
// season; 0 for a cell outside the table.
double ObsMinimaalH(int orientatie, int klasse);

struct Belemmeringsfactoren {
    double H = 0;   // heating season
    double C = 0;   // cooling season
    double An = 0;  // whole year
};

// The three obstruction factors of a surface with this tilt and orientation, from the type and
// the obstruction elements.
Belemmeringsfactoren BerekenBelemmering(const TBelemmeringsData& belemmering, int helling, int orientatie);

// Writes the factors that the owner of the obstruction data uses (a part of a partition, a PV
// system or a solar collector) and leaves the others alone. Callers skip it for own values.
void BepaalBelemmering(TBelemmeringsData& belemmering, int helling, int orientatie);

}  // namespace ravelo
