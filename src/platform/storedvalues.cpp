/*
 * Checks stored texts against limits: paths by the length of their encoded bytes, numbers by a
 * range applied to what numberFromText returns.
 */
#include "platform/storedvalues.h"

#include "platform/vbconv.h"

#include <QFile>

#include <climits>

namespace qbox::platform
{

bool pathWithinLimits(const QString& path)
{
    // A character takes at least one byte: a text this long cannot fit, whatever it holds.
    if (path.isEmpty() || path.size() >= PATH_MAX)
        return false;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= PATH_MAX)
        return false;
    qsizetype nameStart = 0;
    // Runs one past the end so that the last name is measured too: in "ab/cd" the slash at 2
    // closes "ab" and i = 5 closes "cd".
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '/') {
            if (i - nameStart > NAME_MAX)
                return false;
            nameStart = i + 1;
        }
    }
    return true;
}

QString storedPath(const QString& value)
{
    return pathWithinLimits(value) ? value : QString();
}

std::optional<float> storedFontSize(const QString& value)
{
    const std::optional<double> size = numberWithin(value, 0, LargestFontSize);
    // numberWithin admits 0 itself, and a tiny positive double can become 0 as a float.
    if (!size || float(*size) <= 0)
        return std::nullopt;
    return float(*size);
}

std::optional<double> numberWithin(const QString& text, double low, double high)
{
    const std::optional<double> number = numberFromText(text);
    if (!number || !(*number >= low && *number <= high))
        return std::nullopt;
    return number;
}

} // namespace qbox::platform
