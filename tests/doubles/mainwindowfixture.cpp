/*
 * Runs the real program inside a test process, with its settings, folder and dialogs under the
 * test's control. The constructor clears away what an earlier test left and empties the settings
 * store; a test then writes its files and settings, and only after that launches the program,
 * which reads them while starting. Most helpers find controls by object name in the current main
 * window, so they need a started program. The free functions below drive timers, layout, the
 * toolbar and the tiled background directly.
 */
#include "doubles/mainwindowfixture.h"

#include "app/password.h"
#include "cardfile/cardfixtures.h"
#include "core/password.h"
#include "dialer/dial.h"
#include "dialer/dialing.h"
#include "dialer/searching.h"
#include "import/cardfilefiles.h"
#include "import/import.h"
#include "output/outputcommands.h"
#include "platform/commondialog.h"
#include "platform/widgets/qtdialogs.h"
#include "ui/startup/qboxpwenter.h"

#include "platform/programfolder.h"
#include "platform/settingsstore.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"
#include "ui/options/backgroundpage.h"
#include "ui/main/toolbarcustomize.h"
#include "doubles/modalwindows.h"
#include "ui/options/optionstab.h"
#include "ui/startup/qboxintro.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace qbox::test
{

// The current folder belongs to the whole process, so it is remembered first and put back by the
// destructor. Windows left by an earlier test are unloaded before the store is emptied and the new
// folder takes effect.
MainWindowFixture::MainWindowFixture() : m_savedCurrent(QDir::currentPath())
{
    Module1::unloadStartupWindowsForTesting();
    Module1::unloadMainWindowForTesting();
    // As the program's entry does.
    qbox::dialer::plugIn();
    // Import and output are plugged in as well as the dialer, before a window is started that
    // could call on them.
    qbox::import::plugIn();
    qbox::output::plugIn();
    // A settings store of the test's own making, empty at first.
    for (const char* app : {"Marlow", "AppName"})
        QFile::remove(platform::settingsFilePath(QString::fromLatin1(app)));
    // Program folder and current folder both point to the test's own folder, so files looked up in
    // either place stay inside it.
    platform::setExecutableFolderForTesting(m_appDir.path());
    QDir::setCurrent(m_appDir.path());
}

// The windows go first, while the folders they were started with are still in force.
MainWindowFixture::~MainWindowFixture()
{
    Module1::unloadStartupWindowsForTesting();
    Module1::unloadMainWindowForTesting();
    platform::setExecutableFolderForTesting(QString());
    QDir::setCurrent(m_savedCurrent);
}

// Writes a card file with these titles, makes it the default file and starts the program on it.
qboxmain* MainWindowFixture::startWith(const QString& name, const QStringList& titles)
{
    const QString path = cardPath(name);
    writeAll(path, cardFileBytes(titles));
    useDefaultFile(path);
    return start();
}

// Takes two settings: the switch, stored as the text "True", and the path. They count at the next
// start, so call this before start().
void MainWindowFixture::useDefaultFile(const QString& path)
{
    setSetting(QStringLiteral("UseDefaultFile"), QStringLiteral("True"));
    setSetting(QStringLiteral("DefaultFile"), path);
}

QStringList MainWindowFixture::fileTitles(const QString& path)
{
    return titlesOf(readAll(path));
}

bool MainWindowFixture::launch(const QString& fileToOpen)
{
    return Module1::Main({fileToOpen});
}

// Goes on to a usable main window: dismisses the splash if there is one and waits until the window
// is active, since typed keys need the focus. The result is null if the launch fails or no main
// window comes up. A window that does not become active gives only a warning.
qboxmain* MainWindowFixture::start(const QString& fileToOpen)
{
    if (!launch(fileToOpen))
        return nullptr;
    if (qboxIntro* splash = Module1::splashWindow())
        QTest::mouseClick(part<QFrame>(splash, "Frame1"), Qt::LeftButton);
    qboxmain* main = window();
    if (main) {
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main))
            qWarning("main window not active");
    }
    return main;
}

void MainWindowFixture::close()
{
    if (qboxmain* main = window()) {
        // close() lets the window do its closing work, but may leave the object alive for a while.
        // The delete makes sure it is gone on return, so a later start does not meet the old one.
        main->close();
        delete main;
    }
}

// Leaves the settings store and the files alone, so a following start sees what this run saved.
// The current folder is set back because the program may have moved it.
void MainWindowFixture::endProgram()
{
    close();
    Module1::unloadMainWindowForTesting();
    QDir::setCurrent(m_appDir.path());
}

// Unlike relaunch(), this goes through start(), so the splash is dismissed and the main window is
// waited for.
qboxmain* MainWindowFixture::restart()
{
    endProgram();
    return start();
}

// Stops right after the launch, leaving the splash or the password window on show for the test to
// deal with.
bool MainWindowFixture::relaunch()
{
    endProgram();
    return launch();
}

QString MainWindowFixture::setting(const QString& key)
{
    return platform::getSetting(QStringLiteral("Marlow"), QStringLiteral("qboxOptions"), key);
}

// Needs no running program, so tests also use it to prepare the store before the start.
void MainWindowFixture::setSetting(const QString& key, const QString& value)
{
    platform::saveSetting(QStringLiteral("Marlow"), QStringLiteral("qboxOptions"), key, value);
}

// Stores the password in encoded form, as the program expects to read it, and switches protection
// on. Both values must be in place before the program starts.
void MainWindowFixture::protectWith(const QString& password)
{
    setSetting(QStringLiteral("PasswordState"), core::PasswordOn);
    setSetting(QStringLiteral("Password"), core::EncodePassword(password, 1));
}

QString MainWindowFixture::panel(int n) const
{
    return part<StatusBar>(window(), "StatusBar1")->panelText(n);
}

QStringList MainWindowFixture::listedTitles() const
{
    QStringList titles;
    for (int i = 0; i < part<TitleList>(window(), "List1")->count(); ++i)
        titles << part<TitleList>(window(), "List1")->text(i);
    return titles;
}

int MainWindowFixture::selectedRow() const
{
    return part<TitleList>(window(), "List1")->selectedRow();
}

void MainWindowFixture::clickTitle(int row)
{
    TitleList* list = part<TitleList>(window(), "List1");
    const QModelIndex index = list->model()->index(row, 0);
    // A row outside the visible part would have a rectangle outside the viewport and the click
    // would miss it, so the list is scrolled first. The click goes to the viewport because that is
    // the widget that receives an item view's mouse events.
    list->scrollTo(index);
    const QRect rect = list->visualRect(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void MainWindowFixture::trigger(QAction* action)
{
    // Qt silently ignores trigger() on a disabled action. Without this check a test would go on as
    // if the command had run.
    QVERIFY2(action->isEnabled(),
             qPrintable(action->objectName() + QStringLiteral(" is disabled")));
    action->trigger();
}

void MainWindowFixture::trigger(const QString& actionName)
{
    trigger(part<QAction>(window(), actionName));
}

// Typing goes in at the cursor and does not clear the box; existing text stays.
void MainWindowFixture::typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

void MainWindowFixture::pressKey(QWidget* box, Qt::Key key)
{
    box->setFocus();
    QTest::keyClick(box, key);
}

// Finds the visible dialog and waits until it is active. A failure gives only a warning, so the
// result can be null, or a dialog that never became active.
OptionsTab* MainWindowFixture::openProperties()
{
    trigger(QStringLiteral("mnuProperties"));
    OptionsTab* dialog = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* options = qobject_cast<OptionsTab*>(shown); options && options->isVisible())
            dialog = options;
    if (!dialog || !QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }))
        qWarning("the Properties dialog did not come up");
    return dialog;
}

// Changing the background option makes the program replace its main window. The old window is
// followed by a QPointer, and only once it has turned null is window() asked for the new one. Null
// means that the dialog or the replacement did not come.
qboxmain* MainWindowFixture::reloadByBackgroundTab()
{
    const QPointer<qboxmain> first(window());
    const QPointer<OptionsTab> options = openProperties();
    if (!options)
        return nullptr;
    // Removes the dialog on the early return as well as at the end. If it has already gone with
    // the old window, the pointer is null and the delete does nothing.
    const auto closeOptions = qScopeGuard([&] { delete options.data(); });
    ownPart<QTabWidget>(options, QStringLiteral("tbsOptions"))->setCurrentIndex(OptionsTab::Background);
    part<QCheckBox>(options, QStringLiteral("chkUseBmp"))->click();
    QTest::mouseClick(ownPart<QPushButton>(options, QStringLiteral("cmdApply")), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return first.isNull(); }))
        return nullptr;
    return window();
}

// The windows on show that a person uses (not menus, tool tips or the splash's effect).
QList<QWidget*> shownWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // windowType() gives the kind without the other window flags. Menus and tool tips have
        // kinds of their own and drop out in the test below.
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog ||
                                    type == Qt::SplashScreen || type == Qt::Tool))
            windows << window;
    }
    return windows;
}

// Calls look three times: with the splash up, with the password window up, and at the end with the
// main window and the command windows open together. The settings and files must be ready before
// the launch, and the password given is the one typed in.
void MainWindowFixture::openEveryWindow(const QString& password, const std::function<void()>& look)
{
    // The technical notes are copied into the test's program folder before the command that shows
    // them is triggered below.
    QFile::copy(QStringLiteral(QBOX_RUNTIME_DIR "/qboxtechnotes.txt"),
                QDir(appDir()).filePath(QStringLiteral("qboxtechnotes.txt")));
    const QString home = cardPath("home.qbox");
    writeAll(home, cardFileBytes({"Apple", "Banana"}));
    useDefaultFile(home);
    setSetting("NoSplash", "False");
    Module1::WritePasswordChoice(true, password);

    // The start: the splash, then the password window.
    QVERIFY(launch());
    QTRY_VERIFY(Module1::splashWindow() && Module1::splashWindow()->isVisible());
    look();
    QTest::mouseClick(part<QFrame>(Module1::splashWindow(), "Frame1"), Qt::LeftButton);
    QTRY_VERIFY(Module1::passwordWindow() && Module1::passwordWindow()->isVisible());
    look();
    auto* box = part<QLineEdit>(Module1::passwordWindow(), "txtBox");
    QTest::keyClicks(box, password);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(window() && window()->isVisible());

    // The windows the commands open, all at once.
    trigger("mnuSearch");
    trigger("mnuClipboardContents");
    trigger("mnuTechNotes");
    trigger("mnuAbout");
    const QString crd = cardPath("old.crd");
    writeAll(crd, cardfileBytes(plainCards(2)));
    // The answer to the file dialog is queued before the command that asks for it.
    dialogs.chooseFile(crd);
    trigger("mnuImport");
    // Its import, started by its timer, would ask for the card count as soon as the rest
    // take half a second to open.
    QVERIFY(Import::openWindow());
    // Stopped before the remaining windows are opened, so the import window stays as it is while
    // look runs.
    part<QTimer>(Import::openWindow(), "Timer1")->stop();
    (new Dialing(nullptr, QStringLiteral("555-0199")))->show();
    // Created on the heap because it must outlive this function; closing it deletes it.
    auto* searching = new Searching;
    searching->setAttribute(Qt::WA_DeleteOnClose);
    searching->show();
    platform::CommonDialog help;
    help.HelpFile = QStringLiteral(QBOX_RUNTIME_DIR "/Qbox.hlp");
    help.HelpCommand = platform::cdl::HelpFinder;
    platform::QtDialogProvider().help(help);
    look();
}

// Brings a title to exactly 64 characters: "Apple" gets 59 spaces, and a longer title is cut at
// 64.
QString padded(const QString& title)
{
    return title.leftJustified(64, QLatin1Char(' '), true);
}

// Emits the timer's signal by name, because timeout is a private signal that outside code cannot
// emit directly. The connected handlers run at once, whether or not the timer is active.
void fire(QTimer* timer)
{
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// Sends a resize event whose old and new sizes are equal. The layout code runs before sendEvent()
// returns, and the window keeps its size.
void runLayoutPass(qboxmain* main)
{
    auto* area = part<QWidget>(main, QStringLiteral("clientArea"));
    QResizeEvent resized(area->size(), area->size());
    QCoreApplication::sendEvent(area, &resized);
}

// The button's object name is a fixed prefix and its key, so "Modem" finds "Toolbar2_Modem".
QAction* toolbarButton(const QObject* main, const QString& key)
{
    return part<QAction>(main, QStringLiteral("Toolbar2_") + key);
}

// Gives the keys in the order of the buttons on the bar. An action that carries no data appears as
// an empty string.
QStringList toolbarArrangement(const QObject* main)
{
    QStringList keys;
    for (const QAction* button : part<QToolBar>(main, QStringLiteral("Toolbar2"))->actions())
        keys << button->data().toString();
    return keys;
}

// The order to compare toolbarArrangement() with, in the same keys that toolbarButton() takes.
const QStringList DesignArrangement{"Open",      "Close",    "New",  "AddCard",
                                    "DeleteCard", "EditTitle", "Cancel", "SaveCard",
                                    "Cut",       "Copy",     "Paste", "ClipboardContents",
                                    "Modem",     "Print"};

bool showsTiles(const qboxmain* main, const QPixmap& tile)
{
    // A strip at the left of the client area, x from 5 to 14 and y from 90 to 239, where the
    // background has to show through.
    const QRect margin(5, 90, 10, 150);
    const QImage shown = part<QWidget>(main, QStringLiteral("clientArea"))->grab().toImage();
    const QImage picture = tile.toImage();
    // The tiles are counted from the top left corner of the area, so with a tile 8 wide, x = 13 is
    // compared with column 5. One differing pixel is enough to fail. The tile must not be empty,
    // as its size is the divisor.
    for (int y = margin.top(); y <= margin.bottom(); ++y)
        for (int x = margin.left(); x <= margin.right(); ++x)
            if (shown.pixel(x, y) != picture.pixel(x % picture.width(), y % picture.height()))
                return false;
    return true;
}

bool showsTiledBackground(const qboxmain* main)
{
    return showsTiles(main, part<QLabel>(main, QStringLiteral("Image1"))->pixmap());
}

void arrangeToolbar(qboxmain* main, const QStringList& keys)
{
    // The handler must be in place before customizeToolbar() is called, as it acts when the dialog
    // appears. It reports the new order through the dialog's own signal, as a change by hand
    // would, and then accepts. The keys are captured by value.
    auto answer = whenShown<ToolbarCustomizeDialog>([keys](ToolbarCustomizeDialog* dialog) {
        emit dialog->arrangementChanged(keys);
        dialog->accept();
    });
    main->customizeToolbar();
}

} // namespace qbox::test
