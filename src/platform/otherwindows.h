#pragma once
// Another program's window, found by its exact title and told to close, and starting a
// program file: the owner of a window listens on a per-user local socket named after
// its title (platform/windowlink.h). Nothing here waits on the other program.

#include <QString>

namespace qbox::platform
{

// True when a window of this title is there: its socket takes a connect.
bool findWindow(const QString& title);

// Asks the window of this title to close and goes on at once; no window, no effect.
void postCloseMessage(const QString& title);

// Starts a program file on its own, in that working folder. False when it cannot start.
bool startProgram(const QString& file, const QString& workingFolder);

} // namespace qbox::platform
