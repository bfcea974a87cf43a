#pragma once
// Monthly climate of the method. Index 1 = January ... 12 = December.

#include <array>

namespace ravelo {

// Outdoor temperature, °C. Entry 0 (the year) is not part of the climate and holds 0.
inline constexpr std::array<double, 13> Te = {0.0,  2.6,  5.0,  6.8, 9.3, 13.3, 16.0,
                                              17.4, 17.4, 14.6, 11.3, 7.1, 4.0};

// Length of the month in Ms; entry 0 is the year. W x Ms = MJ.
inline constexpr std::array<double, 13> tMaand = {31.536, 2.6784, 2.4192, 2.6784, 2.592,
                                                  2.6784, 2.592,  2.6784, 2.6784, 2.592,
                                                  2.6784, 2.592,  2.6784};

// January to April and October to December; the others are summer months.
constexpr bool IsStookmaand(int maand) { return maand <= 4 || maand >= 10; }

}  // namespace ravelo
