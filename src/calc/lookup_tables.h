#pragma once
// Fixed tables that the installation steps look up.

namespace ravelo {

// Combined heat and power efficiencies. `klasse` is the ordinal of TElektrVermogen; an unknown
// class gives 0.
double WkkRendementEl(int klasse, bool na2006);
double WkkRendementTh(int klasse, bool na2006, bool lt);

// Class 0..9 of a collector area in m² (only areas up to 10 m² have a class above 0).
int CollectorKlasse(double a);
// Class 0..11 of an annual hot-water demand in MJ.
int BehoefteKlasse(double q);

// Factors by CW class of a tap-water appliance and an annual amount q in MJ, interpolated between
// the breakpoints and constant outside them. `klasse` is the ordinal of TCWklasse; classes
// without a row (and unknown ordinals) give 1.
double CwFactorA(int klasse, double q);
double CwFactorB(int klasse, double q);

}  // namespace ravelo
