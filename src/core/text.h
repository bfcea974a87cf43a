#pragma once
// Small text helpers shared by every layer.

#include <cstddef>
#include <string>
#include <string_view>

namespace ravelo {

// Equal without regard to ASCII case ("Opwekking" and "OPWEKKING"); other bytes must match.
bool SameTextNoCase(std::string_view a, std::string_view b);

// Length of the well-formed UTF-8 sequence at s[i], or 0 (overlong forms, surrogates and code
// points above U+10FFFF are not well-formed); the code point goes to cp.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& cp);
// The code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace ravelo
