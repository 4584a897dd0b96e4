#pragma once
// The program's start and the one place the main window is made.

#include <QString>

class qboxmain;
namespace qbox
{
class CardSession;
class MainView;
} // namespace qbox
class qboxIntro;
class qboxPWenter;

namespace Module1
{

// A card file named on the command line: an absolute path, and whether the text of its
// name keeps the bytes it was given in (platform/filenames.h).
struct NamedFile {
    QString path;
    bool nameKept = true;
};

// The program's start. Returns false when the program is to end at once (nothing is
// left loaded); otherwise the program lives on in the event loop. A file named is
// opened as the Open command opens it once the main window first shows, after the
// splash and the password; one whose name was not kept is refused then with a message.
bool Main(const NamedFile& fileToOpen = {});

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

// The open card file, which every main window loaded shows.
qbox::CardSession& cardSession();
// The main window as the other windows see it: whichever one is loaded, across reloads.
qbox::MainView& mainView();

// The main window, once loaded; nullptr before and after.
qboxmain* mainWindow();

// Shows the main window. While the start is still loading it, it is shown as soon as the
// load is through.
void ShowMainWindow();

// The password window, loaded hidden when it is not yet; then the one in use.
qboxPWenter* LoadPasswordWindow();
// Shows the password window, loading it first when it is not yet.
void ShowPasswordWindow();

// The splash window while it is up; nullptr otherwise.
qboxIntro* splashWindow();
// The password window while it is loaded; nullptr otherwise.
qboxPWenter* passwordWindow();

// Ends the program at once: no window's unload runs and nothing is saved; the open card
// file is let go.
void EndProgram();

// The desktop session is about to end: what was typed is stored (the card text written
// back, a card being added or a title edit stored), asking nothing. The session's quit
// that follows then closes the main window as its close box does.
void storeBeforeTheSessionEnds();

// Deletes the main window and forgets the open card file (tests).
void unloadMainWindowForTesting();
// Deletes the splash and the password window and forgets a stop request (tests).
void unloadStartupWindowsForTesting();

} // namespace Module1
