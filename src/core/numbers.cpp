#include "core/numbers.h"

#include <charconv>
#include <cmath>

namespace ravelo {

bool IsGelijk(double a, double b, double eps) { return std::fabs(a - b) <= std::fabs(eps); }

bool IsNul(double x) { return IsGelijk(x, 0.0, NulTolerantie); }

// Locale-free, so a decimal comma elsewhere in the process cannot change a result.
double ThroughText(double x) {
    if (!std::isfinite(x)) return x;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
    double value = x;
    std::from_chars(buffer, written.ptr, value);
    return value;
}

double AfrondenDecimalen(double x, int decimals) {
    const double factor = std::pow(10.0, decimals);
    // std::nearbyint in the default rounding mode takes halves to the even neighbour.
    // + 0.0: a figure that rounds to nothing is 0, never "-0" (in JSON, or "-0.00" on screen).
    return std::nearbyint(ThroughText(x * factor)) / factor + 0.0;
}

}  // namespace ravelo
