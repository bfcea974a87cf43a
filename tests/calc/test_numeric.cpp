/*
 * Checks the numeric helpers the calculation rests on: tolerance comparisons, weighted mean,
 * linear interpolation, primary energy factors per carrier, the rounding functions, the month
 * climate tables and the lookup tables for CHP efficiency, collector and demand classes and the Cw
 * factors. Every test is a table of inputs with expected outputs, so a new edge case is one more
 * row. Many rounding rows sit where a decimal has no exact double, because that is where a change
 * in how a quotient is formed shows up first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calc/climate.h"
#include "calc/lookup_tables.h"
#include "calc/numeric.h"

namespace ravelo {
namespace {

// IsNul accepts up to 1e-10 either side. IsGroter is true only when the excess is beyond the
// tolerance. The fixed margin of IsDuidelijkGroter lies between 3e-9 and 5e-9.
TEST(Tolerance, Comparisons) {
    EXPECT_TRUE(IsNul(1e-10));
    EXPECT_TRUE(IsNul(-1e-10));
    EXPECT_FALSE(IsNul(1.1e-10));
    EXPECT_TRUE(IsGelijk(1.0, 1.25, -0.25));  // the tolerance counts by its size
    EXPECT_FALSE(IsGelijk(1.0, 1.26, 0.25));
    EXPECT_FALSE(IsGroter(1.0 + 5e-11, 1.0, 1e-10));
    EXPECT_TRUE(IsGroter(1.0 + 2e-10, 1.0, 1e-10));
    EXPECT_FALSE(IsGroter(1.0, 1.0 + 2e-10, 1e-10));
    EXPECT_FALSE(IsDuidelijkGroter(1.0 + 3e-9, 1.0));
    EXPECT_TRUE(IsDuidelijkGroter(1.0 + 5e-9, 1.0));
}

TEST(GewogenGemiddelde, ZeroWeightsAndWeightedMean) {
    const std::vector<double> values = {20, 22};
    // The mean is sum(v × w) / sum(w): (20 × 1 + 22 × 3) / 4 = 21.5. When the weights sum to zero,
    // including weights that cancel, the result is 0 instead of a division by zero.
    EXPECT_EQ(GewogenGemiddelde(values, std::vector<double>{0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(GewogenGemiddelde(values, std::vector<double>{1, 3}), 21.5);
    EXPECT_EQ(GewogenGemiddelde({}, {}), 0.0);
    // Weights that cancel count as zero.
    EXPECT_EQ(GewogenGemiddelde(values, std::vector<double>{1, -1}), 0.0);
}

TEST(Interpoleer, LineAndCoincidingBreakpoints) {
    // With coinciding x breakpoints the first y is returned. Otherwise the result is the straight
    // line through both points, so x 2.5 on (0,0) to (10,20) gives 5.
    EXPECT_EQ(Interpoleer(5, 1, 5, 9, 7), 1.0);
    EXPECT_DOUBLE_EQ(Interpoleer(0, 0, 10, 20, 2.5), 5.0);
    EXPECT_DOUBLE_EQ(Interpoleer(0, 0, 10, 20, 15), 30.0);  // not clamped
}

TEST(PrimaireEnergieFactor, PerCarrier) {
    struct Case { int carrier; bool nvn; double factor; };
    const Case cases[] = {
        {0, false, 2.56}, {1, false, 1.0},  {2, true, 1.0},   {3, false, 1.0},
        {4, false, 0.9},  {4, true, 1.0},   {5, false, 0.833}, {6, false, 0.0}, {-1, true, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrimaireEnergieFactor(c.carrier, c.nvn), c.factor) << "carrier " << c.carrier;
}

struct RoundCase { double x; double expected; };

TEST(Rounding, AfrondenBoven) {
    // Rounds up to a whole number, but an excess of 0.001 stays at 3 while 0.0015 goes up. −2.5
    // goes up to −2.
    const RoundCase cases[] = {{3.0, 3}, {3.001, 3}, {3.0015, 4}, {3.5, 4}, {0.0, 0}, {-2.5, -2}};
    for (const RoundCase& c : cases) EXPECT_EQ(AfrondenBoven(c.x), c.expected) << c.x;
}

TEST(Rounding, AfrondenHonderdtal) {
    // Rounds up to the next hundred, yet 0.5 and 100.2 stay down while 1201.7 goes up.
    const RoundCase cases[] = {{1200, 1200}, {1201.7, 1300}, {1299.99, 1300}, {0.5, 0},
                               {32.76, 100}, {99.9, 100},    {100.2, 100}};
    for (const RoundCase& c : cases) EXPECT_EQ(AfrondenHonderdtal(c.x), c.expected) << c.x;
}

TEST(Rounding, AfrondenCentBoven) {
    // An exact number of cents stays; 0.07 / 0.01 is 7.000000000000001 in doubles. The result is
    // the double nearest the decimal, so that it prints as that decimal (0.57, not 0.5700000000000001).
    const RoundCase cases[] = {{0.07, 0.07}, {0.6, 0.6},   {0.601, 0.61}, {0.6049, 0.61}, {0.4000001, 0.41},
                               {1.0, 1.0},   {0.0, 0.0},   {0.561, 0.57}, {0.5650001, 0.57}};
    for (const RoundCase& c : cases) EXPECT_EQ(AfrondenCentBoven(c.x), c.expected) << c.x;
}

TEST(Rounding, AfrondenVijftal) {
    struct Case { int n; int expected; };
    // Rounds down to a multiple of five: 139 becomes 135 and 4 becomes 0.
    const Case cases[] = {{135, 135}, {139, 135}, {4, 0}, {5, 5}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(AfrondenVijftal(c.n), c.expected) << c.n;
}

TEST(Rounding, AfkappenStapCountsTheDecimalQuotient) {
    struct Case { double x, step, expected; };
    // Truncates toward zero to a whole number of steps. The quotient is counted as a decimal, so
    // 0.3 / 0.05 gives 6 steps, not 5. A step of 0 returns 0.
    const Case cases[] = {
        {0.3, 0.05, 0.3},    // 0.3 / 0.05 = 5.999999999999999 in doubles
        {0.34, 0.05, 0.3},   {0.7, 0.2, 0.6},     {0.6, 0.2, 0.6},   {0.8, 0.2, 0.8},
        {0.9749, 0.025, 0.95}, {0.975, 0.025, 0.975}, {0.876, 0.01, 0.87}, {0.07, 0.01, 0.07},
        {-0.33, 0.05, -0.3},  // toward zero
        {0.5, 0.0, 0.0},      // guarded step
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AfkappenStap(c.x, c.step), c.expected) << c.x << " / " << c.step;
}

TEST(Rounding, AfrondenReeksExamplesAndGridEdges) {
    struct Case { bool omhoog; double x; double expected; };
    // The grid mantissas seen here run 10, 11, 12, 13 … 19, 20, 22 … 38, 40, 44, 48 … 56, 60, 65 …
    // 95, 100, scaled by powers of ten. Up always moves to the next grid value above, even from a
    // grid value. Down takes the grid value at or below. Values of 0 or less, tiny values,
    // infinity and NaN give 0.
    const Case cases[] = {
        {true, 0.125, 0.13}, {false, 4700, 4400}, {true, 97, 100},
        // A mantissa on the grid still moves up one step.
        {true, 12, 13}, {true, 20, 22}, {true, 21, 22}, {true, 19, 20}, {true, 39, 40},
        {true, 38, 40}, {true, 40, 44}, {true, 56, 60}, {true, 59, 60}, {true, 60, 65},
        {true, 95, 100}, {true, 96, 100}, {true, 99.9, 100}, {true, 10, 11},
        {false, 10, 10}, {false, 19.9, 19}, {false, 21, 20}, {false, 39, 38}, {false, 43, 40},
        {false, 59, 56}, {false, 64, 60}, {false, 99, 95},
        // Scaling: e and k.
        {true, 4.7, 4.8}, {false, 1234, 1200}, {true, 3456, 3600}, {false, 0.0567, 0.056},
        // Decimal grid values must not fall a step through binary scaling (0.022 * 1000 is
        // 21.999999999999996).
        {false, 0.022, 0.022}, {false, 0.011, 0.011}, {true, 0.044, 0.048},
        // Not positive.
        {true, 0.0, 0.0}, {true, 5e-11, 0.0}, {false, -12, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AfrondenReeks(c.omhoog, c.x), c.expected)
            << (c.omhoog ? "up " : "down ") << c.x;
    EXPECT_EQ(AfrondenReeks(true, std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(AfrondenReeks(true, std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST(Rounding, AfrondenDecimalenTakesHalvesToEven) {
    struct Case { double x; int decimals; double expected; };
    // Halves go to the even last digit: 0.125 becomes 0.12, 0.135 becomes 0.14, 2.5 becomes 2 and
    // 3.5 becomes 4. Anything past the half goes up, as 0.1251 becomes 0.13.
    const Case cases[] = {
        {1.0 / 3.67, 2, 0.27}, {0.125, 2, 0.12}, {0.135, 2, 0.14}, {0.265, 2, 0.26},
        {0.275, 2, 0.28},      {2.5, 0, 2.0},    {3.5, 0, 4.0},    {0.2649, 2, 0.26},
        {0.1251, 2, 0.13},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AfrondenDecimalen(c.x, c.decimals), c.expected) << c.x;
}

TEST(Climate, MonthTablesAddUp) {
    double jaar = 0.0;
    // Slot 0 of tMaand must equal the sum of the twelve months. The heating months are January to
    // April and October to December.
    for (int m = 1; m <= 12; ++m) jaar += tMaand[m];
    EXPECT_NEAR(jaar, tMaand[0], 1e-9);
    EXPECT_EQ(Te[1], 2.6);
    EXPECT_EQ(Te[7], 17.4);
    EXPECT_EQ(Te[12], 4.0);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(IsStookmaand(m), m <= 4 || m >= 10) << m;
}

TEST(LookupTables, WkkRendement) {
    // Class 3 (20 to 60 kW): E 0.27, E2006 0.3, T 0.54, TLT 0.51, T2006 0.49.
    EXPECT_EQ(WkkRendementEl(3, false), 0.27);
    EXPECT_EQ(WkkRendementEl(3, true), 0.3);
    EXPECT_EQ(WkkRendementTh(3, false, true), 0.54);  // before 2006 the LT column does not count
    EXPECT_EQ(WkkRendementTh(3, true, true), 0.51);
    EXPECT_EQ(WkkRendementTh(3, true, false), 0.49);
    EXPECT_EQ(WkkRendementEl(0, true), 0.05);
    EXPECT_EQ(WkkRendementTh(1, true, false), 0.83);
    EXPECT_EQ(WkkRendementEl(7, false), 0.27);
    EXPECT_EQ(WkkRendementTh(6, true, true), 0.41);
    // Classes 8 and −1 give 0. The LT flag changes the thermal figure only when the second
    // argument is true.
    EXPECT_EQ(WkkRendementEl(8, true), 0.0);
    EXPECT_EQ(WkkRendementTh(-1, true, true), 0.0);
}

TEST(LookupTables, CollectorKlasse) {
    struct Case { double a; int klasse; };
    // Areas from 2 up to below 10 m² fall into classes 1 to 8, one class per m². Exactly 10 gives
    // 9, and anything below 2 or above 10 gives 0.
    const Case cases[] = {{0, 0},   {1.99, 0}, {2, 1},  {2.99, 1}, {3, 2},   {9, 8},
                          {9.99, 8}, {10, 9},  {10.01, 0}, {25, 0}};
    for (const Case& c : cases) EXPECT_EQ(CollectorKlasse(c.a), c.klasse) << c.a;
}

TEST(LookupTables, BehoefteKlasse) {
    struct Case { double q; int klasse; };
    // Below 8000 the class is 0, and 8000 to 9999 is class 1. From 10000 each class spans 2000 up
    // to class 10 (26000 to 27999), and 28000 or more is class 11.
    const Case cases[] = {{0, 0},        {7999.9, 0},  {8000, 1},     {9999, 1},   {10000, 2},
                          {25999, 9},    {26000, 10},  {27999.9, 10}, {28000, 11}, {1e6, 11}};
    for (const Case& c : cases) EXPECT_EQ(BehoefteKlasse(c.q), c.klasse) << c.q;
}

TEST(LookupTables, CwFactorAAtAndBetweenBreakpoints) {
    struct Case { int klasse; double q; double expected; };
    // Between breakpoints the factor is linear. Class 2 rises from 0.72 at 2000 to 0.9 at 6500, so
    // 4250 gives 0.81, and below 2000 it stays 0.72. Class 4 reaches 1 at 14000 and stays there.
    // Classes 0, 1 and 5 are 1 throughout.
    const Case cases[] = {
        {0, 5000, 1.0},     {1, 20000, 1.0},    {2, 0, 0.72},      {2, 2000, 0.72},
        {2, 4250, 0.81},    {2, 6500, 0.9},     {2, 7750, 0.95},   {3, 9000, 0.925},
        {3, 10250, 0.9625}, {4, 11500, 0.933},  {4, 12750, 0.9665}, {4, 14000, 1.0},
        {4, 20000, 1.0},    {5, 3000, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CwFactorA(c.klasse, c.q), c.expected, 1e-12) << c.klasse << " " << c.q;
}

TEST(LookupTables, CwFactorBAtAndBetweenBreakpoints) {
    struct Case { int klasse; double q; double expected; };
    // Class 1 falls from 1 at 6500 to 0 at 9000, so 7750 gives 0.5. Class 4 climbs from 0.92 at
    // 11500 to 1 at 14000: 13999 is 2499 / 2500 of the way.
    const Case cases[] = {
        {0, 9000, 1.0},   {1, 6500, 1.0},   {1, 7750, 0.5},   {1, 9000, 0.0},  {2, 7750, 0.8},
        {2, 0, 0.6},      {2, 9000, 1.0},   {2, 10250, 0.5},  {3, 11500, 1.0}, {3, 12750, 0.5},
        {4, 13999, 0.92 + 0.08 * 2499.0 / 2500.0}, {4, 14000, 1.0}, {4, 50000, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CwFactorB(c.klasse, c.q), c.expected, 1e-12) << c.klasse << " " << c.q;
}

}  // namespace
}  // namespace ravelo

namespace ravelo {
namespace {

// A figure that rounds to nothing is 0: never "-0" in JSON nor "-0.00" on a screen.
TEST(Rounding, NothingRoundsToNegativeZero) {
    const struct {
        const char* what;
        double value;
    } cases[] = {
        {"cent up of a thousandth below 0", AfrondenCentBoven(-0.001)},
        {"cent up of -0", AfrondenCentBoven(-0.0)},
        {"cent up of just below 0", AfrondenCentBoven(-1e-12)},
        {"two decimals of -0.004", AfrondenDecimalen(-0.004, 2)},
        {"two decimals of -0", AfrondenDecimalen(-0.0, 2)},
        {"no decimals of -0.4", AfrondenDecimalen(-0.4, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, 0.0) << c.what;
        // EXPECT_EQ alone cannot catch −0, because −0.0 == 0.0 is true, so the sign bit is checked
        // separately.
        EXPECT_FALSE(std::signbit(c.value)) << c.what;
    }
    // Below zero by a cent or more stays below zero.
    EXPECT_EQ(AfrondenCentBoven(-0.015), -0.01);
    EXPECT_EQ(AfrondenDecimalen(-0.006, 2), -0.01);
}

}  // namespace
}  // namespace ravelo
