#pragma once
// The one busy guard. Every command that touches the card file or lets window events
// run goes through runCommand: while one runs, no other starts, and a change to the card
// text not yet written back is written first, as leaving the text box does.

#include <functional>

class QObject;
class QWidget;

namespace qbox
{

class CardSession;
class MainView;

// Runs the command unless another one is running (then returns false at once). A failure
// nothing else handled ends the command with "File Error"; a cancelled dialog ends it
// quietly.
bool runCommand(const std::function<void()>& command);

// True while a command runs.
bool commandRunning();

// What must happen before every command: the main window writes back pending card
// text. One step at a time, kept while its owner lives (a reloaded window sets its own).
void setBeforeEachCommand(QObject* owner, std::function<void()> step);

// The commands whose code lives above the windows, so that the main window includes
// nothing of it: the program's entry plugs each in once, and the main window's handler
// runs it on the open card file. One not plugged in does nothing.
enum class PluggedCommand { Export, PrintAll, PrintCurrentCard, Import, Dial, Count };
using SessionCommand = void (*)(CardSession& session, MainView& view);
void plugInCommand(PluggedCommand which, SessionCommand command);
void runPluggedCommand(PluggedCommand which, CardSession& session, MainView& view);

// Unloads the main window and loads a new one in its place, which it returns (the start
// plugs it in, where the main window is made); nullptr while none is plugged in.
using MainWindowReload = QWidget* (*)();
void plugInReload(MainWindowReload reload);
QWidget* reloadMainWindow();

} // namespace qbox
