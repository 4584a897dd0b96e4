/*
 * Computes the steps of a window's opening effect and the origin of a centred window. It only does
 * arithmetic and draws nothing.
 */
#include "core/windoweffects.h"

#include <cmath>

namespace qbox::core
{

namespace
{

// Halves go to the even neighbour, as the rounding the effect was drawn with.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

QList<QRect> explodeRectangles(const QRect& window, int count)
{
    const int steps = std::max(count, 20) * 10;
    const int w = window.width(), h = window.height();
    QList<QRect> rectangles;
    rectangles.reserve(steps);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step exactly the full size. With a width of
        // 100 and 200 steps, step 1 gives 0.5, rounded to 0, and step 3 gives 1.5, rounded to 2.
        const int wi = roundHalfEven(double(w) * i / steps);
        const int hi = roundHalfEven(double(h) * i / steps);
        const int x = window.left() + roundHalfEven((w - wi) / 2.0);
        const int y = window.top() + roundHalfEven((h - hi) / 2.0);
        rectangles.append(QRect(x, y, wi, hi));
    }
    return rectangles;
}

QPoint centredOrigin(QSize screen, QSize window)
{
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

} // namespace qbox::core
