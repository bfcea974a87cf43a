#include "calc/numeric.h"

#include <algorithm>
#include <cmath>

namespace ravelo {

bool IsGroter(double a, double b, double eps) { return !IsGelijk(a, b, eps) && a > b; }

bool IsDuidelijkGroter(double a, double b) { return a - 4e-9 > b; }

double GewogenGemiddelde(std::span<const double> values, std::span<const double> weights) {
    const std::size_t n = std::min(values.size(), weights.size());
    double w = 0.0;
    for (std::size_t i = 0; i < n; ++i) w += weights[i];
    if (IsNul(w)) return 0.0;
    double result = 0.0;
    for (std::size_t i = 0; i < n; ++i) result += values[i] * weights[i] / w;
    return result;
}

double Interpoleer(double x1, double y1, double x2, double y2, double x) {
    if (IsNul(x2 - x1)) return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double PrimaireEnergieFactor(int carrier, bool nvn) {
    switch (carrier) {
        case 0: return 2.56;                  // electricity
        case 1: case 2: case 3: return 1.0;   // gas, oil, wood
        case 4: return nvn ? 1.0 : 0.9;       // external heat
        case 5: return 0.833;                 // external cold
        default: return 0.0;
    }
}

double AfrondenBoven(double x) {
    const double n = std::trunc(x);
    return (x - n <= 0.001) ? n : n + 1.0;
}

double AfrondenHonderdtal(double x) {
    const double n = std::trunc(x);
    const double rest = std::fmod(n, 100.0);
    return rest == 0.0 ? n : n - rest + 100.0;
}

double AfrondenCentBoven(double x) {
    // Through text as well, or an exact 0.07 would count as 7.000000000000001 cents and go up.
    const double q = ThroughText(x / 0.01);
    const double n = std::trunc(q);
    // Dividing the whole cents gives the double nearest the decimal (57 * 0.01 would not).
    // + 0.0: an EPC just below zero rounds to 0, not to "-0".
    return ((q - n > 0.0) ? n + 1.0 : n) / 100.0 + 0.0;
}

int AfrondenVijftal(int n) { return n % 5 == 0 ? n : (n / 5) * 5; }

double AfkappenStap(double x, double step) {
    if (IsNul(step)) return 0.0;
    return std::trunc(ThroughText(x / step)) * step;
}

double AfrondenReeks(bool omhoog, double x) {
    if (!IsGroter(x, 0.0, NulTolerantie) || !std::isfinite(x)) return 0.0;
    // The mantissa is read through text as in AfkappenStap: 0.022 scales to 21.999999999999996,
    // which must still count as 22.
    int k = 0;
    int e = 0;
    while (std::trunc(ThroughText(x)) < 10.0) {
        x *= 10.0;
        ++k;
    }
    while (std::trunc(ThroughText(x)) > 99.0) {
        x /= 10.0;
        ++e;
    }
    int n = static_cast<int>(std::trunc(ThroughText(x)));
    if (omhoog) {
        if (n <= 19) n += 1;
        else if (n <= 39) n += (n % 2 == 1) ? 1 : 2;
        else if (n <= 59) n += 4 - n % 4;
        else if (n <= 95) n += 5 - n % 5;
        else n = 100;
    } else {
        if (n <= 19) {
        } else if (n <= 39) n -= n % 2;
        else if (n <= 59) n -= n % 4;
        else n -= n % 5;
    }
    if (e > 0) return n * std::pow(10.0, e);
    if (k > 0) return n / std::pow(10.0, k);
    return n;
}

}  // namespace ravelo
