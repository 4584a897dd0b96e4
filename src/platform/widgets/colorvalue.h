#pragma once
// Colour values (platform/colortext.h) as colours: a system colour reference comes from
// the application's palette.

#include "platform/colortext.h"

#include <QColor>
#include <QPalette>

namespace qbox::platform
{

// Any 32-bit value, signed (as settings store it) or not.
QColor colorFromValue(qint64 value);
// The plain value of a colour (never a system colour reference).
quint32 valueFromColor(const QColor& color);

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
