/*
 * Paints a surface in three layers: a colour, a fixed picture, and a backing pixmap that collects
 * drawings. paintPicture draws into that pixmap and asks for a repaint, and paintEvent puts the
 * layers together, so drawings outlast repaints until clear drops them.
 */
#include "ui/drawingsurface.h"

#include "core/tiling.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace qbox::ui
{

DrawingSurface::DrawingSurface(QWidget* parent)
    : QWidget(parent), m_backColor(palette().color(QPalette::Window))
{
    // Qt no longer erases the background first, so paintEvent must fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingSurface::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void DrawingSurface::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void DrawingSurface::paintPicture(const QPixmap& picture, const QSize& drawnSize,
                                  const QList<QPoint>& positions)
{
    if (picture.isNull() || drawnSize.isEmpty() || positions.isEmpty() || width() <= 0 ||
        height() <= 0)
        return;
    // The backing picture grows with the surface and keeps what it holds.
    const qreal ratio = devicePixelRatioF();
    // Takes the larger of both sizes, so drawings beyond a shrunken surface are kept: 300x100 over
    // a backing of 200x200 gives 300x200.
    const QSize needed = size().expandedTo(m_drawing.deviceIndependentSize().toSize());
    if (m_drawing.isNull() || m_drawing.deviceIndependentSize().toSize() != needed ||
        m_drawing.devicePixelRatio() != ratio) {
        QPixmap grown(needed * ratio);
        grown.setDevicePixelRatio(ratio);
        grown.fill(Qt::transparent);
        if (!m_drawing.isNull()) {
            QPainter copy(&grown);
            copy.drawPixmap(0, 0, m_drawing);
        }
        m_drawing = grown;
    }
    {
        QPainter painter(&m_drawing);
        // The backing may be larger than the surface, so drawing is held to the present size.
        painter.setClipRect(rect());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QPoint& at : positions)
            painter.drawPixmap(QRect(at, drawnSize), picture);
    }
    update();
}

void DrawingSurface::clear()
{
    // A null pixmap means no drawings; the next paintPicture makes a fresh one.
    m_drawing = QPixmap();
    update();
}

void DrawingSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), m_backColor);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    if (!m_drawing.isNull())
        painter.drawPixmap(0, 0, m_drawing);
}

void TilePicture(DrawingSurface* DrawObj, const QLabel* Src, int StartY)
{
    const QSize tile = Src->size();
    DrawObj->paintPicture(Src->pixmap(), tile,
                          qbox::core::tilePositions(DrawObj->size(), tile, StartY));
}

} // namespace qbox::ui
