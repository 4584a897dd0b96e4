#pragma once
// Window effects: the opening effect of growing rectangles, centring a window on the
// screen, and keeping a window above all others.

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QWidget>

class QTimer;

namespace qbox::platform
{

// Draws the growing rectangles of ExplodeForm over the place of a window on the screen:
// a frameless window above all others that takes neither input nor the focus, covers no
// more than the rectangles drawn so far, adds them over a fixed time and closes itself
// when the last one, the window's full rectangle, is drawn. Where the window system does
// not let a program place a window (Wayland), the overlay is drawn inside the window
// instead, over its content: then the rectangles are in the window's own coordinates.
class ExplodeOverlay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DurationMs = 250;

    // inside: the window to draw in, or nullptr for an overlay window of its own.
    ExplodeOverlay(const QList<QRect>& rectangles, const QColor& fill, QWidget* inside = nullptr);

    const QList<QRect>& rectangles() const { return m_rectangles; }
    int drawnCount() const { return m_drawn; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawMore();

    QList<QRect> m_rectangles; // on the screen
    QPoint m_origin;           // the overlay's place on the screen
    QColor m_fill;
    QRegion m_covered;
    int m_drawn = 0;
    QElapsedTimer m_clock;
    QTimer* m_frames = nullptr;
};

// The opening effect over the window's place on the screen: count x 10 rectangles (count
// at least 20) filled with the colour, a colour value of 0 standing for the window's
// background colour. Returns at once; the effect runs on. Where windows cannot be placed
// it is drawn inside the window.
void ExplodeForm(QWidget& window, qint32 count, quint32 color);

// Moves the window to the centre of its screen, keeping its size.
void CenterForm(QWidget& window);

// Flag -1: the window stays above all others; 0: back among the ordinary windows; any
// other value: brought to the front. In each case the window is shown, keeps its place
// and size, and does not take the focus. A window already on the screen is not made
// anew for it (which would let a compositor place it somewhere else); where the window
// system keeps no window above the others (Wayland), the flag changes nothing there.
void SetWindowTopmost(QWidget& window, qint16 flag);

} // namespace qbox::platform
