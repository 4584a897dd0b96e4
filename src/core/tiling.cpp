#include "core/tiling.h"

namespace qbox::core
{

QList<QPoint> tilePositions(const QSize& area, const QSize& tile, int startRow)
{
    QList<QPoint> positions;
    const int step = tile.width(), rowHeight = tile.height();
    if (step <= 0 || rowHeight <= 0)
        return positions;
    for (qint64 x = 0; x <= area.width(); x += step)
        positions.append(QPoint(int(x), 0));
    // 64-bit counters: a start row or area near the int limit must not wrap around.
    for (qint64 x = 0; x <= area.width(); x += step) {
        for (qint64 y = startRow; y <= area.height(); y += rowHeight)
            positions.append(QPoint(int(x), int(y)));
    }
    return positions;
}

} // namespace qbox::core
