// Dialling the number in the card on show, through the real main window and Dialing
// window, against a fake modem on a pseudo-terminal: the question, the exact bytes the
// modem receives, the caption, and every way the command ends early.

#include "cardfile/cardfixtures.h"
#include "dialer/dialing.h"
#include "dialer/serial/mscomm.h"
#include "doubles/fakemodem.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <csignal>

using namespace qbox::test;
using namespace qbox::platform;

namespace
{

// The modem's port, which the first Dial gives the main window.
qbox::serial::MSComm* port(qboxmain* main)
{
    // The port object is a child of the main window found by its object name. The search gives
    // null until a Dial has created it, so tests call this only after triggering the command.
    return main->findChild<qbox::serial::MSComm*>(QStringLiteral("MSComm1"));
}

// Starts with one card of this text on show, the modem's port set to " 3" as the port
// test writes it.
qboxmain* showCard(MainWindowFixture& fx, const QString& text)
{
    // The card file has to be written and named as the default before start(), because the program
    // opens it while starting. Clicking title 0 then puts its single card on show.
    const QString path = fx.cardPath("home.qbox");
    writeAll(path, recordBytes("Plumber", text));
    fx.useDefaultFile(path);
    qboxmain* main = fx.start();
    fx.clickTitle(0);
    // The setting is stored after the window is up and Dial still obeys it, so tests may change it
    // again between showCard() and the command.
    fx.setSetting("ComPort", " 3");
    return main;
}

// Selects the first occurrence of piece in the card text box; "" leaves nothing selected.
void select(qboxmain* main, const QString& piece)
{
    // Dial takes the number from the selection if there is one, so a test picks which of several
    // numbers on the card is meant.
    auto* box = part<CardTextEdit>(main, "txtComments");
    QTextCursor cursor = box->textCursor();
    cursor.clearSelection();
    if (!piece.isEmpty()) {
        // The index comes from the plain text of the box, where a line break is one character, so
        // it equals the cursor position. In "Shop 555-1234..." the piece "555-1234" is found at 5
        // and the cursor spans 5 to 13, even though the same digits occur again further down.
        const int at = int(box->toPlainText().indexOf(piece));
        // A failed check leaves only this helper. The test is marked as failed but its remaining
        // lines still run.
        QVERIFY2(at >= 0, qPrintable(piece));
        cursor.setPosition(at);
        cursor.setPosition(at + int(piece.size()), QTextCursor::KeepAnchor);
    }
    // textCursor() hands out a copy, so the box shows no change until the cursor is set back.
    box->setTextCursor(cursor);
}

// Finds the Dialing window through the application's list of top-level windows, as the command
// hands no pointer back. Hidden ones are passed over, so a window that is closed but not yet
// deleted counts as gone; the result is null when none is visible.
Dialing* dialingWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialing = qobject_cast<Dialing*>(window); dialing && dialing->isVisible())
            return dialing;
    }
    return nullptr;
}

// Counts the Searching windows that come up minimised with their caption.
class SearchingWatch : public QObject
{
public:
    // A filter on the application object sees the events of other objects too, so windows that do
    // not exist yet are counted as they appear. The watch must therefore be set up before Dial is
    // triggered. Qt drops the filter when the watch is destroyed.
    SearchingWatch() { qApp->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events also reach objects that are not widgets. The cast gives null for those, and the
        // condition below tests the pointer before using it.
        auto* window = qobject_cast<QWidget*>(watched);
        // A spontaneous Show comes from the window system, for instance when a minimised window is
        // restored. Leaving those out means that one show() by the program counts once.
        if (event->type() == QEvent::Show && !event->spontaneous() && window &&
            window->objectName() == QLatin1String("Searching") &&
            window->windowTitle() == QLatin1String("Searching ") && window->isMinimized())
            ++shown;
        // False passes the event on, so watching changes nothing in how the window behaves.
        return false;
    }
};

} // namespace

// Each test builds its own main window fixture and so starts from an empty settings store. Answers
// to prompts are queued with expect() before the command is triggered, because the question is
// asked and answered inside the trigger() call. When that call returns the command has ended, so
// most results are checked without waiting.
class DialTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix how question and command are put together. The question is "Dial ", the OutLine
    // value, a space, the LongAccess value if it applies, a space and the digits; the command is
    // "ATDT" and the same parts without the separating spaces.
    void dialsTheNumberInTheCard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected"); // "": nothing selected
        QTest::addColumn<QString>("outLine");
        QTest::addColumn<QString>("longAccess");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("caption");
        const QString card = "Shop 555-1234\r\nHome 212-555-1234\r\nOffice (212) 555-1234";
        // Seven digits leave LongAccess out, but its separating space stays, hence two spaces in
        // "Dial 9  5551234".
        QTest::newRow("seven digits with a hyphen")
            << card << "555-1234"
            << "9"
            << "1"
            << "Dial 9  5551234" << QByteArray("ATDT95551234") << "Dialing  555-1234";
        // Ten digits bring LongAccess in: 9, then 1, then 2125551234 give ATDT912125551234. The
        // caption repeats the number with its hyphens.
        QTest::newRow("ten digits with hyphens")
            << card << "212-555-1234"
            << "9"
            << "1"
            << "Dial 9 1 2125551234" << QByteArray("ATDT912125551234") << "Dialing  212-555-1234";
        // Nine digits remain, 212555123, and LongAccess still goes in front of them. The caption
        // carries no number in this case.
        QTest::newRow("ten digits, area code in brackets: the last is cut")
            << card << "(212) 555-1234"
            << "9"
            << "1"
            << "Dial 9 1 212555123" << QByteArray("ATDT91212555123") << "Dialing";
        // Without a selection the text is read from its start, and the second number, 555-9876,
        // reaches neither the question nor the command.
        QTest::newRow("nothing selected: the head of the card")
            << "555-1234, or 555-9876"
            << ""
            << "9"
            << "1"
            << "Dial 9  5551234" << QByteArray("ATDT95551234") << "Dialing  555-1234";
        // All eight digits are dialled, without LongAccess, while the caption is laid out as for
        // seven: 123, a hyphen, then 5678.
        QTest::newRow("eight digits: the fourth is not shown")
            << "1234 5678"
            << ""
            << "9"
            << "1"
            << "Dial 9  12345678" << QByteArray("ATDT912345678") << "Dialing  123-5678";
        // With twelve digits LongAccess is used again, so 00, 1 and the number run together in the
        // command, and the caption is the bare word.
        QTest::newRow("twelve digits")
            << "4420-79460000"
            << ""
            << "00"
            << "1"
            << "Dial 00 1 442079460000" << QByteArray("ATDT001442079460000") << "Dialing";
        // Empty prefixes keep both separating spaces in the question, which makes three in a row
        // after "Dial", but leave no gap in the command.
        QTest::newRow("empty prefixes, long")
            << card << "212-555-1234"
            << ""
            << ""
            << "Dial   2125551234" << QByteArray("ATDT2125551234") << "Dialing  212-555-1234";
        QTest::newRow("empty prefixes, short")
            << card << "555-1234"
            << ""
            << ""
            << "Dial   5551234" << QByteArray("ATDT5551234") << "Dialing  555-1234";
        // The prefixes are not reduced to digits: star, comma, space and letter all reach the
        // modem, and the accented letter goes out as the single byte E9. The byte literal is split
        // after \xe9 because a hex escape would otherwise swallow the digits that follow it.
        QTest::newRow("prefixes go as typed") << card << "212-555-1234"
                                              << "*70,9"
                                              << "1 \u00e9"
                                              << "Dial *70,9 1 \u00e9 2125551234"
                                              << QByteArray("ATDT*70,91 \xe9"
                                                            "2125551234")
                                              << "Dialing  212-555-1234";
    }
    void dialsTheNumberInTheCard()
    {
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, outLine);
        QFETCH(QString, longAccess);
        QFETCH(QString, question);
        QFETCH(QByteArray, command);
        QFETCH(QString, caption);
        MainWindowFixture fx;
        qboxmain* main = showCard(fx, text);
        // Both prefixes are stored even when empty, before the command reads them.
        fx.setSetting("OutLine", outLine);
        fx.setSetting("LongAccess", longAccess);
        FakeModem modem(FakeModem::Echoing);
        // Port 3 matches the " 3" that showCard() stored, so the leading space in the setting must
        // not stop the port from being found.
        modem.attachAs(3);
        select(main, selected);
        SearchingWatch searching;

        fx.prompts.expect(Yes);
        fx.trigger("mnuDial");
        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text, question);
        QCOMPARE(fx.prompts.last().style, int(YesNo | Question));
        QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox"));
        // X0 and H1 go first, each ended by a carriage return. The dialling command follows only
        // after the modem has answered; the silent modem further down never receives it.
        QCOMPARE(modem.received(), "X0\rH1\r" + command + "\r");
        QCOMPARE(modem.line(), QStringLiteral("9600,n,8,1"));
        QCOMPARE(searching.shown, 1); // the echo ends the first look

        Dialing* dialing = dialingWindow();
        // The lines below use the pointer, so a missing window has to end the test here.
        QVERIFY(dialing);
        QCOMPARE(dialing->windowTitle(), QStringLiteral("Dialing"));
        QCOMPARE(part<QLabel>(dialing, "lblDialing")->text(), caption);
        QVERIFY(port(main)->portOpen());
        QVERIFY(!part<QPushButton>(dialing, "cmdClosePort")->isVisible());
        // The button is due after 3000 ms. Checking the timer and then calling its handler
        // directly covers that without a three second wait.
        QVERIFY(part<QTimer>(dialing, "ClosePortButtonTimer")->isActive());
        QCOMPARE(part<QTimer>(dialing, "ClosePortButtonTimer")->interval(), 3000);
        dialing->ClosePortButtonTimer_Timer();
        QVERIFY(part<QPushButton>(dialing, "cmdClosePort")->isVisible());
        QCOMPARE(part<QPushButton>(dialing, "cmdClosePort")->text(),
                 QStringLiteral("Pick up your phone THEN click here"));

        // The port is closed as soon as the click is handled, but the window is deleted later from
        // the event loop. The QPointer turns null at that moment, which is what the retrying check
        // waits for.
        QPointer<Dialing> gone = dialing;
        QTest::mouseClick(part<QPushButton>(dialing, "cmdClosePort"), Qt::LeftButton);
        QVERIFY(!port(main)->portOpen());
        QTRY_VERIFY(!gone);
        QCOMPARE(modem.received(), "X0\rH1\r" + command + "\r"); // nothing more
    }

    void theToolbarButtonDials()
    {
        MainWindowFixture fx;
        qboxmain* main = showCard(fx, "555-1234");
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        // Runs the timer's handler now instead of at its next tick, because trigger() below
        // insists that the button is enabled.
        fire(part<QTimer>(main, "ToolBarTimer"));
        fx.prompts.expect(Yes);
        fx.trigger(toolbarButton(main, "Modem"));
        // OutLine and LongAccess were never set here, and unset prefixes read the same as empty
        // ones: three spaces before the digits.
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Dial   5551234"));
        QCOMPARE(modem.received(), QByteArray("X0\rH1\rATDT5551234\r"));
        QVERIFY(dialingWindow());
        dialingWindow()->close();
    }

    // The close box too hangs up, so the next Dial finds the port free.
    void closingTheDialingWindowClosesThePort()
    {
        MainWindowFixture fx;
        qboxmain* main = showCard(fx, "555-1234");
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        // The second round would fail if the first had left the port open, since Dial does not ask
        // its question when it finds the port in use.
        for (int call = 1; call <= 2; ++call) {
            fx.prompts.expect(Yes);
            fx.trigger("mnuDial");
            Dialing* dialing = dialingWindow();
            QVERIFY(dialing);
            QVERIFY(port(main)->portOpen());
            // The port must be shut by the time close() returns; only the disappearance of the
            // window is given time.
            QVERIFY(dialing->close());
            QVERIFY(!port(main)->portOpen());
            QTRY_VERIFY(!dialingWindow());
        }
        // Each call sends the full sequence again, from X0 onwards.
        QCOMPARE(modem.received(), QByteArray("X0\rH1\rATDT5551234\r").repeated(2));
    }

    void nothingToDial_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cardOnShow");
        QTest::addColumn<bool>("asked"); // the question comes and is answered No
        QTest::newRow("no card on show") << "555-1234" << false << false;
        // Neither 1012 nor the lone 5 further on leads to a question: the command ends silently.
        QTest::newRow("four digits") << "Room 1012, second floor 5" << true << false;
        QTest::newRow("answered No") << "555-1234" << true << true;
    }
    void nothingToDial()
    {
        QFETCH(QString, text);
        QFETCH(bool, cardOnShow);
        QFETCH(bool, asked);
        MainWindowFixture fx;
        showCard(fx, text);
        // Starting a new card empties the boxes, so the number on the card shown before is no
        // longer there to dial.
        if (!cardOnShow)
            fx.trigger("mnuAddCard"); // both boxes empty
        // A working modem is attached in all three rows, so an empty received() shows that the
        // command sent nothing, not that there was nowhere to send it.
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        if (asked)
            fx.prompts.expect(No);
        fx.trigger("mnuDial");
        // Only the last row reaches the question. Its No must leave the modem untouched, which
        // means nothing is sent before a Yes.
        QCOMPARE(fx.prompts.prompts().size(), asked ? 1 : 0);
        QCOMPARE(modem.received(), QByteArray());
        QVERIFY(!dialingWindow());
    }

    void noPortSetUp()
    {
        MainWindowFixture fx;
        showCard(fx, "555-1234");
        // Replaces the " 3" from showCard(). The port is checked before the number is offered, so
        // the message is the only prompt.
        fx.setSetting("ComPort", "");
        fx.prompts.expect(OK);
        fx.trigger("mnuDial");
        QCOMPARE(fx.prompts.prompts().size(), 1);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Please setup your Com Port"));
        QCOMPARE(fx.prompts.last().style, int(OKOnly));
        QCOMPARE(fx.prompts.last().title, QStringLiteral("Quillbox"));
        QVERIFY(!dialingWindow());
    }

    // Five looks at a modem that never answers, the program responsive all along.
    void silentModem()
    {
        MainWindowFixture fx;
        qboxmain* main = showCard(fx, "555-1234");
        FakeModem modem(FakeModem::Silent);
        modem.attachAs(3);
        SearchingWatch searching;
        // trigger() does not return until Dial gives up, so this count can grow only if the
        // command runs the event loop while it waits. More than 10 ticks at 20 ms means over a
        // fifth of a second of it.
        int ticks = 0;
        QTimer clock;
        connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
        clock.start(20);

        // The answers are used in this order: Yes to the question, then OK to the message about
        // the modem.
        fx.prompts.expect(Yes);
        fx.prompts.expect(OK);
        fx.trigger("mnuDial");
        QCOMPARE(fx.prompts.prompts().size(), 2);
        QCOMPARE(fx.prompts.last().text, QStringLiteral("Please make sure your modem is on"));
        QCOMPARE(fx.prompts.last().style, int(OKOnly));
        QCOMPARE(searching.shown, 5);
        QVERIFY2(ticks > 10, "window events did not run while waiting");
        QVERIFY(!port(main)->portOpen());
        // The opening commands are sent once, not again for each of the five looks, and ATDT is
        // held back.
        QCOMPARE(modem.received(), QByteArray("X0\rH1\r"));
        QVERIFY(!dialingWindow());
    }

    // Asked to end while it waits for the modem (SIGTERM), the program stops looking at
    // once, closes the port without a word, then ends.
    void aStopSignalStopsTheWait()
    {
        MainWindowFixture fx;
        // The window is deleted when the program ends, so the test holds it by a pointer that
        // turns null by itself.
        QPointer<qboxmain> main = showCard(fx, "555-1234");
        FakeModem modem(FakeModem::Silent);
        modem.attachAs(3);
        SearchingWatch searching;
        fx.prompts.expect(Yes);
        // A zero timer fires at the first turn of the event loop. Nothing turns the loop between
        // here and the command, so the signal is raised from inside Dial's wait.
        QTimer::singleShot(0, main, [] { std::raise(SIGTERM); }); // in the first look
        fx.trigger("mnuDial");
        QCOMPARE(fx.prompts.prompts().size(), 1); // the question, no word of the modem
        QCOMPARE(searching.shown, 1);
        QVERIFY(!port(main)->portOpen());
        // The end itself comes later, from the event loop, after the command has returned.
        QTRY_VERIFY(!main);
    }

    // A port that cannot be used ends the command without a word, the port closed.
    void unusablePort_data()
    {
        QTest::addColumn<QString>("comPort");
        QTest::addColumn<bool>("asked");
        // The first two values are turned down before the question. The last two are proper port
        // numbers that fail only when the port is opened, so the question has already been
        // answered by then.
        QTest::newRow("not a number") << "three" << false;
        QTest::newRow("no such port number") << "0" << false;
        QTest::newRow("no such device") << "4" << true;
        QTest::newRow("busy") << "3" << true;
    }
    void unusablePort()
    {
        QFETCH(QString, comPort);
        QFETCH(bool, asked);
        MainWindowFixture fx;
        qboxmain* main = showCard(fx, "555-1234");
        fx.setSetting("ComPort", comPort);
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        // The temporary can go at once: attachAs() stores the name of a device that does not
        // exist, and that setting is all the row needs.
        FakeModem(FakeModem::Absent).attachAs(4);
        qbox::serial::MSComm other; // holds port 3
        other.setCommPort(3);
        // Opened before Dial runs, so in the "busy" row the main window's own port object finds
        // the device taken.
        other.setPortOpen(true);

        if (asked)
            fx.prompts.expect(Yes);
        fx.trigger("mnuDial");
        QCOMPARE(fx.prompts.prompts().size(), asked ? 1 : 0);
        QVERIFY(!port(main)->portOpen());
        QCOMPARE(modem.received(), QByteArray());
        QVERIFY(!dialingWindow());
    }

    // A port left open (here by another Dial's window) makes Dial fail quietly and
    // close it; the Dial after that works.
    void aPortLeftOpenIsClosedByTheNextDial()
    {
        MainWindowFixture fx;
        qboxmain* main = showCard(fx, "555-1234");
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        fx.prompts.expect(Yes);
        fx.trigger("mnuDial");
        QVERIFY(port(main)->portOpen());
        // The window of the first call is still up and its port still open. This Dial shuts the
        // port and stops there, before the question.
        fx.trigger("mnuDial");
        QCOMPARE(fx.prompts.prompts().size(), 1); // no question the second time
        QVERIFY(!port(main)->portOpen());
        fx.prompts.expect(Yes);
        fx.trigger("mnuDial");
        QVERIFY(port(main)->portOpen());
        // Two sequences for three commands: the middle one sent nothing.
        QCOMPARE(modem.received(), QByteArray("X0\rH1\rATDT5551234\r").repeated(2));
        // Two Dialing windows are left, from the first and the third command, and dialingWindow()
        // would return just one of them. topLevelWidgets() gives a list of its own, so closing
        // windows inside the loop does not disturb it.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<Dialing*>(window))
                window->close();
        }
    }
};

// The moc include that follows is needed because the class with Q_OBJECT is defined in this source
// file and not in a header.
QBOX_TEST_MAIN(DialTest)
#include "tst_dial.moc"
