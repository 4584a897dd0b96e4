#pragma once
// Where the copies of a picture go when it is tiled over an area.

#include <QList>
#include <QPoint>
#include <QSize>

namespace qbox::core
{

// The top-left corners of the tiles in the order they are drawn: a first row across at
// y = 0, then column by column, each from `startRow` down in steps of the tile's
// height. Columns and rows start while they are not beyond the area's edge, so the last
// ones are cut by it (one may start exactly on the edge). A tile of no width or no
// height gives none.
QList<QPoint> tilePositions(const QSize& area, const QSize& tile, int startRow);

} // namespace qbox::core
