#include "controls/number_text.h"

#include <QLocale>
#include <cmath>

namespace ravelo {

namespace {

QLocale ParsingLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

// "-0,00" says nothing more than "0,00".
QString DropSignOfZero(QString text) {
    if (text.startsWith(u'-')) {
        bool allZero = true;
        for (qsizetype i = 1; i < text.size(); ++i)
            if (text[i].isDigit() && text[i] != u'0') allZero = false;
        if (allZero) text.remove(0, 1);
    }
    return text;
}

}  // namespace

QChar DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

QString FixedText(double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        QString text = QString::number(value, 'g', 15);
        return text.replace(u'.', DecimalSeparator());
    }
    QString text = DropSignOfZero(QString::number(value, 'f', decimals));
    return text.replace(u'.', DecimalSeparator());
}

QString IntegerText(long long value) { return QString::number(value); }

QString FormatNumber(double value, int decimals) {
    QString text = FixedText(value, decimals);
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return text;
    const qsizetype signLength = text.startsWith(u'-') ? 1 : 0;
    qsizetype integerEnd = text.indexOf(DecimalSeparator());
    if (integerEnd < 0) integerEnd = text.size();
    for (qsizetype i = integerEnd - 3; i > signLength; i -= 3) text.insert(i, QChar(kThousandsSeparator));
    return text;
}

bool IsDecimalSeparatorKey(QChar typed) { return typed == u'.' || typed == u','; }

bool ParseDouble(const QString& text, double& value) {
    QString decimal = text;
    for (QChar& c : decimal)
        if (IsDecimalSeparatorKey(c)) c = DecimalSeparator();
    bool ok = false;
    const double parsed = ParsingLocale().toDouble(decimal, &ok);
    if (ok) value = parsed;
    return ok;
}

bool ParseInteger(const QString& text, int& value) {
    bool ok = false;
    const int parsed = ParsingLocale().toInt(text, &ok);
    if (ok) value = parsed;
    return ok;
}

}  // namespace ravelo
