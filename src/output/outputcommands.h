#pragma once
// Export and printing, as commands of the main window's File menu.

namespace qbox::output
{

// Plugs Export, Print All and Print Current Card into the main window (the program's
// entry does it once).
void plugIn();

} // namespace qbox::output
