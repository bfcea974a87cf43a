#include "calc/lookup_tables.h"

#include <array>
#include <span>

#include "calc/numeric.h"

namespace ravelo {

namespace {

struct WkkRij {
    double t, e, tlt, t2006, e2006;
};

// Rows in the order of TElektrVermogen.
constexpr std::array<WkkRij, 8> WkkTabel = {{
    {0.0, 0.0, 0.86, 0.86, 0.05},    // up to 2 kW
    {0.0, 0.0, 0.83, 0.83, 0.1},     // up to 2 kW, HRe
    {0.57, 0.26, 0.57, 0.55, 0.28},  // 2 to 20 kW
    {0.54, 0.27, 0.51, 0.49, 0.3},   // 20 to 60 kW
    {0.5, 0.32, 0.52, 0.5, 0.32},    // 200 to 500 kW
    {0.44, 0.35, 0.46, 0.44, 0.35},  // 500 to 1000 kW
    {0.4, 0.36, 0.41, 0.39, 0.37},   // 1 to 25 MW
    {0.54, 0.27, 0.51, 0.49, 0.3},   // 60 to 200 kW
}};

bool IsWkkKlasse(int klasse) { return klasse >= 0 && klasse < static_cast<int>(WkkTabel.size()); }

// Piecewise linear through (breakpoints[i], values[i]), constant beyond both ends. A q on an
// inner breakpoint falls in the interval that starts there.
double Stuksgewijs(std::span<const double> breakpoints, std::span<const double> values, double q) {
    if (q <= breakpoints.front()) return values.front();
    if (q >= breakpoints.back()) return values.back();
    std::size_t i = 0;
    while (i + 2 < breakpoints.size() && q >= breakpoints[i + 1]) ++i;
    return Interpoleer(breakpoints[i], values[i], breakpoints[i + 1], values[i + 1], q);
}

constexpr std::array<double, 5> CwABreekpunten = {2000, 6500, 9000, 11500, 14000};
// CW classes 2, 3 and 4.
constexpr std::array<std::array<double, 5>, 3> CwATabel = {{
    {0.72, 0.9, 1.0, 1.0, 1.0},
    {0.72, 0.85, 0.925, 1.0, 1.0},
    {0.68, 0.8, 0.867, 0.933, 1.0},
}};

constexpr std::array<double, 4> CwBBreekpunten = {6500, 9000, 11500, 14000};
// CW classes 1 to 4.
constexpr std::array<std::array<double, 4>, 4> CwBTabel = {{
    {1.0, 0.0, 0.0, 0.0},
    {0.6, 1.0, 0.0, 0.0},
    {0.49, 0.81, 1.0, 0.0},
    {0.45, 0.75, 0.92, 1.0},
}};

}  // namespace

double WkkRendementEl(int klasse, bool na2006) {
    if (!IsWkkKlasse(klasse)) return 0.0;
    const WkkRij& rij = WkkTabel[klasse];
    return na2006 ? rij.e2006 : rij.e;
}

double WkkRendementTh(int klasse, bool na2006, bool lt) {
    if (!IsWkkKlasse(klasse)) return 0.0;
    const WkkRij& rij = WkkTabel[klasse];
    if (!na2006) return rij.t;
    return lt ? rij.tlt : rij.t2006;
}

int CollectorKlasse(double a) {
    if (a >= 2.0 && a < 10.0) return static_cast<int>(a) - 1;
    if (a == 10.0) return 9;
    return 0;
}

int BehoefteKlasse(double q) {
    if (!(q >= 8000.0)) return 0;
    if (q >= 28000.0) return 11;
    return 1 + static_cast<int>((q - 8000.0) / 2000.0);
}

double CwFactorA(int klasse, double q) {
    if (klasse < 2 || klasse > 4) return 1.0;
    return Stuksgewijs(CwABreekpunten, CwATabel[klasse - 2], q);
}

double CwFactorB(int klasse, double q) {
    if (klasse < 1 || klasse > 4) return 1.0;
    return Stuksgewijs(CwBBreekpunten, CwBTabel[klasse - 1], q);
}

}  // namespace ravelo
