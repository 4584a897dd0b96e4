#include "core/cardnumber.h"

#include <algorithm>

namespace qbox::core
{

namespace
{
// Only the digits a modem dials: other scripts' digits do not count.
bool isDialDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

bool looksLikeNumber(QStringView text)
{
    const QStringView head = text.left(16);
    return std::count_if(head.begin(), head.end(), isDialDigit) >= 5;
}

QString dialDigits(QStringView text)
{
    QString digits;
    for (const QChar c : text.left(13)) {
        if (isDialDigit(c))
            digits += c;
    }
    return digits;
}

} // namespace qbox::core
