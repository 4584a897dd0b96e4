// The Modem page's search for the modem's port against fake modems on pseudo-terminals:
// an answering, a silent and a missing port; and the dialer's settings as the page
// saves them.

#include "dialer/comporttest.h"
#include "dialer/modemsettings.h"
#include "dialer/serial/mscomm.h"
#include "doubles/fakemodem.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/settingsstore.h"

#include <QSignalSpy>

using namespace qbox::test;
using qbox::dialer::ComPortTest;

// Exercises the port search against fake modems attached under a port number: each search test
// calls testPort, then checks the emitted signals, whether the port is open and which bytes the
// fake received. An answer arrives through the event loop, so those tests wait for it, while a
// refusal is checked as soon as testPort returns. The last test saves settings and reads them
// back.
class ComPortTestTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test, so no setting saved by an earlier one is left; the result is
        // ignored because the file may not exist yet.
        QFile::remove(qbox::platform::settingsFilePath(QStringLiteral("Marlow")));
    }

    void findsTheModemThatAnswers()
    {
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        ComPortTest test;
        QSignalSpy found(&test, &ComPortTest::found);
        QSignalSpy notFound(&test, &ComPortTest::notFound);
        bool openWhileHandled = false;
        // Samples the port during the emission itself: handlers of found still see it open, and it
        // is closed by the time the wait below is over.
        connect(&test, &ComPortTest::found,
                [&] { openWhileHandled = test.MSCommTest->portOpen(); });

        test.testPort(3);
        QCOMPARE(test.ComPortNum, qint16(3));
        QCOMPARE(modem.line(), QStringLiteral("1200,n,8,1"));
        // The wait succeeds only on an emission that comes after it starts, so found must not be
        // emitted inside testPort.
        QVERIFY(found.wait(2000));
        QCOMPARE(found.size(), 1);
        // The number carries a leading blank, hence two spaces after "com"; the second argument is
        // that same " 3", the form in which ComPort is saved.
        QCOMPARE(found.at(0).at(0).toString(), QStringLiteral("Modem found on com  3"));
        QCOMPARE(found.at(0).at(1).toString(), QStringLiteral(" 3"));
        QVERIFY(openWhileHandled);
        QVERIFY(!test.MSCommTest->portOpen());
        QCOMPARE(modem.received(), QByteArray("AT&F\r"));
        QCOMPARE(notFound.size(), 0);
    }

    void aMissingPortIsReportedAtOnce()
    {
        FakeModem nothing(FakeModem::Absent);
        nothing.attachAs(4);
        ComPortTest test;
        QSignalSpy notFound(&test, &ComPortTest::notFound);
        test.testPort(4);
        QCOMPARE(notFound.size(), 1);
        QCOMPARE(notFound.at(0).at(0).toString(), QStringLiteral("Modem not found on com  4"));
        QCOMPARE(test.ComPortNum, qint16(4));
        QVERIFY(!test.MSCommTest->portOpen());
    }

    // A silent port waits open; the next test finds it open, reports its own port as not
    // found and closes the waiting one; a test after that runs properly.
    void aSilentPortWaitsUntilTheNextTest()
    {
        FakeModem silent(FakeModem::Silent);
        silent.attachAs(1);
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(2);
        ComPortTest test;
        QSignalSpy found(&test, &ComPortTest::found);
        QSignalSpy notFound(&test, &ComPortTest::notFound);

        test.testPort(1);
        QCOMPARE(silent.received(), QByteArray("AT&F\r"));
        QCOMPARE(found.size() + notFound.size(), 0);
        QVERIFY(test.MSCommTest->portOpen());

        test.testPort(2);
        QCOMPARE(notFound.size(), 1);
        QCOMPARE(notFound.at(0).at(0).toString(), QStringLiteral("Modem not found on com  2"));
        QVERIFY(!test.MSCommTest->portOpen());
        // This modem would have echoed, so empty input shows that the refused test wrote nothing
        // to port 2.
        QCOMPARE(modem.received(), QByteArray());

        test.testPort(2);
        QVERIFY(found.wait(2000));
        QCOMPARE(found.at(0).at(0).toString(), QStringLiteral("Modem found on com  2"));
        QCOMPARE(modem.received(), QByteArray("AT&F\r"));

        // And a port left waiting is closed when the dialog goes.
        test.testPort(1);
        // Shows that port 1 really opened again; otherwise the closed check after closePort could
        // pass without anything to close.
        QVERIFY(test.MSCommTest->portOpen());
        test.closePort();
        QVERIFY(!test.MSCommTest->portOpen());
    }

    void settingsAreTheOnesDialReads()
    {
        qbox::dialer::saveModemSettings({" 3", "9", ""});
        QCOMPARE(MainWindowFixture::setting("ComPort"), QStringLiteral(" 3"));
        QCOMPARE(MainWindowFixture::setting("OutLine"), QStringLiteral("9"));
        // Asks for presence, since QCOMPARE treats a null and an empty QString as equal and the
        // value alone could not show that the empty entry was written.
        QVERIFY(qbox::platform::hasSetting("Marlow", "qboxOptions", "LongAccess"));
        const qbox::dialer::ModemSettings read = qbox::dialer::readModemSettings();
        QCOMPARE(read.ComPort, QStringLiteral(" 3"));
        QCOMPARE(read.OutLine, QStringLiteral("9"));
        QCOMPARE(read.LongAccess, QString());
    }
};

QBOX_TEST_MAIN(ComPortTestTest)
#include "tst_comporttest.moc"
