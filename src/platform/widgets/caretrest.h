#pragma once
// The text caret stops blinking once nothing has been typed or clicked for a while, as the
// desktop's own text boxes do, so that a program left alone is not woken (and the display
// not drawn on) twice a second for nothing; the next key or click sets it blinking again.

namespace qbox::platform
{

// From now on, for the whole program; again does nothing.
void restCaretWhenIdle();

} // namespace qbox::platform
