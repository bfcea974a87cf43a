// Numbers as text: no buffer of a fixed size cuts a number, however large.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/format_settings.h"

namespace ravelo {
namespace {

TEST(NumberText, FixedPointKeepsEveryDigit) {
    const struct {
        double value;
        int decimals;
        std::string text;
    } cases[] = {
        {0.0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {-0.004, 2, "0.00"},  // rounds to nothing: no "-0.00"
        {-0.005001, 2, "-0.01"},
        {1.125, 2, "1.12"},  // 1.125 is exact: the C library takes the half to even
        {1e15, 0, "1000000000000000"},
        {-2.5e20, 1, "-250000000000000000000.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedPoint(c.value, c.decimals), c.text) << c.value;
    // The largest double: 309 digits before the point, all of them there.
    const std::string largest = FixedPoint(1e308, 2);
    EXPECT_EQ(largest.size(), 309u + 3u);
    EXPECT_EQ(largest.substr(0, 3), "100");
    EXPECT_EQ(largest.substr(largest.size() - 3), ".00");
    EXPECT_EQ(std::stod(largest), 1e308);
    EXPECT_EQ(FixedPoint(-1.7e308, 0).size(), 310u);
}

}  // namespace
}  // namespace ravelo
