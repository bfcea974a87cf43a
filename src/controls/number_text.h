#pragma once
// Numbers as the screens write and read them, whatever the machine's locale: the decimal comma,
// and where thousands are grouped, the no-break space U+00A0 (the program's one way of writing
// numbers for a reader, core/dutch_number.h).

#include <QString>

namespace ravelo {

inline constexpr char16_t kThousandsSeparator = u'\u00A0';

// "%.Nn": grouped thousands, `decimals` decimals.
QString FormatNumber(double value, int decimals);
// Fixed-point text without grouping (15 significant digits; exponent form beyond them).
QString FixedText(double value, int decimals);
QString IntegerText(long long value);

// Text to number. A point and a comma are both read as the decimal separator: the program takes
// no grouped thousands, and a separator typed out of habit is never dropped. False when it is no
// number.
bool ParseDouble(const QString& text, double& value);
bool ParseInteger(const QString& text, int& value);

QChar DecimalSeparator();
bool IsDecimalSeparatorKey(QChar typed);

}  // namespace ravelo
