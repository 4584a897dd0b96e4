#include "platform/vbconv.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qbox::platform
{

namespace
{

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimmedBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isRadixDigit(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (base == 16)
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    return u >= '0' && u <= '7';
}

// A decimal literal already checked for form; "D" is an exponent letter too.
std::optional<double> decimalValue(QString literal)
{
    for (QChar& c : literal) {
        if (c == QLatin1Char('d') || c == QLatin1Char('D'))
            c = QLatin1Char('e');
    }
    bool ok = false;
    const double value = literal.toDouble(&ok); // always the C locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

const QString DecimalPattern =
    QStringLiteral("[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eEdD][+-]?[0-9]+)?");

// "&H" hexadecimal and "&O" (or bare "&") octal. As in the program's older texts, a
// value that fits 16 bits is a 16-bit signed number and one that fits 32 bits a 32-bit
// one ("&HFFFF" is -1, "&HFFFF&" is 65535: a trailing "&" asks for 32 bits).
std::optional<double> radixNumber(QString digits)
{
    int base = 8;
    if (digits.startsWith(QLatin1Char('H'), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QLatin1Char('O'), Qt::CaseInsensitive)) {
        digits.remove(0, 1);
    }
    bool forceLong = false;
    if (digits.endsWith(QLatin1Char('&'))) {
        forceLong = true;
        digits.chop(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits) {
        if (!isRadixDigit(c, base))
            return std::nullopt;
    }
    bool ok = false;
    const quint64 raw = digits.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (!forceLong && raw <= 0xffffu)
        return double(qint16(quint16(raw)));
    if (raw <= 0xffffffffu)
        return double(qint32(quint32(raw)));
    return std::nullopt;
}

// The shortest text of a number to so many significant digits: %g drops the trailing
// zeros and switches to an exponent only for very large or very small magnitudes.
QString shortestText(double value, int digits)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    QString text = QString::fromLatin1(buffer);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

} // namespace

std::optional<double> numberFromText(const QString& text)
{
    QString t = trimmedBlanks(text);
    if (t.isEmpty())
        return std::nullopt;
    if (t.startsWith(QLatin1Char('&')))
        return radixNumber(t.mid(1));

    // Accept the locale's decimal separator as well as ".", then parse in the C locale.
    const QString localePoint = QLocale().decimalPoint();
    if (localePoint.size() == 1 && localePoint != QLatin1String("."))
        t.replace(localePoint, QLatin1String("."));
    static const QRegularExpression number(QLatin1Char('^') + DecimalPattern + QLatin1Char('$'));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    return decimalValue(t);
}

std::optional<bool> boolFromText(const QString& text)
{
    const QString t = trimmedBlanks(text);
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = numberFromText(t))
        return *number != 0.0;
    return std::nullopt;
}

double leadingNumberFromText(const QString& text)
{
    // Blanks anywhere are skipped; the number ends at the first character that cannot
    // continue it.
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            compact.append(c);
    }
    if (compact.startsWith(QLatin1Char('&'))) {
        const QChar mark = compact.size() > 1 ? compact.at(1).toUpper() : QChar();
        const int base = mark == QLatin1Char('H') ? 16 : 8;
        const qsizetype start = (mark == QLatin1Char('H') || mark == QLatin1Char('O')) ? 2 : 1;
        qsizetype end = start;
        while (end < compact.size() && isRadixDigit(compact.at(end), base))
            ++end;
        if (end == start)
            return 0.0;
        if (end < compact.size() && compact.at(end) == QLatin1Char('&'))
            ++end; // the 32-bit suffix
        return radixNumber(compact.mid(1, end - 1)).value_or(0.0);
    }
    static const QRegularExpression leading(QLatin1Char('^') + DecimalPattern);
    const QRegularExpressionMatch match = leading.match(compact);
    if (!match.hasMatch())
        return 0.0;
    return decimalValue(match.captured(0)).value_or(0.0);
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return whole;
}

int roundToPixels(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(roundHalfEven(value), -double(PixelLimit), double(PixelLimit)));
}

QString withSignPlace(qint64 value)
{
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString singleText(double value)
{
    // Seven significant digits is what a single holds.
    return shortestText(double(float(value)), 7);
}

QString numberWithSignPlace(double value)
{
    const QString digits = shortestText(value, 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

} // namespace qbox::platform
