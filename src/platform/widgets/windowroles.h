#pragma once
// Windows as assistive technology sees them. Qt gives its own dialogs and main windows a
// window's role, but a window made from a plain widget or frame (most of ours: Search,
// Import, the password window, the viewers, the splash, ...) reaches a screen reader as
// an anonymous client area, so that no window is announced when it opens.

namespace qbox::platform
{

// From now on every top-level window made from a plain QWidget or QFrame has the role of
// a dialog (a window of the dialog kind) or a frame (any other window), with its title as
// its name. Call once, before the first window is made.
void installWindowRoles();

} // namespace qbox::platform
