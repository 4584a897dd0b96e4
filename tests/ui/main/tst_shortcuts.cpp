// The main window's keys, pressed into the real window: each runs its command from the
// list and from the card boxes alike, and none takes a key a window handles itself.

#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/settingsstore.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/titlelist.h"
#include "ui/options/optionstab.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// Drives a real main window by sending key presses to a chosen widget, then compares the commands
// that fired with the ones expected. Each test builds its own fixture, opens a file of these three
// titles and sets up the selection, clipboard or scripted dialog answers a command will need. A
// CommandSpy is attached to the window before the keys to be judged are sent, and its list of
// names is read afterwards. Session state, files on disk and the fixture's dialog and prompt
// records then show what the commands did.
const QStringList Fruit{"Apple", "Banana", "Cherry"};

// Counts the triggers of every command of the window.
struct CommandSpy {
    // Finds the window's actions once, at construction, so an action created later is not counted.
    // Triggers from before this point are not counted either, which is why tests make the spy
    // after their set-up.
    explicit CommandSpy(qboxmain* main)
    {
        for (QAction* action : main->findChildren<QAction*>())
            if (action->objectName().startsWith(QLatin1String("mnu")))
                spies.emplace_back(action->objectName(),
                                   std::make_unique<QSignalSpy>(action, &QAction::triggered));
    }
    // Gives one entry per trigger, grouped by action in the order the actions were found, not in
    // the order they fired. Two copies and a paste would give mnuCopy twice, then mnuPaste,
    // whatever the order of the keys.
    QStringList triggered() const
    {
        QStringList names;
        for (const auto& [name, spy] : spies)
            for (int i = 0; i < spy->count(); ++i)
                names << name;
        return names;
    }
    // QSignalSpy cannot be copied, so each one is held by pointer and the vector can grow.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
};

void press(QWidget* target, const QString& key)
{
    QTest::keySequence(target, QKeySequence(key));
}

} // namespace

class ShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachKeyRunsItsCommand_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fromTheText"); // pressed in the card text, not the list
        const struct {
            const char* key;
            const char* command;
        } rows[] = {
            {"Ctrl+N", "mnuNewFile"},   {"Ctrl+O", "mnuOpenFile"},
            {"Ctrl+W", "mnuClose"},     {"Ctrl+Q", "mnuExit"},
            {"Ctrl+F", "mnuSearch"},    {"Ctrl+P", "mnuPrintCurrentCard"},
            {"F1", "mnuHelpContents"},  {"Ins", "mnuAddCard"},
            {"Ctrl+1", "mnuPrevFile1"}, {"Ctrl+2", "mnuPrevFile2"},
            {"Ctrl+3", "mnuPrevFile3"}, {"Ctrl+S", "mnuSaveCard"},
            {"F2", "mnuEditTitle"},
        };
        // Thirteen keys from two places make 26 rows, named like "Ctrl+N from the list".
        for (const auto& row : rows)
            for (const bool fromTheText : {false, true})
                QTest::addRow("%s from the %s", row.key, fromTheText ? "text" : "list")
                    << row.key << row.command << fromTheText;
    }
    void eachKeyRunsItsCommand()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        QFETCH(bool, fromTheText);
        MainWindowFixture fx;
        QStringList recent;
        // Position in recent follows the setting's number less one: a.qbox is recent[0] and goes
        // into PrevFile1. The check after the key press relies on this.
        for (const char* name : {"a.qbox", "b.qbox", "c.qbox"}) {
            recent << fx.cardPath(name);
            writeAll(recent.last(), cardFileBytes(Fruit));
        }
        for (int i = 0; i < 3; ++i)
            fx.setSetting(QStringLiteral("PrevFile%1").arg(i + 1), recent[i]);
        // It starts empty, so a "Banana" found in it later can only have come from the print
        // command.
        writeAll(fx.cardPath("printer.out"), {}); // a plain file stands in for the printer
        saveSetting(QStringLiteral("Marlow"), QStringLiteral("qboxDevices"), QStringLiteral("LPT1"),
                    fx.cardPath("printer.out"));
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        fx.clickTitle(1);
        fire(part<QTimer>(main, "ToolBarTimer")); // the commands a card on show enables
        // The two box types share no pointer type the conditional could pick by itself; casting
        // one to QWidget* lets the other convert.
        QWidget* target = fromTheText
                              ? static_cast<QWidget*>(part<CardTextEdit>(main, "txtComments"))
                              : part<TitleList>(main, "List1");
        target->setFocus();
        // Both commands ask for a file. The cancel is queued before the key press, so the command
        // runs without opening or creating anything.
        if (command == "mnuNewFile" || command == "mnuOpenFile")
            fx.dialogs.cancel();
        if (command == "mnuSaveCard")
            fx.prompts.expect(No); // a stored card is on show: no duplicate of it

        auto* item = main->findChild<QAction*>(command);
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(key)); // the menu shows it beside the caption
        CommandSpy spy(main);
        press(target, key);
        // Compares the whole list, so a key that fires its command twice, or sets off a second
        // command as well, fails here.
        QCOMPARE(spy.triggered(), QStringList{command});
        // No scripted answer may be left over: the queued cancel or No must have been used up by
        // the command.
        QCOMPARE(fx.dialogs.pending(), 0);
        QCOMPARE(fx.prompts.pending(), 0);
        // The last digit picks the file: mnuPrevFile2 gives 2, less one is index 1, so b.qbox must
        // be open.
        if (command.startsWith("mnuPrevFile"))
            QCOMPARE(session().CurrentFile(), recent[command.right(1).toInt() - 1]);
        if (command == "mnuClose")
            QVERIFY(session().CurrentFile().isEmpty());
        if (command == "mnuHelpContents")
            QCOMPARE(fx.dialogs.last().kind, QStringLiteral("help"));
        // Retries while events are processed, so the output need not be complete when the key
        // press returns.
        if (command == "mnuPrintCurrentCard")
            QTRY_VERIFY(readAll(fx.cardPath("printer.out")).contains("Banana"));
        if (command == "mnuSaveCard")
            QVERIFY(fx.prompts.last().text.contains(QLatin1String("Duplicate Card")));
        if (command == "mnuEditTitle") {
            QVERIFY(session().EditingTitle());
            QCOMPARE(fx.panel(2), QStringLiteral("Editing Title"));
        }
    }

    // Cut, Copy and Paste work on the card text from the list, as their menu items do; in
    // a text box the box takes the keys itself, so they work on what is typed there.
    void clipboardKeysWorkOnTheBoxTypedIn()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        for (const auto& [name, key] :
             {std::pair{"mnuCut", "Ctrl+X"}, {"mnuCopy", "Ctrl+C"}, {"mnuPaste", "Ctrl+V"}})
            QCOMPARE(main->findChild<QAction*>(name)->shortcut(), QKeySequence(key));
        fx.clickTitle(1);
        // textCursor() returns a copy, so the selection of positions 0 to 4, the word "Text",
        // takes effect only through setTextCursor below.
        QTextCursor cursor = part<CardTextEdit>(main, "txtComments")->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        part<CardTextEdit>(main, "txtComments")->setTextCursor(cursor);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known text that differs from the selection, so finding "Text" after Ctrl+C proves the
        // copy happened.
        clipboard->setText(QStringLiteral("Note"));
        fire(part<QTimer>(main, "ToolBarTimer"));
        CommandSpy spy(main);

        part<TitleList>(main, "List1")->setFocus();
        press(part<TitleList>(main, "List1"), "Ctrl+C");
        QCOMPARE(clipboard->text(), QStringLiteral("Text"));
        // The copy replaced the clipboard, so "Note" is put back to make the paste visible in the
        // card.
        clipboard->setText(QStringLiteral("Note"));
        press(part<TitleList>(main, "List1"),
              "Ctrl+V"); // over the selection, and written to the card at once
        QCOMPARE(fx.fileTitles(session().CurrentFile()), Fruit);
        // List rows count from 0 and card records from 1, so the Banana clicked as row 1 is read
        // as card 2.
        QVERIFY(CardFile(session().CurrentFile()).read(2).text().startsWith("Note of Banana"));
        QCOMPARE(spy.triggered(), (QStringList{"mnuCopy", "mnuPaste"}));

        part<QLineEdit>(main, "txtName")->setFocus();
        part<QLineEdit>(main, "txtName")->selectAll();
        press(part<QLineEdit>(main, "txtName"), "Ctrl+C");
        QCOMPARE(clipboard->text(), QStringLiteral("Banana"));
        part<CardTextEdit>(main, "txtComments")->setFocus();
        part<CardTextEdit>(main, "txtComments")->selectAll();
        press(part<CardTextEdit>(main, "txtComments"), "Ctrl+X");
        QCOMPARE(part<CardTextEdit>(main, "txtComments")->toPlainText(), QString());
        QCOMPARE(clipboard->text(), QStringLiteral("Note of Banana\nsecond line"));
        // Same list as before the box keys: neither a second mnuCopy nor a mnuCut has been added.
        QCOMPARE(spy.triggered(), (QStringList{"mnuCopy", "mnuPaste"})); // the boxes' own
    }

    // Enter and Escape in the title box and Delete in the list do what they always did,
    // and the keys the Properties dialog takes reach it, not the main window.
    void keysTheWindowsTakeStayTheirs()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", Fruit);
        CommandSpy spy(main);
        fx.trigger("mnuAddCard");
        // Taken after the first Add Card, so that one is already included and the later comparison
        // covers just what follows.
        const int before = int(spy.triggered().size());
        fx.typeInto(part<QLineEdit>(main, "txtName"), QStringLiteral("Damson"));
        QTest::keyClick(part<QLineEdit>(main, "txtName"), Qt::Key_Return);
        QCOMPARE(fx.fileTitles(session().CurrentFile()),
                 (QStringList{"Apple", "Banana", "Cherry", "Damson"}));
        fx.trigger("mnuAddCard");
        fx.typeInto(part<QLineEdit>(main, "txtName"), QStringLiteral("Elder"));
        QTest::keyClick(part<QLineEdit>(main, "txtName"), Qt::Key_Escape);
        // Still four titles: Escape dropped Elder, where Return had stored Damson.
        QCOMPARE(fx.fileTitles(session().CurrentFile()).size(), 4);
        fx.clickTitle(0);
        fx.prompts.expect(Yes);
        fx.pressKey(part<TitleList>(main, "List1"), Qt::Key_Delete);
        QCOMPARE(fx.fileTitles(session().CurrentFile()),
                 (QStringList{"Banana", "Cherry", "Damson"}));
        QCOMPARE(spy.triggered().size(), before + 1); // only the second Add Card

        fx.trigger("mnuProperties");
        OptionsTab* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* options = qobject_cast<OptionsTab*>(window); options && options->isVisible())
                dialog = options;
        QVERIFY(dialog);
        // Keys go to the focus widget, so the dialog must be the active window before it is looked
        // up.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        const int tab = ownPart<QTabWidget>(dialog, "tbsOptions")->currentIndex();
        // A fresh spy, because the first has already counted the Add Card commands and
        // mnuProperties.
        CommandSpy inDialog(main);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(ownPart<QTabWidget>(dialog, "tbsOptions")->currentIndex(), tab + 1);
        // Focus is looked up again because changing the tab may have moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(inDialog.triggered(), QStringList{});
        QCOMPARE(fx.dialogs.shown().size(), 0);
        delete dialog;
    }
};

QBOX_TEST_MAIN(ShortcutsTest)
#include "tst_shortcuts.moc"
