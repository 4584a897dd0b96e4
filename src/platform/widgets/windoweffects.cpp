#include "platform/widgets/windoweffects.h"
#include "platform/widgets/colorvalue.h"
#include "platform/vbconv.h"
#include "platform/widgets/windowplace.h"

#include "core/windoweffects.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace qbox::platform
{

ExplodeOverlay::ExplodeOverlay(const QList<QRect>& rectangles, const QColor& fill, QWidget* inside)
    // A tool tip window is placed exactly where asked and stays above the others.
    : QWidget(inside, inside ? Qt::WindowFlags()
                             : Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                   Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      m_rectangles(rectangles), m_fill(fill)
{
    setObjectName(QStringLiteral("ExplodeOverlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents, inside != nullptr);
    QRect place;
    for (const QRect& rectangle : m_rectangles)
        place |= rectangle;
    m_origin = place.topLeft();
    setGeometry(place);
    setMask(QRegion(0, 0, 1, 1)); // nothing drawn yet; an empty mask would mean no mask
    m_frames = new QTimer(this);
    m_frames->setInterval(10);
    connect(m_frames, &QTimer::timeout, this, &ExplodeOverlay::drawMore);
    m_clock.start();
    m_frames->start();
}

void ExplodeOverlay::drawMore()
{
    const qsizetype total = m_rectangles.size();
    const qsizetype due = std::min<qsizetype>(total, total * m_clock.elapsed() / DurationMs + 1);
    for (; m_drawn < due; ++m_drawn)
        m_covered += m_rectangles.at(m_drawn).translated(-m_origin);
    if (!m_covered.isEmpty())
        setMask(m_covered);
    update();
    if (m_drawn == total) {
        m_frames->stop();
        // The last rectangle stays up for one frame, then the window beneath shows.
        QTimer::singleShot(m_frames->interval(), this, &QWidget::close);
    }
}

void ExplodeOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(m_fill);
    for (int i = 0; i < m_drawn; ++i) {
        const QRect rectangle = m_rectangles.at(i).translated(-m_origin);
        if (!rectangle.isEmpty())
            painter.drawRect(rectangle.adjusted(0, 0, -1, -1)); // the outline lies inside
    }
}

void ExplodeForm(QWidget& window, qint32 count, quint32 color)
{
    if (window.frameGeometry().isEmpty())
        return; // rectangles of no size draw nothing
    const QColor fill =
        color == 0 ? window.palette().color(window.backgroundRole()) : colorFromValue(color);
    if (!windowPlacesKnown()) {
        // An overlay window would open wherever the compositor puts it, not over this one.
        auto* overlay = new ExplodeOverlay(
            core::explodeRectangles(QRect(QPoint(), window.size()), count), fill, &window);
        overlay->raise();
        overlay->show();
        return;
    }
    auto* overlay =
        new ExplodeOverlay(core::explodeRectangles(window.frameGeometry(), count), fill);
    overlay->show();
}

void CenterForm(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->geometry();
    const QSize size = window.frameGeometry().size();
    const QPoint origin =
        core::centredOrigin(QSize(pixelsToTwips(desktop.width()), pixelsToTwips(desktop.height())),
                            QSize(pixelsToTwips(size.width()), pixelsToTwips(size.height())));
    window.move(desktop.topLeft() + QPoint(twipsToPixels(origin.x()), twipsToPixels(origin.y())));
}

void SetWindowTopmost(QWidget& window, qint16 flag)
{
    if (flag == -1 || flag == 0) {
        const Qt::WindowFlags flags =
            window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, flag == -1);
        if (QWindow* handle = window.windowHandle(); handle && window.isVisible()) {
            // Told to the window on the screen as it is: setWindowFlags would hide it and
            // show it again, and a compositor may then put it somewhere else.
            window.overrideWindowFlags(flags);
            handle->setFlags(flags);
        } else {
            window.setWindowFlags(flags);
        }
    }
    const bool activates = !window.testAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    window.raise();
    window.setAttribute(Qt::WA_ShowWithoutActivating, !activates);
}

} // namespace qbox::platform
