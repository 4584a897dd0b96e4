#pragma once
// Keeping a restored window where its user can see and reach it: geometry settings
// edited by hand, or left by a larger screen, can name a window of no size, one far
// larger than the desktop, or one far off it.

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace qbox::platform
{

inline constexpr QSize MinimumWindowSize(200, 150);
// The part of a window's top-left corner (its title bar) that must stay on the desktop.
inline constexpr QSize ReachableCorner(100, 50);

// The wanted window rectangle made at least MinimumWindowSize and at most the available
// desktop, and moved just far enough that its reachable corner lies on the desktop. A
// rectangle already within those bounds comes back as it was. Without a desktop to
// measure by (an empty one) only the minimum size applies.
QRect keepOnScreen(const QRect& wanted, const QRect& available);

// Whether the window system tells the program where its top-level windows are and puts
// them where it asks. A Wayland compositor places them itself: a window's position there
// reads as made up (negative once the compositor has placed it) and a move does nothing,
// while sizes are kept.
bool windowPlacesKnown();
// Tests set the answer (nullopt: ask the window system again).
void setWindowPlacesKnownForTesting(std::optional<bool> known);

// Applies keepOnScreen to a top-level window against the available desktop of the
// screen under it, or of the primary screen when none is.
void keepWindowOnScreen(QWidget& window);

} // namespace qbox::platform
