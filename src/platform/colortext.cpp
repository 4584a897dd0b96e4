/*
 * Converts colour values to and from the signed decimal text they are saved as, and tells system
 * colour references from plain colours.
 */
#include "platform/colortext.h"

#include "platform/vbconv.h"

namespace qbox::platform
{

bool isSystemColorValue(qint64 value)
{
    return (quint32(value) & 0xff000000u) == SystemColorFlag;
}

std::optional<qint64> colorValueFromText(const QString& text)
{
    const auto number = numberFromText(text);
    if (!number)
        return std::nullopt;
    const double whole = roundHalfEven(*number);
    if (whole < double(INT32_MIN) || whole > double(INT32_MAX))
        return std::nullopt;
    const qint64 value = qint64(whole);
    // The unsigned cast exposes the top byte: -2147483633 is 0x8000000f and passes, -1 is
    // 0xffffffff and is refused.
    const quint32 highByte = quint32(value) & 0xff000000u;
    if (highByte != 0 && highByte != SystemColorFlag)
        return std::nullopt;
    return value;
}

QString colorValueText(qint64 value)
{
    return QString::number(qint32(quint32(value)));
}

} // namespace qbox::platform
