#pragma once
// The arithmetic of the window effects: the growing rectangles of the opening effect and
// the place of a window centred on the screen.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace qbox::core
{

// The rectangles of the opening effect over a window's rectangle on the screen, in the
// order they are drawn: count x 10 of them (count at least 20), each centred on the
// window's centre and growing to the window's full rectangle, sizes and places rounded
// halves to even.
QList<QRect> explodeRectangles(const QRect& window, int count);

// The top-left corner that centres a window on the screen: half of the room left over
// each way, the remainder dropped.
QPoint centredOrigin(QSize screen, QSize window);

} // namespace qbox::core
