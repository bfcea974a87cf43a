/*
 * Renders doubles in Dutch notation. The value is formatted without the locale through to_chars, a
 * sign that rounds away is dropped, the point becomes a comma and no-break spaces go in every
 * three integer digits. SignedDutchNumber builds on that result, and ParseDutchNumber reads typed
 * text back with either separator.
 */
#include "core/dutch_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ravelo {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kPlusMinus = "\u00B1";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Fixed notation through to_chars, which no locale reaches.
std::string Plain(double value, int decimals) {
    // 330 covers the widest fixed double (309 integer digits, sign, point) plus the decimals; a
    // failed conversion yields empty text, which is shown as "--".
    std::string text(std::size_t(330 + decimals), '\0');
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(error == std::errc() ? std::size_t(end - text.data()) : 0);
    return text;
}

}  // namespace

std::string DutchNumber(double value, int decimals, bool grouped) {
    if (!std::isfinite(value)) return "--";
    if (decimals < 0) decimals = 0;
    std::string text = Plain(value, decimals);
    if (text.empty()) return "--";
    // A value that rounds to nothing has no sign.
    if (text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    std::size_t integerEnd = text.find('.');
    if (integerEnd != std::string::npos)
        text[integerEnd] = ',';
    else
        integerEnd = text.size();
    if (grouped)
        for (std::size_t i = integerEnd; i > sign + 3; i -= 3) text.insert(i - 3, kNoBreakSpace);
    return text;
}

std::string SignedDutchNumber(double value, int decimals, bool grouped) {
    const std::string text = DutchNumber(value, decimals, grouped);
    if (text == "--") return text;
    if (text[0] == '-') return std::string(kMinus) + text.substr(1);
    // DutchNumber has already dropped the sign of a zero, so text of only digits 0 and commas
    // means zero.
    if (text.find_first_not_of("0,") == std::string::npos) return std::string(kPlusMinus) + text;
    return "+" + text;
}

std::string DutchDecimals(std::string_view text) {
    std::string shown(text);
    for (std::size_t i = 1; i + 1 < shown.size(); ++i)
        if (shown[i] == '.' && IsDigit(shown[i - 1]) && IsDigit(shown[i + 1])) shown[i] = ',';
    return shown;
}

bool ParseDutchNumber(std::string_view text, double& value) {
    std::string plain(text);
    for (char& c : plain)
        if (c == ',') c = '.';
    double parsed = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    // Every comma became a point, so "1.234,5" fails; a leading plus, blanks or "inf" also fail,
    // and value is left unchanged.
    if (plain.empty() || error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace ravelo
