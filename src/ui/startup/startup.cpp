#include "ui/startup/startup.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "app/module1.h"
#include "app/password.h"
#include "platform/holderlink.h"
#include "app/settings.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/settingsstore.h"
#include "platform/stopsignals.h"
#include "platform/vbconv.h"
#include "platform/widgets/caretrest.h"
#include "platform/widgets/qtdialogs.h"
#include "platform/widgets/windowroles.h"
#include "ui/main/qboxmain.h"
#include "ui/startup/qboxintro.h"
#include "ui/startup/qboxpwenter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QSessionManager>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

using namespace qbox::platform;

namespace Module1
{

namespace
{
// The open card file outlives the main window, so that a reload keeps it open.
std::unique_ptr<qbox::CardSession> g_session;
QPointer<qboxmain> g_mainWindow;

// The main window as the windows that outlive a reload see it (the Properties dialog that
// reloads it, Search, Import): whichever one is loaded, nothing while none is.
class LoadedMainWindow final : public qbox::MainView
{
public:
    QWidget* window() const override { return g_mainWindow.data(); }
    void setCardStatus(const QString& text) override
    {
        if (MainView* view = loaded())
            view->setCardStatus(text);
    }
    void showCardStatusSoon() override
    {
        if (MainView* view = loaded())
            view->showCardStatusSoon();
    }
    QString titleOnShow() const override { return loaded() ? loaded()->titleOnShow() : QString(); }
    QString textOnShow() const override { return loaded() ? loaded()->textOnShow() : QString(); }
    QString selectedText() const override
    {
        return loaded() ? loaded()->selectedText() : QString();
    }
    bool UpdateCurrentRecord() override { return !loaded() || loaded()->UpdateCurrentRecord(); }
    bool settleNewCardFirst() override { return loaded() && loaded()->settleNewCardFirst(); }
    bool endTitleEditFirst() override { return loaded() && loaded()->endTitleEditFirst(); }
    bool SelectTitle(const QString& storedTitle) override
    {
        return loaded() && loaded()->SelectTitle(storedTitle);
    }
    bool toolbarShown() const override { return loaded() && loaded()->toolbarShown(); }
    void customizeToolbar() override
    {
        if (MainView* view = loaded())
            view->customizeToolbar();
    }
    qint64 colorValue(qbox::WindowColor which) const override
    {
        return loaded() ? loaded()->colorValue(which) : 0;
    }

private:
    static MainView* loaded() { return g_mainWindow.data(); }
};
QPointer<qboxIntro> g_splash;
QPointer<qboxPWenter> g_passwordWindow;
// While the start loads the main window, a request to show it or to end the program
// waits for the load.
bool g_starting = false;
bool g_showWhenLoaded = false;
bool g_endWhenLoaded = false;
// The file named on the command line, until the main window first shows.
NamedFile g_fileToOpen;

// Queued, so that it runs as a command of its own once the one that showed the window
// (the password's OK) is through.
void openFileNamedAtStart()
{
    if (g_fileToOpen.path.isEmpty())
        return;
    QTimer::singleShot(0, g_mainWindow.data(),
                       [window = g_mainWindow, file = std::exchange(g_fileToOpen, {})] {
                           qbox::runCommand([&] {
                               if (file.nameKept)
                                   window->openCardFile(file.path);
                               else
                                   qbox::nameNotKept(file.path);
                           });
                       });
}

// Said once the main window shows and no command runs: not inside the write that failed,
// nor inside a yield of the start or of a command, where a box would stop the work
// half done.
void tellSettingsNotSaved(const QString& file)
{
    if (!g_mainWindow || !g_mainWindow->isVisible() || qbox::commandRunning()) {
        QTimer::singleShot(250, qApp, [file] { tellSettingsNotSaved(file); });
        return;
    }
    MsgBox(QCoreApplication::translate("Startup", "The settings could not be saved to %1.\r"
                                                  "Changes to the options, the window's place "
                                                  "and the recent files may be lost.")
               .arg(shownPath(file)),
           Exclamation);
}

template <class Window> void unload(QPointer<Window>& window)
{
    delete window.data();
    window = nullptr;
}
} // namespace

qbox::MainView& mainView()
{
    static LoadedMainWindow view;
    return view;
}

qbox::CardSession& cardSession()
{
    if (!g_session)
        g_session = std::make_unique<qbox::CardSession>();
    return *g_session;
}

qboxmain* mainWindow()
{
    return g_mainWindow.data();
}

qboxIntro* splashWindow()
{
    return g_splash.data();
}

qboxPWenter* passwordWindow()
{
    return g_passwordWindow.data();
}

void unloadMainWindowForTesting()
{
    unload(g_mainWindow);
    g_session.reset();
}

void unloadStartupWindowsForTesting()
{
    unload(g_splash);
    unload(g_passwordWindow);
    g_starting = false;
    g_showWhenLoaded = false;
    g_endWhenLoaded = false;
    g_fileToOpen = {};
    forgetStopRequestForTesting();
}

qboxmain* LoadMainWindow()
{
    if (!g_mainWindow || g_mainWindow->unloaded()) {
        g_mainWindow = new qboxmain(cardSession(), mainView());
        g_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_mainWindow->Form_Load();
    return g_mainWindow.data();
}

qboxmain* ReloadMainWindow()
{
    // A card being added or under title edit goes across into the new window as it is.
    std::optional<qboxmain::CardInProgress> card;
    if (g_mainWindow) {
        // A changed card is written back first: one the card file no longer takes (another
        // program changed it) goes across too, as a card being added.
        g_mainWindow->UpdateCurrentRecord();
        card = g_mainWindow->takeCardInProgress();
        g_mainWindow->unloadForReload();
    }
    qboxmain* reloaded = LoadMainWindow();
    // Loaded again, it is the window in use, as at its first showing.
    reloaded->show();
    reloaded->activateWindow();
    if (card)
        reloaded->carryOn(*card);
    return reloaded;
}

void ShowMainWindow()
{
    if (g_starting)
        g_showWhenLoaded = true;
    else if (g_mainWindow) {
        g_mainWindow->show();
        openFileNamedAtStart();
    }
}

qboxPWenter* LoadPasswordWindow()
{
    if (!g_passwordWindow)
        g_passwordWindow = new qboxPWenter;
    return g_passwordWindow.data();
}

void ShowPasswordWindow()
{
    qboxPWenter* window = LoadPasswordWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void EndProgram()
{
    g_showWhenLoaded = false;
    g_fileToOpen = {};
    for (QWidget* window :
         {static_cast<QWidget*>(g_splash.data()), static_cast<QWidget*>(g_passwordWindow.data())}) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    if (g_starting) {
        g_endWhenLoaded = true;
        return;
    }
    // A handler of the main window may be yielding under this call: the window goes once
    // it has returned; the card file is let go at once.
    if (qboxmain* window = std::exchange(g_mainWindow, nullptr).data()) {
        window->hide();
        window->deleteLater();
    }
    cardSession().releaseCardFile();
    QCoreApplication::quit();
}

namespace
{

// Answers every question or message on show as Escape answers it; true when there was one.
// The handler that asked it goes on once control is back in its loop.
bool answerOpenQuestions()
{
    bool answered = false;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(shown);
            dialog && dialog->isModal() && dialog->isVisible()) {
            dialog->reject();
            answered = true;
        }
    return answered;
}

// The program asked to end from outside: SIGTERM, SIGHUP, or the desktop session ending
// (which quits the event loop). A question or message on show is answered as Escape
// answers it (and any asked from now on at once); a long print, import, search or dial
// stops at its next step. What was typed is stored, then the main window unloads as its
// close does and the program ends normally.
void endOnRequest()
{
    const bool answered = answerOpenQuestions();
    qboxmain* window = g_mainWindow.data();
    if (!window || window->unloaded() || g_starting || !window->isVisible()) {
        EndProgram(); // nothing can have been typed: the window is not up yet
        return;
    }
    if (answered || qbox::commandRunning()) {
        // The handler that asked, maybe a command on its way, goes on first; the end is
        // tried again once it is through.
        QTimer::singleShot(20, QCoreApplication::instance(), &endOnRequest);
        return;
    }
    qbox::runCommand([window] { window->storeWhatWasTyped(); });
    window->close();
}

} // namespace

void storeBeforeTheSessionEnds()
{
    if (qboxmain* window = g_mainWindow.data();
        window && !window->unloaded() && window->isVisible())
        qbox::runCommand([window] { window->storeWhatWasTyped(); });
}

namespace
{

// Brings forward the window that shows the card file at path, to a start that asked for
// it: the window on top of the others of this program (a question, the password window
// before the main window is shown). False when another file is open here.
bool bringForwardHolderOf(const QString& path)
{
    if (!g_session || !g_session->holdsLockOf(path))
        return false;
    QWidget* window = QApplication::activeModalWidget();
    for (QWidget* candidate : {static_cast<QWidget*>(g_passwordWindow.data()),
                               static_cast<QWidget*>(g_mainWindow.data()),
                               static_cast<QWidget*>(g_splash.data())}) {
        if (!window && candidate && candidate->isVisible())
            window = candidate;
    }
    if (window) {
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
    qCDebug(qbox::logProgram) << "Brought forward for another start:" << path;
    return true;
}

void listenForOtherStarts()
{
    static bool listening = false;
    if (std::exchange(listening, true))
        return;
    auto* listener = new qbox::platform::HolderListener(&bringForwardHolderOf, qApp);
    if (!listener->listen())
        qCDebug(qbox::logProgram) << "Other starts cannot reach this one: no socket can be made";
}

void watchEndRequests()
{
    static bool watching = false;
    if (std::exchange(watching, true))
        return;
    qbox::platform::onStopSignal([](int) { endOnRequest(); });
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    // The session asks for what is unsaved; it may still go on afterwards.
    QObject::connect(app, &QGuiApplication::commitDataRequest, app,
                     [](QSessionManager&) { storeBeforeTheSessionEnds(); });
    // The event loop ends without the main window's close (the session manager quits
    // the program): it is closed now, as the end of the program closes it.
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
        if (qboxmain* window = g_mainWindow.data();
            window && !window->unloaded() && window->isVisible() && !qbox::commandRunning()) {
            qbox::runCommand([window] { window->storeWhatWasTyped(); });
            window->close();
        }
    });
}

} // namespace

bool Main(const NamedFile& fileToOpen)
{
    useQtDialogs();
    watchEndRequests();
    listenForOtherStarts();
    restCaretWhenIdle();
    installWindowRoles();
    qbox::plugInReload([]() -> QWidget* { return ReloadMainWindow(); });
    onFirstSettingsWriteFailure([](const QString& file) {
        QTimer::singleShot(0, qApp, [file] { tellSettingsNotSaved(file); });
    });
    qbox::Settings& options = qbox::settings();
    options.setAppDir(AppPath());
    QDir::setCurrent(AppPath());

    const auto version = numberFromText(GetWindowsVersion());
    if (!version || roundHalfEven(*version) < 4) {
        MsgBox(QCoreApplication::translate("Startup", "Quillbox requires Windows 95"), Information,
               QStringLiteral("Quillbox"));
        return false;
    }

    if (!options.hasNoSplash())
        options.setNoSplash(false);
    // A value edited by hand into something that is no truth value shows the splash.
    const bool noSplash = options.noSplash();
    // Known before the splash shows: a click on it at once must not skip the password.
    const bool passwordProtect = PasswordProtectionOn();

    g_starting = true;
    g_showWhenLoaded = false;
    g_endWhenLoaded = false;
    g_fileToOpen = fileToOpen;
    if (!noSplash) {
        g_splash = new qboxIntro;
        g_splash->PasswordProtect = passwordProtect;
        g_splash->Form_Load();
        g_splash->show();
    }
    if (passwordProtect)
        LoadPasswordWindow();
    LoadMainWindow();
    g_starting = false;
    if (g_endWhenLoaded) {
        EndProgram();
        return false;
    }

    if (noSplash) {
        if (passwordProtect)
            ShowPasswordWindow();
        else
            ShowMainWindow();
    } else if (g_showWhenLoaded) {
        ShowMainWindow();
    }
    return true;
}

} // namespace Module1
