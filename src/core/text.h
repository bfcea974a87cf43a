#pragma once
// Small text helpers shared by every layer.

#include <string_view>

namespace ravelo {

// Equal without regard to ASCII case ("Opwekking" and "OPWEKKING"); other bytes must match.
bool SameTextNoCase(std::string_view a, std::string_view b);

}  // namespace ravelo
