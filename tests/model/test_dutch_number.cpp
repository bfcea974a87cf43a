// Numbers for a reader: the same text whatever locale the machine runs under.

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "core/dutch_number.h"

namespace ravelo {
namespace {

// The process locale for the numbers, put back whatever the test gives.
class TNumericLocale {
public:
    // The name that setlocale returns is copied into a string at once, because the next setlocale
    // call may overwrite it. A null return for a missing locale leaves FSet false.
    explicit TNumericLocale(const char* name) : FBefore(std::setlocale(LC_NUMERIC, nullptr)) {
        FSet = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    // The destructor restores the earlier locale even when an assertion ends the test early.
    ~TNumericLocale() { std::setlocale(LC_NUMERIC, FBefore.c_str()); }
    bool Set() const { return FSet; }

private:
    std::string FBefore;
    bool FSet = false;
};

// Text is the expected output of DutchNumber, and Signed that of SignedDutchNumber, for the same
// value, decimals and grouping.
struct TNumberCase {
    double Value;
    int Decimals;
    bool Grouped;
    const char* Text;
    const char* Signed;
};

// The signed forms write negatives with a different character from the hyphen of the plain forms.
// -0.001 rounds to zero at 2 decimals, so the plain form drops the sign and the signed form uses a
// mark of its own.
const TNumberCase kNumbers[] = {
    {1234567.891, 2, true, "1\u00A0234\u00A0567,89", "+1\u00A0234\u00A0567,89"},
    {1234567.891, 2, false, "1234567,89", "+1234567,89"},
    {-1234.5, 2, true, "-1\u00A0234,50", "\u22121\u00A0234,50"},
    {-999.5, 0, true, "-1\u00A0000", "\u22121\u00A0000"},  // halves to even
    {124.3, 2, true, "124,30", "+124,30"},
    {123, 0, true, "123", "+123"},
    {-0.001, 2, true, "0,00", "\u00B10,00"},
    {0.595, 2, false, "0,59", "+0,59"},  // the double lies a hair below
    {100000, 0, true, "100\u00A0000", "+100\u00A0000"},
};

TEST(DutchNumber, DecimalCommaGroupingAndSignsInEveryLocale) {
    // The C locale and the Dutch locale must give identical strings, so the formatting cannot
    // depend on the process's decimal point.
    for (const char* locale : {"C", "nl_NL.UTF-8"}) {
        TNumericLocale numeric(locale);
        ASSERT_TRUE(numeric.Set()) << locale << " is not installed (scripts/install-deps generates it)";
        SCOPED_TRACE(locale);
        for (const TNumberCase& c : kNumbers) {
            EXPECT_EQ(DutchNumber(c.Value, c.Decimals, c.Grouped), c.Text) << c.Value;
            EXPECT_EQ(SignedDutchNumber(c.Value, c.Decimals, c.Grouped), c.Signed) << c.Value;
        }
    }
}

TEST(DutchNumber, NoNumberIsCutAndNoneThatIsNoFigureLooksLikeOne) {
    // Every digit of the largest doubles, not a buffer's worth.
    const std::string huge = DutchNumber(1.7e308, 2, false);
    // 1.7e308 has 309 digits before the comma. Ungrouped and with 2 decimals, that makes 309 + 3
    // characters.
    EXPECT_EQ(huge.size(), 309u + 3u);
    EXPECT_EQ(huge.substr(0, 3), "169");
    EXPECT_EQ(huge.substr(huge.size() - 3), ",00");
    // NaN and both infinities print as --, in the plain and the signed form.
    for (double nothing : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(DutchNumber(nothing, 2), "--");
        EXPECT_EQ(SignedDutchNumber(nothing, 2), "--");
    }
}

TEST(DutchNumber, OptionTextsTakeTheDecimalComma) {
    const std::pair<const char*, const char*> cases[] = {
        {"3.5", "3,5"},
        {"Collector 2.4 m²", "Collector 2,4 m²"},
        {"Gebalanceerde ventilatie met bypass (D.2b2)", "Gebalanceerde ventilatie met bypass (D.2b2)"},
        {"Winddrukgestuurde roosters (C.2a)", "Winddrukgestuurde roosters (C.2a)"},
        {"Rendement 95%", "Rendement 95%"},
        {".5 en 5.", ".5 en 5."},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(DutchDecimals(stored), shown);
}

TEST(DutchNumber, TypedNumbersTakeEitherSeparator) {
    struct TCase {
        const char* Text;
        bool Ok;
        double Value;
    };
    // Both separators parse. Empty text, overflow, nan, a trailing unit and a grouping space are
    // rejected.
    const TCase cases[] = {{"3,5", true, 3.5}, {"3.5", true, 3.5}, {"-12", true, -12}, {"", false, 0},
                           {"1e400", false, 0}, {"nan", false, 0},  {"3,5 m", false, 0}, {"1 000", false, 0}};
    for (const TCase& c : cases) {
        // value starts at -1 and is compared only when parsing succeeds.
        double value = -1;
        EXPECT_EQ(ParseDutchNumber(c.Text, value), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
}

}  // namespace
}  // namespace ravelo
