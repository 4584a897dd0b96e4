#pragma once
// Colour values as the settings and the common dialog hold them: 32 bits, red in the
// low byte, then green, then blue. A value whose high byte is 0x80 refers to a system
// colour by its index in the low byte; those come from the application's palette.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace qbox::platform
{

inline constexpr quint32 SystemColorFlag = 0x80000000u;

// Any 32-bit value, signed (as settings store it) or not.
QColor colorFromValue(qint64 value);
// The plain value of a colour (never a system colour reference).
quint32 valueFromColor(const QColor& color);

bool isSystemColorValue(qint64 value);

// A colour value as the settings hold it: the signed decimal text of the 32-bit value,
// so a system colour reference reads as a negative number. Nothing when the text is no
// number, does not fit 32 bits, or names neither a plain nor a system colour.
std::optional<qint64> colorValueFromText(const QString& text);
// The text a colour value is saved as ("-2147483643" for a system colour reference).
QString colorValueText(qint64 value);

// True when the application's palette is a dark one: its base (where text is typed and
// listed) darker than its text.
bool darkPalette();
// A plain colour the design gives a control, as the desktop shows it: as designed on a
// light desktop; on a dark one, the palette's colour of the control's role (the design's
// white list on navy text was made for a light desktop).
QColor designColorShown(const QColor& design, QPalette::ColorRole role);
// The dark blue (0, 0, 128) the design draws some labels in, as the desktop shows it: on
// a dark desktop the palette's link colour, or its window text where that link colour
// would hardly show.
QColor designBlueShown();

} // namespace qbox::platform
