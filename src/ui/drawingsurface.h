#pragma once
// A surface that keeps what is drawn on it: a background colour, a fixed picture at its
// top-left corner, and over both a backing picture that holds every drawing until it is
// cleared, so repaints, covering windows and resizes leave the drawings as they were.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QLabel;

namespace qbox::ui
{

class DrawingSurface : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);

    // Shown at the top-left corner, under the drawings.
    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

    // Draws the picture, scaled to `drawnSize`, with its top-left corner at each position.
    // What falls beyond the surface's present size is cut off.
    void paintPicture(const QPixmap& picture, const QSize& drawnSize,
                      const QList<QPoint>& positions);
    // Takes every drawing away.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColor;
    QPixmap m_picture;
    QPixmap m_drawing; // transparent where nothing was drawn
};

// Draws the picture of an image control over and over across a drawing surface: a row
// at the top, then column by column from StartY down (StartY = the picture's height
// covers the surface). A picture of no size draws nothing.
void TilePicture(DrawingSurface* DrawObj, const QLabel* Src, int StartY);

} // namespace qbox::ui
