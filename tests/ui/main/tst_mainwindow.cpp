// The main window as a whole: its menus and toolbar, which commands are enabled when,
// its geometry across runs, the toolbar's arrangement and the recent files.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/modalwindows.h"
#include "doubles/testmain.h"
#include "platform/settingsstore.h"
#include "platform/widgets/windowplace.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"
#include "ui/main/toolbarcustomize.h"
#include "ui/startup/qboxintro.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// Title order matters here. List position n belongs to record n + 1 in the card file, so the tests
// that click title 0 read record 1, and the one that clicks title 2 reads record 3.
const QStringList Fruit{"Apple", "Banana", "Cherry"};

// Reads the button arrangement from the settings store, not from the toolbar, so a test can tell
// what was saved from what is on show. The value is the button keys joined by commas, such as
// "Open,New".
QString arrangementSetting()
{
    return getSetting(QStringLiteral("AppName"), QStringLiteral("User1"),
                      QStringLiteral("Toolbar2"));
}

// Sets the client area (the window less its menu bar) to this size.
void resizeClient(qboxmain* main, int width, int height)
{
    // The window's height includes the menu bar, so its height is added to leave the client area
    // exactly the height asked for. The resize reaches the client area through events, hence the
    // wait below. A failed wait returns from this helper alone: the calling test is marked as
    // failed but runs on.
    main->resize(width, height + main->menuBar()->height());
    QTRY_COMPARE(part<qbox::ui::DrawingSurface>(main, "clientArea")->size(), QSize(width, height));
}

} // namespace

// Each test builds its own MainWindowFixture, starts the window through it and finds menu actions,
// buttons and boxes by object name. Choices in file dialogs and message boxes are set up before
// the command that needs them. Tests of the button states stop ToolBarTimer and fire it by hand,
// so that a state changes at a known point. Sizes are in pixels on the window but in twips in the
// settings, at 15 twips to the pixel.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The clipboard outlives a
    // test, and text left on it would turn Paste on in theTimerFollowsTheTextOnShow, which expects
    // it off at the first tick.
    void init() { QGuiApplication::clipboard()->clear(); }

    // Flattens the menus into one list of captions, items indented by two spaces and separators
    // shown as "-", so that one comparison covers wording, mnemonics and order.
    void menuBarAndToolbar()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        QStringList captions;
        for (QAction* top : main->menuBar()->actions()) {
            captions << top->text();
            // This goes one level down. Top entries with no items of their own, such as Search and
            // Dial, add just their caption, and the Print submenu has to be checked separately
            // below.
            if (QMenu* menu = top->menu())
                for (QAction* item : menu->actions())
                    captions << QStringLiteral("  ") +
                                    (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        // Hidden actions are in the list too: the three PrevFile entries appear here with their
        // design captions, although recentFiles finds them invisible at this point.
        QCOMPARE(captions, (QStringList{"&File",
                                        "  &New",
                                        "  &Open",
                                        "  &Close",
                                        "  &Save As",
                                        "  -",
                                        "  &Import *.crd",
                                        "  &Export *.txt",
                                        "  -",
                                        "  &Print",
                                        "  -",
                                        "  PrevFile1",
                                        "  PrevFile2",
                                        "  PrevFile3",
                                        "  -",
                                        "  E&xit",
                                        "&Edit",
                                        "  Cu&t",
                                        "  &Copy",
                                        "  &Paste",
                                        "  -",
                                        "  &Add Card",
                                        "  &Save Card",
                                        "  &Delete Card",
                                        "  &Edit Title",
                                        "  -",
                                        "  Ca&ncel Save/Edit",
                                        "&View",
                                        "  &Clipboard Contents",
                                        "  &Technical Notes",
                                        "&Search",
                                        "&Dial",
                                        "&Properties",
                                        "&Help",
                                        "  &Contents",
                                        "  -",
                                        "  &About Quillbox"}));
        QCOMPARE(part<QMenu>(main, "mnuPrintMenu")->actions().value(0)->text(),
                 QStringLiteral("All Cards"));
        QCOMPARE(part<QMenu>(main, "mnuPrintMenu")->actions().value(1)->text(),
                 QStringLiteral("Current Card"));

        QStringList tips;
        // The action's data is the key by which toolbarButton finds a button and by which an
        // arrangement is stored, so renaming a key would break saved arrangements as well as this
        // list.
        for (QAction* button : part<QToolBar>(main, "Toolbar2")->actions()) {
            tips << button->data().toString() + QStringLiteral(": ") + button->toolTip();
            QVERIFY2(!button->icon().pixmap(16, 16).isNull(),
                     qPrintable(button->data().toString()));
            QVERIFY(!button->icon().pixmap(32, 32).isNull());
        }
        // The comparison is by position, so it also fixes the left-to-right order the toolbar
        // starts with.
        QCOMPARE(tips,
                 (QStringList{"Open: Open File", "Close: Close File", "New: New File",
                              "AddCard: Add Card", "DeleteCard: Delete Current Card",
                              "EditTitle: Edit Current Card Title",
                              "Cancel: Cancel Title Edit or Add New Card",
                              "SaveCard: Save Title Edit or New Card", "Cut: Cut Selected Text",
                              "Copy: Copy Selected Text", "Paste: Paste Selected Text",
                              "ClipboardContents: What's on the Clipboard?",
                              "Modem: Dial Selected Phone Number", "Print: Print Current Card"}));
        QCOMPARE(part<QToolBar>(main, "Toolbar2")->iconSize(), QSize(16, 16));
    }

    // Uses two buttons whose effect shows in the session: AddCard sets CardUnsaved and Cancel
    // clears it again. A key that reached the wrong command would leave the flag as it was.
    void buttonsAreDispatchedByTheirExactKey()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        fx.trigger(toolbarButton(main, "AddCard"));
        QVERIFY(session().CardUnsaved());
        fx.trigger(toolbarButton(main, "Cancel"));
        QVERIFY(!session().CardUnsaved());
    }

    // Checks menu items and buttons against a table at three moments: at the start, after a file
    // is opened and after it is closed. No timer tick is fired here, so these are the states the
    // commands themselves set.
    void enabledStates()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        // A tick would work the buttons out again from the text, the selection and the clipboard,
        // and the start values would be gone before they were read.
        part<QTimer>(main, "ToolBarTimer")->stop(); // the start values, before the first tick

        // Each row: menu item, button key, enabled at start, after opening, after closing;
        // -1: the menu item or button does not exist.
        struct Row {
            // The start needs two columns because item and button can differ: Close starts with
            // its menu item off (0) and its button on (1). After opening and after closing, one
            // value serves both.
            QAction* item;
            const char* button;
            int itemStart, buttonStart, open, closed;
        };
        // A row without a button has nullptr as its key, and that is what skips the button check.
        // The -1 beside it is not tested itself; as a bool it would count as true.
        const Row rows[] = {
            {part<QAction>(main, "mnuNewFile"), "New", 1, 1, 1, 1},
            {part<QAction>(main, "mnuOpenFile"), "Open", 1, 1, 1, 1},
            {part<QAction>(main, "mnuClose"), "Close", 0, 1, 1, 0},
            {part<QAction>(main, "mnuSaveAs"), nullptr, 0, -1, 1, 0},
            {part<QAction>(main, "mnuImport"), nullptr, 1, -1, 1, 1},
            {part<QAction>(main, "mnuExport"), nullptr, 0, -1, 1, 0},
            {part<QAction>(main, "mnuPrintAll"), nullptr, 0, -1, 1, 0},
            {part<QAction>(main, "mnuExit"), nullptr, 1, -1, 1, 1},
            {part<QAction>(main, "mnuAddCard"), "AddCard", 0, 1, 1, 0},
            {part<QAction>(main, "mnuSaveCard"), "SaveCard", 0, 1, 1, 0},
            {part<QAction>(main, "mnuDeleteCard"), "DeleteCard", 0, 1, 1, 0},
            {part<QAction>(main, "mnuEditTitle"), "EditTitle", 0, 1, 1, 0},
            {part<QAction>(main, "mnuClipboardContents"), "ClipboardContents", 1, 1, 1, 1},
            {part<QAction>(main, "mnuTechNotes"), nullptr, 1, -1, 1, 1},
            {part<QAction>(main, "mnuSearch"), nullptr, 1, -1, 1, 1},
            {part<QAction>(main, "mnuDial"), nullptr, 1, -1, 1, 1},
            {part<QAction>(main, "mnuProperties"), nullptr, 1, -1, 1, 1},
            {part<QAction>(main, "mnuHelpContents"), nullptr, 1, -1, 1, 1},
            {part<QAction>(main, "mnuAbout"), nullptr, 1, -1, 1, 1},
        };
        // The two callables pick the column for the item and for the button. A failing QVERIFY2
        // returns from this lambda, not from the test, so the following steps still run after a
        // mismatch.
        auto check = [&](const char* column, auto expectedItem, auto expectedButton) {
            for (const Row& row : rows) {
                // Names the row in a failure message, for instance "mnuClose at start", with "
                // (button)" added when the button is the one that differs.
                const QString name =
                    row.item->objectName() + QStringLiteral(" at ") + QLatin1String(column);
                QVERIFY2(row.item->isEnabled() == bool(expectedItem(row)), qPrintable(name));
                if (row.button)
                    QVERIFY2(toolbarButton(main, row.button)->isEnabled() ==
                                 bool(expectedButton(row)),
                             qPrintable(name + QStringLiteral(" (button)")));
            }
        };
        check(
            "start", [](const Row& r) { return r.itemStart; },
            [](const Row& r) { return r.buttonStart; });
        // Start values of the rest: menu items off, their buttons on.
        for (QAction* item :
             {part<QAction>(main, "mnuCut"), part<QAction>(main, "mnuCopy"),
              part<QAction>(main, "mnuPaste"), part<QAction>(main, "mnuPrintCurrentCard"),
              part<QAction>(main, "mnuCancel")})
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
        // These buttons are on at the start although their menu items are off. Modem is the
        // exception: its counterpart mnuDial is on in all three columns of the table.
        for (const char* key : {"Cut", "Copy", "Paste", "Print", "Cancel", "Modem"})
            QVERIFY2(toolbarButton(main, key)->isEnabled(), key);

        // The file must exist with its cards and the dialog's answer must be set before Open is
        // triggered, since the command asks for the path while it runs.
        const QString path = fx.cardPath("home.qbox");
        writeAll(path, cardFileBytes(Fruit));
        fx.dialogs.chooseFile(path);
        fx.trigger("mnuOpenFile");
        check(
            "open", [](const Row& r) { return r.open; }, [](const Row& r) { return r.open; });
        QVERIFY(!part<QAction>(main, "mnuCancel")->isEnabled()); // Cancel is the card commands' own

        fx.trigger("mnuClose");
        check(
            "closed", [](const Row& r) { return r.closed; }, [](const Row& r) { return r.closed; });
        // Close turns Paste off directly. The timer may turn it on again later, as
        // theTimerFollowsTheTextOnShow checks, so this must be read before a tick.
        QVERIFY(!part<QAction>(main, "mnuPaste")->isEnabled());
    }

    // Follows the buttons tick by tick as a card is chosen, text is selected and the clipboard is
    // filled. Nothing is expected to change between an action and the tick after it, except where
    // a command sets the state itself.
    void theTimerFollowsTheTextOnShow()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        part<QTimer>(main, "ToolBarTimer")->stop();
        auto on = [&](const char* key) { return toolbarButton(main, key)->isEnabled(); };

        // A file is open but no card is chosen yet. DeleteCard and EditTitle, which opening a file
        // turns on, go off at this tick, and mnuDeleteCard goes with its button.
        fire(part<QTimer>(main, "ToolBarTimer"));
        for (const char* key :
             {"Cut", "Copy", "Paste", "Print", "DeleteCard", "EditTitle", "Modem"})
            QVERIFY2(!on(key), key);
        QVERIFY(!part<QAction>(main, "mnuDeleteCard")->isEnabled());

        // Choosing a card brings the card commands and Print back, but Cut stays off because no
        // text is selected.
        fx.clickTitle(0);
        fire(part<QTimer>(main, "ToolBarTimer"));
        QVERIFY(on("Print") && part<QAction>(main, "mnuPrintCurrentCard")->isEnabled());
        QVERIFY(on("DeleteCard") && part<QAction>(main, "mnuDeleteCard")->isEnabled());
        QVERIFY(on("EditTitle") && part<QAction>(main, "mnuEditTitle")->isEnabled());
        QVERIFY(!on("Cut"));

        part<CardTextEdit>(main, "txtComments")->selectAll();
        fire(part<QTimer>(main, "ToolBarTimer"));
        QVERIFY(on("Cut") && on("Copy") && part<QAction>(main, "mnuCut")->isEnabled() &&
                part<QAction>(main, "mnuCopy")->isEnabled());

        // Paste: text on the clipboard, and only while the text box is shown.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        fire(part<QTimer>(main, "ToolBarTimer"));
        QVERIFY(on("Paste") && part<QAction>(main, "mnuPaste")->isEnabled());
        part<CardTextEdit>(main, "txtComments")->hide();
        fire(part<QTimer>(main, "ToolBarTimer"));
        QVERIFY(!on("Paste"));
        // Shown again so that the Paste checks after Close depend on the clipboard and not on a
        // hidden text box.
        part<CardTextEdit>(main, "txtComments")->show();

        // After Close, Paste is off at once and back at the next tick.
        fx.trigger("mnuClose");
        QVERIFY(!part<QAction>(main, "mnuPaste")->isEnabled());
        fire(part<QTimer>(main, "ToolBarTimer"));
        // Paste returns with no file open: the rule looks at the clipboard and the text box, not
        // at the file. The card commands stay off because there is no card.
        QVERIFY(part<QAction>(main, "mnuPaste")->isEnabled());
        QVERIFY(!on("EditTitle") && !on("DeleteCard") && !on("Print"));
    }

    // The rows pin down one rule: Modem is on when at least five digits stand in the first 16
    // characters of the selection, or of the whole text when nothing is selected. A selectLength
    // of 0 means no selection.
    void modemDigitTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<bool>("on");
        const QString number = QStringLiteral("Call 555-1234");
        // "Notes: " takes seven characters, so the selection starts at "Call" and its 13
        // characters hold all seven digits of 555-1234.
        QTest::newRow("13 selected, 7 digits")
            << QStringLiteral("Notes: Call 555-1234 later") << 7 << 13 << true;
        QTest::newRow("no digit in the first 16")
            << QStringLiteral("Plumber, call after lunch: 555 123 4567") << 0 << 0 << false;
        // Shows that the selection limits the search. "Room 101" has three digits and gives off,
        // while the first 16 characters of the whole text would have six (101 and 555) and give
        // on.
        QTest::newRow("3 digits selected")
            << QStringLiteral("Room 101 and 5552") << 0 << 8 << false;
        // The lower bound: exactly five digits, with letters between them, are enough. They need
        // not stand together.
        QTest::newRow("5 digits apart") << QStringLiteral("1a2b3c4d5 and so on") << 0 << 9 << true;
        QTest::newRow("whole text, digits early")
            << QStringLiteral("555-0199 shop") << 0 << 0 << true;
        // The upper bound of the search: eleven letters, then 1234 at characters 12 to 15, x at 16
        // and 5 at 17. Four digits lie within the first 16, so the button is off.
        QTest::newRow("fifth digit is the 17th character")
            << QStringLiteral("abcdefghijk1234x5") << 0 << 0 << false;
    }
    // Puts the text in the box without a file or a card, sets the selection and fires one tick, so
    // that the Modem state depends on the text alone.
    void modemDigitTest()
    {
        QFETCH(QString, text);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(bool, on);
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        part<QTimer>(main, "ToolBarTimer")->stop();
        part<CardTextEdit>(main, "txtComments")->setPlainText(text);
        // textCursor() returns a copy. The first setPosition moves the anchor too, the second
        // keeps it and so makes the selection, and nothing shows in the box until setTextCursor
        // hands the copy back. With a length of 0, anchor and position stay equal and nothing is
        // selected.
        QTextCursor cursor = part<CardTextEdit>(main, "txtComments")->textCursor();
        cursor.setPosition(selectFrom);
        cursor.setPosition(selectFrom + selectLength, QTextCursor::KeepAnchor);
        part<CardTextEdit>(main, "txtComments")->setTextCursor(cursor);
        fire(part<QTimer>(main, "ToolBarTimer"));
        QCOMPARE(toolbarButton(main, "Modem")->isEnabled(), on);
        QVERIFY(part<QAction>(main, "mnuDial")->isEnabled()); // never switched
    }

    // The states of Print and its Current Card item are worked out when the File menu is about to
    // open. Emitting aboutToShow runs that code without showing a menu, and it has to be emitted
    // again after each change.
    void fileMenuRule()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        emit part<QMenu>(main, "mnuFile")->aboutToShow();
        QVERIFY(!part<QAction>(main, "mnuPrint")->isEnabled());
        QVERIFY(!part<QAction>(main, "mnuPrintCurrentCard")->isEnabled());
        // Text in the box is enough for Current Card; no file has to be open for it.
        part<CardTextEdit>(main, "txtComments")->setPlainText("x");
        emit part<QMenu>(main, "mnuFile")->aboutToShow();
        QVERIFY(part<QAction>(main, "mnuPrintCurrentCard")->isEnabled());
        // Print itself depends on there being a current file. Setting the name in the session
        // suffices, and no such file is written here.
        session().setCurrentFile(fx.cardPath("some.qbox"));
        emit part<QMenu>(main, "mnuFile")->aboutToShow();
        QVERIFY(part<QAction>(main, "mnuPrint")->isEnabled());
    }

    // With no geometry stored, the window opens at the top left corner in the default size, and
    // the layout pass has already placed the boxes by the client area.
    void firstRunGeometry()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        QCOMPARE(main->pos(), QPoint(0, 0));
        QCOMPARE(main->size(), QSize(520, 351)); // 7800 x 5265 twips
        // The layout pass fits the controls to the client area.
        const int W = part<qbox::ui::DrawingSurface>(main, "clientArea")->width(),
                  H = part<qbox::ui::DrawingSurface>(main, "clientArea")->height();
        // For a client area 520 wide, 520 / 1.5 gives a text box 347 wide. The list then starts at
        // 347 + 28 = 375 and is 133 wide (520 / 3.9), so it ends at 508, 12 short of the edge. The
        // text box ends 45 above the bottom, the list 36, which leaves room for the 24 high status
        // bar.
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->geometry(),
                 QRect(16, 80, qRound(W / 1.5), H - 125));
        QCOMPARE(part<QLineEdit>(main, "txtName")->geometry(), QRect(16, 44, qRound(W / 1.5), 24));
        QCOMPARE(part<TitleList>(main, "List1")->geometry(),
                 QRect(qRound(W / 1.5) + 28, 44, qRound(W / 3.9), H - 80));
        QCOMPARE(part<StatusBar>(main, "StatusBar1")->geometry(), QRect(0, H - 24, W, 24));
        QCOMPARE(part<QToolBar>(main, "Toolbar2")->geometry().top(), 0);
    }

    // Checks where the two panels lie and what assistive software is told about them.
    void statusBarAndItsPanels()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        StatusBar* bar = part<StatusBar>(main, "StatusBar1");
        const int W = bar->width(), H = bar->height();
        // Panel 1 begins at 2 and ends at W - Panel2Width - 4, and panel 2 begins two pixels
        // further on. A top of 2 and a height of H - 3 leave one pixel below both. Panel 1 takes
        // up the change when the bar gets wider.
        QCOMPARE(bar->panelRect(1), QRect(2, 2, W - StatusBar::Panel2Width - 6, H - 3));
        QCOMPARE(bar->panelRect(2), QRect(W - StatusBar::Panel2Width - 2, 2, 150, H - 3));

        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::StatusBar);
        QCOMPARE(face->childCount(), 2);
        const QString tips[] = {QStringLiteral("Current File Path"), QStringLiteral("Card Status")};
        for (int n = 1; n <= 2; ++n) {
            bar->setPanelText(n, QStringLiteral("Panel %1 text").arg(n));
            // Panels are numbered from 1, accessible children from 0.
            QAccessibleInterface* panel = face->child(n - 1);
            QVERIFY(panel);
            // Accessible rectangles are in screen coordinates while panelRect is relative to the
            // bar, hence the shift by the bar's own origin on the screen. The name follows the
            // panel's text; the description stays the tip.
            QCOMPARE(panel->rect(), bar->panelRect(n).translated(bar->mapToGlobal(QPoint())));
            QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Panel %1 text").arg(n));
            QCOMPARE(panel->text(QAccessible::Description), tips[n - 1]);
        }
    }

    // Leaving writes the geometry and the next start reads it, so restart() goes through both
    // halves. All ten keys must have been written, since a start that finds fewer uses the
    // defaults, as nineKeysGiveTheDefaults shows.
    void geometryIsSavedAndRestored()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        main->move(30, 45);
        main->resize(640, 420);
        // The layout follows the resize through events. Without this wait the sizes saved for the
        // boxes could still be those of the old window.
        QTRY_COMPARE(part<qbox::ui::DrawingSurface>(main, "clientArea")->width(), 640);
        main = fx.restart();
        for (const char* key :
             {"TitleWidth", "ContentsWidth", "ContentsHeight", "ListLeft", "ListWidth",
              "ListHeight", "FormHeight", "FormWidth", "FormTop", "FormLeft"})
            QVERIFY2(!fx.setting(key).isEmpty(), key);
        // Pixels times 15: 640 gives 9600, 420 gives 6300, the top of 45 gives 675 and the left of
        // 30 gives 450.
        QCOMPARE(fx.setting("FormWidth"), QStringLiteral("9600"));
        QCOMPARE(fx.setting("FormHeight"), QStringLiteral("6300"));
        QCOMPARE(fx.setting("FormTop"), QStringLiteral("675"));
        QCOMPARE(fx.setting("FormLeft"), QStringLiteral("450"));
        QCOMPARE(main->pos(), QPoint(30, 45));
        QCOMPARE(main->size(), QSize(640, 420));
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->width(), qRound(640 / 1.5));
    }

    // Under a compositor that places windows itself, the place a window reports means
    // nothing (it reads negative once placed): the sizes are saved and restored, the place
    // is neither read nor written, and the window is never taken for minimised.
    void whereTheCompositorPlacesWindowsOnlySizesAreKept()
    {
        // Made before the fixture so that it is in force when the window starts, and therefore
        // destroyed after it.
        const CompositorPlacesWindows compositor;
        MainWindowFixture fx;
        fx.setSetting("FormTop", "900"); // left by a session that could place windows
        fx.setSetting("FormLeft", "1200");
        qboxmain* main = fx.start();
        // The stored place of 1200 by 900 twips would be (80, 60). Being elsewhere shows that it
        // was not read.
        QVERIFY(main->pos() != QPoint(80, 60));
        // Gives the exit something besides the geometry to save. If the negative place below were
        // taken for a minimised window, neither this arrangement nor the sizes would be stored.
        arrangeToolbar(main, {"Open", "New"});
        main->move(-12, -40);
        main->resize(640, 420);
        QTRY_COMPARE(part<qbox::ui::DrawingSurface>(main, "clientArea")->width(), 640);
        main = fx.restart();
        QCOMPARE(fx.setting("FormWidth"), QStringLiteral("9600"));
        QCOMPARE(fx.setting("FormHeight"), QStringLiteral("6300"));
        // The place still has the values set before the start, neither cleared nor replaced by the
        // negative position.
        QCOMPARE(fx.setting("FormTop"), QStringLiteral("900"));
        QCOMPARE(fx.setting("FormLeft"), QStringLiteral("1200"));
        QCOMPARE(arrangementSetting(), QStringLiteral("Open,New"));
        QCOMPARE(main->size(), QSize(640, 420));
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->width(), qRound(640 / 1.5));
    }
    // Here the eight size keys are enough for a restore, although FormTop and FormLeft are
    // missing. Elsewhere a missing key brings the defaults back.
    void whereTheCompositorPlacesWindowsSizesNeedNoPlace()
    {
        const CompositorPlacesWindows compositor;
        MainWindowFixture fresh;
        for (const auto& [key, value] :
             {std::pair{"TitleWidth", "300"}, {"ContentsWidth", "300"}, {"ContentsHeight", "150"},
              {"ListLeft", "330"}, {"ListWidth", "140"}, {"ListHeight", "190"},
              {"FormHeight", "6300"}, {"FormWidth", "9000"}})
            fresh.setSetting(key, value);
        qboxmain* main = fresh.start();
        // 9000 / 15 = 600 and 6300 / 15 = 420.
        QCOMPARE(main->size(), QSize(600, 420));
        // A minimised window still saves nothing but the card.
        main->resize(500, 400);
        main->showMinimized();
        QTRY_VERIFY(main->isMinimized());
        fresh.trigger("mnuExit");
        // Had the size been saved, the width of 500 pixels would stand here as 7500.
        QCOMPARE(fresh.setting("FormWidth"), QStringLiteral("9000"));
    }

    // The tenth key, FormWidth, is left out. The restore is all or nothing: the nine good values
    // are ignored, so the window is at (0, 0) and not at (80, 60), and has the first-run size.
    void nineKeysGiveTheDefaults()
    {
        MainWindowFixture fx;
        const char* keys[] = {"TitleWidth", "ContentsWidth", "ContentsHeight",
                              "ListLeft",   "ListWidth",     "ListHeight",
                              "FormTop",    "FormLeft",      "FormHeight"};
        const char* values[] = {"300", "300", "150", "330", "140", "190", "900", "1200", "7500"};
        for (int i = 0; i < 9; ++i)
            fx.setSetting(keys[i], values[i]);
        qboxmain* main = fx.start();
        QCOMPARE(main->pos(), QPoint(0, 0));
        QCOMPARE(main->size(), QSize(520, 351));
    }

    // The restore stops at a value that is no number: what came before it stays, nothing
    // after it is read, and the window keeps its design place (600, 1515 twips) and size
    // (7680 x 4575) for what was not restored.
    void aValueThatIsNoNumberStopsTheRestore_data()
    {
        QTest::addColumn<QString>("badKey");
        QTest::addColumn<QPoint>("place");
        // The rows follow the order of reading: top, left, height, width. A bad top leaves the
        // whole design place, 600 / 15 = 40 and 1515 / 15 = 101.
        QTest::newRow("at FormTop") << "FormTop" << QPoint(40, 101);
        QTest::newRow("at FormLeft") << "FormLeft" << QPoint(40, 60); // the top restored
        // Top and left are both read by now, 1200 / 15 = 80 and 900 / 15 = 60. The good FormWidth
        // comes after the bad height and is not used.
        QTest::newRow("at FormHeight") << "FormHeight" << QPoint(80, 60);
    }
    // All ten keys are present, so the restore begins, unlike with a missing key. That is why the
    // design place and size show through here and not the first-run defaults.
    void aValueThatIsNoNumberStopsTheRestore()
    {
        QFETCH(QString, badKey);
        QFETCH(QPoint, place);
        MainWindowFixture fx;
        for (const auto& [key, value] : {std::pair{"TitleWidth", "300"},
                                         {"ContentsWidth", "300"},
                                         {"ContentsHeight", "150"},
                                         {"ListLeft", "330"},
                                         {"ListWidth", "140"},
                                         {"ListHeight", "190"},
                                         {"FormTop", "900"},
                                         {"FormLeft", "1200"},
                                         {"FormHeight", "7500"},
                                         {"FormWidth", "9000"}})
            fx.setSetting(key, key == badKey ? "wide" : value);
        qboxmain* main = fx.start();
        QCOMPARE(main->pos(), place);
        QCOMPARE(main->size(), QSize(512, 305)); // not read after it: the design size stays
    }

    // Geometry settings edited by hand: whatever they say, the window opens where it
    // can be seen and reached.
    void badGeometryStillShowsTheWindow_data()
    {
        // One column takes a list of pairs so that a row can change more than one setting at once.
        QTest::addColumn<QStringList>("changed"); // key, value, key, value, ...
        QTest::newRow("width 0") << QStringList{"FormWidth", "0"};
        // Less than one pixel: 7 of the 15 twips that make one.
        QTest::newRow("width 7 twips") << QStringList{"FormWidth", "7"};
        QTest::newRow("height 0") << QStringList{"FormHeight", "0"};
        QTest::newRow("width 1e30") << QStringList{"FormWidth", "1e30"};
        QTest::newRow("width 9999999") << QStringList{"FormWidth", "9999999"};
        QTest::newRow("height 9999999") << QStringList{"FormHeight", "9999999"};
        QTest::newRow("top 1e30") << QStringList{"FormTop", "1e30"};
        QTest::newRow("left -1e30") << QStringList{"FormLeft", "-1e30"};
        QTest::newRow("far off screen") << QStringList{"FormTop", "9999999", "FormLeft", "9999999"};
        // The top is read first and is far off the screen, then the left stops the restore. The
        // place must be brought back even when the restore ends halfway.
        QTest::newRow("off screen, then no number")
            << QStringList{"FormTop", "1e30", "FormLeft", "wide"};
    }
    // Starts from ten good values, replaces those the row names and checks the window against the
    // screen it opened on. Exact positions are left open; what counts is that the window is
    // neither too small, too large nor out of reach.
    void badGeometryStillShowsTheWindow()
    {
        QFETCH(QStringList, changed);
        MainWindowFixture fx;
        QMap<QString, QString> values{{"TitleWidth", "300"},     {"ContentsWidth", "300"},
                                      {"ContentsHeight", "150"}, {"ListLeft", "330"},
                                      {"ListWidth", "140"},      {"ListHeight", "190"},
                                      {"FormTop", "900"},        {"FormLeft", "1200"},
                                      {"FormHeight", "6300"},    {"FormWidth", "9600"}};
        // Steps through key and value together; the bound i + 1 < size keeps at(i + 1) inside the
        // list.
        for (qsizetype i = 0; i + 1 < changed.size(); i += 2)
            values[changed.at(i)] = changed.at(i + 1);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            fx.setSetting(it.key(), it.value());
        qboxmain* main = fx.start();
        QVERIFY(main->isVisible());
        // The available geometry leaves out what the desktop reserves for itself, such as a
        // taskbar, so a window hidden behind one would not pass.
        const QRect desktop = main->screen()->availableGeometry();
        QVERIFY2(main->width() >= MinimumWindowSize.width() &&
                     main->height() >= MinimumWindowSize.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(main->width()).arg(main->height())));
        QVERIFY(main->width() <= desktop.width() && main->height() <= desktop.height());
        // Only the corner at the window's position has to lie on the desktop. The rest may reach
        // past the edge.
        QVERIFY2(desktop.contains(QRect(main->pos(), ReachableCorner)),
                 qPrintable(QStringLiteral("at %1, %2").arg(main->x()).arg(main->y())));
    }

    // 504 makes the figures easy to follow: 504 / 1.5 = 336, the list starts at 336 + 28 = 364,
    // and 504 / 3.9 = 129.2 rounds to 129.
    void layoutOfA504PixelClientArea()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        resizeClient(main, 504, 300);
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->width(), 336);
        QCOMPARE(part<QLineEdit>(main, "txtName")->width(), 336);
        QCOMPARE(part<TitleList>(main, "List1")->x(), 364);
        QCOMPARE(part<TitleList>(main, "List1")->width(), 129);
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->height(), 300 - 125);
        QCOMPARE(part<TitleList>(main, "List1")->height(), 300 - 80);

        // Too small a client area: the sizes it would make negative are refused.
        resizeClient(main, 90, 60);
        // Each size is refused by itself. The width 90 / 1.5 = 60 is valid and is taken, while the
        // heights 60 - 125 and 60 - 80 are negative, so both boxes keep those of the 300 high
        // area.
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->width(), 60);
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->height(), 300 - 125);
        QCOMPARE(part<TitleList>(main, "List1")->height(), 300 - 80);
    }

    // The strip shows while a new card is unsaved. The resize comes after Add Card because the
    // layout pass has to place the strip as well, not just the command that shows it.
    void warningStripFollowsEveryResize()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        fx.trigger("mnuAddCard");
        resizeClient(main, 600, 400);
        QCOMPARE(part<QLineEdit>(main, "txtWarning")->y(),
                 part<StatusBar>(main, "StatusBar1")->y() - 10);
        QCOMPARE(part<QLineEdit>(main, "txtWarning")->width(),
                 part<CardTextEdit>(main, "txtComments")->width() + 20);
        // While the strip shows, the text box is five pixels higher than the usual 400 - 125.
        // Cancel must bring the usual height back without another resize.
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->height(), 400 - 120);
        fx.trigger("mnuCancel");
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->height(), 400 - 125);
    }

    // With the toolbar hidden, the boxes move up by 30 pixels (44 to 14, 80 to 50) and grow by as
    // much, since their distance from the bottom stays the same.
    void toolbarHiddenAtStart()
    {
        MainWindowFixture fx;
        fx.setSetting("Toolbar", "False");
        qboxmain* main = fx.start();
        QVERIFY(!main->toolbarShown());
        QVERIFY(part<QToolBar>(main, "Toolbar2")->isHidden());
        // The load timer exists to put the stored arrangement on the bar, so it is not started
        // when the bar is hidden.
        QVERIFY(!part<QTimer>(main, "ToolBarLoadTimer")->isActive());
        QCOMPARE(part<QLineEdit>(main, "txtName")->y(), 14);
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->y(), 50);
        QCOMPARE(part<TitleList>(main, "List1")->y(), 14);
        const int H = part<qbox::ui::DrawingSurface>(main, "clientArea")->height();
        // QRect::bottom() is top + height - 1, hence the extra 1. The gaps of 45 and 36 are those
        // of firstRunGeometry.
        QCOMPARE(H - part<CardTextEdit>(main, "txtComments")->geometry().bottom() - 1, 45);
        QCOMPARE(H - part<TitleList>(main, "List1")->geometry().bottom() - 1, 36);

        // Anything but exactly "False" shows it.
        fx.setSetting("Toolbar", "false");
        main = fx.restart();
        QVERIFY(main->toolbarShown() && !part<QToolBar>(main, "Toolbar2")->isHidden());
        QCOMPARE(part<QLineEdit>(main, "txtName")->y(), 44);
    }

    // An arrangement is stored as soon as it is made, but put back in two steps after a restart:
    // the bar starts with the design arrangement, and the load timer replaces it. The wait is one
    // second without the splash and three with it.
    void arrangementSurvivesARestart()
    {
        MainWindowFixture fx;
        fx.setSetting("NoSplash", "True");
        qboxmain* main = fx.start();
        QCOMPARE(part<QTimer>(main, "ToolBarLoadTimer")->interval(), 1000);
        QVERIFY(part<QTimer>(main, "ToolBarLoadTimer")->isActive());
        // Fewer buttons than the design and in another order, so both removal and reordering have
        // to survive.
        const QStringList arranged{"Print", "Open", "AddCard", "Close"};
        arrangeToolbar(main, arranged);
        QCOMPARE(arrangementSetting(), arranged.join(','));

        main = fx.restart();
        QCOMPARE(toolbarArrangement(main), DesignArrangement); // until the load timer
        fire(part<QTimer>(main, "ToolBarLoadTimer"));
        QCOMPARE(toolbarArrangement(main), arranged);
        // The timer stops itself after its one tick; running on, it would load the arrangement
        // again and again.
        QVERIFY(!part<QTimer>(main, "ToolBarLoadTimer")->isActive());

        fx.setSetting("NoSplash", "False");
        main = fx.restart();
        QCOMPARE(part<QTimer>(main, "ToolBarLoadTimer")->interval(), 3000);

        // Every button removed: the bar comes back empty, not full.
        arrangeToolbar(main, {});
        main = fx.restart();
        fire(part<QTimer>(main, "ToolBarLoadTimer"));
        // An empty arrangement is a choice like any other and must not be mistaken for none having
        // been stored.
        QCOMPARE(toolbarArrangement(main), QStringList());
    }

    // A minimised window still saves the current card, but neither its geometry nor its toolbar.
    // The bar shows Open and New while the store says Close, so the value left at the end tells
    // which of the two won.
    void leavingWhileMinimisedSavesOnlyTheCard()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        const QString path = session().CurrentFile();
        arrangeToolbar(main, {"Open", "New"});
        fx.clickTitle(0);
        part<CardTextEdit>(main, "txtComments")->setStoredText("written at exit");
        main->move(10, 20);
        // Changed behind the window's back, the stored arrangement stays: the window is
        // minimised, so its own is not saved.
        qbox::settings().setToolbarArrangement({"Close"});
        main->showMinimized();
        // Minimising may take effect only after some events. Exit must not be triggered before the
        // window reports the state, or it would save as a normal window does.
        QTRY_VERIFY(main->isMinimized());
        fx.trigger("mnuExit");
        QVERIFY(CardFile(path).read(1).text().startsWith(QStringLiteral("written at exit")));
        // The top of 20 pixels would have been saved as 300. The setting is empty because this was
        // a first run and nothing else stored it.
        QVERIFY(fx.setting("FormTop").isEmpty());
        QCOMPARE(arrangementSetting(), QStringLiteral("Close"));
    }

    // Exit saves three things without asking: the edited card, the geometry and the toolbar, even
    // though the last two were not changed.
    void exitSavesAndEndsTheProgram()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        fx.clickTitle(2);
        part<CardTextEdit>(main, "txtComments")->setStoredText("saved by Exit");
        fx.trigger("mnuExit");
        // The window may already be gone or just hidden; either counts as closed. The null check
        // has to come first.
        QVERIFY(!fx.window() || !fx.window()->isVisible());
        QVERIFY(CardFile(session().CurrentFile())
                    .read(3)
                    .text()
                    .startsWith(QStringLiteral("saved by Exit")));
        // The first-run width of 520 pixels, times 15.
        QCOMPARE(fx.setting("FormWidth"), QStringLiteral("7800"));
        QCOMPARE(arrangementSetting(), DesignArrangement.join(QLatin1Char(',')));
    }

    // Runs the real dialog: the first button in the current list is removed and the dialog closed,
    // and then both the bar and the store must have the new arrangement.
    void customizeDialogRearrangesAndSaves()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        // Has to be set up before customizeToolbar(), which comes back only when the dialog is
        // closed. The clicks happen while that call is still running.
        auto answer = whenShown<ToolbarCustomizeDialog>([](ToolbarCustomizeDialog* dialog) {
            auto* current = dialog->findChild<QListWidget*>("lstCurrent");
            current->setCurrentRow(0);
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdRemove"), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
        });
        main->customizeToolbar();
        QStringList expected = DesignArrangement;
        expected.removeFirst();
        QCOMPARE(toolbarArrangement(main), expected);
        QCOMPARE(arrangementSetting(), expected.join(','));
    }

    // Follows the list through its rules: new files go to the head, the head is not repeated,
    // three entries are kept, and the entries and their separator show only when there is
    // something in them.
    void recentFiles()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        QVERIFY(!part<QAction>(main, "mnuSeperater9")->isVisible() &&
                !part<QAction>(main, "mnuPrevFile1")->isVisible());
        QVERIFY(!part<QAction>(main, "mnuPrevFile2")->isVisible() &&
                !part<QAction>(main, "mnuPrevFile3")->isVisible());

        // The paths opened first have no file behind them; Open makes a new empty one, as the end
        // of this test checks for a removed file.
        auto open = [&](const QString& path) {
            fx.dialogs.chooseFile(path);
            fx.trigger("mnuOpenFile");
        };
        const QString a = fx.cardPath("a.qbox"), b = fx.cardPath("b.qbox"),
                      c = fx.cardPath("c.qbox");
        open(a);
        QVERIFY(part<QAction>(main, "mnuSeperater9")->isVisible() &&
                part<QAction>(main, "mnuPrevFile1")->isVisible());
        QVERIFY(!part<QAction>(main, "mnuPrevFile2")->isVisible());
        open(b);
        open(c);
        // Opening the file at the head again changes nothing, otherwise the list would be c, c, b.
        open(c);
        QCOMPARE((QStringList{fx.setting("PrevFile1"), fx.setting("PrevFile2"),
                              fx.setting("PrevFile3")}),
                 (QStringList{c, b, a}));
        QCOMPARE(part<QAction>(main, "mnuPrevFile1")->text(), QStringLiteral("1. c.qbox"));
        QCOMPARE(part<QAction>(main, "mnuPrevFile2")->text(), QStringLiteral("2. b.qbox"));
        QCOMPARE(part<QAction>(main, "mnuPrevFile3")->text(), QStringLiteral("3. a.qbox"));

        // Only the file names are compared.
        QDir(fx.cardDir()).mkdir("other");
        // The name is the same apart from case, so this counts as the file at the head although
        // the folder differs, and the entry keeps the old path.
        open(fx.cardPath("other/C.QBOX"));
        QCOMPARE(fx.setting("PrevFile1"), c);

        // Entry 2 moves to the head and stays further down too.
        writeAll(b, cardFileBytes(Fruit));
        // The list c, b, a becomes b, c, b: the opened entry goes in front, the others move down
        // and a drops off the end. Only the head is checked for a repeat, not the entries below
        // it.
        fx.trigger("mnuPrevFile2");
        QCOMPARE(session().CurrentFile(), b);
        // The three fruit titles written above show that the entry really opened the file and did
        // not just reorder the list.
        QCOMPARE(fx.listedTitles().size(), 3);
        QCOMPARE((QStringList{fx.setting("PrevFile1"), fx.setting("PrevFile2"),
                              fx.setting("PrevFile3")}),
                 (QStringList{b, c, b}));
        QVERIFY(part<QAction>(main, "mnuClose")->isEnabled());

        // An entry whose file is gone opens as a new empty file; the list survives a restart.
        QFile::remove(c);
        main = fx.restart();
        QCOMPARE(part<QAction>(main, "mnuPrevFile2")->text(), QStringLiteral("2. c.qbox"));
        // Entry 2 is c, whose file was removed. Opening it makes the file again, with no cards in
        // it.
        fx.trigger("mnuPrevFile2");
        QVERIFY(QFile::exists(c));
        QCOMPARE(fx.listedTitles(), QStringList{});
    }

    // Window A opens x, another window opens y meanwhile: the list A stores next starts
    // from what the other window stored, and x is kept.
    void recentFilesOfAnotherWindowAreKept()
    {
        // If the window went by its own memory, in which x is the one file, the result would be z,
        // x and the other window's y would be lost. It reads the store again before it adds z,
        // which gives z, y, x.
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        const QString x = fx.cardPath("x.qbox"), y = fx.cardPath("y.qbox"),
                      z = fx.cardPath("z.qbox");
        fx.dialogs.chooseFile(x);
        fx.trigger("mnuOpenFile");
        fx.setSetting("PrevFile1", y); // as the other window's Open stores them
        fx.setSetting("PrevFile2", x);
        fx.dialogs.chooseFile(z);
        fx.trigger("mnuOpenFile");
        QCOMPARE((QStringList{fx.setting("PrevFile1"), fx.setting("PrevFile2"),
                              fx.setting("PrevFile3")}),
                 (QStringList{z, y, x}));
        QCOMPARE(part<QAction>(main, "mnuPrevFile2")->text(), QStringLiteral("2. y.qbox"));
    }

    // Settings that cannot be written are said to be so once, the first time, and
    // not at every later write.
    void settingsThatCannotBeWrittenAreToldOnce()
    {
        MainWindowFixture fx;
        // Started while the settings can still be written, so that the first failure comes from
        // the opens below.
        fx.start();
        const QString settings = qbox::platform::settingsFilePath(QStringLiteral("Marlow"));
        const QString folder = QFileInfo(settings).absolutePath();
        // A file where the settings folder should be: no settings file can be written.
        QVERIFY(QDir(folder).removeRecursively());
        writeAll(folder, "in the way");
        // Declared after the fixture, so it runs first, also when a check fails and returns early.
        // The stray file is gone before the fixture is torn down, and later tests can make their
        // settings folder again.
        const auto restore = qScopeGuard([&] { QFile::remove(folder); });
        fx.prompts.expect(OK);
        // Opening a file stores the recent files, so two opens make at least two failed writes,
        // while one message is expected and one answer was prepared.
        for (const char* name : {"a.qbox", "b.qbox"}) {
            fx.dialogs.chooseFile(fx.cardPath(name));
            fx.trigger("mnuOpenFile");
        }
        QTRY_COMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text,
                 QStringLiteral("The settings could not be saved to ") + settings +
                     QStringLiteral(".\rChanges to the options, the window's place and the "
                                    "recent files may be lost."));
        QCOMPARE(fx.prompts.last().style, int(OKOnly | Exclamation));
        fx.dialogs.chooseFile(fx.cardPath("c.qbox"));
        fx.trigger("mnuOpenFile");
        // The message may come from the event loop, later than the write that failed. Running the
        // pending events gives a second one the chance to appear before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(fx.prompts.prompts().size(), 1);
    }

    // From the start: said once the main window shows, not in the middle of its load.
    void settingsThatCannotBeWrittenAtStartAreToldOnceTheWindowShows()
    {
        MainWindowFixture fx;
        const QString folder =
            QFileInfo(qbox::platform::settingsFilePath(QStringLiteral("Marlow"))).absolutePath();
        // The folder is blocked before the launch, so the first failed write falls into the start
        // itself.
        QVERIFY(QDir(folder).removeRecursively());
        writeAll(folder, "in the way");
        const auto restore = qScopeGuard([&] { QFile::remove(folder); });
        fx.prompts.expect(OK);
        QVERIFY(fx.launch());
        // Nothing may be said yet: the main window is still hidden behind the splash, and a
        // message now would interrupt the load.
        QCOMPARE(fx.prompts.prompts().size(), 0);
        QVERIFY(!fx.window()->isVisible()); // the splash shows first
        // A click on the splash ends it and lets the main window show, and the held back message
        // follows.
        QTest::mouseClick(part<QFrame>(Module1::splashWindow(), "Frame1"), Qt::LeftButton);
        QTRY_COMPARE(fx.prompts.prompts().size(), 1);
        QVERIFY(fx.window()->isVisible());
        QVERIFY(
            fx.prompts.last().text.startsWith(QStringLiteral("The settings could not be saved")));
    }

    // The caption is what follows the last slash, but a slash in first place does not count as a
    // folder, so "/cards.qbox" stays whole. A path ending in a slash leaves nothing after the
    // number.
    void recentFileCaptions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no folder") << "cards.qbox"
                                   << "1. cards.qbox";
        QTest::newRow("ends in a slash") << "/home/user/"
                                         << "1. ";
        QTest::newRow("only slash first") << "/cards.qbox"
                                          << "1. /cards.qbox";
        // A single & in a menu caption marks the mnemonic and would not be shown, so it is
        // doubled.
        QTest::newRow("ampersand") << "/home/a&b.qbox"
                                   << "1. a&&b.qbox";
    }
    void recentFileCaptions()
    {
        QFETCH(QString, path);
        QFETCH(QString, caption);
        MainWindowFixture fx;
        // Set before the start, because the captions are built from the store when the window
        // loads. The paths need not exist, as nothing is opened.
        fx.setSetting("PrevFile1", path);
        qboxmain* main = fx.start();
        QCOMPARE(part<QAction>(main, "mnuPrevFile1")->text(), caption);
        // The separator depends on whether an entry is stored, not on its caption, so it shows
        // even for the bare "1. ".
        QVERIFY(part<QAction>(main, "mnuSeperater9")->isVisible());
    }
};

// The include after this line brings in the meta-object code for the Q_OBJECT class above. It has
// to follow the class definition, since the class is declared in this source file and not in a
// header.
QBOX_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
