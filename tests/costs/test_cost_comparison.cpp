#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "costs/cost_comparison.h"

namespace ravelo {
namespace {

// Amounts come out in whole cents, each the double nearest to its decimal value, so they are
// compared with the decimal literal (EXPECT_DOUBLE_EQ, a few units in the last place).

TEST(CostAmounts, RoundToCentsAsShown) {
    struct Case {
        double amount, shown;
    };
    const Case cases[] = {
        {0.595, 0.60},          // stored as 0.59499999...; shown as a half cent rounded up
        {2.675, 2.68},          {-2.675, -2.68}, {1767.255, 1767.26}, {1459.205, 1459.21},
        {1000.004, 1000.00},    {0.005, 0.01},   {0.0049, 0.00},      {24078.222, 24078.22},
        {123456789.125, 123456789.13}, {0, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundToCents(c.amount), c.shown) << c.amount;
    EXPECT_FALSE(std::signbit(RoundToCents(-0.001)));  // never "-0,00"
}

TEST(CostChart, BarsRoundUpToFifty) {
    struct Case {
        double amount, bar;
    };
    const Case cases[] = {
        {1201, 1250}, {1200, 1200}, {0, 0},      {1, 50},      {1251, 1300},
        {49.4, 50},   // 49 first
        {50.5, 50},   // whole euros halve to even: 50, already a multiple
        {49.5, 50},   {1249.5, 1250}, {1224.5, 1250},
        {-10, 0},     {-60, -50}, {-1201, -1200}, {-1200, -1200},  // up, also below zero
    };
    for (const Case& c : cases) EXPECT_EQ(BarHeight(c.amount), c.bar) << c.amount;
}

TEST(CostChart, AxisStepFromTheLargerGrossAmount) {
    struct Case {
        double brutoReferentie, brutoKeuze, step;
    };
    // step = round(max bruto x 1.19 x 1.2 / 10 / 1000) x 1000
    const Case cases[] = {
        {20233.80, 30656.17, 4000},  // 30656.17 x 0.1428 = 4377.7
        {30656.17, 20233.80, 4000},  // whichever package is larger
        {100000, 0, 14000},          // 14280
        {5000, 0, 1000},             // 714
        {1000, 0, 0},                // 142.8: the chart chooses
        {0, 0, 0},
        {-5000, -100, 0},            // never a negative step
    };
    for (const Case& c : cases)
        EXPECT_EQ(KostenAsStap(c.brutoReferentie, c.brutoKeuze), c.step) << c.brutoReferentie << " " << c.brutoKeuze;
}

// Prices of the worked example for the corner house (type 1); the other types' columns hold a
// decoy so that a price read for the wrong type shows.
TCostManager WorkedExampleTable() {
    const std::map<int, double> prices = {
        {0, 1000.004}, {3, 1767.255}, {5, 831.60},  {7, 1108.80},  {10, 1216.00}, {11, 1459.205},
        {15, 3683.00}, {17, 4318.00}, {21, 1800.00}, {27, 2000.00}, {28, 12000.00}, {32, 250.00},
        {37, 2983.20}, {39, 4972.00}, {43, 2500.00}, {44, 3500.00}, {57, 550.00},  {60, 500.00},
        {64, 2420.00}, {69, 1230.40},
    };
    TCostManager costs;
    for (int row = 0; row < kCostTableRows; ++row) {
        TCostRecord record;
        if (const auto it = prices.find(row); it != prices.end()) {
            record.FValues.fill(99999);
            record.FValues[1] = it->second;
        }
        costs.AddCost(record);
    }
    return costs;
}

// The options of the priced measures in the order of the cost table; the ventilation's block
// follows its system (0 natural supply, 1 balanced).
struct TOptions {
    int Vloer = 0, Gevel = 0, Dak = 0, Glas = 0, Zonwering = 0, Ketel = 0, Tapwater = 0, Afgifte = 0, VentSysteem = 0,
        VentType = 0, DoucheWTW = 0, Koeling = 0, Zonneboiler = 0, PV = 0;
};

TPakketKeuzes Keuzes(int type, const TOptions& o) {
    using P = TPakketKosten;
    TPakketKeuzes p;
    p.BuildingType = type;
    p.Keuzes = {{&P::Vloer, kVloerRows, o.Vloer},
                {&P::Gevel, kGevelRows, o.Gevel},
                {&P::Dak, kDakRows, o.Dak},
                {&P::Beglazing, kGlasRows, o.Glas},
                {&P::Zonwering, kZonweringRows, o.Zonwering},
                {&P::Verwarming, kKetelRows, o.Ketel},
                {&P::Tapwater, kTapwaterRows, o.Tapwater},
                {&P::Afgifte, kAfgifteRows, o.Afgifte},
                {&P::Ventilatie, o.VentSysteem == 0 ? kVentilatieCRows : kVentilatieDRows, o.VentType},
                {&P::DoucheWTW, kDoucheWTWRows, o.DoucheWTW},
                {&P::Koeling, kKoelingRows, o.Koeling},
                {&P::Zonneboiler, kZonneboilerRows, o.Zonneboiler},
                {&P::PVPanelen, kPVRows, o.PV}};
    return p;
}

TPakketKeuzes WorkedReference() {
    TOptions o;
    o.Zonwering = 1;    // row 21
    o.Tapwater = 1;     // row 32
    o.VentSysteem = 1;
    o.VentType = 0;     // row 44
    o.DoucheWTW = 1;    // row 57
    o.Zonneboiler = 1;  // row 64
    return Keuzes(1, o);  // floor row 5, facade 0, roof 10, glazing 15, boiler 27, emission 37
}

TPakketKeuzes WorkedChoice() {
    TOptions o;
    o.Vloer = 2;        // row 7
    o.Gevel = 3;        // row 3
    o.Dak = 1;          // row 11
    o.Glas = 2;         // row 17
    o.Zonwering = 0;    // row 20
    o.Ketel = 1;        // row 28
    o.Tapwater = 3;     // row 34
    o.Afgifte = 2;      // row 39
    o.VentSysteem = 0;
    o.VentType = 3;     // row 43
    o.DoucheWTW = 1;    // row 57
    o.Koeling = 2;      // row 60
    o.Zonneboiler = 0;  // row 63
    o.PV = 2;           // row 69
    TPakketKeuzes p = Keuzes(1, o);
    p.ExtraKosten = 250.50;
    p.Subsidies = 1000;
    return p;
}

// Worked by hand, row by row, each amount to the cent as shown:
//
// row                    reference            choice               difference
//  2 floor               831.60   (r5)        1108.80  (r7)          277.20
//  3 facade             1000.00   (r0 .004)   1767.26  (r3 .255)     767.26
//  4 roof               1216.00   (r10)       1459.21  (r11 .205)    243.21
//  5 glazing            3683.00   (r15)       4318.00  (r17)         635.00
//  6 sun shading        1800.00   (r21)          0     (r20)       -1800.00
//  8 heating            2000.00   (r27)      12000.00  (r28)       10000.00
//  9 hot water           250.00   (r32)          0     (r34)        -250.00
// 10 emission           2983.20   (r37)       4972.00  (r39)        1988.80
// 11 ventilation        3500.00   (r44 D/0)   2500.00  (r43 C/3)   -1000.00
// 12 shower recovery     550.00   (r57)        550.00  (r57)           0
// 13 cooling               0      (r58)        500.00  (r60)         500.00
// 14 solar water heater 2420.00   (r64)          0     (r63)       -2420.00
// 15 PV                    0      (r67)       1230.40  (r69)        1230.40
// 16/20 extra              0                   250.50                250.50
// 18 B                  8530.60               8653.27                122.67  (unrounded rows: 8653.26)
// 19 I                 11703.20              21752.40              10049.20
// 21 bruto             20233.80              30656.17              10422.37
// 22 subsidy               0                  1000.00               1000.00
// 23 netto  20233.80 x 1.19 = 24078.222 -> 24078.22
//           30656.17 x 1.19 = 36480.8423 -> 36480.84 - 1000 = 35480.84     11402.62 = MeerKosten
TEST(CostComparison, WorkedExample) {
    const TCostManager costs = WorkedExampleTable();
    const TKostenVergelijking v = VergelijkKosten(costs, WorkedReference(), WorkedChoice());

    struct Row {
        int row;
        double referentie, keuze, verschil;
    };
    const Row rows[] = {
        {2, 831.60, 1108.80, 277.20},      {3, 1000.00, 1767.26, 767.26},    {4, 1216.00, 1459.21, 243.21},
        {5, 3683.00, 4318.00, 635.00},     {6, 1800.00, 0, -1800.00},        {8, 2000.00, 12000.00, 10000.00},
        {9, 250.00, 0, -250.00},           {10, 2983.20, 4972.00, 1988.80},  {11, 3500.00, 2500.00, -1000.00},
        {12, 550.00, 550.00, 0},           {13, 0, 500.00, 500.00},          {14, 2420.00, 0, -2420.00},
        {15, 0, 1230.40, 1230.40},         {16, 0, 250.50, 250.50},          {18, 8530.60, 8653.27, 122.67},
        {19, 11703.20, 21752.40, 10049.20}, {20, 0, 250.50, 250.50},         {21, 20233.80, 30656.17, 10422.37},
        {22, 0, 1000.00, 1000.00},         {23, 24078.22, 35480.84, 11402.62},
    };
    ASSERT_EQ(std::size(rows), kKostenTabel.size());
    for (size_t i = 0; i < kKostenTabel.size(); ++i) {
        const TKostenRegel& regel = kKostenTabel[i];
        ASSERT_EQ(regel.Rij, rows[i].row);
        SCOPED_TRACE(regel.Tekst);
        EXPECT_DOUBLE_EQ(v.Referentie.*regel.Bedrag, rows[i].referentie);
        EXPECT_DOUBLE_EQ(v.Keuze.*regel.Bedrag, rows[i].keuze);
        EXPECT_DOUBLE_EQ(v.Verschil.*regel.Bedrag, rows[i].verschil);
    }
    EXPECT_DOUBLE_EQ(v.MeerKosten, 11402.62);

    // The summary rows are the same amounts.
    const std::pair<double, double> summary[] = {{8530.60, 8653.27}, {11703.20, 21752.40}, {0, 250.50},
                                                 {20233.80, 30656.17}, {0, 1000.00}, {24078.22, 35480.84}};
    for (size_t i = 0; i < kKostenOverzicht.size(); ++i) {
        SCOPED_TRACE(kKostenOverzicht[i].Tekst);
        EXPECT_DOUBLE_EQ(v.Referentie.*kKostenOverzicht[i].Bedrag, summary[i].first);
        EXPECT_DOUBLE_EQ(v.Keuze.*kKostenOverzicht[i].Bedrag, summary[i].second);
    }

    // Bars: B, I, E, bruto, S, bruto x 1.19, each to a whole euro and up to 50.
    //   reference 8531 -> 8550, 11703 -> 11750, 0, 20234 -> 20250, 0, 24078 -> 24100
    //   choice    8653 -> 8700, 21752 -> 21800, 250.50 -> 250 (halves to even), 30656 -> 30700,
    //             1000, 36480.84 -> 36481 -> 36500
    EXPECT_EQ(v.StavenReferentie, (TKostenStaven{8550, 11750, 0, 20250, 0, 24100}));
    EXPECT_EQ(v.StavenKeuze, (TKostenStaven{8700, 21800, 250, 30700, 1000, 36500}));
    EXPECT_EQ(v.AsStap, 4000);  // 30656.17 x 1.19 x 1.2 / 10 = 4377.7
}

TEST(CostComparison, UserAmountsOnAnEmptyTable) {
    struct Case {
        const char* name;
        double extraRef, subsidieRef, extraKeuze, subsidieKeuze;
        double brutoRef, nettoRef, brutoKeuze, nettoKeuze, meerKosten;
    };
    const Case cases[] = {
        // 1000 x 1.19 = 1190
        {"extra cost on the choice package", 0, 0, 1000, 0, 0, 0, 1000, 1190, 1190},
        // the reference's netto drops by 500, the difference rises by 500
        {"subsidy on the reference package", 0, 500, 1000, 0, 0, -500, 1000, 1190, 1690},
        // 200 x 1.19 = 238; 0 - 100; -100 - 238
        {"each package keeps its own amounts", 200, 0, 0, 100, 200, 238, 0, -100, -338},
        // 0.50 x 1.19 = 0.595, a half cent
        {"half a cent of VAT", 0, 0, 0.50, 0, 0, 0, 0.50, 0.60, 0.60},
    };
    const TCostManager empty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPakketKeuzes ref, keuze;
        ref.ExtraKosten = c.extraRef;
        ref.Subsidies = c.subsidieRef;
        keuze.ExtraKosten = c.extraKeuze;
        keuze.Subsidies = c.subsidieKeuze;
        keuze = Keuzes(0, TOptions{.Ketel = 1});  // an option without a row prices as 0
        keuze.ExtraKosten = c.extraKeuze;
        keuze.Subsidies = c.subsidieKeuze;
        const TKostenVergelijking v = VergelijkKosten(empty, ref, keuze);
        EXPECT_EQ(v.Referentie.Bouwkundig + v.Referentie.Installaties + v.Keuze.Bouwkundig + v.Keuze.Installaties, 0);
        EXPECT_DOUBLE_EQ(v.Referentie.Bruto, c.brutoRef);
        EXPECT_DOUBLE_EQ(v.Referentie.Netto, c.nettoRef);
        EXPECT_DOUBLE_EQ(v.Keuze.Bruto, c.brutoKeuze);
        EXPECT_DOUBLE_EQ(v.Keuze.Netto, c.nettoKeuze);
        EXPECT_DOUBLE_EQ(v.MeerKosten, c.meerKosten);
    }
}

}  // namespace
}  // namespace ravelo

namespace ravelo {
namespace {

// Extra costs and subsidies obey the bounds of a price of the cost table.
TEST(CostComparison, UserAmountsWithinThePriceBounds) {
    const struct {
        double amount;
        bool valid;
    } cases[] = {
        {0, true},          {1000, true},          {10'000'000, true},      {-10'000'000, true},
        {10'000'000.01, false}, {-10'000'000.01, false}, {1.7e308, false}, {-1e308, false},
        {HUGE_VAL, false},  {-HUGE_VAL, false},    {std::nan(""), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUserAmount(c.amount), c.valid) << c.amount;
    EXPECT_EQ(UserAmountRangeText(), "-10000000 tot en met 10000000 euro");
}

// Should an amount overflow all the same, the comparison raises rather than show "inf" or "nan".
TEST(CostComparison, AnAmountThatIsNoNumberIsAnError) {
    const struct {
        const char* name;
        double extraRef, subsidieRef, extraKeuze, subsidieKeuze;
        std::string fault;  // empty: priced
    } cases[] = {
        {"extra costs of 1.7e308 overflow with VAT", 0, 0, 1.7e308, 0,
         "De kostenvergelijking geeft geen eindig bedrag: netto van het keuzepakket."},
        {"extra costs of 1.6e308 in the reference", 1.6e308, 0, 0, 0,
         "De kostenvergelijking geeft geen eindig bedrag: netto van het referentiepakket."},
        {"subsidies that differ beyond any number", 0, 1.7e308, 0, -1.7e308,
         "De kostenvergelijking geeft geen eindig bedrag: subsidies van het verschil."},
        {"large amounts that stay numbers", 1e7, -1e7, -1e7, 1e7, ""},
    };
    const TCostManager empty;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPakketKeuzes ref, keuze;
        ref.ExtraKosten = c.extraRef;
        ref.Subsidies = c.subsidieRef;
        keuze.ExtraKosten = c.extraKeuze;
        keuze.Subsidies = c.subsidieKeuze;
        try {
            const TKostenVergelijking v = VergelijkKosten(empty, ref, keuze);
            EXPECT_EQ(c.fault, "");
            EXPECT_TRUE(std::isfinite(v.MeerKosten));
        } catch (const EKostenfout& e) {
            EXPECT_EQ(std::string(e.what()), c.fault);
        }
    }
}

}  // namespace
}  // namespace ravelo
