/*
 * Converts numbers and date-times to and from text, using one shared TFormatSettings whose decimal
 * separator comes from the C locale the first time it is needed. FloatToStrGeneral and
 * StrToFloatLocale read the separator at each call, and DateTimeToStr and StrToDateTime read the
 * date separator and field order, so a change made through FormatSettings() affects every later
 * conversion. Date-times are day counts: a calendar date becomes days since 1970 and is shifted by
 * kUnixEpochInDelphiDays, and the time of day is the fraction. Parse failures raise EConvertError.
 */
#include "core/format_settings.h"

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <langinfo.h>

#include "core/errors.h"

namespace ravelo {

namespace {
// Only the decimal separator comes from the locale; the date separator and order keep the struct
// defaults, and an empty decimal_point leaves '.'.
TFormatSettings FromProcessLocale() {
    TFormatSettings s;
    if (const lconv* lc = std::localeconv(); lc && lc->decimal_point && lc->decimal_point[0])
        s.DecimalSeparator = lc->decimal_point[0];
    return s;
}

bool gInitialised = false;
TFormatSettings gSettings;

// Strips only spaces and tabs, so a newline or other whitespace stays in the text and the parsers
// reject it.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}
}  // namespace

// Fills the shared settings from the locale on the first call only; later edits through the
// returned reference persist until ResetFormatSettings.
TFormatSettings& FormatSettings() {
    if (!gInitialised) {
        gSettings = FromProcessLocale();
        gInitialised = true;
    }
    return gSettings;
}

void ResetFormatSettings() {
    gSettings = FromProcessLocale();
    gInitialised = true;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::string FloatToStrGeneral(double value, int precision) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
    // buf: [-]d.ddddde[+-]xx
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const auto epos = s.find('e');
    // The exponent is taken after snprintf has rounded to precision digits, so a value that rounds
    // up to the next power of ten gets the larger exponent.
    const int exponent = std::atoi(s.c_str() + epos + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const char sep = FormatSettings().DecimalSeparator;
    std::string out;
    // Scientific form covers exponents of precision and above or below -5; with precision 15, 1e15
    // gives "1E15" and 1e-5 still takes the fixed branch, giving "0.00001".
    if (exponent >= precision || exponent < -5) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += sep + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        // For 0.5 the exponent is -1 and the digits are "5", so no padding zeros go in and the
        // result is "0" + separator + "5".
        out = std::string("0") + sep + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        // For 123.45 the exponent is 2, so the first three of the digits "12345" form the integer
        // part: "123.45"; 1200 gives digits "12", padded to "1200".
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) out = digits + std::string(intDigits - digits.size(), '0');
        else out = digits.substr(0, intDigits) + sep + digits.substr(intDigits);
    }
    return negative ? "-" + out : out;
}

double StrToFloatLocale(std::string_view text) {
    std::string t(Trim(text));
    const char sep = FormatSettings().DecimalSeparator;
    // Under a ',' separator "1,5" becomes "1.5" for strtod, while "1.5" becomes "1#5" so that it
    // stops at the '#' and fails.
    for (char& c : t) {
        if (c == sep) c = '.';
        else if (c == '.' && sep != '.') c = '#';  // a foreign separator must not parse
    }
    if (t.empty()) throw EConvertError(Format("'%.*s' is geen geldig getal", int(text.size()), text.data()));
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(t.c_str(), &end);
    // Text left over, any letter that starts a hex, nan or inf form, and overflow to infinity are
    // all rejected, so "1e999" and "0x10" fail.
    if (end != t.c_str() + t.size() || t.find_first_of("xXnNiI") != std::string::npos || !std::isfinite(v))
        throw EConvertError(Format("'%.*s' is geen geldig getal", int(text.size()), text.data()));
    return v;
}

int64_t StrToInt64(std::string_view text) {
    const std::string t(Trim(text));
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(t.c_str(), &end, 10);
    // errno is cleared beforehand so that only an overflow of this call raises; a leading sign is
    // accepted.
    if (t.empty() || end != t.c_str() + t.size() || errno == ERANGE)
        throw EConvertError(Format("'%.*s' is geen geldig geheel getal", int(text.size()), text.data()));
    return v;
}

namespace {
// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counting January and February as months of the previous year puts the leap day at the end of
    // the shifted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}
constexpr int64_t kUnixEpochInDelphiDays = 25569;  // 1970-01-01 since 1899-12-30
}  // namespace

double EncodeDateTime(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochInDelphiDays;
    // No field is range-checked; 0 to 59 seconds become a fraction of 86400.
    return static_cast<double>(days) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

double NowAsDateTime() {
    const auto now = std::chrono::system_clock::now();
    const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    // Converting to time_t drops the fraction of a second before the local calendar fields are
    // taken.
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string DateTimeToStr(double dateTime) {
    // floor keeps the fraction non-negative, so -0.25 is day -1 at 18:00.
    const double dayPart = std::floor(dateTime);
    int64_t secs = static_cast<int64_t>(std::llround((dateTime - dayPart) * 86400.0));
    int64_t days = static_cast<int64_t>(dayPart);
    // A fraction that rounds to 86400 seconds is carried into the next day at 0:00:00.
    if (secs >= 86400) {
        secs -= 86400;
        ++days;
    }
    int y, m, d;
    CivilFromDays(days - kUnixEpochInDelphiDays, y, m, d);
    const auto& fs = FormatSettings();
    const char s = fs.DateSeparator;
    char buf[64];
    // Any DateOrder other than "mdy" or "ymd" is printed day first.
    if (fs.DateOrder == "mdy") std::snprintf(buf, sizeof buf, "%d%c%d%c%d", m, s, d, s, y);
    else if (fs.DateOrder == "ymd") std::snprintf(buf, sizeof buf, "%d%c%d%c%d", y, s, m, s, d);
    else std::snprintf(buf, sizeof buf, "%d%c%d%c%d", d, s, m, s, y);
    std::string out(buf);
    if (secs != 0) {  // a date without time of day shows the date alone
        std::snprintf(buf, sizeof buf, " %d:%02d:%02d", int(secs / 3600), int(secs / 60 % 60), int(secs % 60));
        out += buf;
    }
    return out;
}

double StrToDateTime(std::string_view text) {
    const std::string t(Trim(text));
    const auto& fs = FormatSettings();
    int a = 0, b = 0, c = 0, hh = 0, mm = 0, ss = 0, used = 0;
    // %n stores how many characters the three date numbers used, so that the rest can be checked
    // for a time.
    const std::string pattern = std::string("%d") + fs.DateSeparator + "%d" + fs.DateSeparator + "%d%n";
    if (std::sscanf(t.c_str(), pattern.c_str(), &a, &b, &c, &used) != 3)
        throw EConvertError(Format("'%s' is geen geldige datum en tijd", t.c_str()));
    std::string_view rest = Trim(std::string_view(t).substr(static_cast<size_t>(used)));
    if (!rest.empty()) {
        int usedTime = 0;
        const std::string r(rest);
        // The first %n marks the end after minutes and the second overwrites it when seconds
        // follow; %n is not counted in n, so n is 2 or 3, and any text left after the time rejects
        // the whole string.
        const int n = std::sscanf(r.c_str(), "%d:%d%n:%d%n", &hh, &mm, &usedTime, &ss, &usedTime);
        if (n < 2 || static_cast<size_t>(usedTime) != r.size() || hh > 23 || mm > 59 || ss > 59 || hh < 0 || mm < 0 || ss < 0)
            throw EConvertError(Format("'%s' is geen geldige datum en tijd", t.c_str()));
    }
    int y = c, m = b, d = a;
    if (fs.DateOrder == "mdy") { m = a; d = b; y = c; }
    else if (fs.DateOrder == "ymd") { y = a; m = b; d = c; }
    if (m < 1 || m > 12 || d < 1 || d > 31) throw EConvertError(Format("'%s' is geen geldige datum en tijd", t.c_str()));
    int cy, cm, cd;
    // A day beyond the month's end rolls over in the round trip: 31-4-2024 comes back as 1 May, so
    // cd differs and the date is rejected; 29-2-2023 fails the same way.
    CivilFromDays(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)), cy, cm, cd);
    if (cd != d) throw EConvertError(Format("'%s' is geen geldige datum en tijd", t.c_str()));
    return EncodeDateTime(y, m, d, hh, mm, ss);
}

}  // namespace ravelo
