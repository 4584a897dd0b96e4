#pragma once
// Starting the program for a test: a program folder and a card folder of its own, an
// empty settings store, shared values as at program start; the real main window.

#include "app/cardsession.h"
#include "app/module1.h"
#include "doubles/scripteddialogs.h"
#include "doubles/scriptedprompts.h"
#include "platform/widgets/windowplace.h"
#include "ui/main/qboxmain.h"
#include "ui/startup/startup.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

class QAction;
class QPixmap;
class QTimer;
class OptionsTab;

namespace qbox::test
{

class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    // The folder the program takes for its executable's: its own folder and working
    // directory, while it may write there.
    QString appDir() const { return m_appDir.path(); }
    // A folder for the test's card files.
    QString cardDir() const { return m_cardDir.path(); }
    QString cardPath(const QString& name) const { return m_cardDir.filePath(name); }

    // Runs the program's start and nothing more; false when it ended the program. A file
    // to open is the one named on the command line.
    bool launch(const QString& fileToOpen = QString());
    // Runs the program's start and clicks the splash away, as a person does; the main
    // window is then loaded and shown.
    qboxmain* start(const QString& fileToOpen = QString());
    // The card file opened at start-up.
    static void useDefaultFile(const QString& path);
    // Starts with a card file of these titles (in this order) as the default file.
    qboxmain* startWith(const QString& name, const QStringList& titles);
    // The titles stored in a card file, trailing blanks removed.
    static QStringList fileTitles(const QString& path);
    qboxmain* window() const { return Module1::mainWindow(); }
    // Ends the program as closing the window does, then starts it again.
    qboxmain* restart();
    // The same, but runs the start and nothing more; false when it ended the program.
    bool relaunch();
    void close();

    // The settings store of the program.
    static QString setting(const QString& key);
    static void setSetting(const QString& key, const QString& value);
    // Protection on with this password, stored as a hash of one iteration: the stored value
    // carries its count, so it checks as any other, at no cost.
    static void protectWith(const QString& password);

    QString panel(int n) const;
    QStringList listedTitles() const; // as listed, trailing blanks included
    int selectedRow() const;
    void clickTitle(int row);      // as a person clicks it
    void trigger(QAction* action); // a menu item or toolbar button, as a person chooses it
    void trigger(const QString& actionName); // the same, of the window, by its name
    // Chooses Properties as a person does; the dialog once it is the active window.
    OptionsTab* openProperties();
    // Reloads the main window as the Background tab does once the picture is switched on
    // and applied; the window loaded then, null when none came.
    qboxmain* reloadByBackgroundTab();
    // Starts the program as a person meets it at its fullest, a default file of two cards
    // and a password set: `look` is called once the splash is on show, once the password
    // window is, and once the main window is with every window its commands open beside it
    // (Search, the viewers, the about box, Import with its import held back, Dialing,
    // Searching, the help window). Those stay open.
    void openEveryWindow(const QString& password, const std::function<void()>& look);
    void typeInto(QWidget* box, const QString& text);
    void pressKey(QWidget* box, Qt::Key key);

    ScriptedPrompts prompts;
    ScriptedDialogs dialogs;

private:
    // Ends the program as closing the window does, with the shared values as at its start.
    void endProgram();

    QTemporaryDir m_appDir;
    QTemporaryDir m_cardDir;
    QString m_savedCurrent;
};

// A part of a window (a control, menu item, toolbar button, timer) found by its object
// name and type; the test stops when the window has none of them, or more than one.
template <class T> T* part(const QObject* window, const QString& name)
{
    const QList<T*> found = window->findChildren<T*>(name);
    if (found.size() != 1)
        qFatal("%s holds %d parts named %s", qPrintable(window->objectName()), int(found.size()),
               qPrintable(name));
    return found.front();
}

// The same among the window's own children only (a dialog's, not those of the windows it
// opened over itself).
template <class T> T* ownPart(const QObject* window, const QString& name)
{
    const QList<T*> found = window->findChildren<T*>(name, Qt::FindDirectChildrenOnly);
    if (found.size() != 1)
        qFatal("%s holds %d parts of its own named %s", qPrintable(window->objectName()),
               int(found.size()), qPrintable(name));
    return found.front();
}

// Runs a timer's handler as its time coming does.
void fire(QTimer* timer);
// Runs the main window's layout pass, as a resize of its client area does.
void runLayoutPass(qboxmain* main);

// The toolbar of the main window: a button by its key, the keys on the bar in order, the
// arrangement of a window as it is made, and a new arrangement made as the toolbar's
// customize dialog makes it (the bar follows, and the change is saved).
QAction* toolbarButton(const QObject* main, const QString& key);
QStringList toolbarArrangement(const QObject* main);
extern const QStringList DesignArrangement;
void arrangeToolbar(qboxmain* main, const QStringList& keys);

// True when the main window shows this picture tiled from the client area's top-left
// corner (in a strip of the left margin clear of every control); the second, the picture
// its Image1 holds.
bool showsTiles(const qboxmain* main, const QPixmap& tile);
bool showsTiledBackground(const qboxmain* main);

// The open card file of the program under test.
inline CardSession& session()
{
    return Module1::cardSession();
}

// While it lives, the program runs as under a Wayland compositor, which places windows
// itself and tells no program where they are.
struct CompositorPlacesWindows {
    CompositorPlacesWindows() { platform::setWindowPlacesKnownForTesting(false); }
    ~CompositorPlacesWindows() { platform::setWindowPlacesKnownForTesting(std::nullopt); }
    CompositorPlacesWindows(const CompositorPlacesWindows&) = delete;
    CompositorPlacesWindows& operator=(const CompositorPlacesWindows&) = delete;
};

// The windows on show that a person uses (not menus, tool tips or the splash's effect).
QList<QWidget*> shownWindows();

// The text of a title as stored: padded with blanks to 64 characters.
QString padded(const QString& title);

} // namespace qbox::test
