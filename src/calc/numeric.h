#pragma once
// Comparisons, means, interpolation and the rounding rules that every calculation step shares.
// All functions are pure.

#include <span>

#include "core/numbers.h"

namespace ravelo {

bool IsGroter(double a, double b, double eps);
// a exceeds b by more than 4e-9.
bool IsDuidelijkGroter(double a, double b);

// Sum of values[i] * weights[i] / W with W the sum of the weights; 0 when W is zero.
// Lists of unequal length are read up to the shorter one.
double GewogenGemiddelde(std::span<const double> values, std::span<const double> weights);

// Straight line through (x1, y1) and (x2, y2) at x, unclamped; y1 when x1 and x2 coincide.
double Interpoleer(double x1, double y1, double x2, double y2, double x);

// Primary-energy factor of a carrier; `carrier` is the ordinal of TEnergiedrager, `nvn` is
// BerekeningNVN7125 of the project. Unknown carriers give 0.
double PrimaireEnergieFactor(int carrier, bool nvn);

// Up to the next whole number, unless the fraction is at most 0.001.
double AfrondenBoven(double x);
// The whole part of x up to a multiple of 100.
double AfrondenHonderdtal(double x);
// Up to the next whole cent.
double AfrondenCentBoven(double x);
// Down to a multiple of 5 (toward zero).
int AfrondenVijftal(int n);
// Down (toward zero) to a multiple of `step`. The quotient passes through its 15-digit decimal
// text so that 0.3 / 0.05 counts as 6 and not as 5.99999...
double AfkappenStap(double x, double step);
// Onto the preferred series 10-11-...-19, 20-22-...-38, 40-44-...-56, 60-65-...-95 (times a
// power of ten). `omhoog` moves to the next grid value above the two-digit mantissa, otherwise
// down onto the grid. Not positive (or not finite) gives 0.
double AfrondenReeks(bool omhoog, double x);

}  // namespace ravelo
