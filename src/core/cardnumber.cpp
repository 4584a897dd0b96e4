#include "core/cardnumber.h"

#include <algorithm>

namespace qbox::core
{

bool looksLikeNumber(QStringView text)
{
    const QStringView head = text.left(16);
    return std::count_if(head.begin(), head.end(), [](QChar c) {
               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
           }) >= 5;
}

} // namespace qbox::core
