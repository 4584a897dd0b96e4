// The serial-port control against a fake modem on a pseudo-terminal: which device a
// port number opens, the line settings it gets, the bytes both ways, and every refusal.

#include "dialer/serial/mscomm.h"
#include "doubles/fakemodem.h"
#include "doubles/testmain.h"
#include "platform/settingsstore.h"

#include <QSignalSpy>
#include <QtTest>

using qbox::serial::MSComm;
using qbox::serial::SerialError;
using qbox::test::FakeModem;

// Drives MSComm objects while FakeModem objects, attached under port numbers, play the far end of
// the line. A port is set up while closed, then opened, used and closed; the last test steps out
// of that order to see calls refused and the state left as it was. The stored settings are removed
// before every test, so a device name saved in one cannot steer the next.
class MSCommTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(qbox::platform::settingsFilePath(QStringLiteral("Marlow"))); }

    void portNumberNamesItsDevice()
    {
        // With nothing saved, the device suffix is one less than the port number: 1 gives ttyS0
        // and 4 gives ttyS3.
        QCOMPARE(MSComm::deviceName(1), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(MSComm::deviceName(4), QStringLiteral("/dev/ttyS3"));
        qbox::platform::saveSetting("Marlow", "qboxDevices", "COM2", "/dev/ttyACM0");
        QCOMPARE(MSComm::deviceName(2), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(MSComm::deviceName(3), QStringLiteral("/dev/ttyS2"));
    }

    void talksToTheModemOnItsPort()
    {
        FakeModem modem(FakeModem::Echoing);
        modem.attachAs(3);
        MSComm port;
        QSignalSpy received(&port, &MSComm::received);
        port.setCommPort(3);
        port.setSettings("1200,n,8,1");
        port.setPortOpen(true);
        QVERIFY(port.portOpen());
        QCOMPARE(modem.line(), QStringLiteral("1200,n,8,1"));

        port.output("AT&F\r");
        QVERIFY(received.wait(2000));
        QByteArray reply; // it may come in parts
        // The macro evaluates this again until it holds or time runs out. input() hands over each
        // byte once, so the parts must be gathered in reply, and a further evaluation after
        // success appends nothing.
        QTRY_VERIFY((reply += port.input()).endsWith("OK\r\n"));
        // The modem echoes the command with its CR, then answers CR LF, OK, CR LF, which puts two
        // CRs in a row.
        QCOMPARE(reply, QByteArray("AT&F\r\r\nOK\r\n"));
        QCOMPARE(port.input(), QByteArray()); // taken
        QCOMPARE(modem.received(), QByteArray("AT&F\r"));

        port.setPortOpen(false);
        QVERIFY(!port.portOpen());
        port.setPortOpen(false); // closing a closed port does nothing
        // The port number and line settings change only while it is closed.
        port.setSettings("9600,n,8,1");
        port.setPortOpen(true);
        QCOMPARE(modem.line(), QStringLiteral("9600,n,8,1"));
    }

    void refusals()
    {
        FakeModem modem(FakeModem::Silent);
        modem.attachAs(1);
        FakeModem nothing(FakeModem::Absent);
        nothing.attachAs(2);

        MSComm port;
        QVERIFY_THROWS_EXCEPTION(SerialError, port.output("X0\r")); // not open
        QVERIFY_THROWS_EXCEPTION(SerialError, port.setCommPort(0));
        QVERIFY_THROWS_EXCEPTION(SerialError, port.setCommPort(MSComm::MaxPort + 1));
        for (const char* bad :
             {"", "9600,n,8", "fast,n,8,1", "9600,x,8,1", "9600,n,9,1", "9600,n,8,1.5"})
            QVERIFY_THROWS_EXCEPTION(SerialError, port.setSettings(bad));
        // Nothing valid was set on this object, so these are its starting settings, untouched by
        // the refused strings.
        QCOMPARE(port.settings(), QStringLiteral("9600,n,8,1"));

        port.setCommPort(2);
        QVERIFY_THROWS_EXCEPTION(SerialError, port.setPortOpen(true)); // no such device
        QVERIFY(!port.portOpen());

        port.setCommPort(1);
        port.setPortOpen(true);
        QVERIFY_THROWS_EXCEPTION(SerialError, port.setPortOpen(true));
        QVERIFY_THROWS_EXCEPTION(SerialError, port.setCommPort(2));
        QVERIFY_THROWS_EXCEPTION(SerialError, port.setSettings("1200,n,8,1"));
        QCOMPARE(port.commPort(), 1);

        MSComm other;
        // Taking the number of a port in use is allowed; only opening it fails.
        other.setCommPort(1);
        QVERIFY_THROWS_EXCEPTION(SerialError, other.setPortOpen(true)); // busy
        QVERIFY(!other.portOpen());
        port.setPortOpen(false);
        other.setPortOpen(true); // free again
        QVERIFY(other.portOpen());
    }
};

QBOX_TEST_MAIN(MSCommTest)
#include "tst_mscomm.moc"
