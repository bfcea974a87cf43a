#pragma once
// The one place in the kernel that holds the locale-dependent text conversions: decimal
// separator and date format. Defaults come from the process locale at first use.

#include <string>
#include <string_view>

namespace ravelo {

struct TFormatSettings {
    char DecimalSeparator = '.';
    char DateSeparator = '-';
    // Day-month-year order of short dates: "dmy", "mdy" or "ymd".
    std::string DateOrder = "dmy";
};

TFormatSettings& FormatSettings();
// Restores the defaults of the process locale.
void ResetFormatSettings();

// Delphi-style general float text with the locale's separator ("0.5", "1E-5", "1E15").
std::string FloatToStrGeneral(double value, int precision = 15);
// Parses a float with the locale's separator; raises EConvertError.
double StrToFloatLocale(std::string_view text);
// Parses a 64-bit integer; raises EConvertError.
int64_t StrToInt64(std::string_view text);

// Date-times are days since 30 December 1899; the fraction is the time of day.
std::string DateTimeToStr(double dateTime);
double StrToDateTime(std::string_view text);
double EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
double NowAsDateTime();

// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

}  // namespace ravelo
