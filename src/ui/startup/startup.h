#pragma once
// The program's start and the one place the main window is made.

class qboxmain;

namespace Module1
{

// The program's start. Returns false when the program is to end at once (nothing
// was loaded); otherwise the program lives on in the event loop.
bool Main();

// Makes the main window, a new object whenever the last one has gone (the first start,
// or a reload after an unload), runs its load and leaves it hidden. Every place that
// brings the main window up goes through here.
qboxmain* LoadMainWindow();

// Unloads the main window and loads a new one in its place, shown, so that it takes up
// the settings afresh (a new background): the old one saves what it saves when it
// closes, the open card file stays open, and the program goes on. Run it as part of a
// command (qbox::runCommand), as every Apply of the Properties dialog is, so that no
// other command is cut short.
qboxmain* ReloadMainWindow();

// The main window, once loaded; nullptr before and after.
qboxmain* mainWindow();

// Deletes the main window (tests).
void unloadMainWindowForTesting();

} // namespace Module1
