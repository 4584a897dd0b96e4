#pragma once
// The key codes and the Shift argument the windows' KeyDown handlers take.

#include <QKeyEvent>

namespace qbox::platform
{

inline constexpr int KeyTab = 9;
inline constexpr int KeyReturn = 13;
inline constexpr int KeyEscape = 27;
inline constexpr int KeyDelete = 46;
inline constexpr int KeyF1 = 112;

// The Shift argument: the keys held, added up.
inline constexpr int ShiftKey = 1, ControlKey = 2, AltKey = 4;

inline int shiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return (held & Qt::ShiftModifier ? ShiftKey : 0) |
           (held & Qt::ControlModifier ? ControlKey : 0) | (held & Qt::AltModifier ? AltKey : 0);
}

} // namespace qbox::platform
