/*
 * Writes numbers through DutchNumber; FormatNumber and FixedText differ only in the last argument
 * they pass. Reads numbers with the C locale after every point and comma has become a point, so
 * the result does not depend on the machine's locale.
 */
#include "controls/number_text.h"

#include <QLocale>

#include "core/dutch_number.h"

namespace ravelo {

namespace {

// Parsed as the C locale reads it, once both separators are a point.
QLocale ParsingLocale() {
    QLocale locale = QLocale::c();
    // With group separators rejected, ParseInteger refuses "1,234" instead of reading 1234.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

QString Plain(QString text) {
    for (QChar& c : text)
        if (IsDecimalSeparatorKey(c)) c = u'.';
    // Surrounding spaces are dropped after the swap.
    return text.trimmed();
}

}  // namespace

QChar DecimalSeparator() { return u','; }

QString FixedText(double value, int decimals) { return QString::fromStdString(DutchNumber(value, decimals, false)); }

QString IntegerText(long long value) { return QString::number(value); }

QString FormatNumber(double value, int decimals) { return QString::fromStdString(DutchNumber(value, decimals, true)); }

bool IsDecimalSeparatorKey(QChar typed) { return typed == u'.' || typed == u','; }

bool ParseDouble(const QString& text, double& value) {
    bool ok = false;
    const double parsed = ParsingLocale().toDouble(Plain(text), &ok);
    if (ok) value = parsed;
    return ok;
}

bool ParseInteger(const QString& text, int& value) {
    bool ok = false;
    // Integers skip Plain, so any point or comma makes the text no integer.
    const int parsed = ParsingLocale().toInt(text.trimmed(), &ok);
    if (ok) value = parsed;
    return ok;
}

}  // namespace ravelo
