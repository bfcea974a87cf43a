#pragma once
// The zero tolerance and the rounding that model and calculation share, so that a derived value
// of the model and the calculation that reads it agree.

namespace ravelo {

// Tolerance of every zero test.
inline constexpr double NulTolerantie = 1e-10;

bool IsGelijk(double a, double b, double eps);
bool IsNul(double x);

// The double as it reads when written with 15 significant digits: 5.999999999999999 becomes 6.
double ThroughText(double x);

// To `decimals` decimals, halves to the even neighbour.
double AfrondenDecimalen(double x, int decimals);

}  // namespace ravelo
