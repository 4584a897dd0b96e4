#pragma once
// Colour values as the settings and the common dialog hold them: 32 bits, red in the
// low byte, then green, then blue. A value whose high byte is 0x80 refers to a system
// colour by its index in the low byte (platform/widgets/colorvalue.h gives its colour).

#include <QString>
#include <QtGlobal>

#include <optional>

namespace qbox::platform
{

inline constexpr quint32 SystemColorFlag = 0x80000000u;

bool isSystemColorValue(qint64 value);

// A colour value as the settings hold it: the signed decimal text of the 32-bit value,
// so a system colour reference reads as a negative number. Nothing when the text is no
// number, does not fit 32 bits, or names neither a plain nor a system colour.
std::optional<qint64> colorValueFromText(const QString& text);
// The text a colour value is saved as ("-2147483643" for a system colour reference).
QString colorValueText(qint64 value);

} // namespace qbox::platform
