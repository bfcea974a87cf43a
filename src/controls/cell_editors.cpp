/*
 * Converts between a number and its cell text. A value equal to EmptyValue or outside [MinValue,
 * MaxValue] is written as EmptyString. The empty text or EmptyString reads back as EmptyValue.
 * ReformatString runs typed text through both directions, so a cell holds the editor's own form of
 * what was typed.
 */
#include "controls/cell_editors.h"

#include <cmath>

#include "controls/number_text.h"

namespace ravelo {

namespace {

// EmptyString counts as empty too, so a cell showing the editor's empty marker reads back as
// EmptyValue instead of failing to parse.
bool IsEmptyText(const QString& text, const QString& emptyString) {
    return text.isEmpty() || text == emptyString;
}

}  // namespace

QString TplixGridDoubleEdit::DoubleToString(double value) const {
    // EmptyValue is checked first: even when it lies inside the range, it is written as
    // EmptyString and never as a number.
    if (value != EmptyValue && MinValue <= value && value <= MaxValue) return FixedText(value, NumberOfDecimals);
    return EmptyString;
}

double TplixGridDoubleEdit::StringToDouble(const QString& text) const {
    if (IsEmptyText(text, EmptyString)) return EmptyValue;
    double value = 0.0;
    // Text that is no number yields 0, not EmptyValue; the grid's SetCells checks IsValid before
    // it reformats.
    return ParseDouble(text, value) ? value : 0.0;
}

bool TplixGridDoubleEdit::IsValid(const QString& text) const {
    if (IsEmptyText(text, EmptyString)) return true;
    double value = 0.0;
    if (!ParseDouble(text, value)) return false;
    if (value == EmptyValue) return true;
    if (MinValue <= value && value <= MaxValue) return true;
    // A value past an end by less than kRangeTolerance still passes; with MaxValue 10,
    // 10.00000000001 is accepted.
    return std::fabs(value - MinValue) < kRangeTolerance || std::fabs(value - MaxValue) < kRangeTolerance;
}

// With EmptyValue 0, text that is no number becomes 0 and so comes back as EmptyString.
QString TplixGridDoubleEdit::ReformatString(const QString& text) const { return DoubleToString(StringToDouble(text)); }

QString TplixGridDoubleEdit::RangeText() const {
    return DoubleToString(MinValue) + " <= Waarde <= " + DoubleToString(MaxValue);
}

QString TplixGridIntegerEdit::IntegerToString(int value) const {
    if (value != EmptyValue && MinValue <= value && value <= MaxValue) return IntegerText(value);
    return EmptyString;
}

int TplixGridIntegerEdit::StringToInteger(const QString& text) const {
    if (IsEmptyText(text, EmptyString)) return EmptyValue;
    int value = 0;
    return ParseInteger(text, value) ? value : 0;
}

bool TplixGridIntegerEdit::IsValid(const QString& text) const {
    if (IsEmptyText(text, EmptyString)) return true;
    int value = 0;
    if (!ParseInteger(text, value)) return false;
    if (value == EmptyValue) return true;
    // Unlike the double editor, there is no tolerance at the ends.
    return MinValue <= value && value <= MaxValue;
}

QString TplixGridIntegerEdit::ReformatString(const QString& text) const { return IntegerToString(StringToInteger(text)); }

QString TplixGridIntegerEdit::RangeText() const {
    return IntegerToString(MinValue) + " <= Waarde <= " + IntegerToString(MaxValue);
}

}  // namespace ravelo
