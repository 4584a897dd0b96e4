/*
 * Computes a reachable rectangle for a window with plain arithmetic, apart from the code that
 * reads the window and its screen and applies the result, and answers separately whether window
 * positions mean anything on this platform.
 */
#include "platform/widgets/windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace qbox::platform
{

namespace
{
std::optional<bool> placesKnownForTesting;
}

bool windowPlacesKnown()
{
    if (placesKnownForTesting)
        return *placesKnownForTesting;
    // A prefix test, so variants such as "wayland-egl" count too.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setWindowPlacesKnownForTesting(std::optional<bool> known)
{
    placesKnownForTesting = known;
}

QRect keepOnScreen(const QRect& wanted, const QRect& available)
{
    if (available.isEmpty())
        return QRect(wanted.topLeft(), wanted.size().expandedTo(MinimumWindowSize));
    // A desktop smaller than the minimum size wins over it.
    const QSize least = MinimumWindowSize.boundedTo(available.size());
    // Bounding least by the desktop also keeps each lower limit from exceeding its upper one,
    // which std::clamp requires.
    const int width = std::clamp(wanted.width(), least.width(), available.width());
    const int height = std::clamp(wanted.height(), least.height(), available.height());
    const int cornerWidth = std::min(ReachableCorner.width(), width);
    const int cornerHeight = std::min(ReachableCorner.height(), height);
    // QRect::right() is left + width - 1, hence the + 1: on a desktop 1920 wide from 0, an 800
    // wide window wanted at 3000 lands at 1820, leaving 100 pixels in reach.
    const int left =
        std::clamp(wanted.left(), available.left(), available.right() + 1 - cornerWidth);
    const int top =
        std::clamp(wanted.top(), available.top(), available.bottom() + 1 - cornerHeight);
    return QRect(left, top, width, height);
}

void keepWindowOnScreen(QWidget& window)
{
    // pos() includes the window frame and size() does not, matching what move() and resize() take
    // below.
    const QRect wanted(window.pos(), window.size());
    QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect kept = keepOnScreen(wanted, screen ? screen->availableGeometry() : QRect());
    if (kept.topLeft() != wanted.topLeft())
        window.move(kept.topLeft());
    if (kept.size() != wanted.size())
        window.resize(kept.size());
}

} // namespace qbox::platform
