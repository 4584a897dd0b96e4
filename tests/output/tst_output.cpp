// Export to text and printing through the real main window: the exact bytes of the text
// file and of the printer stream, the messages and status texts on the way, and the
// failures (a refused write, a printer port that cannot be opened or takes nothing).

#include "cardfile/cardfilelock.h"
#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/printedtext.h"
#include "doubles/testmain.h"
#include "platform/settingsstore.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/titlelist.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// Both the exported text and the printer stream end their lines with these two bytes, so the
// expected bytes below are put together with it.
const QByteArray CrLf = "\r\n";

// Starts with two cards: a title outside ASCII and a text of two lines; a card with no text.
qboxmain* startWithTwoCards(MainWindowFixture& fx)
{
    const QString path = fx.cardPath("home.qbox");
    // The order matters: the card file has to be on disk and named as the default before the
    // window starts, because the window opens it while starting. Tests can then ask
    // session().CurrentFile() for its path right away.
    writeAll(path, recordBytes(QStringLiteral("Caf\u00e9 list"), QStringLiteral("milk\r\nbread")) +
                       recordBytes(QStringLiteral("Zoo"), QString()));
    fx.useDefaultFile(path);
    return fx.start();
}

// Pads with spaces on the right up to width: "Zoo" at 64 becomes three letters and 61 spaces. The
// text must be no longer than width, since nothing is cut here.
QByteArray field(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

// The two cards' titles and texts as single-byte text at their field widths.
const QByteArray Title1 = field("Caf\xe9 list", 64);
// The line break inside the text counts towards the width: "milk\r\nbread" is 11 bytes, so 589
// spaces follow it.
const QByteArray Text1 = field("milk\r\nbread", 600);
const QByteArray Title2 = field("Zoo", 64);
// A card without text still takes its whole field, 600 spaces, in the export and in Print All.
const QByteArray Text2 = field("", 600);

// Sets the port that the next print command uses, so it has to be called before the command is
// triggered. The tests here pass a plain path, "pdf:" with a file name, or "printer:" with an
// optional printer name.
void setPrinterPort(const QString& device)
{
    saveSetting(QStringLiteral("Marlow"), QStringLiteral("qboxDevices"), QStringLiteral("LPT1"),
                device);
}

// A plain file standing in for the printer, empty at first.
QString capturedPort(const MainWindowFixture& fx)
{
    const QString port = fx.cardPath(QStringLiteral("printer"));
    // Creating the file up front lets a test that expects no output read the port and compare it
    // with nothing.
    writeAll(port, {});
    setPrinterPort(port);
    return port;
}

// Every word printed stands inside the margins the pages keep (15 mm, 42.5 points).
void verifyInsideTheMargins(const QList<PrintedWord>& words)
{
    // Without this check an empty list would pass, as the loop would have nothing to look at. A
    // failing check returns from this helper only: the calling test is marked as failed but runs
    // on.
    QVERIFY(!words.isEmpty());
    for (const PrintedWord& word : words) {
        // The limit is 42 points, half a point less than the real margin, so rounding in the
        // measured boxes does not fail a word that stands right at the edge.
        const QRectF inside = word.paper.adjusted(42, 42, -42, -42);
        QVERIFY2(inside.contains(word.box),
                 qPrintable(QStringLiteral("%1 on page %2 at %3,%4 to %5,%6")
                                .arg(word.text)
                                .arg(word.page + 1)
                                .arg(word.box.left())
                                .arg(word.box.top())
                                .arg(word.box.right())
                                .arg(word.box.bottom())));
    }
}

// Refuses every write, as a full disk does.
} // namespace

// Drives export and printing through the menu and toolbar of a real main window. Each test builds
// its own MainWindowFixture, sets up the card file and port, queues the answers to the coming
// prompts, and only then triggers the command; afterwards it compares files, prompts and the
// status panel. A slot ending in _data fills the table for the slot of the same name, which runs
// once per row. Where a test checks that something stayed as it was, it takes the earlier state
// before the trigger.
class OutputTest : public QObject
{
    Q_OBJECT

private slots:
    // --- export

    void exportWritesThreeLinesPerCard_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("a name") << "cards"
                                << "cards.txt";
        // The extension is added whatever was typed, so "cards.txt" ends up as "cards.txt.txt".
        QTest::newRow("an extension is not looked at") << "cards.txt"
                                                       << "cards.txt.txt";
    }
    // A card is exported as its title, its text and an empty line, each closed by a line break.
    // That makes 64 + 2 + 600 + 2 + 2 = 670 bytes a card and 1340 for the two.
    void exportWritesThreeLinesPerCard()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        MainWindowFixture fx;
        startWithTwoCards(fx);
        // The final message names the card file as the session holds it, so the expected text
        // takes the path from there.
        const QString path = session().CurrentFile();
        // Selecting the second card and not the first lets the checks at the end notice an export
        // that walks through the records and leaves the window on another one.
        fx.clickTitle(1);
        const QByteArray stored = readAll(path);

        // Two prompts come in this order: the input box for the name, then the report that the
        // export is done. Both answers have to be queued before the trigger, because the command
        // asks while it runs.
        fx.prompts.expectInput(answer);
        fx.prompts.expect(OK);
        fx.trigger("mnuExport");

        // A bare name lands in the folder of the card file, not in the working directory of the
        // test.
        const QString output = fx.cardDir() + "/" + written;
        QCOMPARE(readAll(output),
                 Title1 + CrLf + Text1 + CrLf + CrLf + Title2 + CrLf + Text2 + CrLf + CrLf);
        const auto& asked = fx.prompts.prompts();
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked[0].input);
        QCOMPARE(asked[0].text, QStringLiteral("Enter the file name to export to.\r"
                                               "a '.txt' extension is automatically added"));
        QCOMPARE(asked[0].title, QStringLiteral("Quillbox Export"));
        QCOMPARE(asked[0].defaultText, QStringLiteral("FileName"));
        QCOMPARE(asked[1].text, path + "\rhas been exported to\r" + output);
        QCOMPARE(asked[1].title, QStringLiteral("Quillbox Export"));
        QCOMPARE(asked[1].style, int(Information));
        // The card file and the card on show are as they were.
        QCOMPARE(fx.panel(2), QStringLiteral("Viewing  2 of  2"));
        // Record numbers count from 1 and list rows from 0, so the second card is record 2 here
        // and row 1 on the next line.
        QCOMPARE(session().CurrentRecordNo(), qint16(2));
        QCOMPARE(fx.selectedRow(), 1);
        QCOMPARE(readAll(path), stored);
    }

    // No cards is not an error: the name is still asked for, the report still appears, and the
    // output has no bytes, not even a line break.
    void exportOfAnEmptyFileIsEmpty()
    {
        MainWindowFixture fx;
        fx.startWith("empty.qbox", {});
        fx.prompts.expectInput("cards");
        fx.prompts.expect(OK);
        fx.trigger("mnuExport");
        QCOMPARE(readAll(fx.cardDir() + "/cards.txt"), QByteArray());
        QCOMPARE(fx.panel(2), QString()); // no card on show
    }

    // The status shows the file's length over the record length as it stands.
    void cancelledExportWritesNothing_data()
    {
        QTest::addColumn<bool>("cardOnShow");
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<QString>("status");
        QTest::newRow("a card on show") << true << 0 << "Viewing  1 of  2";
        QTest::newRow("none") << false << 0 << "";
        // The count is a plain division that keeps its fraction. Two cards take 1340 bytes, and
        // with 335 more the file has 1675; divided by 670 that gives 2.5.
        QTest::newRow("half a record more") << true << 335 << "Viewing  1 of  2.5";
    }
    void cancelledExportWritesNothing()
    {
        QFETCH(bool, cardOnShow);
        QFETCH(int, extraBytes);
        QFETCH(QString, status);
        MainWindowFixture fx;
        const QString path = fx.cardPath("home.qbox");
        writeAll(path, cardFileBytes({"Apple", "Banana"}) + QByteArray(extraBytes, ' '));
        fx.useDefaultFile(path);
        fx.start();
        if (cardOnShow)
            fx.clickTitle(0);
        // An input box left without an answer cancels the command. No report may follow, which the
        // count of one prompt below makes sure of.
        fx.prompts.expectInput(QString());
        fx.trigger("mnuExport");
        QCOMPARE(fx.prompts.prompts().size(), 1);
        // After a cancel the status goes back to the card on show, or to nothing when no card was
        // chosen.
        QCOMPARE(fx.panel(2), status);
        // The filter finds names with ".txt" anywhere in them, so a leftover whose name merely
        // contains it would be noticed as well.
        QCOMPARE(folderEntries(fx.cardDir()).filter(".txt"), QStringList());
    }

    void failedExportKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("cause");
        // The answer may hold a folder. It is looked for below the card folder, where "missing"
        // does not exist, so the output cannot be created.
        QTest::newRow("no such folder") << "missing/cards" << false << "No such file or directory";
        QTest::newRow("the disk takes nothing") << "cards" << true << "No space left on device";
    }
    void failedExportKeepsTheEarlierFile()
    {
        QFETCH(QString, answer);
        QFETCH(bool, diskFull);
        QFETCH(QString, cause);
        MainWindowFixture fx;
        fx.startWith("home.qbox", {"Apple", "Banana"});
        // In the full-disk row this is the very file the export would replace; in the other row it
        // is a neighbour that must not change either.
        const QString earlier = fx.cardDir() + "/cards.txt";
        writeAll(earlier, "an earlier export");
        // Taken after the earlier export is written, so that the comparison at the end sees only
        // what the command added or removed.
        const QStringList before = folderEntries(fx.cardDir());

        // Declared before the object that is given its address: locals are destroyed in reverse
        // order, so the full disk outlives its use. Both come after the setup, which needs its own
        // writes to succeed.
        FullDisk fullDisk;
        InstalledOps installed(diskFull ? &fullDisk : nullptr);
        fx.prompts.expectInput(answer);
        fx.prompts.expect(OK);
        fx.trigger("mnuExport");

        QCOMPARE(fx.prompts.last().text, QStringLiteral("No file open\r") + cause);
        QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox Export"));
        QCOMPARE(fx.prompts.last().style, int(Information));
        // A failed export leaves "Exporting" in the status panel, whereas a cancelled one brings
        // the card count back.
        QCOMPARE(fx.panel(2), QStringLiteral("Exporting"));
        QCOMPARE(readAll(earlier), QByteArray("an earlier export"));
        QCOMPARE(folderEntries(fx.cardDir()), before); // no temporary left behind
    }

    // --- printing

    void printAllCards_data()
    {
        QTest::addColumn<bool>("withFileName");
        QTest::newRow("Yes: the file name first") << true;
        QTest::newRow("No") << false;
    }
    void printAllCards()
    {
        QFETCH(bool, withFileName);
        MainWindowFixture fx;
        qboxmain* main = startWithTwoCards(fx);
        const QString path = session().CurrentFile();
        const QString port = capturedPort(fx);
        // With the first card on show, the status has a definite text to return to once the
        // printing message has had its time.
        fx.clickTitle(0);

        fx.prompts.expect(withFileName ? Yes : No);
        fx.trigger("mnuPrintAll");

        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Include File Name On First Page"));
        QCOMPARE(fx.prompts.last().style, int(YesNo | Question));
        // The rule is 30 dashes. The line of stars is as wide, with 29 stars and a closing space,
        // and a blank line is not empty but holds one space.
        const QByteArray rule = QByteArray(30, '-') + CrLf;
        const QByteArray stars = QByteArray(29, '*') + " " + CrLf;
        const QByteArray blank = " " + CrLf;
        // The file name goes out as UTF-8 while the card fields are single-byte text, so the two
        // must not be encoded the same way here.
        const QByteArray head = withFileName ? path.toUtf8() + CrLf + CrLf : QByteArray();
        // After the optional heading each card is title, rule, text, blank, stars, blank. The page
        // eject comes once, after the last card, and has a line break of its own.
        QCOMPARE(readAll(port), head + Title1 + CrLf + rule + Text1 + CrLf + blank + stars + blank +
                                    Title2 + CrLf + rule + Text2 + CrLf + blank + stars + blank +
                                    "\x1b&l0H" + CrLf);
        QCOMPARE(fx.panel(2), QStringLiteral("Sending file to printer"));
        // The message stays until the PrintDisplay timer fires. The timer must be running right
        // after the command and stopped once the card count is back, or it would go on rewriting
        // the panel.
        QVERIFY(part<QTimer>(main, "PrintDisplay")->isActive());
        QTRY_COMPARE(fx.panel(2), QStringLiteral("Viewing  1 of  2"));
        QVERIFY(!part<QTimer>(main, "PrintDisplay")->isActive());
    }

    // With no cards, only the heading and the page eject reach the port.
    void printAllCardsOfAnEmptyFile()
    {
        MainWindowFixture fx;
        fx.startWith("empty.qbox", {});
        const QString port = capturedPort(fx);
        fx.prompts.expect(Yes);
        fx.trigger("mnuPrintAll");
        QCOMPARE(readAll(port), session().CurrentFile().toUtf8() + CrLf + CrLf + "\x1b&l0H" + CrLf);
        // Printing puts a count of zero into the panel, unlike the export of an empty file, which
        // leaves the panel without text.
        QTRY_COMPARE(fx.panel(2), QStringLiteral("Viewing  0 of  0"));
    }

    // The boxes as they stand: a stored card's fields go out at their full widths, edits
    // included; a card being added goes out as typed.
    void printCurrentCardAsTheBoxesHoldIt_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("text");
        // The exclamation mark lands right behind "bread" and not behind the padding, and the
        // field is filled up again: 12 bytes and 588 spaces.
        QTest::newRow("a stored card, edited") << false << Title1 << field("milk\r\nbread!", 600);
        QTest::newRow("a card being added") << true << QByteArray("Tea") << QByteArray("green!");
    }
    void printCurrentCardAsTheBoxesHoldIt()
    {
        QFETCH(bool, adding);
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, text);
        MainWindowFixture fx;
        qboxmain* main = startWithTwoCards(fx);
        const QString path = session().CurrentFile();
        const QString port = capturedPort(fx);
        fx.clickTitle(0);
        // A card being added is not stored yet, so its boxes hold just what is typed here, and the
        // expected bytes carry no padding.
        if (adding) {
            fx.trigger("mnuAddCard");
            fx.typeInto(part<QLineEdit>(main, "txtName"), "Tea");
            fx.typeInto(part<CardTextEdit>(main, "txtComments"), "green");
        }
        // Without this move the character would go in wherever the cursor happens to stand, and
        // the expected text depends on it coming last.
        part<CardTextEdit>(main, "txtComments")->moveCursor(QTextCursor::End);
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "!");

        fx.trigger(toolbarButton(main, "Print")); // the toolbar button is Current Card
        // Printing a single card puts the file name first without asking, and the card is followed
        // by a blank line and the page eject, with no stars between them.
        QCOMPARE(readAll(port), path.toUtf8() + CrLf + CrLf + title + CrLf + QByteArray(30, '-') +
                                    CrLf + text + CrLf + " " + CrLf + "\x1b&l0H" + CrLf);
        QCOMPARE(fx.panel(2), QStringLiteral("Sending Card to printer"));
        QTRY_COMPARE(fx.panel(2), QStringLiteral("Viewing  1 of  2"));
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }

    void printingFailsWithAMessage_data()
    {
        QTest::addColumn<QString>("port"); // "": a captured port
        QTest::addColumn<bool>("allCards");
        QTest::addColumn<bool>("fileOpen");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no such device, all cards")
            << "/nonexistent/lp0" << true << true << "/nonexistent/lp0: No such file";
        QTest::newRow("no such device, current card")
            << "/nonexistent/lp0" << false << true << "/nonexistent/lp0: No such file";
        // Opening a pipe for writing without waiting fails with ENXIO while no process has it open
        // for reading. The system's text for that error begins with "No such device".
        QTest::newRow("a pipe nobody reads") << "fifo" << false << true << "fifo: No such device";
        QTest::newRow("no card file open") << "" << false << false << "No card file is open.";
        // "printer:" with nothing after it asks for the default printer; with a name, as in the
        // next row, it asks for that one.
        QTest::newRow("no default printer")
            << "printer:" << true << true << "There is no default printer.";
        QTest::newRow("no such printer")
            << "printer:Desk" << false << true << "There is no printer named \"Desk\".";
        QTest::newRow("a PDF file of no name") << "pdf:" << false << true << "pdf:";
    }
    void printingFailsWithAMessage()
    {
        QFETCH(QString, port);
        QFETCH(bool, allCards);
        QFETCH(bool, fileOpen);
        QFETCH(QString, cause);
        MainWindowFixture fx;
        // Without a card file the window is started empty, and the session has nothing to print
        // from.
        qboxmain* main = fileOpen ? fx.startWith("home.qbox", {"Apple", "Banana"}) : fx.start();
        QString captured;
        // An empty port in the table means that the command should fail for another reason, so a
        // port that works is set up and must stay empty.
        if (port.isEmpty()) {
            captured = capturedPort(fx);
        } else if (port == "fifo") {
            port = fx.cardPath("fifo");
            QCOMPARE(::mkfifo(QFile::encodeName(port).constData(), 0600), 0);
        }
        if (!port.isEmpty())
            setPrinterPort(port);
        if (fileOpen) {
            fx.clickTitle(0);
        } else { // text typed into the boxes with no file open
            fx.typeInto(part<CardTextEdit>(main, "txtComments"), "x");
            // Fires the toolbar's timer by hand, so the test need not wait for the toolbar to
            // catch up with the typed text.
            fire(part<QTimer>(main, "ToolBarTimer"));
        }
        // These failures come before any sending starts, so the status must be the same
        // afterwards. Failures during the sending leave their message in the panel instead, as the
        // later tests show.
        const QString status = fx.panel(2);

        // Print All asks about the file name before it tries the port, so that question comes
        // first even when the printing then fails. The current card has only the error message.
        if (allCards)
            fx.prompts.expect(No);
        fx.prompts.expect(OK);
        fx.trigger(allCards ? part<QAction>(main, "mnuPrintAll") : toolbarButton(main, "Print"));

        verifyPrintingError(fx.prompts, cause);
        QVERIFY(!part<QTimer>(main, "PrintDisplay")->isActive());
        QCOMPARE(fx.panel(2), status);
        if (!captured.isEmpty())
            QCOMPARE(readAll(captured), QByteArray()); // nothing was sent
    }

    // A port named after a card file is refused before anything reaches it: the card
    // file keeps its cards. Any other file, and a pipe, take the printout.
    void aPortThatIsACardFileIsRefused_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("allCards");
        QTest::addColumn<QString>("cause"); // "" when it prints
        // Two different refusals: a file that some window has open, and a file that is not open
        // but is recognised as holding cards.
        const QString open = QStringLiteral(" is a card file open in a Quillbox window");
        const QString card = QStringLiteral(" is a card file:");
        QTest::newRow("the open card file, all cards") << "open" << true << open;
        QTest::newRow("the open card file, current card") << "open" << false << open;
        // The refusal follows the link to the file behind it, so comparing the names alone would
        // not be enough.
        QTest::newRow("a link to the open card file") << "link" << true << open;
        QTest::newRow("a PDF over the open card file") << "pdf:open" << false << open;
        QTest::newRow("another card file") << "other" << true << card;
        // The file is three whole records of the old length, filled with one letter, and that
        // already counts as a card file.
        QTest::newRow("an old card file") << "old" << false << card;
        // This file holds ordinary text, so its contents would let it through. Only the lock makes
        // it count as open in another window.
        QTest::newRow("a file another window locks") << "locked" << true << open;
        QTest::newRow("a plain file") << "plain" << true << "";
        QTest::newRow("a pipe") << "fifo" << false << "";
    }
    void aPortThatIsACardFileIsRefused()
    {
        QFETCH(QString, port);
        QFETCH(bool, allCards);
        QFETCH(QString, cause);
        MainWindowFixture fx;
        qboxmain* main = startWithTwoCards(fx);
        const QString cardFile = session().CurrentFile();
        const QByteArray cards = readAll(cardFile);
        fx.clickTitle(0);

        QString path = fx.cardPath(port);
        QByteArray before;
        // Lives until the end of the test so that the lock is still held while the command runs;
        // it is filled in the "locked" row only.
        std::optional<CardFileLock> otherWindow;
        int reader = -1;
        if (port == "open" || port == "pdf:open") {
            // The port is the card file itself here, so "before" stays empty and the comparison
            // with cards covers this file.
            path = cardFile;
        } else if (port == "link") {
            QVERIFY(QFile::link(cardFile, path));
        } else if (port == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            // Opening without blocking returns at once although nobody writes yet. With this end
            // open, the program can open its own end for writing.
            reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        } else {
            before = port == "other" ? cardFileBytes({"Other"})
                     : port == "old" ? QByteArray(3 * OldRecordLength, 'x')
                                     : QByteArray("an earlier printout");
            writeAll(path, before);
        }
        if (port == "locked") {
            otherWindow.emplace(path);
            QCOMPARE(otherWindow->tryLock(), CardFileLock::Result::Locked);
        }
        // For a PDF the prefix is put back, since path was replaced above by the bare name of the
        // card file.
        setPrinterPort(port.startsWith("pdf:") ? "pdf:" + path : path);

        if (allCards)
            fx.prompts.expect(No);
        if (!cause.isEmpty())
            fx.prompts.expect(OK);
        fx.trigger(allCards ? part<QAction>(main, "mnuPrintAll") : toolbarButton(main, "Print"));

        // Checked in every row, the ones that print included: whatever the port is, the cards stay
        // byte for byte.
        QCOMPARE(readAll(cardFile), cards);
        if (!cause.isEmpty()) {
            // The message names the port as it was set, so the row with the link expects the
            // link's own path and not that of its target.
            verifyPrintingError(fx.prompts, path + cause);
            QVERIFY(!part<QTimer>(main, "PrintDisplay")->isActive());
            if (!before.isEmpty())
                QCOMPARE(readAll(path), before);
            return;
        }
        QCOMPARE(fx.prompts.prompts().size(), allCards ? 1 : 0);
        QByteArray printed;
        if (reader >= 0) {
            char buffer[65536];
            // One read is enough: this row prints a single card, well below the size of the
            // buffer, and all of it waits in the pipe by the time the command returns.
            const ssize_t got = ::read(reader, buffer, sizeof buffer);
            ::close(reader);
            QVERIFY(got > 0);
            printed = QByteArray(buffer, got);
        } else {
            printed = readAll(path);
        }
        // Print All was answered with No and so starts with the first title, while the current
        // card always starts with the file name.
        QVERIFY2(printed.startsWith(allCards ? Title1 : cardFile.toUtf8()), printed.constData());
        QVERIFY(printed.endsWith(QByteArray("\x1b&l0H") + CrLf));
    }

    // Print All reads the card file before it opens the port: when the file cannot be
    // read, the port keeps what it held.
    void aCardFileThatCannotBeReadLeavesThePortAlone()
    {
        MainWindowFixture fx;
        startWithTwoCards(fx);
        const QString port = fx.cardPath(QStringLiteral("printer"));
        writeAll(port, "an earlier printout");
        setPrinterPort(port);
        // Removed only after the window has opened it, so that reading fails in the middle of the
        // command and not at the start.
        QVERIFY(QFile::remove(session().CurrentFile()));

        fx.prompts.expect(No);
        fx.prompts.expect(OK);
        fx.trigger("mnuPrintAll");
        verifyPrintingError(fx.prompts, "No such file or directory");
        // Had the port been opened for writing first, the earlier contents would already be gone.
        QCOMPARE(readAll(port), QByteArray("an earlier printout"));
    }

    // A port that opens but never drains must end in an error and not hang the window.
    void aPrinterThatTakesNothingEndsTheCommand()
    {
        MainWindowFixture fx;
        QStringList titles;
        // Each card is 738 bytes in the stream (66 title, 32 rule, 602 text, 38 for blank, stars
        // and blank), so 100 cards come to about 73,800. A Linux pipe holds 65,536 by default, and
        // the writer gets stuck before the end.
        for (int i = 0; i < 100; ++i) // more than a pipe holds
            titles << QStringLiteral("Card %1").arg(i, 3, 10, QLatin1Char('0'));
        qboxmain* main = fx.startWith("home.qbox", titles);
        const QString port = fx.cardPath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(port).constData(), 0600), 0);
        const int reader = ::open(QFile::encodeName(port).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0); // there, but it never reads
        setPrinterPort(port);

        fx.prompts.expect(No);
        fx.prompts.expect(OK);
        QElapsedTimer clock;
        clock.start();
        fx.trigger("mnuPrintAll");
        ::close(reader);

        // The limit proves that the program gives up by itself; the clock covers the whole
        // command, prompts included.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        verifyPrintingError(fx.prompts, "The printer takes no data at " + port);
        // The failure came during the sending, so the message stays in the panel, and with the
        // timer stopped nothing replaces it.
        QCOMPARE(fx.panel(2), QStringLiteral("Sending file to printer"));
        QVERIFY(!part<QTimer>(main, "PrintDisplay")->isActive());
    }
    // --- printing on pages, into a PDF file

    void printAllCardsIntoAPdf_data()
    {
        QTest::addColumn<bool>("withFileName");
        QTest::newRow("Yes: the file name first") << true;
        QTest::newRow("No") << false;
    }
    void printAllCardsIntoAPdf()
    {
        QFETCH(bool, withFileName);
        MainWindowFixture fx;
        startWithTwoCards(fx);
        const QString path = session().CurrentFile();
        const QString pdf = fx.cardPath("cards.pdf");
        setPrinterPort("pdf:" + pdf);
        fx.clickTitle(0);

        fx.prompts.expect(withFileName ? Yes : No);
        fx.trigger("mnuPrintAll");

        QCOMPARE(fx.prompts.prompts().size(), 1);
        QStringList expected = withFileName ? QStringList{path} : QStringList();
        // Blank lines do not appear in the text read back, and neither does the padding. The
        // second card has no text, so its rule is followed directly by the stars.
        expected << QStringLiteral("Caf\u00e9 list") << PrintedRule << "milk"
                 << "bread" << PrintedStars << "Zoo" << PrintedRule << PrintedStars;
        QCOMPARE(pdfPages(pdf).size(), 1);
        QCOMPARE(printedLinesOf(pdf), expected);
        // The document title carries the name of the card file without its folder, unlike the
        // heading on the page, which has the full path.
        QCOMPARE(pdfTitle(pdf), QStringLiteral("Quillbox - home.qbox"));
        QCOMPARE(fx.panel(2), QStringLiteral("Sending file to printer"));
        QTRY_COMPARE(fx.panel(2), QStringLiteral("Viewing  1 of  2"));
    }

    void printCurrentCardIntoAPdf()
    {
        MainWindowFixture fx;
        qboxmain* main = startWithTwoCards(fx);
        const QString path = session().CurrentFile();
        const QString pdf = fx.cardPath("card.pdf");
        // Something that is not a PDF stands there first, so reading pages from it afterwards
        // proves that the print replaced it.
        writeAll(pdf, "an earlier print");
        setPrinterPort("pdf:card.pdf"); // beside the card file, as an export goes
        fx.clickTitle(0);
        part<CardTextEdit>(main, "txtComments")->moveCursor(QTextCursor::End);
        fx.typeInto(part<CardTextEdit>(main, "txtComments"), "!");

        fx.trigger(toolbarButton(main, "Print"));

        QCOMPARE(fx.prompts.prompts().size(), 0);
        // The page eject ends the one page, and is not printed.
        QCOMPARE(pdfPages(pdf).size(), 1);
        QCOMPARE(printedLinesOf(pdf), QStringList({path, QStringLiteral("Caf\u00e9 list"),
                                                   PrintedRule, "milk", "bread!"}));
        QCOMPARE(fx.panel(2), QStringLiteral("Sending Card to printer"));
        QTRY_COMPARE(fx.panel(2), QStringLiteral("Viewing  1 of  2"));
    }

    // The breaks between pages may neither drop nor repeat a line, and may not leave a page empty.
    void aFullPageGoesOnOnTheNext()
    {
        MainWindowFixture fx;
        QStringList titles;
        QStringList expected;
        for (int i = 0; i < 20; ++i) { // seven lines each: more than two pages
            titles << QStringLiteral("Card %1").arg(i, 2, 10, QLatin1Char('0'));
            // Five of the seven lines are expected back, since the two blank ones around the stars
            // are not read from the PDF. With the heading, some 142 lines are laid out.
            expected << titles.last() << PrintedRule << "Text of " + titles.last() << "second line"
                     << PrintedStars;
        }
        fx.startWith("many.qbox", titles);
        // The heading can be added only now, as the session knows its file once the window has
        // started.
        expected.prepend(session().CurrentFile());
        const QString pdf = fx.cardPath("cards.pdf");
        setPrinterPort("pdf:" + pdf);

        fx.prompts.expect(Yes);
        fx.trigger("mnuPrintAll");

        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        QStringList lines;
        for (const QString& page : pages) {
            QVERIFY(!printedLines(page).isEmpty());
            lines += printedLines(page);
        }
        // Comparing the lines of all pages in one list leaves open where the breaks fall, so only
        // the count of three pages depends on the page layout.
        QCOMPARE(lines, expected);
        verifyInsideTheMargins(pdfWords(pdf));
    }

    void aLongLineWrapsInsideThePage()
    {
        MainWindowFixture fx;
        // Fills the whole text field of 600 with no space to break at. The two halves differ, so
        // pieces put in the wrong order would show.
        const QString text = QString(300, QLatin1Char('x')) + QString(300, QLatin1Char('y'));
        writeAll(fx.cardPath("long.qbox"), recordBytes(QStringLiteral("Long"), text));
        fx.useDefaultFile(fx.cardPath("long.qbox"));
        qboxmain* main = fx.start();
        setPrinterPort("pdf:" + fx.cardPath("long.pdf"));
        fx.clickTitle(0);

        fx.trigger(toolbarButton(main, "Print"));

        const QString pdf = fx.cardPath("long.pdf");
        const QStringList lines = printedLinesOf(pdf);
        // Three lines stand above the text, so more than five in all means that the text was split
        // into at least three pieces.
        QVERIFY2(lines.size() > 5, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(0, 3), QStringList({session().CurrentFile(), "Long", PrintedRule}));
        // Joining the pieces must give the text back exactly: wrapping adds no hyphen and loses no
        // character.
        QCOMPARE(lines.mid(3).join(QString()), text);
        verifyInsideTheMargins(pdfWords(pdf));
    }

    void aPdfThatCannotBeWrittenLeavesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no such folder") << "missing/cards.pdf" << false << "No such file";
        QTest::newRow("the disk takes nothing") << "cards.pdf" << true << "No space left";
    }
    void aPdfThatCannotBeWrittenLeavesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, diskFull);
        QFETCH(QString, cause);
        MainWindowFixture fx;
        qboxmain* main = fx.startWith("home.qbox", {"Apple", "Banana"});
        // In the row with the full disk this is the target itself, and an interrupted print must
        // not have cut it short.
        const QString earlier = fx.cardPath("cards.pdf");
        writeAll(earlier, "an earlier print");
        const QStringList before = folderEntries(fx.cardDir());
        setPrinterPort("pdf:" + fx.cardPath(name));
        fx.clickTitle(0);

        FullDisk fullDisk;
        InstalledOps installed(diskFull ? &fullDisk : nullptr);
        fx.prompts.expect(No);
        fx.prompts.expect(OK);
        fx.trigger("mnuPrintAll");

        verifyPrintingError(fx.prompts, cause);
        // A PDF fails only after the sending has been announced, so this message stays, even for a
        // missing folder. A plain port that cannot be opened leaves the status alone.
        QCOMPARE(fx.panel(2), QStringLiteral("Sending file to printer"));
        QVERIFY(!part<QTimer>(main, "PrintDisplay")->isActive());
        QCOMPARE(readAll(earlier), QByteArray("an earlier print"));
        QCOMPARE(folderEntries(fx.cardDir()), before); // no temporary left behind
    }
};

// The test class is declared in a .cpp file, so the code that moc generates for it has to be
// included after the class, as the next line does.
QBOX_TEST_MAIN(OutputTest)
#include "tst_output.moc"
